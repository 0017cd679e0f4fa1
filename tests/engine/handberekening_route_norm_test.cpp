// Whole 400/230 V TN circuits through the calculation run on the shipped data, with a second route, an
// extra supply cable and cables in the ground, every figure worked by hand:
//  - Iz: IEC 60364-5-52 B.52.5 (three loaded, XLPE Cu: C 50 mm² 179 A, D1 in ducts 50 mm² 135 A,
//    70 mm² 167 A, D2 direct 70 mm² 188 A), B.52.12 (E multicore 70 mm² 246 A), soil B.52.16 (1.0 at
//    2.5 K·m/W), ground 20 °C and air 30 °C (B.52.15, B.52.14: 1.0), depth 0.7 m, grouping B.52.19; a gG
//    fuse (I2 = 1.6 In, IEC 60269-1) asks Iz >= I2 / 1.45; on two routes the weaker route decides;
//  - each route at its own operating temperature Ta + (Tmax - Ta) (Ib / Iz)², R20 of IEC 60228 class 2,
//    alpha 0.00393, the reactance of the construction (X_bouw); the drop (Annex G) sqrt(3) Ib L (R cos + X
//    sin) / U;
//  - fault currents (IEC 60909-0): supply 20 / 10 kA split from c U0 / I"k, for the largest currents at
//    R/X 0.1 (a network feeder of unknown resistance, 6.2), for the smallest at the program's proposal
//    0.5; the largest at c 1.1 with the conductors at 20 °C (extra supply cables included), the smallest
//    at c 0.95 over line and protective core at 90 °C (an extra supply cable at its entered temperature)
//    with the source once; a 100 to 199 A fuse 0.2 mOhm per conductor;
//  - disconnection within 5 s (IEC 60364-4-41 Table 41.1, distribution circuit); withstand k² S² with
//    k 143 (IEC 60364-4-43 Table 43A).
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "testcircuit.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int C = 5, D = 6, EF = 7;
constexpr int mcb_D = 24;  // the catalogue's D-curve breaker
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double pi = 3.14159265358979;
constexpr double sin85 = 0.5267826876;

double R_hot(double R20_km, double T) {
  return R20_km * 1e-3 * hand::heet(T);
}

// Reactance [ohm/m] of a multicore cable from its construction: round conductors of the area, axis
// distance d + 2 x the IEC 60502-1 XLPE wall, internal part included.
double X_bouw(double S, double wand) {
  const double d = std::sqrt(4 * S / pi), s = d + 2 * wand;
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / d));
}

cplx Zq(double c, double kA) {
  return hand::bron(c, U0, kA, c > 1 ? 0.1 : 0.5);
}

double du_3f(double Ib, double L, double R_m, double X_m) {
  return std::sqrt(3.0) * Ib * L * (R_m * 0.85 + X_m * sin85) / 400 * 100;
}

void zet_grond(lijst2& k, bool in_buis, int circuits) {
  k.legwijze = D;
  k.grondkabel_is_in_buis = in_buis;
  k.meerderebuizenindegrond = in_buis && circuits > 1;
  k.temp_amb = 20;
  k.grondweerstand_d = 2.5;
  k.grondkabeldiepte = 0.7;
  k.naast_elkaar = circuits;
  k.onderlinge_afstand = 0;
  k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
}

struct HandRoute : VolledigeRun {
  // XLPE copper multicore alone on a perforated tray (E) at 30 °C: route 1 of most cases here.
  static void op_goot(lijst2& k) {
    zet_kabeltype(k, xlpe_koper);
    k.legwijze = EF;
    k.configuratie = 4;
    k.naast_elkaar = 1;
    k.onderlinge_afstand = 0;
    k.aantalbanen_eronder = 0;
    k.temp_amb = 30;
  }
};

