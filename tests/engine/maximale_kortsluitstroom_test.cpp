// Fault currents at the end of the cable after IEC 60909-0 on whole circuits through the calculation
// run: the maximum with the conductors at 20 °C (6.4), c max over the whole loop also for a supply given
// by its short-circuit currents (Zq = c U0 / I"kQ, 6.2), KT on a transformer (6.3.3); the prospective
// current, never a limiting estimate; the minimum with the conductors at their highest operating
// temperature (90 °C for XLPE) and c min, the supply once in the phase-to-earth loop (Z(0) = Z(1)).
// Worked by hand per conductor, with the program's own small terms:
//  - Zq of the largest currents as a network feeder of unknown resistance (6.2): R = 0.1 X; of the
//    smallest at the program's R/X for the supply level (0.7 for 10 kA): R = 0.7 X;
//  - the device and its terminals in the smallest current: gG 63 A 0.001/2, the terminals of 10 mm²
//    2 x 0.00015 / 1.2: 0.00075 ohm; with the device the program assumes ahead of a supply given by its
//    currents, 8 x the rating, 0.0001/2 behind the gG 63: 0.0008 ohm. The largest current takes none of
//    them: IEC 60909-0 has no device resistance, and one must not lower the maximum;
//  - conductors of IEC 60228 Table 2 (10 mm² 1.83, 16 mm² 1.15, 2.5 mm² 7.41 ohm/km at 20 °C,
//    alpha 0.00393) and the program's reactance by size (10 mm² 0.082, 16 mm² 0.079, 6 mm² 0.088,
//    2.5 mm² 0.11 ohm/km).
#include <cmath>
#include <complex>

#include "engine/voedingsimpedantie.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "volledige_run.h"

namespace {

using Z = std::complex<double>;
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double c_max = 1.1, c_min = 0.95;
constexpr double alfa = 0.00393;

Z Zq(double kA, double c, double r) {
  const double z = c * U0 / (kA * 1000.0);
  const double X = z / std::sqrt(r * r + 1.0);
  return {r * X, X};
}

// One conductor of L m: IEC 60228 resistance at T °C and reactance, both in ohm/km.
Z geleider(double R20_km, double X_km, double L, double T) {
  return {R20_km * (1 + alfa * (T - 20)) * L / 1000.0, X_km * L / 1000.0};
}

using MaximaleKortsluitstroom = VolledigeRun;

// 30 kW, gG 63 A, 50 m of 10 mm² XLPE on 10 / 5 kA.
//  Maximum: 1.1 U0 / |Zq(1.1) + 10 mm² at 20 °C| = 2578.76 A (before: 1885.7 A, the conductors at their
//  operating 61 °C and no c for a supply given by its currents, at R/X 0.7; 2558.92 A with the assumed
//  device ahead, 2560.15 A with the fuse and its terminals).
//  Minimum: 0.95 U0 / |phase and protective conductor at 90 °C + Zq(0.95, 5 kA) + 2 x 0.0008| = 831.6 A
//  (before 794.1 A: the conductors at their operating 61 °C and the supply twice).
//  At the device: 10 kA, the stated current (c cancels out).
TEST_F(MaximaleKortsluitstroom, ColdConductorsAndTheVoltageFactorOverTheWholeLoop) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 50});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, 10);
  // The conductor's resistance as IEC 60909-0 6.3.2 takes it, rho / qn at 20 °C: the DC resistance,
  // without the skin and proximity effect the drop takes (1.000082 x DC here).
  const Z max = Zq(10, c_max, 0.1) + geleider(1.83, 0.082, 50, 20);
  EXPECT_NEAR(c_max * U0 / std::abs(max), 2578.76, 0.05);
  EXPECT_NEAR(u.Ikmax, c_max * U0 / std::abs(max), 0.1);
  const double T = enkel_kabel.kbl_adertemp;
  EXPECT_EQ(T, 61);
  const Z min = 2.0 * geleider(1.83, 0.082, 50, 90) + Zq(5, c_min, 0.7) + 2.0 * Z(0.0008, 0);
  EXPECT_NEAR(c_min * U0 / std::abs(min), 831.6, 0.05);
  EXPECT_NEAR(u.Ikmin, c_min * U0 / std::abs(min), 0.1);
  EXPECT_NEAR(u.Ik_automaat, 10000, 0.01);
}

// 10 kW, C16, 20 m of 2.5 mm² (the withstand at the origin decides): the prospective maximum is
// 1.1 U0 / |Zq + 2.5 mm² at 20 °C| = 1658.06 A (1606.46 A with the C16's 0.005 ohm with its terminals,
// less again with the assumed device ahead). The
// breaker's limiting estimate (15 In and a fifth of the rest: 491.6 A) no longer replaces it; before,
// limited and hot: 348.3 A.
TEST_F(MaximaleKortsluitstroom, ProspectiveCurrentAndNoLimitingEstimate) {
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, 2.5);
  const Z max = Zq(10, c_max, 0.1) + geleider(7.41, 0.11, 20, 20);
  EXPECT_NEAR(c_max * U0 / std::abs(max), 1658.06, 0.05);
  EXPECT_NEAR(u.Ikmax, c_max * U0 / std::abs(max), 0.1);
}

