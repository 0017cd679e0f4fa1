// The device characteristic: log-log interpolation, user points, fuse and breaker files, the
// inverse-time curves of IEC 60255-151 and IEEE C37.112, releases, corrections and parallel devices.
#include "engine/karakteristiek.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/karakteristiek_curven.h"
#include "engine_test_hulp.h"

namespace {

double stroom(const lijst5& v, double t, bool rechts, bool& afbreken, const lijst1& c = circuit_400V(),
              bool stil = false) {
  return bereken_afschakeltijd_beveiliging(1, 0, QString(), v, t, 0, false, false, c, 1.0, false, QString(),
                                           QString(), QString(), 1, 2, !rechts, rechts, stil, afbreken);
}

TEST(Interpolatie, StraightInLogLogCoordinates) {
  int fout = 0;
  double ft = 0;
  // Between (1 s, 100 A) and (100 s, 10 A) the current at 10 s is 31.62 A, not the linear 90.9 A.
  EXPECT_NEAR(interpoleer_karakteristiek(1, 100, 100, 10, 10, fout, ft), 31.62, 0.005);
  EXPECT_EQ(fout, 0);
  interpoleer_karakteristiek(0, 100, 100, 10, 10, fout, ft);
  EXPECT_EQ(fout, 11);
  EXPECT_EQ(ft, 0);
  interpoleer_karakteristiek(5, 100, 5, 10, 5, fout, ft);
  EXPECT_EQ(fout, 12);
  interpoleer_karakteristiek(5, 100, 2, 10, 3, fout, ft);
  EXPECT_EQ(fout, 13);
}

class Karakteristiek : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_type(1, soort_niet_in_gebruik);
    for (int p = 1; p <= 20; ++p) {
      veiligheidstypen.user_punt_tijd[1][p] = 0;
      veiligheidstypen.user_punt_stroom[1][p] = 0;
    }
    // Upper edge: (1 s, 10 x In), (100 s, 1 x In), then a tail to 10000 s.
    const double tijden[] = {1, 100, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000};
    const double stromen[] = {10, 1, 0.9, 0.85, 0.8, 0.78, 0.76, 0.74, 0.72, 0.7};
    for (int p = 1; p <= 10; ++p) {
      veiligheidstypen.user_punt_tijd[1][10 + p] = tijden[p - 1];
      veiligheidstypen.user_punt_stroom[1][10 + p] = stromen[p - 1];
    }
  }
};

TEST_F(Karakteristiek, UserPointsInterpolateAndStopAtTheirEnd) {
  bool afbreken = false;
  const lijst5 v = apparaat(1, 10);
  EXPECT_NEAR(stroom(v, 10, true, afbreken), 31.62, 0.01);
  EXPECT_NEAR(stroom(v, 0.5, true, afbreken), 100, 1e-9);        // before the first point
  EXPECT_NEAR(stroom(v, 100.00005, true, afbreken), 10, 0.001);  // within 0.0001 s of a point
  EXPECT_FALSE(afbreken);
  EXPECT_EQ(stroom(v, 20000, true, afbreken), 0);
  EXPECT_TRUE(afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[0][0].endsWith(
      QStringLiteral("tijd te groot t.o.v. ingevoerde karakteristiek gegevens.")));
}

