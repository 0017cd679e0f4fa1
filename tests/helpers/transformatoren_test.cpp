#include "model/initialisatie.h"
#include "helpers/transformatoren.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scripted_presenter.h"
#include "test_platform.h"
#include "testgegevens.h"

namespace {
struct Trafo {
  double kVA = 0;
  double belasting = 0;
  double nullast = 0;
  double uk = 0;
  double w5 = 0;
  int g[4] = {};
  bool te_groot = false;
};

Trafo zoek(double hoogspanning, double vermogen, int stappen, int soort, bool stepup = false,
           double kVA_in = 0) {
  Trafo t;
  t.kVA = kVA_in;
  laad_trafo_data(2, 0, QString(), hoogspanning, vermogen, stappen, t.kVA, t.belasting, t.nullast, t.uk, t.w5,
                  soort, t.g[0], t.g[1], t.g[2], t.g[3], stepup, t.te_groot);
  return t;
}

class Transformatoren : public ::testing::Test {
 protected:
  void SetUp() override { zet_testgegevens(); }
  const std::vector<OpgenomenMelding>& meldingen() { return test_presenter().meldingen; }
};

struct Zoek {
  const char* geval;
  double hoogspanning;
  double vermogen;
  int stappen;
  double kVA;
  double uk;
};
class TrafoZoekTest : public Transformatoren, public ::testing::WithParamInterface<Zoek> {};

TEST_P(TrafoZoekTest, TakesTheSmallestCoveringTransformer) {
  const Zoek& z = GetParam();
  const Trafo t = zoek(z.hoogspanning, z.vermogen, z.stappen, 1);
  EXPECT_DOUBLE_EQ(t.kVA, z.kVA) << z.geval;
  EXPECT_DOUBLE_EQ(t.uk, z.uk) << z.geval;
  EXPECT_FALSE(t.te_groot) << z.geval;
  EXPECT_TRUE(meldingen().empty()) << z.geval;
}
INSTANTIATE_TEST_SUITE_P(Olie, TrafoZoekTest,
                         ::testing::Values(Zoek{"exactly a rated power", 10000, 250, 0, 250, 4},
                                           Zoek{"next size up", 10000, 260, 0, 630, 4},
                                           Zoek{"12501 V keeps uk 4 %", 12501, 500, 0, 630, 4},
                                           Zoek{"above 12501 V uk 4 % above 600 kVA is passed over", 12502,
                                                500, 0, 800, 6},
                                           Zoek{"one step further", 10000, 250, 1, 630, 4},
                                           Zoek{"steps above 12001 V get uk 6 %", 13000, 100, 1, 250, 6}));

TEST_F(Transformatoren, ReturnsAllNineValuesOfTheLine) {
  const Trafo t = zoek(10000, 250, 0, 1);
  EXPECT_DOUBLE_EQ(t.belasting, 3250);
  EXPECT_DOUBLE_EQ(t.nullast, 425);
  EXPECT_DOUBLE_EQ(t.w5, 50);
  EXPECT_EQ(t.g[0], 5);
  EXPECT_EQ(t.g[3], 8);
}

TEST_F(Transformatoren, TooLargeARequirementNamesTheLargestAvailable) {
  const Trafo t = zoek(10000, 6000, 0, 1);
  EXPECT_TRUE(t.te_groot);
  EXPECT_DOUBLE_EQ(t.kVA, 5000);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0),
            "Needed transformersize too large to calculate: Needed is 6000 kVA, but only 5000 kVA is "
            "available in the "
            "database.");
  EXPECT_EQ(meldingen()[0].regel(1), "\r");
}

TEST_F(Transformatoren, CastResinTooSmallAdvisesOilFilled) {
  const Trafo t = zoek(10000, 2000, 0, 2);
  EXPECT_TRUE(t.te_groot);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(1), "\rIf necessary, choose an oil-filled transformer.");
}

