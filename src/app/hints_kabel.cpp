// Hints of the cable group: screen, fire retention, temperatures, sheath, cable type and cross-section.
#include <cmath>

#include "app/hints.h"
#include "app/hints_intern.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/belastbaarheid.h"
#include "helpers/kabelgewicht.h"
#include "helpers/materialen.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"
#include "texts/constructieteksten.h"

using namespace hints;

namespace {

// --- Screen --------------------------------------------------------------------------------------------
constexpr Teksten6 scherm_begin = {u" Het ", u" The cable ", u" Die "};
constexpr Teksten6 scherm_niet = {u"niet", u"not", u"nicht-"};
constexpr Teksten6 scherm_invloed = {
    u" afgeschermd zijn van de kabel beïnvloed de maximale stroom die door de kabel kan (Iz) met ",
    u" being provided with a screen, influences the maximum current possible through the cable (Iz) with ",
    u"Abschirmung des Kabels beeinflusst den maximalen Strom der durch das Kabel fließen kann Iz mit "};
constexpr Teksten6 scherm_x1 = {u" x   ", u" x  ", u" x  "};
constexpr Teksten6 cross_bonding = {
    u" De invloed t.g.v het niet cross-bonded zijn met een factor ",
    u" The influence due to not being cross-bonded results in a factor ",
    u" Für den Einfluss aufgrund der fehlenden Cross-Bonding gibt es einen Faktor "};
constexpr Teksten6 scherm_x2 = {u" x   ", u" x   ", u" x  "};
constexpr Teksten6 scherm_harmonischen = {
    u" In verband met hogere harmonischen is de invloed van de afscherming een factor ",
    u" Due to higher harmonics there is a factor ",
    u" Weil es Oberschwingen gibt, verursacht diese einen Factor "};

// --- Fire retention -------------------------------------------------------------------------------------
constexpr Teksten6 geen_functiebehoud = {u"geen functiebehoud", u"functional preservation is not set",
                                         u"Kein Funktionserhalt eingestellt"};
constexpr Teksten6 fb_kop = {u" Ingesteld voor functiebehoud is:\r -  tijdsduur van de brand:  ",
                             u"Ingesteld voor functiebehoud is:\r -  tijdsduur van de brand:  ",
                             u"Ingesteld voor functiebehoud is:\r -  Zeitdauer des Brandes:  "};
constexpr Teksten6 fb_min = {u" min.  ", u" min.  ", u" Min.  "};
constexpr Teksten6 fb_deel = {u" -  Deel van de kabel in brandcompartiment:  ",
                              u" -  part of cable in fire compartment:  ",
                              u" -  Teil des Kabels im Feuerkompartiment:  "};
constexpr Teksten6 fb_spanningsverlies = {u" -  spanningsverlies tijdens brand controleren:  ",
                                          u" -  preserve voltageloss during fire:  ",
                                          u" -  Spannungsverlust beaufsichtigen während Feuer:  "};
constexpr Teksten6 fb_kortsluitlengte = {u" -  kortsluitlengte tijdens brand controleren:  ",
                                         u" -  control shortcircuit length during fire:  ",
                                         u" -  Kurzschlusslänge beaufsichtigen während Feuer:  "};

// --- Temperatures ---------------------------------------------------------------------------------------
constexpr Teksten6 berekende_adertemp = {u" De berekende bedrijfs adertemperatuur is ",
                                         u" The calculated operating conductor temperature is ",
                                         u" Die berechnete Betriebs Leitertemperatur ist "};
constexpr Teksten6 bij_vollast = {u" (bij 100% last) ", u" (at 100% load) ", u" (bei 100% last) "};
constexpr Teksten6 max_bedrijfstemp = {u" De maximale bedrijfstemperatuur van dit type kabel is ",
                                       u" The maximale operating temperature of this type of cable is ",
                                       u" Die maximale Betriebstemperatuur von diesem Typ Kabel ist "};
constexpr Teksten6 na_berekening_bargraaf = {
    u" (als de kabel is berekend wordt hier de bedrijfstemperatuur van de kabel weergegeven). ",
    u" (if the cable has been calculated, the operating temperature of the cable is shown here). ",
    u" (wenn das Kabel berechnet wurde, wird hier die Betriebstemperatur des Kabels angezeigt). "};
constexpr Teksten6 na_berekening_adertemp = {
    u"(als de kabel is berekend wordt hier ook de bedrijfstemperatuur van de kabel weergegeven).",
    u"(if the cable has been calculated, the operating temperature of the cable is also shown here).",
    u"(wenn das Kabel berechnet wurde, wird hier auch die Betriebstemperatur des Kabels angezeigt)."};
constexpr Teksten6 eerste_route = {u" Eerste route:", u" First route:", u" Erste Route:"};
constexpr Teksten6 tweede_route = {u" Tweede route:", u" Second route:", u" Zweite Route"};
constexpr Teksten6 overbelasting_temp = {u" De geleidertemperatuur bij overbelasting zal zijn ",
                                         u" The conductor temperature during overload will be ",
                                         u" Die Leitertemperatur bei Überlast wird sein "};
constexpr Teksten6 bij_vollast_kort = {u" (bij 100% last)", u" (at 100% load) ", u" (bei 100% last)"};
constexpr Teksten6 mantel_temp = {u" De buitenkanttemperatuur van de mantel is circa ≈",
                                  u" The outside sheath temperature then about ≈",
                                  u" Der Temperatur Außenseite des Mantels dann etwa ≈"};
constexpr Teksten6 mantel_80_1 = {
    u" (als kabel op niet spanningsverlies of kortsluitlengte is berekend, ",
    u" (if cable is calculated on non-voltage loss or short circuit length, ",
    u" (wenn das Kabel für keinen Spannungsabfall oder Kurzschluss berechnet wird, "};
constexpr Teksten6 mantel_80_2 = {u"  dan is bij 80% belasting de buitenkanttemp ca ",
                                  u"  then at 80% load the outside temp is about ",
                                  u"  dann ist die Außentemperatur bei 80%iger Belastung ca. "};
constexpr Teksten6 mantel_80_3 = {u" °C lager)", u" °C lower)", u" °C niedriger)"};
constexpr Teksten6 noot_1 = {u" NB: als er geen thermische instelbare beveiliging is, dan",
                             u"  Note: If there is no thermally adjustable protection, the operating",
                             u" Hinweis: Wenn kein thermisch einstellbarer Schutz vorhanden, "};
constexpr Teksten6 noot_2 = {u"         is de bedrijfstemperatuur lager dan te verwachten ",
                             u"             temperature is lower than would be expected by the",
                             u"                  ist, ist die Betriebstemperatur niedriger als beim  "};
constexpr Teksten6 noot_3 = {u"         bij het kriterium.", u"             criterion.",
                             u"                  Kriterium erwartet."};

// --- Sheath ---------------------------------------------------------------------------------------------
constexpr Teksten6 mantel_uitvoering = {u" Uitvoering mantel: ", u" Sheath design: ", u" Mantelausführung: "};
constexpr Teksten6 mantel_kleur = {u" Kleur buitenkant: ", u" Cable outer color: ",
                                   u" Außenfarbe des Kabels: "};
constexpr Teksten6 mantel_geribbeld = {u" Manteloppervlak is geribbeld: ", u" Sheath corrugatedd: ",
                                       u" Ausgestattet mit Rippe: "};

QString temperatuur_eenheid() {
  return eenheden_metrisch ? QStringLiteral(" °C.  ") : QStringLiteral(" °F.  ");
}

// The highest operating temperature of the cable's type, whole, in the unit on show.
QString max_temp_tekst(const lijst2& k) {
  const int volgnr = k.kabeltype_volgnr;
  const int tmax = is_geldig_kabeltype_volgnr(volgnr) ? kabeltypen.kabelmaxbedrijfstemp[volgnr] : 0;
  return hele_graden(tmax) + QStringLiteral(".  ");
}

QString temp_tekst(double celsius) {
  return fw(getoonde_temperatuur(celsius)) + temperatuur_eenheid();
}

// A sheath temperature the calculation has not found (0 °C) is unknown, in °F as in °C.
QString manteltemp_tekst(double celsius) {
  return celsius == 0.0 ? QStringLiteral("?") : temp_tekst(celsius);
}

}  // namespace

