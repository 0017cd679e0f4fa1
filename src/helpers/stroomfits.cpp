#include "helpers/stroomfits.h"

#include <array>

#include "common/wiskunde.h"
#include "model/doorsneden.h"
#include "model/modules.h"

namespace {

struct Macht {
  double m;
  double a;
};

// I = a × S^m per laying-method column 1..7 (index 0 unused), per kind 1..4 (index 0 unused).
//
// Columns 6 (in the ground, method D) and 7 (free air, methods E/F) are least-squares fits in
// log-log of the built-in mm² current table of the same kind (XLPE copper at 90 °C after
// IEC 60364-5-52) over 1.5..300 mm², the range the standard's tables cover. Without them a
// user's construction would get 0 A in the ground and in free air and could never be sized there.
constexpr std::array<std::array<Macht, 8>, 5> machten = {{
    {},
    {{{0, 0},
      {0.604900663190686, 14.0062455386311},
      {0.601792779090282, 17.0806495976231},
      {0.647269139717209, 17.2390623356353},
      {0.552297017700317, 21.6153298608807},
      {0.644025417478795, 18.7802194325798},
      {0.554439395713615, 21.4046031029521},
      {0.628780237379462, 20.1325061816932}}},
    {{{0, 0},
      {0.604389122576571, 12.5834009186026},
      {0.602813485917504, 14.9469024497523},
      {0.628750252636524, 15.915009158446},
      {0.551474096102993, 18.1505689816967},
      {0.63466699364095, 16.59490954309},
      {0.551114920147124, 18.2026768018157},
      {0.619025516312367, 17.8121653496872}}},
    {{{0, 0},
      {0.612819659325521, 14.7512959537568},
      {0.628019821429361, 17.4774036598356},
      {0.636601528765005, 17.9541635162242},
      {0.552297017700317, 21.6153298608807},
      {0.635404014596512, 20.8585522849815},
      {0.554439395713615, 21.4046031029521},
      {0.621226797765887, 22.1853728989347}}},
    {{{0, 0},
      {0.613482415378422, 13.1640104499355},
      {0.62819981585579, 15.3702572350999},
      {0.602236108814347, 18.6362147339214},
      {0.55130481255563, 18.1724762547299},
      {0.650435645660877, 17.1142122276731},
      {0.551114920147124, 18.2026768018157},
      {0.636038744413907, 18.1588040566358}}},
}};

double uit_tabel_lezen(int soort, int index, int kolom, int systeem) {
  if (systeem < 0 || systeem >= aantal_doorsnede_systemen) return 0.0;
  const int aantal = aantal_doorsneden_van(systeem);
  if (aantal == 0 || (systeem == systeem_japan && soort != 1)) return 0.0;
  if (index < 1 || index > aantal || kolom < 1 || kolom > stroomtabel_kolommen) return 0.0;
  const doorsnede_systeem& d = doorsnede_systemen[systeem];
  const stroomtabel& tabel = soort == 1   ? d.stroomtabel_1
                             : soort == 2 ? d.stroomtabel_2
                             : soort == 3 ? d.stroomtabel_3
                                          : d.stroomtabel_4;
  return tabel[index][kolom];
}

double fit(int soort, double S, int kolom) {
  if (kolom < 1 || kolom > 7) return 0.0;
  const Macht& k = machten[soort][kolom];
  int fout = 0;
  return k.a * macht(S, k.m, fout);
}

double stroom(int soort, bool uit_tabel, double S, int index, int kolom, int systeem) {
  return uit_tabel ? uit_tabel_lezen(soort, index, kolom, systeem) : fit(soort, S, kolom);
}

}  // namespace

double geef_stroomtabel_waarde(bool uit_tabel, double S, int index, int kolom, int systeem) {
  return stroom(1, uit_tabel, S, index, kolom, systeem);
}
double geef_stroomformule_1(bool uit_tabel, double S, int index, int kolom, int systeem) {
  return stroom(2, uit_tabel, S, index, kolom, systeem);
}
double geef_stroomformule_2(bool uit_tabel, double S, int index, int kolom, int systeem) {
  return stroom(3, uit_tabel, S, index, kolom, systeem);
}
double geef_stroomformule_3(bool uit_tabel, double S, int index, int kolom, int systeem) {
  return stroom(4, uit_tabel, S, index, kolom, systeem);
}

double geef_stroomtabel_waarde(bool uit_tabel, double S, int index, int kolom) {
  return geef_stroomtabel_waarde(uit_tabel, S, index, kolom, enkel_kabel.is_awg);
}
double geef_stroomformule_1(bool uit_tabel, double S, int index, int kolom) {
  return geef_stroomformule_1(uit_tabel, S, index, kolom, enkel_kabel.is_awg);
}
double geef_stroomformule_2(bool uit_tabel, double S, int index, int kolom) {
  return geef_stroomformule_2(uit_tabel, S, index, kolom, enkel_kabel.is_awg);
}
double geef_stroomformule_3(bool uit_tabel, double S, int index, int kolom) {
  return geef_stroomformule_3(uit_tabel, S, index, kolom, enkel_kabel.is_awg);
}
