#include "engine/generator_impedantie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/gedeelde_waarden.h"
#include "scripted_presenter.h"

namespace {
lijst1 generator(double kW, double cosphi) {
  lijst1 c;
  c.kW = kW;
  c.cosphi = cosphi;
  c.Unet = 400;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  return c;
}

lijst5 generatorbelasting() {
  lijst5 v;
  v.circuit = 62;
  return v;
}

TEST(GeneratorImpedantie, EstimatedFromTheStartingCurrentAsPhaseVoltageOverIt) {
  lijst1 c = generator(100, 0.8);
  c.nom_stroom = 100000 / (400 * std::sqrt(3.0) * 0.8);  // 180.4 A
  c.aanloopstroom = 5;
  c.generatorXd_door_programma_berekend = true;
  bereken_generator_impedantie(1, 0, QString(), c, generatorbelasting());
  EXPECT_NEAR(c.generatorXd, 400 / (5 * c.nom_stroom) / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(c.generatorXd, 0.256, 0.0005);
  EXPECT_DOUBLE_EQ(c.generator_X, c.generatorXd);
  // R/X at 100 / 0.85 kVA.
  EXPECT_NEAR(c.generator_R / c.generator_X, 0.12893368165018 * std::pow(0.999208331983272, 100 / 0.85),
              1e-12);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(GeneratorImpedantie, ATypedReactanceIsKeptAndOnlyRAndXFollow) {
  lijst1 c = generator(500, 0.8);
  c.generatorXd = 0.05;
  bereken_generator_impedantie(1, 0, QString(), c, generatorbelasting());
  EXPECT_DOUBLE_EQ(c.generatorXd, 0.05);
  EXPECT_DOUBLE_EQ(c.generator_X, 0.05);
  EXPECT_GT(c.generator_R, 0.0);
}

TEST(GeneratorImpedantie, NoStartingCurrentIsReportedAndLeavesTheImpedanceAlone) {
  const double bewaard = nom_stroom_min;
  nom_stroom_min = 0;  // no floor under the starting current
  lijst1 c = generator(100, 0.8);
  c.nom_stroom = 0;
  c.aanloopstroom = 5;
  c.generatorXd_door_programma_berekend = true;
  c.generatorXd = 0.3;
  c.generator_R = 0.01;
  c.generator_X = 0.3;
  bereken_generator_impedantie(1, 0, QString(), c, generatorbelasting());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][0],
            QStringLiteral("Error in calculating generator impedance."));
  EXPECT_DOUBLE_EQ(c.generatorXd, 0.3);
  EXPECT_DOUBLE_EQ(c.generator_R, 0.01);
  nom_stroom_min = bewaard;
}

TEST(GeneratorImpedantie, TheRatioCurveIsLimitedTo40To4000kVAOfkWOver085) {
  double R1, X1, R2, X2;
  bereken_generator_RX(generator(34, 0.5), 1.0, R1, X1);  // 40 kVA
  bereken_generator_RX(generator(10, 0.99), 1.0, R2, X2);
  EXPECT_DOUBLE_EQ(R1, R2) << "the power factor plays no part";
  EXPECT_NEAR(R1, 0.12893368165018 * std::pow(0.999208331983272, 40.0), 1e-12);
  bereken_generator_RX(generator(3400, 0.8), 2.0, R1, X1);  // 4000 kVA
  bereken_generator_RX(generator(9000, 0.8), 2.0, R2, X2);
  EXPECT_DOUBLE_EQ(R1, R2);
  EXPECT_DOUBLE_EQ(X1, 2.0);
  EXPECT_NEAR(R1 / X1, 0.0054, 0.0002);
}

TEST(GeneratorImpedantie, PercentAndOhmConvertBothWays) {
  EXPECT_NEAR(bereken_Xd_ohm(400, 500, 10), 0.032, 1e-12);
  EXPECT_NEAR(bereken_xd_procent(400, 500, 0.032), 10, 1e-9);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}
}  // namespace
