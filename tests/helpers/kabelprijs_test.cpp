#include "model/initialisatie.h"
#include "helpers/kabelprijs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "scripted_presenter.h"
#include "test_platform.h"
#include "testgegevens.h"

namespace {
class Kabelprijs : public ::testing::Test {
 protected:
  void SetUp() override { zet_testgegevens(); }

  // Ten metres of 3 x 2.5 mm2 copper with full neutral and earth.
  static lijst2 kabel() {
    lijst2 k = testkabel();
    k.nul = 1;
    k.aarde = 1;
    return k;
  }
  static double prijs(lijst2 k, lijst1 c = testcircuit(), lijst2 route2 = lijst2()) {
    bool mislukt = true;
    bereken_kabelprijs(1, 0, QString(), c, k, route2, lijst5(), 9, mislukt);
    EXPECT_FALSE(mislukt);
    return k.netto_prijs;
  }
};

TEST_F(Kabelprijs, PriceOfCopperAndPlastic) {
  const double W_kg = 2.5e-6 * 5 * 8960 * 10;
  const double Wp_kg = std::pow(0.993686423216442, 2.5) * 0.85852830618974 * W_kg;
  EXPECT_NEAR(prijs(kabel()), (W_kg * 10 + Wp_kg * 2) * 2.7, 1e-9);
  kabeltypen.kern_materiaal[type_a] = QStringLiteral("AL");
  const double W_al = 2.5e-6 * 5 * 2755 * 10;
  const double Wp_al = std::pow(0.993686423216442, 2.5) * 0.85852830618974 * W_al * 8960 / 2755;
  EXPECT_NEAR(prijs(kabel()), (W_al * 4 + Wp_al * 2) * 2.7, 1e-9);
  kabeltypen.kern_materiaal[type_a] = QStringLiteral("CU GRAFEEN");
  EXPECT_DOUBLE_EQ(prijs(kabel()), 0.0);
}

struct Toeslag {
  const char* geval;
  std::function<void(lijst1&, lijst2&)> zet;
  double factor;
};
class ToeslagTest : public Kabelprijs, public ::testing::WithParamInterface<Toeslag> {};

TEST_P(ToeslagTest, FactorOnTheBasePrice) {
  const double basis = prijs(kabel());
  lijst1 c = testcircuit();
  lijst2 k = kabel();
  GetParam().zet(c, k);
  EXPECT_NEAR(prijs(k, c) / basis, GetParam().factor, 1e-12) << GetParam().geval;
}
INSTANTIATE_TEST_SUITE_P(
    Constructie, ToeslagTest,
    ::testing::Values(
        Toeslag{"screened: a sixth core of metal, then 5 %", [](lijst1&, lijst2& k) { k.afgeschermd = 1; },
                1.2 * 1.05},
        Toeslag{"fire 30 min", [](lijst1&, lijst2& k) { k.is_fb = 30; }, 1.2},
        Toeslag{"fire 90 min", [](lijst1&, lijst2& k) { k.is_fb = 90; }, 1.5},
        Toeslag{"fire 45 min", [](lijst1&, lijst2& k) { k.is_fb = 45; }, 1.0},
        Toeslag{"tinned: in the weight and in the price", [](lijst1&, lijst2& k) { k.vertind = 1; },
                1.02 * 1.02},
        Toeslag{"class 5", [](lijst1&, lijst2& k) { k.flexibel = 5; }, 1.1},
        Toeslag{"class 2/5", [](lijst1&, lijst2& k) { k.flexibel = 21; }, 1.1},
        Toeslag{"PVC", [](lijst1&, lijst2&) { kabeltypen.isolatie_materiaal[type_a].fill("pvc"); }, 0.75},
        Toeslag{"single-core", [](lijst1&, lijst2& k) { k.een_aderig = true; }, 0.9},
        Toeslag{"2500 V with extra insulation once",
                [](lijst1& c, lijst2& k) {
                  c.Unet = 2500;
                  k.isolatie_extra = true;
                },
                1.5},
        Toeslag{"240 kV twice", [](lijst1& c, lijst2&) { c.Unet = 240000; }, 2.25},
        Toeslag{"fire class B2ca", [](lijst1&, lijst2& k) { k.brandklassen.ingestelde_klasse = "B2ca"; },
                1.05},
        Toeslag{"fire class of two characters",
                [](lijst1&, lijst2& k) { k.brandklassen.ingestelde_klasse = "B2"; }, 1.0},
        Toeslag{"fire class Cca", [](lijst1&, lijst2& k) { k.brandklassen.ingestelde_klasse = "Cca"; },
                1.025},
        Toeslag{"discount 10 %", [](lijst1&, lijst2&) { prijskorting = 10; }, 0.9},
        Toeslag{"a negative discount is a surcharge", [](lijst1&, lijst2&) { prijskorting = -10; }, 1.1}));

TEST_F(Kabelprijs, TheSizeEntersThePlasticWithinItsLimits) {
  lijst2 k = kabel();
  k.doorsnedenr = 1;
  const double W_kg = 0.25e-6 * 5 * 8960 * 10;
  EXPECT_NEAR(prijs(k), (W_kg * 10 + std::pow(0.993686423216442, 0.3) * 0.85852830618974 * W_kg * 2) * 2.7,
              1e-9);
  doorsneden[31] = 3500;
  k.doorsnedenr = 31;
  const double W_groot = 3500e-6 * 5 * 8960 * 10;
  EXPECT_NEAR(prijs(k),
              (W_groot * 10 + std::pow(0.993686423216442, 3000) * 0.85852830618974 * W_groot * 2) * 2.7,
              1e-9);
}

TEST_F(Kabelprijs, RouteTwoAndParallelUserConstructionsAddUp) {
  const double basis = prijs(kabel());
  lijst2 k = kabel();
  k.dubbele_legwijze = true;
  lijst2 r2;
  r2.lengte = 5;
  EXPECT_NEAR(prijs(k, testcircuit(), r2) / basis, 1.5, 1e-12);
  k = kabel();
  k.kabeltype_volgnr = type_user;
  kabeltypen.gewicht[type_user][nr_2_5] = 0.1;
  const double een = prijs(k);
  k.parallel = 2;
  EXPECT_NEAR(prijs(k), 2 * een, 1e-12);
}

TEST_F(Kabelprijs, ASizeOutOfRangeFailsWithPriceZero) {
  lijst1 c = testcircuit();
  lijst2 k = kabel();
  lijst2 r2;
  k.doorsnedenr = 40;
  k.netto_prijs = 5;
  bool mislukt = false;
  bereken_kabelprijs(1, 0, QString(), c, k, r2, lijst5(), 9, mislukt);
  EXPECT_TRUE(mislukt);
  EXPECT_DOUBLE_EQ(k.netto_prijs, 0);
  EXPECT_EQ(k.doorsnedenr, 1);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), "Error nr 9/21451/0, cross section number out of range");
}

