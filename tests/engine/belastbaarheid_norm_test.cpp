// Capacities and derating against IEC 60364-5-52 (2009 + A1), worked by hand from its tables: the
// capacity of a cable never exceeds the table value times the factors of Tables B.52.14 to B.52.21,
// and whole circuits size on them.
#include <cmath>
#include <tuple>

#include "engine/belastbaarheid.h"
#include "model/doorsneden.h"
#include "model/ingebouwde_tabellen.h"
#include "model/landregels.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

// Laying-method columns.
constexpr int A1 = 1, A2 = 2, B1 = 3, B2 = 4, C = 5, D = 6, EF = 7;

class BelastbaarheidNorm : public VolledigeRun {
 protected:
  lijst2 kabel(int serienr, int legwijze, bool een_aderig = false) {
    lijst2 k = enkel_kabel;
    zet_kabeltype(k, serienr);
    k.legwijze = legwijze;
    k.een_aderig = een_aderig;
    k.naast_elkaar = 1;
    k.temp_amb = legwijze == D ? 20 : 30;
    k.grondweerstand_d = 2.5;
    k.grondkabeldiepte = 0.7;
    k.grondkabel_is_in_buis = false;
    k.meerderebuizenindegrond = false;
    return k;
  }
  lijst1 circuit(bool driefase) {
    lijst1 c = enkel_circuit;
    c.fasen_is_3 = driefase;
    return c;
  }
  double Iz0(const lijst2& k, double mm2, bool driefase) {
    lijst2 w = k;
    return bepaal_tabelstroom(1, 0, QString(), nr_van(mm2), circuit(driefase), w, enkel_veiligheid, 1);
  }
  // Iz of one cable: Iz0 times the grouping, soil, depth and ambient factors.
  double Iz(const lijst2& k, double mm2, bool driefase) {
    lijst2 w = k;
    const lijst1 c = circuit(driefase);
    return bepaal_tabelstroom(1, 0, QString(), nr_van(mm2), c, w, enkel_veiligheid, 1) *
           bereken_factor_naast_elkaar_en_grond(1, 0, QString(), c, w);
  }
  double groepering(lijst2 k, bool driefase = true) {
    bereken_factor_naast_elkaar_en_grond(1, 0, QString(), circuit(driefase), k);
    return k.f_naastelkaar;
  }
};

// XLPE copper, B.52.3 and B.52.5: the half amperes of 1.5 mm² (A2 18.5 and 16.5, B2 three loaded 19.5)
// and the three-loaded 300 mm² row (A1 435, B1 514, D2 419). Before: 19, 17, 20 and 436, 515, 424.
TEST_F(BelastbaarheidNorm, XlpeCopperAtMostTheStandardsValue) {
  const struct {
    double mm2;
    int legwijze;
    bool driefase;
    double I;
  } gevallen[] = {{1.5, A2, false, 18.5}, {1.5, A2, true, 16.5}, {1.5, B2, true, 19.5}, {1.5, B2, false, 22},
                  {300, A1, true, 435},   {300, B1, true, 514},  {300, D, true, 419},   {300, C, false, 693}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.mm2 << " mm² method " << g.legwijze << " three " << g.driefase);
    EXPECT_DOUBLE_EQ(Iz0(kabel(xlpe_koper, g.legwijze), g.mm2, g.driefase), g.I);
  }
}

// XLPE aluminium, B.52.3, B.52.5 and B.52.13: where the aluminium-over-copper ratio of the simplified
// table gave more than the standard's own aluminium value, the value holds. C two loaded 25 mm² 101
// (before 138 x 101/135 = 103.2), E three loaded 185 mm² 347 (before 351.6), A2 two loaded 10 mm² 45
// (before 46.4); where the ratio gave less it stays (A1 three loaded 16 mm² 58, C three loaded 25 mm²
// 90, E two loaded 240 mm² 470).
TEST_F(BelastbaarheidNorm, XlpeAluminiumAtMostTheStandardsAluminiumTable) {
  const struct {
    double mm2;
    int legwijze;
    bool driefase;
    double I;
  } gevallen[] = {{25, C, false, 101}, {185, EF, true, 347}, {10, A2, false, 45},
                  {16, A1, true, 58},  {25, C, true, 90},    {240, EF, false, 470}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.mm2 << " mm² method " << g.legwijze << " three " << g.driefase);
    EXPECT_NEAR(Iz0(kabel(xlpe_aluminium, g.legwijze), g.mm2, g.driefase), g.I, 1e-9);
  }
  // Every tabled size and column of the aluminium tables, two and three loaded, multi-core.
  const double maten[] = {16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};
  const double C_twee[] = {84, 101, 126, 154, 198, 241, 280, 324, 371, 439, 508};
  const double B1_drie[] = {71, 93, 116, 140, 179, 217, 251, 267, 300, 351, 402};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(maten[i]);
    EXPECT_LE(Iz0(kabel(xlpe_aluminium, C), maten[i], false), C_twee[i] + 1e-9);
    EXPECT_LE(Iz0(kabel(xlpe_aluminium, B1), maten[i], true), B1_drie[i] + 1e-9);
  }
}

