#include "helpers/vlamboog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/instellingen.h"
#include "model/parameters.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "testgegevens.h"

namespace {

class Vlamboog : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_testgegevens();
    vlamboog_gegevens = {};
    vlamboog_werkafstand_keuze = 1;
    vlamboog_tijd_gebruiker = {};
    circuit = testcircuit();
  }
  // One location computed: Ibf [A], arc duration [s], working distance [cm].
  const vlamboog_locatie& bereken(double Ibf, double t, int D, int locatie = 1) {
    vlamboog_locatie& R = vlamboog_gegevens[static_cast<size_t>(locatie)];
    R.kortsluitstroom = Ibf;
    R.afschakeltijd = t;
    R.werkafstand = D;
    bereken_en_toon_vlamboog(locatie, circuit, veiligheid);
    return R;
  }
  lijst1 circuit;
  lijst5 veiligheid;
};

}  // namespace

TEST_F(Vlamboog, Ieee1584WorkedExampleOfLowVoltageSwitchgear) {
  // IEEE 1584-2002: 400 V switchgear, 20 kA bolted fault, 32 mm gap, 0.1 s, 46 cm (18 in).
  const vlamboog_locatie& R = bereken(20000, 0.1, 46);
  const size_t k = vlamboog_schakelequipment;
  EXPECT_EQ(R.gap[k], 32);
  EXPECT_NEAR(R.vlamboogstroom[k], 9637, 10);
  EXPECT_NEAR(bereken_energie_genormaliseerd(circuit, 20000, vlamboog_schakelequipment), 11.28, 0.02);
  EXPECT_NEAR(R.energie_IEEE[k], 12.82, 0.03);
  EXPECT_NEAR(R.energie_NFPA[k], 16.92, 0.03);
  // IEEE 1584-2002 equation (8) with EB = 5.0 J/cm²: 610 x (1.5 x 11.28 x 0.1/0.2 / 5.0)^(1/1.473) mm. The
  // 6.27 J/cm² (1.5 cal/cm²) once allowed for arcs of 0.1 s or less is not IEEE 1584's (it gave 74.7 cm).
  EXPECT_NEAR(bereken_veilige_afstand(circuit, 0.1, 20000, vlamboog_schakelequipment), 87.2, 0.1);
  EXPECT_EQ(R.veiligeafstand[k], 87);
  // 12.8 J/cm² is 3.07 cal/cm²: category 1. Compared in J/cm² it would have read category 3.
  EXPECT_EQ(R.risico[k], 1);
}

TEST_F(Vlamboog, RiskCategoryLimitsAreInCaloriesPerSquareCentimetre) {
  // Category 0 (no arc-rated clothing) only up to 1.2 cal/cm² (NFPA 70E); 2 cal/cm² is category 1.
  for (auto [cal, categorie] : {std::pair{1.2, 0}, std::pair{2.0, 1}, std::pair{4.01, 2}, std::pair{8.01, 3},
                                std::pair{40.0, 4}, std::pair{40.01, 5}})
    EXPECT_EQ(geef_risico_categorie(cal), categorie) << cal;
}

TEST_F(Vlamboog, CableConfigurationHasNoReductionOfItsOwn) {
  const vlamboog_locatie& R = bereken(20000, 0.2, 46);
  // IEEE 1584-2002 equation (6) for a cable as for any configuration: Cf x En x (t/0.2) x (610/D)^x, with
  // the cable's exponent 2; neither standard reduces a cable's energy (it was taken 0.9 times).
  const double En = bereken_energie_genormaliseerd(circuit, 20000, vlamboog_kabel);
  EXPECT_NEAR(R.energie_IEEE[vlamboog_kabel], 1.5 * En * 1.0 * (610.0 / 460) * (610.0 / 460), 1e-9);
  EXPECT_DOUBLE_EQ(R.energie_NFPA[vlamboog_kabel], R.energie_NFPA[vlamboog_schakelkast]);
  const double DB = bereken_veilige_afstand(circuit, 0.2, 20000, vlamboog_kabel);
  EXPECT_EQ(R.veiligeafstand[vlamboog_kabel], static_cast<int>(std::lround(DB)));
  // The energy at the boundary is 5.0 J/cm².
  EXPECT_NEAR(1.5 * En * std::pow(610.0 / (10 * DB), 2.0), 5.0, 1e-9);
}

