// Short-circuit currents from a loop impedance (IEC 60909-0), the voltage factor c, the internal
// impedance of devices and the limiting of a fault current.
#include "engine/kortsluitstromen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/voedingsimpedantie.h"
#include "engine_test_hulp.h"
#include "model/parameters.h"

namespace {

class Kortsluitstromen : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_type(test_type, soort_zekering);
    zet_type(test_type_2, soort_automaat_karakteristiek);
    keuze_drie_twee_fasen_kortsluiting = 0;
    terugwerking_factor = 0;
    rekenparameters.spanningsfactor_c_max = 1.1;
    rekenparameters.spanningsfactor_c_min_ls = 0.95;
    rekenparameters.spanningsfactor_c_min_hs = 1.0;
  }
  lijst2 kabel;
};

TEST_F(Kortsluitstromen, ThreePhaseLoopGivesIec60909Currents) {
  lijst1 c = circuit_400V();
  const lijst5 v = apparaat(test_type, 63);
  // 400 V over 0.01 ohm: I"k3 = c U/(√3·Z) and the phase-to-neutral loop c U/(2·√3·Z), c max 1.1 and
  // c min 0.95 (IEC 60909-0 Table 1), also for a supply given by its short-circuit currents.
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.006, 0.008, true, 0, c, kabel, v, false, 1),
              23094.0 * 1.1, 1.0);
  EXPECT_NEAR(c.kortsluitstroom_max_symmetrisch, 23094.0 * 1.1, 1.0);
  // I"k2 = √3/2 · I"k3.
  EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_2 / c.kortsluitstroom_max_symmetrisch, std::sqrt(3.0) / 2.0,
              1e-9);
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.006, 0.008, false, 0, c, kabel, v, false, 1),
              11547.0 * 0.95, 1.0);
  EXPECT_NEAR(c.kortsluitstroom_foutstroom, 11547.0 * 0.95, 1.0);
}

// IEC 60909-0: I"k1 = √3 c Un / |Z(1) + Z(2) + Z(0)|; a source with Z(0) = Z(2) = Z(1) = (0.012 + j0.018)
// ohm enters the phase-to-neutral loop once beside two conductors of (0.05 + j0.004) ohm each:
// 0.95 x 400 / (√3 x |0.112 + j0.026|) = 1908.1 A (the source twice gave 1667.4 A). The two- and
// three-phase currents keep the source in each phase.
TEST_F(Kortsluitstromen, SourceEntersThePhaseToNeutralLoopOnce) {
  lijst1 c = circuit_400V();
  const lijst5 v = apparaat(test_type, 63);
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.062, 0.022, false, 0, c, kabel, v, false, 1,
                                       nullptr, 0.012, 0.018),
              1908.1, 0.1);
  EXPECT_NEAR(c.kortsluitstroom_foutstroom, 1908.1, 0.1);
  bereken_kortsluitstromen(1, 0, QString(), 0.062, 0.022, true, 0, c, kabel, v, false, 1, nullptr, 0.012,
                           0.018);
  EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_1, 1908.1 / 0.95 * 1.1, 0.1);
  EXPECT_NEAR(c.kortsluitstroom_max_symmetrisch, 1.1 * 400 / std::sqrt(3.0) / std::hypot(0.062, 0.022), 0.1);
}

TEST_F(Kortsluitstromen, ChosenFaultKindAndDirectCurrent) {
  lijst1 c = circuit_400V();
  const lijst5 v = apparaat(test_type, 63);
  keuze_drie_twee_fasen_kortsluiting = 2;
  // The choice sets the minimum only; the maximum stays the three-phase current (IEC 60909-0).
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.01, 0, true, 0, c, kabel, v, false, 1),
              23094.0 * 1.1, 1.0);
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.01, 0, false, 0, c, kabel, v, false, 1),
              20000.0 * 0.95, 0.01);
  // A DC loop takes its resistance only.
  c.fasen_is_3 = false;
  c.acdc_is_ac = false;
  c.Unet = 220;
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 1, 5, true, 0, c, kabel, v, false, 1), 110.0 * 1.1,
              1e-9);
}

TEST_F(Kortsluitstromen, ZeroImpedanceIsReportedAndStopsTheCaller) {
  lijst1 c = circuit_400V();
  c.fasen_is_3 = false;
  c.Unet = 230;
  bool afbreken = false;
  bereken_kortsluitstromen(1, 0, QString(), 0, 0, true, 0, c, kabel, apparaat(test_type, 16), false, 333123,
                           &afbreken);
  EXPECT_TRUE(afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[0][0], QStringLiteral("Programma fout nr 333123"));
}