// 1. 80 kW at cos 0.85 on 3 x 400 V: Ib = 80000 / (sqrt(3) 400 0.85) = 135.85 A, gG 160 (I2 256 A),
// Iz >= 176.6 A. XLPE Cu multicore, route 1 alone on a perforated tray (E) 40 m at 30 °C, route 2 direct
// in the ground (D2) 60 m, 20 °C, 2.5 K·m/W, 0.7 m. 50 mm²: D2 153 A < 176.6; 70 mm²: E 246 A, D2 188 A,
// the ground route decides. T1 = 30 + 60 (135.85 / 246)² = 48.3 °C, T2 = 20 + 70 (135.85 / 188)² =
// 56.6 °C; R20 0.268 ohm/km, X 0.0724 ohm/km: dU1 = 0.685 %, dU2 = 1.054 %, together 1.740 %.
// Largest at the end, 100 m at 20 °C: 1.1 x 230.9 / |Zq(20 kA) + 100 m (0.268 + j0.0724) + 0.2 mOhm|
// = 7.35 kA; smallest over line and protective core at 90 °C: 0.95 x 230.9 / |Zq(10 kA) + 2 x 100 m
// (0.268 x 1.2751 + j0.0724) + 0.4 mOhm| = 2.56 kA. k² S² = 143² x 70² = 100 MA²s.
TEST_F(HandRoute, TrayThenDirectInTheGround) {
  const double Ib = 80000 / (std::sqrt(3.0) * 400 * 0.85);
  const Runuitkomst u = bereken_volledig({gG_NH, 80, 0.85, 40, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            op_goot(k);
                                            k.dubbele_legwijze = true;
                                            lijst2& k2 = enkel_kabel_route2;
                                            k2.lengte = 60;
                                            zet_grond(k2, false, 1);
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  const lijst2& k2 = enkel_kabel_route2;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
  EXPECT_EQ(u.In, 160);
  EXPECT_NEAR(u.I2, 256, 0.5);
  EXPECT_EQ(u.mm2, 70);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_EQ(k2.doorsnedenr, k.doorsnedenr);
  EXPECT_EQ(k2.parallel, 1);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_TRUE(k.dubbele_legwijze_route_is_2);

  const double Iz1 = k.iz_kabel_tabelA52_config_en_legfaktoren;
  const double Iz2 = k2.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_NEAR(Iz1, 246, 0.5);
  EXPECT_LE(k2.f_grondweerstand, 1.0 + 1e-9);
  EXPECT_NEAR(Iz2, 188, 0.5);
  const double T1 = 30 + 60 * std::pow(Ib / 246, 2), T2 = 20 + 70 * std::pow(Ib / 188, 2);
  EXPECT_NEAR(k.kbl_adertemp, T1, 0.6);
  EXPECT_NEAR(k2.kbl_adertemp, T2, 0.6);
  const double X70 = X_bouw(70, 1.1);
  const double du1 = du_3f(Ib, 40, R_hot(0.268, T1), X70), du2 = du_3f(Ib, 60, R_hot(0.268, T2), X70);
  EXPECT_NEAR(k.du_over_kabel1, du1, 0.01 * du1);
  EXPECT_NEAR(k.du_over_kabel2, du2, 0.01 * du2);
  EXPECT_NEAR(k.du_over_kabel, du1 + du2, 0.01 * (du1 + du2));

  const double R = 100 * 0.268e-3, X = 100 * X70;
  const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, 20) + cplx(R + 0.0002, X));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  EXPECT_NEAR(u.Ik_automaat, 20000, 200);
  const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, 10) + cplx(2 * R * 1.2751 + 0.0004, 2 * X));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5);
  EXPECT_GT(enkel_circuit.kortsluitstroom_afschakeltijd, 0);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
  EXPECT_EQ(k.K2S2, QStringLiteral("1.0E+8"));
  EXPECT_EQ(k.k_kabelfaktor, QStringLiteral("143"));
}