TEST_F(Vlamboog, NfpaBoxEquationsStopAbove600VoltAndTheWarningSaysSo) {
  circuit.Unet = 600;
  const vlamboog_locatie& R = bereken(20000, 0.1, 46);
  EXPECT_GT(R.energie_NFPA[vlamboog_schakelkast], 0);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  circuit.Unet = 601;
  bereken(20000, 0.1, 46);
  EXPECT_DOUBLE_EQ(R.energie_NFPA[vlamboog_schakelkast], 0);
  EXPECT_GT(R.energie_NFPA[vlamboog_open_lucht], 0);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), "The box method can only be calculated for <= 600 V.");
}

TEST_F(Vlamboog, BandsSwitchAboveOneKilovolt) {
  circuit.Unet = 1000;
  EXPECT_EQ(opvragen_vlamboog_gap(circuit, vlamboog_schakelequipment), 32);
  EXPECT_DOUBLE_EQ(opvragen_afstandsexponent(circuit, vlamboog_schakelequipment), 1.473);
  circuit.Unet = 1001;
  // IEEE 1584-2002 Table 4, 1 to 5 kV: 102 mm in open air and in switchgear.
  EXPECT_EQ(opvragen_vlamboog_gap(circuit, vlamboog_schakelequipment), 102);
  EXPECT_EQ(opvragen_vlamboog_gap(circuit, vlamboog_open_lucht), 102);
  EXPECT_DOUBLE_EQ(opvragen_afstandsexponent(circuit, vlamboog_schakelequipment), 0.973);
  // IEEE 1584-2002 equation (2) above 1 kV.
  EXPECT_NEAR(bereken_vlamboogstroom(20000, 102, circuit, 1), std::pow(10.0, 0.00402 + 0.983 * std::log10(20.0)) * 1000,
              1e-6);
  circuit.Unet = 5001;
  EXPECT_EQ(opvragen_vlamboog_gap(circuit, vlamboog_schakelequipment), 153);
}

TEST_F(Vlamboog, LocationWithoutCurrentOrDistanceIsNotComputed) {
  const vlamboog_locatie& R = bereken(0.001, 0.1, 46, 2);
  EXPECT_EQ(vlamboog_werkafstand_keuze, 2);
  EXPECT_EQ(R.gap[vlamboog_open_lucht], 25);
  EXPECT_DOUBLE_EQ(R.energie_IEEE[vlamboog_open_lucht], 0);
  EXPECT_EQ(R.veiligeafstand[vlamboog_open_lucht], 0);
  EXPECT_GT(bereken(0.002, 0.1, 46, 2).vlamboogstroom[vlamboog_open_lucht], 0);
  EXPECT_DOUBLE_EQ(bereken(20000, 0.1, 0, 2).energie_IEEE[vlamboog_open_lucht], 0);
}

TEST_F(Vlamboog, ProtectiveClothingFollowsRatingAndKindOfDevice) {
  // A fuse (kind 1) and an electronic breaker (kind 5) in two catalogue entries.
  const int zekering = 9, automaat = 10;
  const auto bewaard = veiligheidstypen.soort;
  veiligheidstypen.soort[zekering] = 1;
  veiligheidstypen.soort[automaat] = 5;
  struct Geval {
    int type;
    double In;
    const char* tekst;
  };
  for (const Geval& g : {Geval{automaat, 80, "total body"}, Geval{automaat, 81, "full based on calculated value"},
                         Geval{zekering, 80, "gloves"}, Geval{zekering, 630, "total body"},
                         Geval{zekering, 631, "full based on calculated value"}, Geval{zekering, 25, "not necessary"}}) {
    veiligheid.veiligheidtype_volgnr = g.type;
    veiligheid.zekering = g.In;
    EXPECT_EQ(geef_PBM_tekst(veiligheid), QString::fromLatin1(g.tekst)) << g.In;
  }
  veiligheidstypen.soort = bewaard;
}