TEST_F(Kortsluitstromen, VoltageFactorAndSupplyDip) {
  lijst1 c = circuit_400V();
  c.keuze_kortsluitvermogen_voeding = 0;
  c.kortsluit_spanningsdaling_voeding = 20;
  lijst5 v = apparaat(test_type, 63);
  // A permitted dip of 20 % says how weak the supply may be: the smallest current (phase to neutral,
  // the loop out and back) takes c min 0.95 and the dip, 11547 x 0.95 x 0.8; the largest c max 1.1 only,
  // as without any supply impedance, for the reported three-phase current too (before, 0.8 of that:
  // below the maximum of IEC 60909-0).
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.01, 0, false, 0, c, kabel, v, false, 1),
              11547.0 * 0.95 * 0.8, 1.0);
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.01, 0, true, 0, c, kabel, v, false, 1),
              23094.0 * 1.1, 1.0);
  EXPECT_NEAR(c.kortsluitstroom_max_symmetrisch, 23094.0 * 1.1, 1.0);
  v.circuit = circuit_generator;
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.01, 0, false, 0, c, kabel, v, false, 1),
              11547.0 * 0.95, 1.0);
}

TEST(Spanningsfactor, MinimumFactorFollowsTheVoltage) {
  rekenparameters.spanningsfactor_c_max = 1.1;
  rekenparameters.spanningsfactor_c_min_ls = 0.95;
  rekenparameters.spanningsfactor_c_min_hs = 0.9;
  lijst1 c = circuit_400V();
  c.keuze_kortsluitvermogen_voeding = 0;
  EXPECT_DOUBLE_EQ(bepaal_spanningsfactor_c(true, c, 100), 110);
  EXPECT_DOUBLE_EQ(bepaal_spanningsfactor_c(false, c, 100), 95);
  c.Unet = 10000;  // IEC 60909-0: c min = 1 above 1 kV
  EXPECT_DOUBLE_EQ(bepaal_spanningsfactor_c(false, c, 100), 100);
  // 1200 V DC is low voltage (up to 1500 V DC): c min 0.95, not the factor of higher voltages.
  c.acdc_is_ac = false;
  c.Unet = 1200;
  EXPECT_DOUBLE_EQ(bepaal_spanningsfactor_c(false, c, 100), 95);
  c.Unet = 1600;
  EXPECT_DOUBLE_EQ(bepaal_spanningsfactor_c(false, c, 100), 100);
  c.keuze_kortsluitvermogen_voeding = 1;
  EXPECT_DOUBLE_EQ(bepaal_spanningsfactor_c(true, c, 100), 100);
}

TEST_F(Kortsluitstromen, LetThroughCurrentOfLimitingDevices) {
  // A 100 A fuse cuts off from 11500 A: a prospective 21500 A lets 13500 A through.
  EXPECT_NEAR(bereken_begrensde_kortsluitstroom(apparaat(test_type, 100), 21500), 13500, 1e-6);
  EXPECT_NEAR(bereken_begrensde_kortsluitstroom(apparaat(test_type, 100), 11000), 11000, 1e-6);
  // A 100 A breaker cuts off from 1500 A.
  EXPECT_NEAR(bereken_begrensde_kortsluitstroom(apparaat(test_type_2, 100), 2500), 1700, 1e-6);
}

TEST_F(Kortsluitstromen, LimitingNeverTurnsAFaultCurrentIntoZero) {
  const lijst1 c = circuit_400V();
  struct Geval {
    int limiterend;
    double zekering, instelling, I, verwacht;
  };
  const Geval gevallen[] = {
      {2, 63, 50, 10000, 3150},   // the user's setting: 50 x 63 A
      {0, 63, 0, 10000, 10000},   // not limiting
      {1, 0, 0, 10000, 10000},    // no rating: no limit rather than 0 A
      {2, 0, 50, 10000, 10000},   // the same for a setting without a rating
      {1, 100, 0, 21500, 13500},  // the built-in approximation
      {7, 63, 50, 10000, 10000},  // unknown setting: reported, not limited
  };
  for (const Geval& g : gevallen) {
    lijst5 v = apparaat(test_type, g.zekering);
    v.limiterend = g.limiterend;
    v.limiterend_instelling = g.instelling;
    double I = g.I;
    bereken_limitering_voorbeveiliging(1, 0, QString(), I, c, v);
    EXPECT_NEAR(I, g.verwacht, 1e-6) << "limiterend " << g.limiterend << ", In " << g.zekering;
  }
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(
      test_presenter().meldingen[0].args.tekst[0][0].startsWith(QStringLiteral("programma fout 342341")));
}

