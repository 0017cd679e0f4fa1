#include "helpers/geleiderdoorsneden.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "testgegevens.h"

namespace {
class Geleiders : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_testgegevens();
    actief_aarde_1[nr_16] = 10;
    actief_aarde_2[nr_16] = 6;
    actief_aarde_3[nr_16] = 4;
    actief_aarde_4[nr_16] = 5;
    actief_nul_1[nr_16] = 11;
    kabeltypen.aarde_doorsnede[type_user][nr_16] = 7;
    for (int t = 1; t <= 23; ++t) scherm(t)[nr_16] = 100 + t;  // tells which table was read
    actief_wapening_1[nr_16] = 30;
    actief_wapening_2[nr_16] = 31;
  }
  const std::vector<OpgenomenMelding>& meldingen() { return test_presenter().meldingen; }

  static doorsnede_reeks& scherm(int t) {
    static doorsnede_reeks* const tabellen[] = {
        nullptr,           &actief_scherm_1,  &actief_scherm_2,  &actief_scherm_3,  &actief_scherm_4,
        &actief_scherm_5,  &actief_scherm_6,  &actief_scherm_7,  &actief_scherm_8,  &actief_scherm_9,
        &actief_scherm_10, &actief_scherm_11, &actief_scherm_12, &actief_scherm_13, &actief_scherm_14,
        &actief_scherm_15, &actief_scherm_16, &actief_scherm_17, &actief_scherm_18, &actief_scherm_19,
        &actief_scherm_20, &actief_scherm_21, &actief_scherm_22, &actief_scherm_23};
    return *tabellen[t];
  }
  static double aarde(int code, int type, int nr, int vast, bool koper = true) {
    return bepaal_aardegeleider_doorsnede(1, 0, QString(), code, type, nr, vast, koper);
  }
};

TEST_F(Geleiders, EarthConductorByCode) {
  EXPECT_DOUBLE_EQ(aarde(0, type_a, nr_16, 0), 0);
  EXPECT_DOUBLE_EQ(aarde(1, type_a, nr_16, 0), 16);
  EXPECT_DOUBLE_EQ(aarde(2, type_a, nr_16, 0), 10);
  EXPECT_DOUBLE_EQ(aarde(3, type_a, nr_16, 0, true), 6);
  EXPECT_DOUBLE_EQ(aarde(3, type_a, nr_16, 0, false), 4);
  EXPECT_DOUBLE_EQ(aarde(4, type_a, nr_16, 0), 5);
  EXPECT_DOUBLE_EQ(aarde(5, type_a, nr_16, nr_4), 4);
  EXPECT_DOUBLE_EQ(bepaal_nulgeleider_doorsnede(1, 0, QString(), 2, type_a, nr_16, 0, true), 11);
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(Geleiders, AMissingFixedSizeIsReportedAndTakenAsTheFirst) {
  EXPECT_DOUBLE_EQ(aarde(5, type_a, nr_16, 0), 0.25);
  EXPECT_DOUBLE_EQ(aarde(2, type_a, nr_16, 40), 10)
      << "a fixed number above 31 is reported whatever the code";
  ASSERT_EQ(meldingen().size(), 2u);
  EXPECT_EQ(meldingen()[0].regel(0), "Error 37378, protective conductor fixed cross section not defined.");
  bepaal_nulgeleider_doorsnede(1, 0, QString(), 5, type_a, nr_16, 0, true);
  EXPECT_EQ(meldingen()[2].regel(0), "Error 37379, neutral core fixed cross section not defined.");
}

TEST_F(Geleiders, AnUnknownCodeCountsAsNoneExceptForUserConstructions) {
  EXPECT_DOUBLE_EQ(aarde(7, type_a, nr_16, 0), 0);
  EXPECT_DOUBLE_EQ(aarde(7, type_user, nr_16, 0), 7);
  ASSERT_EQ(meldingen().size(), 2u);
  EXPECT_EQ(meldingen()[0].regel(0), "Error 36777, earth conductor nr not defined.");
  bepaal_nulgeleider_doorsnede(1, 0, QString(), 9, type_a, nr_16, 0, true);
  EXPECT_EQ(meldingen()[2].regel(0), "Error 36776, neutral conductor nr not defined.");
}

TEST_F(Geleiders, SizeNumbersOutsideTheTableGiveZero) {
  lijst2 k = testkabel();
  k.afgeschermd = 1;
  for (int nr : {0, 32}) {
    for (int type : {type_a, type_user}) {
      EXPECT_DOUBLE_EQ(aarde(1, type, nr, 0), 0);
      EXPECT_DOUBLE_EQ(bepaal_nulgeleider_doorsnede(1, 0, QString(), 1, type, nr, 0, true), 0);
      k.kabeltype_volgnr = type;
      EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr, 1, 2), 0);
      EXPECT_DOUBLE_EQ(bepaal_wapening_doorsnede(1, 0, QString(), 1, type, nr), 0);
    }
  }
}

struct Scherm {
  int code;
  const char* kern;
  const char* scherm;
  bool een_aderig;
  int is_awg;
  int tabel;
};
class SchermTabelTest : public Geleiders, public ::testing::WithParamInterface<Scherm> {};