// 2. Three circuits in single-way ducts touching in the ground (D1), 20 °C, 2.5 K·m/W, 0.7 m, 80 m.
// 50 kW at cos 0.85: Ib = 84.90 A, gG 100 (I2 160 A), Iz >= 110.3 A. B.52.19 gives 0.75 for three
// multicore cables in ducts touching: 50 mm² 135 x 0.75 = 101.3 A, 70 mm² 167 x 0.75 = 125.3 A. The
// program takes the lower direct-burial grouping (B.52.18) and 0.9 for several ducts (the safe side):
// 95 mm², D1 197 A x 0.64 x 0.9 = 113.5 A. T = 20 + 70 (84.90 / 113.5)² = 59.2 °C, R20 0.193, X 0.0707
// ohm/km: dU = 0.666 %. Largest at the end 1.1 x 230.9 / |Zq(20 kA) + 80 m (0.193 + j0.0707) +
// 0.2 mOhm| = 10.20 kA, smallest 0.95 x 230.9 / |Zq(10 kA) + 2 x 80 m (0.193 x 1.2751 + j0.0707) +
// 0.4 mOhm| = 3.75 kA.
TEST_F(HandRoute, ThreeCircuitsInDuctsInTheGround) {
  const double Ib = 50000 / (std::sqrt(3.0) * 400 * 0.85);
  const Runuitkomst u = bereken_volledig({gG_NH, 50, 0.85, 80, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            zet_kabeltype(k, xlpe_koper);
                                            zet_grond(k, true, 3);
                                          }});
  ASSERT_FALSE(u.afbreken);
  // The tip to lay the cables apart.
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("rather large cable size")));
  test_presenter().meldingen.clear();
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
  EXPECT_EQ(u.In, 100);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_LE(k.f_naastelkaar, 0.75);
  EXPECT_LE(k.f_grondweerstand, 1.0 + 1e-9);
  EXPECT_DOUBLE_EQ(k.f_gronddiepte, 1.0);
  EXPECT_DOUBLE_EQ(k.f_omgevingstemp, 1.0);
  const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_NEAR(Iz, 197 * 0.64 * 0.9, 0.5);
  EXPECT_GE(Iz, 160 / 1.45);
  const double T = 20 + 70 * std::pow(Ib / Iz, 2);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const double X95 = X_bouw(95, 1.1);
  const double du = du_3f(Ib, 80, R_hot(0.193, T), X95);
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
  const double R = 80 * 0.193e-3, X = 80 * X95;
  const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, 20) + cplx(R + 0.0002, X));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, 10) + cplx(2 * R * 1.2751 + 0.0004, 2 * X));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
  EXPECT_GT(enkel_circuit.kortsluitstroom_afschakeltijd, 0);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
  EXPECT_EQ(k.K2S2, QStringLiteral("1.8E+8"));
}

