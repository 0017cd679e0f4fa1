// Input check: a motor and the final-circuit setting, and touch safety against the country, the
// load and the short-circuit settings.
#include "common/taal.h"
#include "engine/invoercontrole_intern.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"

void controleer_aanraakveiligheid(const Controleblok& c) {
  lijst1& k = c.circuit;
  lijst5& v = c.veiligheid;
  const QString help_eindgroep = QStringLiteral("kabelu1.CbB_is_eindgroep");
  toon_advies(c, getoond_melding_159,
              is_circuit_motor(v) && k.aanraak_veilig != 1 && v.is_eindgroep == 0 && k.kW < 18,
              {.nl1 = "U heeft ingesteld dat het geen eindgroep is, maar het is wel een motor.",
               .en1 = "You have set that it is not an end group, but a motor is.",
               .de1 = "Sie haben eingestellt, dass es kein Endstromkreis ist, es ist aber ein Motor.",
               .knoppen = {"OK", "niet meer tonen", "open help"},
               .focus = 2,
               .help = help_eindgroep});
  // Code 2 is the final circuit with equipment installed loose (the 63 A limit), 1 the fixed one (32 A).
  if (is_circuit_motor(v) && k.aanraak_veilig != 1 && v.is_eindgroep == 2 && getoond_tip_061 == 0) {
    const int antwoord = toon_bericht(
        c,
        {.nl1 = "U heeft bij 'eindgroep' ingesteld dat het aangesloten toestel los opgesteld is. Een "
                "motor is echter "
                "meestal vast gemonteerd.",
         .nl2 = "Zal het programma vaste opstelling kiezen?   (betreft >32 A en <=63 A)",
         .en1 = "You have set for 'terminal group' that the connected device is installed loose. "
                "However, a motor is "
                "usually fixed mounted.",
         .en2 = "Will the program choose fixed setup?   (concerns >32 A and <=63 A)",
         .de1 = "Sie haben bei 'Endstromkreis' eingestellt, dass das angeschlossene Gerät lose "
                "aufgestellt ist. Ein "
                "Motor ist jedoch meistens fest montiert.",
         .de2 = "Soll das Programm feste Aufstellung wählen?   (betrifft >32 A und <=63 A)",
         .knoppen = {"Ja", "Nee", "niet meer tonen"}},
        &getoond_tip_061);
    if (antwoord == melding_knop1) v.is_eindgroep = 1;
  }
  toon_advies(
      c, getoond_tip_017, !is_land_be() && k.aanraak_veilig == 1 && k.kW >= 30,
      {.soort = melding_tip,
       .nl1 = "U heeft aanraakveilig ingesteld, maar voor distributie is dat niet nodig en het kan leiden "
              "tot een "
              "dikkere kabel dan nodig.",
       .en1 = "You have set for touch-safe, but for distribution this is not necessary and may lead to a "
              "thicker "
              "cable than necessary.",
       .de1 = "Sie haben berührungssicher eingestellt, für die Verteilung ist das aber nicht nötig und "
              "kann zu einem "
              "dickeren Kabel als nötig führen.",
       .knoppen = {"OK", "niet meer tonen", "open help"},
       .focus = 2,
       .help = help_eindgroep});
  if (getoond_melding_039 == 0 && k.aanraak_veilig != 1 && is_land_be()) {
    const int antwoord = toon_bericht(
        c,
        {.soort = melding_vraag,
         .nl1 = "U heeft aanraakveiligheid op niet vereist gezet, maar die is in principe vereist volgens "
                "het AREI "
                "afd. 4.2.3.4. b. b2",
         .nl2 = " Zal Ampora instellen op:\r   A) Aanraakveilig,\r   B) 5 sec toestaan bij een TN-stelsel, "
                "respectievelijk 1 sec bij een TT-stelsel?",
         .en1 = "You have set touch safety to not required, but that is basically required by the AREI afd. "
                "4.2.3.4. "
                "b. b2",
         .en2 = " Will Ampora set to:\r   A) Touch safe,\r   B) Allow 5 sec for TN system, respectively 1 "
                "sec in TT "
                "system?",
         .de1 =
             "Sie haben Berührungssicherheit auf nicht erforderlich gesetzt, sie ist aber nach dem AREI Abt. "
             "4.2.3.4. b. b2 grundsätzlich erforderlich",
         .de2 =
             " Soll Ampora einstellen auf:\r   A) Berührungssicher,\r   B) 5 Sek. beim TN-System bzw. 1 Sek. "
             "beim TT-System zulassen?",
         .knoppen = {Meldingknop("A) Aanraakveilig", "A) Touch safe", "A) Berührungssicher"),
                     Meldingknop("B) 5 resp. 1 sec", "B) 5 resp. 1 sec", "B) 5 bzw. 1 Sek."),
                     "niet meer tonen"},
         .focus = 3},
        &getoond_melding_039);
    if (antwoord == melding_knop1) k.aanraak_veilig = 1;
    if (antwoord == melding_knop2) k.aanraak_veilig = 2;
  }
  if (k.aanraak_veilig == 1 && k.doeGeenKortsluitberekening && getoond_melding_024 == 0) {
    const bool netwerk = c.modulenummer == module_netwerk;
    toon_bericht(
        c,
        {.soort = melding_waarschuwing,
         .nl1 = "U heeft aanraakveilig ingesteld, maar ook dat de kortsluitstroom niet berekend hoeft te "
                "worden.",
         .nl2 = netwerk ? QString() : QStringLiteral("Aanraakveilig wordt op standaard gezet!"),
         .en1 = "You did set for touch safe, but however also that you set that a short circcuit current not "
                "needs to be calculated.",
         .en2 = netwerk ? QString() : QStringLiteral("Touch safe will be set to standard!"),
         .de1 =
             "Sie haben berührungssicher eingestellt, aber auch, dass der Kurzschlussstrom nicht berechnet "
             "werden muss.",
         .de2 = netwerk ? QString() : QStringLiteral("Berührungssicher wird auf Standard gesetzt!")});
    k.aanraak_veilig = 2;
  }
  if (k.aanraak_veilig == 1 && k.kortsluitingmaglangerduren) {
    toon_bericht(
        c,
        {.soort = melding_fout,
         .nl1 = "U heeft aanraakveilig ingesteld, maar ook dat een kortsluiting langer mag blijven staan.",
         .nl2 = "Aanraakveilig wordt op standaard gezet!",
         .en1 =
             "You have set for touch safe, but however also that you set that a short circuit situation may "
             "stand longer.",
         .en2 = "Touch safe will set to standard!",
         .de1 =
             "Sie haben berührungssicher eingestellt, aber auch, dass ein Kurzschluss länger bestehen darf.",
         .de2 = "Berührungssicher wird auf Standard gesetzt!"});
    k.aanraak_veilig = 2;
  }
}
