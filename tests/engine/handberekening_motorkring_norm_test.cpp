// Whole circuits as a user enters them, every figure worked by hand:
//  - a 30 kW 4-pole IE3 motor with its own cos 0.85 and 7 In start, direct on line at 400 V (TN) on a
//    class 10 motor-protective breaker (IEC 60947-4-1, the catalogue's lower edge 7.2 Ir at 4 s down to
//    1.05 Ir at 2 h, straight on log-log axes: 6.80 Ir at 5 s, 4.76 Ir at 20 s; I2 = 1.2 Ir), XLPE copper
//    multicore one of three touching on a perforated tray (E) at 40 °C, supply 20 / 10 kA: the largest
//    currents at R/X 0.1 (IEC 60909-0, 6.2), the smallest at the program's proposal 0.5;
//  - a 110 V DC battery feeder of 40 A, 25 m, on a gG fuse, XLPE copper direct in the ground beside one
//    other cable.
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;

constexpr int D = 6, EF = 7;
constexpr int geperforeerd = 4;
constexpr double wortel3 = 1.7320508075688772, U0 = 400 / wortel3;

class HandMotorKring : public VolledigeRun {
 protected:
  static Aanpassing motor(double L_aanloop_s) {
    return [=](lijst1& c, lijst2& k, lijst5& v) {
      hand::standaardmotor(c, v, circuit_motor_direct, 7);
      c.motor_heeft_standaard_cos = false;
      c.aanlooptijd = L_aanloop_s;
      leg_in_groep(k, xlpe_koper, EF, geperforeerd, 3, 40);
      k.dumax_motor_start = 15;
      k.doeGeen_dumax_motor_start = false;
    };
  }
};

// Ib = 30000 / (sqrt 3 x 400 x 0.936 x 0.85) = 54.43 A, Ia = 7 Ib = 381.0 A at the locked-rotor cos 0.36.
// Iz: B.52.12 (E) x 0.913 (40 °C, sqrt(50 / 60)) x 0.82 (B.52.17 item 4, three cables): 16 mm² 74.9 A.
// 60 m, 5 s start: the breaker of 63 A set to Ib holds 6.80 x 54.43 = 370 A against 0.85 Ia = 323.8 A.
// 16 mm² by Iz >= 63 A, the withstand at the origin (20 kA over half a cycle, 4.0 MA²s against 143² x
// 16² = 5.2) and the disconnection alike. At 66.4 °C (40 + 50 (54.43 / 74.9)²), R 1.15 x 1.1825 ohm/km,
// X 0.079: drop sqrt 3 x 54.43 x 0.06 (1.360 x 0.85 + 0.079 x 0.527) / 400 = 1.69 %, starting 5.58 %.
// Largest current at the end, 20 °C: 1.1 U0 / |Zq + Zc| = 3.51 kA (no device or terminations, IEC
// 60909-0); the earth-fault loop at 90 °C 0.95 U0 / |Zq + 2 Zc| = 1.17 kA (1.16 kA with the breaker's and
// the terminations' resistance),
// above the 15.6 x 63 = 983 A of the instantaneous release: 0.1 s, within 5 s.
TEST_F(HandMotorKring, DirectOnLineMotorOnAMotorBreaker) {
  const double Ib = 30000 / (wortel3 * 400 * 0.936 * 0.85);
  const Runuitkomst u = bereken_volledig({hand::volgnr_van(2710), 30, 0.85, 60, 0, 20, 10, motor(0)});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.005 * Ib);
  EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), 7 * Ib, 0.005 * 7 * Ib);
  EXPECT_EQ(u.In, 63);
  EXPECT_NEAR(u.I2, 1.2 * 63, 0.1);
  EXPECT_NEAR(enkel_veiligheid.I2_div_145, Ib, 0.01);
  EXPECT_EQ(u.mm2, 16);
  const double Iz = 100 * std::sqrt(50.0 / 60) * 0.82;
  EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, Iz, 0.005 * Iz);
  const double T = 40 + 50 * (Ib / Iz) * (Ib / Iz);
  const double R = 0.06 * 1.15 * hand::heet(T), X = 0.06 * 0.079;
  const double du = wortel3 * Ib * (R * 0.85 + X * std::sqrt(1 - 0.85 * 0.85)) / 400 * 100;
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
  const double du_a = wortel3 * 7 * Ib * (R * 0.36 + X * std::sqrt(1 - 0.36 * 0.36)) / 400 * 100;
  EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, du_a, 0.01 * du_a);
  const cplx Zc(0.06 * 1.15, X);
  const double Ikmax = 1.1 * U0 / std::abs(hand::bron(1.1, U0, 20, 0.1) + Zc);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.001 * Ikmax);
  const double Ik1 = 0.95 * U0 / std::abs(hand::bron(0.95, U0, 10, 0.5) + 2.0 * cplx(Zc.real() * 1.2751, X));
  EXPECT_LE(enkel_circuit.kortsluitstroom_foutstroom, Ik1);
  EXPECT_GE(enkel_circuit.kortsluitstroom_foutstroom, 0.97 * Ik1);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 0.1);
  EXPECT_EQ(k.K2S2, QStringLiteral("5.2E+6"));
}

