// Hints of the breaker's DC and frequency suitability, the neutral, the harmonics, the supply strength
// and the undo button.
#include <algorithm>
#include <cmath>

#include "app/hints.h"
#include "app/hints_intern.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/belastbaarheid.h"
#include "engine/generator_impedantie.h"
#include "helpers/omrekeningen.h"
#include "model/gedeelde_waarden.h"
#include "model/landregels.h"
#include "model/undo.h"

using namespace hints;

namespace {

// --- DC and frequency suitability of the breaker -------------------------------------------------------
// Each box speaks of its own subject: DC for the DC box, the frequency for the frequency box.
constexpr Teksten6 dc_correctie_1 = {
    u" Keuzeveld om aan te vinken dat de automaat een aangepaste type voor DC toepassing is \r De correctie "
    u"is 1. ",
    u" Check here if the breaker is a type made for DC \r The correction is 1. ",
    u" Ankreuzen dass der Schutzschalter einen Typ für DC-Anwendung ist \r Der Korrektur ist 1. "};
constexpr Teksten6 dc_correctie = {
    u" Keuzeveld om aan te vinken dat de automaat een aangepaste type voor DC toepassing is \r De correctie "
    u"voor DC "
    u"omdat het een AC automaat is, is\r voor overbelasting ",
    u" Check here if the breaker is a type made for DC \r The correction for DC because the breaker is an AC "
    u"type, "
    u"is\r for overload ",
    u" Hier ankreuzen ob der Schutzschalter einen Typ für DC-Anwendung ist \r Der Korrektur für DC weil der "
    u"Schutzschalter ist eines AC Typ, ist \r für überbelastung "};
constexpr Teksten6 freq_correctie_1 = {
    u" Keuzeveld om aan te vinken dat de automaat een aangepaste type voor hogere of lagere frequenties is "
    u"\r De "
    u"correctie is 1. ",
    u" Check here if the breaker suits higher or lower frequencies \r The correction is 1. ",
    u" Hier ankreuzen ob der Schutzschalter einen Typ für höhere oder niedriger Frequenzen ist \r Der "
    u"Korrektur ist "
    u"1. "};
constexpr Teksten6 freq_correctie = {
    u" Keuzeveld om aan te vinken dat de automaat een aangepaste type voor hogere of lagere frequenties is "
    u"\r De "
    u"correctie voor de frequentie omdat het een automaat voor 50 Hz is, is\r voor overbelasting ",
    u" Check here if the breaker suits higher or lower frequencies \r The correction for the frequency "
    u"because the "
    u"breaker is a 50 Hz type, is \r for overload ",
    u" Hier ankreuzen ob der Schutzschalter einen Typ für höhere oder niedriger Frequenzen ist \r Die "
    u"Korrektur für "
    u"die Frequenz, weil der Schutzschalter ein 50-Hz-Typ ist, ist \r für überbelastung "};
constexpr Teksten6 voor_overstroom = {u" voor overstroom ", u" for over current ", u" für Überstrom "};

// --- Neutral and harmonics ------------------------------------------------------------------------------
constexpr Teksten6 stroom_nul = {u" De stroom door de nul is ", u" Neutral current ",
                                 u" Neutralleiter Strom ist "};
constexpr Teksten6 spanning_nul = {u" De spanning op de nul is ", u" Voltage on the neutral is ",
                                   u" Spannung am Neutralleiter ist "};
constexpr Teksten6 harm_factor = {u" de correctie faktor voor de hogere harmonischen is ",
                                  u" the correction factor for the higher harmonics is ",
                                  u" Der Korrekturfaktor für die höheren Harmonischen ist "};
constexpr Teksten6 harm_uitleg_1 = {u" Deze correctie factor is gebaseerd op het skineffect,",
                                    u" This correction factor is based on the skin effect,",
                                    u" Dieser Korrekturfaktor basiert sich auf dem Skin-Effekt,"};
constexpr Teksten6 harm_uitleg_2 = {u" waarbij default de volgende amplitude zijn aangenomen: ",
                                    u" where by default the following amplitudes are assumed: ",
                                    u" wobei standardmäßig die folgenden Amplituden angenommen werden:  "};
constexpr Teksten6 harm_amplitude[] = {
    {u" -  amplitude 3de harmonische: ", u" -  amplitude 3th harmonic: ", u" -  Amplitude 3. Harmonische: "},
    {u" -  amplitude 5de harmonische: ", u" -  amplitude 5th harmonic: ", u" -  Amplitude 5. Harmonische: "},
    {u" -  amplitude 7de harmonische: ", u" -  amplitude 7th harmonic: ", u" -  Amplitude 7. Harmonische: "},
    {u" -  amplitude 9de harmonische: ", u" -  amplitude 9th harmonic: ", u" -  Amplitude 9. Harmonische: "},
    {u" -  amplitude 11de harmonische: ", u" -  amplitude 11th harmonic: ",
     u" -  Amplitude 11. Harmonische: "}};
constexpr Teksten6 harm_slot = {u" De NEN 1010/AREI/IEC 60364 kent dit overigens niet. ",
                                u" The BS 7671/IEC 60364 has however not implemented this.",
                                u" Die VDE/IEC 60364 kennt dies übrigens nicht."};
constexpr Teksten6 harm_derde = {u"Aandeel 3de harmonische", u"Part 3rd harmonic", u"Anteil 3. Harmonische"};
constexpr Teksten6 harm_alle = {u"Aandeel harmonischen", u"Proportion of harmonics",
                                u"Anteil der Harmonischen"};

// --- Supply strength ------------------------------------------------------------------------------------
constexpr Teksten6 vk_inleiding = {u" Het kortsluitvermogen van de voeding is ingesteld,  ",
                                   u" The short circuit strength of the mains is set, and is ",
                                   u" Die Kurzschlussleistung des Netzteils ist eingestellt,  "};
constexpr Teksten6 vk_procent = {u" op basis van ", u" based on ",
                                 u" basierend auf einen Spannungsabfall von "};
constexpr Teksten6 vk_procent_einde = {u" % spanningsdaling.", u" % voltage drop. ", u" %. "};
constexpr Teksten6 vk_maximaal = {u" op basis van maximaal ", u" based on maximum ",
                                  u" basierend auf maximal "};
constexpr Teksten6 vk_minimaal = {u" en minimaal ", u" and minimum ", u" und minimal "};
constexpr Teksten6 vk_trafo = {u" op basis van het kortsluitvermogen van de transformator. ",
                               u" based on the short-circuit capacity of the transformer. ",
                               u" basierend auf die Kurzschlussleistung des Transformators. "};
constexpr Teksten6 vk_rx = {u" De R/X waarde van de voeding: ", u" The R/X value of the power supply: ",
                            u" Der R/X-Wert des Netzteils: "};
constexpr Teksten6 vk_rx_automatisch = {
    u"   ingesteld staat dat Ampora de waarde bepaald. (omdat u 0 heeft ingegeven). ",
    u"   it is set that Ampora determines the value. (because you enterd 0). ",
    u"   es ist eingestellt, dass Ampora den Wert bestimmt. (weil Sie 0 eingegeben haben). "};
constexpr Teksten6 vk_rx_waarde = {u"   De waarde is door Ampora bepaald op: ",
                                   u"   The value is determined by Ampora as: ",
                                   u"   Der Wert ist durch Ampora bestimmt auf: "};
constexpr Teksten6 vk_rx_gebruiker = {u"   ingesteld staat dat u de waarde heeft opgegeven. ",
                                      u"   it is set that you have entered the value. ",
                                      u"   es ist eingestellt, dass Sie den Wert angegeben haben. "};
constexpr Teksten6 vk_rx_berekend = {
    u" De berekende waarde voor R/X is van de voeding. (incl transformatormodule, extra voedingskabels, "
    u"stepup en "
    u"UPS). ",
    u" The calculated value for R/X is of the power supply. (incl transformer module, extra mains cables, "
    u"stepup and "
    u"UPS). ",
    u" Der berechnete Wert für R/X ist vom Netzteil. (inkl. Trafomodul, extra Unterverteiler, Stepup und "
    u"USV). "};
// The voltage drop of the feeding point exists in six languages.
constexpr Teksten6 vk_daling = {
    u" Spanningsdaling van het voedingspunt tijdens het kortsluiten van het kabeleinde is ",
    u" Voltagedrop of the feedingpoint during shortcut of cable end is ",
    u" Spannungsabfall des Einspeisepunktes bei Kurzschluss des Kabelendes ist ",
    u" Baisse de tension du point d'alimentation pendant le raccourcissement de l'extrémité du câble: ",
    u" Caída de tensión del punto de alimentación durante el corte del extremo del cable: ",
    u" Caduta di tensione del punto di alimentazione durante il taglio dell'estremità del cavo: "};
constexpr Teksten6 vk_daling_onbekend = {
    u" Spanningsdaling van het voedingspunt tijdens het kortsluiten van het kabeleinde is, niet berekend ",
    u" Voltagedrop of the feedingpoint during shortcut of cable end is, not calculated ",
    u" Spannungsabfall des Einspeisepunktes bei Kurzschluss des Kabelendes ist, nicht berechnet ",
    u" Baisse de tension du point d'alimentation pendant le raccourcissement de l'extrémité du câble, n'a "
    u"pas été "
    u"calculé ",
    u" Caída de tensión del punto de alimentación durante el corte del extremo del cable, no se ha "
    u"calculado ",
    u" Caduta di tensione del punto di alimentazione durante il taglio dell'estremità del cavo, non è stato "
    u"calcolato "};

// --- Undo -----------------------------------------------------------------------------------------------
constexpr Teksten6 undo_begin = {u" Herstelt de laatste door u gedane wijziging. (",
                                 u" Restores the last change you made. (",
                                 u" Stellt die zuletzt ausgeführte Änderung wieder her.  ("};
constexpr Teksten6 undo_einde = {u" wijzigingen opgeslagen).", u" changes stored).",
                                 u" Änderungen gespeichert)."};

constexpr int keuze_spanningsdaling = 0;
constexpr int keuze_kortsluitstroom = 1;
constexpr int keuze_transformator = 2;

// The correction of a breaker's releases away from the conditions it is made for.
void toon_correctie(Hintbron& h, const QString& veld, bool geschikt, const Teksten6& geschikt_tekst,
                    const Teksten6& correctie_tekst, double overbelasting, double overstroom) {
  h.zet_hint(veld,
             geschikt ? t(geschikt_tekst)
                      : t(correctie_tekst) + fw(overbelasting) + regel + t(voor_overstroom) + fw(overstroom));
}

}  // namespace

