#include "engine/vervolgvragen_beveiliging.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/waardeopvragen.h"
#include "common/woorden.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolg_hulp.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {
constexpr int limiet_geschat = 1;
constexpr int limiet_gebruiker = 2;
constexpr double kleinste_limiet = 5.0;      // × the rating
constexpr double limiet_na_fout = 20.0;      // × the rating
constexpr double kleinste_factor = 0.19999;  // correction factors 0.2 .. 4.0
constexpr double grootste_factor = 4.0001;
constexpr int kleur_soort_veiligheid = 5;

bool is_type_limiterend(const lijst5& veiligheid) {
  const int nr = veiligheid.veiligheidtype_volgnr;
  return is_geldig_veiligheidtype_volgnr(nr) && veiligheidstypen.limiterend[nr] != 0;
}

QString apparaatwoord(const lijst5& veiligheid) {
  return geef_automaat_of_zekering(is_veiligheid_zekering(veiligheid), false);
}

// The user's limit as a multiple of the rating; a value that cannot be used falls back to the estimate.
void vraag_limiet(lijst5& veiligheid) {
  const QString w = apparaatwoord(veiligheid);
  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  v.CbB_edit2.wis();
  for (const char* item : {" 10", " 12", " 15", " 17", " 20", " 23", " 25", " 30"})
    v.CbB_edit2.voeg_toe(QString::fromLatin1(item));
  v.CbB_edit2.text = formatteer_waarde(veiligheid.limiterend_instelling, false, false, 0, 0);

  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("Instellen van de limietwaarde van de ") + w,
                   QStringLiteral("Adjust limiting setting of the ") + w,
                   QStringLiteral("Einstellen vom Limietwert von(m) ") + w);
  zet_queryteksten(a.links[2], QStringLiteral("Limiet waarde"), QStringLiteral("Limiting value"),
                   QStringLiteral("Limiet Wert"));
  zet_queryteksten(a.rechts[2], QStringLiteral("x nominale waarde beveiliging"),
                   QStringLiteral("x size protection device"),
                   QStringLiteral("x Nennwert des Schutzschalters"));
  vul_ontbrekende_talen_aan(a);
  a.annuleren = false;
  a.rij_zichtbaar[2] = true;
  a.kleur = geef_invulform_kleur(0, kleur_soort_veiligheid);
  a.helpsleutel = QStringLiteral("CbB_limiterend");

  bool bruikbaar = false;
  if (opvragen_waarde(a)) {
    double limiet = 0.0;
    bruikbaar = lees_reeel_uit_invoer(maak_invoer_numeriek(v.CbB_edit2.text), limiet);
    veiligheid.limiterend_instelling = limiet;
    bruikbaar = bruikbaar && limiet >= kleinste_limiet;
  }
  if (bruikbaar) return;

  const QString waarde = QString::number(veiligheid.limiterend_instelling);
  toon_melding(maak_vervolgmelding(
      melding_fout, QString(),
      {QStringLiteral(
           "De limietwaarde van de beveiliging voor de kortsluitstroom is niet juist ingevoerd. (De "
           "waarde moet groter zijn dan 5x, maar de ingevoerde waarde is ") +
           waarde + QStringLiteral("x)."),
       QStringLiteral(
           "\rDe limitering van de beveiliging wordt daarom zo ingesteld dat het programma de waarde "
           "schat.")},
      {QStringLiteral(
           "The limiting value of the protection device of the short circuit current is not correctly "
           "entered. (The value must be greater than 5x, but the value you entered is ") +
           waarde + QStringLiteral("x)."),
       QStringLiteral("\rThe limiting funtion of the protection device will thus be set to that the program "
                      "estimates the value.")},
      {QStringLiteral("Der Begrenzungswert der Schutzeinrichtung für den Kurzschlussstrom ist nicht richtig "
                      "eingegeben. (Der Wert muss größer als 5x sein, aber der eingegebene Wert ist ") +
           waarde + QStringLiteral("x)."),
       QStringLiteral(
           "\rDie Begrenzung der Schutzeinrichtung wird daher so eingestellt, dass das Programm den "
           "Wert schätzt.")},
      {QStringLiteral("OK"), QString(), QString()}));
  veiligheid.limiterend = limiet_geschat;
  veiligheid.limiterend_instelling = limiet_na_fout;
}

