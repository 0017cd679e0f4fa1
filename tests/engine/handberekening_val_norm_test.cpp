// The voltage drop of whole circuits, from the supply to the load, through the calculation run on the
// shipped data against hand calculations:
//  - the drop of IEC 60364-5-52 Annex G, u = b (R cos φ + X sin φ) Ib with b = 1 three-phase (√3 over
//    the line voltage) and b = 2 on DC (no reactance), in % of the voltage; n cables in parallel each
//    carry Ib / n and warm by it;
//  - R at the conductor's operating temperature Ta + (Tmax - Ta) (I / Iz)², R20 of IEC 60228 class 2,
//    α 0.00393, times 1 + ys + yp of IEC 60287-1-1 with the cores touching through their IEC 60502-1
//    insulation (and a sheath of 0.035 D + 1 mm, at least 1.4 mm, on single cores);
//  - X per conductor ω 2·10⁻⁷ (0.25 + ln(2 s / d)), d the round conductor of the area, s the axis
//    distance: d + 2 walls in a multicore cable, 2^(4/3) De for single cores flat spaced one diameter;
//  - Iz of IEC 60364-5-52: B.52.12 (XLPE Cu, E multicore 3 loaded 70 mm² 246 A, 95 mm² 298 A, 150 mm²
//    399 A; G spaced horizontal 95 mm² 430 A, 240 mm² 781 A, 300 mm² 902 A), B.52.5 (C, 2 loaded,
//    25 mm² 138 A, 35 mm² 171 A), B.52.20 (two cables touching on a perforated tray 0.88); a gG fuse
//    asks Iz >= 1.6 In / 1.45 (IEC 60269-1);
//  - the size the drop decides is the smallest whose drop meets the limit, with the fewest cables.
#include <cmath>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

constexpr double pi = 3.14159265358979;
constexpr double wortel3 = 1.7320508075688772;

struct Kern {
  double S, R20, t;  // mm², ohm/km, XLPE wall of IEC 60502-1 [mm]
};

double d_geleider(const Kern& k) {
  return std::sqrt(4 * k.S / pi);
}

// The diameter over the sheath of a single core.
double De(const Kern& k) {
  const double D = d_geleider(k) + 2 * k.t;
  return D + 2 * std::max(1.4, 0.035 * D + 1.0);
}

// Reactance [ohm/m] per conductor at 50 Hz for an axis distance s [mm].
double X_bij(const Kern& k, double s) {
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / d_geleider(k)));
}

double X_meeraderig(const Kern& k) {
  return X_bij(k, d_geleider(k) + 2 * k.t);
}

double X_plat_op_afstand(const Kern& k) {
  return X_bij(k, 2 * std::cbrt(2.0) * De(k));
}

// AC resistance [ohm/m] at T: IEC 60287-1-1 skin and proximity of three cores touching at axis distance s.
double R_ac(const Kern& k, double T, double s) {
  const double R = k.R20 * 1e-3 * hand::heet(T);
  const double x2 = 8 * pi * 50 / R * 1e-7, x4 = x2 * x2;
  const double F = x4 / (192 + 0.8 * x4);
  const double r2 = std::pow(d_geleider(k) / s, 2);
  return R * (1 + F + F * r2 * (0.312 * r2 + 1.18 / (F + 0.27)));
}

// Three-phase drop [%] of Ib over L m of n cables.
double du_3f(double Ib, double L, int n, double R, double X, double cos) {
  return wortel3 * Ib * L * (R * cos + X * std::sqrt(1 - cos * cos)) / n / 400 * 100;
}

using HandVal = VolledigeRun;

