// The helpers read the data files the program ships, not only the small fixtures.
#include <gtest/gtest.h>

#include "model/initialisatie.h"
#include "helpers/kabelprijs.h"
#include "helpers/motoren.h"
#include "helpers/transformatoren.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "test_platform.h"
#include "testgegevens.h"

namespace {
class Gegevensbestanden : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_testgegevens();
    dataalg_map = test_data_map() + QStringLiteral("/DataAlg");
  }
  void TearDown() override {
    EXPECT_TRUE(test_presenter().meldingen.empty());
    EXPECT_TRUE(test_platform().stops.empty());
  }
};

TEST_F(Gegevensbestanden, StandardMotorPowers) {
  for (int frequentie : {50, 60}) {
    double kW = 4.1;
    double factor = 0;
    bool fout = false;
    zoek_standaard_motorvermogen(kW, factor, frequentie, true, dataalg_map, fout);
    EXPECT_FALSE(fout);
    EXPECT_GT(kW, 4.1) << frequentie;
    EXPECT_LT(kW, 8) << frequentie;
    EXPECT_GT(factor, 0.5) << frequentie;
  }
}

TEST_F(Gegevensbestanden, TransformersOfBothFilesWithTheLoadLossFirst) {
  for (int soort : {1, 2}) {
    double kVA = 0, belasting = 0, nullast = 0, uk = 0, w5 = 0;
    int g6 = 0, g7 = 0, g8 = 0, g9 = 0;
    bool te_groot = true;
    laad_trafo_data(0, 0, QString(), 10000, 900, 0, kVA, belasting, nullast, uk, w5, soort, g6, g7, g8, g9,
                    false, te_groot);
    EXPECT_FALSE(te_groot);
    EXPECT_DOUBLE_EQ(kVA, 1000) << soort;
    EXPECT_GT(belasting, nullast) << "the load loss is the larger";
    EXPECT_GE(uk, 4) << soort;
  }
}

TEST_F(Gegevensbestanden, MountingTimeOfAFiveCoreCable) {
  lijst1 c = testcircuit();
  lijst2 k = testkabel();
  k.nul = 1;
  k.aarde = 1;
  lijst2 r2;
  bool mislukt = true;
  laad_montagetijden(1, 0, QString(), c, k, r2, lijst5(), 0, mislukt);
  EXPECT_FALSE(mislukt);
  EXPECT_GT(k.montage_tijd, 0);
}
}  // namespace
