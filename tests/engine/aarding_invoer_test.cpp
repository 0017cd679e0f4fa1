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

// Codes no list holds, as a damaged project file brings them: such an earthing system was calculated
// as TN for the fault loop and TT for the time, and printed as IT. Each is reported and set to the
// standard's case; codes in range pass without a message.
TEST_F(AardingInvoer, UnknownEarthingTouchAndBodyCodesAreReportedAndReset) {
  struct Geval {
    const char* naam;
    int lijst1::*veld;
    int waarde, na;
    const char* tekst;
  };
  const Geval gevallen[] = {
      {"system 0", &lijst1::stelsel, 0, 1, "The earthing system has an unknown code (0)"},
      {"system 4", &lijst1::stelsel, 4, 1, "The earthing system has an unknown code (4)"},
      {"system IT", &lijst1::stelsel, 3, 3, nullptr},
      {"touch safety 3", &lijst1::aanraak_veilig, 3, 2, "Touch safe has an unknown code (3)"},
      {"touch safety -1", &lijst1::aanraak_veilig, -1, 2, "Touch safe has an unknown code (-1)"},
      {"touch safety no", &lijst1::aanraak_veilig, 0, 0, nullptr},
      {"body 4", &lijst1::lichaamsvochtigheid, 4, 0, "The body condition has an unknown code (4)"},
      {"body BB3", &lijst1::lichaamsvochtigheid, 3, 3, nullptr},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    wis_meldingen();
    const lijst1 begin = circuit;
    circuit.*g.veld = g.waarde;
    EXPECT_TRUE(invoer());
    EXPECT_EQ(circuit.*g.veld, g.na);
    EXPECT_EQ(aantal("has an unknown code"), g.tekst ? 1 : 0) << alle_regels().toStdString();
    if (g.tekst) {
      const OpgenomenMelding* m = melding(g.tekst);
      ASSERT_TRUE(m) << alle_regels().toStdString();
      EXPECT_EQ(m->args.soort, melding_fout);
    }
    circuit = begin;
  }
}
