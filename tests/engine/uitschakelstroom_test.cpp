// The tripping current the cable must carry (IEC 60364-4-43, 433.1: I2 <= 1.45 x Iz) and the
// permitted disconnection times of IEC 60364-4-41 Table 41.1 and the touch-voltage tables.
#include "engine/uitschakelstroom.h"

#include <gtest/gtest.h>

#include "engine/karakteristiek.h"
#include "engine/kortsluitlus.h"
#include "engine_test_hulp.h"

namespace {

class Uitschakelstroom : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 16 A fuse whose upper edge reaches 3600 s at 27.6 A.
    map.schrijf(QStringLiteral("t_l.dat"), "16 1 60 3600 20 10000 18\r\n");
    map.schrijf(QStringLiteral("t_r.dat"), "16 1 100 3600 27.6 10000 25\r\n");
    zet_type(test_type, soort_zekering, QStringLiteral("t_l.dat"), QStringLiteral("t_r.dat"));
  }
  double afschakelstroom(const lijst5& v, double Ib, bool& afbreken) {
    return bepaal_afschakelstroom(1, 0, QString(), kabel, v, circuit_400V(Ib), 33811, afbreken);
  }
  EigenProgrammamap map;
  lijst2 kabel;
};

TEST_F(Uitschakelstroom, ConventionalTrippingCurrentOverTheFactor) {
  bool afbreken = false;
  const lijst5 v = apparaat(test_type, 16);
  EXPECT_NEAR(afschakelstroom(v, 10, afbreken), 27.6 / 1.45, 0.005);
  EXPECT_NEAR(afschakelstroom(v, 20, afbreken), 20, 1e-9);  // never below the design current
  EXPECT_FALSE(afbreken);
}

TEST_F(Uitschakelstroom, NeverBelowTheRatingInTheNormalRule) {
  bool afbreken = false;
  map.schrijf(QStringLiteral("t_r.dat"), "16 1 100 3600 20 10000 18\r\n");
  EXPECT_NEAR(afschakelstroom(apparaat(test_type, 16), 5, afbreken), 16, 1e-9);
}

TEST_F(Uitschakelstroom, IbRuleWhereNoOverloadCanOccur) {
  bool afbreken = false;
  lijst5 v = apparaat(test_type, 16);
  v.berekenenopbasisIbipvI2 = true;
  v.circuit = circuit_ster_driehoek;
  EXPECT_DOUBLE_EQ(afschakelstroom(v, 50, afbreken), 58);
  EXPECT_FALSE(afbreken);
}

// IEC 60364-4-43, 433.1 for every kind: Iz >= In (the setting Ir of an adjustable or electronic
// release) and Iz >= I2 / 1.45.
TEST_F(Uitschakelstroom, RatingOrSettingAndConventionalCurrentForEveryKind) {
  // A breaker file whose upper edge reaches 1 h at 1.6 x its setting (line 1: the magnetic multiple).
  map.schrijf(QStringLiteral("b_l.dat"), "6300 5\r\n0.01 5\r\n3600 1.13\r\n10000 1.1\r\n");
  map.schrijf(QStringLiteral("b_r.dat"), "6300 10\r\n0.01 10\r\n3600 1.6\r\n10000 1.5\r\n");
  zet_type(test_type_2, soort_automaat_karakteristiek, QStringLiteral("b_l.dat"), QStringLiteral("b_r.dat"));
  bool afbreken = false;
  // A fuse has no setting: its rating holds whatever thermal code the record carries (16 A > Ib 12 A,
  // and 27.6 / 1.45 = 19.03 A above both).
  lijst5 zekering = apparaat(test_type, 16);
  zekering.th_bev = 2;
  EXPECT_NEAR(afschakelstroom(zekering, 12, afbreken), 27.6 / 1.45, 0.005);
  // An adjustable release set to the design current of 12 A: I2 = 1.6 x 12 A = 19.2 A, so 13.24 A and
  // no longer the design current alone.
  lijst5 instelbaar = apparaat(test_type_2, 16);
  instelbaar.th_bev = 2;
  EXPECT_NEAR(afschakelstroom(instelbaar, 12, afbreken), 1.6 * 12 / 1.45, 1e-9);
  // Older files set the release above the design current (code 8: 1.5 x Ib = 18 A, as the report prints
  // it): I2 = 1.6 x 18 = 28.8 A, 19.86 A over 1.45, where 13.24 A was taken.
  instelbaar.th_bev = 8;
  EXPECT_NEAR(afschakelstroom(instelbaar, 12, afbreken), 1.6 * 18 / 1.45, 1e-9);
  // Electronic release of 100 A, long-time step 1.2 x In with 1.1 % margin: I2 = 121.3 A, 83.7 A over
  // 1.45, below the setting of 100 A that the cable must carry all the same.
  zet_type(test_type_2, soort_elektronisch);
  lijst5 elektronisch = apparaat(test_type_2, 100);
  elektronisch.dt_t1 = 0.1;
  elektronisch.dt_t2 = 0.4;
  elektronisch.dt_t3 = 2;
  elektronisch.dt_t4 = 10;
  elektronisch.dt_i1 = 10;
  elektronisch.dt_i2 = 6;
  elektronisch.dt_i4 = 1.2;
  elektronisch.automaat_marge_electrtrip_release = 1.1;
  EXPECT_DOUBLE_EQ(afschakelstroom(elektronisch, 60, afbreken), 100);
  // A long-time step at 0.8 x In sets the release to 80 A.
  elektronisch.dt_i4 = 0.8;
  EXPECT_DOUBLE_EQ(afschakelstroom(elektronisch, 60, afbreken), 80);
  EXPECT_FALSE(afbreken);
}

