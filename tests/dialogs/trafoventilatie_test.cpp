// Ventilation of a transformer room against hand calculations, and a data file that is missing or
// damaged: a message, never the end of the program.
#include "dialogs/tools/trafoventilatie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "common/getallen.h"
#include "model/initialisatie.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "test_platform.h"

namespace {

class Trafoventilatieberekening : public ::testing::Test {
 protected:
  void SetUp() override {
    was_ = dataalg_map;
    dataalg_map = test_data_map() + QStringLiteral("/DataAlg");
  }
  void TearDown() override { dataalg_map = was_; }
  QString was_;
};

TEST_F(Trafoventilatieberekening, NaturalOpeningTakesTheGrilleHeightInMetres) {
  // About 0.18 P/sqrt(H) m2 (P in kW, H in m) at 15 K.
  EXPECT_NEAR(natuurlijke_opening(10000, 200, 15), 0.18 * 10 / std::sqrt(2.0), 0.01);
  EXPECT_NEAR(natuurlijke_opening(10000, 200, 15), 42.5 * std::sqrt(6.0 / (2 * 15 * 15 * 15)), 1e-12);
  // Twice the rise: the opening divided by 2 sqrt 2.
  EXPECT_NEAR(natuurlijke_opening(10000, 200, 30), natuurlijke_opening(10000, 200, 15) / (2 * std::sqrt(2.0)),
              1e-12);
}

TEST_F(Trafoventilatieberekening, RoomOfAnOilTransformerWithSunAndAFurtherSource) {
  Trafoventilatie t;
  t.glasopp = 2, t.muuropp = 10, t.platdak = 1;  // 1200 + 1000 + 200 W
  t.extrawarmtebron = 0.5;
  t.airtemp = 25, t.maxtemp = 40;
  t.afstandroosters = 0;   // becomes 200 cm
  t.roosterrendement = 0;  // becomes 60 %
  const TrafoventilatieResultaat r = bereken_trafoventilatie(t, 400, 10, 1, 2000);
  ASSERT_TRUE(r.gelukt);
  EXPECT_EQ(t.afstandroosters, 200);
  EXPECT_EQ(t.roosterrendement, 60);
  EXPECT_DOUBLE_EQ(r.Pk, 3250);  // 400 kVA line of the oil-filled file
  EXPECT_DOUBLE_EQ(r.P0, 387);
  EXPECT_DOUBLE_EQ(r.Psun, 2400);
  const double Q = 3250 + 387 + 2400 + 500;
  EXPECT_DOUBLE_EQ(r.Q, Q);
  const double hoogte = 1 / std::pow(1 - 2.25577e-5 * 2000, 5.25588);  // 2000 m, ISO 2533: 1.2746
  const double A = Q * 4.25 / 1000 * std::sqrt(6.0 / (2.0 * 15 * 15 * 15)) * 100 / 60 * 1.1 * hoogte;
  EXPECT_NEAR(r.A, A, 1e-9);
  const double rho_cp = 1.293 * 273.15 / (273.15 + 25) * 1.005;  // kJ/(m³·K) at the 25 °C inlet
  const double V = 3600.0 / 15 / rho_cp * Q / 1000 * hoogte;
  EXPECT_NEAR(r.V, V, 1e-9);
  EXPECT_NEAR(r.asvermogen, V * 9.81 * 10 * 1.293 * 273.15 / (25 + 273.15) / 3600 / 0.7, 1e-9);
  EXPECT_EQ(r.E_trafoflow, formatteer_waarde(V, false, true, 0, 1));
  EXPECT_EQ(r.E_kortsluitverlies, formatteer_waarde(3.25, false, true, 0, 1));
}

TEST_F(Trafoventilatieberekening, RoomNotAllowedWarmerThanTheInletCountsOneKelvin) {
  Trafoventilatie t;
  t.afstandroosters = -5, t.roosterrendement = 100;
  t.airtemp = 30, t.maxtemp = 25;
  const TrafoventilatieResultaat r = bereken_trafoventilatie(t, 250, 10, 2, 0);
  ASSERT_TRUE(r.gelukt);
  EXPECT_EQ(t.maxtemp, 31);
  EXPECT_EQ(t.afstandroosters, 200);
  EXPECT_DOUBLE_EQ(r.dT, 1);
  EXPECT_NEAR(r.V, 3600.0 / (1.293 * 273.15 / (273.15 + 30) * 1.005) * r.Q / 1000, 1e-9);
  EXPECT_TRUE(std::isfinite(r.A));
}

// A grille passes at most its own area. 400 kVA oil-filled (3250 + 387 W), 15 K, grilles 2 m apart:
// 0.18 x 3.637 / sqrt(2) = 0.4629 m2 free, 0.5092 m2 with the outlet's 1.1 at 100 % free passage.
TEST_F(Trafoventilatieberekening, FreePassageOutsideZeroToHundredPercent) {
  struct Geval {
    int typed, used;
  };
  for (const Geval& g : {Geval{60, 60}, {0, 60}, {-20, 60}, {100, 100}, {150, 100}}) {
    SCOPED_TRACE(g.typed);
    Trafoventilatie t;
    t.airtemp = 25, t.maxtemp = 40, t.afstandroosters = 200;
    t.roosterrendement = g.typed;
    const TrafoventilatieResultaat r = bereken_trafoventilatie(t, 400, 10, 1, 0);
    ASSERT_TRUE(r.gelukt);
    EXPECT_EQ(t.roosterrendement, g.used);
    EXPECT_NEAR(r.A, 0.18 * 3.637 / std::sqrt(2.0) * 1.1 * 100 / g.used, 0.005 * r.A);
  }
}

TEST_F(Trafoventilatieberekening, RatingListFromTheDataFile) {
  QStringList lijst;
  ASSERT_TRUE(lees_trafo_vermogens(1, lijst));
  ASSERT_FALSE(lijst.isEmpty());
  EXPECT_EQ(lijst.first(), QStringLiteral("50"));
  EXPECT_TRUE(lijst.contains(QStringLiteral("400")));
}

TEST_F(Trafoventilatieberekening, MissingOrDamagedDataFileIsReportedNotFatal) {
  QTemporaryDir map;
  dataalg_map = map.path();
  Trafoventilatie t;
  QStringList lijst;
  EXPECT_FALSE(lees_trafo_vermogens(1, lijst));
  EXPECT_FALSE(bereken_trafoventilatie(t, 400, 10, 1, 0).gelukt);
  EXPECT_TRUE(test_platform().stops.empty());
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);

