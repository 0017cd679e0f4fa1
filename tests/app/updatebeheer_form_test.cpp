/*
 * Drives the update form against a small web server on this machine: the form fetches the version
 * list, fills its labels and switches the download button, and a click on that button saves the
 * setup and compares its size and checksum with the list. Each test first publishes a list, then
 * calls opvragen_online_versie(), and where a download is wanted lets download() queue the answers
 * of a user before it clicks. The list and the requests live in the server, the notices in the
 * test presenter, so a test can count what was fetched and what was asked.
 */
#include "app/updatebeheer_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_form_test_hulp.h"
#include "help/helpinfo.h"
#include "http_server.h"
#include "schermafdruk.h"
#include "ui/qt_platform.h"

namespace {

// 20 characters of text plus 5000 filler bytes make 5020 bytes; the messages expected in the
// mismatch test spell out that size and its neighbours, so a change of length here must be carried
// over there.
const QByteArray setup = QByteArray("MZ setup van Ampora ") + QByteArray(5000, '\x17');

// Hexadecimal digits, 64 for a SHA-256, are the form in which the version list carries the
// checksum.
QByteArray sha_hex(const QByteArray& data) {
  return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Builds a list the form accepts: name, version, blank line, size in bytes, checksum, blank line,
// then the news in Dutch, English and German. The position of a line gives it its meaning, so the
// blank lines have to stay. Size and checksum are free arguments, which lets a test publish values
// that do not fit the setup.
QByteArray versielijst(const char* versie, qint64 grootte, const QByteArray& sha) {
  return QByteArray("Ampora\r\n") + versie + "\r\n\r\n" + QByteArray::number(grootte) + "\r\n" + sha +
         "\r\n\r\nsneller rekenen\r\nfaster calculation\r\nschneller rechnen\r\n";
}

// The update manager against a web server on this machine, through the program's own HTTP service.
class UpdatebeheerForm : public InstellingenTest {
 protected:
  // The settings are written after the base class has set up, and the addresses are taken from the
  // running server. Closing the program is replaced by a counter, so a test can see the request
  // while its own process goes on.
  void SetUp() override {
    InstellingenTest::SetUp();
    installeer_platform(&qt_);
    versietekst = QStringLiteral("7.6.1-59");
    zet_reg("update_versielijst_adres", server_.url(QStringLiteral("/versies.txt")));
    zet_reg("update_setup_adres", server_.url(QStringLiteral("/setup.exe")));
    server_.antwoord(QStringLiteral("/setup.exe"), setup);
    form_.sluit_programma = [this] { ++afsluiten_; };
  }
  // The test platform is put back while qt_ still exists; the members are destroyed only after
  // TearDown().
  void TearDown() override {
    installeer_platform(&test_platform());
    InstellingenTest::TearDown();
  }
  void lijst(const QByteArray& inhoud) { server_.antwoord(QStringLiteral("/versies.txt"), inhoud); }
  int lijstverzoeken() const { return server_.verzoeken(QStringLiteral("/versies.txt")); }

  // Starts the download; the user confirms both notices, saves as `bestand` (empty: cancels) and
  // answers the closing question with `afsluiten`.
  void download(const QString& bestand, int afsluiten = melding_knop1) {
    // Answers and file dialog are prepared before the click, because the click returns only when
    // the whole download has ended. The first two answers go to the notices; the third meets the
    // closing question, or the failure message if the download is rejected.
    test_presenter().antwoord(melding_knop1);
    test_presenter().antwoord(melding_knop1);
    test_presenter().antwoord(afsluiten);
    bij_volgende_bestandsdialoog(bestand, &voorgesteld_);
    form_.B_update->click();
  }

  QtPlatform qt_;
  LusHttpServer server_;
  TMenu_updatebeheer_al_form form_;
  int afsluiten_ = 0;
  QString voorgesteld_;
};

TEST_F(UpdatebeheerForm, UpToDateOffersNoDownload) {
  // Size and checksum fit the setup, so the equal version is the only reason for the button to
  // stay off.
  lijst(versielijst("7.6.1-59", setup.size(), sha_hex(setup)));
  form_.opvragen_online_versie();
  EXPECT_EQ(form_.L_huidigeversie2->text(), QStringLiteral("7.6.1-59"));
  EXPECT_EQ(form_.L_uwversie2->text(), QStringLiteral("7.6.1-59"));
  EXPECT_FALSE(form_.B_update->isEnabled());
  EXPECT_FALSE(form_.L_nieuwindezeupdate2->isEnabled());
  EXPECT_TRUE(form_.ProgressBar1->isHidden());
}

// What is new comes from the server; markup in it is shown as the characters it is made of, so a list can
// neither load a picture nor show a link.
TEST_F(UpdatebeheerForm, TheNewsOfTheServerIsShownAsPlainText) {
  // Takes the place of the English news line, the one the form shows in these tests.
  const QByteArray nieuws = "<img src=\"file:///etc/passwd\"><a href=\"https://elders.example/\">klik</a>";
  QByteArray l = versielijst("7.7.0-1", setup.size(), sha_hex(setup));
  l.replace("faster calculation", nieuws);
  lijst(l);
  form_.opvragen_online_versie();
  EXPECT_EQ(form_.L_nieuwindezeupdate2->text(), QString::fromLatin1(nieuws));
  EXPECT_EQ(form_.L_nieuwindezeupdate2->textFormat(), Qt::PlainText);
  EXPECT_FALSE(form_.L_nieuwindezeupdate2->openExternalLinks());
}

TEST_F(UpdatebeheerForm, NewerVersionIsSavedWhereTheUserChoseCheckedAndNeverRun) {
  lijst(versielijst("7.6.10-1", setup.size(), sha_hex(setup)));
  // Shown first, because the last check expects the form to be hidden and a form that was never
  // shown would pass it anyway.
  form_.show();
  form_.opvragen_online_versie();
  ASSERT_TRUE(form_.B_update->isEnabled());
  EXPECT_EQ(form_.L_nieuwindezeupdate2->text(), QStringLiteral("faster calculation"));

  download(pad("nieuw.exe"), melding_knop2);  // "Terminate"
  EXPECT_EQ(voorgesteld_, QStringLiteral("ampora_setup_7.6.10-1.exe"));
  EXPECT_FALSE(form_.SaveDialog1->testOption(QFileDialog::DontConfirmOverwrite));
  QFile f(pad("nieuw.exe"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), setup);
  EXPECT_FALSE(f.permissions() & QFileDevice::ExeUser) << "a download is data, never made runnable";

  ASSERT_EQ(test_presenter().meldingen.size(), 3u);
  EXPECT_EQ(test_presenter().meldingen[2].knop(1), QStringLiteral("Terminate"));
  // One request came from opvragen_online_versie() and one from the download, which reads the list
  // again before it fetches the setup.
  EXPECT_EQ(lijstverzoeken(), 2);
  EXPECT_EQ(afsluiten_, 1);
  EXPECT_FALSE(form_.isVisible());
}

TEST_F(UpdatebeheerForm, ADownloadThatDoesNotMatchTheListIsDeletedAndSaysSo) {
  const struct {
    qint64 grootte;
    QByteArray sha;
    // Each row breaks one thing. The first has the right size but a foreign checksum, the second
    // announces 5021 bytes where 5020 arrive. The third announces 5019 with the checksum of
    // exactly those first 5019 bytes, so a download cut off at the announced size would pass the
    // checksum; it is the surplus byte that must reject it.
    const char* melding;
  } gevallen[] = {
      {setup.size(), sha_hex("iets anders"), "The downloaded setup does not match the checksum"},
      {setup.size() + 1, sha_hex(setup),
       "There are 5020 Bytes downloaded. This should have been 5021 Bytes."},
      {setup.size() - 1, sha_hex(setup.left(setup.size() - 1)),
       "The server sent more than the 5019 Bytes of the version list; the setup has not been saved."},
  };
  int verzoeken = 0;
  for (const auto& g : gevallen) {
    test_presenter().wis();
    lijst(versielijst("7.7.0-1", g.grootte, g.sha));
    form_.opvragen_online_versie();
    download(pad("slecht.exe"));
    EXPECT_TRUE(QDir(map_.path()).entryList(QDir::Files).isEmpty()) << g.melding;
    ASSERT_EQ(test_presenter().meldingen.size(), 3u) << g.melding;
    EXPECT_TRUE(test_presenter().meldingen[2].regel(0).startsWith(QLatin1String(g.melding)))
        << test_presenter().meldingen[2].regel(0).toStdString();
    EXPECT_FALSE(form_.B_update->isEnabled());
    EXPECT_TRUE(form_.B_close->isEnabled());
    EXPECT_EQ(afsluiten_, 0);
    // Each case fetches the setup once, so a failed download is not retried by itself.
    EXPECT_EQ(server_.verzoeken(QStringLiteral("/setup.exe")), ++verzoeken);
  }
}

TEST_F(UpdatebeheerForm, CancelStopsTheDownloadLeavesNothingAndOffersItAgain) {
  lijst(versielijst("7.7.0-1", setup.size(), sha_hex(setup)));
  form_.opvragen_online_versie();
  // Cancel as soon as the download shows its progress.
  QTimer kijker;
  bool voortgang_getoond = false;
  // The click in download() blocks until the download ends, so the cancel has to come from a timer
  // that runs in the event loop meanwhile. It fires on every pass and waits until the progress bar
  // is visible. It stops after one click, since the same button closes the form once the download
  // is over.
  QObject::connect(&kijker, &QTimer::timeout, [&] {
    if (form_.ProgressBar1->isHidden()) return;
    voortgang_getoond = true;
    EXPECT_EQ(form_.B_close->text(), QStringLiteral("&Cancel"));
    form_.B_close->click();
    kijker.stop();
  });
  kijker.start(0);
  download(pad("afgebroken.exe"));
  // Without this check a timer that never saw the progress bar would leave the expectations inside
  // it unnoticed.
  EXPECT_TRUE(voortgang_getoond);
  // Hidden files are listed too, so a partial file under a temporary name would also be found.
  EXPECT_TRUE(QDir(map_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(test_presenter().meldingen.size(), 2u) << "a cancel is no failure to report";
  EXPECT_TRUE(form_.B_update->isEnabled());
  EXPECT_EQ(form_.B_close->text(), QStringLiteral("&Close"));
  EXPECT_TRUE(form_.ProgressBar1->isHidden());
  EXPECT_EQ(afsluiten_, 0);
}

// A redirect is checked as the configured address is: to another host over plain http it is refused;
// to this machine (the tests' stand-in for https) it is followed.
TEST_F(UpdatebeheerForm, RedirectsAreFollowedOnlyToAddressesTheProgramFetchesFrom) {
  lijst(versielijst("7.7.0-1", setup.size(), sha_hex(setup)));
  const QString echt = server_.url(QStringLiteral("/versies.txt"));
  LusHttpServer omleiding;
  zet_reg("update_versielijst_adres", omleiding.url(QStringLiteral("/v.txt")));
  // The refused address comes first: the request count of the target server adds up over both
  // rounds, 0 after the refusal and 1 after the redirect that is followed.
  for (const bool veilig : {false, true}) {
    QString naar = echt;
    if (!veilig) naar.replace(QStringLiteral("127.0.0.1"), QStringLiteral("0.0.0.0"));
    omleiding.vast_antwoord("HTTP/1.1 302 Found\r\nLocation: " + naar.toLatin1() +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    form_.opvragen_online_versie();
    EXPECT_EQ(form_.L_huidigeversie2->text(),
              veilig ? QStringLiteral("7.7.0-1") : QStringLiteral("No internet connection."))
        << naar.toStdString();
    EXPECT_EQ(lijstverzoeken(), veilig ? 1 : 0) << naar.toStdString();
  }
}

TEST_F(UpdatebeheerForm, NoAnswerOrABadListLeaveTheDownloadOff) {
  // The list itself is valid and newer; the 300 KiB of spaces behind it are what makes it
  // unusable.
  lijst(versielijst("7.7.0-1", setup.size(), sha_hex(setup)) + QByteArray(300 * 1024, ' '));
  form_.opvragen_online_versie();
  EXPECT_EQ(form_.L_huidigeversie2->text(),
            QStringLiteral("The version list of the update server is too large (over 64 KiB)."));
  EXPECT_FALSE(form_.B_update->isEnabled());
  lijst("");
  form_.opvragen_online_versie();
  EXPECT_EQ(form_.L_huidigeversie2->text(), QStringLiteral("The version list of the update server is empty."));

  lijst("<html>onderhoud</html>\r\n");
  form_.opvragen_online_versie();
  EXPECT_EQ(form_.L_huidigeversie2->text(),
            QStringLiteral("The version list of the update server is unreadable."));
  EXPECT_FALSE(form_.B_update->isEnabled());
  EXPECT_TRUE(form_.L_nieuwindezeupdate2->text().isEmpty());

  server_.stop();
  form_.opvragen_online_versie();
  EXPECT_EQ(form_.L_huidigeversie2->text(), QStringLiteral("No internet connection."));
  EXPECT_FALSE(form_.B_update->isEnabled());
  // Every failure above is told in the version label alone, without a notice the user has to
  // close.
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(UpdatebeheerForm, CancellingKeepsTheDownloadButtonOn) {
  lijst(versielijst("7.7.0-1", setup.size(), sha_hex(setup)));
  form_.opvragen_online_versie();
  // Two ways to back out: refusing the first notice leaves it at one message, and cancelling the
  // save dialog comes after both notices. The setup is requested only once a file name is known,
  // hence zero requests.
  test_presenter().antwoord(melding_knop2);  // "annuleren" on the first notice
  form_.B_update->click();
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  download(QString());  // the save dialog cancelled
  EXPECT_TRUE(form_.B_update->isEnabled());
  EXPECT_EQ(server_.verzoeken(QStringLiteral("/setup.exe")), 0);
}

TEST_F(UpdatebeheerForm, OnlyTheUsersClicksStoreTheSettingsAndProxyFetchesAgain) {
  lijst(versielijst("7.6.1-59", setup.size(), sha_hex(setup)));
  zet_reg("proxy", QStringLiteral("TRUE"));
  zet_reg("updatemelden", QStringLiteral("ja"));
  form_.opvragen_online_versie();
  EXPECT_TRUE(form_.CB_viaproxy->isChecked());
  // The capitals show that filling the check box did not write the setting back; a click stores it
  // in lower case.
  EXPECT_EQ(reg("proxy"), QStringLiteral("TRUE"));

  form_.CB_viaproxy->click();
  EXPECT_EQ(reg("proxy"), QStringLiteral("false"));
  EXPECT_FALSE(via_proxy);
  // The first fetch plus the one caused by the proxy click, as another route may give another
  // answer.
  EXPECT_EQ(lijstverzoeken(), 2);
  form_.CB_updatemelden->click();
  EXPECT_EQ(reg("updatemelden"), QStringLiteral("nee"));
}

TEST_F(UpdatebeheerForm, HelpOfTheCheckBoxesAndF1) {
  // Entering a check box only remembers its help item. F1 on the form then opens the item entered
  // last, so exactly one help tag is recorded.
  QEvent binnen(QEvent::Enter);
  QApplication::sendEvent(form_.CB_viaproxy, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("Menu_updatebeheer_al.proxy"));
  QApplication::sendEvent(form_.CB_updatemelden, &binnen);
  QTest::keyClick(&form_, Qt::Key_F1);
  EXPECT_EQ(test_presenter().helptags,
            std::vector<QString>{QStringLiteral("Menu_updatebeheer_al.CB_updatemelden")});
}

TEST_F(UpdatebeheerForm, TextsInEveryLanguage) {
  EXPECT_TRUE(controleer_schermteksten(&form_).isEmpty())
      << controleer_schermteksten(&form_).join('\n').toStdString();
  lijst(versielijst("7.7.0-1", setup.size(), sha_hex(setup)));
  form_.opvragen_online_versie();
  pas_schermteksten_toe(&form_, 2);
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Update Verwaltung"));
  EXPECT_EQ(form_.B_close->text(), QStringLiteral("&Schließen"));
  // The list is fetched again through the callback, because the version and news labels are filled
  // by that call.
  EXPECT_TRUE(maak_schermafdrukken(&form_, QStringLiteral("TMenu_updatebeheer_al_form"),
                                   [this](int) { form_.opvragen_online_versie(); }));
}

}  // namespace
