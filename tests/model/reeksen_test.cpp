#include "model/reeksen.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "fixtures/fixture_map.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

struct Reeksgeval {
  const char* inhoud;  // the file exactly
  int aantal;
  double laatste;  // the last counted value
};

class Reeks : public ::testing::TestWithParam<Reeksgeval> {};

TEST_P(Reeks, CountAndValuesOfAFuseSeries) {
  const Reeksgeval& g = GetParam();
  FixtureMap m;
  m.schrijf_tekst(QStringLiteral("Fuses_range.dat"), QString::fromLatin1(g.inhoud));
  EXPECT_TRUE(laad_zekeringen_range());
  EXPECT_EQ(aantal_zekeringen_range, g.aantal);
  EXPECT_EQ(zekeringen_range[0], 0.0);
  if (g.aantal > 0) {
    EXPECT_DOUBLE_EQ(zekeringen_range[g.aantal], g.laatste);
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

INSTANTIATE_TEST_SUITE_P(Bestanden, Reeks,
                         ::testing::Values(Reeksgeval{"10 16 20 25", 4, 25},
                                           Reeksgeval{"10 16 20 25\r\n", 4, 25},
                                           Reeksgeval{"10 16 20 25 ", 4, 25},
                                           Reeksgeval{"10\t16  20 25.5\r\n40\r\n", 4, 25.5},
                                           Reeksgeval{"10\r\n16\r\n20\r\n", 1, 10}, Reeksgeval{"", 0, 0},
                                           Reeksgeval{"10 16 0", 2, 16}));

TEST(Reeksen, MoreThanThreeHundredValuesKeepTheFirstThreeHundred) {
  FixtureMap m;
  QString inhoud;
  for (int i = 1; i <= 350; ++i) inhoud += QString::number(i) + QLatin1Char(' ');
  m.schrijf_tekst(QStringLiteral("Fuses_trafo_range.dat"), inhoud.trimmed());
  laad_trafozekeringen_range();
  EXPECT_EQ(aantal_trafozekeringen_range, 300);
  EXPECT_EQ(trafozekeringen_range[300], 300);
}

TEST(Reeksen, ANonNumberIsReportedAndKeepsTheCount) {
  FixtureMap m;
  m.schrijf_tekst(QStringLiteral("Fuses_range.dat"), QStringLiteral("6 10 16"));
  laad_zekeringen_range();
  m.schrijf_tekst(QStringLiteral("Fuses_range.dat"), QStringLiteral("2 4 x 8"));
  EXPECT_FALSE(laad_zekeringen_range());
  EXPECT_EQ(aantal_zekeringen_range, 3);
  EXPECT_EQ(zekeringen_range[1], 2);
  EXPECT_EQ(zekeringen_range[2], 4);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("Error 106, invalid numeric input in file: ") +
                m.pad(QStringLiteral("Fuses_range.dat")));
  EXPECT_TRUE(test_platform().stops.empty());
}

// A series file that has not changed for a while is taken from memory; any change to it is read again.
TEST(Reeksen, ASeriesKeptInMemoryIsReadAgainOnceItsFileChanges) {
  FixtureMap m;
  const QString pad = m.pad(QStringLiteral("Circuitbreakers_range.dat"));
  const auto maak_oud = [&] {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
  };
  m.schrijf_tekst(QStringLiteral("Circuitbreakers_range.dat"), QStringLiteral("6 10 16 20"));
  maak_oud();
  ASSERT_TRUE(laad_automaten_range(false));
  automaten_range[2] = 99;
  ASSERT_TRUE(laad_automaten_range(false));
  EXPECT_EQ(automaten_range[2], 10) << "the values come back from memory as read";
  EXPECT_EQ(aantal_automaten_range, 4);

  m.schrijf_tekst(QStringLiteral("Circuitbreakers_range.dat"), QStringLiteral("6 10 13 16 20"));
  ASSERT_TRUE(laad_automaten_range(false));
  EXPECT_EQ(aantal_automaten_range, 5);
  EXPECT_EQ(automaten_range[3], 13);
  m.schrijf_tekst(QStringLiteral("Circuitbreakers_range.dat"), QStringLiteral("6 10 13 16 25"));
  ASSERT_TRUE(laad_automaten_range(false));
  EXPECT_EQ(automaten_range[5], 25) << "a change of the same size just after a read";

  QFile::remove(pad);
  EXPECT_FALSE(laad_automaten_range(false)) << "a file gone is missed, not taken from memory";
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
}

TEST(Reeksen, BreakerSeriesIsTheOneReadLast) {
  FixtureMap m(QStringLiteral("catalogus"));
  laad_automaten_range(true);
  EXPECT_EQ(aantal_automaten_range, 18);
  laad_automaten_range(false);
  EXPECT_EQ(aantal_automaten_range, 10);
  EXPECT_EQ(automaten_range[10], 63);
}

TEST(Reeksen, MissingFileEndsTheProgramWithItsCallSite) {
  FixtureMap m;
  EXPECT_FALSE(laad_trafozekeringen_range());
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral(", error 8841 while file open")));
}

}  // namespace