// 3. The 80 kW circuit (gG 160, Iz >= 176.6 A) clipped direct (C, 30 °C, B.52.5 50 mm² 179 A), 60 m,
// behind an extra supply cable of 50 m 95 mm² Cu multicore entered at 70 °C (R 0.193 x 1.1965, X
// 0.0707 ohm/km). Extra cable: dU = sqrt(3) 135.85 x 50 (0.2309 x 0.85 + 0.0707 x 0.527) / 400 =
// 0.687 %. Cable: T = 30 + 60 (135.85 / 179)² = 64.6 °C, R 0.387 x 1.1751, X 0.0733: dU = 1.501 %.
// Largest at the device with the extra cable at 20 °C: 1.1 x 230.9 / |Zq(20 kA) + 50 m (0.193 + j0.0707)|
// = 13.0 kA; at the end + 60 m (0.387 + j0.0733) + 0.2 mOhm: 6.35 kA. Smallest: the extra cable's line
// and protective conductor at 70 °C, the cable's at 90 °C: 0.95 x 230.9 / |Zq(10 kA) + 2 x 50 m
// (0.2309 + j0.0707) + 2 x 60 m (0.387 x 1.2751 + j0.0733) + 0.4 mOhm| = 2.21 kA.
TEST_F(HandRoute, BehindAnExtraSupplyCable) {
  const double Ib = 80000 / (std::sqrt(3.0) * 400 * 0.85);
  const Runuitkomst u = bereken_volledig({gG_NH, 80, 0.85, 60, 0, 20, 10, [](lijst1&, lijst2& k, lijst5& v) {
                                            zet_kabeltype(k, xlpe_koper);
                                            k.legwijze = C;
                                            k.naast_elkaar = 1;
                                            k.temp_amb = 30;
                                            zet_voedingskabel_koper(v.extrakabel[1], 50, nr_van(95), 70);
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_EQ(u.In, 160);
  EXPECT_EQ(u.mm2, 50);
  EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, 179, 0.5);
  const double T = 30 + 60 * std::pow(Ib / 179, 2);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const double Xe = X_bouw(95, 1.1), X50 = X_bouw(50, 1.0);
  const double du_e = du_3f(Ib, 50, R_hot(0.193, 70), Xe);
  EXPECT_NEAR(k.du_over_extrakabel, du_e, 0.015 * du_e);
  const double du = du_3f(Ib, 60, R_hot(0.387, T), X50);
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);

  const cplx Ze20(50 * 0.193e-3, 50 * Xe);
  const double Ik_dev = 1.1 * U0 / std::abs(Zq(1.1, 20) + Ze20);
  EXPECT_NEAR(u.Ik_automaat, Ik_dev, 0.015 * Ik_dev);
  const double R = 60 * 0.387e-3, X = 60 * X50;
  const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, 20) + Ze20 + cplx(R + 0.0002, X));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  const cplx Ze70(50 * R_hot(0.193, 70), 50 * Xe);
  const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, 10) + 2.0 * Ze70 + cplx(2 * R * 1.2751 + 0.0004, 2 * X));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
  EXPECT_EQ(k.K2S2, QStringLiteral("5.1E+7"));
}
// 4. The 80 kW circuit (gG 160, Iz >= 176.6 A) behind the same extra supply cable, route 1 the weaker: a
// perforated tray (E) 40 m at 45 °C with five other cables touching (B.52.14 0.87, B.52.20 0.76; the
// program sqrt(45/60) = 0.866 and 0.73), route 2 direct in moist soil (D2) 60 m, 1.0 K·m/W (B.52.16 1.5;
// the program 1.39), 20 °C, 0.7 m. 70 mm²: E 246 x 0.87 x 0.76 = 162.7 A < 176.6; 95 mm²: E 298 x 0.866
// x 0.73 = 188.4 A, D2 226 x 1.39 = 313 A: route 1 decides. T1 = 45 + 45 (135.85 / 188.4)² = 68.4 °C,
// T2 = 20 + 70 (135.85 / 313.4)² = 33.2 °C, R20 0.193, X 0.0707 ohm/km: dU1 = 0.547 %, dU2 = 0.740 %,
// the extra cable 0.687 %. Largest at the end 1.1 x 230.9 / |Zq(20 kA) + 50 m + 100 m (0.193 + j0.0707)
// + 0.2 mOhm| = 6.64 kA; smallest 0.95 x 230.9 / |Zq(10 kA) + 2 x 50 m (0.2309 + j0.0707) + 2 x 100 m
// (0.193 x 1.2751 + j0.0707) + 0.4 mOhm| = 2.38 kA.
TEST_F(HandRoute, WeakerRouteInAirWithAnExtraSupplyCable) {
  const double Ib = 80000 / (std::sqrt(3.0) * 400 * 0.85);
  const Runuitkomst u = bereken_volledig({gG_NH, 80, 0.85, 40, 0, 20, 10, [](lijst1&, lijst2& k, lijst5& v) {
                                            zet_kabeltype(k, xlpe_koper);
                                            k.legwijze = EF;
                                            k.configuratie = 4;
                                            k.naast_elkaar = 6;
                                            k.onderlinge_afstand = 0;
                                            k.aantalbanen_eronder = 0;
                                            k.temp_amb = 45;
                                            k.dubbele_legwijze = true;
                                            lijst2& k2 = enkel_kabel_route2;
                                            k2.lengte = 60;
                                            zet_grond(k2, false, 1);
                                            k2.grondweerstand_d = 1.0;
                                            zet_voedingskabel_koper(v.extrakabel[1], 50, nr_van(95), 70);
                                          }});
  ASSERT_FALSE(u.afbreken);
  // The tip to lay the cables apart.
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("rather large cable size")));
  test_presenter().meldingen.clear();
  const lijst2& k = enkel_kabel;
  const lijst2& k2 = enkel_kabel_route2;
  EXPECT_EQ(u.In, 160);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_EQ(k2.doorsnedenr, k.doorsnedenr);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_FALSE(k.dubbele_legwijze_route_is_2);
  EXPECT_LE(k.f_omgevingstemp, 0.87);
  EXPECT_LE(k.f_naastelkaar, 0.76);
  EXPECT_LE(k2.f_grondweerstand, 1.5);
  const double Iz1 = k.iz_kabel_tabelA52_config_en_legfaktoren;
  const double Iz2 = k2.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_NEAR(Iz1, 298 * std::sqrt(0.75) * 0.73, 0.5);
  EXPECT_GE(Iz1, 256 / 1.45);
  EXPECT_LE(Iz2, 226 * 1.5);
  EXPECT_NEAR(Iz2, 226 * std::sqrt(1.25 / 0.65), 1.0);
  const double T1 = 45 + 45 * std::pow(Ib / Iz1, 2), T2 = 20 + 70 * std::pow(Ib / Iz2, 2);
  EXPECT_NEAR(k.kbl_adertemp, T1, 0.6);
  EXPECT_NEAR(k2.kbl_adertemp, T2, 0.6);
  const double X95 = X_bouw(95, 1.1);
  const double du1 = du_3f(Ib, 40, R_hot(0.193, T1), X95), du2 = du_3f(Ib, 60, R_hot(0.193, T2), X95);
  EXPECT_NEAR(k.du_over_kabel1, du1, 0.01 * du1);
  EXPECT_NEAR(k.du_over_kabel2, du2, 0.01 * du2);
  EXPECT_NEAR(k.du_over_kabel, du1 + du2, 0.01 * (du1 + du2));
  const double du_e = du_3f(Ib, 50, R_hot(0.193, 70), X95);
  EXPECT_NEAR(k.du_over_extrakabel, du_e, 0.015 * du_e);

  const cplx Ze20(50 * 0.193e-3, 50 * X95), Ze70(50 * R_hot(0.193, 70), 50 * X95);
  const double R = 100 * 0.193e-3, X = 100 * X95;
  const double Ik_dev = 1.1 * U0 / std::abs(Zq(1.1, 20) + Ze20);
  EXPECT_NEAR(u.Ik_automaat, Ik_dev, 0.015 * Ik_dev);
  const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, 20) + Ze20 + cplx(R + 0.0002, X));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, 10) + 2.0 * Ze70 + cplx(2 * R * 1.2751 + 0.0004, 2 * X));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
  EXPECT_GT(enkel_circuit.kortsluitstroom_afschakeltijd, 0);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
  EXPECT_EQ(k.K2S2, QStringLiteral("1.8E+8"));
}

