#include "report/kabelsectie.h"

#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

QString route_regel(const KabelSectie& s, const QString& label, const QString& waarde, const QString& eenheid) {
  return s.inspring + vul_aan_met_spaties(label, 40) + s.scheiding + lijn_rechts_uit(waarde, waarde_breedte) +
         eenheid_na(eenheid);
}

void print_route_rij(const KabelSectie& s, const Teksten6& label, const QString& waarde, const QString& eenheid) {
  if (in_taal(label)) rapport_uitvoer().regel(rapport_kolom, route_regel(s, taaltekst(label), waarde, eenheid));
}

QString lengte_eenheid_rapport() {
  return eenheden_metrisch ? QStringLiteral("[m]") : QStringLiteral("ft");
}

double lengte_rapport(double meter) {
  return eenheden_metrisch ? meter : meter_naar_voet(meter);
}

double temperatuur_rapport(double celsius) {
  return eenheden_metrisch ? celsius : celsius_naar_fahrenheit(celsius);
}

QString temperatuur_eenheid() {
  return eenheden_metrisch ? QStringLiteral("°C") : QStringLiteral("°F");
}
