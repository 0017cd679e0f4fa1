// Motor efficiency, power factor and starting current against IEC 60034-30-1 and IEC 60034-12.
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/motoren.h"
#include "helpers/motorstart.h"
#include "scripted_presenter.h"
#include "testgegevens.h"

namespace {
class MotorNorm : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_testgegevens();
    vul_motortabellen();
  }
};

struct Iec {
  const char* geval;
  double kW;
  int klasse;
  int toerental;
  bool is_50Hz;
  double procent;  // IEC 60034-30-1
};
class IecRendementTest : public MotorNorm, public ::testing::WithParamInterface<Iec> {};

TEST_P(IecRendementTest, EfficiencyIsTheLimitOfTheClass) {
  const Iec& r = GetParam();
  int fout = 0;
  EXPECT_NEAR(100 * bereken_rendement_motor(r.kW, true, true, r.klasse, r.toerental, r.toerental, r.is_50Hz,
                                            false, false, fout),
              r.procent, 0.001)
      << r.geval;
  EXPECT_TRUE(test_presenter().meldingen.empty()) << r.geval;
}

INSTANTIATE_TEST_SUITE_P(
    Iec60034_30_1, IecRendementTest,
    ::testing::Values(
        // Tables 1 to 4 (50 Hz): IE1, 8 poles and the powers below 0.75 kW have values of their own.
        Iec{"IE1 4-pole 7.5 kW", 7.5, 1, 1500, true, 86.0}, Iec{"class 0 as IE1", 7.5, 0, 1500, true, 86.0},
        Iec{"IE2 8-pole 11 kW", 11, 2, 750, true, 86.9}, Iec{"IE3 8-pole 0.75 kW", 0.75, 3, 750, true, 75.0},
        Iec{"IE2 4-pole 0.37 kW", 0.37, 2, 1500, true, 72.7},
        Iec{"IE3 2-pole 0.12 kW", 0.12, 3, 3000, true, 60.8},
        Iec{"IE1 8-pole 0.55 kW", 0.55, 1, 750, true, 56.1},
        Iec{"IE4 6-pole 200 kW and above", 315, 4, 1000, true, 96.3},
        // Between rated powers the formula A x^3 + B x^2 + C x + D, x = log10(P / kW):
        // IE3 4-pole 0.75..200 kW: 0.0773, -1.8951, 9.2984, 83.7025.
        Iec{"IE3 4-pole 5 kW", 5, 3, 1500, true, 89.3023},
        // IE3 4-pole 0.12..0.55 kW: 7.6356, 4.8236, 21.0903, 86.0998.
        Iec{"IE3 4-pole 0.3 kW", 0.3, 3, 1500, true, 75.2994},
        // IE3 2-pole: 0.3569, -3.3076, 11.6108, 82.2503.
        Iec{"IE3 2-pole 150 kW", 150, 3, 3000, true, 95.5315},
        // IE1 (no formula here) straight on log P between 4 kW (83.1) and 5.5 kW (84.7).
        Iec{"IE1 4-pole 5 kW", 5, 1, 1500, true, 84.2211},
        // 60 Hz: below the midpoint of two ratings the lower efficiency, from it on the higher.
        Iec{"60 Hz IE3 4-pole 4 kW (3.7 / 5.5 kW)", 4, 3, 1800, false, 89.5},
        Iec{"60 Hz IE3 4-pole 5 kW", 5, 3, 1800, false, 91.7},
        Iec{"60 Hz IE3 4-pole 120 kW (110 / 150 kW)", 120, 3, 1800, false, 95.8},
        Iec{"60 Hz IE3 4-pole 140 kW", 140, 3, 1800, false, 96.2},
        Iec{"60 Hz IE3 4-pole 3.7 kW rating", 3.7, 3, 1800, false, 89.5}));

TEST_F(MotorNorm, SlowerMotorsThanEightPolesStayBelowTheEightPoleValue) {
  int fout = 0;
  const double acht = bereken_rendement_motor(11, true, true, 3, 750, 750, true, false, false, fout);
  double vorige = acht;
  for (int toerental : {720, 600, 450}) {
    const double eta =
        bereken_rendement_motor(11, true, true, 3, toerental, toerental, true, false, false, fout);
    EXPECT_LT(eta, vorige) << toerental;
    vorige = eta;
  }
  EXPECT_NEAR(acht, 0.886, 1e-9);
}