// 5. A second route hotter than its cable stands: 10 kW at cos 0.85, Ib = 16.98 A, gG 20 (I2 32 A), Iz
// >= 22.07 A. XLPE Cu multicore on a perforated tray (E), route 1 at 30 °C, route 2 typed at 95 °C. Its
// ambient is held to 90 - 5 = 85 °C as route 1's would be: sqrt((90 - 85) / 60) = 0.2887, B.52.12 E 10 mm²
// 75 A x 0.2887 = 21.7 A is short, 16 mm² 100 A x 0.2887 = 28.9 A. It was sized at 20 °C (2.5 mm²).
TEST_F(HandRoute, SecondRouteAboveItsCablesLimitIsHeldBelowIt) {
  const Runuitkomst u = bereken_volledig({gG_NH, 10, 0.85, 30, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            op_goot(k);
                                            k.dubbele_legwijze = true;
                                            lijst2& k2 = enkel_kabel_route2;
                                            k2.lengte = 20;
                                            k2.legwijze = EF;
                                            k2.configuratie = 4;
                                            k2.naast_elkaar = 1;
                                            k2.onderlinge_afstand = 0;
                                            k2.temp_amb = 95;
                                          }});
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const QString melding = test_presenter().meldingen[0].regel(0);
  EXPECT_TRUE(melding.contains("-20 to 85 °C") && melding.contains("(second route)")) << melding.toStdString();
  test_presenter().meldingen.clear();
  ASSERT_FALSE(u.afbreken);
  const lijst2& k2 = enkel_kabel_route2;
  EXPECT_EQ(u.In, 20);
  EXPECT_NEAR(u.I2, 32, 0.5);
  EXPECT_EQ(k2.temp_amb, 85);
  EXPECT_NEAR(k2.f_omgevingstemp, std::sqrt(5.0 / 60), 1e-9);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_NEAR(k2.iz_kabel_tabelA52_config_en_legfaktoren, 100 * std::sqrt(5.0 / 60), 0.5);
}