// 1. A load of 100 kW at cos 0.45 (an uncompensated furnace) on 3 x 400 V: Ib = 100000 / (√3 400 0.45)
// = 320.75 A, gG 355 (I2 568 A), Iz >= 391.7 A. XLPE Cu single cores flat on a ladder, spaced one
// diameter (G), 30 °C, 150 m, 3.28 % allowed. By current 95 mm² (430 A). At sin φ 0.893 the reactance
// weighs: X = 0.138-0.141 ohm/km whatever the size, so the drop falls slowly with it:
//   240 mm²: T = 30 + 60 (320.75 / 781)² = 40.1 °C, R_ac 0.0846, X 0.1381 ohm/km: 3.36 % > 3.28;
//   300 mm²: T = 30 + 60 (320.75 / 902)² = 37.6 °C, R_ac 0.0684, X 0.1371 ohm/km: 3.19 %.
// 300 mm² by the drop, four sizes above what the current asks; the X sin φ part is 80 % of it.
TEST_F(HandVal, LowPowerFactorOnSpacedSingleCoresTheReactanceDecides) {
  const double Ib = 100000 / (wortel3 * 400 * 0.45);
  const Runuitkomst u =
      bereken_volledig({gG_NH, 100, 0.45, 150, 3.28, 20, 10, [](lijst1& c, lijst2& k, lijst5& v) {
                          c.RX_is_standaard = false;
                          c.RX = 0.2;
                          zet_kabeltype(k, xlpe_koper);
                          k.een_aderig = true;
                          k.legwijze = legwijze_EF;
                          k.configuratie = 5;  // ladder
                          k.naast_elkaar = 1;
                          k.temp_amb = 30;
                          k.platvlakgelegd = true;
                          k.vertikaalgelegd = false;
                          k.onderlinge_afstand = 1;
                          k.aarde = 1;
                          k.nul = 0;
                          k.extraAardedraadweerstand_R = 0;
                          v.limiterend = 0;
                        }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.05);
  EXPECT_EQ(u.In, 355);
  EXPECT_NEAR(u.I2, 568, 0.5);
  EXPECT_EQ(u.mm2, 300);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
  EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("Voltage drop over the cable"))) << u.s_keuze.toStdString();
  EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, 902, 0.5);
  const double T = 30 + 60 * std::pow(Ib / 902, 2);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const Kern k300{300, 0.0601, 1.8}, k240{240, 0.0754, 1.7};
  const double du = du_3f(Ib, 150, 1, R_ac(k300, T, De(k300)), X_plat_op_afstand(k300), 0.45);
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
  EXPECT_LE(k.du_over_kabel, 3.28);
  // One size less would not do.
  const double T240 = 30 + 60 * std::pow(Ib / 781, 2);
  EXPECT_GT(du_3f(Ib, 150, 1, R_ac(k240, T240, De(k240)), X_plat_op_afstand(k240), 0.45), 3.28);
}

// 2. 200 kW at cos 0.9: Ib = 320.75 A, gG 355 (I2 568 A), Iz >= 391.7 A. XLPE Cu multicore alone on a
// perforated tray (E), 30 °C, 260 m, 5 %, the largest size the user allows 150 mm² (399 A by current).
//   1 x 150 mm²: T = 30 + 60 (320.75 / 399)² = 68.8 °C, R_ac 0.1501, X 0.0708 ohm/km: 5.99 %;
//   2 x 70 mm², each 160.4 A, Iz 246 x 0.88 = 216.5 A (2 x 216.5 = 433 A >= 391.7), T = 62.9 °C, R_ac
//   0.3143, X 0.0724: 5.68 %;
//   2 x 95 mm², Iz 298 x 0.88 = 262.2 A, T = 30 + 60 (160.4 / 262.2)² = 52.4 °C, R_ac 0.2192, X 0.0707:
//   4.12 %.
// Two cables of 95 mm² by the drop. Before, the second cable the drop added was not grouped with the
// first: 298 A each and 47.4 °C, the drop 1.6 % low.
TEST_F(HandVal, TheDropAsksASecondCable) {
  const double Ib = 200000 / (wortel3 * 400 * 0.9);
  const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, 260, 5, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            zet_kabeltype(k, xlpe_koper);
                                            k.legwijze = legwijze_EF;
                                            k.configuratie = 4;  // perforated tray
                                            k.naast_elkaar = 1;
                                            k.onderlinge_afstand = 0;
                                            k.aantalbanen_eronder = 0;
                                            k.temp_amb = 30;
                                            k.nul = 1;
                                            k.aarde = 1;
                                            k.doorsnedemax_gekozen = nr_van(150);
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.05);
  EXPECT_EQ(u.In, 355);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
  const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_NEAR(Iz, 298 * 0.88, 0.5);
  const double T = 30 + 60 * std::pow(Ib / 2 / Iz, 2);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const Kern k95{95, 0.193, 1.1}, k70{70, 0.268, 1.1}, k150{150, 0.124, 1.4};
  const auto s = [](const Kern& c) { return d_geleider(c) + 2 * c.t; };
  const double du = du_3f(Ib, 260, 2, R_ac(k95, T, s(k95)), X_meeraderig(k95), 0.9);
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
  // Neither one cable of the largest size nor two of the size below.
  const double T150 = 30 + 60 * std::pow(Ib / 399, 2), T70 = 30 + 60 * std::pow(Ib / 2 / (246 * 0.88), 2);
  EXPECT_GT(du_3f(Ib, 260, 1, R_ac(k150, T150, s(k150)), X_meeraderig(k150), 0.9), 5);
  EXPECT_GT(du_3f(Ib, 260, 2, R_ac(k70, T70, s(k70)), X_meeraderig(k70), 0.9), 5);
}