// The smallest motor of the standard (IE1, 8 poles, 0.12 kW: 31 %), single-phase and at 16 poles, is no
// program error.
TEST_F(MotorNorm, TheStandardsSmallestMotorsRaiseNoError) {
  int fout = 0;
  const double eta = bereken_rendement_motor(0.12, false, true, 1, 375, 375, true, false, false, fout);
  EXPECT_NEAR(eta, 0.31 * 0.94 / 0.99 * 0.9, 1e-9);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

// Power factor rises with the size: a motor below 0.75 kW may not take the 0.75 kW value.
TEST_F(MotorNorm, SmallMotorsTakeNoHigherPowerFactorThanTheFirstStep) {
  for (int toerental : {3000, 1500, 1000}) {
    double vorige = 0;
    for (double kW : {0.12, 0.18, 0.25, 0.37, 0.55, 0.75}) {
      const double c = bepaal_motor_cosinus(kW, 3, toerental);
      EXPECT_GE(c, vorige) << toerental << " rpm " << kW << " kW";
      vorige = c;
    }
    EXPECT_LT(bepaal_motor_cosinus(0.37, 3, toerental), bepaal_motor_cosinus(0.75, 3, toerental))
        << toerental;
  }
  // A four-pole 0.12 kW motor reaches about 0.6, not the 0.73 of 0.75 kW.
  EXPECT_LE(bepaal_motor_cosinus(0.12, 3, 1500), 0.62);
}

struct Start {
  const char* geval;
  int circuit;
  double kW;
  int IE;
  bool driefase;
  double verhouding;  // expected starting current / In
};
class OntwerpNTest : public MotorNorm, public ::testing::WithParamInterface<Start> {};

// IEC 60034-12, design N: S_LR / P_N at most 13 (0.4..0.63 kW), 12 (..1), 11 (..1.8), 10 (..4), 9 (..6.3),
// 8.5 (..10), 8 (..25), 7.5 (..63), 7 (..630 kW). With S_LR = sqrt(3) U I_LR and
// P_N = sqrt(3) U In eta cos phi the current ratio is I_LR / In = (S_LR / P_N) eta cos phi.
TEST_P(OntwerpNTest, DirectStartTakesAtLeastTheDesignNCurrent) {
  const Start& s = GetParam();
  lijst1 c = testcircuit();
  c.kW = s.kW;
  c.IE = s.IE;
  c.rpm = 1500;
  c.fasen_is_3 = s.driefase;
  c.nom_stroom = 10;
  c.motor_heeft_standaard_cos = true;  // the ratios below are the series motor's
  lijst5 v;
  v.circuit = s.circuit;
  EXPECT_NEAR(bereken_aanloopstroom(0, v, c), s.verhouding * 10, 1e-6) << s.geval;
  EXPECT_TRUE(test_presenter().meldingen.empty());
}
INSTANTIATE_TEST_SUITE_P(
    Iec60034_12, OntwerpNTest,
    ::testing::Values(
        // 4-pole IE2 1.5 kW (82.8 %, cos phi 0.75): 11 * 0.828 * 0.75 = 6.831, where the rule of thumb
        // 0.636 * 1.5 + 2.5 gives 3.454.
        Start{"IE2 1.5 kW direct", 10, 1.5, 2, true, 11 * 0.828 * 0.75},
        Start{"IE2 1.5 kW star-delta", 20, 1.5, 2, true, 11 * 0.828 * 0.75 * 0.42},
        // 4-pole IE1 0.75 kW (72.1 %, 0.73): 12 * 0.721 * 0.73 = 6.316 against 2.977.
        Start{"IE1 0.75 kW direct", 11, 0.75, 1, true, 12 * 0.721 * 0.73},
        // The rule of thumb above the limit stays: IE3 4 kW 9.5 against 10 * 0.886 * 0.81 = 7.18.
        Start{"IE3 4 kW keeps 9.5", 10, 4, 3, true, 9.5},
        // Outside the standard's scope the rule of thumb alone: 0.37 kW, and single-phase motors.
        Start{"0.37 kW", 10, 0.37, 2, true, 0.636 * 0.37 + 2.5},
        Start{"single-phase 1.5 kW", 10, 1.5, 2, false, 0.636 * 1.5 + 2.5}));
}  // namespace