// The 80 kW circuit of case 1 (route 1 on a tray 40 m, route 2 direct in the ground 60 m, 70 mm²) with the
// drop asked at Iz, at most 3 %. The cable carries no more than its weaker route's Iz, D2 188 A: route 1
// then runs at 30 + 60 (188 / 246)² = 65.0 °C, route 2 at 90 °C; dU = 0.997 + 1.605 = 2.60 %, 70 mm²
// holds. At route 1's 246 A route 2 would run at 20 + 70 (246 / 188)² = 140 °C and drop 3.8 %: no size
// held that, the run stopped.
TEST_F(HandRoute, DropAtIzTakesTheWeakerRoutesIz) {
  const Runuitkomst u = bereken_volledig({gG_NH, 80, 0.85, 40, 3, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            op_goot(k);
                                            k.spanningsverlies_bij_stroom_iz = true;
                                            k.dubbele_legwijze = true;
                                            leg_route2_in_grond(60);
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 70);
  EXPECT_EQ(u.parallel, 1);
  const double X70 = X_bouw(70, 1.1);
  const double T1 = 30 + 60 * std::pow(188.0 / 246, 2);
  const double du = du_3f(188, 40, R_hot(0.268, T1), X70) + du_3f(188, 60, R_hot(0.268, 90), X70);
  EXPECT_NEAR(enkel_kabel.du_over_kabel, du, 0.01 * du);
}

// A second route switched on without a length (0 m, or a typed minus) lies nowhere: it is switched off with
// a warning and the cable is sized on route 1 alone, where its drop stopped the run with "Cable length=0".
// 80 kW on the tray, 40 m: 50 mm² E 192 A >= 176.6 A; T = 30 + 60 (135.85 / 192)² = 60.0 °C, R20 0.387
// ohm/km: dU = 0.99 %.
TEST_F(HandRoute, SecondRouteWithoutLengthIsSwitchedOff) {
  const double Ib = 80000 / (std::sqrt(3.0) * 400 * 0.85);
  for (const double L2 : {0.0, -60.0}) {
    const Runuitkomst u =
        bereken_volledig({gG_NH, 80, 0.85, 40, 0, 20, 10, [L2](lijst1&, lijst2& k, lijst5&) {
                            op_goot(k);
                            k.dubbele_legwijze = true;
                            leg_route2_in_grond(L2);
                          }});
    auto& meldingen = test_presenter().meldingen;
    ASSERT_EQ(meldingen.size(), 1u) << L2;
    EXPECT_TRUE(meldingen[0].regel(0).contains(QStringLiteral("second cable route has no length"))) << L2;
    meldingen.clear();
    ASSERT_FALSE(u.afbreken) << L2;
    EXPECT_FALSE(enkel_kabel.dubbele_legwijze);
    EXPECT_EQ(u.mm2, 50) << L2;
    const double T = 30 + 60 * std::pow(Ib / 192, 2);
    const double du = du_3f(Ib, 40, R_hot(0.387, T), X_bouw(50, 1.0));
    EXPECT_NEAR(enkel_kabel.du_over_kabel, du, 0.01 * du) << L2;
  }
}

// Sun on both routes, each at its own strength (the wind, sun and dust dialog): full sun costs 15 %
// (IEC 60287-1-1 estimate), a strength s the share s of it. 80 kW, Iz >= 176.6 A, both routes on a
// perforated tray (E) at 30 °C: route 1 at 0.3, 1 / (1 + 0.3 (1 / 0.85 - 1)) = 0.950; route 2 in full sun
// 0.85. 50 mm²: route 1 192 x 0.950 = 182.3 A holds, route 2 192 x 0.85 = 163.2 A does not; 70 mm²:
// route 2 246 x 0.85 = 209.1 A decides. Route 2 took route 1's strength and 50 mm² was laid.
TEST_F(HandRoute, EachRouteInTheSunAtItsOwnStrength) {
  const Runuitkomst u = bereken_volledig({gG_NH, 80, 0.85, 40, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            zet_kabeltype(k, xlpe_koper);
                                            for (lijst2* r : {&k, &enkel_kabel_route2}) {
                                              r->legwijze = EF;
                                              r->configuratie = 4;
                                              r->naast_elkaar = 1;
                                              r->onderlinge_afstand = 0;
                                              r->aantalbanen_eronder = 0;
                                              r->temp_amb = 30;
                                              r->eris_zon = 1;
                                            }
                                            k.eris_zon_faktor = 0.3;
                                            k.dubbele_legwijze = true;
                                            enkel_kabel_route2.lengte = 60;
                                            enkel_kabel_route2.eris_zon_faktor = 1.0;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 70);
  EXPECT_TRUE(enkel_kabel.dubbele_legwijze_route_is_2);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 246 / (1 + 0.3 * (1 / 0.85 - 1)), 0.5);
  EXPECT_NEAR(enkel_kabel_route2.iz_kabel_tabelA52_config_en_legfaktoren, 246 * 0.85, 0.5);
}

// Case 1 with the ground route's soil drying around the hot cable: route 2 decided at 70 mm² and decides
// again after the drying; the reason names the ground once ("(in ground) (in ground)" was shown).
TEST_F(HandRoute, SoilDryingOnTheSecondRouteNamesItOnce) {
  const Runuitkomst u = bereken_volledig({gG_NH, 80, 0.85, 40, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            op_goot(k);
                                            k.dubbele_legwijze = true;
                                            leg_route2_in_grond(60);
                                            enkel_kabel_route2.corrigerenvoorhogebedrijfstemp = true;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_GT(enkel_kabel_route2.grondweerstand_d_verhoogd, 2.5) << "the soil dried";
  EXPECT_TRUE(enkel_kabel.dubbele_legwijze_route_is_2);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Max. thermic cable load. (in ground)"));
}

// 6. A fault cleared slowly on two routes heats the conductors of both. 2 kW at cos 1 on 230 V behind a
// D16 (the user's minimum rating; its upper edge below 20 In: t = (19.75 x 16 / I)², I²t = 316² =
// 99.9 kA²s), supply 3 / 1 kA at R/X 0.5, distribution circuit (5 s). XLPE Cu 4 mm² (held), route 1 2 m on
// the tray, route 2 70 m in the ground. Smallest over line and protective core at 90 °C: 0.95 x 230 /
// |0.0977 + j0.1954 + 2 x 72 m x 4.61e-3 x 1.2751| = 227 A, below 320 A: the thermal release clears it in
// 2 s and more. Adiabatic from 90 °C (IEC 60949, copper K 226, β 234.5): θ = (90 + 234.5) exp(I²t /
// (K² S²)) - 234.5; at a steady current 99.9 kA²s / (226² x 16) = 0.122 gives 132 °C. As the conductors
// warm the current falls, by no more than their resistance rises, (234.5 + 151) / 324.5 = 1.19, and the
// release waits for the lower current: I²t at most I0² (316 / I_end)² = 99.9 x 1.19² = 140 kA²s, 151 °C.
// Route 1's 2 m alone took the heat of all 72 m, 36 times too fast.
TEST_F(HandRoute, SlowFaultOnTwoRoutesHeatsBothRoutesConductors) {
  const Runuitkomst u = bereken_volledig({mcb_D, 2, 1.0, 2, 0, 3, 1, [](lijst1& c, lijst2& k, lijst5& v) {
                                            c.fasen_is_3 = false;
                                            c.Unet = 230;
                                            c.RX_is_standaard = false;
                                            c.RX = 0.5;
                                            op_goot(k);
                                            k.nul = 1;
                                            k.aarde = 1;
                                            k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(4);
                                            k.dubbele_legwijze = true;
                                            lijst2& k2 = enkel_kabel_route2;
                                            k2.lengte = 70;
                                            zet_grond(k2, false, 1);
                                            v.is_eindgroep = 0;
                                            v.zekering_minimum = 16;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 16);
  EXPECT_EQ(u.mm2, 4);
  EXPECT_EQ(u.parallel, 1);
  const double U = 230.0;
  const cplx Zq1 = hand::bron(0.95, U, 1, 0.5);
  const double Ikmin = 0.95 * U / std::abs(Zq1 + cplx(2 * 72 * 4.61e-3 * 1.2751, 0));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.03 * Ikmin);
  ASSERT_LT(u.Ikmin, 320);
  const double t = enkel_circuit.kortsluitstroom_afschakeltijd;
  EXPECT_GT(t, std::pow(316 / u.Ikmin, 2));
  EXPECT_LT(t, 5);
  const double T_eind = enkel_circuit.kortsluitstroom_afschakeltemp;
  EXPECT_GT(T_eind, 132);
  EXPECT_LT(T_eind, 151);
}

// 7. One installation entered as one route or split into two routes of the same laying: 80 kW at cos
// 0.85 (Ib 135.85 A, gG 160, I2 256 A, Iz >= 176.6 A), XLPE Cu multicore alone on a perforated tray (E) at
// 30 °C, 150 m in all; supply 10 / 5 kA at R/X 0.5. B.52.12: 35 mm² 158 A too small, 50 mm² 192 A.
// T = 30 + 60 (135.85 / 192)² = 60.0 °C, R20 0.387 ohm/km, X 0.0733 ohm/km: dU = sqrt(3) Ib L (R cos +
// X sin) / 400 = 3.70 % over the 150 m whatever the split. Smallest current over line and protective core
// from 90 °C, the source once: 0.95 x 230.9 / |Zq(5 kA) + 2 x 150 m (0.387 x 1.2751 + j0.0733)| = 1229 A,
// which the gG 160 clears within 5 s (IEC 60269-1 gate: within 5 s from 950 A). On the way the conductors
// warm by at most I² t / (k² S²) = 15 % of their 90 to 250 °C within 5 s, the same per metre on either
// route. A first route of 1 m took the whole loop's heat into its own metre: the heating ran 150 times
// too fast, the cable failed its disconnection and came out at 120 mm².
TEST_F(HandRoute, OneRouteOrTwoOfTheSameLayingGiveOneCable) {
  const double Ib = 80000 / (std::sqrt(3.0) * 400 * 0.85);
  const double T = 30 + 60 * std::pow(Ib / 192, 2);
  const double X50 = X_bouw(50, 1.0);
  const double du = du_3f(Ib, 150, R_hot(0.387, T), X50);
  const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, 5) + cplx(2 * 150 * 0.387e-3 * 1.2751, 2 * 150 * X50));
  struct Deling {
    double L1, L2;
  };
  for (const Deling d : {Deling{150, 0}, Deling{75, 75}, Deling{1, 149}, Deling{149, 1}}) {
    SCOPED_TRACE(testing::Message() << d.L1 << " m + " << d.L2 << " m");
    const Runuitkomst u =
        bereken_volledig({gG_NH, 80, 0.85, d.L1, 0, 10, 5, [d](lijst1& c, lijst2& k, lijst5&) {
                            c.RX_is_standaard = false;
                            c.RX = 0.5;
                            op_goot(k);
                            k.nul = 1;
                            k.aarde = 1;
                            k.dubbele_legwijze = d.L2 > 0;
                            enkel_kabel_route2 = k;
                            enkel_kabel_route2.lengte = d.L2;
                          }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 160);
    EXPECT_EQ(u.mm2, 50);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 192, 0.5);
    EXPECT_NEAR(enkel_kabel.du_over_kabel, du, 0.015 * du);
    EXPECT_NEAR(u.Ikmin, Ikmin, 0.02 * Ikmin);
    EXPECT_LT(enkel_veiligheid.Ikafschakel, u.Ikmin);
  }
}

}  // namespace