void toon_info_DC_geschikt(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("CB_automaat_is_DC_geschikt");
  if (!geldig) return h.zet_hint(veld, geef_nog_niet_berekend());
  if (!drie_talen()) return;
  const lijst5& v = h.veiligheid;
  toon_correctie(h, veld, v.automaat_is_DC_geschikt, dc_correctie_1, dc_correctie, dc_factor_3,
                 v.zekering < 62.9999 ? dc_factor_1 : dc_factor_2);
}

void toon_info_n50Hz_geschikt(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("CB_automaat_is_n50Hz_geschikt");
  if (!geldig) return h.zet_hint(veld, geef_nog_niet_berekend());
  if (!drie_talen()) return;
  const double f = h.circuit.freq;
  int fout = 0;
  toon_correctie(h, veld, h.veiligheid.automaat_is_n50Hz_geschikt, freq_correctie_1, freq_correctie,
                 1.05522955452736 - 0.0149846857103063 * ln_veilig(f, fout),
                 0.602456916482586 * macht(f, 0.136661703464957, fout));
}

void toon_info_asymmetrie(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("E_asymmetrie");
  if (!geldig) return h.zet_hint(veld, geef_nog_niet_berekend());
  if (!drie_talen()) return;
  const lijst2& k = h.kabel;
  h.zet_hint(veld, t(stroom_nul) + fw(k.Stroom_door_de_nul) + QStringLiteral(" A ") + regel +
                       t(spanning_nul) + fw(k.Spanning_op_de_nul) + QStringLiteral(" V "));
}

