// Input check, the cable itself: current-carrying conductors, circuit integrity in a fire, the temperature
// class of an explosion-hazard zone, the limits of the chosen cable type, busbar trunking, a motor breaker's
// magnetic setting, an operating temperature above the type's, harmonics to a frequency converter and
// superconducting cable.
#include "common/getallen.h"
#include "common/instellingen.h"
#include "engine/belastbaarheid.h"
#include "engine/checks_afhankelijk.h"
#include "engine/invoercontrole_intern.h"
#include "helpers/motorstart.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"

namespace {
void stroomvoerende_aders(const Controleblok& c) {
  const lijst2& kabel = c.kabel;
  const int n = geef_belaste_aders(kabel, c.circuit);
  const bool veel = c.circuit.fasen_is_3 ? n > 3 : n > 2;
  if (!veel || c.modulenummer == module_stamkabel) return;
  const QString aantal = c.circuit.fasen_is_3 ? QStringLiteral("3") : QStringLiteral("1");
  const QString nl = "U heeft meer geleiders ingesteld dan " + aantal +
                     ". Dit betekent dat de kabel een meeraderige stuurkabel is. Klopt dat?";
  const QString en = "You have set more conductors than " + aantal +
                     ". This means that the cable is a multi-core control cable. Correct?";
  const QString de = "Sie haben mehr Leiter eingestellt als " + aantal +
                     ". Das bedeutet, dass das Kabel ein mehradriges Steuerkabel ist. Stimmt das?";
  if (!kabel.een_aderig && om_en_om(getoond_melding_037))
    toon_bericht(c,
                 {.nl1 = nl,
                  .en1 = en,
                  .de1 = de,
                  .knoppen = {Meldingknop("klopt", "Correct", "Stimmt"), "niet meer tonen"}},
                 &getoond_melding_037);
  if (kabel.een_aderig && om_en_om(getoond_melding_038))
    toon_bericht(c,
                 {.nl1 = nl,
                  .nl2 = "Dit hoort niet gebruikt te worden bij enkeladerige kabels.",
                  .en1 = en,
                  .en2 = "This should not be used for single core cables.",
                  .de1 = de,
                  .de2 = "Das sollte bei einadrigen Kabeln nicht verwendet werden.",
                  .knoppen = {"Oh", "niet meer tonen"}},
                 &getoond_melding_038);
}

void functiebehoud(const Controleblok& c) {
  const lijst2& kabel = c.kabel;
  const int type_fb = kabeltype_geldig(kabel) ? kabeltypen.functiebehoud[kabel.kabeltype_volgnr] : 0;
  if (!is_kabel_functiebehoud(kabel) && type_fb >= 30 && type_fb != 99 && om_en_om(getoond_melding_035))
    toon_bericht(
        c,
        {.met_onderwerp = false,
         .nl1 = "Opmerking: u heeft functiebehoud uitgezet, maar het kabeltype is nog steeds van het type "
                "functiebehoud!",
         .en1 = "Remark: You unselected for functional preservation, aber the cable type is still of type "
                "functional "
                "preservation!",
         .de1 = "Hinweis: Sie haben Funktionserhalt abgewählt, der Kabeltyp ist aber immer noch ein Typ mit "
                "Funktionserhalt!",
         .knoppen = {"bedankt", "niet meer tonen"}},
        &getoond_melding_035);
  if (getoond_tip_028 == 0 && kabel.brandklassen.brandklasse_volgnr < 12 && is_kabel_functiebehoud(kabel)) {
    toon_bericht(c, {.soort = melding_tip,
                     .met_onderwerp = false,
                     .nl1 = "info: kabels met functiebehoud vallen niet onder de CPR.",
                     .en1 = "info: Cable with functional preservation are not held in the CPR.",
                     .de1 = "Info: Kabel mit Funktionserhalt fallen nicht unter die CPR.",
                     .knoppen = {"OK", "niet meer tonen"},
                     .focus = 2});
    getoond_tip_028 = 1;  // once, whatever the answer
  }
}

// An Ex zone without one of the classes T1 to T6 (a typed class that is none of them, or a damaged file)
// bounds no temperature at all: the strictest class is taken, and the report names it.
void ex_temperatuurklasse(const Controleblok& c) {
  lijst2& kabel = c.kabel;
  if (!kabel.EX_ja || (kabel.EX_Tnr >= 1 && kabel.EX_Tnr <= 6)) return;
  const QString w = QString::number(kabel.EX_Tnr);
  toon_bericht(
      c, {.soort = melding_fout,
          .nl1 = "De kabel loopt door een EX zone zonder temperatuurklasse T1 tot T6 (klasse " + w + ").",
          .nl2 = "De strengste klasse T6 (85 °C) wordt nu ingesteld.",
          .en1 = "The cable runs in an EX zone without a temperature class T1 to T6 (class " + w + ").",
          .en2 = "The strictest class T6 (85 °C) is now set.",
          .de1 = "Das Kabel läuft durch eine EX Zone ohne Temperaturklasse T1 bis T6 (Klasse " + w + ").",
          .de2 = "Die strengste Klasse T6 (85 °C) wird jetzt eingestellt."});
  kabel.EX_Tnr = 6;
}

// Silent limits from the cable type and the size system; every size number stays inside the table.
void typegrenzen(lijst2& kabel) {
  const int volgnr = kabel.kabeltype_volgnr;
  if (volgnr >= 1 && volgnr <= aantal_user_kabeltypen) {
    kabel.is_awg = 0;  // user constructions are defined in mm²
    const int type_max = kabeltypen.doorsneden_max[volgnr];
    if (type_max >= 1 && kabel.doorsnedemax_gekozen > type_max) kabel.doorsnedemax_gekozen = type_max;
    // Nor may the sizing start past the construction's last size: it holds no data there.
    if (type_max >= 1 && kabel.doorsnedemin_gekozen > type_max) kabel.doorsnedemin_gekozen = type_max;
  }
  const int hoogste = hoogste_doorsnedenr();
  if (kabel.doorsnedemax_gekozen > hoogste) kabel.doorsnedemax_gekozen = hoogste;
  if (kabel.doorsnedemax_gekozen < 1) kabel.doorsnedemax_gekozen = hoogste;
  if (kabel.doorsnedemin_gekozen < 1) kabel.doorsnedemin_gekozen = 1;
  if (kabel.doorsnedemin_gekozen > hoogste) kabel.doorsnedemin_gekozen = hoogste;
  if (kabel.supergeleidend.is_supergeleidend) {
    kabel.legwijze = 7;
    kabel.configuratie = 5;
  }
}

void magnetische_instelling(const Controleblok& c) {
  const lijst1& k = c.circuit;
  const lijst5& v = c.veiligheid;
  // Without a design current there is no ratio to judge.
  if (getoond_melding_153 != 0 || !is_circuit_motor(v) || k.nom_stroom <= 0) return;
  const double ia = bereken_aanloopstroom(4063, v, k);
  if (ia / k.nom_stroom <= v.magnetische_instelling) return;
  const QString a = formatteer_waarde(ia), m = formatteer_waarde(v.magnetische_instelling);
  toon_bericht(
      c,
      {.met_onderwerp = false,
       .nl1 =
           "Let op de instelling Im of I>> van de automaat. Die staat mogelijk te laag ten opzichte van de "
           "aanloopstroom van de motor.",
       .nl2 =
           "(De aanloopstroom van de motor is " + a + " A en de instelling van de automaat is " + m + "x).",
       .en1 = "Attention to the setting Im or I>> on the circuit breaker. It may be set too low versus the "
              "motor "
              "starting current.",
       .en2 = "(The motor starting current is " + a + " A and the setting on the circuit breaker is " + m +
              "x).",
       .de1 = "Achten Sie auf die Einstellung Im oder I>> des Schutzschalters. Sie ist möglicherweise zu "
              "niedrig "
              "gegenüber dem Anlaufstrom des Motors.",
       .de2 = "(Der Anlaufstrom des Motors ist " + a + " A und die Einstellung des Schutzschalters ist " + m +
              "x).",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2},
      &getoond_melding_153);
}

void bedrijfstemperatuur(const Controleblok& c) {
  lijst2& kabel = c.kabel;
  if (getoond_melding_025 != 0 || !kabeltype_geldig(kabel)) return;
  const int type_t = type_maxbedrijfstemp(kabel);
  if (kabel.temp_core_maxbedrijfstemp <= type_t) return;
  static const char* const voor[6] = {"Ingesteld is ", "Adjusted is ", "Ausgewählt ist ",
                                      "Ajusté est ",   "Ajustado es ", "Il set è "};
  static const char* const type_zin[6] = {"behorende bij het kabeltype ", "corresponding to cable type ",
                                          "entsprechend dem Kabeltyp ",   "appartenant au type de câble ",
                                          "que pertenece al cable tipo ", "appartenenti al tipo di cavo "};
  const int taal = (taal_index >= 0 && taal_index <= 5) ? taal_index : 1;
  QString regel2 = QString::fromUtf8(voor[taal]) + formatteer_geheel_getal(kabel.temp_core_maxbedrijfstemp) +
                   " °C versus " + formatteer_geheel_getal(type_t) + " °C " +
                   QString::fromUtf8(type_zin[taal]);
  if (taal == 1)
    regel2 +=
        " (The cable ages faster, but is anyway an option in case less operational hours. About increase of "
        "more then 30° the isolation breaks).";
  const QString type_knop = formatteer_geheel_getal(type_t) + " °C";
  const int antwoord = toon_bericht(
      c,
      {.soort = melding_waarschuwing,
       .nl1 = "Let op: de ingestelde hogere bedrijfstemperatuur van de kabel wijkt af van de temperatuur die "
              "normaal is "
              "voor het gekozen kabeltype.",
       .nl2 = regel2,
       .en1 = "Notice that the adjusted higer operating temperature of the cable differs from the "
              "temperature of which "
              "is normal for the selected cable type.",
       .en2 = regel2,
       .de1 = "Beachten Sie: Die eingestellte höhere Betriebstemperatur des Kabels weicht von der Temperatur "
              "ab, die für "
              "den gewählten Kabeltyp normal ist.",
       .de2 = regel2,
       .knoppen = {Meldingknop("Klopt", "True", "Stimmt"), "Niet meer tonen",
                   Meldingknop(type_knop, type_knop, type_knop)},
       .focus = 2},
      &getoond_melding_025);
  if (antwoord == melding_knop3) kabel.temp_core_maxbedrijfstemp = type_t;
}

// False when the user stops in the network module.
bool harmonischen_omvormer(const Controleblok& c) {
  if (getoond_melding_028 != 0 || !is_circuit_freqomv_naast_motor(c.veiligheid) ||
      c.kabel.harmonischen >= c.veiligheid.freqomv.fo_harmonische_minimum)
    return true;
  const bool netwerk = c.modulenummer == module_netwerk;
  const int antwoord = toon_bericht(
      c,
      {.soort = melding_waarschuwing,
       .nl1 = "U heeft een frequentieomvormer naast de motor toegepast. Het aandeel hogere harmonischen in "
              "de kabel "
              "naar de frequentieomvormer is echter vrij laag ingesteld. Een algemene waarde is 10%.",
       .en1 = "You have applied a frequency converter next to the motor. However, the portion of higher "
              "harmonics "
              "in the cable to the frequency converter is set rather low. A general value is 10%.",
       .de1 =
           "Sie haben einen Frequenzumrichter neben dem Motor eingesetzt. Der Anteil höherer Harmonischer im "
           "Kabel zum Frequenzumrichter ist jedoch recht niedrig eingestellt. Ein allgemeiner Wert ist 10%.",
       .knoppen = {"OK", "niet meer tonen", netwerk ? Meldingknop("stoppen") : Meldingknop()},
       .focus = 2},
      &getoond_melding_028);
  if (!netwerk || antwoord != melding_knop3) return true;
  locatie_gezet = 1;
  locatie_teksten[1] = c.onderdeelnaam;
  return false;
}
}  // namespace