TEST_F(Kortsluitstromen, LimitingAcrossAStepUpComesBackUnchangedBelowTheLimit) {
  lijst5 v = apparaat(test_type, 100);
  v.limiterend = 2;
  v.limiterend_instelling = 10;
  v.stepup.kVA = 100;
  v.stepup.overzet = 2;
  v.stepup.bevlgng_is_prim_op_stepup = true;
  v.stepup.voedingskabel_is_prim_op_stepup = false;
  double I = 1500;
  bereken_limitering_voorbeveiliging(1, 0, QString(), I, circuit_400V(), v);
  EXPECT_DOUBLE_EQ(I, 1500);
  I = 4000;  // 2000 A on the device's side, limited to 1000 A there
  bereken_limitering_voorbeveiliging(1, 0, QString(), I, circuit_400V(), v);
  EXPECT_DOUBLE_EQ(I, 2000);
  // On the circuit's side the device carries the circuit's current, wherever the supply cables lie.
  v.stepup.bevlgng_is_prim_op_stepup = false;
  v.stepup.voedingskabel_is_prim_op_stepup = true;
  I = 1500;
  bereken_limitering_voorbeveiliging(1, 0, QString(), I, circuit_400V(), v);
  EXPECT_DOUBLE_EQ(I, 1000);
}

TEST(Kortsluitinstellingen, TooSmallReleaseTimesTakeTheirDefaults) {
  lijst5 v;
  v.tijd_magn_vanaf = 0.0005;
  v.tijd_thermisch_vanaf = 5;
  zet_standaard_kortsluitinstellingen(v);
  EXPECT_DOUBLE_EQ(v.tijd_magn_vanaf, 0.01);
  EXPECT_DOUBLE_EQ(v.tijd_thermisch_vanaf, 5);
  v.tijd_thermisch_vanaf = 4.9;
  zet_standaard_kortsluitinstellingen(v);
  EXPECT_DOUBLE_EQ(v.tijd_thermisch_vanaf, 25);
}

TEST_F(Kortsluitstromen, InternalImpedanceOfBreakersRisesAsTheRatingFalls) {
  const lijst1 c = circuit_400V();
  auto z = [&](double In) {
    return bepaal_inwendige_impedantie_beveiliging(1, 0, QString(), c, apparaat(test_type_2, In), false);
  };
  // Every band lies between its neighbours, the 399-699 A band included.
  const double ratings[] = {1, 3, 10, 32, 63, 160, 250, 399, 500, 699, 1000, 2500, 4000, 6300, 10000};
  for (size_t i = 1; i < std::size(ratings); ++i)
    EXPECT_LE(z(ratings[i]), z(ratings[i - 1])) << ratings[i - 1] << " A to " << ratings[i] << " A";
  EXPECT_LT(z(500), z(250));
  EXPECT_GT(z(500), z(1000));
  EXPECT_DOUBLE_EQ(z(399), z(699));
}

TEST_F(Kortsluitstromen, InternalImpedanceWithSeriesFuseParallelDevicesAndHighVoltage) {
  lijst1 c = circuit_400V();
  lijst5 v = apparaat(test_type, 32);
  const double basis = bepaal_inwendige_impedantie_beveiliging(1, 0, QString(), c, v, false);
  EXPECT_DOUBLE_EQ(basis, 0.001 / 2);
  v.fuse_in_serie = true;
  v.fuse_parallel_ingesteld_door_gebruiker = 2;
  EXPECT_DOUBLE_EQ(bepaal_inwendige_impedantie_beveiliging(1, 0, QString(), c, v, false), basis);
  v = apparaat(test_type, 32);
  v.extrakabel[1].lengte = 10;
  EXPECT_DOUBLE_EQ(bepaal_inwendige_impedantie_beveiliging(1, 0, QString(), c, v, true), basis * 1.2);
  c.Unet = 2000;
  const double bij_2000 = bepaal_inwendige_impedantie_beveiliging(1, 0, QString(), c, v, false);
  c.Unet = 2001;
  EXPECT_DOUBLE_EQ(bepaal_inwendige_impedantie_beveiliging(1, 0, QString(), c, v, false), bij_2000 / 4);
}

}  // namespace