void toon_info_harmonischen(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("CbB_harmonischen");
  if (!geldig) return h.zet_hint(veld, geef_nog_niet_berekend());
  const lijst1& c = h.circuit;
  const lijst2& k = h.kabel;
  QString s;
  // A neutral smaller than the phases may hold the cable below the harmonics' own factor.
  const double f = std::min(geef_harmonischen_factor(k.doorsnedenr, c, k, false),
                            geef_dunne_nul_factor(0, 0, QString(), k.doorsnedenr, c, k, h.veiligheid, 63119));
  if (drie_talen()) s = t(harm_factor) + fw(f) + QStringLiteral(".  ");
  // The skin effect of the harmonics counts unless a three-phase neutral carries them or a national
  // standard rules it out.
  if (!((k.nul != 0 && c.fasen_is_3) || is_norm_beperkt(k))) {
    s += regel;
    if (drie_talen()) {
      s += regel + t(harm_uitleg_1) + regel + t(harm_uitleg_2) + regel;
      const double amplitude[] = {harmonische_3, harmonische_5, harmonische_7, harmonische_9, harmonische_11};
      for (int i = 0; i < 5; ++i)
        s += t(harm_amplitude[i]) + fg(static_cast<int>(rond_af_even(amplitude[i]))) +
             QStringLiteral(" %. ") + regel;
      s += t(harm_slot);
    }
  }
  h.zet_hint(veld, s);
  if (drie_talen()) h.zet_tekst(QStringLiteral("L_harmonische1"), t(k.nul >= 1 ? harm_derde : harm_alle));
}