// A thermal release calibrated at 40 °C in a 25 °C cabinet (0.5 %/K, uncompensated: factor 1.075) carries
// 1.075 times its rating: a moulded-case breaker of 250 A (IEC 60947-2, I2 1.30 In) holds 268.75 A and does
// not trip below 1.05 x 268.75 = 282.2 A. 433.1 asks Iz >= 268.75 A; I2 = 1.30 x 268.75 = 349.4 A asks
// only 241.0 A, and Ib 240 A less. The cable was sized on the 250 A of the rating plate. Set to the design
// current of 240 A, the release holds 258 A. A 50 °C cabinet (0.95) keeps the rating, on the safe side.
TEST_F(Uitschakelstroom, ColdCabinetRaisesTheRatingTheCableMustCarry) {
  map.schrijf(QStringLiteral("b_l.dat"), "6300 5\r\n0.01 5\r\n3600 1.05\r\n10000 1.05\r\n");
  map.schrijf(QStringLiteral("b_r.dat"), "6300 10\r\n0.01 10\r\n3600 1.3\r\n10000 1.3\r\n");
  zet_type(test_type_2, soort_automaat_karakteristiek, QStringLiteral("b_l.dat"), QStringLiteral("b_r.dat"));
  veiligheidstypen.calibratietemp_veiligheid[test_type_2] = 40;
  const double a_bewaard = temperatuurfactor_beveiliging_a;
  temperatuurfactor_beveiliging_a = 0.5;
  const struct {
    int Tp, th_bev;
    double verwacht;
  } gevallen[] = {{25, 0, 268.75}, {25, 1, 258}, {50, 0, 250}, {50, 1, 240}};
  for (const auto& g : gevallen) {
    lijst5 v = apparaat(test_type_2, 250);
    v.temp_panel = g.Tp;
    v.th_bev = g.th_bev;
    bool afbreken = false;
    EXPECT_NEAR(afschakelstroom(v, 240, afbreken), g.verwacht, 1e-9) << g.Tp << " °C, th " << g.th_bev;
    EXPECT_FALSE(afbreken);
  }
  temperatuurfactor_beveiliging_a = a_bewaard;
}

// Star-delta: the line device's current reaches each cable of a pair as 1/sqrt(3) of it, so the pair
// carries 2/sqrt(3) (the program's 1.16) of the line's I2 and rating. The 16 A fuse: I2 27.6 A in the
// line, 16.0 A in each delta cable, which must hold 16.0 / 1.45 = 11.04 A each, 22.08 A for the pair
// (27.6 / 1.45 / 2 = 9.52 A each would let a cable carry 1.67 Iz before the fuse clears). A release set
// to the design current is set to the pair's 1.16 Ib = 13.92 A already: 1.6 x 13.92 / 1.45.
TEST_F(Uitschakelstroom, StarDeltaPairCarriesTheLineDevicesShare) {
  map.schrijf(QStringLiteral("b_l.dat"), "6300 5\r\n0.01 5\r\n3600 1.13\r\n10000 1.1\r\n");
  map.schrijf(QStringLiteral("b_r.dat"), "6300 10\r\n0.01 10\r\n3600 1.6\r\n10000 1.5\r\n");
  zet_type(test_type_2, soort_automaat_karakteristiek, QStringLiteral("b_l.dat"), QStringLiteral("b_r.dat"));
  bool afbreken = false;
  lijst5 zekering = apparaat(test_type, 16);
  zekering.circuit = circuit_ster_driehoek;
  EXPECT_NEAR(afschakelstroom(zekering, 10, afbreken), 1.16 * 27.6 / 1.45, 0.005);
  lijst5 instelbaar = apparaat(test_type_2, 16);
  instelbaar.th_bev = 2;
  instelbaar.circuit = circuit_ster_driehoek;
  EXPECT_NEAR(afschakelstroom(instelbaar, 12, afbreken), 1.6 * 1.16 * 12 / 1.45, 1e-9);
  EXPECT_FALSE(afbreken);
}