// The two correction factors (thermal and magnetic part) of a device used outside what it was made for;
// asked until both lie in 0.2..4.0, or cancelled, which leaves the correction to the program (0).
void vraag_correctiefactoren(int modulenummer, bool dc, lijst5& veiligheid) {
  double& thermisch = dc ? veiligheid.userinstelling_correctie_automaat_DC_voor_therm
                         : veiligheid.userinstelling_correctie_automaat_n50Hz_voor_therm;
  double& magnetisch = dc ? veiligheid.userinstelling_correctie_automaat_DC_voor_magn
                          : veiligheid.userinstelling_correctie_automaat_n50Hz_voor_magn;

  WaardeopvragenArgs a;
  if (dc)
    zet_queryteksten(a.caption, QStringLiteral("Opvragen correctie voor DC ipv AC type"),
                     QStringLiteral("Request correction for DC other than AC type"),
                     QStringLiteral("Korrektur für DC statt AC-Typ anfordern"));
  else
    zet_queryteksten(a.caption, QStringLiteral("Opvragen correctie voor andere frequentie dan 50 Hz"),
                     QStringLiteral("Request correction for frequency other than 50 Hz"),
                     QStringLiteral("Korrektur für andere Frequenzen als 50 Hz anfordern"));
  zet_queryteksten(a.links[2], QStringLiteral("Correctiefactor thermisch (overbelastingsdeel)"),
                   QStringLiteral("Correction factor thermical (overload part)"),
                   QStringLiteral("Korrektur thermisch (Überlast Teil)"));
  zet_queryteksten(a.links[3], QStringLiteral("Correctiefactor magnetisch (overstroom gedeelte)"),
                   QStringLiteral("Correction factor magnetical (overcurrent part)"),
                   QStringLiteral("Korrektur magnetisch (Überstrom Teil)"));
  for (int rij : {2, 3})
    zet_queryteksten(a.rechts[rij], QStringLiteral("0,2x - 4,0x"), QStringLiteral("0.2x - 4.0x"),
                     QStringLiteral("0,2x - 4,0x"));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar[2] = a.rij_zichtbaar[3] = true;
  a.kleur = geef_invulform_kleur(modulenummer, kleur_soort_veiligheid);
  a.helpsleutel = dc ? QStringLiteral("opvragen_factor_DC") : QStringLiteral("opvragen_factor_n50Hz");

  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  for (bool klaar = false; !klaar;) {
    v.CbB_edit2.wis();
    v.CbB_edit3.wis();
    v.CbB_edit2.text = formatteer_waarde(thermisch, false, false, 0, 1);
    v.CbB_edit3.text = formatteer_waarde(magnetisch, false, false, 0, 1);
    if (!opvragen_waarde(a)) {
      thermisch = 0.0;
      magnetisch = 0.0;
      toon_melding(melding_info, QString(),
                   QStringLiteral("U heeft geannuleerd. Ampora bepaalt de correctie nu zelf."), QString(),
                   QStringLiteral("You have cancelled. Ampora will now determine the correction itself."),
                   QString(),
                   QStringLiteral("Sie haben abgebrochen. Ampora bestimmt die Korrektur jetzt selbst."),
                   QString(), QStringLiteral("OK"));
      return;
    }
    lees_reeel_uit_invoer(maak_invoer_numeriek(v.CbB_edit2.text), thermisch);
    lees_reeel_uit_invoer(maak_invoer_numeriek(v.CbB_edit3.text), magnetisch);
    auto geldig = [](double f) { return f > kleinste_factor && f <= grootste_factor; };
    klaar = geldig(thermisch) && geldig(magnetisch);
    if (!klaar)
      toon_melding(melding_fout, QString(),
                   QStringLiteral("Beide waarden moeten tussen 0,2 en 4,0 liggen, corrigeer a.u.b."),
                   QString(), QStringLiteral("Both values should be between 0.2 and 4.0, please correct."),
                   QString(),
                   QStringLiteral("Beide Werte müssen zwischen 0,2 und 4,0 liegen, bitte korrigieren."),
                   QString(), QStringLiteral("OK"));
  }
}

