/*
 * Checks the logic under the update form without a window: comparing and reading version texts,
 * judging a version list and proposing a file name for the setup. bepaal_update_stand() reads the
 * settings, asks the platform for the list and returns what the form can show, with an error text
 * in place of the online version when the list is unusable. The fixture replaces the platform's
 * HTTP call by a function that records the address and hands out a prepared list, so a test sets
 * the settings and the list before it asks for the state.
 */
#include "app/updatebeheer.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "app_test_hulp.h"

namespace {

// The first part that differs decides: 7.5.9-70 is older than 7.6.1-59 in spite of its higher
// later parts. Compared as text, 7.6.9-1 would come after 7.6.10-1 and 7.10.0-1 before 7.6.1-59.
// Equal versions are not older.
TEST(Versies, ComparedNumberByNumber) {
  const struct {
    const char* eigen;
    const char* online;
    bool ouder;
  } gevallen[] = {
      {"7.6.1-59", "7.6.1-60", true},  {"7.6.1-59", "7.6.2-1", true},  {"7.6.1-59", "7.6.1-59", false},
      {"7.6.1-59", "7.5.9-70", false}, {"7.6.1-59", "7.10.0-1", true}, {"7.6.9-1", "7.6.10-1", true},
      {"7.7.0-1", "7.6.10-1", false},  {"7.6.10-1", "7.7.0-1", true},  {"10.0.0-0", "9.99.99-99", false},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(is_versie_ouder(QLatin1String(g.eigen), QLatin1String(g.online)), g.ouder)
        << g.eigen << " " << g.online;
  EXPECT_TRUE(test_presenter().eenvoudig.empty());
}

TEST(Versies, PartsAreReadAndABadPartIsReportedByItsNumber) {
  int a = 0, b = 0, c = 0, d = 0;
  parse_versie(QStringLiteral("7.6.1-59"), a, b, c, d);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({7, 6, 1, 59}));
  // The same variables are used again on purpose: the unreadable third part leaves c at the 1 of
  // the previous call, while the fourth is still read as 3.
  parse_versie(QStringLiteral("8.2.x-3"), a, b, c, d);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({8, 2, 1, 3}));
  EXPECT_EQ(test_presenter().eenvoudig, std::vector<QString>{QStringLiteral("Program errror 87093")});

  EXPECT_TRUE(is_versietekst(QStringLiteral("7.6.1-59")));
  // The whole text has to match. The case ending in a carriage return matters because the lines of
  // the list end in CR LF, so a line must be stripped before it is tested.
  for (const char* t : {"7.6.1", "7.6.1-", "7.6.1-59 ", "v7.6.1-59", "7.6.1-59\r", "7..1-59", ""})
    EXPECT_FALSE(is_versietekst(QLatin1String(t))) << t;
}

// The update check on the test platform: each request to an https address is answered by `lijst`.
class UpdateStandTest : public InstellingenTest {
 protected:
  void SetUp() override {
    InstellingenTest::SetUp();
    versietekst = QStringLiteral("7.6.1-59");
    zet_reg("update_versielijst_adres", QStringLiteral("https://updates.example/versies.txt"));
    // A null list stands for a failed connection and an empty one that is not null for a server
    // that answered with nothing; these lead to different texts. The address is recorded in both
    // cases.
    test_platform().http = [this](const QString& url, QByteArray& inhoud, QString&) {
      gevraagd.push_back(url);
      inhoud = lijst;
      return !lijst.isNull();
    };
  }
  // The size is passed as text so that a test can also write one that must be refused, such as 0.
  static QByteArray maak_lijst(const char* versie, const char* grootte, const QByteArray& sha) {
    return QByteArray("Ampora\r\n") + versie + "\r\n\r\n" + grootte + "\r\n" + sha +
           "\r\n\r\nnieuw: sneller\r\nnew: faster\r\nneu: schneller\r\n";
  }
  QByteArray lijst;
  std::vector<QString> gevraagd;
};

TEST_F(UpdateStandTest, NewerVersionEnablesTheDownloadWithItsNewsInTheLanguage) {
  // Size and checksum only need the right form here, since no setup is fetched.
  lijst = maak_lijst("7.6.10-1", "1234", QByteArray(64, 'a'));
  taal_index = 2;
  const UpdateStand s = bepaal_update_stand();
  EXPECT_EQ(s.online_versie, QStringLiteral("7.6.10-1"));
  EXPECT_EQ(s.eigen_versie, QStringLiteral("7.6.1-59"));
  // Language index 2 selects the third news line.
  EXPECT_EQ(s.nieuw, QStringLiteral("neu: schneller"));
  EXPECT_TRUE(s.nieuwer);
  EXPECT_EQ(gevraagd, std::vector<QString>{QStringLiteral("https://updates.example/versies.txt")});
}

