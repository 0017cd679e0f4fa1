#include "model/doorsnede_stappen.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_map.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

const QString bestand = QStringLiteral("Crosssection_mm2_EarthNeutral_half.dat");

stappentabel gevuld(double waarde) {
  stappentabel t{};
  for (int i = 1; i <= 31; ++i) t[i] = waarde;
  return t;
}

QStringList waardelijnen(int aantal, double basis) {
  QStringList r{QStringLiteral("title")};
  for (int k = 1; k <= aantal; ++k) r << QString::number(k) + QLatin1Char(' ') + QString::number(basis + k);
  return r;
}

TEST(DoorsnedeStappen, TitleOnlyFileSetsTheFirstEntryToZero) {
  FixtureMap m;
  m.schrijf(bestand, {QStringLiteral("title")});
  stappentabel t = gevuld(7);
  EXPECT_TRUE(laad_doorsnede_stappen(QStringLiteral("mm2"), QStringLiteral("EarthNeutral"), QString(),
                                     QStringLiteral("half"), 0, t));
  EXPECT_EQ(t[1], 0.0);
  EXPECT_EQ(t[2], 7.0);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(DoorsnedeStappen, ReadsAtMostThirtyOneLinesAndKeepsWhatShortFilesDoNotReach) {
  FixtureMap m;
  m.schrijf(bestand, waardelijnen(40, 0.5));
  stappentabel t{};
  laad_doorsnede_stappen(QStringLiteral("mm2"), QStringLiteral("EarthNeutral"), QString(),
                         QStringLiteral("half"), 0, t);
  EXPECT_EQ(t[31], 31.5);

  m.schrijf(bestand, waardelijnen(3, 0));
  t = gevuld(7);
  laad_doorsnede_stappen(QStringLiteral("mm2"), QStringLiteral("EarthNeutral"), QString(),
                         QStringLiteral("half"), 0, t);
  EXPECT_EQ(t[3], 3.0);
  EXPECT_EQ(t[4], 7.0);

  // An empty line after the last value line sets the next entry to 0.
  QStringList r = waardelijnen(3, 0);
  r << QString();
  m.schrijf(bestand, r);
  t = gevuld(7);
  laad_doorsnede_stappen(QStringLiteral("mm2"), QStringLiteral("EarthNeutral"), QString(),
                         QStringLiteral("half"), 0, t);
  EXPECT_EQ(t[4], 0.0);
  EXPECT_EQ(t[5], 7.0);
}

TEST(DoorsnedeStappen, NumbersAreReadAcrossLineEnds) {
  FixtureMap m;
  m.schrijf(bestand,
            {QStringLiteral("title"), QStringLiteral("1"), QStringLiteral("2.5 99"), QStringLiteral("3 4")});
  stappentabel t = gevuld(7);
  laad_doorsnede_stappen(QStringLiteral("mm2"), QStringLiteral("EarthNeutral"), QString(),
                         QStringLiteral("half"), 0, t);
  EXPECT_EQ(t[1], 2.5);  // the one-number line takes the first number of the next line
  EXPECT_EQ(t[2], 4.0);
}

TEST(DoorsnedeStappen, ANonNumberIsReportedAndKeepsTheValuesBeforeIt) {
  FixtureMap m;
  m.schrijf(bestand, {QStringLiteral("title"), QStringLiteral("1 1.5"), QStringLiteral("2 2,5"),
                      QStringLiteral("3 4")});
  stappentabel t = gevuld(7);
  EXPECT_TRUE(laad_doorsnede_stappen(QStringLiteral("mm2"), QStringLiteral("EarthNeutral"), QString(),
                                     QStringLiteral("half"), 0, t));
  EXPECT_EQ(t[1], 1.5);
  EXPECT_EQ(t[2], 7.0);
  EXPECT_EQ(t[3], 7.0);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(
      test_presenter().meldingen[0].regel(0).startsWith(QStringLiteral("Error 106, invalid numeric input")));
}

// The sizes of the four systems in mm²: metric, AWG, SWG (19 sizes) and the Japanese series.
std::array<stappentabel, 4> maten() {
  const double mm2[] = {0.25, 0.34, 0.5, 0.75, 1.0, 1.5, 2.5, 4,   6,   10,   16,   25,   35,   50,   70,  95,
                        120,  150,  185, 240,  300, 400, 500, 630, 800, 1000, 1200, 1400, 1600, 2000, 2500};
  const double awg[] = {0.324, 0.823, 1.31,  2.08,  3.31,  5.26,  8.37,  13.3,  21.2,  26.7,  33.6,
                        42.4,  53.5,  67.4,  85.0,  107.2, 126.7, 152.0, 177.3, 202.7, 253.4, 304.0,
                        354.7, 380.0, 405.4, 456.0, 506.7, 633.4, 760.0, 886.7, 1013.4};
  const double swg[] = {0.657, 1.17, 2.08, 3.24, 5.48, 8.3,  13.0, 18.7,  27.3, 32.2,
                        38.6,  45.6, 53.2, 61.4, 70.1, 81.1, 94.6, 109.0, 127.0};
  const double jis[] = {0.2, 0.5, 0.75, 1.0, 1.25, 2.0, 3.5, 5.5, 8.0, 14,  22,   30,   38,   50,   60,  80,
                        100, 125, 150,  185, 240,  300, 400, 500, 630, 800, 1000, 1200, 1400, 1600, 2000};
  std::array<stappentabel, 4> w{};
  for (int i = 1; i <= 31; ++i) {
    w[0][i] = mm2[i - 1];
    w[1][i] = awg[i - 1];
    w[3][i] = jis[i - 1];
    if (i <= 19) w[2][i] = swg[i - 1];
  }
  return w;
}

const QStringList mm2_namen = {"EarthNeutral_Cu_thinnest",
                               "EarthNeutral_Al_thinnest",
                               "EarthNeutral_half",
                               "EarthNeutral_by3",
                               "screen_CuCu_HD604",
                               "screen_CuCu_HD603",
                               "screen_CuCu_HD604_sc",
                               "screen_CuCu_HD603_sc",
                               "screen_CuCu_thinner",
                               "screen_CuCu_thinnest",
                               "screen_CuCu_thinnest_sc",
                               "screen_CuAl",
                               "screen_CuAl_thinner",
                               "screen_CuAl_thinnest",
                               "screen_AlCu",
                               "screen_AlCu_thinner",
                               "screen_AlCu_thinnest",
                               "screen_AlCu_thinnest_sc",
                               "screen_AlAl",
                               "screen_AlAl_thinner",
                               "screen_AlAl_thinnest",
                               "screen_CuSt",
                               "screen_CuSt_thinner",
                               "screen_CuSt_thinnest",
                               "screen_AlSt",
                               "screen_AlSt_thinner",
                               "screen_AlSt_thinnest",
                               "armour_CuSt",
                               "armour_AlSt"};

bool alleen_mm2(const QString& naam) {
  return naam.contains(QStringLiteral("HD603")) || naam.endsWith(QStringLiteral("HD604_sc")) ||
         naam.endsWith(QStringLiteral("thinnest_sc"));
}

// Every file gets values of its own: system * 100000 + position * 1000 + k.
double basis(int systeem, const QString& naam) {
  return systeem * 100000.0 + mm2_namen.indexOf(naam) * 1000.0;
}

void schrijf_alle(const FixtureMap& m) {
  const QString systemen[] = {QStringLiteral("mm2"), QStringLiteral("AWG"), QStringLiteral("SWG")};
  for (int s = 0; s < 3; ++s)
    for (const QString& naam : mm2_namen)
      if (s == 0 || !alleen_mm2(naam))
        m.schrijf(
            QStringLiteral("Crosssection_") + systemen[s] + QLatin1Char('_') + naam + QStringLiteral(".dat"),
            waardelijnen(31, basis(s, naam)));
}

TEST(DoorsnedeStappen, EverySystemGetsItsOwnTablesAndNeutralCopies) {
  FixtureMap m;
  schrijf_alle(m);
  EXPECT_TRUE(laad_alle_doorsnede_stappen(maten()));
  EXPECT_TRUE(test_presenter().meldingen.empty());
  const auto& mm2 = doorsnede_stappen[0];
  const auto& awg = doorsnede_stappen[1];
  const auto& swg = doorsnede_stappen[2];
  for (int k : {1, 19, 31}) {
    EXPECT_EQ(awg.EarthNeutral_Al_thinnest[k], basis(1, "EarthNeutral_Al_thinnest") + k);
    EXPECT_EQ(awg.EarthNeutral_Cu_thinnest[k], basis(1, "EarthNeutral_Cu_thinnest") + k);
    EXPECT_EQ(swg.armour_AlSt[k], basis(2, "armour_AlSt") + k);  // armour per size system
    EXPECT_EQ(awg.armour_CuSt[k], basis(1, "armour_CuSt") + k);
    EXPECT_EQ(mm2.armour_CuSt[k], basis(0, "armour_CuSt") + k);
    EXPECT_EQ(mm2.screen_AlCu_thinnest_sc[k], basis(0, "screen_AlCu_thinnest_sc") + k);
    EXPECT_EQ(mm2.screen_CuAl_thinnest_sc[k], basis(0, "screen_CuAl_thinnest") + k);
    EXPECT_EQ(awg.screen_CuCu_thinnest_sc[k], basis(1, "screen_CuCu_thinnest") + k);
  }
  for (const auto& s : doorsnede_stappen) {
    EXPECT_EQ(s.nul_half_1, s.EarthNeutral_half);
    EXPECT_EQ(s.nul_thinnest_1, s.EarthNeutral_Cu_thinnest);
    EXPECT_EQ(s.nul_thinnest_2, s.EarthNeutral_Al_thinnest);
    EXPECT_EQ(s.nul_by3_1, s.EarthNeutral_by3);
  }
  EXPECT_EQ(crosssection_mm2_EarthNeutral_half[5], basis(0, "EarthNeutral_half") + 5);
}

TEST(DoorsnedeStappen, JapaneseSeriesAndMissingVariantsFollowTheMm2TablesByArea) {
  FixtureMap m;
  schrijf_alle(m);
  laad_alle_doorsnede_stappen(maten());
  const auto& jis = doorsnede_stappen[3];
  const double half = basis(0, "EarthNeutral_half");
  EXPECT_DOUBLE_EQ(jis.EarthNeutral_half[14], half + 14);              // 50 mm² is a size of both series
  EXPECT_DOUBLE_EQ(jis.EarthNeutral_half[10], half + 10 + 4.0 / 6.0);  // 14 mm² between 10 and 16
  EXPECT_DOUBLE_EQ(jis.EarthNeutral_half[1], (half + 1) * 0.2 / 0.25);
  EXPECT_DOUBLE_EQ(jis.screen_CuCu_HD603[14], basis(0, "screen_CuCu_HD603") + 14);
  EXPECT_EQ(jis.nul_half_1, jis.EarthNeutral_half);
  // AWG has no HD 603 file: 53.5 mm² (size 13) lies between 50 and 70 mm².
  const double hd603 = basis(0, "screen_CuCu_HD603");
  EXPECT_DOUBLE_EQ(doorsnede_stappen[1].screen_CuCu_HD603[13], hd603 + 14 + 3.5 / 20.0);
}

TEST(DoorsnedeStappen, OwnJapaneseFileIsUsedWhenPresent) {
  FixtureMap m;
  schrijf_alle(m);
  m.schrijf(QStringLiteral("Crosssection_sys3_armour_CuSt.dat"), waardelijnen(31, 900000));
  laad_alle_doorsnede_stappen(maten());
  EXPECT_EQ(doorsnede_stappen[3].armour_CuSt[10], 900010.0);
}

TEST(DoorsnedeStappen, MissingFileIsReportedAndTheLoadGoesOn) {
  FixtureMap m;
  schrijf_alle(m);
  m.verwijder(QStringLiteral("Crosssection_AWG_EarthNeutral_half.dat"));
  doorsnede_stappen[1].armour_CuSt = {};
  EXPECT_FALSE(laad_alle_doorsnede_stappen(maten()));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral(", error 886 while file open")));
  EXPECT_TRUE(test_platform().stops.empty());
  EXPECT_EQ(doorsnede_stappen[1].armour_CuSt[1], basis(1, "armour_CuSt") + 1);  // later files still read
  EXPECT_GT(doorsnede_stappen[1].EarthNeutral_half[13], 0.0);                   // derived from the mm² table
  EXPECT_EQ(doorsnede_stappen[1].nul_half_1, doorsnede_stappen[1].EarthNeutral_half);
}

}  // namespace