TEST_F(Transformatoren, StepsPastTheEndOfTheFileAreAnErrorNotZeros) {
  const Trafo t = zoek(10000, 800, 3, 1, true);
  EXPECT_TRUE(t.te_groot);
  EXPECT_DOUBLE_EQ(t.kVA, 5000) << "the last real line, not zeros";
  EXPECT_DOUBLE_EQ(t.belasting, 40000);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0),
            "Needed  stepup-transformersize too large to calculate: Needed is 800 (+3steps higher) kVA, but "
            "only 5000 "
            "kVA is available in the database.");
}

TEST_F(Transformatoren, LargeStepUpTransformersAreOilFilled) {
  const Trafo t = zoek(10000, 5000, 0, 2, true, 5000);
  EXPECT_FALSE(t.te_groot);
  EXPECT_DOUBLE_EQ(t.kVA, 5000);
}

TEST_F(Transformatoren, AMissingFileEndsTheProgram) {
  dataalg_map = QStringLiteral("/nonexistent");
  const Trafo t = zoek(10000, 250, 0, 1);
  ASSERT_EQ(test_platform().stops.size(), 1u);
  EXPECT_EQ(test_platform().stops[0], 3);
  EXPECT_TRUE(t.te_groot);
}

class Stepup : public Transformatoren {
 protected:
  lijst5 veiligheid(double kVA) {
    lijst5 v;
    v.stepup.kVA = kVA;
    v.stepup.overzet = 1;
    v.stepup.type_stepuptrafo = 1;
    return v;
  }
};

TEST_F(Stepup, UkModeGivesTheWorkedImpedance) {
  lijst1 c = testcircuit();
  lijst5 v = veiligheid(1000);
  v.stepup.keuze_RX_berekenen_uitUK = true;
  v.stepup.uk = 6;
  v.stepup.kortsluitverlies = 10500;
  bool fout = true;
  bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
  EXPECT_FALSE(fout);
  EXPECT_NEAR(v.stepup.R_stepup, 0.00168, 1e-9);
  EXPECT_NEAR(v.stepup.X_stepup, 0.009452, 5e-7);
  EXPECT_NEAR(std::hypot(v.stepup.R_stepup, v.stepup.X_stepup), 0.0096, 1e-9);
}

TEST_F(Stepup, FileModeTakesTheLoadLossAndTheRatedHighVoltage) {
  lijst1 c = testcircuit();
  c.Unet = 20000;
  lijst5 v = veiligheid(630);
  v.stepup.overzet = 0.02;  // 400 V supply
  bool fout = true;
  bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
  EXPECT_FALSE(fout);
  EXPECT_DOUBLE_EQ(v.stepup.uk, 6) << "at 20 kV the 630 kVA with uk 4 % is passed over";
  // The 800 kVA line's load loss (8400 W, not the no-load loss) per kVA, on the 630 kVA entered.
  EXPECT_DOUBLE_EQ(v.stepup.kortsluitverlies, 8400 * 630.0 / 800);
  const double S = 630e3;
  EXPECT_NEAR(v.stepup.R_stepup, 8400 * 630.0 / 800 * 20000.0 * 20000.0 / (S * S), 1e-12);
  EXPECT_NEAR(std::hypot(v.stepup.R_stepup, v.stepup.X_stepup), 0.06 * 20000.0 * 20000.0 / S, 1e-9);
}

// The ratio is primary over secondary: a 630 kVA step-down from 20 kV (50) to 400 V has its high voltage on
// the supply's side and passes over the 630 kVA line of uk 4 % as well: uk 6 %, Z = 0.06 x 400² / 630 kVA
// = 0.015238 ohm (it took 4 %, 0.010159 ohm, and the smallest fault current behind it up to 1.5 times too
// high). From 400 V to 10 kV (0.04) the high voltage is 10 kV and the 4 % line holds; it took 250 kV.
TEST_F(Stepup, FileModeFindsTheHighVoltageOnEitherSide) {
  struct Geval {
    double Unet, overzet, uk;
  };
  for (const Geval& g : {Geval{400, 50, 6}, Geval{10000, 0.04, 4}}) {
    lijst1 c = testcircuit();
    c.Unet = g.Unet;
    lijst5 v = veiligheid(630);
    v.stepup.overzet = g.overzet;
    bool fout = true;
    bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
    EXPECT_FALSE(fout);
    EXPECT_DOUBLE_EQ(v.stepup.uk, g.uk) << g.Unet;
    EXPECT_NEAR(std::hypot(v.stepup.R_stepup, v.stepup.X_stepup), g.uk / 100 * g.Unet * g.Unet / 630e3, 1e-9);
  }
}