TEST_F(UpdateStandTest, UnusableListsAndAddressesNeverOfferADownload) {
  // Nearly every row offers 9.0.0-1, far newer than the own version, so only the fault in the row
  // keeps the download off. The last row is a good list with an equal version, which is shown as
  // it is.
  const QByteArray sha(64, 'b');
  const struct {
    const char* adres;
    QByteArray lijst;
    const char* getoond;
    bool gevraagd;
  } gevallen[] = {
      {"", maak_lijst("9.0.0-1", "10", sha), "No update address set.", false},
      {"http://updates.example/versies.txt", maak_lijst("9.0.0-1", "10", sha),
       "The update address is not secure (https only).", false},
      {"https://updates.example/v.txt", QByteArray(), "No internet connection.", true},
      {"https://updates.example/v.txt", QByteArray(""), "The version list of the update server is empty.", true},
      {"https://updates.example/v.txt", "\r\n \r\n", "The version list of the update server is empty.", true},
      // A list over 64 KiB is not read on, however it would end.
      {"https://updates.example/v.txt", maak_lijst("9.0.0-1", "10", sha) + QByteArray(64 * 1024, ' '),
       "The version list of the update server is too large (over 64 KiB).", true},
      {"https://updates.example/v.txt", "9.0.0-1\r\n9.0.0-1\r\n",
       "The version list of the update server is unreadable.", true},
      {"https://updates.example/v.txt", maak_lijst("9.0.0", "10", sha),
       "The version list of the update server is unreadable.", true},
      {"https://updates.example/v.txt", maak_lijst("9.0.0-1", "0", sha),
       "The version list of the update server is unreadable.", true},
      {"https://updates.example/v.txt", maak_lijst("9.0.0-1", "10", "abc"),
       "The version list of the update server is unreadable.", true},
      {"https://updates.example/v.txt", maak_lijst("7.6.1-59", "10", sha), "7.6.1-59", true},
  };
  for (const auto& g : gevallen) {
    zet_reg("update_versielijst_adres", QLatin1String(g.adres));
    // The copy of a null array stays null, which keeps the row without a connection apart from the
    // row with an empty answer.
    lijst = g.lijst;
    gevraagd.clear();
    const UpdateStand s = bepaal_update_stand();
    EXPECT_EQ(s.online_versie, QLatin1String(g.getoond)) << g.adres;
    EXPECT_FALSE(s.nieuwer) << g.getoond;
    // A missing or plain http address must be turned down before anything is sent.
    EXPECT_EQ(!gevraagd.empty(), g.gevraagd) << g.adres;
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_TRUE(test_presenter().eenvoudig.empty());
}

TEST_F(UpdateStandTest, AnnouncementSettingIsRepairedAndProxyReadInAnyCase) {
  // Neither "ja" nor "nee": the value counts as yes and is written back as "ja". No list is set in
  // this test, so the settings are read even without a connection.
  zet_reg("updatemelden", QStringLiteral("misschien"));
  zet_reg("proxy", QStringLiteral("True"));
  UpdateStand s = bepaal_update_stand();
  EXPECT_TRUE(s.update_melden);
  EXPECT_EQ(reg("updatemelden"), QStringLiteral("ja"));
  EXPECT_TRUE(s.via_proxy);
  schrijf_update_melden(false);
  schrijf_via_proxy(false);
  s = bepaal_update_stand();
  EXPECT_FALSE(s.update_melden);
  // This is the program-wide variable, not the field of the returned state.
  EXPECT_FALSE(via_proxy);
  EXPECT_EQ(reg("proxy"), QStringLiteral("false"));
}

TEST(SetupNaam, OnlyAVersionFromTheServerReachesTheProposedName) {
  EXPECT_EQ(voorgestelde_setup_naam(QStringLiteral("7.6.2-1")), QStringLiteral("ampora_setup_7.6.2-1.exe"));
  // A text that is no version is dropped whole, leaving the fixed beginning and extension, so no
  // folder part can get into the name.
  EXPECT_EQ(voorgestelde_setup_naam(QStringLiteral("../../.bashrc")), QStringLiteral("ampora_setup_.exe"));
}

}  // namespace
