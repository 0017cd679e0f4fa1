// Input check, the device's settings: the thermal release against fuses, breakers, motors, frequency
// converters and small feeders, breaker types at high voltage, the dI/dt type, a DC supply, the
// primary voltage of a step-up transformer and the earth-leakage device in medical rooms.
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/invoercontrole_intern.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {
// The help of the DC notices: the topic on DC energy transport with its two pictures, the tip's with its
// related topics. No help routine sets the topic's tag, so the tag alone would show it without them.
const QString help_dc = QStringLiteral("zet_helpinfo_dc_energietransport");
const QString help_dc_zie_ook = QStringLiteral("zet_helpinfo_dc_energietransport_zie_ook");

// Four-step notice: shown when the flag is 0, then 0 -> 2 -> 3 -> 4 -> 0 over the following occasions;
// 1 ("niet meer tonen") ends it.
void om_de_vier(const Controleblok& c, int& vlag, const Controlebericht& b) {
  if (vlag == 1) return;
  if (vlag == 0) toon_bericht(c, b, &vlag);
  switch (vlag) {
    case 0:
      vlag = 2;
      break;
    case 2:
      vlag = 3;
      break;
    case 3:
      vlag = 4;
      break;
    case 1:
      break;
    default:
      vlag = 0;
  }
}

void thermische_instelling(const Controleblok& c) {
  const lijst1& k = c.circuit;
  lijst5& v = c.veiligheid;
  const bool netwerk = c.modulenummer == module_netwerk;
  if (getoond_melding_103 == 0 && v.th_bev >= 1 && !is_circuit_freqomv_in_verdeler(v) &&
      !is_circuit_freqomv_naast_motor(v) && is_veiligheid_zekering(v) && c.modulenummer != module_pv) {
    toon_bericht(
        c,
        {.nl1 = "Let op: u heeft een zekering als beveiliging gekozen, die dus niet instelbaar is, terwijl "
                "thermisch op "
                "'ja' staat.",
         .en1 =
             "Note that you have selected a fuse as the protection, and which is thus is not adjustable, yet "
             "thermal is set to 'yes'.",
         .de1 = "Beachten Sie: Sie haben eine Sicherung als Schutzeinrichtung gewählt, die also nicht "
                "einstellbar ist, "
                "trotzdem steht thermisch auf 'ja'.",
         .knoppen = {"Ok", "Niet meer tonen"}},
        &getoond_melding_103);
    v.th_bev = 1;
  }
  if (getoond_melding_033 == 0 && v.th_bev <= 0 && is_circuit_freqomv_primair(v)) {
    toon_bericht(
        c,
        {.soort = melding_waarschuwing,
         .nl1 = "Omdat een frequentieomvormer altijd thermisch instelbaar is, wordt de instelling "
                "'Therm.inst.' op "
                "aanwezig gezet.",
         .en1 = "Because a frequency converter is always thermal adjustable, the setting 'Therm.adjust' "
                "will be set to "
                "present.",
         .de1 = "Da ein Frequenzumrichter immer thermisch einstellbar ist, wird die Einstellung "
                "'Therm.einst.' auf "
                "vorhanden gesetzt.",
         .knoppen = {"Ok", "Niet meer tonen"}},
        &getoond_melding_033);
    v.th_bev = 1;
  }
  if (getoond_melding_030 == 0 && is_soort_10(v) && v.th_bev != 1) {
    const int antwoord = toon_bericht(
        c,
        {.soort = melding_waarschuwing,
         .nl1 = "Een beveiligingstype met een inverse-time karakteristiek wordt normaal berekend op de "
                "ontwerpstroom, "
                "niet op de grootte van de beveiliging, dus de thermische instelling hoort op 'ja' te staan.",
         .nl2 = "Zal Ampora de thermische instelling activeren, zodat de karakteristiek op de ontwerpstroom "
                "berekend "
                "wordt?",
         .en1 = "A protection device type with an inverse-time characteristic is normally calculated on the "
                "design "
                "flow, not on the protection device size, so the thermal setting should set to 'yes'.",
         .en2 = "Will Ampora set the thermal setting to active so that the characteristic is calculated on "
                "the design "
                "flow?",
         .de1 = "Ein Schutzeinrichtungstyp mit inverser Kennlinie wird normalerweise auf den Bemessungsstrom "
                "berechnet, "
                "nicht auf die Größe der Schutzeinrichtung; die thermische Einstellung sollte deshalb auf "
                "'ja' stehen.",
         .de2 =
             "Soll Ampora die thermische Einstellung aktivieren, damit die Kennlinie auf den Bemessungsstrom "
             "berechnet wird?",
         .knoppen = {"Ja", "Niet meer tonen", "Nee"},
         .focus = 2},
        &getoond_melding_030);
    if (antwoord == melding_knop1) v.th_bev = 1;
  }

  const auto klein_nl = [&] {
    return "Een opmerking voor de zekerheid: een kleine uitgaande groep (" + formatteer_waarde(v.zekering) +
        " A) die geen motor voedt, heeft meestal een beveiliging zonder instelbare thermische "
        "beveiliging.";
  };
  const auto klein_en = [&] {
    return "A note to be sure: A small offgoing feeder (" + formatteer_waarde(v.zekering) +
        " A) which does not feed a motor, mostly has a protection without an adjustable thermic "
        "release.";
  };
  const auto klein_de = [&] {
    return "Ein Hinweis zur Sicherheit: Ein kleiner Abgang (" + formatteer_waarde(v.zekering) +
        " A), der keinen Motor speist, hat meistens eine Schutzeinrichtung ohne einstellbaren "
        "thermischen Auslöser.";
  };
  const bool motor = is_circuit_motor(v);
  const bool type_thermisch =
      is_thermisch_instelbaar(c.modulenummer, c.deelnummer, c.onderdeelnaam, v, false);
  const bool klein = !motor && k.nom_stroom < 16.001 && c.modulenummer != module_pv && c.volledig;
  bool getoond = false;
  if (motor && is_veiligheid_automaat(v) && !is_circuit_freqomv(v) && !type_thermisch && v.th_bev == 0 &&
      getoond_tip_036 == 0 && c.volledig) {
    const QString vraag =
        netwerk
            ? QString()
            : "\r" +
                  kies_taal_of_leeg("Thermisch instelbaar aanzetten?  (u kunt ook instelbaar type automaat toepassen)",
                          "Activate thermic adjustable?  (you may also choose an adjustable type circuit "
                          "breaker)",
                          "Thermisch Einstellbar einschalten?  (Sie können auch einen einstellbaren Typ "
                          "Schutzschalter wählen)");
    const int antwoord = toon_bericht(
        c,
        {.soort = melding_tip,
         .nl1 = "Een opmerking voor de zekerheid: een motor wordt normaal beveiligd door een thermisch "
                "instelbare "
                "beveiliging, al dan niet als extra onderdeel.",
         .nl2 = vraag,
         .en1 = "A note to be sure: A motor is normaly guarded by a thermic adjustable release, whether or "
                "not as "
                "an additional part.",
         .en2 = vraag,
         .de1 =
             "Ein Hinweis zur Sicherheit: Ein Motor wird normalerweise durch einen thermisch einstellbaren "
             "Auslöser geschützt, ob als zusätzliches Teil oder nicht.",
         .de2 = vraag,
         .knoppen = {netwerk ? Meldingknop("OK") : Meldingknop("Ja"),
                     netwerk ? Meldingknop() : Meldingknop("Nee"), "Niet meer tonen"},
         .focus = 3},
        &getoond_tip_036);
    if (antwoord == melding_knop1) v.th_bev = 1;
    getoond = true;
  }
  if (!getoond && getoond_tip_037 == 0 && v.th_bev >= 1 && klein && type_thermisch &&
      !is_circuit_freqomv_primair(v) && !is_soort_20(v) && c.modulenummer != module_trafo) {
    toon_bericht(c,
                 {.soort = melding_tip,
                  .nl1 = klein_nl(),
                  .nl2 = "\rLet op de nu gekozen beveiliging op dit punt.",
                  .en1 = klein_en(),
                  .en2 = "\rPlease pay attention to the currently chosen protection upon this point.",
                  .de1 = klein_de(),
                  .de2 = "\rAchten Sie in diesem Punkt auf die jetzt gewählte Schutzeinrichtung.",
                  .knoppen = {"Ok", "Niet meer tonen"},
                  .focus = 2},
                 &getoond_tip_037);
    getoond = true;
  }
  if (!getoond && getoond_tip_038 == 0 && klein && !type_thermisch && v.th_bev >= 1 &&
      !is_circuit_freqomv_primair(v) && !(c.modulenummer == module_trafo && c.deelnummer == 31)) {
    const QString vraag = netwerk ? QString()
                                  : "\r" + kies_taal_of_leeg("Thermisch instelbaar uit zetten?",
                                                   "De-activate thermic release is adjustable",
                                                   "Thermisch einstellbar abschalten?");
    const int antwoord =
        toon_bericht(c,
                     {.soort = melding_tip,
                      .nl1 = klein_nl(),
                      .nl2 = vraag,
                      .en1 = klein_en(),
                      .en2 = vraag,
                      .de1 = klein_de(),
                      .de2 = vraag,
                      .knoppen = {netwerk ? Meldingknop() : Meldingknop("Ja"),
                                  netwerk ? Meldingknop() : Meldingknop("Nee"), "Niet meer tonen"},
                      .focus = 3},
                     &getoond_tip_038);
    if (antwoord == melding_knop1) v.th_bev = 0;
  }
  const int type = v.veiligheidtype_volgnr;
  const bool type_instelbaar = is_geldig_veiligheidtype_volgnr(type) && veiligheidstypen.thermisch[type] == 1;
  if ((type_instelbaar || is_circuit_freqomv_primair(v)) && v.th_bev == 0) v.th_bev = 1;
}

// A breaker type whose description starts with its curve letter (B, C, D ...) is a miniature breaker.
bool is_installatieautomaat(const lijst5& v) {
  const QString begin = maak_hoofdletters(veiligheidtype_omschrijving(v.veiligheidtype_volgnr)).left(2);
  if (begin.size() < 2) return false;
  for (const char* s : {"A ", "B ", "C ", "D ", "E ", "F ", "B,"})
    if (begin == QLatin1String(s)) return true;
  return false;
}

void soort_en_dc(const Controleblok& c) {
  const lijst1& k = c.circuit;
  const lijst5& v = c.veiligheid;
  toon_advies(
      c, getoond_melding_162, k.Unet > 2499 && is_veiligheid_automaat(v) && is_installatieautomaat(v),
      {.soort = melding_waarschuwing,
       .nl1 = "Let op: het door u gekozen type automaat is niet geschikt voor hoogspanning!",
       .en1 = "Please note that your chosen type of circuit breaker is not suitable for high voltage!",
       .de1 = "Beachten Sie: Der von Ihnen gewählte Typ Schutzschalter ist für Hochspannung nicht geeignet!",
       .knoppen = {"OK", "Niet meer tonen"}});
  const int type = v.veiligheidtype_volgnr;
  toon_advies(
      c, getoond_melding_090,
      is_geldig_veiligheidtype_volgnr(type) && veiligheidstypen.magnetisch[type] != 0 && is_soort_20(v),
      {.soort = melding_waarschuwing,
       .nl1 = "Programma-instellingsfout: het beveiligingstype is van het type dI/dt maar heeft ook een "
              "magnetische "
              "beveiliging",
       .en1 = "Programma settings error: protection device type is type dI/dt but also has magnetic release",
       .de1 = "Programmeinstellungsfehler: Der Schutzeinrichtungstyp ist vom Typ dI/dt, hat aber auch einen "
              "magnetischen Auslöser",
       .knoppen = {"OK", "Niet meer tonen"}});
  if (k.acdc_is_ac) return;
  const QString meer_nl = QStringLiteral("\rZie de help voor meer informatie.");
  const QString meer_en = QStringLiteral("\rSee the help fo rmore info.");
  const QString meer_de = QStringLiteral("\rSiehe die Hilfe für mehr Informationen.");
  om_de_vier(c, getoond_tip_039,
             {.soort = melding_tip,
              .nl1 = "U heeft ingesteld dat de spanning DC is. Let erop of uw beveiliging een AC- of een "
                     "DC-type is, en "
                     "vink bij een DC-type DC aan.",
              .nl2 = meer_nl,
              .en1 = "You have set that the voltage is DC. Please pay attention to whether your protection "
                     "device is an "
                     "AC or a DC type and if it is an DC type then check DC.",
              .en2 = meer_en,
              .de1 = "Sie haben eingestellt, dass die Spannung DC ist. Achten Sie darauf, ob Ihre "
                     "Schutzeinrichtung ein "
                     "AC- oder DC-Typ ist, und kreuzen Sie bei einem DC-Typ DC an.",
              .de2 = meer_de,
              .knoppen = {"Ok", "Niet meer tonen", "open help"},
              .focus = 2,
              .help = QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt")});
  toon_advies(c, getoond_melding_171, k.Unet > 2499,
              {.soort = melding_fout,
               .nl1 = "U heeft de spanning als DC ingesteld, bij een hoge spanning.",
               .nl2 = "Een AC-hoogspanningskabel die voor DC gebruikt wordt, raakt beschadigd.",
               .en1 = "You have set the voltage to be DC, at a high voltage.",
               .en2 = "A high voltage AC cable on DC use will damage the cable.",
               .de1 = "Sie haben die Spannung als DC eingestellt, bei einer hohen Spannung.",
               .de2 = "Ein Hochspannungs-AC-Kabel im DC-Betrieb wird beschädigt.",
               .knoppen = {"Ok", "open help", "niet meer tonen"},
               .focus = 3,
               .help = help_dc});
  om_de_vier(
      c, getoond_tip_040,
      {.soort = melding_tip,
       .nl1 =
           "U heeft ingesteld dat de spanning DC is. De kabel kan dan met een hogere of lagere stroom belast "
           "worden dan bij AC het geval zou zijn.",
       .nl2 = meer_nl,
       .en1 =
           "You have set that the voltage is DC. The cable can then be loaded with a higher or lower current "
           "than would be the case with AC.",
       .en2 = meer_en,
       .de1 = "Sie haben eingestellt, dass die Spannung DC ist. Das Kabel kann dann mit einem höheren oder "
              "niedrigeren Strom belastet werden, als es bei AC der Fall wäre.",
       .de2 = meer_de,
       .knoppen = {"Ok", "Niet meer tonen", "open help"},
       .focus = 2,
       .help = help_dc_zie_ook});
}

void stepup_spanning(const Controleblok& c) {
  const lijst1& k = c.circuit;
  lijst5& v = c.veiligheid;
  if (!is_stepup_aanwezig(v)) {
    v.stepup.overzet = 1.0;
    return;
  }
  if (c.modulenummer == module_netwerk || (c.deelnummer == 33 && !v.stepup.bevlgng_is_prim_op_stepup)) return;
  constexpr double s = 1.73205080756888;
  const double ut = trafo_circuit.Unet, ur = k.Unet * v.stepup.overzet;
  for (double verschil : {ut - ur, ut - s * ur, s * ut - ur, s * ut - s * ur})
    if (std::abs(verschil) < 3) return;
  const QString a = trafo_circuit.fasen_is_3 ? QStringLiteral("3x") : QString();
  const QString b = trafo_circuit.fasen_is_3 ? QString() : kies_taal_of_leeg(" (1-fase)", " (1-phase)", " (1-Phase)");
  const QString cc = k.fasen_is_3 ? QStringLiteral("3x") : QString();
  const QString d = k.fasen_is_3 ? QStringLiteral(".") : kies_taal_of_leeg(" (1-fase).", " (1-phase).", " (1-Phase).");
  const QString waarden =
      a + formatteer_waarde(ut) + " V" + b + " versus " + cc + formatteer_waarde(ur) + " V" + d;
  toon_bericht(c,
               {.soort = melding_waarschuwing,
                .nl1 = "Controleer de primaire spanning van de step-up transformator, namelijk " + waarden,
                .nl2 = "(Door de instellingen in het formulier van de step-up transformator te controleren).",
                .en1 = "Please check the primary voltage of the stepup transformer, namely " + waarden,
                .en2 = "(By checking the settings in the form of the setup transformer).",
                .de1 = "Prüfen Sie die Primärspannung des Step-up-Transformators, nämlich " + waarden,
                .de2 = "(Durch Prüfen der Einstellungen im Formular des Step-up-Transformators)."});
}
}  // namespace

void controleer_thermisch_en_dc(Controleblok& c) {
  thermische_instelling(c);
  soort_en_dc(c);
  stepup_spanning(c);
  const lijst1& k = c.circuit;
  // Only tested: this warning has no "niet meer tonen".
  if (getoond_melding_009 == 0 && k.medisch && (is_stelsel_TN(k) || is_stelsel_TT(k)) &&
      !c.veiligheid.aardlek)
    toon_bericht(
        c, {.soort = melding_waarschuwing,
            .nl1 = "In een medische ruimte moet in combinatie met een TN- of TT-stelsel een aardlekdetectie "
                   "toegepast "
                   "worden.",
            .en1 = "In medical room in combination with a TN or TT system, an earthfault detection shall be "
                   "applied.",
            .de1 = "In einem medizinischen Raum muss in Kombination mit einem TN- oder TT-System eine "
                   "Fehlerstromerkennung angewendet werden."});
}