TEST_F(Kabelprijs, ATypeOutsideTheCatalogueHasNoPrice) {
  lijst2 k = kabel();
  k.kabeltype_volgnr = 0;
  EXPECT_DOUBLE_EQ(prijs(k), 0.0);
  k.kabeltype_volgnr = 2001;
  EXPECT_DOUBLE_EQ(prijs(k), 0.0);
}

class Montagetijd : public Kabelprijs {
 protected:
  static double tijd(lijst2 k, int circuit = 10, lijst1 c = testcircuit()) {
    lijst5 v;
    v.circuit = circuit;
    lijst2 r2;
    bool mislukt = true;
    laad_montagetijden(1, 0, QString(), c, k, r2, v, 9, mislukt);
    EXPECT_FALSE(mislukt);
    return k.montage_tijd;
  }
};

TEST_F(Montagetijd, FirstMetreFurtherMetresAndEnds) {
  lijst2 k = kabel();
  EXPECT_NEAR(tijd(k), 0.081 + 9 * 0.011 + 2 * 0.11, 1e-12);
  k.lengte = 2;
  EXPECT_NEAR(tijd(k), 2 * 0.081 + 2 * 0.11, 1e-12);
  k.lengte = 10;
  k.gebeugeld = true;
  EXPECT_NEAR(tijd(k), 10 * 0.081 + 2 * 0.11, 1e-12);
}

TEST_F(Montagetijd, ParallelCablesAndStarDeltaMultiply) {
  lijst2 k = kabel();
  const double een = tijd(k);
  k.parallel = 2;
  EXPECT_NEAR(tijd(k), 2 * een, 1e-12);
  EXPECT_NEAR(tijd(k, 20), 4 * een, 1e-12);
}

TEST_F(Montagetijd, ScreenedAndSingleCoreRows) {
  lijst2 k = testkabel();
  k.afgeschermd = 1;
  EXPECT_NEAR(tijd(k), 0.09 + 9 * 0.02 + 2 * 0.2, 1e-12);
  k = kabel();
  k.een_aderig = true;
  k.doorsnedenr = nr_95;
  EXPECT_NEAR(tijd(k), 5 * (0.1 + 9 * 0.03 + 2 * 0.3), 1e-12) << "each of the five cores";
}

TEST_F(Montagetijd, TheLastRowMustMatchTheScreenClassToo) {
  lijst2 k = testkabel();
  k.nul = 1;
  k.doorsnedenr = nr_10;
  EXPECT_DOUBLE_EQ(tijd(k), 0.0) << "the last row is screened; this cable is not";
}

TEST_F(Montagetijd, FileProblemsFail) {
  lijst1 c = testcircuit();
  lijst2 k = kabel();
  lijst2 r2;
  bool mislukt = false;
  dataalg_map = QStringLiteral("/nonexistent");
  laad_montagetijden(1, 0, QString(), c, k, r2, lijst5(), 9, mislukt);
  EXPECT_TRUE(mislukt);
  EXPECT_TRUE(test_platform().stops.empty()) << "a missing mounting-time file does not end the program";

  QTemporaryDir map;
  QFile f(map.path() + "/Cable_mountingtime.dat");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  f.close();
  dataalg_map = map.path();
  mislukt = false;
  laad_montagetijden(1, 0, QString(), c, k, r2, lijst5(), 9, mislukt);
  EXPECT_TRUE(mislukt) << "no rows after the header";

  dataalg_map = fixture_map();
  k.doorsnedenr = 0;
  mislukt = false;
  laad_montagetijden(1, 0, QString(), c, k, r2, lijst5(), 9, mislukt);
  EXPECT_TRUE(mislukt);
  EXPECT_DOUBLE_EQ(k.montage_tijd, 0);
}
}  // namespace