void toon_info_afscherming(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("CbB_afscherming");
  if (!geldig) return h.zet_hint(veld, geef_wacht_op_berekening());
  if (!drie_talen()) return;
  const lijst1& c = h.circuit;
  const lijst2& k = h.kabel;
  QString s = t(scherm_begin) + (k.afgeschermd <= 0 ? t(scherm_niet) : QString()) + t(scherm_invloed) +
              fw(bepaal_factor_afscherming(c, k)) + t(scherm_x1);
  // Without a size the calculation has none to look up, and the line stays out.
  if (is_geldige_doorsnede(k.doorsnedenr)) {
    const double f_hs = bereken_factor_grote_doorsnede_hs(doorsneden[k.doorsnedenr], c, k);
    if (f_hs != 1.0) s += regel + t(cross_bonding) + fw(f_hs) + t(scherm_x2);
  }
  if (k.afgeschermd >= 1 && k.harmonischen >= 0.01)
    s += regel + t(scherm_harmonischen) + fw(1.0 - 0.00178 * k.harmonischen) + QStringLiteral(" x   ");
  h.zet_hint(veld, s);
}

void toon_info_functiebehoud(Hintbron& h) {
  if (!h.CB_is_fb_zichtbaar) return;
  const lijst2& k = h.kabel;
  const bool fb = is_kabel_functiebehoud(k);
  h.uit.CB_is_fb = fb;
  if (!drie_talen()) return;
  const QString veld = QStringLiteral("CB_is_fb");
  if (!fb) return h.zet_hint(veld, t(geen_functiebehoud));
  h.zet_hint(veld, t(fb_kop) + fg(k.is_fb) + t(fb_min) + regel + t(fb_deel) + fg(k.fb_deel) +
                       QStringLiteral(" %  ") + regel + t(fb_spanningsverlies) +
                       geef_ja_nee(k.fb_spanningsverlieshandhaventijdensbrand) + QStringLiteral("  ") +
                       regel + t(fb_kortsluitlengte) +
                       geef_ja_nee(k.fb_kortsluitlengtehandhaventijdensbrand) + QStringLiteral("  "));
}

