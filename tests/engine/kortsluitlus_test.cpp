// Fault currents at the far end of the cable on a hand-made copper cable type. Needs the cable impedance of
// the sizing core.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/beveiligingszijde.h"
#include "engine_test_hulp.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/parameters.h"

namespace {

constexpr int test_kabeltype = 1995;

class KortsluitKabel : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_engine_constanten();
    zet_doorsnede_maten(systeem_mm2);
    aantal_doorsneden = aantal_doorsneden_van(systeem_mm2);
    for (int i = 1; i <= max_doorsneden; ++i) {
      doorsneden[i] = doorsnede_systemen[systeem_mm2].waarden[i];
      for (int j = 1; j <= 7; ++j) {
        // A capacity that rises with the size, enough for the operating temperature.
        const int I = static_cast<int>(10 + 8 * doorsneden[i]);
        stroomtabel_actief_1[i][j] = stroomtabel_actief_2[i][j] = I;
        stroomtabel_actief_3[i][j] = stroomtabel_actief_4[i][j] = I;
      }
    }
    kabel_parallel_max = 4;
    kortsluit_doorsnede_factor = 0;
    rekenparameters.spanningsfactor_c_max = 1.1;
    rekenparameters.spanningsfactor_c_min_ls = 0.95;
    kabeltypen.kern_materiaal[test_kabeltype] = QStringLiteral("CU");
    kabeltypen.soortelijke_weerstand_fase[test_kabeltype] = 0.0175;
    kabeltypen.soortelijke_weerstand_versus_temp_fase[test_kabeltype] = 0.00393;
    kabeltypen.kabelmaxbedrijfstemp[test_kabeltype] = 70;
    kabeltypen.kabelmaxkortsltemp[test_kabeltype] = 160;
    map = std::make_unique<DataProgrammamap>();
    zet_type(test_type, soort_zekering, QStringLiteral("gG_D_l.dat"), QStringLiteral("gG_D_r.dat"));

    c = circuit_400V(16);
    c.kortsluitvermogen_voeding_max_onbegrensd = 10;
    c.kortsluitvermogen_voeding_min_onbegrensd = 10;
    c.RX_is_standaard = true;
    kabel.kabeltype_volgnr = test_kabeltype;
    kabel.temp_amb = 30;
    kabel.temp_core_maxbedrijfstemp = 70;
    kabel.legwijze = 5;
    kabel.configuratie = 1;
    kabel.naast_elkaar = 1;
    kabel.doorsnedenr = index_van(2.5);
    kabel.parallel = 1;
    kabel.doorsnedemax_gekozen = index_van(240);
    kabel.doorsnedemin_gekozen = 1;
    kabel.lengte = 50;
    kabel.voldoet_aan_iec60228 = true;
    kabel2 = kabel;
    v = apparaat(test_type, 16);
  }
  static int index_van(double mm2) {
    for (int i = 1; i <= max_doorsneden; ++i)
      if (std::fabs(doorsneden[i] - mm2) < 1e-6) return i;
    return 1;
  }
  KortsluitStaat staat() {
    KortsluitStaat s;
    s.modulenummer = 1;
    s.kabel = &kabel;
    s.kabel2 = &kabel2;
    s.veiligheid = &v;
    s.circuit = &c;
    s.afbreken = &afbreken;
    return s;
  }
  double eind(bool maximum, int i, double T = 70) {
    KortsluitStaat s = staat();
    return bereken_kortsluitstroom_kabeleinde(s, maximum, i, 1, T, T, 0.01);
  }
  std::unique_ptr<DataProgrammamap> map;
  lijst1 c;
  lijst2 kabel, kabel2;
  lijst5 v;
  bool afbreken = false;
};

TEST_F(KortsluitKabel, LongerOrHotterCableNeverGivesALargerFaultCurrent) {
  const int i = index_van(2.5);
  double vorig_max = 1e12, vorig_min = 1e12;
  for (double L : {1.0, 5.0, 20.0, 50.0, 100.0, 300.0, 1000.0}) {
    kabel.lengte = L;
    const double Imax = eind(true, i), Imin = eind(false, i);
    EXPECT_LE(Imax, vorig_max) << L << " m";
    EXPECT_LE(Imin, vorig_min) << L << " m";
    EXPECT_LE(Imin, Imax) << L << " m";
    vorig_max = Imax;
    vorig_min = Imin;
  }
  EXPECT_GT(eind(false, i, 20), eind(false, i, 160));
  EXPECT_FALSE(afbreken);
}

