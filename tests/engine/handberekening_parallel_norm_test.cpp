// Parallel cables, whichever step of the run raised their count (the current capacity, the voltage drop,
// the short circuit, the extra cables the user asks, a second route), run whole as the Calculate button
// runs them, against hand calculations:
//  - design current P / (√3 400 cos φ), gG NH the next rating at or above (IEC 60269-2), I2 = 1.6 In; a
//    C curve breaker I2 = 1.45 In (IEC 60898-1); n cables each carry In / n and I2 / n, so each needs
//    Iz >= I2 / 1.45 / n (IEC 60364-4-43 433.4.1);
//  - Iz of IEC 60364-5-52, XLPE copper: B.52.12 multicore E (50 mm² 192 A, 70 mm² 246 A, 95 mm² 298 A,
//    150 mm² 399 A), single cores in trefoil F (185 mm² 510 A), B.52.5 C (10 mm² 71 A) and D2 direct in
//    the ground at 20 °C, 2.5 K·m/W, 0.7 m (70 mm² 188 A, 95 mm² 226 A, 120 mm² 257 A, 150 mm² 287 A);
//  - every cable of the circuit lies beside the others: grouping of all of them (and of the other
//    circuits the user names) by B.52.17 item 2 on a wall (2: 0.85, 3: 0.79, 4: 0.75, 5: 0.73, 9 and
//    more: 0.70) and item 4 on a perforated tray (2: 0.88, 3: 0.82, 4: 0.77), B.52.18 direct in the
//    ground touching (2: 0.75, 3: 0.65, 4: 0.60), single-core circuits on a ladder beyond the three of
//    B.52.21 by B.52.17 item 5 (4 and 5: 0.80);
//  - each cable at T = Ta + (Tmax - Ta) (Ib / n / Iz)², Tmax 90 °C.
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double wortel3 = 1.7320508075688772;

class HandParallel : public VolledigeRun {
 protected:
  // Multicore cables touching on one perforated tray in free air, alone in the group unless `groep` says.
  static void op_goot(lijst2& k, double max_mm2, int groep = 1) {
    leg_in_groep(k, xlpe_koper, legwijze_EF, 4, groep, 30);
    k.nul = 1;
    k.aarde = 1;
    if (max_mm2 > 0) k.doorsnedemax_gekozen = nr_van(max_mm2);
  }
  // A tray route of L m, then `L2` m direct in the ground, the largest size `max_mm2`.
  static Aanpassing goot_dan_grond(double max_mm2, double L2) {
    return [max_mm2, L2](lijst1&, lijst2& k, lijst5&) {
      op_goot(k, max_mm2);
      k.dubbele_legwijze = true;
      leg_route2_in_grond(L2);
    };
  }
};

// 1. 200 kW at cos 0.9: Ib = 320.75 A, gG 355 (I2 568 A), the cables together Iz >= 391.7 A. XLPE Cu
// multicore, first on a perforated tray at 30 °C, then 100 m direct in the ground (second route). On
// the tray one 150 mm² carries 399 A; the ground route needs more cables than the tray:
//  a. the largest size 150 mm², tray 240 m: one 150 mm² in the ground 287 A is too little; two touching
//     (B.52.18 0.75) each carry 195.9 A: 120 mm² 257 x 0.75 = 192.8 A too little, 150 mm² 287 x 0.75 =
//     215.3 A. On the tray the two lie side by side: 399 x 0.88 = 351.1 A.
//  b. the largest size 70 mm², tray 160 m: three in the ground 3 x 188 x 0.65 = 366.6 A too little, four
//     4 x 188 x 0.60 = 451.2 A (each 97.9 A <= 112.8 A); on the tray four at 246 x 0.77 = 189.4 A.
// The ground route's current capacity decides. Before, the first selection rated the ground route's
// cables as if alone there (two 95 mm² at 226 A each), the fault then raised the size, and the run
// named the short circuit as the reason.
TEST_F(HandParallel, TheGroundRouteNeedsMoreCablesThanTheTray) {
  struct Geval {
    double max_mm2, L;
    int n;
    double mm2, Iz1, Iz2;
  };
  const Geval gevallen[] = {{150, 240, 2, 150, 399 * 0.88, 287 * 0.75},
                            {70, 160, 4, 70, 246 * 0.77, 188 * 0.60}};
  const double Ib = 200000 / (wortel3 * 400 * 0.9);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.max_mm2);
    const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, g.L, 5, 20, 10, goot_dan_grond(g.max_mm2, 100)});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    const lijst2& k2 = enkel_kabel_route2;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.05);
    EXPECT_EQ(u.In, 355);
    EXPECT_NEAR(u.I2, 568, 0.5);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, g.n);
    EXPECT_EQ(k2.parallel, g.n);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_TRUE(u.s_keuze.startsWith(QStringLiteral("Max. thermic"))) << u.s_keuze.toStdString();
    EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("(in ground)"))) << u.s_keuze.toStdString();
    EXPECT_TRUE(k.dubbele_legwijze_route_is_2);
    const double Iz1 = k.iz_kabel_tabelA52_config_en_legfaktoren;
    const double Iz2 = k2.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_NEAR(Iz1, g.Iz1, 0.5);
    EXPECT_LE(Iz2, g.Iz2 + 0.5);
    EXPECT_GE(Iz2 * g.n, 568 / 1.45);
    EXPECT_NEAR(k.kbl_adertemp, 30 + 60 * std::pow(Ib / g.n / g.Iz1, 2), 0.6);
    // The program's ground factors for three and more cables lie a little below B.52.18: hotter.
    EXPECT_GE(k2.kbl_adertemp, 20 + 70 * std::pow(Ib / g.n / g.Iz2, 2) - 0.6);
    EXPECT_NEAR(k2.kbl_adertemp, 20 + 70 * std::pow(Ib / g.n / Iz2, 2), 0.6);
  }
}

