// Design current of motors, worked by hand from IEC 60034-30-1 (efficiency of the class) and the power
// factor of a standard motor: I = P / (eta * cos phi * sqrt(3) * U).
#include <gtest/gtest.h>

#include "engine/ontwerpstroom.h"
#include "helpers/motorstart.h"
#include "model/modules.h"
#include "rekenomgeving.h"
#include "test_omgeving.h"

namespace {
class OntwerpstroomNorm : public Rekenomgeving {
 protected:
  void motor(double kW, int IE, int rpm, int freq, int U, bool standaard_cos = true, double cosphi = 0.85,
             int rendement_plus = 0) {
    zet_driefase(kW, cosphi, 50);
    enkel_veiligheid.circuit = 10;
    enkel_circuit.IE = IE;
    enkel_circuit.rpm = rpm;
    enkel_circuit.freq = freq;
    enkel_circuit.Unet = U;
    enkel_circuit.motor_is_uit_standaard_reeks = false;
    enkel_circuit.motor_heeft_standaard_cos = standaard_cos;
    enkel_circuit.motorrendement_plus = rendement_plus;
    double P_as = 0, P_in = 0;
    bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, enkel_circuit, enkel_kabel, enkel_veiligheid,
                          afbreken);
  }
};

struct Motor {
  const char* geval;
  double kW;
  int IE;
  int rpm;
  int freq;
  int U;
  double cosphi;
  double Ib;
};
class MotorstroomTest : public OntwerpstroomNorm, public ::testing::WithParamInterface<Motor> {};

TEST_P(MotorstroomTest, DesignCurrentFromTheClassEfficiency) {
  const Motor& m = GetParam();
  motor(m.kW, m.IE, m.rpm, m.freq, m.U);
  ASSERT_FALSE(afbreken) << m.geval;
  EXPECT_DOUBLE_EQ(enkel_circuit.cosphi, m.cosphi) << m.geval;
  EXPECT_NEAR(enkel_circuit.nom_stroom, m.Ib, 1e-3) << m.geval;
  EXPECT_TRUE(test_presenter().meldingen.empty()) << m.geval;
}
INSTANTIATE_TEST_SUITE_P(
    Iec60034_30_1, MotorstroomTest,
    ::testing::Values(
        // 370 / (0.727 * 0.66 * 692.82): IE2 4-pole 0.37 kW is 72.7 %, not the 79.6 % of 0.75 kW.
        Motor{"IE2 4-pole 0.37 kW", 0.37, 2, 1500, 50, 400, 0.66, 1.11302},
        // 11000 / (0.886 * 0.72 * 692.82): the 8-pole IE3 value 88.6 %.
        Motor{"IE3 8-pole 11 kW", 11, 3, 750, 50, 400, 0.72, 24.88891},
        // 7500 / (0.860 * 0.81 * 692.82): IE1 is 86.0 %, not IE2's 88.7 %.
        Motor{"IE1 4-pole 7.5 kW", 7.5, 1, 1500, 50, 400, 0.81, 15.54022},
        // 5 kW between the ratings: formula 89.302 %, not 5.5 kW's 89.6 %.
        Motor{"IE3 4-pole 5 kW", 5, 3, 1500, 50, 400, 0.81, 9.97704},
        // 60 Hz, 4 kW below the midpoint of 3.7 and 5.5 kW: 89.5 %; 4000 / (0.895 * 0.81 * sqrt(3) 460).
        Motor{"60 Hz IE3 4-pole 4 kW", 4, 3, 1800, 60, 460, 0.81, 6.92522}));

// 4-pole IE2 1.5 kW direct on line: Ib = 1500 / (0.828 * 0.75 * 692.82) = 3.486 A; IEC 60034-12
// design N allows S_LR = 11 * 1.5 kVA, I_LR = 16500 / 692.82 = 23.816 A (6.83 Ib).
TEST_F(OntwerpstroomNorm, DirectStartOfASmallMotorTakesTheDesignNCurrent) {
  motor(1.5, 2, 1500, 50, 400);
  ASSERT_FALSE(afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 3.48641, 1e-4);
  EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), 23.8157, 1e-3);
  enkel_veiligheid.circuit = 20;
  EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), 23.8157 * 0.42, 1e-3);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}
// The design N limit is a locked-rotor apparent power, so I_LR = 23.816 A whatever power factor or
// efficiency the motor's design current is worked with: the same motor with its own cos 0.85 (Ib = 1500 /
// (0.828 x 0.85 x 692.82) = 3.076 A, 7.74 Ib) or its efficiency corrected up by 4 points (Ib = 1500 /
// (0.868 x 0.75 x 692.82) = 3.326 A, 7.16 Ib). The standard motor's 6.83 Ib gave 21.01 A and 22.72 A.
TEST_F(OntwerpstroomNorm, DesignNCurrentHoldsForAnEnteredPowerFactorOrCorrection) {
  const struct {
    bool standaard_cos;
    double cosphi;
    int plus;
    double Ib;
  } gevallen[] = {{false, 0.85, 0, 3.07625}, {true, 0.85, 4, 3.32575}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.plus);
    motor(1.5, 2, 1500, 50, 400, g.standaard_cos, g.cosphi, g.plus);
    ASSERT_FALSE(afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, g.Ib, 1e-4);
    EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), 23.8157, 1e-3);
    EXPECT_TRUE(test_presenter().meldingen.empty());
  }
}
}  // namespace