// The rating's rule of thumb may not ask less than the energy calculated at the place. 400 V switchgear,
// 20 kA, 0.1 s, 46 cm (IEEE 1584-2002): lg Ia = -0.097 + 0.662 lg 20 + 0.0966 x 0.4 + 0.000526 x 32 +
// 0.5588 x 0.4 lg 20 - 0.00304 x 32 lg 20 = 0.984, Ia 9.64 kA; En = 10^(-0.555 - 0.113 + 1.081 x 0.984 +
// 0.0011 x 32) = 2.70; E = 4.184 x 1.5 x 2.70 x 0.5 x (610 / 460)^1.473 = 12.8 J/cm² = 3.07 cal/cm²:
// above NFPA 70E's 1.2 cal/cm², arc-rated clothing by the value. A 25 A fuse said "not necessary" (and a
// 32 A fuse "gloves" beside 40 cal/cm² and more). At 1 kA for 10 ms every configuration stays below
// 1.2 cal/cm²: the rating decides.
TEST_F(Vlamboog, ProtectiveClothingNeverAsksLessThanTheCalculatedEnergy) {
  const int zekering = 9;
  const auto bewaard = veiligheidstypen.soort;
  veiligheidstypen.soort[zekering] = 1;
  veiligheid.veiligheidtype_volgnr = zekering;
  veiligheid.zekering = 25;
  const vlamboog_locatie& hoog = bereken(20000, 0.1, 46);
  EXPECT_NEAR(hoog.energie_IEEE[vlamboog_schakelequipment], 12.8, 0.2);
  EXPECT_EQ(hoog.risico[vlamboog_schakelequipment], 1);
  EXPECT_EQ(geef_PBM_tekst(veiligheid, &hoog), "full based on calculated value");
  const vlamboog_locatie& laag = bereken(1000, 0.01, 46, 2);
  for (const double E : laag.energie_IEEE) EXPECT_LT(E, 1.2 * 4.184);
  EXPECT_EQ(geef_PBM_tekst(veiligheid, &laag), "not necessary");
  veiligheid.zekering = 32;
  EXPECT_EQ(geef_PBM_tekst(veiligheid, &laag), "gloves");
  veiligheidstypen.soort = bewaard;
}

TEST_F(Vlamboog, ValidityTextNamesTheRangesLeft) {
  EXPECT_EQ(geef_vlamboog_geldigheid_tekst(20000), QString());
  EXPECT_EQ(geef_vlamboog_geldigheid_tekst(80000), "Energy calculation out of validity range of the NFPA");
  EXPECT_EQ(geef_vlamboog_geldigheid_tekst(500), "Energy calculation out of validity range of the IEEE and the NFPA");
}

TEST_F(Vlamboog, ArcingTimeIsTheClearingTimeAtTheArcingCurrent) {
  vlamboog_tijd_gebruiker = {};
  // A device that clears in 1000 / I seconds: the slowest case is 85 % of the smallest arcing current.
  const auto tijd = [](double I) { return 1000.0 / I; };
  bool begrensd = true;
  double Ia_min = 1e300;
  for (int c = vlamboog_open_lucht; c <= vlamboog_kabel; ++c)
    Ia_min = std::min(Ia_min, bereken_vlamboogstroom(20000, opvragen_vlamboog_gap(circuit, c), circuit, c));
  EXPECT_NEAR(bepaal_vlamboog_tijd(circuit, 20000, tijd, begrensd), 1000.0 / (0.85 * Ia_min), 1e-12);
  // Never below half a cycle.
  EXPECT_DOUBLE_EQ(bepaal_vlamboog_tijd(circuit, 20000, [](double) { return 0.001; }, begrensd),
                   circuit.freq > 0 ? 0.5 / circuit.freq : 0.01);
  EXPECT_FALSE(begrensd);
  // A device that does not clear within 2 s: 2 s, and it says so.
  EXPECT_DOUBLE_EQ(bepaal_vlamboog_tijd(circuit, 200, tijd, begrensd), vlamboog_tijd_max);
  EXPECT_TRUE(begrensd);

  // Upstream of the device the arc is not the device's to clear: 2 s without the user's time; the cable
  // end takes the device's time, never the time the short-circuit check found at the minimum current.
  vlamboog_gegevens[1].kortsluitstroom = 25000;
  vlamboog_gegevens[2].kortsluitstroom = 20000;
  std::array<bool, 3> grens{};
  zet_vlamboog_tijden(circuit, tijd, grens);
  EXPECT_DOUBLE_EQ(vlamboog_gegevens[1].afschakeltijd, 2.0);
  EXPECT_TRUE(grens[1]);
  EXPECT_NEAR(vlamboog_gegevens[2].afschakeltijd, 1000.0 / (0.85 * Ia_min), 1e-12);
  EXPECT_FALSE(grens[2]);
  vlamboog_tijd_gebruiker = {0, 0.05, 0.3};
  zet_vlamboog_tijden(circuit, tijd, grens);
  EXPECT_DOUBLE_EQ(vlamboog_gegevens[1].afschakeltijd, 0.05);
  EXPECT_DOUBLE_EQ(vlamboog_gegevens[2].afschakeltijd, 0.3);
  EXPECT_FALSE(grens[1] || grens[2]);
  vlamboog_tijd_gebruiker = {};
}