// D1 and N1: the program corrects (button 1) or the user gives the factors (button 2).
void vraag_wie_corrigeert(int modulenummer, bool dc, const Tweeregels& nl, const Tweeregels& en,
                          const Tweeregels& de, lijst5& veiligheid) {
  const double thermisch = dc ? veiligheid.userinstelling_correctie_automaat_DC_voor_therm
                              : veiligheid.userinstelling_correctie_automaat_n50Hz_voor_therm;
  const int antwoord = toon_melding(
      maak_vervolgmelding(melding_vraag, QString(), nl, en, de,
                          {QStringLiteral("Ampora bepaalt"), QStringLiteral("zelf instellen"), QString()},
                          {QStringLiteral("Ampora determines"), QStringLiteral("set it myself"), QString()},
                          {QStringLiteral("Ampora bestimmt"), QStringLiteral("Wert eingeben"), QString()},
                          thermisch < 0.01 ? 1 : 2));
  if (antwoord == melding_knop2) vraag_correctiefactoren(modulenummer, dc, veiligheid);
  // The characteristic takes any factor of the user's that is stored: leaving them would keep the user's
  // correction after the user chose the program's.
  if (antwoord == melding_knop1) {
    (dc ? veiligheid.userinstelling_correctie_automaat_DC_voor_therm
        : veiligheid.userinstelling_correctie_automaat_n50Hz_voor_therm) = 0.0;
    (dc ? veiligheid.userinstelling_correctie_automaat_DC_voor_magn
        : veiligheid.userinstelling_correctie_automaat_n50Hz_voor_magn) = 0.0;
  }
}

void meld_geen_correctie_nodig(const QString& nl, const QString& en, const QString& de) {
  toon_melding(melding_info, QString(), nl,
               QStringLiteral("Ampora hoeft de tijd-stroomkarakteristiek niet te corrigeren."), en,
               QStringLiteral("Ampora does not need to correct the time-current characteristic."), de,
               QStringLiteral("Ampora muss die Zeit-Strom-Kennlinie nicht korrigieren."),
               QStringLiteral("OK"));
}
}  // namespace

bool zet_limiterend(bool aan, lijst5& veiligheid) {
  if (!aan) {
    veiligheid.limiterend = 0;
    return false;
  }

  if (getoond_melding_082 == 0) {
    const int antwoord = toon_melding(maak_vervolgmelding(
        melding_info, QString(),
        {QStringLiteral("Voor de instelling van de limitering kunt u hierna kiezen uit twee mogelijkheden:"),
         QStringLiteral(
             "1.  Het programma berekent een best passende waarde\r2.  U geeft zelf een waarde op")},
        {QStringLiteral("Next, for the limit setting, you may choose from two options hereafter:"),
         QStringLiteral("1.  The program calculates a best fitting value\r2.  You enter a value")},
        {QStringLiteral(
             "Für die Einstellung der Begrenzung können Sie hiernach aus zwei Möglichkeiten wählen:"),
         QStringLiteral(
             "1.  Das Programm berechnet einen am besten passenden Wert\r2.  Sie geben einen Wert ein")},
        {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString()}, {}, {}, 2));
    if (antwoord == melding_knop2) getoond_melding_082 = 1;
  }

  const QString w = apparaatwoord(veiligheid);
  const int antwoord = toon_melding_met_helpknop(
      maak_vervolgmelding(
          melding_vraag, QString(),
          {QStringLiteral("De ") + w + QStringLiteral(" limiteert de prospective kortsluitstroom."),
           QStringLiteral("Wilt u dat het programma de doorlaatstroom bepaalt (ja) of wilt u de waarde zelf "
                          "instellen?")},
          {QStringLiteral("The ") + w + QStringLiteral(" limits the prospective short circuit current."),
           QStringLiteral(
               "Do you want the program to determine the let-through current (yes) or do you want to set "
               "the value yourself?")},
          {QStringLiteral("Der ") + w + QStringLiteral(" limitiert das prospective Kurzschlussstrom."),
           QStringLiteral(
               "Soll das Programm den Durchlassstrom bestimmen (ja) oder möchten Sie den Wert selbst "
               "festlegen?")},
          {QStringLiteral("Ja"), QStringLiteral("zelf instellen"), QStringLiteral("open help")},
          {QString(), QStringLiteral("set yourself"), QString()},
          {QString(), QStringLiteral("selbst festlegen"), QString()}, 1),
      zet_helpinfo_kabelu1_cb_limiterend);
  const int keuze = antwoord == melding_knop1   ? limiet_geschat
                    : antwoord == melding_knop2 ? limiet_gebruiker
                                                : 0;

  if (keuze == 0 && is_type_limiterend(veiligheid))
    toon_melding(
        melding_info, QString(),
        QStringLiteral("Let op: het gekozen type beveiligingstoestel is limiterend."), QString(),
        QStringLiteral("Please note that the protection device type you selected is limiting."), QString(),
        QStringLiteral("Beachten Sie, dass der gewählte Typ der Schutzeinrichtung strombegrenzend ist."),
        QString(), QStringLiteral("OK"));
  if (keuze != 0 && !is_type_limiterend(veiligheid) && !is_veiligheid_zekering(veiligheid) &&
      getoond_melding_146 == 0) {
    const int a = toon_melding(
        melding_info, QString(),
        QStringLiteral("Let op: het gekozen type beveiligingstoestel is waarschijnlijk niet limiterend."),
        QString(),
        QStringLiteral("Please note that the protection device type you selected probably is not limiting."),
        QString(),
        QStringLiteral("Beachten Sie, dass der gewählte Typ der Schutzeinrichtung wahrscheinlich nicht "
                       "strombegrenzend ist."),
        QString(), QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 1);
    if (a == melding_knop2) getoond_melding_146 = 1;
  }

  veiligheid.limiterend = keuze;
  if (keuze == limiet_geschat) meld_doorlaatstroom_nauwkeurigheid(veiligheid);
  if (keuze == limiet_gebruiker) vraag_limiet(veiligheid);
  return veiligheid.limiterend != 0;
}