// 3. A 220 V DC motor of 11 kW (the program's efficiency 87 %): Ib = 11000 / (0.87 x 220) = 57.47 A,
// gG 63; XLPE Cu clipped direct (C), 30 °C, 100 m, 5 %, the return reduced (IEC 60502-1: 16 mm² beside
// 25 and 35). Both conductors carry the current, the 16 mm² return (107 A) the hotter one: drop
// Ib L (Rl + Rr) / U at the return's temperature.
//   25 + 16 mm²: T = 30 + 60 (57.47 / 107)² = 47.3 °C: 57.47 x 0.1 x (0.727 + 1.15) x 1.1073 / 220 = 5.43 %;
//   35 + 16 mm²: 57.47 x 0.1 x (0.524 + 1.15) x 1.1073 / 220 = 4.84 %, 35 mm² by the drop (the line at
//   its own 36.8 °C would give 4.79 %).
// The start draws 1.5 In on DC (the defaults file's starting current) over the same two conductors: 1.5
// x 4.84 = 7.26 %, within the 8 % allowed at the start. Printed at the line's size both ways, it was
// 1.5 x 2 x 0.524 / (0.524 + 1.15) x 4.66 = 4.38 %, the reduced return left out.
TEST_F(HandVal, DcMotorStartingDropOverAReducedReturn) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 11, 1.0, 100, 5, 4, 3.6, [](lijst1& c, lijst2& k, lijst5& v) {
                          c.acdc_is_ac = false;
                          c.fasen_is_3 = false;
                          c.Unet = 220;
                          c.RX_is_standaard = true;
                          c.aanlooptijd = 0;
                          v.limiterend = 0;
                          hand::standaardmotor(c, v, circuit_motor_direct);
                          zet_kabeltype(k, xlpe_koper);
                          k.legwijze = legwijze_C;
                          k.naast_elkaar = 1;
                          k.temp_amb = 30;
                          k.nul = 2;
                          k.aarde = 1;
                          k.dumax_motor_start = 8;
                          k.doeGeen_dumax_motor_start = false;
                        }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  const double Ib = 11000 / (0.87 * 220);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 1e-6);
  EXPECT_EQ(u.In, 63);
  EXPECT_EQ(u.mm2, 35);
  EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
  const double T = 30 + 60 * std::pow(Ib / 107, 2);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const double du = Ib * 0.1 * (0.524 + 1.15) * hand::heet(T) / 220 * 100;
  EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
  EXPECT_GT(Ib * 0.1 * (0.727 + 1.15) * hand::heet(T) / 220 * 100, 5);
  EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, 1.5 * du, 0.01 * du);
  EXPECT_LE(k.du_over_kabel_tijdens_motor_start, 8);
}