// A rating the file does not list takes the per-unit figures of the line that covers it, on its own
// rating. The test file's smallest line is 100 kVA (uk 4 %, 1750 W). At 400 V: 20 kVA: Z = 0.04 x 400² /
// 20 kVA = 0.32 ohm, loss 1750 x 20 / 100 = 350 W, R = 350 x 400² / (20 kVA)² = 0.14 ohm, X = 0.287750
// (the 100 kVA's own 0.064 ohm gave five times the fault current); 80 kVA: Z = 0.08, 1400 W, R = 0.035,
// X = 0.071937; 100 kVA as listed: Z = 0.064, R = 0.028, X = 0.057550.
TEST_F(Stepup, FileModeTakesTheRatingEnteredWithTheCoveringLinesPerUnitFigures) {
  const struct {
    double kVA, verlies, R, X;
  } gevallen[] = {{20, 350, 0.14, 0.287750}, {80, 1400, 0.035, 0.071937}, {100, 1750, 0.028, 0.057550}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.kVA);
    lijst1 c = testcircuit();
    lijst5 v = veiligheid(g.kVA);
    bool fout = true;
    bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
    EXPECT_FALSE(fout);
    EXPECT_DOUBLE_EQ(v.stepup.kVA, g.kVA);
    EXPECT_DOUBLE_EQ(v.stepup.uk, 4);
    EXPECT_NEAR(v.stepup.kortsluitverlies, g.verlies, 1e-9);
    EXPECT_NEAR(v.stepup.R_stepup, g.R, 1e-9);
    EXPECT_NEAR(v.stepup.X_stepup, g.X, 1e-6);
  }
}

TEST_F(Stepup, WithoutAStepUpItsDataAreReset) {
  lijst1 c = testcircuit();
  lijst5 v = veiligheid(0);
  v.stepup.R_stepup = 1;
  v.stepup.overzet = 7;
  bool fout = true;
  bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
  EXPECT_FALSE(fout);
  EXPECT_DOUBLE_EQ(v.stepup.R_stepup, 0);
  EXPECT_DOUBLE_EQ(v.stepup.overzet, 1);
}

TEST_F(Stepup, GivenResistanceAndReactanceStay) {
  lijst1 c = testcircuit();
  lijst5 v = veiligheid(1000);
  v.stepup.keuze_RX_opgegeven = true;
  v.stepup.R_stepup = 0.1;
  v.stepup.X_stepup = 0.2;
  bool fout = false;
  bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
  EXPECT_DOUBLE_EQ(v.stepup.R_stepup, 0.1);
  EXPECT_DOUBLE_EQ(v.stepup.X_stepup, 0.2);
}

TEST_F(Stepup, AResistanceAboveTheImpedanceIsReportedNeverAnUndefinedReactance) {
  lijst1 c = testcircuit();
  lijst5 v = veiligheid(1000);
  v.stepup.keuze_RX_berekenen_uitUK = true;
  v.stepup.uk = 6;
  v.stepup.kortsluitverlies = 60625;  // R 0.0097 ohm against Z 0.0096 ohm
  bool fout = false;
  bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
  EXPECT_TRUE(fout);
  EXPECT_TRUE(std::isfinite(v.stepup.X_stepup));
  EXPECT_DOUBLE_EQ(v.stepup.X_stepup, v.stepup.R_stepup);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_TRUE(
      meldingen()[0].regel(0).startsWith("Programm error while calculating stepup transformer impedance ("));
}

TEST_F(Stepup, NoTransformerInTheFileStopsWithAnError) {
  lijst1 c = testcircuit();
  lijst5 v = veiligheid(6000);
  bool fout = false;
  bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
  EXPECT_TRUE(fout);
  ASSERT_EQ(meldingen().size(), 2u);
  EXPECT_EQ(meldingen()[1].regel(0), "Error while calculating the impedances of the stepup transformer.");
}
}  // namespace