// The release must be set where the start passes, and the cable protected at that setting (433.1). On
// 10 m the withstand at the origin asks 16 mm²:
//  - a 5 s start passes at Ir = Ib (above): I2 / 1.45 is Ib, 16 mm² (74.9 A);
//  - a 20 s start: set to Ib the release trips at 4.76 x 54.43 = 259 A, at 63 A at 300 A, both below
//    323.8 A; the 80 A breaker set to 80 A holds 381 A. Then Iz >= 80 A: 16 mm² is too little, 25 mm²
//    127 x 0.913 x 0.82 = 95.1 A. Before, the breaker went to 80 A for the start while the cable was
//    sized on a setting of 54.43 A: 16 mm² at 74.9 A under an 80 A release.
TEST_F(HandMotorKring, MotorBreakerIsSetWhereTheStartPasses) {
  const double Ib = 30000 / (wortel3 * 400 * 0.936 * 0.85);
  const double f = std::sqrt(50.0 / 60) * 0.82;
  const struct {
    double aanlooptijd, In, Ir, mm2, Iz;
  } gevallen[] = {{5, 63, Ib, 16, 100 * f}, {20, 80, 80, 25, 127 * f}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.aanlooptijd);
    const Runuitkomst u =
        bereken_volledig({hand::volgnr_van(2710), 30, 0.85, 10, 0, 20, 10, motor(g.aanlooptijd)});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, 1.2 * g.In, 0.1);
    EXPECT_NEAR(enkel_veiligheid.I2_div_145, g.Ir, 0.01);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.005 * g.Iz);
    EXPECT_GE(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Ir);
  }
}

// The same motor on aM fuses with an overload relay beside them (th_bev 1), 60 m. The relay takes the
// overload; the aM link only has to hold the start on its lower edge, the gates of IEC 60269 (5.732 In at
// 5 s, 4 In at 60 s, straight on log-log axes): 5.185 In at 10 s, 4.690 In at 20 s, 4.422 In at 30 s.
// 0.85 x 381.0 = 323.8 A asks 62.5, 69.1 and 73.2 A: aM 63, 80 and 80. A fuse-link carries no pre-load
// margin: taking its 1 h lower edge of 3.9 In off the curve for starts above 15 s gave aM 355 at 20 s.
TEST_F(HandMotorKring, AmFuseHoldsALongStartOnItsOwnCurve) {
  const struct {
    double aanlooptijd, In;
  } gevallen[] = {{10, 63}, {20, 80}, {30, 80}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.aanlooptijd);
    const Aanpassing basis = motor(g.aanlooptijd);
    const Runuitkomst u = bereken_volledig(
        {hand::volgnr_van(1370), 30, 0.85, 60, 0, 20, 10, [&](lijst1& c, lijst2& k, lijst5& v) {
           basis(c, k, v);
           v.th_bev = 1;
         }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(enkel_veiligheid.I2_div_145, 30000 / (wortel3 * 400 * 0.936 * 0.85), 0.01);
  }
}

// 110 V DC, 4.4 kW: Ib = 40 A, gG 40 (I2 64 A), Iz >= 44.1 A. B.52.3 D2 (two loaded conductors) x 0.75
// (B.52.18, two touching): 6 mm² 58 x 0.75 = 43.5 A too little, 10 mm² 77 x 0.75 = 57.75 A. T = 20 + 70
// (40 / 57.75)² = 53.6 °C: drop 2 x 40 x 0.025 x 1.83 x 1.1321 / 110 = 3.77 %. The battery stated by its
// currents 2 / 1.8 kA is c Un / (2 Ik) in each conductor (IEC 61660-1 with IEC 60909-0's factors):
// largest 121 / (0.0605 + 0.05 x 1.83) = 796 A, smallest 104.5 / (0.05806 + 0.0915 x 1.2751) = 598 A,
// above the 450 A that melt a gG 40 within 0.1 s (IEC 60269-1 Table 3); k² S² = 143² x 10² = 2.0 MA²s.
TEST_F(HandMotorKring, BatteryFeederInTheGround) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 4.4, 1.0, 25, 0, 2, 1.8, [](lijst1& c, lijst2& k, lijst5& v) {
                          c.acdc_is_ac = false;
                          c.fasen_is_3 = false;
                          c.Unet = 110;
                          c.RX_is_standaard = true;
                          v.limiterend = 0;
                          leg_in_groep(k, xlpe_koper, D, 1, 2, 20);
                          k.grond_intermittend_keuze = 0;
                          k.corrigerenvoorhogebedrijfstemp = false;
                          k.nul = 1;
                          k.aarde = 1;
                        }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, 40, 1e-9);
  EXPECT_EQ(u.In, 40);
  EXPECT_NEAR(u.I2, 64, 0.01);
  EXPECT_EQ(u.mm2, 10);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, 57.75, 0.005 * 57.75);
  const double T = 20 + 70 * std::pow(40 / 57.75, 2);
  const double du = 2 * 40 * 0.025 * 1.83 * hand::heet(T) / 110 * 100;
  EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
  EXPECT_NEAR(u.Ik_automaat, 2000, 1e-6);
  const double Ikmax = 121 / (0.0605 + 0.05 * 1.83);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.001 * Ikmax);
  const double Ikmin = 104.5 / (2 * 104.5 / 3600 + 0.05 * 1.83 * hand::heet(90));
  EXPECT_LE(u.Ikmin, Ikmin);
  EXPECT_GE(u.Ikmin, 0.985 * Ikmin);
  EXPECT_GE(u.Ikmin, 450);
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltijd, 0.1, 1e-9);
  EXPECT_EQ(k.K2S2, QStringLiteral("2.0E+6"));
}

}  // namespace