// 2. Whatever step raised the count, each cable is rated with the grouping of all the cables laid, I2 /
// 1.45 / n stays within each one's Iz and each runs at its own temperature:
//  a. 200 kW (gG 355, 391.7 A) on a tray, 100 m, two extra cables asked: three cables of 50 mm² at 192 x
//     0.82 = 157.4 A >= 130.6 A (35 mm²: 158 x 0.82 = 129.6 A too little); thermal;
//  b. the same, one of three circuits on the tray (the user's group), 150 m: the circuit's two cables
//     and the two other circuits make four: 70 mm² 246 x 0.77 = 189.4 A < 195.9 A, 95 mm² 298 x 0.77 =
//     229.5 A; thermal;
//  c. the same alone, the largest size 95 mm², 380 m: the drop and the fault ask several 95 mm² cables,
//     each at 298 x the tray factor of their count;
//  d. 300 kW (gG 500, I2 800 A) on 185 mm² at most, single cores in trefoil on a ladder, 350 m: the fault
//     asks several circuits, beyond three B.52.17 item 5: 510 x 0.80;
//  e. 30 kW (Ib 48.1 A) on a C50 breaker (I2 72.5 A), 10 mm² at most clipped on a wall (C), 200 m, a
//     supply of 3 / 1.5 kA: the far-end fault asks several 10 mm² cables, 71 x the wall factor.
TEST_F(HandParallel, EveryCountIsRatedAsLaid) {
  const auto tray = [](double n) { return n <= 1 ? 1.0 : n == 2 ? 0.88 : n == 3 ? 0.82 : n == 4 ? 0.77 : 0; };
  const auto wall = [](double n) {
    const double f[] = {1, 1, 0.85, 0.79, 0.75, 0.73, 0.72, 0.72, 0.71, 0.70};
    return n >= 9 ? 0.70 : f[int(n)];
  };
  struct Geval {
    const char* naam;
    int type;
    double kW, L, supply_max, supply_min;
    Aanpassing aanpassen;
    double Iz0;                       // the table value of the size laid
    std::function<double(double)> f;  // the grouping factor of n cables laid
    int groep;                        // other circuits in the group
    double I2;
  };
  const Geval gevallen[] = {
      {"a: two extra", gG_NH, 200, 100, 20, 10,
       [](lijst1&, lijst2& k, lijst5&) {
         op_goot(k, 0);
         k.parallel_plus = 2;
       },
       192, tray, 0, 568},
      {"b: group of three", gG_NH, 200, 150, 20, 10, [](lijst1&, lijst2& k, lijst5&) { op_goot(k, 150, 3); },
       298, tray, 2, 568},
      {"c: drop and fault", gG_NH, 200, 380, 20, 10, [](lijst1&, lijst2& k, lijst5&) { op_goot(k, 95); }, 298,
       tray, 0, 568},
      {"d: trefoil", gG_NH, 300, 350, 20, 10,
       [](lijst1& c, lijst2& k, lijst5& v) {
         c.RX_is_standaard = false;
         c.RX = 0.2;
         zet_kabeltype(k, xlpe_koper);
         k.een_aderig = true;
         k.legwijze = legwijze_EF;
         k.configuratie = 5;
         k.naast_elkaar = 1;
         k.temp_amb = 30;
         k.platvlakgelegd = false;
         k.vertikaalgelegd = false;
         k.onderlinge_afstand = 0;
         k.aarde = 1;
         k.nul = 0;
         k.extraAardedraadweerstand_R = 0;
         k.doorsnedemax_gekozen = nr_van(185);
         v.limiterend = 0;
       },
       510, [](double n) { return n <= 3   ? 0
                                  : n <= 5 ? 0.80
                                           : 0; }, 0, 800},
      {"e: breaker", mcb_C, 30, 200, 3, 1.5,
       [](lijst1&, lijst2& k, lijst5& v) {
         zet_kabeltype(k, xlpe_koper);
         k.legwijze = legwijze_C;
         k.naast_elkaar = 1;
         k.temp_amb = 30;
         k.nul = 1;
         k.aarde = 1;
         k.doorsnedemax_gekozen = nr_van(10);
         v.limiterend = 0;
       },
       71, wall, 0, 72.5},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u =
        bereken_volledig({g.type, g.kW, 0.9, g.L, 5, g.supply_max, g.supply_min, g.aanpassen});
    if (g.groep > 0) {
      // The advice to lay the circuit apart from the others, whose cables made it larger.
      ASSERT_EQ(test_presenter().meldingen.size(), 1u);
      EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("rather large cable size")));
      test_presenter().meldingen.clear();
    }
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    const int n = u.parallel;
    ASSERT_GE(n, 2);
    const double f = g.f(n + g.groep);
    ASSERT_GT(f, 0) << n;
    EXPECT_NEAR(u.I2, g.I2, 0.5);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_NEAR(Iz, g.Iz0 * f, 0.5) << n << " x " << u.mm2;
    EXPECT_LE(g.I2 / 1.45 / n, Iz + 0.01);
    EXPECT_NEAR(k.kbl_adertemp, 30 + 60 * std::pow(enkel_circuit.nom_stroom / n / (g.Iz0 * f), 2), 0.6);
  }
}

