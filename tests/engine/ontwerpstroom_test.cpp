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
}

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