void toon_info_voedingskracht(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("B_instellen_voedingskracht");
  if (!geldig) return h.zet_hint(veld, geef_nog_niet_berekend());
  const lijst1& c = h.circuit;
  const int keuze = c.keuze_kortsluitvermogen_voeding;
  QString s;
  if (drie_talen()) {
    s = t(vk_inleiding);
    if (keuze == keuze_spanningsdaling)
      s += regel + t(vk_procent) + algemeen_getal(c.kortsluit_spanningsdaling_voeding) + t(vk_procent_einde);
    else if (keuze == keuze_kortsluitstroom)
      s += regel + t(vk_maximaal) + fw(geef_voeding_kortsluitvermogen_max(1, c, h.veiligheid)) +
           QStringLiteral(" kA, ") + regel +
           t(vk_minimaal) + fw(geef_voeding_kortsluitvermogen_min(1, c, h.veiligheid)) +
           QStringLiteral(" kA. ");
    else if (keuze == keuze_transformator)
      s += regel + t(vk_trafo);
  }
  if (keuze == keuze_kortsluitstroom) {
    // A short circuit at the cable end draws this share of what the supply gives at the feeding point
    // (a generator's maximum with its KG, as the largest currents take it).
    const double Sk_max = geef_voeding_kortsluitvermogen_max(1, c, h.veiligheid);
    if (Sk_max > 0.001)
      s += regel + regel + t(vk_daling) + fw(c.kortsluitstroom_max * 100.0 / 1000.0 / Sk_max) +
           QStringLiteral(" % ");
    else
      s += regel + t(vk_daling_onbekend);
    s += regel;
    if (drie_talen())
      s += t(vk_rx) + regel +
           (c.RX_is_standaard ? t(vk_rx_automatisch) + regel + t(vk_rx_waarde) + fw(geef_rx_voeding(c, h.veiligheid))
                              : t(vk_rx_gebruiker));
  } else if (keuze == keuze_transformator) {
    s += regel;
    if (drie_talen()) s += t(vk_rx_berekend);
  }
  h.zet_hint(veld, s);
}

void zet_undo_hint(Hintbron& h) {
  if (tweederoute_modus != 1 || !drie_talen()) return;
  h.zet_hint(QStringLiteral("IMG_undo"), t(undo_begin) + QString::number(undo_aantal - 1) + t(undo_einde));
}