TEST_F(Uitschakelstroom, FailedCharacteristicNamesTheDeviceInTheCriterion) {
  bool afbreken = false;
  lijst5 v = apparaat(test_type, 20);  // not in the file
  EXPECT_DOUBLE_EQ(afschakelstroom(v, 12, afbreken), 20);
  EXPECT_TRUE(afbreken);
  EXPECT_EQ(kabel.kriteriumgrens.i_keuze, kriterium_motor_of_beveiliging);
  EXPECT_TRUE(kabel.kriteriumgrens.s_keuze.endsWith(QStringLiteral("..")));
}

TEST_F(Uitschakelstroom, WrongDeviceNumber) {
  bool afbreken = false;
  EXPECT_DOUBLE_EQ(afschakelstroom(apparaat(0, 16), 12, afbreken), 10.0);
  EXPECT_TRUE(afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[0][0],
            QStringLiteral("Programma fout 3534546/33811, Verkeerde nummer veiligheid"));
}

// The conventional time at which the upper edge gives I2: IEC 60269-1 Table 2 for fuses, IEC 60898-1
// Table 7 and IEC 60947-2 for breakers (1 h up to 63 A, 2 h above), IEC 60947-4-1 for relays (2 h); a
// country with a longer time keeps it.
TEST(ConventioneleTijd, ByKindAndRating) {
  const struct {
    int soort;
    double In, land_s, verwacht_s;
  } gevallen[] = {
      {soort_zekering, 63, 3600, 3600},
      {soort_zekering, 80, 3600, 7200},
      {soort_zekering, 160, 3600, 7200},
      {soort_zekering, 200, 3600, 10800},
      {soort_zekering, 400, 3600, 10800},
      {soort_zekering, 500, 3600, 14400},
      {soort_zekering, 63, 10000, 10000},
      {soort_zekering, 1250, 10000, 14400},
      {soort_automaat_karakteristiek, 63, 3600, 3600},
      {soort_automaat_karakteristiek, 80, 3600, 7200},
      {soort_tripclass, 10, 3600, 7200},
      {soort_elektronisch, 630, 3600, 3600},
  };
  for (const auto& g : gevallen) {
    zet_type(test_type, g.soort);
    lijst5 v = apparaat(test_type, g.In);
    conventionele_tijd = g.land_s;
    EXPECT_DOUBLE_EQ(geef_conventionele_tijd(v), g.verwacht_s) << "kind " << g.soort << ", " << g.In << " A";
  }
  conventionele_tijd = 3600;
}

TEST(Afschakeltabellen, Iec60364Table41ForTT) {
  // TT, U0 by band (IEC 60364-4-41 Table 41.1): 50-120 V 0.3 s, 120-230 V 0.2 s, 230-400 V 0.07 s,
  // above 400 V 0.04 s; direct current 0.4 s, 0.2 s and 0.1 s.
  const struct {
    bool ac;
    int U;
    double t;
  } gevallen[] = {{true, 50, 5},    {true, 51, 0.3},   {true, 120, 0.3},  {true, 121, 0.2},
                  {true, 230, 0.2}, {true, 231, 0.07}, {true, 400, 0.07}, {true, 401, 0.04},
                  {false, 120, 5},  {false, 230, 0.4}, {false, 400, 0.2}, {false, 401, 0.1}};
  for (const auto& g : gevallen)
    EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('B', g.ac, g.U), g.t) << (g.ac ? "AC " : "DC ") << g.U << " V";
}

TEST(Afschakeltabellen, TouchVoltageBandEdges) {
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('A', true, 600), 0.05);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('A', true, 601), 0.02);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('A', true, 53), 3.5);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('A', true, 52), 5);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('A', true, 400), 0.0999);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('A', false, 125), 5);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('C', true, 50), 5);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('C', true, 544), 0.01);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('D', false, 147), 0.2);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('E', true, 12), 0.05);
  EXPECT_DOUBLE_EQ(geef_tabel_afschakeltijd('E', false, 29), 5);
}

}  // namespace
