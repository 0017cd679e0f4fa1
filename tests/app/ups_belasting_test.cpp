// A UPS must carry what the circuit draws from it. The test circuit, 30 kW at 400 V and cos 0.9 (here on
// 40 m, so that the UPS's 2 % and the cable stay within 5 %), draws
// 30000 / (√3 x 400 x 0.9) = 48.11 A; a margin on the cable does not load the UPS more. The UPS's limit of
// 10 kA decides nothing here.
#include "kabelu1_testomgeving.h"

namespace {

using UpsBelasting = BerekeningTest;

TEST_F(UpsBelasting, AUpsRatedBelowTheDesignCurrentIsReported) {
  const struct {
    int Inom, marge;
    bool melding;
  } gevallen[] = {
      {40, 0, true},    // 48.11 A through a 40 A UPS
      {47, 0, true},    // more than the ampere its whole-ampere rating may have lost
      {48, 0, false},   // 48.11 A may be within a 48.x A rating
      {50, 25, false},  // the cable's margin (60.1 A) is not the load
      {60, 0, false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.Inom << " A, margin " << g.marge << " %");
    zet_testcircuit();
    enkel_kabel.lengte = 40;
    enkel_kabel.overdimensionering = g.marge;
    lijst512& u = enkel_veiligheid.UPS;
    u.soort = 2;
    u.Inom = g.Inom;
    u.Ik = 10000;
    do_berekening(false, QString(), false, false, false);
    EXPECT_NEAR(enkel_circuit.nom_stroom, 48.11, 0.01);
    ASSERT_EQ(aantal_meldingen(), g.melding ? 1 : 0);
    if (g.melding) {
      const QString s = regel(0, 0);
      EXPECT_TRUE(s.contains(QStringLiteral("nominal current of the UPS (") + QString::number(g.Inom) +
                             QStringLiteral(" A)")))
          << s.toStdString();
      EXPECT_TRUE(s.contains(QStringLiteral("(48.1 A)"))) << s.toStdString();
    }
    p().meldingen.clear();
  }
}

}  // namespace
