// A generator's cable sized with a margin (over-dimensioning): the margin is on the current the cable is
// sized for, not on the generator. 100 kVA (80 kW at cos 0.8) at 400 V, x"d 14 % (X"d 0.224 ohm): IrG =
// 144.34 A, its sustained 3 IrG = 433.0 A, two-phase √3/2 of it 375.0 A, whatever margin the cable gets
// (before: a 25 % margin made it a 125 kVA generator of 468.8 A).
#include "kabelu1_testomgeving.h"

namespace {

using GeneratorMarge = BerekeningTest;

TEST_F(GeneratorMarge, TheMarginDoesNotEnlargeTheGeneratorsFaultCurrent) {
  for (const int marge : {0, 25}) {
    SCOPED_TRACE(marge);
    zet_generatorcircuit(80, 0.224);
    const lijst1& c = enkel_circuit;
    enkel_kabel.lengte = 50;
    enkel_kabel.overdimensionering = marge;
    do_berekening(false, QString(), false, false, false);
    // The sizing's device carries the margin: a gG 160 without it, a gG 200 with it (180.4 A).
    EXPECT_EQ(enkel_veiligheid.zekering, marge == 0 ? 160 : 200);
    ASSERT_EQ(aantal_meldingen(), 1);
    EXPECT_TRUE(regel(0, 0).contains(QStringLiteral("smallest short-circuit current is 375 A")))
        << regel(0, 0).toStdString();
    // The generator's rating is back after the run.
    EXPECT_DOUBLE_EQ(c.kW, 80);
    p().meldingen.clear();
  }
}

// Estimated from the starting current, X"d is U0 over that current: the rated current's, margin or not.
TEST_F(GeneratorMarge, TheEstimateTakesTheRatedCurrent) {
  double Xd[2] = {};
  for (const int marge : {0, 25}) {
    zet_generatorcircuit(80, -1);
    lijst1& c = enkel_circuit;
    c.aanloopstroom = 6;
    enkel_kabel.lengte = 50;
    enkel_kabel.overdimensionering = marge;
    do_berekening(false, QString(), false, false, false);
    Xd[marge == 0 ? 0 : 1] = c.generatorXd;
    p().meldingen.clear();
  }
  // 230.94 V / (6 x 144.34 A).
  EXPECT_NEAR(Xd[0], 0.26667, 1e-5);
  EXPECT_NEAR(Xd[1], 0.26667, 1e-5);
}

}  // namespace