bool controleer_aders_en_kabeltype(Controleblok& c) {
  lijst2& kabel = c.kabel;
  stroomvoerende_aders(c);
  functiebehoud(c);
  ex_temperatuurklasse(c);
  typegrenzen(kabel);
  toon_advies(
      c, getoond_melding_031, is_kabeltype_toepassing_N(kabel),
      {.met_onderwerp = false,
       .nl1 = "Let op: een railkoker kan meerdere rails per fase hebben. Gebruik in dat geval meer parallel.",
       .nl2 = "(dus 7 rails van 1500mm² te behandelen als 1 'geleider' van 1500mm² met een PE van 1500mm² en "
              "parallel is 2).",
       .en1 = "Note that a busbar can hold more bars per phase. In that case use more in parallel.",
       .en2 = "(thus 7 bars of 1500mm² to be handled as 1 'conductor' of 1500mm² with a PE of 1500mm² and "
              "parallel "
              "is 2).",
       .de1 = "Beachten Sie: Eine Stromschiene kann mehrere Schienen pro Phase haben. Verwenden Sie in "
              "diesem Fall "
              "mehr parallel.",
       .de2 = "(also 7 Schienen von 1500mm² zu behandeln als 1 'Leiter' von 1500mm² mit einem PE von 1500mm² "
              "und "
              "parallel ist 2).",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
  magnetische_instelling(c);
  bedrijfstemperatuur(c);
  if (!harmonischen_omvormer(c)) return false;
  if (kabel.supergeleidend.is_supergeleidend && is_kabel_functiebehoud(kabel)) {
    kabel.is_fb = 0;
    const bool netwerk = c.modulenummer == module_netwerk;
    toon_bericht(c,
                 {.soort = melding_waarschuwing,
                  .nl1 = "Supergeleiding en functiebehoud mogen niet samen voorkomen.",
                  .nl2 = netwerk ? QString() : QStringLiteral("Functiebehoud wordt nu afgezet."),
                  .en1 = "Super conducting and functional preservation shall not prevail together.",
                  .en2 = netwerk ? QString() : QStringLiteral("Functional preservation is now checked off."),
                  .de1 = "Supraleitung und Funktionserhalt dürfen nicht zusammen vorkommen.",
                  .de2 = netwerk ? QString() : QStringLiteral("Funktionserhalt wird jetzt abgeschaltet.")});
  }
  return true;
}
