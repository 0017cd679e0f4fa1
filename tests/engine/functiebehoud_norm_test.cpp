// Cables that keep their function in a fire (E30..E120): the part in the fire is taken at the
// temperature of the standard fire curve of ISO 834-1 / EN 1363-1, T = 20 + 345 log10(8 t + 1), by which
// the rating is earned: 842 °C after 30 minutes. Hand-worked circuit: 3 x 400 V, copper 2.5 mm², 50 m,
// all of it in the fire, E30, ambient 30 °C: the conductors at 30 + 822 = 852 °C, resistance
// R20 (1 + 0.00393 x 832) = 4.270 R20, with R20 between 7.00 (0.0175 / 2.5) and 7.41 ohm/km (IEC 60228,
// class 2).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/spanningsval.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double U = 400.0, U0 = U / 1.7320508075688772;
constexpr double alfa = 0.00393;
constexpr double T_brand = 30 + 822;  // 30 °C ambient, E30
constexpr double factor_brand = 1 + alfa * (T_brand - 20);
// Conductor resistance at 20 °C [ohm/m]: the least (pure copper 0.0175 ohm mm²/m) and the most
// (IEC 60228 Table 1, class 2 plain copper).
double R20_laag(double mm2) {
  return 0.0175 / mm2;
}
double R20_hoog(double mm2) {
  return (mm2 == 2.5 ? 7.41 : 4.61) * 1e-3;  // 2.5 or 4 mm²
}

void zet_brand(lijst2& k, bool spanningsverlies, bool kortsluitlengte) {
  k.temp_amb = 30;
  k.is_fb = 30;
  k.fb_deel = 100;
  k.fb_spanningsverlieshandhaventijdensbrand = spanningsverlies;
  k.fb_kortsluitlengtehandhaventijdensbrand = kortsluitlengte;
}

using Functiebehoud = VolledigeRun;

// 10 A at cos phi 0.99 over 50 m: du = sqrt(3) I (R cos phi + X sin phi) / U, X at most 0.09 mOhm/m.
// At 852 °C the 2.5 mm² cable drops 6.41 to 6.78 % (at the former 460 °C only 4.1 to 4.3 %, passing a
// 5 % limit), 4 mm² 4.00 to 4.22 %. A motor of a safety service (a fire pump, a smoke fan) also starts
// during the fire: its starting drop takes the part in the fire alike. Before, that was taken at the
// operating temperature while its criterion said "(during fire)".
TEST_F(Functiebehoud, VoltageDropDuringTheFireAtTheStandardFireCurve) {
  auto du_hand = [](double R20_per_m, double X_per_m) {
    return 100 * 1.7320508075688772 * 10 * 50 * (R20_per_m * factor_brand * 0.99 + X_per_m * 0.1411) / U;
  };
  for (const bool aanloop : {false, true}) {
    SCOPED_TRACE(aanloop ? "starting" : "running");
    zet_driefase(6.86, 0.99, 50);
    lijst2& k = enkel_kabel;
    zet_brand(k, true, false);
    k.parallel = 1;
    k.dubbele_legwijze = false;
    auto bepaal = [&](bool vast) {
      afbreken = false;
      k.doorsnedenr = nr_van(2.5);
      bepaal_doorsnede_spanningsverlies(1, 0, QString(), 0, 0, 10, 0.99, 5, enkel_circuit, k,
                                        enkel_kabel_route2, enkel_veiligheid, aanloop, true, false, vast,
                                        afbreken);
    };

    // The size fixed at 2.5 mm²: the drop is reported as too large, not passed.
    bepaal(true);
    EXPECT_GE(k.du_over_kabel, 0.999 * du_hand(R20_laag(2.5), 0));
    EXPECT_LE(k.du_over_kabel, 1.01 * du_hand(R20_hoog(2.5), 0.09e-3));
    EXPECT_TRUE(afbreken);
    ASSERT_EQ(test_presenter().meldingen.size(), 1u);
    EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith("Not possible to calculate cross section"));
    test_presenter().meldingen.clear();

    // Sized: 4 mm², decided by the drop during the fire.
    bepaal(false);
    ASSERT_FALSE(afbreken);
    EXPECT_EQ(k.doorsnedenr, nr_van(4));
    EXPECT_GE(k.du_over_kabel, 0.999 * du_hand(R20_laag(4), 0));
    EXPECT_LE(k.du_over_kabel, 1.01 * du_hand(R20_hoog(4), 0.09e-3));
    EXPECT_EQ(k.kriteriumgrens.s_keuze, aanloop ? "Voltagedrop during motorstarting (during fire)"
                                                : "Voltage drop over the cable (during fire)");
  }
}

