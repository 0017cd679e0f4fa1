// Whole 400/230 V TN circuits fed through upstream cables (extra supply cables ahead of the device) through
// the calculation run on the shipped data, every figure worked by hand:
//  - the upstream cables are in series with the source: their impedances add to the supply's for the
//    fault currents at the device and at the far end, and their drops are reported beside the cable's;
//  - fault currents (IEC 60909-0): supply 20 / 10 kA split from c U0 / I"k, for the largest currents at
//    R/X 0.1 (a network feeder of unknown resistance, 6.2), for the smallest at the program's proposal
//    0.5; the largest at c 1.1 with every conductor at 20 °C, the smallest at c 0.95 over line and
//    protective (or reduced neutral) conductor, an upstream cable at its entered temperature, the circuit's
//    cable at its highest operating one, the source once; R20 of IEC 60228 class 2, alpha 0.00393;
//  - the reactance of a multicore cable from its construction (round conductors, IEC 60502-1 walls);
//  - drops (IEC 60364-5-52 Annex G): sqrt(3) Ib L (R cos + X sin) / U, two-wire 2 Ib L (...) / U0;
//  - disconnection: IEC 60364-4-41 Table 41.1 (0.4 s final circuit, 5 s distribution); withstand k² S²
//    (IEC 60364-4-43 Table 43A: XLPE Cu 143, PVC Cu 115).
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "testcircuit.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int C = 5;
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double pi = 3.14159265358979;

// Reactance [ohm/m] of a multicore cable: round conductors of the area, axis distance d + 2 x the wall.
double X_bouw(double S, double wand) {
  const double d = std::sqrt(4 * S / pi), s = d + 2 * wand;
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / d));
}

double R_hot(double R20_km, double T) {
  return R20_km * 1e-3 * hand::heet(T);
}

double du_3f(double Ib, double L, double R_m, double X_m, double cosphi) {
  return std::sqrt(3.0) * Ib * L * (R_m * cosphi + X_m * std::sqrt(1 - cosphi * cosphi)) / 400 * 100;
}

lijst514 extra(int L, double S, int parallel, int nul, double T) {
  lijst514 e;
  zet_voedingskabel_koper(e, L, nr_van(S), T, parallel, nul);
  return e;
}

using HandStam = VolledigeRun;