// 3. The three 50 mm² cables of 2a (100 m, gG 355, supply 20 / 10 kA at R/X 0.5) in a fault (IEC
// 60909-0, IEC 60364-4-43 434): R20 0.387 ohm/km (IEC 60228), X 0.0733 ohm/km (round conductors 1.0 mm
// of XLPE apart). The largest at the end at c 1.1 with the three in parallel at 20 °C:
// 1.1 x 230.9 / |Zq(20 kA) + 100 m (0.387 + j0.0733) / 3| = 10.97 kA. The smallest at c 0.95 over line
// and protective core at 90 °C where a fault on one of the three is fed from both ends and the device
// sees the least: at 3/4 of the length, 0.375 of one cable's loop: 0.95 x 230.9 / |Zq(10 kA) + 0.375 x
// 200 m (0.387 x 1.2751 + j0.0733)| = 4.13 kA. Each cable withstands k² S² = 143² x 50² = 5.1E+7 A²s.
TEST_F(HandParallel, ThreeCablesTheFaultAtTheirWeakestPlace) {
  const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, 100, 5, 20, 10, [](lijst1& c, lijst2& k, lijst5&) {
                                            c.RX_is_standaard = false;
                                            c.RX = 0.5;
                                            op_goot(k, 0);
                                            k.parallel_plus = 2;
                                          }});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.parallel, 3);
  ASSERT_EQ(u.mm2, 50);
  const double U0 = 400 / wortel3;
  const std::complex<double> Zc(0.387e-3, 0.0733e-3);
  const double Ikmax = 1.1 * U0 / std::abs(hand::bron(1.1, U0, 20, 0.5) + 100.0 * Zc / 3.0);
  const std::complex<double> lus(2 * 100 * 0.387e-3 * hand::heet(90), 2 * 100 * 0.0733e-3);
  const double Ikmin = 0.95 * U0 / std::abs(hand::bron(0.95, U0, 10, 0.5) + 0.375 * lus);
  // The device's own resistance (a few tenths of a milliohm) keeps the program's figures a little lower.
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.01 * Ikmax);
  EXPECT_LE(u.Ikmax, Ikmax);
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.01 * Ikmin);
  EXPECT_EQ(enkel_kabel.K2S2, QStringLiteral("5.1E+7"));
  EXPECT_EQ(enkel_kabel.k_kabelfaktor, QStringLiteral("143"));
  EXPECT_GT(enkel_circuit.kortsluitstroom_afschakeltijd, 0);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
}

}  // namespace