void meld_doorlaatstroom_nauwkeurigheid(const lijst5& veiligheid) {
  if (getoond_melding_081 != 0 || veiligheid.limiterend != limiet_geschat) return;
  const int antwoord = toon_melding(
      melding_waarschuwing, QString(),
      QStringLiteral(
          "U heeft ingesteld dat het programma de afsnijwaarde van de kortsluitstroom door de beveiliging "
          "berekent."),
      QStringLiteral(
          "Ter info: deze berekening heeft een slechte nauwkeurigheid; controleer de limietwaarde dus aan "
          "de hand van de specificaties."),
      QStringLiteral(
          "You have set that the program will calculate the cut-off value of short-circuit current "
          "through the protection."),
      QStringLiteral(
          "But for your info that this calculation is with a bad accuracy, and that thus the limiting "
          "value should be checked against the specs."),
      QStringLiteral(
          "Sie haben eingestellt, dass das Programm den Abschneidewert des Kurzschlussstroms durch die "
          "Schutzeinrichtung berechnet."),
      QStringLiteral(
          "Zur Info: Diese Berechnung ist ungenau; prüfen Sie den Begrenzungswert daher anhand der "
          "Datenblätter."),
      QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 2);
  if (antwoord == melding_knop2) getoond_melding_081 = 1;
}

void opvragen_factor_DC(int modulenummer, const lijst1& circuit, lijst5& veiligheid) {
  (void)circuit;
  if (veiligheid.automaat_is_DC_geschikt) {
    meld_geen_correctie_nodig(
        QStringLiteral("U heeft ingesteld dat het beveiligingstoestel geschikt is voor DC. Een correctie is "
                       "niet nodig."),
        QStringLiteral("You have set that the protction device is made for DC. A orection is not ecessary."),
        QStringLiteral(
            "Sie haben eingestellt, dass die Schutzeinrichtung für DC geeignet ist. Eine Korrektur ist "
            "nicht nötig."));
    return;
  }

  vraag_wie_corrigeert(
      modulenummer, true,
      {QStringLiteral(
           "Bij gelijkstroom reageert het beveiligingstoestel later bij een te grote stroom, en moet "
           "daarom gecorrigeerd worden."),
       QStringLiteral(
           "Het programma kan de correctie zelf bepalen, maar u kunt ook zelf een correctie opgeven.")},
      {QStringLiteral(
           "At direct current, the protection device reacts later when the current is too high, and must "
           "therefore be corrected."),
       QStringLiteral(
           "The program can determine the correction for frequencies other than 50 Hz, but you can also "
           "specify a correction yourself.")},
      {QStringLiteral(
           "Bei Gleichstrom reagiert die Schutzeinrichtung später, wenn der Strom zu hoch ist, und muss "
           "daher korrigiert werden."),
       QStringLiteral(
           "Das Programm kann die Korrektur selbst bestimmen, aber Sie können auch selbst eine Korrektur "
           "eingeben.")},
      veiligheid);

  if (getoond_tip_007 != 0) return;
  const int antwoord = toon_melding_met_helpknop(
      maak_vervolgmelding(
          melding_tip, QString(),
          {QStringLiteral(
               "U heeft ingesteld dat de spanning DC is.\rDe automaat met bimetaal en magneetspoel "
               "reageert bij een andere stroom."),
           QString()},
          {QStringLiteral(
               "You have set that the voltage is DC.\rThe circuit breaker with bimetal and magnet coil do "
               "react at a different current."),
           QString()},
          {QStringLiteral(
               "Sie haben eingestellt, dass die Spannung DC ist.\rDer Schutzschalter mit Bimetall und "
               "Magnetspule reagiert bei einem anderen Strom."),
           QString()},
          {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QStringLiteral("Open help")}, {}, {}, 2),
      zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt);
  if (antwoord == melding_knop2) getoond_tip_007 = 1;
}

