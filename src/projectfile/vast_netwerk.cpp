// The network module's grid (rows 1 to 1000, from 641 to 2000), its column widths and, from 620, its
// size tables and text tables in the fixed-layout formats. A grid row holds 15 lines up to 565, 16 to
// 570, 18 to 573, then one more in 574, 575, 576, 577, 591, 592 and 602.
#include <algorithm>
#include <cmath>

#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten getal_in = formaten(575, 642);  // the formats whose number cells follow the language
constexpr Formaten vanaf_620 = formaten(620, 642);
constexpr Formaten vanaf_632 = formaten(632, 642);

// The cell each line of a grid row goes to (-1: a spare line), and whether it holds a decimal number
// (from 575; before, every cell is kept as it stands). Up to 565 column 8 is no line of the row: it
// follows from column 4.
struct Rasterkolom {
  Formaten formaten;
  int kolom;
  bool getal = false;
  bool uit_kolom_4 = false;
};
constexpr int kolom_085 = 8;
constexpr Rasterkolom rasterkolommen[] = {
    {alle, 0},
    {formaten(574, 642), 1},
    {formaten(575, 642), 2},
    {formaten(591, 642), 3},
    {alle, 4, true},
    {formaten(576, 642), 6},
    {alle, 7},
    {formaten(564, 565), kolom_085, false, true},
    {formaten(566, 642), 8, true},
    {alle, 9},
    {alle, 10},
    {alle, 11},
    {formaten(577, 642), 13},
    {alle, 14},
    {alle, 15},
    {alle, 16},
    {alle, 17},
    {alle, 18},
    {formaten(602, 642), 20},
    {formaten(592, 642), 21},
    {formaten(571, 642), 22},
    {formaten(571, 642), 23},
    {alle, 24, true},
    {alle, -1},
    {alle, 25, true},
    {alle, 27, true},
};

OudTabel<VastLezing> maak_rasterrij() {
  OudTabel<VastLezing> t;
  for (const Rasterkolom& k : rasterkolommen) {
    if (k.kolom < 0) {
      t.weg(k.formaten, OudSoort::tekst);
      continue;
    }
    if (k.uit_kolom_4) {
      // "0.85" (a power factor) when the row has a column 4, else nothing.
      t.eigen(k.formaten, [](VastLezing& x, void*, int) {
        auto& rijen = x.d.kladblok(netwerk_tabel).cel;
        if (!rijen.lees(x.rasterrij)[4].isEmpty())
          rijen[x.rasterrij][kolom_085] = QStringLiteral("0.85");
        else if (rijen.heeft_cel(x.rasterrij))
          rijen[x.rasterrij][kolom_085].clear();
      });
      continue;
    }
    t.herhaal(k.kolom, k.kolom, [&] {
      t.tekst(k.formaten,
              [](VastLezing& x, int kolom) { return &x.d.kladblok(netwerk_tabel).cel[x.rasterrij][kolom]; });
      if (k.getal)
        t.haak([](VastLezing& x, void* p, int) {
          if (!getal_in.bevat(x.formaat)) return;
          QString& cel = waarde_van<QString>(p);
          cel = vast_getalcel(cel, x.taal);
        });
    });
  }
  return t;
}

template <bool geschaald>
void zet_breedte(VastLezing& x, void* p, int kolom) {
  const double w = geschaald ? waarde_van<double>(p) : waarde_van<int>(p);
  x.d.kladblok(netwerk_tabel).kolombreedte.at(kolom) = vast_kolombreedte(w, schermfactor, geschaald);
}

// The first format whose list of widths reaches a column: it holds one width for each line of a grid
// row (spare line included).
constexpr int breedte_vanaf[] = {564, 564, 564, 564, 564, 564, 564, 564, 564, 564, 564, 564, 564,
                                 564, 564, 566, 571, 571, 574, 575, 576, 577, 591, 592, 602};

