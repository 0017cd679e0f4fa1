#include "helpers/stroomfits.h"

#include <gtest/gtest.h>

#include "model/doorsneden.h"
#include "model/modules.h"

namespace {

using Routine = double (*)(bool, double, int, int);
constexpr Routine routines[5] = {nullptr, geef_stroomtabel_waarde, geef_stroomformule_1, geef_stroomformule_2,
                                 geef_stroomformule_3};

TEST(Stroomfit, ReproducesTheWorkedValues) {
  EXPECT_DOUBLE_EQ(geef_stroomtabel_waarde(false, 1.0, 0, 1), 14.0062455386311);
  EXPECT_NEAR(geef_stroomtabel_waarde(false, 10.0, 0, 1), 56.4, 0.05);
  EXPECT_DOUBLE_EQ(geef_stroomformule_1(false, 1.0, 0, 3), 15.915009158446);
  EXPECT_DOUBLE_EQ(geef_stroomformule_3(false, 1.0, 0, 5), 17.1142122276731);
  // Column 4 of kinds 1 and 3 share their coefficients.
  EXPECT_DOUBLE_EQ(geef_stroomtabel_waarde(false, 70.0, 0, 4), geef_stroomformule_2(false, 70.0, 0, 4));
}

TEST(Stroomfit, ColumnsOutsideOneToSevenGiveNothing) {
  for (int soort = 1; soort <= 4; ++soort) {
    EXPECT_EQ(routines[soort](false, 95.0, 0, 0), 0.0);
    EXPECT_EQ(routines[soort](false, 95.0, 0, 8), 0.0);
  }
}

// A user's construction must be sizeable in the ground (column 6) and in free air (column 7): the
// fits there stay within a few percent of the built-in mm² table of the same kind (XLPE, copper).
TEST(Stroomfit, GroundAndFreeAirFollowTheCatalogueTables) {
  struct Punt {
    int soort, kolom;
    double S, tabel_A;
  };
  const Punt punten[] = {
      {1, 6, 2.5, 35},  {1, 6, 95, 270}, {1, 7, 2.5, 36},  {1, 7, 95, 352}, {2, 6, 16, 84},
      {2, 6, 240, 375}, {2, 7, 16, 100}, {2, 7, 240, 538}, {3, 7, 50, 242}, {3, 7, 300, 783},
      {4, 6, 300, 424}, {4, 7, 50, 207}, {4, 7, 300, 703},
  };
  for (const Punt& p : punten) {
    const double I = routines[p.soort](false, p.S, 0, p.kolom);
    EXPECT_NEAR(I / p.tabel_A, 1.0, 0.06) << "kind " << p.soort << " column " << p.kolom << " S " << p.S;
  }
}

TEST(Stroomfit, LargerConductorCarriesMore) {
  for (int soort = 1; soort <= 4; ++soort)
    for (int kolom = 1; kolom <= 7; ++kolom)
      EXPECT_LT(routines[soort](false, 10.0, 0, kolom), routines[soort](false, 16.0, 0, kolom));
}

// Each entry of the fixture's tables tells where it was read: system, kind, index and column.
class StroomTabel : public ::testing::Test {
 protected:
  void SetUp() override {
    bewaard = doorsnede_systemen;
    for (int systeem = 0; systeem < aantal_doorsnede_systemen; ++systeem) {
      doorsnede_systeem& d = doorsnede_systemen[systeem];
      stroomtabel* tabellen[] = {nullptr, &d.stroomtabel_1, &d.stroomtabel_2, &d.stroomtabel_3,
                                 &d.stroomtabel_4};
      for (int soort = 1; soort <= 4; ++soort)
        for (int index = 1; index <= max_doorsneden; ++index)
          for (int kolom = 1; kolom <= stroomtabel_kolommen; ++kolom)
            (*tabellen[soort])[index][kolom] = 1000 * systeem + 100 * soort + 10 * index + kolom;
    }
  }
  void TearDown() override {
    doorsnede_systemen = bewaard;
    enkel_kabel.is_awg = 0;
  }
  std::array<doorsnede_systeem, aantal_doorsnede_systemen> bewaard;
};

TEST_F(StroomTabel, ReadsTheTableOfKindAndSizeSystemOfTheSingleCableModule) {
  enkel_kabel.is_awg = 1;
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 3, 6), 1000 + 100 + 30 + 6);
  EXPECT_EQ(geef_stroomformule_3(true, 0.0, 31, 7), 1000 + 400 + 310 + 7);
  enkel_kabel.is_awg = 0;
  EXPECT_EQ(geef_stroomformule_1(true, 0.0, 1, 1), 200 + 10 + 1);
  EXPECT_EQ(geef_stroomformule_2(true, 0.0, 2, 1), 300 + 20 + 1);
}

// The cable being sized names its own size system: the single-cable module's does not count.
TEST_F(StroomTabel, ReadsTheSizeSystemOfTheCableBeingSized) {
  enkel_kabel.is_awg = 0;
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 3, 6, systeem_awg), 1000 + 100 + 30 + 6);
  EXPECT_EQ(geef_stroomformule_2(true, 0.0, 4, 7, systeem_swg), 2000 + 300 + 40 + 7);
  EXPECT_EQ(geef_stroomformule_1(true, 0.0, 4, 7, 9), 0.0);
}

TEST_F(StroomTabel, OutsideTheTablesGivesNothing) {
  enkel_kabel.is_awg = 2;  // SWG has 19 sizes
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 19, 1), 2000 + 100 + 190 + 1);
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 20, 1), 0.0);
  enkel_kabel.is_awg = 3;  // the Japanese series has only the first kind
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 5, 2), 3000 + 100 + 50 + 2);
  EXPECT_EQ(geef_stroomformule_1(true, 0.0, 5, 2), 0.0);
  EXPECT_EQ(geef_stroomformule_3(true, 0.0, 5, 2), 0.0);
  enkel_kabel.is_awg = 4;
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 5, 2), 0.0);
  enkel_kabel.is_awg = -1;
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 5, 2), 0.0);
  enkel_kabel.is_awg = 0;
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 0, 2), 0.0);
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 32, 2), 0.0);
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 5, 0), 0.0);
  EXPECT_EQ(geef_stroomtabel_waarde(true, 0.0, 5, 8), 0.0);
}

}  // namespace
