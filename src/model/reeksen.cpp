#include "reeksen.h"

#include "common/tekstbestand.h"
#include "referentie_hulp.h"

range_reeks zekeringen_range{};
int aantal_zekeringen_range = 0;
range_reeks trafozekeringen_range{};
int aantal_trafozekeringen_range = 0;
range_reeks automaten_range{};
int aantal_automaten_range = 0;

namespace {

// Numbers separated by blanks; the series ends with the first number that ends its line or the
// file. Values beyond the 300th are not read.
bool laad_range(const QString& bestand, int aanroep_nr, range_reeks& reeks, int& aantal) {
  const QString pad = referentie_dataalg_map() + QLatin1Char('/') + bestand;
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, pad, true, aanroep_nr)) return false;
  GetalLezer lezer(f);
  f.sluit();
  int i = 0;
  do {
    ++i;
    double waarde = 0;
    if (!lezer.lees(waarde)) {
      meld_ongeldig_getal(pad);
      return false;
    }
    reeks[i] = waarde;
  } while (!lezer.einde_regel() && i < max_range);
  aantal = reeks[i] < 0.0001 ? i - 1 : i;
  reeks[0] = 0;
  return true;
}

}  // namespace

bool laad_zekeringen_range() {
  return laad_range(QStringLiteral("Fuses_range.dat"), 884, zekeringen_range, aantal_zekeringen_range);
}

bool laad_trafozekeringen_range() {
  return laad_range(QStringLiteral("Fuses_trafo_range.dat"), 8841, trafozekeringen_range,
                    aantal_trafozekeringen_range);
}

bool laad_automaten_range(bool extended) {
  return laad_range(extended ? QStringLiteral("Circuitbreakers_range_extended.dat")
                             : QStringLiteral("Circuitbreakers_range.dat"),
                    885, automaten_range, aantal_automaten_range);
}