// 1. A sub-main at the end of two upstream cables: 80 m of 2 x 120 mm² Cu (full neutral) and 30 m of
// 70 mm² Cu with a half neutral (35 mm²), both entered at 70 °C. 50 kW at cos 0.9: Ib = 80.19 A, gG 100
// (I2 160 A), Iz >= 110.3 A: XLPE Cu on a tray-like wall (C) 25 mm² 119 A, 40 m.
// At 20 °C: the 120s 80 m x 0.153 / 2 = 6.12 mOhm, X 80 m x 0.0704 / 2 = 2.82 mOhm; the 70 30 m x 0.268
// = 8.04 mOhm, X 2.17 mOhm; Zq(20 kA) at R/X 0.1 1.26 + j12.64 mOhm.
// Largest at the device 1.1 x 230.9 / |15.42 + j17.62| mOhm = 10.85 kA; at the end + 40 m (0.727 +
// j0.0767) + 0.2 mOhm of the fuse: 1.1 x 230.9 / |44.70 + j20.69| = 5.16 kA.
// Smallest: the 120s' line and equal protective core 2 x 7.32 mOhm, the 70's line 9.62 and its half
// neutral 30 x 0.524 x 1.1965 = 18.81 mOhm, the 25 mm² loop at 90 °C 2 x 29.08 x 1.2751 = 74.16 mOhm,
// Zq(10 kA) 9.81 + j19.62 once: 0.95 x 230.9 / |127.4 + j35.7| mOhm = 1.66 kA.
// Drops over the upstream cables 0.41 % + 0.26 %, both counted in their drop; over the cable 1.09 %.
TEST_F(HandStam, SubMainBehindTwoUpstreamCables) {
  const double cosphi = 0.9, Ib = 50000 / (std::sqrt(3.0) * 400 * cosphi);
  const Runuitkomst u =
      bereken_volledig({gG_NH, 50, cosphi, 40, 0, 20, 10, [](lijst1&, lijst2& k, lijst5& v) {
                          zet_kabeltype(k, xlpe_koper);
                          k.legwijze = C;
                          k.naast_elkaar = 1;
                          k.temp_amb = 30;
                          v.extrakabel[1] = extra(80, 120, 2, 1, 70);
                          v.extrakabel[2] = extra(30, 70, 1, 2, 70);
                        }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_EQ(u.In, 100);
  EXPECT_EQ(u.mm2, 25);
  const double X120 = X_bouw(120, 1.2), X70 = X_bouw(70, 1.1), X25 = X_bouw(25, 0.9), X35 = X_bouw(35, 0.9);
  const double du_e =
      du_3f(Ib, 80, R_hot(0.153, 70) / 2, X120 / 2, cosphi) + du_3f(Ib, 30, R_hot(0.268, 70), X70, cosphi);
  EXPECT_NEAR(k.du_over_extrakabel, du_e, 0.02 * du_e);
  const double T = 30 + 60 * std::pow(Ib / 119, 2);
  const double du = du_3f(Ib, 40, R_hot(0.727, T), X25, cosphi);
  EXPECT_NEAR(k.du_over_kabel, du, 0.015 * du);

  const cplx Ze20 = cplx(80 * 0.153e-3 / 2, 80 * X120 / 2) + cplx(30 * 0.268e-3, 30 * X70);
  const double Ik_dev = 1.1 * U0 / std::abs(hand::bron(1.1, U0, 20, 0.1) + Ze20);
  EXPECT_NEAR(u.Ik_automaat, Ik_dev, 0.015 * Ik_dev);
  const cplx Zc20(40 * 0.727e-3 + 0.0002, 40 * X25);
  const double Ikmax = 1.1 * U0 / std::abs(hand::bron(1.1, U0, 20, 0.1) + Ze20 + Zc20);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  const cplx lus_e = 2.0 * cplx(80 * R_hot(0.153, 70) / 2, 80 * X120 / 2) +
                     cplx(30 * (R_hot(0.268, 70) + R_hot(0.524, 70)), 30 * (X70 + X35));
  const cplx lus_c(2 * 40 * R_hot(0.727, 90) + 0.0004, 2 * 40 * X25);
  const double Ikmin = 0.95 * U0 / std::abs(hand::bron(0.95, U0, 10, 0.5) + lus_e + lus_c);
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
  EXPECT_EQ(k.K2S2, QStringLiteral("1.3E+7"));  // 143² x 25²
}

// 2. A three-phase final circuit (fixed equipment) behind 100 m of 2 x 95 mm² Cu whose neutral is one
// 16 mm² conductor for both cables, entered at 70 °C: 9 kW at cos 0.9, Ib = 14.43 A, B16 (no
// current-limiting estimate), PVC Cu four-core with protective core on a wall (C), 25 m of S mm². The
// smallest current returns over that one neutral: the upstream loop is 100 m x (0.193 / 2 + 1.15) x
// 1.1965 = 149.1 mOhm (halving the neutral as well gave 80.3); the cable's loop at 70 °C, 2 x 5 mOhm of
// the breaker and Zq(10 kA) 9.81 + j19.62 mOhm once. Touch voltage, the divider of return over line plus
// return conductors from the source on: at 4 mm² 230.9 x (137.9 + 137.6) / (2 x 137.9 + 11.55 + 137.6)
// = 150 V (134 V with the halved neutral).
TEST_F(HandStam, FinalCircuitBehindParallelUpstreamCablesWithOneReducedNeutral) {
  const Runuitkomst u = bereken_volledig({mcb_B, 9, 0.9, 25, 0, 20, 10, [](lijst1&, lijst2& k, lijst5& v) {
                                            v.is_eindgroep = eindgroep_vast;
                                            v.limiterend = 0;
                                            zet_kabeltype(k, pvc_koper);
                                            k.legwijze = C;
                                            k.nul = 1;
                                            k.aarde = 1;
                                            k.temp_amb = 30;
                                            k.naast_elkaar = 1;
                                            v.extrakabel[1] = extra(100, 95, 2, 3, 70);
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 16);
  const double R20 = u.mm2 == 1.5 ? 12.1 : u.mm2 == 2.5 ? 7.41 : u.mm2 == 4 ? 4.61 : 3.08;  // IEC 60228
  ASSERT_LE(u.mm2, 6);
  const double X95 = X_bouw(95, 1.6), X16 = X_bouw(16, 1.0), Xc = X_bouw(u.mm2, 0.8);
  const double Rf = 100 * R_hot(0.193, 70) / 2, Rn = 100 * R_hot(1.15, 70), Rm = 25 * R_hot(R20, 70);
  const cplx lus(Rf + Rn + 2 * Rm + 0.01, 100 * (X95 / 2 + X16) + 2 * 25 * Xc);
  const double Ikmin = 0.95 * U0 / std::abs(hand::bron(0.95, U0, 10, 0.5) + lus);
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.02 * Ikmin);
  const double Ut = U0 * (Rm + Rn) / (Rm + Rf + Rm + Rn);
  EXPECT_NEAR(enkel_veiligheid.aanraak_veilig_spanning_berekend, Ut, 5);
}

}  // namespace
