#include "report/bedrading_schakelkast.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/veiligheidstypen.h"
#include "report/kabelsectie.h"
#include "report/rapport_materiaal.h"
#include "report/rapport_regel.h"

namespace {

constexpr Teksten6 kop = {u"BEDRADING SCHAKELKAST (PVC Cu)", u"WIRING PANEL (PVC Cu)",
                          u"VERDRAHTUNG SCHRANK (PVC Cu)",   u"CÂBLAGE PLACARD (PVC Cu)",
                          u"WIRING PANEL (PVC Cu)",          u"ГРУППА ПРОВОДКИ (PVC Cu)"};
constexpr Teksten6 in_goot = {u"Doorsnede, in goot (6 naast elkaar)", u"Cross Section, in tray (6 together)",
                              u"Querschnitt, im Kanal (6 nebeneinander)", u"Section, en goulotte (6 côte à côte)",
                              u"Cross Section, in tray (6 together)", u"Сечение, в лотке (6 рядом)"};
constexpr Teksten6 vrij = {u"Doorsnede vrij, in de kast", u"Cross Section, free in panel",
                           u"Querschnitt, frei im Schrank", u"Section, libre dans l'armoire",
                           u"Cross Section, free in panel", u"Сечение, свободно в шкафу"};
constexpr Teksten6 binnentemperatuur = {u"Binnenkant kast temperatuur", u"Inside panel temperature",
                                        u"Temperatur im Schrank", u"Température intérieure armoire",
                                        u"Inside panel temperature", u"Температура внутри шкафа"};
constexpr Teksten6 toegestaan = {u"Max. toegestane bedrijfstemperatuur draad", u"Max. permitted operating temperature wire",
                                 u"Max. zulässige Betriebstemperatur Draht", u"Temp. de service max. admise du fil",
                                 u"Temperatura máxima admisible del cable"};
constexpr Teksten6 norm = {u"Norm", u"Norm", u"Norm", u"Norm", u"Norm"};

}  // namespace

int kast_binnentemperatuur(const lijst5& d) {
  if (d.temp_panel != temp_panel_kalibratie) return d.temp_panel;
  return is_geldig_veiligheidtype_volgnr(d.veiligheidtype_volgnr)
             ? veiligheidstypen.calibratietemp_veiligheid[d.veiligheidtype_volgnr]
             : 0;
}

void print_bedrading_schakelkast(int modulenummer, int deelnummer, const QString& naam, double du_goot,
                                 double du_vrij, const QString& doorsnede_goot, const QString& doorsnede_vrij,
                                 const QString& toegestane_temp, const QString& temp_eenheid, lijst2 kabel,
                                 lijst5 veiligheid) {
  (void)modulenummer, (void)deelnummer, (void)naam;
  // Single-core copper PVC wiring needs no advice; judged by the catalogue's codes, not by a translation.
  if (kabel.een_aderig && kern_code(kabel.kabeltype_volgnr) == QLatin1String("CU") &&
      isolatie_code(kabel.kabeltype_volgnr) == QLatin1String("PVC"))
    return;
  if (du_goot <= 1e-5 || du_vrij <= 1e-5) return;
  print_kop(kop);
  const QString eenheid = QStringLiteral("[") + eenheid_doorsnede + QLatin1Char(']');
  print_rij(in_goot, lijn_rechts_uit(doorsnede_goot, waarde_breedte), eenheid);
  print_rij(vrij, lijn_rechts_uit(doorsnede_vrij, waarde_breedte), eenheid);
  // The panel's air, which the wiring was sized for (at 30 °C at the least).
  const int T = std::max(kast_binnentemperatuur(veiligheid), 30);
  print_rij(binnentemperatuur,
            lijn_rechts_uit(QString::number(std::lround(temperatuur_rapport(T))), waarde_breedte),
            temperatuur_eenheid());
  print_rij(toegestaan, lijn_rechts_uit(toegestane_temp, waarde_breedte), temp_eenheid);
  print_rij(norm, lijn_rechts_uit(QStringLiteral("IEC 61439"), waarde_breedte));
}