// The arc-flash figures against IEEE 1584-2002 and NFPA 70E, worked by hand from the standard's equations:
//   lg Ia = K + 0.662 lg Ibf + 0.0966 V + 0.000526 G + 0.5588 V lg Ibf - 0.00304 G lg Ibf   (< 1 kV)
//   lg Ia = 0.00402 + 0.983 lg Ibf                                                         (1-15 kV)
//   lg En = K1 + K2 + 1.081 lg Ia + 0.0011 G,  E = 4.184 Cf En (t/0.2) (610/D)^x
//   DB = 610 [4.184 Cf En (t/0.2) / EB]^(1/x), EB = 5.0 J/cm²
//   above 15 kV (Lee): E = 2.142e6 V Ibf t / D², DB = sqrt(2.142e6 V Ibf t / EB)

namespace {
class VlamboogNorm : public Vlamboog {
 protected:
  void SetUp() override {
    Vlamboog::SetUp();
    circuit.stelsel = 1;  // TN: a grounded system
  }
  void TearDown() override { vlamboog_gegevens = {}; }
};
}  // namespace

TEST_F(VlamboogNorm, LowVoltageCasesWorkedByHand) {
  struct Geval {
    const char* naam;
    int stelsel, configuratie;
    double Ibf, t;
    int D;
    double Ia_kA, E_J, DB_cm;
    int categorie;
  };
  // 400 V; Cf 1.5. Energies within 0.1 %, boundaries within 0.1 cm.
  const Geval gevallen[] = {
      // Switchgear, G 32 mm, x 1.473: 3.07 cal/cm². The boundary at 5.0 J/cm² also for 0.1 s (before:
      // 74.7 cm with 6.27 J/cm²).
      {"switchgear", 1, vlamboog_schakelequipment, 20000, 0.1, 46, 9.638, 12.826, 87.20, 1},
      // Panel, G 25 mm, x 1.641, grounded (K2 -0.113): 23.9 cal/cm².
      {"panel TN", 1, vlamboog_schakelkast, 30000, 0.5, 46, 14.143, 100.00, 285.49, 3},
      // The same panel in an IT system (ungrounded, K2 0): 31.0 cal/cm², 10^0.113 = 1.30 times more.
      {"panel IT", 3, vlamboog_schakelkast, 30000, 0.5, 46, 14.143, 129.72, 334.54, 4},
      // Cable, G 13 mm, x 2: 8.77 cal/cm² with no reduction (0.9 times it, 7.89, read category 2).
      {"cable", 1, vlamboog_kabel, 20000, 0.22, 46, 11.198, 36.699, 124.62, 3},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    circuit.stelsel = g.stelsel;
    const vlamboog_locatie& R = bereken(g.Ibf, g.t, g.D);
    const auto c = static_cast<size_t>(g.configuratie);
    EXPECT_NEAR(R.vlamboogstroom[c] / 1000, g.Ia_kA, 0.002);
    EXPECT_NEAR(R.energie_IEEE[c], g.E_J, g.E_J * 0.001);
    EXPECT_NEAR(bereken_veilige_afstand(circuit, g.t, g.Ibf, g.configuratie), g.DB_cm, 0.1);
    EXPECT_EQ(R.veiligeafstand[c], static_cast<int>(g.DB_cm + 0.5));
    EXPECT_EQ(R.risico[c], g.categorie);
  }
}