// Spare text lines between the grid rows and the widths: 19 × 1000 rows of 16 lines in 564, 99 rows
// of 16 lines in 565 and 566.
constexpr int reserverijen_564 = 19 * 1000 * 16;
constexpr int reserverijen_565 = 99 * 16;

// Up to 603 whole pixels of columns 0 to 14 (564) up to 0 to 24 (602); from 610 reals scaled to the
// screen. From 567 the flag that opens the costs and options follows.
OudTabel<VastLezing> maak_kolombreedten() {
  OudTabel<VastLezing> t;
  t.eigen(
       formaat(564), [](VastLezing& x, void*, int) { x.lezer().sla_over(reserverijen_564); },
       reserverijen_564, "reserve")
      .eigen(
          formaten(565, 566), [](VastLezing& x, void*, int) { x.lezer().sla_over(reserverijen_565); },
          reserverijen_565, "reserve");
  for (int kolom = 0; kolom <= 24; ++kolom)
    t.herhaal(kolom, kolom, [&] {
      t.weg(formaten(breedte_vanaf[kolom], 603), OudSoort::geheel)
          .haak(zet_breedte<false>)
          .weg(formaten(610, 642), OudSoort::reeel)
          .haak(zet_breedte<true>);
    });
  t.boolean(formaten(567, 642), [](VastLezing& x, int) { return &x.d.kladblok(projectvlag_a); });
  return t;
}

int& doorsnedetabel_mm2(int i) {
  int* const tabellen[] = {&doorsnedetabel_mm2_1, &doorsnedetabel_mm2_2, &doorsnedetabel_mm2_3,
                           &doorsnedetabel_mm2_4, &doorsnedetabel_mm2_5, &doorsnedetabel_mm2_6,
                           &doorsnedetabel_mm2_7, &doorsnedetabel_mm2_8};
  return *tabellen[i - 1];
}

// The column that line `regel` (1 to 60) of a row of table a goes to in 631: one column is left out
// and the last two lines share the last column, the later one kept.
int kolom_tabel_a_631(int regel) {
  return regel <= 41 ? regel : std::min(regel + 1, verdeelnet_tabel_a_breedte);
}

// A text table of the network module, rows 1 to 1000 of `breedte` cells, row after row; the cells
// are kept as they stand. `kolom` gives the column (1 to `breedte`) of a row's lines where a format
// stores them in an order of its own.
template <class Tabel>
void lees_teksttabel(VastLezing& x, Tabel& tabel, int breedte, int (*kolom)(int regel) = nullptr) {
  RegelLezer& l = x.lezer();
  if (x.proef()) {
    l.sla_over(vast_rasterrijen * breedte);
    return;
  }
  for (int i = 0; i < vast_rasterrijen * breedte; ++i) {
    const QStringView r = l.regel();
    if (l.fout()) return;
    const int rij = i / breedte, regel = i % breedte + 1;
    tabel.zet(rij * breedte + (kolom ? kolom(regel) : regel) - 1, r.toString());
  }
}