void opvragen_factor_n50Hz(int modulenummer, const lijst1& circuit, lijst5& veiligheid) {
  if (veiligheid.automaat_is_n50Hz_geschikt) {
    meld_geen_correctie_nodig(
        QStringLiteral(
            "U heeft ingesteld dat het beveiligingstoestel geschikt is voor de andere frequentie dan 50 "
            "Hz. Een correctie is niet nodig."),
        QStringLiteral(
            "YOu have set that the protction device is made for the different frequency than 50 Hz. A "
            "correction is not ecessary."),
        QStringLiteral(
            "Sie haben eingestellt, dass die Schutzeinrichtung für die andere Frequenz als 50 Hz geeignet "
            "ist. Eine Korrektur ist nicht nötig."));
    return;
  }

  const QString f = QString::number(circuit.freq);
  const QString d = geef_default_frequentie();
  vraag_wie_corrigeert(
      modulenummer, false,
      {QStringLiteral("U heeft ") + f + QStringLiteral(" Hz ingesteld. Bij een andere frequentie dan ") + d +
           QStringLiteral(
               " Hz reageert het beveiligingstoestel later of eerder bij een te grote stroom, en moet dat "
               "dus in Ampora overkomstig aangepast worden."),
       QStringLiteral("\rHet programma kan zelf de aanpassing voor andere frequenties dan ") + d +
           QStringLiteral(" Hz bepalen, maar u kunt ook zelf een aanpassing opgeven.")},
      {QStringLiteral("You have the frequency set to ") + f +
           QStringLiteral(" Hz. At a frequency other than ") + d +
           QStringLiteral(
               " Hz, the protection device reacts later or earlier when the current is too high, and must "
               "therefore be taken into account in Ampora."),
       QStringLiteral("\rThe program can determine the correction for frequencies other than ") + d +
           QStringLiteral(" Hz, but you can also specify a correction yourself.")},
      {QStringLiteral("Sie haben auf ") + f +
           QStringLiteral(" Hz eingestellt. Bei einer anderen Frequenz als ") + d +
           QStringLiteral(
               " Hz reagiert der Schutzschalter später oder früher, wenn der Strom zu hoch ist, und muss "
               "daher in Ampora entsprechend mitgenommen werden."),
       QStringLiteral("\rDas Programm kann die Korrektur für andere Frequenzen als ") + d +
           QStringLiteral(" Hz bestimmen, aber Sie können auch selbst eine Korrektur eingeben.")},
      veiligheid);

  if (getoond_tip_008 != 0 || (circuit.freq >= frequentie_min && circuit.freq <= frequentie_max)) return;
  const QString h = lees_registry_string(registersleutel, QStringLiteral("Hz"));
  const int antwoord = toon_melding_met_helpknop(
      maak_vervolgmelding(
          melding_tip, QString(),
          {QStringLiteral("U heeft een andere frequentie ingesteld dan de gebruikelijke netfrequentie van ") +
               h + QStringLiteral(" Hz."),
           QStringLiteral("De automaat met bimetaal en magneetspoel reageert bij een andere stroom.")},
          {QStringLiteral("You have set a different frequency than the usual ") + h +
               QStringLiteral(" Hz grid frequency."),
           QStringLiteral(
               "The circuit breaker with bimetal and magnet coil do react at a different current.")},
          {QStringLiteral("Sie haben eine andere Frequenz eingestellt als die übliche Netzfrequenz von ") +
               h + QStringLiteral(" Hz."),
           QStringLiteral(
               "Der Schutzschalter mit Bimetall und Magnetspule reagiert bei einem anderen Strom.")},
          {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QStringLiteral("Open help")}, {}, {}, 2),
      zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt);
  if (antwoord == melding_knop2) getoond_tip_008 = 1;
}