TEST_P(SchermTabelTest, ReadsTheTableOfCodeAndMetals) {
  const Scherm& s = GetParam();
  kabeltypen.kern_materiaal[type_a] = QString::fromUtf8(s.kern);
  kabeltypen.afscherming_materiaal[type_a] = QString::fromUtf8(s.scherm);
  lijst2 k = testkabel();
  k.afgeschermd = s.code;
  k.een_aderig = s.een_aderig;
  k.is_awg = s.is_awg;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 1, 2), 100 + s.tabel);
  EXPECT_TRUE(meldingen().empty());
}
INSTANTIATE_TEST_SUITE_P(
    Codes, SchermTabelTest,
    ::testing::Values(Scherm{1, "CU", "CU", false, 0, 1}, Scherm{1, "CU", "CU", true, 0, 3},
                      Scherm{1, "CU", "CU", true, 1, 1}, Scherm{2, "cu", "cual", true, 0, 4},
                      Scherm{2, "CU GRAFEEN", "ST", false, 0, 2}, Scherm{1, "AL", "CU", false, 0, 8},
                      Scherm{1, "AL", "AL", false, 0, 12}, Scherm{1, "CU", "AL", false, 0, 15},
                      Scherm{1, "AL", "ST", false, 0, 21}, Scherm{2, "NI", "CU", false, 0, 18},
                      Scherm{20, "CU", "CU", false, 0, 5}, Scherm{20, "AL", "CUGRAFEEN", false, 0, 9},
                      Scherm{20, "AL", "AL", false, 0, 13}, Scherm{20, "CU GRAFEEN", "AL", false, 0, 16},
                      Scherm{20, "AL", "ST", false, 0, 22}, Scherm{20, "CU GRAFEEN", "CU", false, 0, 19},
                      Scherm{30, "CU", "CU", false, 0, 6}, Scherm{30, "AL", "AL", false, 0, 14},
                      Scherm{30, "CU", "AL", false, 0, 17}, Scherm{30, "AL", "ST", false, 0, 23},
                      Scherm{30, "NI", "NI", false, 0, 20}));

TEST_F(Geleiders, ThinScreenOfSingleCoresTakesThreeTimesWhenTheMultiCoreIsLarger) {
  lijst2 k = testkabel();
  k.afgeschermd = 30;
  k.een_aderig = true;
  actief_scherm_6[nr_16] = 10;
  actief_scherm_7[nr_16] = 16;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 1, 2), 48);
  EXPECT_EQ(k.een_aderig_afgschermd_isx3gedaan, 1);
  actief_scherm_6[nr_16] = 5;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 1, 2), 16);
  EXPECT_EQ(k.een_aderig_afgschermd_isx3gedaan, 0);
  k.een_aderig = false;
  k.een_aderig_afgschermd_isx3gedaan = 1;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 1, 2), 5);
  EXPECT_EQ(k.een_aderig_afgschermd_isx3gedaan, 0);
}

TEST_F(Geleiders, FixedPerTypeAndFaultyScreenCodes) {
  lijst2 k = testkabel();
  k.afgeschermd = 40;
  k.afgeschermdvastedoorsnedenr = nr_10;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 1, 2), 10);
  k.afgeschermdvastedoorsnedenr = 0;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 3, 4), 0.25);
  EXPECT_EQ(k.afgeschermdvastedoorsnedenr, 1);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0), "Error 37380/3/4, screen fixed cross section not defined,.");

  k.afgeschermd = 50;
  kabeltypen.mm2awg_afscherming_pertype_doorsnede[type_a][nr_16] = 6;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 1, 2), 6);

  k.afgeschermd = 0;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 5, 6), 0);
  ASSERT_EQ(meldingen().size(), 2u);
  EXPECT_EQ(meldingen()[1].regel(0), "programm error 980163/5/6");

  k.afgeschermd = 60;
  EXPECT_DOUBLE_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_16, 1, 2), 101) << "becomes HD 604";
  EXPECT_EQ(k.afgeschermd, 1);
}

TEST_F(Geleiders, ArmourByConductorMetal) {
  EXPECT_DOUBLE_EQ(bepaal_wapening_doorsnede(1, 0, QString(), 0, type_a, nr_16), 0);
  EXPECT_DOUBLE_EQ(bepaal_wapening_doorsnede(1, 0, QString(), 1, type_a, nr_16), 30);
  kabeltypen.kern_materiaal[type_a] = QStringLiteral("AL");
  EXPECT_DOUBLE_EQ(bepaal_wapening_doorsnede(1, 0, QString(), 2, type_a, nr_16), 31);
  EXPECT_DOUBLE_EQ(bepaal_wapening_doorsnede(1, 0, QString(), 3, type_a, nr_16), 0);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0), "Error 36780, armour nr not defined");
}

TEST_F(Geleiders, ScreenSettersAndListRows) {
  lijst2 k;
  zet_geen_afscherming(k);
  EXPECT_EQ(k.afgeschermd, 0);
  EXPECT_EQ(k.aarde, 1);
  land_index = 0;
  zet_afscherming_default(k);
  EXPECT_EQ(k.afgeschermd, 1);
  EXPECT_EQ(k.aarde, 0);
  int w = 5;
  zet_nul(w);
  EXPECT_EQ(w, 0);
  for (int rij = 0; rij <= 7; ++rij) {
    const int code = index_naar_afschermingcode(rij);
    EXPECT_EQ(afschermingcode_naar_index(code), rij >= 1 && rij <= 6 ? rij : 0);
  }
  EXPECT_EQ(index_naar_afschermingcode(3), 20);
  EXPECT_EQ(afschermingcode_naar_index(10), 0);
  EXPECT_EQ(index_naar_afschermingcode(0), 0);
}
}  // namespace
