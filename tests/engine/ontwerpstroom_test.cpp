// Design current by load kind.
#include "engine/ontwerpstroom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/wiskunde.h"
#include "model/modules.h"
#include "rekenomgeving.h"
#include "test_omgeving.h"

namespace {
class Ontwerpstroom : public Rekenomgeving {
 protected:
  void bereken_ib() {
    bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, enkel_circuit, enkel_kabel, enkel_veiligheid,
                          afbreken);
  }
  double P_as = 0, P_in = 0;
};

TEST_F(Ontwerpstroom, StaticLoadsByVoltageSystem) {
  zet_driefase(30, 0.85, 50);
  bereken_ib();
  EXPECT_NEAR(enkel_circuit.nom_stroom, 30000 / (wortel_drie * 400 * 0.85), 1e-6);
  EXPECT_NEAR(enkel_circuit.kVA, 30 / 0.85, 1e-9);

  enkel_circuit.Unet = 230;
  enkel_circuit.fasen_is_3 = false;
  enkel_circuit.kW = 3.5;
  enkel_circuit.cosphi = 0.95;
  bereken_ib();
  EXPECT_NEAR(enkel_circuit.nom_stroom, 3500 / (230 * 0.95), 1e-6);

  enkel_circuit.Unet = 220;
  enkel_circuit.acdc_is_ac = false;
  enkel_circuit.kW = 2.2;
  bereken_ib();
  EXPECT_NEAR(enkel_circuit.nom_stroom, 10, 1e-9);
  EXPECT_DOUBLE_EQ(enkel_circuit.kVA, 2.2);
  EXPECT_FALSE(afbreken);
}

TEST_F(Ontwerpstroom, LoadGivenByItsCurrentKeepsItAndGetsItsPower) {
  zet_driefase(0, 0.85, 50);
  enkel_veiligheid.circuit = 50;
  enkel_circuit.nom_stroom = 20;
  bereken_ib();
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 20);
  EXPECT_NEAR(enkel_circuit.kW, wortel_drie * 400 * 20 * 0.85 / 1000, 0.01);
  EXPECT_NEAR(enkel_circuit.kVA, enkel_circuit.kW / 0.85, 1e-9);
}

TEST_F(Ontwerpstroom, PhotovoltaicArrayThroughItsInverterEfficiency) {
  zet_driefase(10, 1.0, 50);
  enkel_circuit.cosphi = 0.9;
  enkel_veiligheid.circuit = 60;
  enkel_circuit.zonnepaneelomv.rendementomvormer = 0.95;
  bereken_ib();
  EXPECT_DOUBLE_EQ(P_as, 10);
  EXPECT_DOUBLE_EQ(P_in, 9.5);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 9500 / (wortel_drie * 400 * 0.9), 1e-6);
  // The apparent power is the inverter's output: 9.5 kW / 0.9, not the panels' 10 kW / 0.9 = 11.11 kVA.
  EXPECT_NEAR(enkel_circuit.kVA, 9.5 / 0.9, 1e-9);
}

// A PV array on DC is its string or array cable, ahead of the inverter: IEC 60364-7-712 asks 1.25 times the
// panels' current, and no inverter efficiency lowers it. 10 kW at 600 V: 1.25 x 10000 / 600 = 20.83 A
// (it was 0.95 x 10000 / 600 = 15.83 A).
TEST_F(Ontwerpstroom, PhotovoltaicStringCableOnDcCarriesOneAndAQuarterOfThePanelsCurrent) {
  zet_driefase(10, 0.9, 50);
  enkel_veiligheid.circuit = 60;
  enkel_circuit.acdc_is_ac = false;
  enkel_circuit.fasen_is_3 = false;
  enkel_circuit.Unet = 600;
  enkel_circuit.zonnepaneelomv.rendementomvormer = 0.95;
  bereken_ib();
  EXPECT_DOUBLE_EQ(P_as, 10);
  EXPECT_DOUBLE_EQ(P_in, 10);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 20.833333, 1e-5);
  EXPECT_DOUBLE_EQ(enkel_circuit.kVA, 10);
  EXPECT_FALSE(afbreken);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

// Every other load kind by hand: I = P / (U cos) single-phase, P / (sqrt(3) U cos) three-phase, and a load
// given by its current turned back into kW; S = P / cos.
struct Last {
  const char* geval;
  int code;
  bool driefase;
  int U;
  int freq;
  double kW_of_A;  // kW, or A for a load given by its current
  double cosphi;
  double Ib, kW, kVA;
};
class LastsoortTest : public Ontwerpstroom, public ::testing::WithParamInterface<Last> {};