// Two loaded single cores in free air, touching (B.52.10, B.52.12 F): two cables lie flat whatever the
// record says, 95 mm² XLPE 377 A, PVC 304 A. Before: laid flat they took the three-core flat factor
// too, 377 x 342 / 328 = 393.1 A and 304 x 275 / 264 = 316.7 A. Three flat touching keep it: 342 A.
TEST_F(BelastbaarheidNorm, TwoSingleCoresTouchingInFreeAirTakeTheTablesTwoLoadedValue) {
  const struct {
    int serienr;
    bool driefase;
    double I;
  } gevallen[] = {{xlpe_koper, false, 377}, {pvc_koper, false, 304}, {xlpe_koper, true, 342}};
  for (const auto& g : gevallen) {
    lijst2 k = kabel(g.serienr, EF, true);
    k.platvlakgelegd = true;
    k.onderlinge_afstand = 0;
    EXPECT_NEAR(Iz0(k, 95, g.driefase), g.I, 1e-9) << g.serienr << " three " << g.driefase;
  }
}

// PVC single cores in trefoil in free air, B.52.10 beyond 300 mm²: 400 656 A, 500 749 A, 630 855 A.
// Before: the ratio at 300 mm² (561 / 703) times XLPE's 823, 946 and 1088 A, up to 868.2 A.
TEST_F(BelastbaarheidNorm, PvcSingleCoresInTrefoilUpTo630) {
  for (const auto& [mm2, I] : {std::pair{400.0, 656.0}, {500.0, 749.0}, {630.0, 855.0}})
    EXPECT_NEAR(Iz0(kabel(pvc_koper, EF, true), mm2, true), I, 1e-9) << mm2;
}

// Between the tabled sizes (other size systems) XLPE aluminium keeps to the standard's aluminium table
// over the copper one too: C, two loaded, 30 mm² between 25 mm² (101 / 138) and 35 mm² (126 / 171) over
// ln S: 0.7319 + (0.7368 - 0.7319) x ln(30 / 25) / ln(35 / 25) = 0.7346. Before: the simplified table's
// 0.7468 (101 / 135 and 126 / 169), 1.7 % above.
TEST_F(BelastbaarheidNorm, XlpeAluminiumBetweenTabledSizesAtMostTheStandardsRatio) {
  const double r25 = 101.0 / 138, r35 = 126.0 / 171;
  const double verwacht = r25 + (r35 - r25) * std::log(30.0 / 25) / std::log(35.0 / 25);
  EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::xlpe_aluminium, 1, C, 30), verwacht, 1e-12);
}

