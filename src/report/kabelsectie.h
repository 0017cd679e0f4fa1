#pragma once
// The state of one printing of the cable data section, shared by its blocks: the heading and
// conductors, the materials, the properties, the route with its laying, soil and temperature lines,
// and the losses and costs.
#include <QString>

#include "common/teksttabel.h"
#include "model/doorsneden.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "report/rapport.h"

struct KabelSectie {
  int modulenummer = 1;
  int deelnummer = 0;
  QString naam;
  lijst1 circuit;
  lijst2 kabel;   // route 1
  lijst2 kabel2;  // route 2
  lijst5 veiligheid;
  RapportInvoer invoer;
  bool doorsnede_regels = true;  // the lines that need the calculated size
  bool lengte_vet = true;
  int aanroep_nr = 0;
  // Set by the route block and the temperature lines: the indent under a route heading and the
  // separator that keeps the colon in the column of the other lines.
  QString inspring;
  QString scheiding = QStringLiteral(" :  ");
  // The padded caption of the surrounding temperature of the route in hand.
  QString bijschrift;
  // Set when the cable's formula found its size number out of range.
  bool doorsnede_fout = false;
};

inline bool is_geldig_doorsnedenr(int nr) {
  return nr >= 1 && nr <= max_doorsneden;
}

// A route-block line: indent, label padded to 40, separator, value right-aligned in 19, unit.
QString route_regel(const KabelSectie& s, const QString& label, const QString& waarde,
                    const QString& eenheid = QString());
// Prints it when the report language has a label.
void print_route_rij(const KabelSectie& s, const Teksten6& label, const QString& waarde,
                     const QString& eenheid = QString());
// The length unit of the report lines: "[m]" or, in feet, "ft".
QString lengte_eenheid_rapport();
// A length in m, or in ft when the user chose feet.
double lengte_rapport(double meter);
// °C or °F by the unit setting, for a temperature given in °C.
double temperatuur_rapport(double celsius);
QString temperatuur_eenheid();
