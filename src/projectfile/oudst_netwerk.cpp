// The network grid of the oldest formats (from 50): rows 1 to 1000 of 9 to 15 lines, each line into a
// column of its format, then the column widths.
#include <algorithm>

#include "projectfile/oudst_project.h"
#include "projectfile/projectgegevens.h"

namespace {

// The columns in file order (-1: a spare line), each with the formats that hold it; 542 wrote the
// numbers of four columns with the separator of the language in use.
struct Rasterkolom {
  Formaten formaten;
  int kolom;
  bool getal_542 = false;
};
constexpr Formaten tot_542 = formaten(500, 541);
constexpr Formaten tot_551 = formaten(543, 550);
constexpr Formaten gekozen = formaat(542) | formaten(551, 561) | formaat(563);  // chosen columns, a spare
constexpr Rasterkolom rasterkolommen[] = {
    {formaten(500, 563), 0},
    {tot_542 | tot_551 | formaat(562), 1},
    {tot_542 | tot_551 | formaat(562), 2},
    {tot_542 | formaat(562), 3},
    {formaten(500, 563), 4, true},
    {tot_542 | tot_551 | formaat(562), 5},
    {formaten(500, 550) | formaat(562), 6},
    {tot_542 | formaten(543, 563), 7},
    {tot_542 | tot_551 | formaten(561, 562), 8},
    {formaten(540, 541) | tot_551 | formaten(562, 563), 9},
    {formaten(542, 563), 10},
    {formaten(542, 563), 11},
    {tot_551 | formaat(562), 12},
    {tot_551 | formaat(562), 13},
    {formaten(542, 563), 14},
    {gekozen, 15},
    {gekozen, 16},
    {gekozen, 17},
    {gekozen, 18},
    {gekozen, 24, true},
    {gekozen, -1},
    {gekozen, 25, true},
    {gekozen, 27, true},
};

QString* cel(OudstLezing& x, int kolom) {
  return &x.d.kladblok(netwerk_tabel).cel[x.rasterrij][kolom];
}

OudTabel<OudstLezing> maak_rasterrij() {
  OudTabel<OudstLezing> t;
  for (const Rasterkolom& k : rasterkolommen) {
    if (k.kolom < 0) {
      t.weg(k.formaten, OudSoort::tekst);
      continue;
    }
    t.herhaal(k.kolom, k.kolom, [&] {
      t.tekst(k.formaten, cel);
      if (k.getal_542)
        t.haak([](OudstLezing& x, void* p, int) {
          if (x.formaat == 542) waarde_van<QString>(p) = vast_getalcel(waarde_van<QString>(p), x.taal);
        });
    });
    // 563 holds no column 8: a power factor of 0.85 wherever column 4 names a load.
    if (k.kolom == 7)
      t.eigen(formaat(563), [](OudstLezing& x, void*, int) {
        *cel(x, 8) = cel(x, 4)->isEmpty() ? QString() : QStringLiteral("0.85");
      });
  }
  return t;
}

// 542 writes its widths and reads them back to nothing; from 561 a width below 10 is 20.
void zet_breedte(OudstLezing& x, void* p, int kolom) {
  const int w = waarde_van<int>(p);
  if (x.formaat == 542) return;
  x.d.kladblok(netwerk_tabel).kolombreedte.at(kolom) =
      x.formaat >= 561 ? vast_kolombreedte(w, 1.0, false) : std::clamp(w, 0, 100000);
}

OudTabel<OudstLezing> maak_kolombreedten() {
  OudTabel<OudstLezing> t;
  for (int kolom = 0; kolom <= 14; ++kolom) {
    const Formaten f = kolom <= 8    ? formaten(500, 563)
                       : kolom == 9  ? formaten(540, 563)
                       : kolom <= 13 ? formaten(542, 563)
                                     : formaten(561, 563);
    t.herhaal(kolom, kolom, [&] { t.weg(f, OudSoort::geheel).haak(zet_breedte); });
  }
  return t;
}

}  // namespace

const OudTabel<OudstLezing>& oudst_rasterrij() {
  return eenmalig<maak_rasterrij>();
}
const OudTabel<OudstLezing>& oudst_kolombreedten() {
  return eenmalig<maak_kolombreedten>();
}
