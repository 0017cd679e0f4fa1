#include "helpers/kabelgewicht.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "scripted_presenter.h"
#include "testgegevens.h"

namespace {
constexpr double pi = 3.14159265359;

class Kabelgewicht : public ::testing::Test {
 protected:
  void SetUp() override { zet_testgegevens(); }
  const std::vector<OpgenomenMelding>& meldingen() { return test_presenter().meldingen; }

  // 3 x 2.5 mm2 copper with full-size neutral and earth: five cores.
  static lijst2 vijfaderig() {
    lijst2 k = testkabel();
    k.nul = 1;
    k.aarde = 1;
    return k;
  }
  static double gewicht(const lijst1& c, const lijst2& k, bool isolatie = false) {
    return bereken_kabelgewicht(1, 0, QString(), c, k, isolatie);
  }
};

TEST_F(Kabelgewicht, MetalAndWholeCableWeightOfAFiveCoreCable) {
  const lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 5 * 8960, 1e-12);
  EXPECT_NEAR(gewicht(c, k, true), 2.5e-6 * 5 * 8960 * 1.75, 1e-12);
  k.parallel = 2;
  EXPECT_NEAR(gewicht(c, k), 2 * 2.5e-6 * 5 * 8960, 1e-12) << "all parallel cables";
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(Kabelgewicht, AReducedNeutralCountsHalfAndOnlyOnThreePhases) {
  lijst1 c = testcircuit();
  lijst2 k = testkabel();
  k.nul = 2;
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 3.5 * 8960, 1e-12);
  c.fasen_is_3 = false;
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 2 * 8960, 1e-12);
  c.driefase_kabel_gebruikt_voor_1fasenul_permast = true;
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 3.5 * 8960, 1e-12) << "a three-phase cable used for one phase";
  k.aarde = 2;
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 4 * 8960, 1e-12);
}

TEST_F(Kabelgewicht, ScreensAddTheirMetal) {
  const lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  k.afgeschermd = 1;
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 6 * 8960, 1e-12);
  k.doorsnedenr = nr_25;
  EXPECT_NEAR(gewicht(c, k), (25 * 5 + 16) * 1e-6 * 8960, 1e-12);
  k.doorsnedenr = nr_35;
  EXPECT_NEAR(gewicht(c, k), (35 * 5 + 17.5) * 1e-6 * 8960, 1e-12);
  kabeltypen.afscherming_materiaal[type_a] = QStringLiteral("AL");
  EXPECT_NEAR(gewicht(c, k), 35 * 5 * 1e-6 * 8960 + 17.5 * 1e-6 * 2755, 1e-12)
      << "an aluminium screen weighs as aluminium";
  kabeltypen.afscherming_materiaal[type_a] = QStringLiteral("ST");
  EXPECT_NEAR(gewicht(c, k), 35 * 5 * 1e-6 * 8960 * 1.3, 1e-12);
}

TEST_F(Kabelgewicht, AluminiumCablesTakeTheCopperRatioOnce) {
  lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  kabeltypen.kern_materiaal[type_a] = QStringLiteral("AL");
  const double metaal = 2.5e-6 * 5 * 2755;
  EXPECT_NEAR(gewicht(c, k), metaal, 1e-12);
  EXPECT_NEAR(gewicht(c, k, true), metaal * 8960 / 2755 * 1.75, 1e-12);
  c.Unet = 10000;
  EXPECT_NEAR(gewicht(c, k, true), metaal * 8960 / 2755 * 1.75 * 1.3, 1e-12);
  c.Unet = 240000;
  EXPECT_NEAR(gewicht(c, k, true), metaal * 8960 / 2755 * 1.75 * 1.3 * 1.3, 1e-12);
}

TEST_F(Kabelgewicht, AnUnknownMetalIsReportedAndWeighsAsCopper) {
  const lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  kabeltypen.kern_materiaal[type_a] = QStringLiteral("unobtainium");
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 5 * 8960, 1e-12);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0),
            "The material type of the conductor (UNOBTAINIUM) is unknown while calculating weight of the "
            "conductor.");
  kabeltypen.kern_materiaal[type_a] = QStringLiteral("MG");
  EXPECT_NEAR(gewicht(c, k), 2.5e-6 * 5 * 1738, 1e-12) << "magnesium";
}

