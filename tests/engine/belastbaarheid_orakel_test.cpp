// The capacity of a few thousand seeded layings against an own calculation from IEC 60364-5-52: the
// cable's figure at the tables' reference conditions (30 °C in air, 20 °C and 2.5 K·m/W in the ground,
// alone, no harmonics), which the table tests hold to B.52.2 to B.52.13, times the factors the standard
// gives for the laying: ambient B.52.14 / B.52.15 (straight between rows), soil B.52.16 (straight between
// rows), grouping B.52.17 (items 1 to 5), B.52.18 (ground), B.52.20 (multi-core on trays) and B.52.21
// (single-core circuits on trays), third harmonics E.52.1. The capacity may lie lower (the program's
// safe-side choices); it may not lie above. Where the standard has no figure (spaced cables on a wall,
// single-core groups beyond B.52.21's three circuits when spaced) the case is not judged. The program's own
// documented choices are followed: between tabled counts the larger group, a buried duct grouped by the
// direct-burial rows, trefoil groups touching on trays by items 4 and 5, single-core bundles apart in a
// single layer 1.03 times its touching row, 1.03 for a cable laid at 0.5 m.
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/belastbaarheid.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int B2 = 4, C = 5, D = 6, EF = 7;
constexpr int gebundeld = 1, plafond = 3, geperforeerd = 4, ladder = 5;

int nr_van(double mm2) {
  for (int i = 1; i <= max_doorsneden; ++i)
    if (std::fabs(doorsneden[i] - mm2) < 1e-9) return i;
  return 0;
}

double tussen(const double* x, const double* f, int n, double v) {
  if (v <= x[0]) return f[0];
  for (int i = 0; i + 1 < n; ++i)
    if (v <= x[i + 1]) return f[i] + (v - x[i]) / (x[i + 1] - x[i]) * (f[i + 1] - f[i]);
  return f[n - 1];
}

