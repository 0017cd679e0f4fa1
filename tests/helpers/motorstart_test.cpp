#include "helpers/motorstart.h"

#include <gtest/gtest.h>

#include "model/gedeelde_waarden.h"
#include "scripted_presenter.h"
#include "testgegevens.h"

namespace {
class Motorstart : public ::testing::Test {
 protected:
  void SetUp() override { zet_testgegevens(); }
};

struct Start {
  const char* geval;
  int circuit;
  double kW;
  int IE;
  int rpm;
  bool ac;
  double verhouding;  // expected starting current / In
};
class AanloopstroomTest : public Motorstart, public ::testing::WithParamInterface<Start> {};

TEST_P(AanloopstroomTest, StartingCurrentWithoutAGivenRatio) {
  const Start& s = GetParam();
  lijst1 c = testcircuit();
  c.nom_stroom = 20;
  c.kW = s.kW;
  c.motor_heeft_standaard_cos = true;  // the ratios below are the series motor's
  c.IE = s.IE;
  c.rpm = s.rpm;
  c.acdc_is_ac = s.ac;
  lijst5 v;
  v.circuit = s.circuit;
  v.softst.ss_aanloopstroom = 3;
  v.freqomv.fo_aanloopstroom = 1.5;
  EXPECT_NEAR(bereken_aanloopstroom(0, v, c), s.verhouding * 20, 1e-9) << s.geval;
  EXPECT_TRUE(test_presenter().meldingen.empty());
}
INSTANTIATE_TEST_SUITE_P(Motoren, AanloopstroomTest,
                         ::testing::Values(Start{"IE3 60 kW", 10, 60, 3, 1500, true, 9.5},
                                           Start{"IE3 60.01 kW", 10, 60.01, 3, 1500, true, 8},
                                           Start{"IE3 1 kW", 10, 1, 3, 1500, true, 8},
                                           Start{"IE3 at 750/min", 10, 30, 3, 750, true, 9.5 * 0.9},
                                           // IEC 60034-12 design N: 10 kVA/kW, 4-pole IE2 4 kW 86.6 %,
                                           // cos phi 0.81; above the rule of thumb 0.636 * 4 + 2.5.
                                           Start{"IE2 4 kW", 10, 4, 2, 1500, true, 10 * 0.866 * 0.81},
                                           Start{"IE2 4 kW star-delta", 20, 4, 2, 1500, true,
                                                 10 * 0.866 * 0.81 * 0.42},
                                           Start{"IE2 at 375/min", 10, 10, 2, 375, true, 7.5 * 0.85},
                                           Start{"IE2 at 1000/min", 10, 10, 1, 1000, true, 7.5 * 0.95},
                                           Start{"slip ring raised to In", 13, 0.1, 2, 1500, true, 1.0},
                                           Start{"soft starter", 30, 10, 2, 1500, true, 3},
                                           Start{"converter", 42, 10, 2, 1500, true, 1.5},
                                           Start{"converter primary", 45, 10, 2, 1500, true, 1.5},
                                           Start{"generator as load", 62, 4, 2, 1500, true, 5.044},
                                           Start{"DC ignores power and method", 20, 4, 2, 375, false, 2.5},
                                           Start{"inrush load", 52, 0, 0, 0, true, 6},
                                           Start{"inrush load on DC", 52, 0, 0, 0, false, 2.5},
                                           Start{"static load", 50, 4, 2, 1500, true, 1}));

TEST_F(Motorstart, AGivenRatioWinsButNeverBelowTheDesignCurrent) {
  lijst1 c = testcircuit();
  c.nom_stroom = 20;
  c.aanloopstroom = 6;
  lijst5 v;
  v.circuit = 20;
  EXPECT_DOUBLE_EQ(bereken_aanloopstroom(0, v, c), 120);
  c.acdc_is_ac = false;
  EXPECT_DOUBLE_EQ(bereken_aanloopstroom(0, v, c), 120) << "also on DC";
  c.aanloopstroom = 0.5;
  EXPECT_DOUBLE_EQ(bereken_aanloopstroom(0, v, c), 20);
}

TEST_F(Motorstart, ACurrentBelowTheMinimumIsReportedAsTenAmpere) {
  nom_stroom_min = 0.5;
  lijst1 c = testcircuit();
  lijst5 v;
  v.circuit = 50;
  EXPECT_DOUBLE_EQ(bereken_aanloopstroom(77, v, c), 10.0);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(1), "Error nr. 77");
}

TEST_F(Motorstart, StartingTimeByLoadKind) {
  lijst1 c = testcircuit();
  c.aanlooptijd_default = 4;
  c.aanlooptijd_ster_d_default = 9;
  lijst5 v;
  v.circuit = 10;
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(v, c), 4);
  v.circuit = 20;
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(v, c), 9) << "star-delta has its own default";
  v.circuit = 52;
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(v, c), 0.5);
  v.circuit = 50;
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(v, c), 0);
  c.aanlooptijd = 2;
  v.circuit = 20;
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(v, c), 2);
}
}  // namespace