TEST_F(Kabelgewicht, AUserConstructionWeighsByItsOwnFigureForEveryCable) {
  const lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  k.kabeltype_volgnr = type_user;
  kabeltypen.gewicht[type_user][nr_2_5] = 0.2;
  EXPECT_DOUBLE_EQ(gewicht(c, k, true), 0.2);
  k.parallel = 3;
  EXPECT_DOUBLE_EQ(gewicht(c, k, false), 0.6);
}

TEST_F(Kabelgewicht, OuterDiameter) {
  const lijst1 c = testcircuit();
  lijst2 k = testkabel();
  k.doorsnedenr = nr_1_5;
  const double A = 3 * 1.5 * 1.69 * 1.7 * 1.7;
  EXPECT_NEAR(bereken_buitendiameter(1, 0, QString(), k, c), 2 * std::sqrt(A / pi), 1e-12);
  k.afgeschermd = 30;
  k.isolatie_extra = true;
  EXPECT_NEAR(bereken_buitendiameter(1, 0, QString(), k, c), 2 * std::sqrt(A * 1.1 * 2.5 / pi), 1e-12);
  k.kabeltype_volgnr = type_user;
  kabeltypen.buitendiameter[type_user][nr_1_5] = 12.5;
  EXPECT_DOUBLE_EQ(bereken_buitendiameter(1, 0, QString(), k, c), 12.5);
}

// Permitted stress with a pulling head on the conductors: copper 50 N/mm², aluminium 30 N/mm² (before
// copper 15 and aluminium 40: the weaker metal was allowed more). Five cores of 2.5 mm² copper:
// 5 x 50 x 2.5 = 625 N, shown as 625 x 0.098 = 61.25.
TEST_F(Kabelgewicht, PullingForceOfConductorsAndScreen) {
  const lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  EXPECT_NEAR(bereken_trekkracht(1, 0, QString(), c, k, 0), 5 * 50 * 0.098 * 2.5, 1e-12);
  k.afgeschermd = 1;
  actief_scherm_1[nr_2_5] = 2.5;
  EXPECT_NEAR(bereken_trekkracht(1, 0, QString(), c, k, 0), 5 * 50 * 0.098 * 2.5 + 90 * 0.098 * 2.5, 1e-12);
  k.afgeschermd = 0;
  kabeltypen.kern_materiaal[k.kabeltype_volgnr] = QStringLiteral("AL");
  EXPECT_NEAR(bereken_trekkracht(1, 0, QString(), c, k, 0), 5 * 30 * 0.098 * 2.5, 1e-12);
}

TEST_F(Kabelgewicht, SizeNumbersOutOfRangeAreReportedAndTakenAsTheFirst) {
  const lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  k.doorsnedenr = 32;
  EXPECT_NEAR(gewicht(c, k), 0.25e-6 * 5 * 8960, 1e-12);
  EXPECT_EQ(k.doorsnedenr, 32) << "the caller's record is not touched";
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0), "Error nr 2489/1361/0, cross section number out of range");
}

class EffectieveDoorsnede : public Kabelgewicht {
 protected:
  double bij(double A, double T, int f) {
    lijst1 c = testcircuit();
    c.freq = f;
    return bereken_effectieve_doorsnede(A, T, c, testkabel());
  }
};

TEST_F(EffectieveDoorsnede, BelowTheLimitsTheAreaIsWhole) {
  EXPECT_DOUBLE_EQ(bij(95, 20, 50), 95);
  EXPECT_DOUBLE_EQ(bij(150, 20, 60), 150);
  EXPECT_DOUBLE_EQ(bij(2.5, 20, 400), 2.5) << "thinner than twice the skin depth";
}

TEST_F(EffectieveDoorsnede, SkinDepthOfCopper) {
  // δ = √(2ρ/(ωμ)): 3.30 mm for copper at 400 Hz and 20 °C.
  const double r = std::sqrt(95 / pi);
  const double delta = std::sqrt(2 * 0.017241 / (400 * 2 * pi * 1.2565924604e-06));
  EXPECT_NEAR(delta, 3.30, 0.01);
  EXPECT_NEAR(bij(95, 20, 400), 95 - pi * (r - delta) * (r - delta), 1e-9);
}