// B.52.14 (air) and B.52.15 (ground), 10 °C by 5 K.
double f_omgeving(bool grond, bool xlpe, int T) {
  static const double x[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
  static const double lp[] = {1.22, 1.17, 1.12, 1.06, 1.00, 0.94, 0.87, 0.79, 0.71, 0.61, 0.50};
  static const double lx[] = {1.15, 1.12, 1.08, 1.04, 1.00, 0.96, 0.91, 0.87, 0.82, 0.76, 0.71};
  static const double gp[] = {1.10, 1.05, 1.00, 0.95, 0.89, 0.84};
  static const double gx[] = {1.07, 1.04, 1.00, 0.96, 0.93, 0.89};
  return tussen(x, grond ? (xlpe ? gx : gp) : (xlpe ? lx : lp), grond ? 6 : 11, T);
}

// B.52.16, direct in the ground and in a buried duct.
double f_bodem(double rho, bool buis) {
  static const double x[] = {0.5, 0.7, 1.0, 1.5, 2.0, 2.5, 3.0};
  static const double di[] = {1.88, 1.62, 1.50, 1.28, 1.12, 1.00, 0.90};
  static const double bu[] = {1.28, 1.20, 1.18, 1.10, 1.05, 1.00, 0.96};
  return tussen(x, buis ? bu : di, 7, rho);
}

// B.52.17 items 1 to 5 for 1..9, 12, 16, 20 circuits (items 2 to 5 reduce no further beyond nine).
double item(int it, int n) {
  static const double t[6][12] = {{},
                                  {1.00, 0.80, 0.70, 0.65, 0.60, 0.57, 0.54, 0.52, 0.50, 0.45, 0.41, 0.38},
                                  {1.00, 0.85, 0.79, 0.75, 0.73, 0.72, 0.72, 0.71, 0.70, 0.70, 0.70, 0.70},
                                  {0.95, 0.81, 0.72, 0.68, 0.66, 0.64, 0.63, 0.62, 0.61, 0.61, 0.61, 0.61},
                                  {1.00, 0.88, 0.82, 0.77, 0.75, 0.73, 0.73, 0.72, 0.72, 0.72, 0.72, 0.72},
                                  {1.00, 0.87, 0.82, 0.80, 0.80, 0.79, 0.79, 0.78, 0.78, 0.78, 0.78, 0.78}};
  return t[it][n <= 9 ? n - 1 : n <= 12 ? 9 : n <= 16 ? 10 : 11];
}

// B.52.18: touching, one diameter, 0.125, 0.25 and 0.5 m apart, for 2..9, 12, 16, 20 circuits.
double grond_groep(int n, int a) {
  static const double t[11][5] = {
      {0.75, 0.80, 0.85, 0.90, 0.90}, {0.65, 0.70, 0.75, 0.80, 0.85}, {0.60, 0.60, 0.70, 0.75, 0.80},
      {0.55, 0.55, 0.65, 0.70, 0.80}, {0.50, 0.55, 0.60, 0.70, 0.80}, {0.45, 0.51, 0.59, 0.67, 0.76},
      {0.43, 0.48, 0.57, 0.65, 0.75}, {0.41, 0.46, 0.55, 0.63, 0.74}, {0.36, 0.42, 0.51, 0.59, 0.71},
      {0.32, 0.38, 0.47, 0.56, 0.68}, {0.29, 0.35, 0.44, 0.53, 0.66}};
  if (n <= 1) return 1;
  return t[n <= 9 ? n - 2 : n <= 12 ? 8 : n <= 16 ? 9 : 10][std::min(a, 4)];
}

enum Baan { perforated, vertical, ladder_baan };

// B.52.20, multi-core cables: 1, 2, 3 or more trays; 1, 2, 3, 4, 6, 9 cables (spaced rows end at six).
double b52_20(Baan b, bool tegen, int banen, int n) {
  static const double t[3][2][3][6] = {{{{1.00, 0.88, 0.82, 0.79, 0.76, 0.73},
                                         {1.00, 0.87, 0.80, 0.77, 0.73, 0.68},
                                         {1.00, 0.86, 0.79, 0.76, 0.71, 0.66}},
                                        {{1.00, 1.00, 0.98, 0.95, 0.91, 0.91},
                                         {1.00, 0.99, 0.96, 0.92, 0.87, 0.87},
                                         {1.00, 0.98, 0.95, 0.91, 0.85, 0.85}}},
                                       {{{1.00, 0.88, 0.82, 0.78, 0.73, 0.72},
                                         {1.00, 0.88, 0.81, 0.76, 0.71, 0.70},
                                         {1.00, 0.88, 0.81, 0.76, 0.71, 0.70}},
                                        {{1.00, 0.91, 0.89, 0.88, 0.87, 0.87},
                                         {1.00, 0.91, 0.88, 0.87, 0.85, 0.85},
                                         {1.00, 0.91, 0.88, 0.87, 0.85, 0.85}}},
                                       {{{1.00, 0.87, 0.82, 0.80, 0.79, 0.78},
                                         {1.00, 0.86, 0.80, 0.78, 0.76, 0.73},
                                         {1.00, 0.85, 0.79, 0.76, 0.73, 0.70}},
                                        {{1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
                                         {1.00, 0.99, 0.98, 0.97, 0.96, 0.96},
                                         {1.00, 0.98, 0.97, 0.96, 0.93, 0.93}}}};
  return t[b][tegen ? 0 : 1][std::min(banen, 3) - 1][n <= 4 ? n - 1 : n <= 6 ? 4 : 5];
}

// B.52.21, single-core circuits: touching (flat) or trefoil groups 2 De apart; 1..3 trays, 1..3 circuits.
double b52_21(Baan b, bool tegen, int banen, int n) {
  static const double t[3][2][3][3] = {{{{0.98, 0.91, 0.87}, {0.96, 0.87, 0.81}, {0.95, 0.85, 0.78}},
                                        {{1.00, 0.98, 0.96}, {0.97, 0.93, 0.89}, {0.96, 0.92, 0.86}}},
                                       {{{0.96, 0.86, 0.86}, {0.95, 0.84, 0.84}, {0.95, 0.84, 0.84}},
                                        {{1.00, 0.91, 0.89}, {1.00, 0.90, 0.86}, {1.00, 0.90, 0.86}}},
                                       {{{1.00, 0.97, 0.96}, {0.98, 0.93, 0.89}, {0.97, 0.90, 0.86}},
                                        {{1.00, 1.00, 1.00}, {0.97, 0.95, 0.93}, {0.96, 0.94, 0.90}}}};
  return t[b][tegen ? 0 : 1][std::min(banen, 3) - 1][n - 1];
}

// E.52.1 on the phase's capacity: 0.86 from 16 to 33 %, above that on the neutral current 3 h Ib.
double f_harmonischen(int h) {
  return h <= 15 ? 1 : h <= 33 ? 0.86 : h <= 45 ? 0.86 / (0.03 * h) : 1 / (0.03 * h);
}

struct Legging {
  int type = 0, legwijze = 0, conf = gebundeld, n = 1, afstand = 0, T = 30, h = 0, onder = 0;
  bool drie = true, een = false, plat = false, vert = false, buis = false, bundels = false;
  double rho = 2.5, diepte = 0.7, mm2 = 0;
};

class BelastbaarheidOrakel : public VolledigeRun {
 protected:
  // Iz of the cable as the sizing takes it: the table current times the laying factor.
  double Iz(const Legging& g) {
    lijst2 k = beginstand_kabel;
    leg_in_groep(k, g.type, g.legwijze, g.conf, g.n, g.T);
    k.een_aderig = g.een;
    k.platvlakgelegd = g.plat;
    k.vertikaalgelegd = g.vert;
    k.onderlinge_afstand = g.afstand;
    k.eenaderig_bundelsopafstand = g.bundels ? 1 : 0;
    k.aantalbanen_eronder = g.onder;
    k.grondkabel_is_in_buis = g.buis;
    k.grondweerstand_d = g.rho;
    k.grondkabeldiepte = g.diepte;
    k.harmonischen = g.h;
    k.nul = k.aarde = 1;
    lijst1 c = beginstand_circuit;
    c.fasen_is_3 = g.drie;
    c.Unet = g.drie ? 400 : 230;
    const int nr = nr_van(g.mm2);
    double f_naast = 1;
    bool afbr = false;
    const double Iz0 = bepaal_tabelstroom(1, 0, QString(), nr, c, k, enkel_veiligheid, 1);
    return Iz0 * bereken_legfactor(1, 0, QString(), nr, f_naast, c, k, enkel_veiligheid, false, afbr);
  }

  // The standard's grouping factor for the laying; below 0 where it gives none.
  static double groepering(const Legging& g) {
    const int n = std::min(g.n, 20), a = g.afstand;
    if (g.legwijze == D) return grond_groep(n, a);
    if (g.legwijze <= B2 || g.conf == gebundeld) return a >= 2 ? 1 : item(1, n);
    const int it = g.legwijze == C && g.conf >= geperforeerd ? 2 : g.conf;
    if (a >= 2) return it == plafond ? 0.95 : 1;
    const bool baan = g.legwijze == EF && (it == geperforeerd || it == ladder);
    const Baan b = it == ladder ? ladder_baan : g.vert ? vertical : perforated;
    const double bundels = g.een && g.bundels && n >= 2 ? 1.03 : 1;
    if (!baan) return a == 0 && g.onder == 0 ? item(it, n) * bundels : -1;
    if (!g.een) return std::max(a == 0 ? item(it, n) : 0.0, b52_20(b, a == 0, 1 + g.onder, n));
    // Single cores on trays and ladders in free air.
    const bool drie_hoek = !g.plat && g.drie;
    if (n > 3) return a == 0 ? item(it, n) * bundels : -1;
    if (g.bundels && n >= 2) return b52_21(b, false, 1 + g.onder, n);
    if (a == 0 && drie_hoek && n == 1) return b52_21(b, false, 1 + g.onder, 1);
    if (a == 0 && !g.plat && g.onder == 0) return item(it, n);
    return a == 0 && !g.plat ? -1 : b52_21(b, a == 0, 1 + g.onder, n);
  }
};

// 3000 layings of PVC and XLPE, copper and aluminium, multi-core and single-core, methods A1 to G, 10 to
// 60 °C in air, 10 to 35 °C and 0.5 to 3 K·m/W in the ground, 1 to 20 circuits.
TEST_F(BelastbaarheidOrakel, NeverAboveTheTableTimesTheStandardsFactors) {
  std::mt19937 rng(20261218);
  auto kies = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  const int types[] = {pvc_koper, pvc_aluminium, xlpe_koper, xlpe_aluminium};
  const double maten[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630};
  int beoordeeld = 0;
  for (int i = 0; i < 3000; ++i) {
    Legging g;
    g.type = types[kies(0, 3)];
    g.drie = kies(0, 3) > 0;
    g.legwijze = kies(1, 7);
    g.een = kies(0, 2) == 0;
    const bool grond = g.legwijze == D;
    const bool vrij_een = g.een && g.legwijze == EF;
    if (g.legwijze >= C && !grond) g.conf = kies(gebundeld, ladder);
    g.n = kies(0, 2) == 0 ? 1 : kies(2, 20);
    if (grond) {
      g.buis = kies(0, 2) == 0;
      g.afstand = kies(0, 5);
      g.rho = 0.5 + 0.25 * kies(0, 10);
      g.T = kies(10, 35);
      if (kies(0, 3) == 0) g.diepte = 0.5 + 0.1 * kies(0, 10);
    } else {
      g.afstand = kies(0, 3) == 0 ? kies(1, 2) : 0;
      g.T = kies(10, 60);
      if (g.legwijze == EF && g.conf >= geperforeerd && kies(0, 2) == 0) g.onder = kies(1, 2);
    }
    if (vrij_een) g.plat = kies(0, 1);
    if (g.legwijze == EF && g.conf == geperforeerd) g.vert = kies(0, 3) == 0;
    if (g.een && !grond && g.afstand == 0 && kies(0, 3) == 0) g.bundels = true;
    if (g.drie && !g.een && kies(0, 3) == 0) g.h = kies(0, 60);
    const bool aluminium = g.type == pvc_aluminium || g.type == xlpe_aluminium;
    g.mm2 = maten[kies(vrij_een ? 6 : aluminium ? 5 : 0, vrij_een ? 18 : 15)];

    const double fg = groepering(g);
    if (fg < 0) continue;
    // The same cable at the tables' reference conditions; a multi-core cable under a ceiling is rated on
    // method C.
    Legging r = g;
    r.n = 1;
    r.conf = gebundeld;
    r.T = grond ? 20 : 30;
    r.rho = 2.5;
    r.diepte = 0.7;
    r.h = 0;
    r.onder = 0;
    r.bundels = false;
    if (!vrij_een) r.afstand = 0;
    if (!g.een) r.vert = false;
    if (g.legwijze == EF && !g.een && g.conf == plafond) r.legwijze = C;
    const bool xlpe = g.type == xlpe_koper || g.type == xlpe_aluminium;
    double f = f_omgeving(grond, xlpe, g.T) * fg * f_harmonischen(g.h);
    if (grond) f *= f_bodem(g.rho, g.buis) * (g.diepte < 0.7 - 1e-9 ? 1.03 : 1);
    const double orakel = Iz(r) * f;
    const double I = Iz(g);
    ++beoordeeld;
    EXPECT_LE(I, orakel * 1.001) << "type " << g.type << (g.drie ? ", three-phase" : ", single-phase")
                                 << (g.een ? ", single cores" : ", multi-core") << ", method " << g.legwijze
                                 << ", arrangement " << g.conf << ", " << g.n << " circuits, spacing "
                                 << g.afstand << (g.plat ? ", flat" : "") << (g.vert ? ", vertical" : "")
                                 << (g.bundels ? ", bundles apart" : "") << (g.buis ? ", duct" : "")
                                 << ", trays below " << g.onder << ", " << g.T << " °C, " << g.rho
                                 << " K·m/W, " << std::lround(g.diepte * 100) << " cm, " << g.h
                                 << " % third harmonics, " << g.mm2 << " mm²";
  }
  EXPECT_GT(beoordeeld, 2000);
}

}  // namespace
