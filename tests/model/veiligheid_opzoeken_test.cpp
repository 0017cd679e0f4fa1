#include "model/veiligheid_opzoeken.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/modules.h"
#include "model/reeksen.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"

namespace {

// Entries 9.. of the catalogue get the kind and releases a test needs.
lijst5 type_met(int volgnr, int soort) {
  veiligheidstypen.soort[volgnr] = soort;
  veiligheidstypen.serienr[volgnr] = 5000 + volgnr;
  veiligheidstypen.thermisch[volgnr] = 0;
  veiligheidstypen.magnetisch[volgnr] = 0;
  veiligheidstypen.instantaneous[volgnr] = 0;
  veiligheidstypen.aardlek[volgnr] = 0;
  veiligheidstypen.inversetimetype[volgnr] = 99;
  lijst5 v;
  v.veiligheidtype_volgnr = volgnr;
  v.veiligheidtype_serienr = 5000 + volgnr;
  return v;
}

struct Soortgeval {
  int soort;
  bool zekering, basis, automaat, karakteristiek;
};

class Soort : public ::testing::TestWithParam<Soortgeval> {};

TEST_P(Soort, KindTests) {
  const Soortgeval& g = GetParam();
  const lijst5 v = type_met(20, g.soort);
  EXPECT_EQ(is_veiligheid_zekering(v), g.zekering);
  EXPECT_EQ(is_veiligheid_zekering_basis(v), g.basis);
  EXPECT_EQ(is_veiligheid_automaat(v), g.automaat);
  EXPECT_EQ(is_soort_met_karakteristiekbestand(v), g.karakteristiek);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogus, Soort,
    ::testing::Values(Soortgeval{0, false, false, true, false}, Soortgeval{1, true, true, false, true},
                      Soortgeval{2, true, true, false, true}, Soortgeval{4, false, false, true, true},
                      Soortgeval{31, true, false, false, true}, Soortgeval{85, false, false, true, true},
                      Soortgeval{88, true, true, false, false}));

TEST(VeiligheidOpzoeken, UserDeviceIsAFuseOrABreakerByItsOwnKind) {
  lijst5 v = type_met(3, 0);
  veiligheidstypen.user_soort[3] = 0;
  EXPECT_TRUE(is_veiligheid_zekering(v));
  veiligheidstypen.user_soort[3] = 1;
  EXPECT_FALSE(is_veiligheid_zekering(v));
}

TEST(VeiligheidOpzoeken, KindEightyFiveMakesEveryReleaseAdjustable) {
  const lijst5 v = type_met(21, 85);
  EXPECT_TRUE(is_thermisch_instelbaar(1, 0, QString(), v, false));
  EXPECT_TRUE(is_magnetisch_98(1, 0, QString(), v));
  EXPECT_TRUE(is_aardlek_instelbaar(1, 0, QString(), v, false));
  lijst5 w = type_met(22, 4);
  EXPECT_FALSE(is_thermisch_instelbaar(1, 0, QString(), w, true));
  w.circuit = 45;  // primary side of a frequency converter
  EXPECT_TRUE(is_thermisch_instelbaar(1, 0, QString(), w, true));
  EXPECT_TRUE(is_aardlek_instelbaar(1, 0, QString(), w, true));
  EXPECT_FALSE(is_aardlek_instelbaar(1, 0, QString(), w, false));
  veiligheidstypen.instantaneous[22] = 1;
  EXPECT_TRUE(is_magnetisch_instelbaar(w));
}

TEST(VeiligheidOpzoeken, InverseTimeCurveFromTheTypeOrTheRecord) {
  lijst5 v = type_met(23, 10);
  v.inversetimetype = 21;
  EXPECT_TRUE(is_soort_10_niet_99(v));
  veiligheidstypen.inversetimetype[23] = 5;
  EXPECT_FALSE(is_soort_10_niet_99(v));
  v.th_bev = 1;
  EXPECT_TRUE(is_soort_10_en_optie(1, 0, QString(), v));
}

TEST(VeiligheidOpzoeken, InvalidSequenceNumberAnswersNoToEveryKind) {
  lijst5 v;
  v.veiligheidtype_volgnr = 2001;
  EXPECT_FALSE(is_veiligheid_automaat(v));
  EXPECT_FALSE(is_veiligheid_zekering(v));
  EXPECT_FALSE(is_soort_0(v));
  EXPECT_EQ(geef_veiligheid_soort(v), soort_nvt);
}

struct Instelling {
  int circuit;
  double kw, stroom;
  int taal;
  const char* verwacht;
};

class Magnetisch : public ::testing::TestWithParam<Instelling> {};

TEST_P(Magnetisch, DefaultMagneticSetting) {
  const Instelling& g = GetParam();
  lijst1 c;
  c.kW = g.kw;
  c.nom_stroom = g.stroom;
  lijst5 v = type_met(24, 4);
  v.circuit = g.circuit;
  taal_index = g.taal;
  EXPECT_EQ(geef_default_magnetische_instelling(c, v), QString::fromUtf8(g.verwacht));
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Magnetisch,
                         ::testing::Values(Instelling{10, 34.9, 60, 1, "10.0"},
                                           Instelling{10, 35, 60, 1, "8.0"}, Instelling{10, 35, 60, 2, "8,0"},
                                           Instelling{20, 5, 10, 1, "4.0"}, Instelling{35, 5, 10, 1, "4.0"},
                                           Instelling{42, 5, 10, 1, "3.0"}, Instelling{53, 5, 10, 1, "7.0"},
                                           Instelling{61, 5, 10, 1, "3.5"}, Instelling{50, 0, 63, 1, "10.0"},
                                           Instelling{50, 0, 63.5, 1, "8.0"},
                                           Instelling{50, 0, 250, 1, "6.0"},
                                           Instelling{50, 0, 400, 1, "3.5"}));

TEST(VeiligheidOpzoeken, InstantaneousDefaultFollowsTheMagneticOneForTypesWithoutMagnetic) {
  lijst1 c;
  c.nom_stroom = 100;
  lijst5 v = type_met(25, 4);
  v.circuit = 50;
  EXPECT_EQ(geef_default_instantaneous_instelling(c, v), QStringLiteral("15.0"));
  veiligheidstypen.instantaneous[25] = 98;
  EXPECT_EQ(geef_default_instantaneous_instelling(c, v), QStringLiteral("8.0"));
  EXPECT_EQ(geef_default_limiterend_instelling(c, v), QStringLiteral("20"));
}

TEST(VeiligheidOpzoeken, ParallelDevicesAreLimited) {
  veiligheid_parallel_max = 10;
  lijst5 v;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 2;
  v.fuse_parallel_ingesteld_door_gebruiker = 5;
  bool afbreken = false;
  EXPECT_EQ(check_max_parallel_veiligheid(v, 77, afbreken), 10);
  EXPECT_FALSE(afbreken);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  v.fuse_parallel_ivm_met_fuse_out_of_range = 3;
  v.fuse_parallel_ingesteld_door_gebruiker = 4;
  EXPECT_EQ(check_max_parallel_veiligheid(v, 77, afbreken), 10);
  EXPECT_TRUE(afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral(
                "The maximum number of safety devices in parallel has been reached. Maximum is set to 10."));
  EXPECT_EQ(test_presenter().meldingen[0].regel(1), QStringLiteral("(Errorno. 77)"));
}

TEST(VeiligheidOpzoeken, UnknownCharacteristicGetsAUsableType) {
  aantal_veiligheidtypen = 30;
  type_met(26, 4);
  lijst5 v;
  v.veiligheidtype_volgnr = 0;
  v.veiligheidtype_serienr = 4711;
  v.veiligheidtype_serienr_default = 5026;
  EXPECT_FALSE(check_veiligheid_karakteristiek(1, 0, QString(), v, 123, 4));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_info);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("Programma error nr 123/4, unknown protection characteristicnr 0."));
  EXPECT_EQ(v.veiligheidtype_volgnr, 26);
  EXPECT_EQ(v.veiligheidtype_serienr, 5026);
  EXPECT_TRUE(check_veiligheid_karakteristiek(1, 0, QString(), v, 123, 0));
}