TEST_F(EffectieveDoorsnede, AHotterConductorHasTheDeeperSkin) {
  EXPECT_GT(bij(300, 90, 50), bij(300, 20, 50));
  kabeltypen.soortelijke_weerstand_fase[type_a] = 0;
  EXPECT_DOUBLE_EQ(bij(300, 20, 50), 300)
      << "no resistivity in the catalogue: no skin effect rather than no area";
}

class Levenscyclus : public Kabelgewicht {
 protected:
  lijst2 kabel_met_lca(int parallel, int type) {
    lijst1 c = testcircuit();
    lijst2 k = vijfaderig();
    k.kabeltype_volgnr = type;
    k.parallel = parallel;
    k.LCA_CO2.ismetmantel = true;
    bereken_LCA_CO2(1, 0, QString(), c, k, lijst2());
    return k;
  }
};

TEST_F(Levenscyclus, ParallelCablesCountOnceEach) {
  const double een = kabel_met_lca(1, type_a).LCA_CO2.gewicht_kern;
  EXPECT_NEAR(een, 0.5 * 2.5e-6 * 5 * 8960 * 1.75 * 10, 1e-12);
  EXPECT_NEAR(kabel_met_lca(2, type_a).LCA_CO2.gewicht_kern, 2 * een, 1e-12);
  kabeltypen.gewicht[type_user][nr_2_5] = 0.2;
  EXPECT_NEAR(kabel_met_lca(2, type_user).LCA_CO2.gewicht_kern,
              2 * kabel_met_lca(1, type_user).LCA_CO2.gewicht_kern, 1e-12);
}

TEST_F(Levenscyclus, EmissionsOfMaterialTransportAndLosses) {
  lijst1 c = testcircuit();
  c.nom_stroom = 10;
  c.werkelijke_werktuig_belasting = 100;
  c.bedrijfs_uren = 1000;
  c.bedrijfs_uren_jaren = 10;
  lijst2 k = vijfaderig();
  k.kbl_R = 0.1;
  k.LCA_CO2.transportafstand = 100;
  k.LCA_CO2.kernrecyclebaar = 100;
  bereken_LCA_CO2(1, 0, QString(), c, k, lijst2());
  const lijst280& l = k.LCA_CO2;
  EXPECT_DOUBLE_EQ(l.aanslag_materiaal_kern, 0.0) << "fully recycled";
  EXPECT_DOUBLE_EQ(l.aanslag_materiaal_mantel, 0.0) << "no sheath";
  EXPECT_NEAR(l.aanslag_materiaal_isolatie, 3.5 * l.gewicht_isolatie, 1e-12) << "XLPE";
  EXPECT_NEAR(l.emissie_productie, 0.1 * l.emissie_materiaal, 1e-12);
  EXPECT_NEAR(l.emissie_transport, 2.5 * 5.4e-05 * 10 * 100, 1e-12);
  EXPECT_NEAR(l.emissie_energieverlies, 0.03 * 1000 * 10 * 0.5, 1e-9);
  EXPECT_NEAR(l.emissie_totaal, l.emissie_materiaal + l.emissie_productie + l.emissie_transport + 150, 1e-9);
  c.werkelijke_werktuig_belasting = 0;
  bereken_LCA_CO2(1, 0, QString(), c, k, lijst2());
  EXPECT_DOUBLE_EQ(k.LCA_CO2.emissie_energieverlies, 0.0);
  EXPECT_NEAR(geef_energieverlies_co2(testcircuit(), 1), 0.0, 1e-12);
}

TEST_F(Levenscyclus, ASizeOutOfRangeLeavesTheFiguresAlone) {
  const lijst1 c = testcircuit();
  lijst2 k = vijfaderig();
  k.doorsnedenr = 0;
  k.LCA_CO2.emissie_totaal = 7;
  bereken_LCA_CO2(1, 0, QString(), c, k, lijst2());
  EXPECT_DOUBLE_EQ(k.LCA_CO2.emissie_totaal, 7);
  EXPECT_EQ(k.doorsnedenr, 1);
}
}  // namespace
