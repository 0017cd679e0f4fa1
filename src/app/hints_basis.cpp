// The refresh of the field hints: the order in which the builders run, and what they share.
#include <QLocale>
#include <cmath>

#include "app/hints.h"
#include "app/hints_intern.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"

QString Hintbron::hint_van(const QString& naam) const {
  const auto h = uit.hint.find(naam);
  if (h != uit.hint.end()) return h->second;
  return getoonde_hint ? getoonde_hint(naam) : QString();
}

Hintbron hintbron_enkel() {
  return Hintbron{enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, enkel_veiligheid_serie};
}

namespace hints {

double getoonde_temperatuur(double celsius) {
  return eenheden_metrisch ? celsius : celsius_naar_fahrenheit(celsius);
}

QString hele_graden(double celsius) {
  return fg(static_cast<int>(rond_af_even(getoonde_temperatuur(celsius)))) +
         (eenheden_metrisch ? QStringLiteral(" °C") : QStringLiteral(" °F"));
}


QString factor_I2_tekst() {
  return zet_decimaalteken(std::fabs(factor_I2 - 1.45) < 0.1 ? QStringLiteral("1.45")
                                                             : QStringLiteral("1.25"));
}

double du_kabel_tijdens_aanloop(const Hintbron& h) {
  double du = h.kabel.du_over_kabel_tijdens_motor_start;
  if (h.kabel.dubbele_legwijze) du += h.kabel2.du_over_kabel_tijdens_motor_start;
  return du;
}

}  // namespace hints

// The order matters where a builder reads what another has just written: the copies follow the hints
// they copy, the device hint takes the panel-temperature text of this refresh, and the starting-method
// hint repeats the starting-current hint.
void bouw_veldhints(Hintbron& h, bool geldig) {
  toon_kabel_naast_elkaar(h, geldig);
  toon_info_aanraakveilig(h, geldig);
  kopieer_info_eindgroep(h);
  toon_info_vermogen(h, geldig);
  toon_info_nom_stroom(h, geldig);
  toon_info_wijze_van_aanloop(h);
  toon_info_afscherming(h, geldig);
  toon_info_functiebehoud(h);
  toon_info_bargraaf(h, geldig);
  toon_info_max_core_temp(h, geldig);
  kopieer_info_omg_temp(h);
  toon_info_mantel(h);
  toon_info_spanningsverlies(h, geldig);
  toon_info_type_veiligheid(h, geldig);
  toon_info_temp_panel(h);
  toon_info_aantalbanen(h);
  toon_info_vertikaalgelegd(h);
  toon_info_windzonstof(h);
  toon_info_hoge_bedrijfstemp(h, geldig);
  toon_info_grondweerstand(h, geldig);
  toon_info_type_kabel(h, geldig);
  toon_info_doorsnede(h, geldig);
  toon_info_aanloopstroom(h, geldig);
  toon_info_spanningsdaling_aanloop(h, geldig);
  toon_info_DC_geschikt(h, geldig);
  toon_info_n50Hz_geschikt(h, geldig);
  toon_info_asymmetrie(h, geldig);
  toon_info_schip_intermittend(h, geldig);
  toon_info_levensduur(h);
  toon_info_naast_elkaar_factor(h, geldig);
  toon_info_harmonischen(h, geldig);
  zet_undo_hint(h);
  toon_info_voedingskracht(h, geldig);
  toon_info_parallel_naast_elkaar(h);
  toon_info_limiterend(h);
}