OudTabel<VastLezing> maak_netwerktabellen() {
  OudTabel<VastLezing> t;
  vast_doorsnedetabellen(t, vanaf_620);
  t.boolean(formaten(620, 631), [](VastLezing& x, int) { return &x.d.kladblok(projectvlag_k); })
      .boolean(vanaf_632, [](VastLezing& x, int) { return &x.d.kladblok(projectvlag_l); })
      .boolean(vanaf_632, [](VastLezing& x, int) { return &x.d.kladblok(projectvlag_m); })
      .boolean(formaten(641, 642), [](VastLezing& x, int) { return &x.d.kladblok(projectvlag_s); })
      .eigen(vanaf_632, [](VastLezing& x, void*, int) { x.d.kladblok(projectvlag_k) = false; })
      .herhaal(1, 100,
               [&] {
                 t.tekst(formaten(630, 642),
                         [](VastLezing& x, int r) { return &x.d.kladblok(verdeelnet_namen[r]); });
               })
      .eigen(
          vanaf_620,
          [](VastLezing& x, void*, int) {
            lees_teksttabel(x, verdeelnet_tabel_a, verdeelnet_tabel_a_breedte,
                            x.formaat == 631 ? kolom_tabel_a_631 : nullptr);
          },
          vast_rasterrijen * verdeelnet_tabel_a_breedte, "tabel_a")
      .eigen(
          vanaf_620,
          [](VastLezing& x, void*, int) { lees_teksttabel(x, verdeelnet_tabel_b, verdeelnet_tabel_b_breedte); },
          vast_rasterrijen * verdeelnet_tabel_b_breedte, "tabel_b")
      .eigen(
          formaten(621, 642),
          [](VastLezing& x, void*, int) { lees_teksttabel(x, verdeelnet_tabel_c, verdeelnet_tabel_c_breedte); },
          vast_rasterrijen * verdeelnet_tabel_c_breedte, "tabel_c");
  return t;
}

// A plain decimal number: a sign, digits and at most one point or comma, nothing else.
bool is_kaal_getal(QStringView t) {
  qsizetype i = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
  int cijfers = 0, scheidingen = 0;
  for (; i < t.size(); ++i) {
    if (t[i] >= u'0' && t[i] <= u'9')
      ++cijfers;
    else if ((t[i] == u'.' || t[i] == u',') && ++scheidingen == 1)
      continue;
    else
      return false;
  }
  return cijfers > 0;
}

}  // namespace

void vast_doorsnedetabellen(OudTabel<VastLezing>& t, Formaten f) {
  t.herhaal(1, 8, [&] {
    t.geheel(f, [](VastLezing& x, int i) { return &x.d.kladblok(doorsnedetabel_mm2(i)); });
  });
}

QString vast_getalcel(const QString& cel, int taal) {
  if (!is_kaal_getal(cel)) return cel;
  QString uit = cel;
  if (taal == 1)
    uit.replace(QLatin1Char(','), QLatin1Char('.'));
  else
    uit.replace(QLatin1Char('.'), QLatin1Char(','));
  return uit;
}

int vast_kolombreedte(double breedte, double schermfactor_, bool geschaald) {
  double w = breedte < 10 ? 20 : breedte;
  if (geschaald && schermfactor_ > 1.001) w *= 0.89 * schermfactor_;
  return static_cast<int>(std::nearbyint(std::clamp(w, 0.0, 100000.0)));
}

const OudTabel<VastLezing>& vast_rasterrij() {
  return eenmalig<maak_rasterrij>();
}
const OudTabel<VastLezing>& vast_kolombreedten() {
  return eenmalig<maak_kolombreedten>();
}
const OudTabel<VastLezing>& vast_netwerktabellen() {
  return eenmalig<maak_netwerktabellen>();
}

int vast_rasterrijen_in(int formaat) {
  return formaat >= 641 ? netwerk_rijen : vast_rasterrijen;
}

void lees_vast_raster(VastLezing& x) {
  const int rijen = vast_rasterrijen_in(x.formaat);
  for (int r = 1; r <= rijen && !x.fout(); ++r) {
    x.rasterrij = r;
    lees_rijen(x, vast_rasterrij());
  }
  if (x.fout() || x.proef()) return;
  // The cells this format lacks hold nothing of the project loaded before.
  std::array<bool, netwerk_kolommen> gelezen{};
  for (const Rasterkolom& k : rasterkolommen)
    if (k.kolom >= 0 && k.formaten.bevat(x.formaat)) gelezen.at(k.kolom) = true;
  for (int r = 1; r <= netwerk_rijen; ++r)
    for (int c = 0; c < netwerk_kolommen; ++c)
      if ((r > rijen || !gelezen[c]) && netwerk_tabel.cel.heeft_cel(r)) netwerk_tabel.cel[r][c].clear();
}
