#include "app/kabelu1_aanloop.h"

#include "app/kabelu1_invoer.h"
#include "app/kabelu1_meldhulp.h"
#include "common/getallen.h"
#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "dialogs/supply/vsd.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolg_hulp.h"
#include "helpers/plausibiliteit.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

int th_bev_kabel_voor_FO = 0;
int th_bev_kabel_achter_FO = 0;

void meld_onbekende_aanloop() {
  meld(melding_info,
       {"Het soort schakeling voor het aanlopen van de motor enz. is niet goed gedefinieerd en wordt "
        "op DOL gezet.",
        QString(),
        "The type of switching circuit for the motor start-up etc. is not correctly defined and will be "
        "set to DOL.",
        QString(),
        "Die Art der Schaltung für den Motoranlauf usw. ist nicht richtig definiert und wird auf DOL "
        "gesetzt.",
        QString()});
}

QString ster_driehoek_wikkeling(int unet) {
  return QString::number(unet) + QLatin1Char('/') +
         QString::number(naar_geheel(unet * 1.73205080756888 - 2.5));
}

namespace {

void meld_ster_driehoek() {
  if (getoond_melding_079 != 0) return;
  const QString w = ster_driehoek_wikkeling(enkel_circuit.Unet) + QStringLiteral(" VAC.");
  const MeldingArgs a = maak_vervolgmelding(
      melding_info, QString(),
      {QStringLiteral("U heeft gekozen voor een ster-driehoek schakeling."),
       "Ampora gaat er vanuit dat u middels 3 magneetschakelaars schakelt, en de motor is gewikkeld als " +
           w},
      {QStringLiteral("You chose a star-delta circuit."),
       "Ampora assumes you use 3 contactors for the switch-over and the motor is wired as " + w},
      {QStringLiteral("Sie haben für eine Stern-Dreieck Schaltung ausgewählt."),
       "Ampora geht davon aus, dass Sie mittels 3 Magnetschalter umschalten, und der Motor gewickelt ist "
       "als " +
           w},
      {QStringLiteral("OK"), QStringLiteral("&Schema"), QStringLiteral("niet meer tonen")},
      {QString(), QStringLiteral("&wiring-diagram"), QString()},
      {QString(), QStringLiteral("&Schaltplan"), QString()});
  const int antwoord = toon_melding(a);
  if (antwoord == melding_knop2)
    toon_plaatje(QStringLiteral("aansluitschema ster driehoek schakeling"),
                 QStringLiteral("connection diagram star delta switch"),
                 QStringLiteral("Schaltschema Stern-Dreieck Schalter"),
                 plaatjesmap + QStringLiteral("/Star-delta.bmp"), 0);
  else if (antwoord == melding_knop3)
    getoond_melding_079 = 1;
}

void meld_fo_in_verdeler(bool harmonischen_zichtbaar) {
  lijst2& k = enkel_kabel;
  if (harmonischen_zichtbaar) {
    const QString h = QString::number(k.harmonischen);
    meld_tenzij_gezien(
        getoond_melding_040, melding_info,
        {"U heeft gekozen voor een frequentie omvormer gemonteerd in de schakelkast.\rDe hogere harmonischen "
         "worden "
         "op " +
             h + "% ingesteld. Deze waarde kunt u eventueel wijzigen.",
         QString(),
         "You chosed for a Frequency inverter mounted in the switch board.\rThe higher harmonics are set "
         "to " +
             h + "%. You can change this value if you wish.",
         QString(),
         "Sie haben einen Frequenzumrichter im Schaltschrank gewählt.\rDie höheren Harmonischen werden auf " +
             h + "% eingestellt. Diesen Wert können Sie bei Bedarf ändern.",
         QString()});
  }
  if (k.afgeschermd == 0) {
    const int antwoord = meld(
        melding_vraag,
        {"U heeft gekozen voor een frequentie omvormer in de schakelkast. De kabel naar de motor is normaal "
         "afgeschermd.",
         "Zal Ampora het kabeltype op afgeschermd zetten?  (controleer daarna het juiste soort afscherming)",
         "You chosed for a variable speed drive in the switch board. The cable to the motor is normally of "
         "type screened.",
         "Shall Ampora set the cable type to screened?  (please check next for the right type of screening)",
         "Sie haben einen Frequenzumrichter im Schaltschrank gewählt. Das Kabel zum Motor ist normalerweise "
         "geschirmt.",
         "Soll Ampora den Kabeltyp auf geschirmt setzen?  (prüfen Sie danach die richtige Art der "
         "Schirmung)"},
        QStringLiteral("Ja"), QStringLiteral("Nee"));
    if (antwoord == melding_knop1) zet_afscherming_default(k);
  }
  meld_tenzij_gezien(
      getoond_tip_010, melding_tip,
      {"Door de hogere harmonischen van de frequentie omvormer en dus de hogere thermische belasting van de "
       "kabel "
       "kan de kabeldoorsnede dikker worden.",
       "Ook kan de kabel dikker worden door de kleinere netto doorsnede van de afscherming bij grotere "
       "doorsneden, wat tot een kortere kortsluitlengte kan leiden.",
       "Due to the higher harmonics of the Frequency converter and thus higher thermal load on the cable, "
       "this "
       "may lead to a thicker cross section of the cable.",
       "Also the cable may become thicker due to the less net. cross section of the screening by larger "
       "cross-sections, which may lead to a shorter short-circuit-length.",
       "Durch die höheren Harmonischen des Frequenzumrichters und damit die höhere thermische Belastung des "
       "Kabels kann der Kabelquerschnitt dicker werden.",
       "Auch kann das Kabel dicker werden durch den kleineren Nettoquerschnitt des Schirms bei größeren "
       "Querschnitten, was zu einer kürzeren Kurzschlusslänge führen kann."},
      2);
}

void meld_fo_naast_motor(bool harmonischen_zichtbaar, bool thermisch_uit) {
  if (!harmonischen_zichtbaar) return;
  const QString h = QString::number(enkel_kabel.harmonischen);
  const QString cos = formatteer_waarde(enkel_veiligheid.freqomv.fo_arbeidsfactor);
  const QString uit_nl =
      thermisch_uit ? QStringLiteral("De instelling voor thermische beveiliging wordt afgezet.") : QString();
  const QString uit_en =
      thermisch_uit ? QStringLiteral("The thermal protection setting will turned off.") : QString();
  const QString uit_de = thermisch_uit
                             ? QStringLiteral("Die Einstellung für den thermischen Schutz wird deaktiviert.")
                             : QString();
  meld(melding_info,
       {"U heeft gekozen voor een frequentie omvormer naast de motor.\rDe hogere harmonischen worden op " +
            h + "% gezet, en de arbeidsfactor op " + cos + ".\r" + uit_nl,
        "Deze waarden voor harmonischen en arbeidsfactor kunnen beide aangepast worden. Gebruik voor de "
        "arbeidsfactor het knopje 'St' naast het veld van de arbeidsfactor.",
        "You chosed for a Frequency inverter next to the motor.\rThe higher harmonics are set to " + h +
            "%, and the power factor to " + cos + ".\r" + uit_en,
        "These harmonic and power factor values can both be adjusted. For the power factor use the small "
        "button "
        "'St' next to the power factor field.",
        "Sie haben einen Frequenzumrichter neben dem Motor gewählt.\rDie höheren Harmonischen werden auf " +
            h + "% gesetzt, und der Leistungsfaktor auf " + cos + ".\r" + uit_de,
        "Diese Werte für Harmonische und Leistungsfaktor können beide angepasst werden. Für den "
        "Leistungsfaktor "
        "verwenden Sie den kleinen Knopf 'St' neben dem Feld des Leistungsfaktors."});
}

bool is_gevuld(const lijst2& kabel) {
  return kabel.kabeltype_volgnr >= 1;
}

void zet_help_voorachterfo() {
  zet_helptag(QStringLiteral("kabelu1.RG_voorachterFO"));
}

AanloopUitkomst kies_beide_fo_kabels() {
  if (fo_kabeldeel != 0) return AanloopUitkomst::toegepast;
  const MeldingArgs vraag = maak_vervolgmelding(
      melding_vraag, QString(),
      {QStringLiteral(
           "U wilt zowel de kabel voor als achter de frequentie omvormer achter elkaar berekenen en "
           "eventueel tegelijk afdrukken in één afdruk?"),
       QString()},
      {QStringLiteral(
           "You want to calculate both the cable in front of and behind the frequency converter one "
           "after the other, and possibly print them in the same printout?"),
       QString()},
      {QStringLiteral("Sie möchten sowohl das Kabel vor als auch hinter dem Frequenzumrichter nacheinander "
                      "berechnen und eventuell zusammen in einem Ausdruck drucken?"),
       QString()},
      {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Open help")});
  if (toon_melding_met_helpknop(vraag, zet_help_voorachterfo) != melding_knop1) {
    fo_kabeldeel = 0;
    return AanloopUitkomst::toegepast;
  }
  // The cable on show becomes the cable before the converter; a side never filled starts as a copy of
  // it, so that the user's cable is never replaced by an empty record.
  fo_kabeldeel = 0;
  bewaar_kabel_voor_FO();
  if (!is_gevuld(kabel_achter_FO)) bewaar_kabel_achter_FO();
  herstel_kabel_voor_FO();
  meld(melding_info,
       {"U wordt nu eerst gevraagd naar de instellingen aan de primaire zijde van de frequentie "
        "omvormer.",
        QString(),
        "You are now asked for the settings on the primary side of the variable speed "
        "drive to begin with.",
        QString(),
        "Sie werden jetzt zuerst nach den Einstellungen auf der Primärseite des "
        "Frequenzumrichters gefragt.",
        QString()});
  edit_vsd(1, enkel_circuit, enkel_kabel, enkel_veiligheid, true);
  meld_tenzij_gezien(
      getoond_melding_160, melding_info,
      {"Let op dat de beveiliging thermisch instelbaar altijd aan staat als er aan de voedende zijde "
       "een frequentie omvormer is.",
       QString(),
       "Note that the protection device being thermally adjustable is always on in case there is a "
       "frequency convertor on supplying site.",
       QString(),
       "Beachten Sie, dass die Schutzeinrichtung thermisch einstellbar immer an ist, wenn auf der "
       "speisenden Seite ein Frequenzumrichter ist.",
       QString()});
  return AanloopUitkomst::beide_kabels;
}

bool is_fo_code(int code) {
  return code >= 40 && code <= 45;
}

}  // namespace

AanloopUitkomst pas_wijze_van_aanlopen_toe(int index, bool harmonischen_zichtbaar, bool thermisch_zichtbaar) {
  lijst5& v = enkel_veiligheid;
  const int oud = v.circuit;
  AanloopUitkomst uitkomst = AanloopUitkomst::toegepast;
  const int code = aanloop_naar_circuit(index);
  switch (index) {
    case 0:
    case 1:
    case 2:
    case 6:
      fo_kabeldeel = 0;
      v.circuit = code;
      enkel_kabel.harmonischen = 0;
      if (index == 1) meld_ster_driehoek();
      if (index == 2) edit_softstarter(1, v);
      break;
    case 3:
    case 4: {
      fo_kabeldeel = 0;
      v.circuit = code;
      if (!edit_vsd(1, enkel_circuit, enkel_kabel, v, true)) {
        v.circuit = oud;
        return AanloopUitkomst::geannuleerd;
      }
      v.th_bev = 1;
      if (index == 3) {
        meld_fo_in_verdeler(harmonischen_zichtbaar);
      } else {
        const int type = v.veiligheidtype_volgnr;
        const bool geen_thermisch = is_veiligheid_zekering(v) || (type >= 1 && type <= max_veiligheidtypen &&
                                                                  veiligheidstypen.thermisch[type] == 0);
        if (geen_thermisch) v.th_bev = 0;
        meld_fo_naast_motor(harmonischen_zichtbaar, geen_thermisch);
      }
      break;
    }
    case aanloop_beide_fo_kabels:
      uitkomst = kies_beide_fo_kabels();
      break;
    default:
      return AanloopUitkomst::toegepast;
  }

  if ((oud == 40 || oud == 41 || oud == 43 || oud == 45) && !is_fo_code(v.circuit) &&
      !is_thermisch_instelbaar(1, 0, QString(), v, false) && v.th_bev >= 1 && thermisch_zichtbaar)
    meld(melding_waarschuwing,
         {"Let op dat de thermische instelbare beveiliging nog op 'ja' staat.", QString(),
          "Beware that the thermic adjustable release is still set to 'yes'.", QString(),
          "Beachten Sie, dass die thermisch einstellbare Schutzeinrichtung noch auf 'ja' steht.", QString()});
  return uitkomst;
}

void bewaar_kabel_voor_FO() {
  kabel_voor_FO = enkel_kabel;
  kabel_voor_FO_route2 = enkel_kabel_route2;
  th_bev_kabel_voor_FO = enkel_veiligheid.th_bev;
}

void bewaar_kabel_achter_FO() {
  kabel_achter_FO = enkel_kabel;
  kabel_achter_FO_route2 = enkel_kabel_route2;
  th_bev_kabel_achter_FO = enkel_veiligheid.th_bev;
}

void herstel_kabel_voor_FO() {
  enkel_kabel = kabel_voor_FO;
  enkel_kabel_route2 = kabel_voor_FO_route2;
  fo_kabeldeel = 1;
  enkel_veiligheid.circuit = circuit_freqomv_naast_motor;
  enkel_circuit.cosphi = enkel_veiligheid.freqomv.fo_arbeidsfactor;
  enkel_veiligheid.th_bev = th_bev_kabel_voor_FO;
  fo_capacitieve_stroom_a = 0;
  fo_capacitieve_stroom_b = 0;
  fo_waarde_c = 0;
}

void herstel_kabel_achter_FO() {
  enkel_kabel = kabel_achter_FO;
  enkel_kabel_route2 = kabel_achter_FO_route2;
  fo_kabeldeel = 2;
  enkel_veiligheid.circuit = circuit_freqomv_in_verdeler;
  enkel_veiligheid.th_bev = th_bev_kabel_achter_FO;
}

bool wijzig_toerental(const QString& tekst) {
  int rpm = 0;
  const bool gelezen = lees_invoer_geheel(tekst, rpm);
  enkel_circuit.rpm = gelezen ? rpm : 0;
  check_toerental(enkel_circuit.rpm, enkel_circuit.freq);
  return gelezen;
}

bool wijzig_asymmetrie(const QString& tekst) {
  int a = 0;
  if (!lees_invoer_geheel(tekst, a) || a < 0 || a > 100) return false;
  enkel_circuit.asymmetrie = a;
  return true;
}

bool wijzig_rendement_plus(const QString& tekst) {
  int p = 0;
  const bool gelezen = lees_invoer_geheel(tekst, p);
  enkel_circuit.motorrendement_plus = gelezen ? p : 0;
  return gelezen;
}

namespace {
bool lees_standaard_of_getal(int index, const QString& tekst, double& veld) {
  if (index == 0) {
    veld = 0;
    return true;
  }
  double w = 0;
  const bool gelezen = lees_invoer_reeel(tekst, w);
  veld = gelezen ? w : 0;
  return gelezen;
}
}  // namespace

bool wijzig_aanloopstroom(int index, const QString& tekst) {
  return lees_standaard_of_getal(index, tekst, enkel_circuit.aanloopstroom);
}

bool wijzig_aanlooptijd(int index, const QString& tekst) {
  return lees_standaard_of_getal(index, tekst, enkel_circuit.aanlooptijd);
}