// A fault at 2/3 of the length of one of four parallel cables: 2/3 of its own cable in parallel with
// the other three to the far end and 1/3 back, (2/3 Z) || (Z/3 + Z/3) = Z/3, the loop of three cables
// to their far end. That is the least current the device sees (the far end gives Z/4).
TEST_F(KortsluitKabel, AFaultTwoThirdsAlongOneOfFourCablesSeesTheLoopOfThree) {
  kabel.lengte = 200;
  const int i = index_van(2.5);
  KortsluitStaat s = staat();
  const auto minimum = [&](int k, double plaats) {
    s.foutplaats = plaats;
    return bereken_kortsluitstroom_kabeleinde(s, false, i, k, 70, 70, 0.01);
  };
  const double drie = minimum(3, 1.0), vier_eind = minimum(4, 1.0), vier = minimum(4, 2.0 / 3.0);
  // Only the terminations differ: those of four cables in parallel, not three (0.4 mOhm in 1.2 ohm).
  EXPECT_NEAR(vier, drie, 1e-3 * drie);
  EXPECT_GT(vier, drie);
  EXPECT_LT(vier, 0.9 * vier_eind);
  // The largest current stays the far end's, wherever the smallest is looked for.
  s.foutplaats = 2.0 / 3.0;
  const double max_plaats = bereken_kortsluitstroom_kabeleinde(s, true, i, 4, 70, 70, 0.01);
  s.foutplaats = 1.0;
  EXPECT_DOUBLE_EQ(max_plaats, bereken_kortsluitstroom_kabeleinde(s, true, i, 4, 70, 70, 0.01));
  EXPECT_FALSE(afbreken);
}

TEST_F(KortsluitKabel, SupplyOfTenKiloAmpsBoundsTheCurrentAtTheStart) {
  // A 1 m cable of 240 mm²: the supply's Zq = 400 V / (√3 x 10 kA) = 0.02309 ohm dominates.
  kabel.lengte = 1;
  const double Imax = eind(true, index_van(240));
  EXPECT_LT(Imax, 10000.0 * 1.1);
  EXPECT_GT(Imax, 0.8 * 10000.0);
}

}  // namespace