TEST_P(LastsoortTest, DesignCurrentPowerAndApparentPower) {
  const Last& l = GetParam();
  zet_driefase(l.code == 50 ? 0 : l.kW_of_A, l.cosphi, 50);
  enkel_veiligheid.circuit = l.code;
  enkel_circuit.fasen_is_3 = l.driefase;
  enkel_circuit.Unet = l.U;
  enkel_circuit.freq = l.freq;
  if (l.code == 50) enkel_circuit.nom_stroom = l.kW_of_A;
  bereken_ib();
  ASSERT_FALSE(afbreken) << l.geval;
  EXPECT_NEAR(enkel_circuit.nom_stroom, l.Ib, 1e-4) << l.geval;
  EXPECT_NEAR(enkel_circuit.kW, l.kW, 1e-4) << l.geval;
  EXPECT_NEAR(enkel_circuit.kVA, l.kVA, 1e-4) << l.geval;
  EXPECT_NEAR(P_in, l.kW, 1e-4) << l.geval;
  EXPECT_TRUE(test_presenter().meldingen.empty()) << l.geval;
}
INSTANTIATE_TEST_SUITE_P(
    Handberekening, LastsoortTest,
    ::testing::Values(
        // 3000 / (230 x 0.95)
        Last{"inrush 230 V", 52, false, 230, 50, 3, 0.95, 13.72998, 3, 3 / 0.95},
        // 5000 / (sqrt(3) 400 x 0.9)
        Last{"design lighting 400 V", 54, true, 400, 50, 5, 0.9, 8.01875, 5, 5 / 0.9},
        // 200000 / (sqrt(3) 690 x 0.8)
        Last{"supply inrush 690 V", 71, true, 690, 50, 200, 0.8, 209.18488, 200, 250},
        // 1100 / (110 x 0.8)
        Last{"supply inrush 110 V", 74, false, 110, 60, 1.1, 0.8, 12.5, 1.1, 1.375},
        // 100000 / (sqrt(3) 400 x 0.8)
        Last{"generator 400 V", 62, true, 400, 50, 100, 0.8, 180.42196, 100, 125},
        // 2300 / (230 x 0.92), at 60 Hz
        Last{"code 65, 60 Hz", 65, false, 230, 60, 2.3, 0.92, 10.86957, 2.3, 2.5},
        // 16 A at 110 V, cos 0.9: 1.584 kW, 1.76 kVA
        Last{"by current 110 V", 50, false, 110, 50, 16, 0.9, 16, 1.584, 1.76},
        // 30 A at 690 V three-phase, cos 0.85: sqrt(3) 690 x 30 x 0.85 / 1000 = 30.475 kW, 35.853 kVA
        Last{"by current 690 V", 50, true, 690, 60, 30, 0.85, 30, 30.47543, 35.85345}));

TEST_F(Ontwerpstroom, MotorOfTheStandardRangeTakesTheNextStandardPower) {
  zet_driefase(7, 0.85, 50);
  enkel_veiligheid.circuit = 10;
  enkel_circuit.rpm = 1500;
  enkel_circuit.motor_is_uit_standaard_reeks = true;
  bereken_ib();
  ASSERT_FALSE(afbreken);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7.5);
  EXPECT_DOUBLE_EQ(P_as, 7.5);
  EXPECT_GT(P_in, P_as);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.motor_niveau, 0);

  zet_driefase(7, 0.85, 50);
  enkel_circuit.motor_is_uit_standaard_reeks = false;
  bereken_ib();
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7);
}

TEST_F(Ontwerpstroom, SlipRingMotorAndLargeEfficiencyAllowanceTakeNoLosses) {
  zet_driefase(30, 0.85, 50);
  enkel_circuit.rpm = 1500;
  enkel_circuit.motor_is_uit_standaard_reeks = false;
  enkel_veiligheid.circuit = 35;
  bereken_ib();
  EXPECT_DOUBLE_EQ(P_in, P_as);
  enkel_veiligheid.circuit = 10;
  enkel_circuit.motorrendement_plus = 50;
  bereken_ib();
  EXPECT_DOUBLE_EQ(P_in, P_as);
}

TEST_F(Ontwerpstroom, MotorBeyondTheLargestStandardSizeStops) {
  zet_driefase(5000, 0.85, 50);
  enkel_veiligheid.circuit = 10;
  enkel_circuit.motor_is_uit_standaard_reeks = true;
  enkel_circuit.nom_stroom = 12;
  bereken_ib();
  EXPECT_TRUE(afbreken);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 5000);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 12);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.s_keuze, "Motor");
  EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, 4);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), "No standard motor size was found.");
}

TEST_F(Ontwerpstroom, MotorQuestionsShowTheSettingAndStoreTheAnswer) {
  enkel_circuit.motor_is_uit_standaard_reeks = true;
  test_presenter().antwoord(7);
  vraag_motor_uit_standaard_reeks(enkel_circuit);
  EXPECT_FALSE(enkel_circuit.motor_is_uit_standaard_reeks);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.regel(1), "                  (Adjusted is: Standard )");
  EXPECT_EQ(m.args.focus, 1);

  enkel_circuit.motor_heeft_standaard_cos = false;
  test_presenter().antwoord(1);
  vraag_motor_standaard_cosphi(enkel_circuit);
  EXPECT_TRUE(enkel_circuit.motor_heeft_standaard_cos);
  EXPECT_EQ(test_presenter().meldingen[1].args.tekst[0][1],
            "                 (Ingesteld is nu: Not standard )");
}
}  // namespace