void toon_info_bargraaf(Hintbron& h, bool geldig) {
  if (!drie_talen()) return;
  const lijst2& k = h.kabel;
  QString s;
  if (geldig && k.kbl_adertemp >= 1e-5) {
    double T = getoonde_temperatuur(k.kbl_adertemp);
    if (!eenheden_metrisch) T = rond_af_even(T);
    s = t(berekende_adertemp) + fw(T) + temperatuur_eenheid() + t(bij_vollast);
  } else {
    s = t(max_bedrijfstemp) + max_temp_tekst(k) + QStringLiteral("\r\r") + t(na_berekening_bargraaf);
  }
  h.zet_hint(QStringLiteral("P_bargraaf"), s);
}

void toon_info_max_core_temp(Hintbron& h, bool geldig) {
  if (!drie_talen()) return;
  const QString veld = QStringLiteral("CbB_max_core_temp");
  const lijst2& k = h.kabel;
  const QString kop = t(max_bedrijfstemp) + max_temp_tekst(k) + QStringLiteral("\r\r");
  if (!geldig || k.kbl_adertemp < 1e-5) return h.zet_hint(veld, kop + t(na_berekening_adertemp));

  const QString noot = t(noot_1) + regel + t(noot_2) + regel + t(noot_3);
  const QString koeler = t(mantel_80_1) + regel + t(mantel_80_2) + fg(max_adertemp_info) + t(mantel_80_3);
  auto bedrijf = [](const lijst2& r) {
    return t(berekende_adertemp) + temp_tekst(r.kbl_adertemp) + t(bij_vollast_kort) + regel + t(mantel_temp) +
           manteltemp_tekst(r.kbl_buitenkanttemp);
  };
  auto overbelast = [](const lijst2& r) {
    return t(overbelasting_temp) + temp_tekst(r.kbl_adertemp_bij_overbelasting);
  };
  const QString leeg = regel + QStringLiteral("  ") + regel;
  if (!k.dubbele_legwijze) {
    h.zet_hint(veld, kop + bedrijf(k) + regel + koeler + regel + overbelast(k) + leeg + noot);
  } else {
    h.zet_hint(veld, kop + t(eerste_route) + regel + overbelast(k) + regel + bedrijf(k) + regel + koeler +
                         leeg + t(tweede_route) + regel + overbelast(h.kabel2) + regel + bedrijf(h.kabel2) +
                         leeg + noot);
  }
}

void kopieer_info_omg_temp(Hintbron& h) {
  h.zet_hint(QStringLiteral("CbB_omg_temp"), h.hint_van(QStringLiteral("CbB_max_core_temp")));
}

void toon_info_mantel(Hintbron& h) {
  const lijst270& m = h.kabel.manteleigenschappen;
  h.zet_hint(QStringLiteral("CB_mantelparameters"),
             t(mantel_uitvoering) + geef_manteluitvoering_tekst(m.manteluitvoering, false) +
                 QStringLiteral(" ") + regel + t(mantel_kleur) + geef_zon_tekst(m.mantelkleur, false) +
                 QStringLiteral(" ") + regel + t(mantel_geribbeld) +
                 geef_ja_nee(m.mantelgeribbeldoppervlak == 1) + QStringLiteral(" "));
}