// B16 (IEC 60898-1: instantaneous at up to 5 In = 80 A, needed within 0.4 s, IEC 60364-4-41 Table
// 41.1) at 14 A, 50 m in the fire, the short-circuit length kept during the fire. The smallest
// fault current, phase to protective conductor of the phase's size with both at 852 °C and the 5 kA
// supply once (0.95 U0 / 5 kA = 0.044 ohm): 2.5 mm² 2 x 50 m x 4.270 R20 = 2.99 to 3.16 ohm, at most
// 73 A: too little; 4 mm² 1.87 to 1.97 ohm, 109 to 117 A. At the former 460 °C 2.5 mm² brought 106 to 112 A.
TEST_F(Functiebehoud, DisconnectionDuringTheFireAtTheStandardFireCurve) {
  const double Zq = 0.95 * U0 / 5000;
  // The most the loop can bring: the least resistance, the supply's impedance taken purely reactive.
  auto Ik_hoogst = [&](double mm2) {
    return 0.95 * U0 / std::hypot(2 * 50 * R20_laag(mm2) * factor_brand, 2 * 50 * 0.07e-3 + Zq);
  };
  EXPECT_LT(Ik_hoogst(2.5), 80);
  // Without the fire 2.5 mm² at 90 °C brings 0.95 U0 / (2 x 50 m x 7.41 mOhm/m x 1.275 + 0.044) = 222 A:
  // the fire decides the size.
  for (const bool brand : {false, true}) {
    SCOPED_TRACE(brand);
    const Runuitkomst u = bereken_volledig({mcb_B, 9.7, 0.99, 50, 10, 0, 0, [&](lijst1&, lijst2& k, lijst5&) {
                                              if (brand) zet_brand(k, false, true);
                                            }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 16);
    EXPECT_GE(u.Ikmin, 80);
    if (brand) {
      EXPECT_EQ(u.mm2, 4);
      EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
      EXPECT_LE(u.Ikmin, Ik_hoogst(4));
    } else {
      EXPECT_LT(u.mm2, 4);
    }
  }
}

// One protective conductor laid for two parallel cables (code 3) is one conductor in the fire as well:
// with the whole length in the fire the loop is that of the whole cable at the fire temperature. Before,
// the fire part took it twice in parallel, half its resistance.
TEST_F(Functiebehoud, ASingleProtectiveConductorStaysSingleInTheFire) {
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 50, 10});
  ASSERT_FALSE(u.afbreken);
  lijst2& k = enkel_kabel;
  k.aarde = 3;
  const int i = nr_van(35);
  KortsluitStaat s = staat();
  zet_brand(k, false, false);
  const double T_f = geef_brandtemperatuur(k);
  const double Ik_heet = bereken_kortsluitstroom_kabeleinde(s, false, i, 2, T_f, T_f, 0.1);
  const double R_heet = s.R_lus;
  k.fb_kortsluitlengtehandhaventijdensbrand = true;
  const double Ik_brand = bereken_kortsluitstroom_kabeleinde(s, false, i, 2, 90, 90, 0.1);
  EXPECT_NEAR(s.R_lus, R_heet, 1e-9 * R_heet);
  EXPECT_NEAR(Ik_brand, Ik_heet, 1e-6 * Ik_heet);
  EXPECT_FALSE(afbreken);
}

}  // namespace