TEST_F(Karakteristiek, BothOrNeitherEdgeAndZeroRatingAbort) {
  bool afbreken = false;
  EXPECT_EQ(bereken_afschakeltijd_beveiliging(1, 0, QString(), apparaat(1, 10), 10, 0, false, false,
                                              circuit_400V(), 1, false, QString(), QString(), QString(), 1, 2,
                                              true, true, false, afbreken),
            0);
  EXPECT_TRUE(afbreken);
  afbreken = false;
  EXPECT_EQ(stroom(apparaat(1, 0), 10, true, afbreken), 0);
  EXPECT_TRUE(afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_TRUE(
      test_presenter().meldingen[0].args.tekst[0][0].startsWith(QStringLiteral("programma fout, aanroep")));
  EXPECT_EQ(test_presenter().meldingen[1].args.tekst[0][0],
            QStringLiteral("Fout zekeringswaarde is nul, tijdens berekenen rechterkant grafiek."));
}

TEST_F(Karakteristiek, ParallelDevicesAndTheFactor) {
  bool afbreken = false;
  lijst5 v = apparaat(1, 10);
  v.fuse_parallel_ingesteld_door_gebruiker = 4;
  EXPECT_NEAR(stroom(v, 100, true, afbreken), 40, 1e-9);
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  EXPECT_NEAR(
      bereken_afschakeltijd_beveiliging(1, 0, QString(), v, 100, 0, false, false, circuit_400V(), 2.5, true,
                                        QString(), QString(), QString(), 1, 2, false, true, false, afbreken),
      25, 1e-9);
}

TEST(InverseCurven, IecCurvesGiveTenTimesTheSettingAtTheirTimeSetting) {
  bool ieee = false, ansi = false;
  double M = 0;
  ASSERT_TRUE(inverse_curve_veelvoud(1, 0.5, 0.5, 0, M, ieee, ansi));
  EXPECT_GT(M, 10.0);
  EXPECT_LT(M, 10.01);
  inverse_curve_veelvoud(2, 0.5, 0.5, 0, M, ieee, ansi);
  EXPECT_DOUBLE_EQ(M, 10.0);
  inverse_curve_veelvoud(3, 0.5, 0.5, 0, M, ieee, ansi);
  EXPECT_GT(M, 10.0);
  EXPECT_LT(M, 10.01);
  inverse_curve_veelvoud(4, 0.5, 0.5, 0, M, ieee, ansi);
  EXPECT_NEAR(M, 10.023, 0.001);
}

TEST(InverseCurven, CurvesInvertTheirStandardFormulas) {
  bool ieee = false, ansi = false;
  double M = 0;
  // IEC 60255-151 normal inverse: t = TMS x 0.14 / (M^0.02 - 1); the time setting is t at 10 x.
  const double TMS = 0.3;
  const double Tr = TMS * 0.14 / (std::pow(10.0, 0.02) - 1.0);
  inverse_curve_veelvoud(1, TMS * 0.14 / (std::pow(5.0, 0.02) - 1.0), Tr, 0, M, ieee, ansi);
  EXPECT_NEAR(M, 5.0, 0.01);
  // IEEE C37.112 very inverse: t = TD x (19.61 / (M^2 - 1) + 0.491).
  const double TD = 2.0;
  inverse_curve_veelvoud(6, TD * (19.61 / (4.0 * 4.0 - 1.0) + 0.491), TD, 0, M, ieee, ansi);
  EXPECT_NEAR(M, 4.0, 1e-9);
  EXPECT_FALSE(ieee);
  // I^n·t = K: the current at t is (K/t)^(1/n), for every n.
  const struct {
    int curve;
    double verwacht;
  } machten[] = {{20, 27.0 * 27.0}, {21, 27.0}, {22, std::sqrt(27.0)}, {23, 3.0}, {24, std::pow(27.0, 0.25)}};
  for (const auto& m : machten) {
    inverse_curve_veelvoud(m.curve, 1.0, 27.0, 1.0, M, ieee, ansi);
    EXPECT_NEAR(M, m.verwacht, 1e-9) << "curve " << m.curve;
  }
  EXPECT_FALSE(inverse_curve_veelvoud(19, 1, 1, 1, M, ieee, ansi));
}

TEST(InverseCurven, TooSmallTimeSettingsAreCorrected) {
  bool ieee = false, ansi = false;
  double M = 0;
  inverse_curve_veelvoud(5, 1, 0.01, 0, M, ieee, ansi);
  EXPECT_TRUE(ieee);
  inverse_curve_veelvoud(8, 1, 0.3, 0, M, ieee, ansi);
  EXPECT_TRUE(ansi);
}

class Bestanden : public ::testing::Test {
 protected:
  DataProgrammamap data;
};

TEST_F(Bestanden, FuseLineOfTheRatingWithTheCabinetTemperature) {
  zet_type(test_type, soort_zekering, QStringLiteral("gG_D_l.dat"), QStringLiteral("gG_D_r.dat"));
  temperatuurfactor_beveiliging_a = 0.5;
  bool afbreken = false;
  lijst5 v = apparaat(test_type, 16);
  EXPECT_NEAR(stroom(v, 3600, true, afbreken), 25.6, 1e-9);
  EXPECT_NEAR(stroom(v, 5, false, afbreken), 38.05, 1e-9);
  EXPECT_NEAR(stroom(v, 0.001, true, afbreken), 750, 1e-9);  // before the first point
  // A cabinet 20 °C colder than the calibration raises a fuse's currents by 10 %.
  v.temp_panel = 10;
  EXPECT_NEAR(stroom(v, 3600, true, afbreken), 25.6 * 1.1, 1e-9);
  EXPECT_FALSE(afbreken);
}

// A fuse-link clears faults (up to 5 s) all but adiabatically: the cabinet's air hardly moves its gates
// (IEC 60269-2, gG 16 A: Imax 65 A at 5 s and 150 A at 0.1 s, Imin 85 A at 0.1 s), while its overload range
// follows the cabinet (0.5 %/K from the calibration at 30 °C). At 55 °C the factor is 0.875: the upper edge
// stayed quicker than the gates allow (56.9 A at 5 s), so a fault of 60 A passed as cleared within 5 s. At
// 5 °C (1.125) the lower edge held 95.6 A for 0.1 s, above the 85 A at which a link may melt.
TEST_F(Bestanden, CabinetTemperatureLeavesTheFusesFaultRangeOnTheSafeSide) {
  zet_type(test_type, soort_zekering, QStringLiteral("gG_D_l.dat"), QStringLiteral("gG_D_r.dat"));
  zet_type(test_type_2, soort_zekering_2, QStringLiteral("aM_l.dat"), QStringLiteral("aM_r.dat"));
  const double a_bewaard = temperatuurfactor_beveiliging_a;
  temperatuurfactor_beveiliging_a = 0.5;
  const struct {
    int volgnr, Tp;
    double t;
    bool rechts;
    double I;
  } gevallen[] = {
      {test_type, 55, 5, true, 65},
      {test_type, 55, 0.1, true, 150},
      {test_type, 55, 3600, true, 25.6 * 0.875},
      {test_type, 55, 0.1, false, 85 * 0.875},
      {test_type, 5, 0.1, false, 85},
      {test_type, 5, 5, true, 65 * 1.125},
      {test_type, 5, 3600, false, 20 * 1.125},
      {test_type_2, 55, 0.1, true, 19 * 16},
      {test_type_2, 55, 3600, true, 6 * 16 * 0.875},
  };
  for (const auto& g : gevallen) {
    lijst5 v = apparaat(g.volgnr, 16);
    v.temp_panel = g.Tp;
    bool afbreken = false;
    EXPECT_NEAR(stroom(v, g.t, g.rechts, afbreken), g.I, 1e-6)
        << g.volgnr << ", " << g.Tp << " °C, " << g.t << " s, " << (g.rechts ? "upper" : "lower");
    EXPECT_FALSE(afbreken);
  }
  temperatuurfactor_beveiliging_a = a_bewaard;
}

TEST_F(Bestanden, FuseRatingMissingFromItsFile) {
  zet_type(test_type, soort_zekering, QStringLiteral("gG_D_l.dat"), QStringLiteral("gG_D_r.dat"));
  bool afbreken = false;
  EXPECT_GT(stroom(apparaat(test_type, 16.09), 10, true, afbreken), 0);
  EXPECT_EQ(stroom(apparaat(test_type, 17), 10, true, afbreken, circuit_400V(), true), 0);
  EXPECT_TRUE(afbreken);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  afbreken = false;
  stroom(apparaat(test_type, 16.1), 10, true, afbreken);
  EXPECT_TRUE(afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[0][0],
            QStringLiteral("Veiligheid niet juiste waarde of buiten bereik."));
}

TEST_F(Bestanden, BreakerFileCappedByItsMagneticRelease) {
  zet_type(test_type, soort_automaat_karakteristiek, QStringLiteral("MCB_B_l.dat"),
           QStringLiteral("MCB_B_r.dat"));
  veiligheidstypen.magnetisch[test_type] = 5;
  bool afbreken = false;
  lijst5 v = apparaat(test_type, 16);
  v.magnetische_instelling = 5;
  v.automaat_tolerantie_magnetisch = 10;
  // From the magnetic range on the cap is the setting with its tolerance, on either edge.
  EXPECT_NEAR(stroom(v, 0.01, true, afbreken), 16 * 5 * 1.1, 1e-9);
  EXPECT_NEAR(stroom(v, 0.01, false, afbreken), 16 * 5 * 0.9, 1e-9);
  EXPECT_FALSE(afbreken);
}

TEST_F(Bestanden, TripClassStretchesTheTimeOfTheFile) {
  zet_type(test_type, soort_tripclass, QStringLiteral("MPCB_class10_l.dat"),
           QStringLiteral("MPCB_class10_r.dat"));
  bool afbreken = false;
  lijst5 v = apparaat(test_type, 10);
  v.Tripclass = 10;
  const double bij_5s = stroom(v, 5, true, afbreken);
  v.Tripclass = 20;
  EXPECT_NEAR(stroom(v, 10, true, afbreken), bij_5s, 1e-9);
  EXPECT_FALSE(afbreken);
}

TEST_F(Bestanden, MagneticOnlyReleaseAtEveryTime) {
  zet_type(test_type, soort_16);
  bool afbreken = false;
  lijst5 v = apparaat(test_type, 100);
  v.magnetische_instelling = 8;
  v.automaat_tolerantie_magnetisch = 20;
  EXPECT_NEAR(stroom(v, 0.005, true, afbreken), 960, 1e-9);
  EXPECT_NEAR(stroom(v, 1000, false, afbreken), 640, 1e-9);
  v.magnetische_instelling = 1000;  // none: capped at 1000 x In
  EXPECT_NEAR(stroom(v, 1, true, afbreken), 100000, 1e-6);
}

TEST_F(Bestanden, NamesLeavingTheFolderAreRefused) {
  zet_type(test_type, soort_zekering, QStringLiteral("../DataAlg/kabel.def"), QStringLiteral("/etc/passwd"));
  bool afbreken = false;
  EXPECT_EQ(stroom(apparaat(test_type, 16), 10, true, afbreken), 0);
  EXPECT_TRUE(afbreken);
  afbreken = false;
  EXPECT_EQ(stroom(apparaat(test_type, 16), 10, false, afbreken), 0);
  EXPECT_TRUE(afbreken);
}

TEST(Temperatuurfactor, FusesFollowTheCabinetCompensatedBreakersOnlyAboveCalibration) {
  zet_type(test_type, soort_zekering);
  zet_type(test_type_2, soort_automaat_karakteristiek);
  temperatuurfactor_beveiliging_a = 0.5;
  lijst5 zekering = apparaat(test_type, 16);
  zekering.temp_panel = 20;
  EXPECT_GT(bepaal_temperatuurfactor_beveiliging(1, 0, QString(), zekering, true), 1.0);
  EXPECT_DOUBLE_EQ(bepaal_temperatuurfactor_beveiliging(1, 0, QString(), zekering, false), 1.0);
  lijst5 automaat = apparaat(test_type_2, 16);
  automaat.temp_panel_gecompenseerd = 1;
  automaat.temp_panel = 20;
  EXPECT_DOUBLE_EQ(bepaal_temperatuurfactor_beveiliging(1, 0, QString(), automaat, true), 1.0);
  automaat.temp_panel = 50;
  EXPECT_DOUBLE_EQ(bepaal_temperatuurfactor_beveiliging(1, 0, QString(), automaat, true), 0.9);
}

// A protection relay of IEC 60255-151 picks up where it is set in any cabinet. Normal inverse, 0.5 s at
// 10 x (TMS = 0.5 (10^0.02 - 1) / 0.14): at 1 s it clears (1 + 0.5 (10^0.02 - 1))^50 = 3.205 x 100 A, also
// at 45 °C. With the compensated factor above its 30 °C (0.925) it was taken to clear 296 A.
TEST(Temperatuurfactor, ProtectionRelaysDoNotFollowTheCabinet) {
  zet_type(test_type, soort_inverse_time);
  const double a_bewaard = temperatuurfactor_beveiliging_a;
  temperatuurfactor_beveiliging_a = 0.5;
  lijst5 relais = apparaat(test_type, 100);
  relais.inversetimetype = 1;
  relais.Tr_timeshift = 0.5;
  bool afbreken = false;
  const double I = 100 * std::pow(1 + 0.5 * (std::pow(10.0, 0.02) - 1), 50);
  for (const int gecompenseerd : {0, 1}) {
    relais.temp_panel = 45;
    relais.temp_panel_gecompenseerd = gecompenseerd;
    EXPECT_NEAR(stroom(relais, 1, true, afbreken), I, 1e-3 * I) << gecompenseerd;  // C rounded to 2.97
  }
  EXPECT_FALSE(afbreken);
  temperatuurfactor_beveiliging_a = a_bewaard;
}

}  // namespace
