// The source in the phase-to-earth loop and the smallest fault current (IEC 60909-0), on whole runs of
// the shipped data. Worked by hand:
//  - I"k1 = √3 c Un / |Z(1) + Z(2) + Z(0)|. A network feeder known by its three-phase currents has
//    Z(2) = Z(0) = Z(1) = Zq = c Un / (√3 I"kQ): it enters the loop once, I"k1 = c U0 / |Zq + Z loop|, so
//    that I"k1 at the supply point equals I"k3 there. The loop of the conductors (phase and return) and
//    the devices' own resistances in both conductors come on top.
//  - The supply at R/X = 1: Zq splits into R = X = Zq / √2.
//  - 10 kW at cos 0.99 on a C16 (the withstand test's circuit): per conductor 0.0025 ohm of the C16,
//    0.00025 ohm of the 128 A breaker before it and 0.0025 ohm of the terminals (up to 4 mm²), 0.00525
//    ohm in all, in the phase and in the return.
#include <cmath>
#include <complex>

#include "engine/kortsluitlus.h"
#include "engine/kortsluitselectie.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double U0 = 400.0 / 1.7320508075688772;

cplx Zq(double c, double kA) {
  const double Z = c * U0 / (kA * 1000.0);
  return {Z / std::sqrt(2.0), Z / std::sqrt(2.0)};
}

class FoutlusBron : public VolledigeRun {
 protected:
  // R/X 1, no extra earth wire, and no current-limiting estimate of the breaker lowering the smallest
  // current.
  static void rx_1(lijst1& c, lijst2& k, lijst5& v) {
    c.RX_is_standaard = false;
    c.RX = 1.0;
    k.extraAardedraadweerstand_R = 0;
    v.limiterend = 0;
  }
};

// Supply 10 kA max, 5 kA min at R/X 1; R rest = 0.00525 ohm per conductor.
//  - At the supply point the phase-to-earth fault gives 0.95 x 230.94 / |Zq(5 kA) + 2 x 0.00525| =
//    4232.3 A (before: the source twice, 0.95 U0 / (2 |Zq + 0.00525|) = 2298.0 A); the two-phase
//    fault, 0.95 x 400 / (2 |Zq + 0.00525|) = 3980.3 A (√3/2 of the three-phase current), is now the
//    smallest there.
//  - The largest phase-to-neutral current at the origin, where the device's let-through is read: the
//    prospective current at its point of installation, 1.1 x 230.94 / |Zq(10 kA)| = 10 kA (before
//    4327.5 A, the source twice, then 7547.7 A with the devices' own resistances).
//  - At the end of the cable: 0.95 U0 / |Zq(5 kA) + 2 x 0.00525 + Z of the cable's loop|.
TEST_F(FoutlusBron, TheSupplyEntersThePhaseToEarthLoopOnce) {
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 10, 5, rx_1});
  ASSERT_FALSE(u.afbreken);
  const cplx rest(2 * 0.00525, 0);
  KortsluitStaat s = staat();
  const double I1_bron = 0.95 * U0 / std::abs(Zq(0.95, 5) + rest);
  EXPECT_NEAR(I1_bron, 4232.3, 0.1);
  const double I2_bron = 0.95 * 400 / (2 * std::abs(Zq(0.95, 5) + 0.5 * rest));
  EXPECT_NEAR(I2_bron, 3980.3, 0.1);
  EXPECT_NEAR(bereken_kortsluitstroom_bron_min(s), I2_bron, 0.5);

  double I_fase_nul = 0;
  bereken_kortsluitstroom_kabelbegin(s, I_fase_nul);
  const double I1_begin = 1.1 * U0 / std::abs(Zq(1.1, 10));
  EXPECT_NEAR(I1_begin, 10000, 0.1);
  EXPECT_NEAR(I_fase_nul, I1_begin, 0.5);

  const int i = enkel_kabel.doorsnedenr, k = enkel_kabel.parallel;
  const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, i, k, 90, 90, 0.01);
  const cplx lus(s.R_lus, s.X_lus);  // the conductors of the cable's own loop
  EXPECT_NEAR(Ik, 0.95 * U0 / std::abs(Zq(0.95, 5) + rest + lus), 0.5);
  EXPECT_FALSE(afbreken);
}

// The smallest fault current starts from the conductors at their highest operating temperature: the
// 2.5 mm² XLPE at 14.6 A runs far below 90 °C, the fault loop takes 90 °C (before: the computed
// operating temperature).
TEST_F(FoutlusBron, SmallestFaultCurrentTakesTheHighestOperatingTemperature) {
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10});
  ASSERT_FALSE(u.afbreken);
  EXPECT_LT(enkel_kabel.kbl_adertemp, 80);
  EXPECT_DOUBLE_EQ(kortsluit_curvepunten[0][kortsluit_index_T1_start], 90);
}

// 200 kW at cos 0.9 on a gG 355 A (Imax 5 s of IEC 60269-2: 2500 A) from a supply of 1 / 0.5 kA: even
// at the supply no more than about 0.5 kA flows, far below the 2500 A the fuse-link needs within 5 s.
// One message with both currents and the suggestion; before, every size and up to the largest
// parallel count was tried and a short-circuit length overflow reported.
TEST_F(FoutlusBron, SupplyTooWeakForTheDeviceIsSaidOnce) {
  test_presenter().meldingen.clear();
  const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, 300, 8, 1, 0.5});
  EXPECT_TRUE(u.afbreken);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Supply too weak for the device"));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const QString tekst = test_presenter().meldingen[0].args.tekst[1][0];
  EXPECT_TRUE(
      tekst.startsWith(QStringLiteral("The supply is too weak for this device: even right at the "
                                      "supply the smallest short-circuit current is ")))
      << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral(", while the device needs 2500 A to trip within 5.0 s.")))
      << tekst.toStdString();
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[1][1].contains(QStringLiteral("Suggestions")));
  test_presenter().meldingen.clear();
}

}  // namespace