TEST(VeiligheidOpzoeken, SerialConversionFallsBackToTheDefaultType) {
  aantal_veiligheidtypen = 30;
  type_met(27, 1);
  lijst5 v;
  v.veiligheidtype_serienr = 4711;
  v.veiligheidtype_serienr_default = 5027;
  veiligheidtype_serienr_naar_volgnr(1, 0, QString(), v, true);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(
      test_presenter().meldingen[0].regel(0),
      QStringLiteral(
          "Program error while converting type protection device type serial number (nr. 4711) to following "
          "number. A default value will be taken."));
  EXPECT_EQ(v.veiligheidtype_serienr, 5027);
  EXPECT_EQ(v.veiligheidtype_volgnr, 27);
  v.veiligheidtype_serienr = 0;
  zet_veiligheidtype_serienr(v);
  EXPECT_EQ(v.veiligheidtype_serienr, 5027);
}

TEST(VeiligheidOpzoeken, RatingSeriesByKind) {
  zekeringen_range[2] = 16;
  aantal_zekeringen_range = 3;
  trafozekeringen_range[2] = 10;
  aantal_trafozekeringen_range = 2;
  automaten_range[2] = 13;
  aantal_automaten_range = 5;
  EXPECT_EQ(geef_range_waarde(2, type_met(28, 1)), 16);
  EXPECT_EQ(geef_range_aantal(type_met(28, 31)), 2);
  EXPECT_EQ(geef_range_waarde(2, type_met(28, 31)), 10);
  EXPECT_EQ(geef_range_waarde(2, type_met(28, 4)), 13);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(check_range_veiligheid(3, type_met(28, 31)), 0);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("Programma fout 943432, max protection devices range exceeded."));
}

TEST(VeiligheidOpzoeken, WordsTitleRowAndDc) {
  EXPECT_EQ(geef_veiligheid_woord(type_met(29, 1), true, true), QStringLiteral("Fuses"));
  EXPECT_EQ(geef_veiligheid_woord(type_met(29, 4), false, false), QStringLiteral("circuit breaker"));
  EXPECT_FALSE(check_titelregel(1, true));
  EXPECT_TRUE(check_titelregel(66, false));
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_TRUE(check_titelregel(66, true));
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);

  lijst1 c;
  c.acdc_is_ac = true;
  lijst5 v = type_met(29, 20);
  zet_dc_geschikt(c, v);
  EXPECT_FALSE(v.automaat_is_DC_geschikt);
  c.acdc_is_ac = false;
  zet_dc_geschikt(c, v);
  EXPECT_TRUE(v.automaat_is_DC_geschikt);
}

}  // namespace