// A 100 kVA isolating transformer (400 / 400 V) of R 0.016 and X 0.062 ohm before the circuit of the
// first case: xT = 0.062 x 100 kVA / (400 V)² = 0.03875, KT = 0.95 x 1.1 / (1 + 0.6 xT) = 1.02126
// (IEC 60909-0, 6.3.3), so 1.1 U0 / |Zq + KT ZT + 10 mm² at 20 °C| = 1762.53 A (before 1437.7 A; 1755.5 A
// with the fuse and its terminals).
TEST_F(MaximaleKortsluitstroom, TransformerCorrectionOnAStepUpTransformer) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2&, lijst5& v) {
                                            v.stepup.kVA = 100;
                                            v.stepup.overzet = 1;
                                            v.stepup.keuze_RX_opgegeven = true;
                                            v.stepup.R_stepup = 0.016;
                                            v.stepup.X_stepup = 0.062;
                                          }});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, 10);
  const double KT = 0.95 * 1.1 / (1 + 0.6 * 0.062 * 100e3 / (400.0 * 400.0));
  EXPECT_NEAR(KT, 1.02126, 1e-5);
  EXPECT_NEAR(geef_correctiefactor_transformator(enkel_circuit, enkel_veiligheid.stepup), KT, 1e-12);
  const Z max = Zq(10, c_max, 0.1) + KT * Z(0.016, 0.062) + geleider(1.83, 0.082, 50, 20);
  EXPECT_NEAR(c_max * U0 / std::abs(max), 1762.53, 0.05);
  EXPECT_NEAR(u.Ikmax, c_max * U0 / std::abs(max), 0.1);
}

// An extra supply cable of 100 m, 16 mm² with a 6 mm² copper screen, at 30 °C, before the circuit of
// the first case: the fault current returns over the screen, so the extra cable adds per conductor
// half of phase plus screen, as a neutral would, and the circuit's cable becomes 16 mm² to let the
// 63 A fuse-link clear within 5 s (before: 10 mm² on 393.9 A):
// Rf = 1.15 x 0.1 x 1.0393 = 0.119520, Rs = 0.017241 / 6 x 100 x 1.0393 = 0.298643 (a screen takes the
// copper resistivity of the settings, no IEC 60228 size correction), (Rf + Rs) / 2 = 0.209081 ohm,
// X (0.0079 + 0.0088) / 2 ohm; its device at 20 x 63 A adds 0.00005 x 1.2 / 2 ohm, and the extra cable
// raises the devices' own: 0.001 x 1.2 / 2 + 0.0001 x 1.2 / 2 + terminals 0.00025 = 0.00091 ohm.
// Before: Rf (1 + Rs) = 0.155213 ohm.
TEST_F(MaximaleKortsluitstroom, ScreenedExtraSupplyCableAddsPhaseAndScreen) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2&, lijst5& v) {
                                            lijst514& e = v.extrakabel[1];
                                            e.lengte = 100;
                                            e.doorsnedenr = nr_van(16);
                                            e.parallel = 1;
                                            e.afscherming = afscherming_vaste_doorsnede;
                                            e.afgeschermdvastedoorsnedenr = nr_van(6);
                                            e.adertemp = 30;
                                            e.cu_ipv_al = true;
                                          }});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, 16);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  const double Rf = 1.15 * 0.1 * (1 + alfa * 10), Rs = 0.017241 / 6 * 100 * (1 + alfa * 10);
  EXPECT_NEAR((Rf + Rs) / 2, 0.209081, 1e-6);
  const Z extra = Z((Rf + Rs) / 2 + 0.00005 * 1.2 / 2, (0.0079 + 0.0088) / 2);
  // The conductors at 90 °C, the supply once (before 362.4 A: operating temperature, supply twice).
  const Z min = 2.0 * geleider(1.15, 0.079, 50, 90) + Zq(5, c_min, 0.7) + 2.0 * (Z(0.00091, 0) + extra);
  EXPECT_NEAR(c_min * U0 / std::abs(min), 368.8, 0.05);
  EXPECT_NEAR(u.Ikmin, c_min * U0 / std::abs(min), 0.1);
}

// The same circuits behind 20 m of 95 mm² copper from the 10 kA supply (0.193 + j0.0707 ohm/km, at 20 °C
// for the largest current): 0.00386 + j0.001414 ohm ahead of the board, 2.5 mm² on the withstand as before.
// Neither the circuit's own device (C16 0.005/2, C2 0.5/2, a breaker of at most 2 A, with the terminals'
// 2 x 0.0015 / 1.2) nor the fifth of it the program adds for an extra supply cable, which stands for what
// it assumes ahead of the board, enter the largest current (IEC 60909-0 has neither):
//  1.1 U0 / |Zq + extra + 2.5 mm² at 20 °C| = 1615.33 A for both. Before (at R/X 0.7): the C16 1461.2 A,
//  with its own device only 1465.37 A; the C2 540.8 A, with its own device only 605.07 A (its half ohm took
//  60 % off).
TEST_F(MaximaleKortsluitstroom, ExtraSupplyCableAddsNoAssumedShareToTheLargestCurrent) {
  struct Geval {
    double kW, In;
  };
  for (const Geval g : {Geval{10, 16}, Geval{1.2, 2}}) {
    SCOPED_TRACE(g.In);
    const Runuitkomst u = bereken_volledig({mcb_C, g.kW, 0.99, 20, 10, 0, 0, [](lijst1&, lijst2&, lijst5& v) {
                                              lijst514& e = v.extrakabel[1];
                                              e.lengte = 20;
                                              e.doorsnedenr = nr_van(95);
                                              e.parallel = 1;
                                              e.nul = 1;
                                              e.adertemp = 30;
                                              e.cu_ipv_al = true;
                                            }});
    ASSERT_FALSE(u.afbreken);
    ASSERT_EQ(u.In, g.In);
    ASSERT_EQ(u.mm2, 2.5);
    const Z max = Zq(10, c_max, 0.1) + Z(0.00386, 0.001414) + geleider(7.41, 0.11, 20, 20);
    EXPECT_NEAR(c_max * U0 / std::abs(max), 1615.33, 0.01);
    EXPECT_NEAR(u.Ikmax, c_max * U0 / std::abs(max), 0.1);
  }
}

}  // namespace