// A Milliken conductor gains what its lower AC resistance gives (IEC 60287-1-1 2.1.2 and 2.1.4: ks 1
// against 0.435, kp 1 against 0.37), at 90 °C and 50 Hz on a copper R' of at least 0.01724 / S x 1.2751:
//  - 630 mm², R' <= 3.489e-5 ohm/m: xs² = 8 pi 50 / R' 1e-7 = 3.602, ys 0.0641 round, 0.0126 Milliken;
//    proximity of the round conductor at most Fp (0.312 + 1.18 / (Fp + 0.27)) = 0.246 (dc / s = 1),
//    so the gain is below sqrt(1.3105 / 1.0126) = 1.138 and above the skin effect's alone, 1.024;
//  - 2500 mm², xs² = 14.29: ys 0.602 round, 0.173 Milliken, proximity at most 1.002: below 1.49.
// Before: 1 + (S - 240) / 2500 x 1.1, 1.172 and 1.994.
TEST_F(BelastbaarheidNorm, MillikenConductorsGainNoMoreThanTheirLowerAcResistance) {
  for (const auto& [mm2, hoogste, laagste] : {std::tuple{630.0, 1.138, 1.024}, {2500.0, 1.49, 1.0}}) {
    lijst2 rond = kabel(xlpe_koper, EF, true);
    zet_norm_voor_land(rond, -1);  // no standard of a country that leaves the conductor's design out
    rond.millikencompensatie = false;
    lijst2 milliken = rond;
    milliken.millikencompensatie = true;
    milliken.millikencompensatie_Ks = 0.435;
    const double winst = Iz0(milliken, mm2, true) / Iz0(rond, mm2, true);
    EXPECT_LE(winst, hoogste) << mm2;
    EXPECT_GE(winst, laagste) << mm2;
  }
}

// Another size system takes no more than the metric table between its sizes, XLPE copper clipped direct
// (C), three loaded, over ln S between B.52.5's neighbours:
//  - AWG 3 (52620 cmil, 26.66 mm²), between 25 mm² 119 A and 35 mm² 147 A: 124.4 A (25 mm² times the
//    areas gave 127 A);
//  - the Japanese 38 mm², between 35 mm² 147 A and 50 mm² 179 A: 154.4 A (35 mm² times the areas: 160 A).
TEST_F(BelastbaarheidNorm, OtherSizeSystemsAtMostTheMetricTableBetweenItsSizes) {
  struct Terug {
    ~Terug() { vul_doorsneden_tabel(systeem_mm2); }
  } terug;
  struct Geval {
    int systeem, nr;
    double S, S0, I0, S1, I1;
  };
  for (const Geval& g :
       {Geval{systeem_awg, 10, 26.66, 25, 119, 35, 147}, Geval{systeem_japan, 13, 38, 35, 147, 50, 179}}) {
    vul_doorsneden_tabel(g.systeem);
    const double S = doorsneden[g.nr];
    ASSERT_NEAR(S, g.S, 0.01);
    lijst2 k = kabel(xlpe_koper, C);
    k.is_awg = g.systeem;
    const double verwacht = g.I0 + (g.I1 - g.I0) * std::log(S / g.S0) / std::log(g.S1 / g.S0);
    EXPECT_NEAR(bepaal_tabelstroom(1, 0, QString(), g.nr, circuit(true), k, enkel_veiligheid, 1), verwacht,
                1e-9)
        << g.systeem;
  }
}

// Cables direct in the ground, IEC 60364-5-52 B.52.18 for 2 to 6 circuits: touching, one cable
// diameter, 0.125 m, 0.25 m, 0.5 m. The program's finer values lay above it in six places (three at
// 0.5 m 0.86, four at one diameter 0.62 and 0.5 m 0.82, five at one diameter 0.57 and 0.25 m 0.72, six
// at 0.125 m 0.62); below it they stay (two at one diameter 0.79).
TEST_F(BelastbaarheidNorm, GroupsInTheGroundAtMostTableB52_18) {
  const double b52_18[5][5] = {{0.75, 0.80, 0.85, 0.90, 0.90},
                               {0.65, 0.70, 0.75, 0.80, 0.85},
                               {0.60, 0.60, 0.70, 0.75, 0.80},
                               {0.55, 0.55, 0.65, 0.70, 0.80},
                               {0.50, 0.55, 0.60, 0.70, 0.80}};
  for (int n = 2; n <= 6; ++n)
    for (int a = 0; a < 5; ++a) {
      lijst2 k = kabel(pvc_koper, D);
      k.naast_elkaar = n;
      k.onderlinge_afstand = a;
      EXPECT_LE(groepering(k), b52_18[n - 2][a] + 1e-12) << n << " circuits, spacing " << a;
    }
  const struct {
    int n, a;
    double f;
  } gevallen[] = {{3, 4, 0.85}, {4, 1, 0.60}, {4, 4, 0.80}, {5, 1, 0.55},
                  {5, 3, 0.70}, {6, 2, 0.60}, {2, 1, 0.79}};
  for (const auto& g : gevallen) {
    lijst2 k = kabel(pvc_koper, D);
    k.naast_elkaar = g.n;
    k.onderlinge_afstand = g.a;
    EXPECT_DOUBLE_EQ(groepering(k), g.f) << g.n << " circuits, spacing " << g.a;
  }
}