TEST_F(VlamboogNorm, NfpaCableIsTheBoxEquationUnreduced) {
  // NFPA 70E Annex D, arc in a cubic box: 1038.7 D^-1.4738 t (0.0093 F² - 0.3453 F + 5.9675), D in inches:
  // 20 kA, 0.22 s, 46 cm gives 8.897 cal/cm² = 37.23 J/cm², for a cable as for a panel.
  const vlamboog_locatie& R = bereken(20000, 0.22, 46);
  EXPECT_NEAR(R.energie_NFPA[vlamboog_kabel], 37.23, 0.04);
  EXPECT_DOUBLE_EQ(R.energie_NFPA[vlamboog_kabel], R.energie_NFPA[vlamboog_schakelkast]);
}

TEST_F(VlamboogNorm, MediumVoltageSwitchgearWorkedByHand) {
  // 10 kV switchgear, 16 kA, G 153 mm, x 0.973, Cf 1.0, 0.3 s, 91 cm: Ia = 10^(0.00402 + 0.983 lg 16) =
  // 15.405 kA; En = 25.45 J/cm²; E = 25.87 J/cm² (6.18 cal/cm²); DB = 492.8 cm.
  circuit.Unet = 10000;
  const vlamboog_locatie& R = bereken(16000, 0.3, 91);
  const size_t k = vlamboog_schakelequipment;
  EXPECT_EQ(R.gap[k], 153);
  EXPECT_NEAR(R.vlamboogstroom[k] / 1000, 15.405, 0.002);
  EXPECT_NEAR(bereken_energie_genormaliseerd(circuit, 16000, vlamboog_schakelequipment), 25.454, 0.03);
  EXPECT_NEAR(R.energie_IEEE[k], 25.872, 0.03);
  EXPECT_NEAR(bereken_veilige_afstand(circuit, 0.3, 16000, vlamboog_schakelequipment), 492.8, 0.3);
  EXPECT_EQ(R.veiligeafstand[k], 493);
  EXPECT_EQ(R.risico[k], 2);
}

TEST_F(VlamboogNorm, AboveFifteenKilovoltTheLeeEquation) {
  // 20 kV, 12.5 kA, 0.5 s, 91 cm: E = 2.142e6 x 20 x 12.5 x 0.5 / 910² = 323.3 J/cm² (77.3 cal/cm²) and
  // DB = sqrt(2.142e6 x 20 x 12.5 x 0.5 / 5.0) = 7318 mm, in every configuration. The 1-15 kV equations
  // gave 33 J/cm², a tenth of it.
  circuit.Unet = 20000;
  const vlamboog_locatie& R = bereken(12500, 0.5, 91);
  for (int c = vlamboog_open_lucht; c <= vlamboog_kabel; ++c) {
    SCOPED_TRACE(c);
    const auto i = static_cast<size_t>(c);
    EXPECT_NEAR(R.energie_IEEE[i], 323.33, 0.05);
    EXPECT_NEAR(bereken_veilige_afstand(circuit, 0.5, 12500, c), 731.78, 0.05);
    EXPECT_EQ(R.veiligeafstand[i], 732);
    EXPECT_EQ(R.risico[i], 5);
  }
  // At 15 kV the empirical equations still hold: 15 kV switchgear as above at 16 kA gives 25.87 J/cm² too
  // (equation (2) and (4) do not contain the voltage).
  circuit.Unet = 15000;
  EXPECT_NEAR(bereken(16000, 0.3, 91).energie_IEEE[vlamboog_schakelequipment], 25.872, 0.03);
}

TEST_F(VlamboogNorm, CategoryZeroOnlyUpToTheBurnThreshold) {
  // NFPA 70E: arc-rated clothing above 1.2 cal/cm²; categories 1 to 4 rated 4, 8, 25 and 40 cal/cm².
  for (auto [cal, categorie] : {std::pair{1.2, 0}, std::pair{1.21, 1}, std::pair{2.0, 1}, std::pair{4.0, 1},
                                std::pair{4.01, 2}, std::pair{8.0, 2}, std::pair{8.01, 3}, std::pair{25.0, 3},
                                std::pair{25.01, 4}, std::pair{40.0, 4}, std::pair{40.01, 5}})
    EXPECT_EQ(geef_risico_categorie(cal), categorie) << cal;
}