  QFile f(map.path() + QStringLiteral("/Trafo_castresin.dat"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("kop\nkop\n---\n100 1250 130 4.0 44 1 2 3 4\nx00 1 2 3 4 1 2 3 4\n");
  f.close();
  test_presenter().meldingen.clear();
  EXPECT_FALSE(lees_trafo_vermogens(2, lijst));
  EXPECT_EQ(lijst, QStringList{QStringLiteral("100")});
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_platform().stops.empty());
}

// A transformer room worked by hand: the heat of the transformer's losses, the free opening of natural
// ventilation by the usual rule S = 0.18 P / sqrt(H) (P in kW, H in m, at 15 K rise, outlet 1.1 S) and
// the forced flow V = P / (rho cp dT).
// Cast-resin 630 kVA, 10 kV (EN 50588-1 Tier 2: load loss 7100 W, no-load loss 990 W), at full load:
// 8090 W. Inlet air 35 °C, room at most 45 °C (10 K), grilles 2.5 m apart with 50 % free passage, at
// 1500 m (p / p0 = (1 - 2.25577e-5 x 1500)^5.25588 = 0.834503).
// Natural: 0.18 x 8.09 / sqrt(2.5) x (15 / 10)^1.5 = 1.69195 m2 free, / 0.5 x 1.1 / 0.834503 = 4.4605 m2.
// Forced: rho cp = 1.293 x 273.15 / 308.15 x 1.005 = 1.15187 kJ/(m3 K),
// V = 3600 x 8.09 / (1.15187 x 10) / 0.834503 = 3029.84 m3/h.
TEST_F(Trafoventilatieberekening, CastResinRoomAtAltitudeByHand) {
  Trafoventilatie t;
  t.airtemp = 35, t.maxtemp = 45;
  t.afstandroosters = 250, t.roosterrendement = 50;
  const TrafoventilatieResultaat r = bereken_trafoventilatie(t, 630, 10, 2, 1500);
  ASSERT_TRUE(r.gelukt);
  EXPECT_DOUBLE_EQ(r.Pk, 7100);
  EXPECT_DOUBLE_EQ(r.P0, 990);
  EXPECT_DOUBLE_EQ(r.Q, 8090);
  // The rule's 0.18 is rounded: the opening may lie within 0.5 % of it.
  EXPECT_NEAR(r.A, 4.4605, 0.005 * 4.4605);
  EXPECT_NEAR(r.V, 3029.84, 0.01);
}

}  // namespace