// The table ends at 0.5 m and still reduces there; more than 0.5 m (spacing code 5) takes that column.
// Before: a factor of 1 however many circuits.
TEST_F(BelastbaarheidNorm, GroupsInTheGroundWiderThanTheTableTakeItsLastColumn) {
  for (const auto& [n, f] : {std::pair{2, 0.90}, {6, 0.78}, {20, 0.66}}) {
    lijst2 k = kabel(pvc_koper, D);
    k.naast_elkaar = n;
    k.onderlinge_afstand = 5;
    EXPECT_DOUBLE_EQ(groepering(k), f) << n;
  }
}

// A cable in a duct in the ground has method D1 (B.52.2 to B.52.5), below D2 (direct) by up to 13 %:
// XLPE copper three loaded 300 mm² D1 365 against D2 419. At the tables' 2.5 K·m/W (B.52.16 duct
// factor 1.00), 0.7 m and 20 °C the capacity was D2 / 1.06 = 395.3 A; it is D1, 365 A. Sizes where D2 /
// 1.06 lies below D1 keep it (PVC copper three loaded 1.5 mm²: 19 / 1.06 = 17.9 A against D1 18 A).
TEST_F(BelastbaarheidNorm, CableInADuctInTheGroundAtMostMethodD1) {
  const double maten[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};
  const struct {
    int serienr;
    bool driefase;
    double D1[16];  // 0: aluminium below 2.5 mm²
  } tabellen[] = {
      {pvc_koper, false, {22, 29, 37, 46, 60, 78, 99, 119, 140, 173, 204, 231, 261, 292, 336, 379}},
      {pvc_koper, true, {18, 24, 30, 38, 50, 64, 82, 98, 116, 143, 169, 192, 217, 243, 280, 316}},
      {xlpe_koper, false, {25, 33, 43, 53, 71, 91, 116, 139, 164, 203, 239, 271, 306, 343, 395, 446}},
      {xlpe_koper, true, {21, 28, 36, 44, 58, 75, 96, 115, 135, 167, 197, 223, 251, 281, 324, 365}},
      {pvc_aluminium, false, {0, 22, 29, 36, 47, 61, 77, 93, 109, 135, 159, 180, 204, 228, 262, 296}},
      {pvc_aluminium, true, {0, 18.5, 24, 30, 39, 50, 64, 77, 91, 112, 132, 150, 169, 190, 218, 247}},
      {xlpe_aluminium, false, {0, 26, 33, 42, 55, 71, 90, 108, 128, 158, 186, 211, 238, 267, 307, 346}},
      {xlpe_aluminium, true, {0, 22, 28, 35, 46, 59, 75, 90, 106, 130, 154, 174, 197, 220, 253, 286}},
  };
  for (const auto& t : tabellen) {
    lijst2 k = kabel(t.serienr, D);
    k.grondkabel_is_in_buis = true;
    for (int i = 0; i < 16; ++i) {
      if (t.D1[i] <= 0) continue;
      SCOPED_TRACE(testing::Message() << t.serienr << " three " << t.driefase << " " << maten[i] << " mm²");
      EXPECT_LE(Iz(k, maten[i], t.driefase), t.D1[i] + 1e-9);
    }
  }
  lijst2 k = kabel(xlpe_koper, D);
  k.grondkabel_is_in_buis = true;
  EXPECT_NEAR(Iz(k, 300, true), 365, 1e-9);
  lijst2 p = kabel(pvc_koper, D);
  p.grondkabel_is_in_buis = true;
  EXPECT_NEAR(Iz(p, 1.5, true), 19 / 1.06, 1e-9);
  // Direct in the ground keeps D2.
  EXPECT_DOUBLE_EQ(Iz0(kabel(xlpe_koper, D), 300, true), 419);
}

