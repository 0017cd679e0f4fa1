#include "common/versie.h"

#include <gtest/gtest.h>

#include <QFile>

#include "common/instellingen.h"
#include "common/opstart.h"
#include "common/register.h"
#include "scripted_presenter.h"

namespace {
const QString K = QStringLiteral("Software\\Ampora");
const QDate vandaag(2026, 3, 15);

QString lees(const char* naam) {
  return lees_registry_string(K, QLatin1String(naam));
}
void schrijf(const char* naam, const QString& waarde) {
  schrijf_registry_string(K, QLatin1String(naam), waarde);
}

class VersieOuderdom : public ::testing::Test {
 protected:
  void SetUp() override {
    registersleutel = K;
    schrijf("language", QStringLiteral("1"));  // the key exists, as after the installation
  }

  // The running version registered on the given date, with the start counter at `teller`.
  void registreer(const QDate& datum, int teller) {
    schrijf("version", QString::number(programma_versie));
    schrijf("version_sub", QString::number(programma_build));
    schrijf("version_datum", datum.toString(QStringLiteral("yyyyMMdd")));
    schrijf("version_check2jaaroud", QString::number(teller));
  }
};
}  // namespace

TEST(Versie, TextAndNumberFromTheFourParts) {
  const struct {
    int a, b, c, d;
    const char* tekst;
    int versie;
  } gevallen[] = {
      {7, 6, 1, 59, "7.6.1-59", 761}, {7, 10, 1, 3, "7.10.1-3", 7101}, {7, 6, 10, 0, "7.6.10-0", 7610}};
  for (const auto& g : gevallen) {
    QString tekst;
    int versie = 0, build = 0;
    maak_versie_info(g.a, g.b, g.c, g.d, tekst, versie, build);
    EXPECT_EQ(tekst, QLatin1String(g.tekst));
    EXPECT_EQ(versie, g.versie);
    EXPECT_EQ(build, g.d);
  }
}

TEST_F(VersieOuderdom, FirstCheckStartsTheCounterAndKeepsRegisteredValues) {
  schrijf("version_datum", QStringLiteral("20200101"));
  check_versie_ouderdom(K, vandaag);
  EXPECT_EQ(lees("version_check2jaaroud"), QStringLiteral("1"));
  EXPECT_EQ(lees("version"), QString::number(programma_versie));
  EXPECT_EQ(lees("version_sub"), QString::number(programma_build));
  EXPECT_EQ(lees("version_datum"), QStringLiteral("20200101"));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(VersieOuderdom, NewBuildIsRegisteredTodayWithoutReminder) {
  registreer(QDate(2020, 1, 1), 30);
  schrijf("version_sub", QString::number(programma_build - 1));
  check_versie_ouderdom(K, vandaag);
  EXPECT_EQ(lees("version_sub"), QString::number(programma_build));
  EXPECT_EQ(lees("version_datum"), QStringLiteral("20260315"));
  EXPECT_EQ(lees("version_check2jaaroud"), QStringLiteral("1"));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(VersieOuderdom, OldVersionWarnsOnEveryThirtiethStart) {
  registreer(vandaag.addMonths(-25), 1);
  for (int start = 1; start <= 29; ++start) check_versie_ouderdom(K, vandaag);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(lees("version_check2jaaroud"), QStringLiteral("30"));

  check_versie_ouderdom(K, vandaag);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.args.soort, melding_waarschuwing);
  EXPECT_EQ(m.args.tekst[1][0],
            QStringLiteral("Please note that your version of Ampora is now two years or more old. "
                           "You may want to consider an update."));
  EXPECT_TRUE(m.args.tekst[1][1].isEmpty());
  EXPECT_EQ(lees("version_check2jaaroud"), QStringLiteral("1"));
}

TEST_F(VersieOuderdom, ExactlyTwentyFourMonthsCountsAsYoung) {
  registreer(QDate(2024, 3, 31), 30);
  check_versie_ouderdom(K, vandaag);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(lees("version_check2jaaroud"), QStringLiteral("30"));
}

TEST(WindowsVersie, ProductTextOrOnlyTheMajorNumberWithSwitchR) {
  zet_parameters({});
  const QString tekst = geef_windows_versie();
  EXPECT_TRUE(tekst.contains(QStringLiteral(", build "))) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral(" Bit, running on "))) << tekst.toStdString();
  EXPECT_TRUE(tekst.endsWith(QLatin1Char('.')));

  zet_parameters({QStringLiteral("/R")});
  bool getal = false;
  geef_windows_versie().toInt(&getal);
  EXPECT_TRUE(getal) << geef_windows_versie().toStdString();
  zet_parameters({});
}
