// Fault currents at the far end of the cable on a hand-made copper cable type. Needs the cable impedance of
// the sizing core.
#include <gtest/gtest.h>

#include <cmath>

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
  double eind(bool maximum, int i, double T = 70) {
    KortsluitStaat s;
    s.modulenummer = 1;
    s.kabel = &kabel;
    s.kabel2 = &kabel2;
    s.veiligheid = &v;
    s.circuit = &c;
    s.afbreken = &afbreken;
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

TEST_F(KortsluitKabel, SupplyOfTenKiloAmpsBoundsTheCurrentAtTheStart) {
  // A 1 m cable of 240 mm²: the supply's Zq = 400 V / (√3 x 10 kA) = 0.02309 ohm dominates.
  kabel.lengte = 1;
  const double Imax = eind(true, index_van(240));
  EXPECT_LT(Imax, 10000.0 * 1.1);
  EXPECT_GT(Imax, 0.8 * 10000.0);
}

}  // namespace

namespace {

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

TEST_F(Voedingsimpedantie, UpsDropOnThePrimarySide) {
  c.keuze_kortsluitvermogen_voeding = 0;
  v.UPS.soort = 1;
  v.UPS.Inom = 100;
  v.stepup.overzet = 2;
  v.stepup.UPS_is_prim_op_stepup = true;
  double R = 0, X = 0;
  bool afbreken = false;
  bereken(1, true, R, X, afbreken);
  EXPECT_DOUBLE_EQ(du_ups, 8);
  v.UPS.soort = 2;
  bereken(1, true, R, X, afbreken);
  EXPECT_DOUBLE_EQ(du_ups, 1);
}

}  // namespace