// Whole run: 180 kW at cos 0.9, Ib = 288.7 A, gG 300 A, I2 = 1.6 x 300 = 480 A, Iz >= 331.0 A. XLPE
// copper multi-core in a duct in the ground (D1, B.52.5) at 20 °C, 2.5 K·m/W, 0.7 m: 240 mm² 324 A is
// too little, 300 mm² 365 A. Before: D2 / 1.06, 240 mm² 375 / 1.06 = 353.8 A passed.
TEST_F(BelastbaarheidNorm, RunInADuctSizesOnMethodD1) {
  const Runuitkomst u = bereken_volledig({gG_NH, 180, 0.9, 20, 0, 0, 0, [](lijst1&, lijst2& k, lijst5&) {
                                            k.legwijze = D;
                                            k.grondkabel_is_in_buis = true;
                                            k.meerderebuizenindegrond = false;
                                            k.temp_amb = 20;
                                            k.grondweerstand_d = 2.5;
                                            k.grondkabeldiepte = 0.7;
                                            k.naast_elkaar = 1;
                                            k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 300);
  EXPECT_EQ(u.mm2, 300);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 365, 1e-9);
}

// B.52.16, cables in buried ducts: 1.20 at 0.7 K·m/W and 0.96 at 3 K·m/W, where the program's fit gave
// 1.229 and 0.971. XLPE copper three loaded 95 mm² (D1 197 A, D2 226 A) in a duct at 0.7 K·m/W:
// 197 x 1.20 = 236.4 A, before 213.2 x 1.229 = 262.1 A.
TEST_F(BelastbaarheidNorm, DuctSoilFactorAtMostTableB52_16) {
  lijst2 k = kabel(xlpe_koper, D);
  k.grondkabel_is_in_buis = true;
  for (const auto& [rho, f] :
       {std::pair{0.5, 1.28}, {0.7, 1.20}, {1.0, 1.18}, {1.5, 1.10}, {2.0, 1.05}, {2.5, 1.00}, {3.0, 0.96}}) {
    k.grondweerstand_d = rho;
    EXPECT_LE(Iz(k, 95, true), 197 * f + 1e-9) << rho;
  }
  k.grondweerstand_d = 0.7;
  EXPECT_NEAR(Iz(k, 95, true), 197 * 1.20, 1e-9);
}

// Multi-core cables touching on trays in free air (method E), one above the other: never above
// IEC 60364-5-52 B.52.20 for 1, 2, 3 and 6 trays and 1, 2, 3, 4, 6 and 9 cables a tray.
TEST_F(BelastbaarheidNorm, MultiCoreCablesOnTraysAtMostTableB52_20) {
  const int kabels[] = {1, 2, 3, 4, 6, 9};
  const int banen[] = {1, 2, 3, 6};
  const double geperforeerd[4][6] = {{1.00, 0.88, 0.82, 0.79, 0.76, 0.73},
                                     {1.00, 0.87, 0.80, 0.77, 0.73, 0.68},
                                     {1.00, 0.86, 0.79, 0.76, 0.71, 0.66},
                                     {1.00, 0.84, 0.77, 0.73, 0.68, 0.64}};
  const double ladder[4][6] = {{1.00, 0.87, 0.82, 0.80, 0.79, 0.78},
                               {1.00, 0.86, 0.80, 0.78, 0.76, 0.73},
                               {1.00, 0.85, 0.79, 0.76, 0.73, 0.70},
                               {1.00, 0.84, 0.77, 0.73, 0.68, 0.64}};
  for (int b = 0; b < 4; ++b)
    for (int n = 0; n < 6; ++n)
      for (const auto& [configuratie, tabel] : {std::pair{4, geperforeerd}, {5, ladder}}) {
        lijst2 k = kabel(xlpe_koper, EF);
        k.configuratie = configuratie;
        k.naast_elkaar = kabels[n];
        k.onderlinge_afstand = 0;
        k.aantalbanen_eronder = banen[b] - 1;
        EXPECT_LE(groepering(k), tabel[b][n] + 1e-12)
            << "arrangement " << configuratie << ", " << banen[b] << " trays, " << kabels[n] << " cables";
      }
}

// The colour of a sheath out of the sun is the tables' own case: black (code 3) and white (code 5) take
// 1, not 1.05 and 1.01; in the sun black takes 0.85 (code 4).
TEST_F(BelastbaarheidNorm, SheathColourOutOfTheSunGivesNoCreditAboveTheTable) {
  for (const auto& [code, f] : {std::pair{3, 1.0}, {5, 1.0}, {4, 0.85}}) {
    lijst2 k = kabel(xlpe_koper, EF);
    k.manteleigenschappen = {};
    k.manteleigenschappen.mantelkleur = code;
    double f_naast = 0;
    bool stop = false;
    bereken_legfactor(1, 0, QString(), nr_van(95), f_naast, circuit(true), k, enkel_veiligheid, false, stop);
    EXPECT_DOUBLE_EQ(k.f_mantelinvloed, f) << code;
  }
}

// Single-core circuits touching flat on a perforated tray or a ladder: B.52.21 for one to three circuits
// (0.98, 0.91, 0.87 and 1.00, 0.97, 0.96), B.52.17 beyond (six circuits 0.73 and 0.79). Before: 0.87 and
// 0.96 for any number.
TEST_F(BelastbaarheidNorm, SingleCoreCircuitsOnTraysBeyondThreeTakeTableB52_17) {
  const struct {
    int configuratie, n;
    double f;
  } gevallen[] = {{4, 1, 0.98}, {4, 3, 0.87}, {4, 6, 0.73}, {4, 9, 0.72},
                  {5, 2, 0.97}, {5, 3, 0.96}, {5, 6, 0.79}, {5, 9, 0.78}};
  for (const auto& g : gevallen) {
    lijst2 k = kabel(xlpe_koper, EF, true);
    k.configuratie = g.configuratie;
    k.naast_elkaar = g.n;
    k.onderlinge_afstand = 0;
    k.platvlakgelegd = true;
    EXPECT_DOUBLE_EQ(groepering(k), g.f) << "arrangement " << g.configuratie << ", " << g.n << " circuits";
  }
}

// One single-core circuit a tray, touching, on two and three trays (B.52.21): perforated 0.96 and 0.95,
// ladders 0.98 and 0.97. Before: the one tray's 0.98 and 1.00 whatever the trays below.
TEST_F(BelastbaarheidNorm, OneSingleCoreCircuitOnEachOfSeveralTrays) {
  const struct {
    int configuratie, banen;
    double f;
  } gevallen[] = {{4, 2, 0.96}, {4, 3, 0.95}, {5, 2, 0.98}, {5, 3, 0.97}};
  for (const auto& g : gevallen) {
    lijst2 k = kabel(xlpe_koper, EF, true);
    k.configuratie = g.configuratie;
    k.naast_elkaar = 1;
    k.onderlinge_afstand = 0;
    k.platvlakgelegd = true;
    k.aantalbanen_eronder = g.banen - 1;
    k.aantalbanen_eronder_afstandmeerminder = 0;
    k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    EXPECT_LE(groepering(k), g.f + 0.001) << "arrangement " << g.configuratie << ", " << g.banen << " trays";
  }
}

// Single-core circuits touching on a vertical perforated tray (B.52.21): 0.96 for one circuit, 0.86 for
// two, beyond that B.52.17 (three 0.82). Before: the horizontal tray's 0.98, 0.91 and 0.87.
TEST_F(BelastbaarheidNorm, SingleCoreCircuitsOnAVerticalTrayTakeItsOwnFactors) {
  for (const auto& [n, f] : {std::pair{1, 0.96}, {2, 0.86}, {3, 0.82}}) {
    lijst2 k = kabel(xlpe_koper, EF, true);
    k.configuratie = 4;
    k.vertikaalgelegd = true;
    k.platvlakgelegd = true;
    k.naast_elkaar = n;
    k.onderlinge_afstand = 0;
    EXPECT_DOUBLE_EQ(groepering(k), f) << n << " circuits";
  }
}

// Under a ceiling even one cable takes 0.95 (B.52.17, item 3): cables spaced one or two diameters
// apart keep it. Before: two cables a diameter apart 1.0, two diameters apart 1.0.
TEST_F(BelastbaarheidNorm, CablesUnderACeilingNeverAbovePointNinetyFive) {
  for (int n = 1; n <= 4; ++n)
    for (int a = 0; a <= 2; ++a) {
      lijst2 k = kabel(xlpe_koper, C);
      k.configuratie = 3;
      k.naast_elkaar = n;
      k.onderlinge_afstand = a;
      EXPECT_LE(groepering(k), 0.95 + 1e-12) << n << " cables, spacing " << a;
    }
  lijst2 k = kabel(xlpe_koper, C);
  k.configuratie = 3;
  k.naast_elkaar = 2;
  k.onderlinge_afstand = 2;
  EXPECT_DOUBLE_EQ(groepering(k), 0.95);
}

// 3-phase 400 V, 22 kW at cos 0.9: Ib = 35.3 A, C40, Iz >= In = 40 A. PVC copper multi-core clipped
// direct (C) at 35 °C, bunched with three other circuits: B.52.14 0.94 (the formula it rests on,
// sqrt((70 - 35) / (70 - 30)) = 0.935), B.52.17 0.65, so Iz0 >= 40 / (0.935 x 0.65) = 65.8 A: B.52.4 C
// 10 mm² 57 A too little, 16 mm² 76 A, Iz = 76 x 0.65 x 0.935 = 46.2 A. Conductor at the design
// current: 35 + (70 - 35) x (35.3 / 46.2)² = 55 °C.
// The same on one phase, 230 V, 12 kW at cos 0.99: Ib = 52.7 A, C63, at 30 °C alone: two loaded
// conductors, B.52.2 C 10 mm² 63 A (three loaded would need 16 mm²).
TEST_F(BelastbaarheidNorm, TypicalCircuitsSizeOnTheTablesTimesTheFactors) {
  const double f_amb = std::sqrt(35.0 / 40.0);
  const Runuitkomst u = bereken_volledig({mcb_C, 22, 0.9, 20, 0, 0, 0, [this](lijst1&, lijst2& k, lijst5&) {
                                            zet_kabeltype(k, pvc_koper);
                                            k.legwijze = C;
                                            k.temp_amb = 35;
                                            k.naast_elkaar = 4;
                                            k.configuratie = 1;
                                            k.onderlinge_afstand = 0;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 40);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  const double Iz_hand = 76 * 0.65 * f_amb;
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, Iz_hand, 1e-9);
  EXPECT_LE(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 76 * 0.65 * 0.94);
  const double Ib = 22000 / (std::sqrt(3.0) * 400 * 0.9);
  EXPECT_EQ(enkel_kabel.kbl_adertemp, std::round(35 + 35 * (Ib / Iz_hand) * (Ib / Iz_hand)));

  const Runuitkomst e =
      bereken_volledig({mcb_C, 12, 0.99, 20, 0, 0, 0, [this](lijst1& c, lijst2& k, lijst5&) {
                          c.fasen_is_3 = false;
                          c.Unet = 230;
                          zet_kabeltype(k, pvc_koper);
                          k.legwijze = C;
                          k.stroomvoerendeaders = 3;
                          k.aarde = 1;
                        }});
  ASSERT_FALSE(e.afbreken);
  EXPECT_EQ(e.In, 63);
  EXPECT_EQ(e.mm2, 10);
  EXPECT_EQ(e.keuze, kriterium_thermisch);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 63, 1e-9);
}

// Parallel cables are circuits of the group (IEC 60364-5-52 523.7): 90 kW at cos 0.9, Ib = 144.3 A,
// gG 160 A, I2 = 1.6 x 160 = 256 A, Iz >= 176.6 A, PVC copper multi-core clipped direct (C), at most
// 35 mm² (B.52.4 C 119 A). Two cables alone would be 2 x 25 mm² (96 A each); bunched together they take
// 0.80 (B.52.17, two circuits): 176.6 / 2 / 0.80 = 110.3 A per cable, 2 x 35 mm², Iz = 119 x 0.8 =
// 95.2 A each.
TEST_F(BelastbaarheidNorm, ParallelCablesTakeTheGroupingOfTheirOwnNumber) {
  const Runuitkomst u = bereken_volledig({gG_NH, 90, 0.9, 20, 0, 0, 0, [this](lijst1&, lijst2& k, lijst5&) {
                                            zet_kabeltype(k, pvc_koper);
                                            k.legwijze = C;
                                            k.naast_elkaar = 1;
                                            k.configuratie = 1;
                                            k.onderlinge_afstand = 0;
                                            k.doorsnedemax_gekozen = nr_van(35);
                                            k.naast_elkaar_ivmparallmeetellen = 2;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 160);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.mm2, 35);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 119 * 0.8, 1e-9);
}

}  // namespace