// 4. 30 kW at cos 0.85 on 3 x 400 V, all of it on one phase (asymmetrie 100 %): Ib = 50.94 A, gG 63
// (Iz >= 69.5 A), XLPE Cu multicore with a full neutral clipped direct (C), 30 °C, 120 m, 5 %. Annex G
// takes a three-phase circuit with its neutral wholly unbalanced as single-phase, b = 2: the drop is
// twice the balanced one.
//   10 mm² (71 A): T = 60.9 °C, R 2.124, X 0.082 ohm/km: balanced 4.89 %, unbalanced 9.79 %;
//   16 mm² (96 A): T = 46.9 °C, R 1.272, X 0.079: 2 x 2.97 = 5.94 %;
//   25 mm² (119 A): T = 41.0 °C, R 0.787, X 0.0767 (d 5.64 mm, s = d + 2 x 0.9): 2 x 1.878 = 3.76 %.
// 25 mm² by the drop; before, 10 mm² passed at 4.89 % and the loaded phase lost 9.8 %.
TEST_F(HandVal, AWhollyUnbalancedLoadDropsAsASinglePhaseOne) {
  const double Ib = 30000 / (wortel3 * 400 * 0.85);
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 120, 5, 10, 5, [](lijst1& c, lijst2& k, lijst5&) {
                                            xlpe_koper_op_c(k);
                                            c.asymmetrie = 100;
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
  EXPECT_EQ(u.In, 63);
  EXPECT_EQ(u.mm2, 25);
  EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
  EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("Voltage drop over the cable"))) << u.s_keuze.toStdString();
  const double T = 30 + 60 * std::pow(Ib / 119, 2);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const Kern k25{25, 0.727, 0.9}, k16{16, 1.15, 0.7};
  const auto s = [](const Kern& c) { return d_geleider(c) + 2 * c.t; };
  const double du = 2 * du_3f(Ib, 120, 1, R_ac(k25, T, s(k25)), X_meeraderig(k25), 0.85);
  EXPECT_NEAR(du, 3.76, 0.01);
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
  // 16 mm² would not do: the loaded phase drops twice its balanced figure.
  const double T16 = 30 + 60 * std::pow(Ib / 96, 2);
  EXPECT_GT(2 * du_3f(Ib, 120, 1, R_ac(k16, T16, s(k16)), 0.079e-3, 0.85), 5);
}

// 5. The drop asked at the capacity Iz instead of Ib (the conductors then at their 90 °C) is that of the
// size laid at its own Iz. The 30 kW feeder of 4., balanced, 95 m, by current 10 mm² (71 A):
//   10 mm² at 71 A: R 2.333, X 0.082 ohm/km: 5.92 %;
//   16 mm² at 96 A: R 1.466, X 0.079: 5.09 % (at the 71 A of 10 mm² it is 3.46 %, which passed);
//   25 mm² at 119 A: R 0.927, X 0.0767: 4.06 %.
TEST_F(HandVal, TheDropAtIzIsThatOfTheSizeLaidAtItsOwnIz) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 95, 5, 10, 5, [](lijst1&, lijst2& k, lijst5&) {
                                            xlpe_koper_op_c(k);
                                            k.spanningsverlies_bij_stroom_iz = true;
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_EQ(u.mm2, 25);
  EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
  EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, 119, 0.5);
  const Kern k25{25, 0.727, 0.9}, k16{16, 1.15, 0.7};
  const auto s = [](const Kern& c) { return d_geleider(c) + 2 * c.t; };
  const double du = du_3f(119, 95, 1, R_ac(k25, 90, s(k25)), X_meeraderig(k25), 0.85);
  EXPECT_NEAR(du, 4.06, 0.01);
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
  EXPECT_GT(du_3f(96, 95, 1, R_ac(k16, 90, s(k16)), 0.079e-3, 0.85), 5);
}

}  // namespace