namespace {

// A fault at fraction x of the length of one of k parallel cables (impedance Z each to the far end) is
// fed through its own cable (x Z) and back from the far end (Z / (k - 1) + (1 - x) Z); together
// x (k - (k - 1) x) Z / k, least current at x = k / (2 (k - 1)). Its own cable carries the share
// (k - (k - 1) x) / k from the origin and (k - 1) x / k back from the far end; the larger share squared
// over the loop heats that part k² share² / (x (k - (k - 1) x)) times as fast as the lumped loop.
TEST(Foutplaats, LoopAndHeatingOfAFaultFedFromBothEnds) {
  struct Geval {
    int k;
    double x, lus, verwarming;
  };
  for (const Geval g :
       {Geval{1, 0.5, 0.5, 1.0}, Geval{1, 1.0, 1.0, 1.0}, Geval{2, 1.0, 1.0, 1.0}, Geval{2, 0.5, 0.75, 3.0},
        Geval{3, 0.75, 1.125, 2.0}, Geval{4, 2.0 / 3.0, 4.0 / 3.0, 3.0}, Geval{4, 1.0, 1.0, 9.0},
        Geval{4, 1.0 / 6.0, 7.0 / 12.0, 21.0}}) {
    SCOPED_TRACE(testing::Message() << g.k << " at " << g.x);
    EXPECT_NEAR(geef_foutplaatsfactor(g.k, g.x), g.lus, 1e-12);
    EXPECT_NEAR(geef_verwarmingsfactor(g.k, g.x), g.verwarming, 1e-12);
  }
  EXPECT_EQ(geef_zwakste_foutplaats(1), 1.0);
  EXPECT_EQ(geef_zwakste_foutplaats(2), 1.0);
  EXPECT_NEAR(geef_zwakste_foutplaats(3), 0.75, 1e-12);
  EXPECT_NEAR(geef_zwakste_foutplaats(4), 2.0 / 3.0, 1e-12);
  // One cable is judged at its far end only; more at the weakest place last, after the far end and
  // places towards the origin.
  EXPECT_EQ(geef_foutplaatsen(1), std::vector<double>{1.0});
  for (int k : {2, 3, 6}) {
    const std::vector<double> p = geef_foutplaatsen(k);
    EXPECT_EQ(p.back(), geef_zwakste_foutplaats(k));
    EXPECT_NE(std::find(p.begin(), p.end(), 1.0), p.end());
    EXPECT_LT(*std::min_element(p.begin(), p.end()), 0.5);
  }
}

class Voedingsimpedantie : public ::testing::Test {
 protected:
  void bereken(int module, bool maximum, double& R, double& X, bool& afbreken) {
    double du = 0;
    bool rx_standaard = false;
    double rx = 0;
    bereken_voedingsimpedantie(module, 0, QString(), 0, 0, false, maximum, R, X, c, kabel, v, du, du, du, du,
                               du, du, du_ups, du, du, rx_standaard, rx, false, false, false, afbreken);
  }
  lijst1 c = circuit_400V();
  lijst2 kabel;
  lijst5 v = apparaat(test_type, 16);
  double du_ups = 0;
};

TEST_F(Voedingsimpedantie, SupplyGivenByItsShortCircuitCurrent) {
  rekenparameters.spanningsfactor_c_max = 1.1;
  rekenparameters.spanningsfactor_c_min_ls = 0.95;
  c.kortsluitvermogen_voeding_max_onbegrensd = 10;
  c.kortsluitvermogen_voeding_min_onbegrensd = 5;
  c.RX_is_standaard = true;
  double R = 0, X = 0;
  bool afbreken = false;
  bereken(1, true, R, X, afbreken);
  // IEC 60909-0, 6.2: Zq = c U / (√3 I"kQ), split into R and X by the R/X ratio; c max 1.1 with the
  // maximum current and c min 0.95 with the minimum.
  EXPECT_NEAR(std::hypot(R, X), 1.1 * 400.0 / std::sqrt(3.0) / 10000.0, 1e-5);
  R = X = 0;
  bereken(1, false, R, X, afbreken);
  EXPECT_NEAR(std::hypot(R, X), 0.95 * 400.0 / std::sqrt(3.0) / 5000.0, 1e-5);
  EXPECT_FALSE(afbreken);
}

TEST_F(Voedingsimpedantie, ZeroShortCircuitLevelStops) {
  c.kortsluitvermogen_voeding_max_onbegrensd = 10;
  double R = 0, X = 0;
  bool afbreken = false;
  bereken(1, true, R, X, afbreken);
  EXPECT_TRUE(afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[0][0].startsWith(
      QStringLiteral("Het kortsluitvermogen van de voeding is nul: (max/min = ")));
}

TEST_F(Voedingsimpedantie, OtherModulesAreLeftUntouched) {
  double R = 1, X = 2;
  bool afbreken = true;
  bereken(2, true, R, X, afbreken);
  EXPECT_EQ(R, 1);
  EXPECT_EQ(X, 2);
  EXPECT_TRUE(afbreken);
}

// A UPS's drop is a share of its own voltage: the same share of the circuit's on the primary side of a
// step-up of ratio 2, 4 % for kind 1 and 2 % for kind 2.
TEST_F(Voedingsimpedantie, UpsDropOnThePrimarySide) {
  c.keuze_kortsluitvermogen_voeding = 0;
  v.UPS.soort = 1;
  v.UPS.Inom = 100;
  v.stepup.overzet = 2;
  v.stepup.UPS_is_prim_op_stepup = true;
  double R = 0, X = 0;
  bool afbreken = false;
  bereken(1, true, R, X, afbreken);
  EXPECT_DOUBLE_EQ(du_ups, 4);
  v.UPS.soort = 2;
  bereken(1, true, R, X, afbreken);
  EXPECT_DOUBLE_EQ(du_ups, 2);
}

}  // namespace
