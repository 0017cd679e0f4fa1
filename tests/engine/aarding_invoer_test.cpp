// Input check of the earthing data: an extra earth wire adds resistance to the earth-fault loop, so a
// negative one (a typing slip, or a damaged project file) would raise the smallest fault current and let
// a device pass that does not disconnect in time.
#include "invoercontrole_test_opbouw.h"

using AardingInvoer = ControleOpbouw;

TEST_F(AardingInvoer, NegativeExtraEarthWireIsReportedAndSetToZero) {
  struct Geval {
    int stelsel;
    double R, na;
    int meldingen;
  };
  const Geval gevallen[] = {{1, -0.3, 0, 1}, {2, -1e-6, 0, 1}, {3, -2, 0, 1}, {1, 0, 0, 0}, {2, 0.3, 0.3, 0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "system " << g.stelsel << ", " << g.R << " ohm");
    wis_meldingen();
    circuit.stelsel = g.stelsel;
    kabel.extraAardedraadweerstand_R = g.R;
    EXPECT_TRUE(invoer());
    EXPECT_EQ(kabel.extraAardedraadweerstand_R, g.na);
    EXPECT_EQ(aantal("additional earth resistance is set to"), g.meldingen) << alle_regels().toStdString();
    if (g.meldingen) {
      const OpgenomenMelding* m = melding("additional earth resistance is set to");
      ASSERT_TRUE(m);
      EXPECT_EQ(m->args.soort, melding_fout);
      EXPECT_TRUE(m->args.tekst[1][0].contains(QStringLiteral("set to 0 Ω")));
    }
  }
}
