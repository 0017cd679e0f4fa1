#include "common/shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <thread>

#include "common/instellingen.h"
#include "common/taakbalk.h"
#include "common/tekstbestand.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {
// The server answers every request with this body.
void server_antwoordt(const QByteArray& body) {
  test_platform().http = [body](const QString&, QByteArray& inhoud, QString&) {
    inhoud = body;
    return true;
  };
}

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    oude_map_ = QDir::currentPath();
    oude_programmamap_ = programmamap;
    programmamap = programma_.path();
  }
  void TearDown() override {
    programmamap = oude_programmamap_;
    QDir::setCurrent(oude_map_);
  }
  QTemporaryDir programma_;
  QString oude_map_;
  QString oude_programmamap_;
};
}  // namespace

TEST(WachtMs, StepsOfTenMillisecondsHalvesToEven) {
  const struct {
    int ms;
    int stappen;
  } gevallen[] = {{15, 2}, {25, 2}, {35, 4}, {5, 0}, {6, 1}, {10, 1}, {0, 0}, {-20, 0}};
  for (const auto& g : gevallen) {
    test_platform().pompen = 0;
    wacht_ms(g.ms);
    EXPECT_EQ(test_platform().pompen, g.stappen) << g.ms;
  }
}

TEST(WachtMs, PumpsNoEventsOffTheUserInterfaceThread) {
  std::thread([] { wacht_ms(30); }).join();
  EXPECT_EQ(test_platform().pompen, 0);
}

TEST_F(Shell, WebAndMailTargetsAndTheCurrentFolder) {
  QTemporaryDir elders;
  QDir::setCurrent(elders.path());
  EXPECT_TRUE(open_document(QStringLiteral("mailto:info@example.org?subject=kabel"), false, false));
  EXPECT_EQ(QDir::currentPath(), QDir(elders.path()).canonicalPath());

  EXPECT_TRUE(open_document(QStringLiteral("WWW.example.org/prijzen"), false, false));
  EXPECT_TRUE(open_document(QStringLiteral("https://example.org/a?b=1"), false, false));
  EXPECT_EQ(QDir::currentPath(), QDir(programmamap).canonicalPath());

  const std::vector<QString> verwacht = {QStringLiteral("mailto:info@example.org?subject=kabel"),
                                         QStringLiteral("https://WWW.example.org/prijzen"),
                                         QStringLiteral("https://example.org/a?b=1")};
  EXPECT_EQ(test_platform().geopend, verwacht);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_FALSE(test_platform().wachtcursor);
}

TEST_F(Shell, FileIsOpenedOrPrintedByItsFullPath) {
  QTemporaryDir map;
  const QString pad = map.path() + QStringLiteral("/Manual-EN.pdf");
  QFile f(pad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(open_document(pad, false, false));
  EXPECT_TRUE(open_document(pad, true, false));
  EXPECT_EQ(test_platform().geopend, std::vector<QString>{pad});
  EXPECT_EQ(test_platform().afgedrukt, std::vector<QString>{pad});
}

TEST_F(Shell, MissingFileAndFailingHandlerAreReported) {
  const QString pad = programma_.path() + QStringLiteral("/Help/bestaat-niet.pdf");
  EXPECT_FALSE(open_document(pad, false, false));
  EXPECT_TRUE(test_platform().geopend.empty());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.args.soort, melding_fout);
  EXPECT_EQ(m.args.tekst[0][0], QStringLiteral("Fout bij starten van: ") + pad + QStringLiteral("."));
  EXPECT_EQ(m.args.tekst[1][0], QStringLiteral("Error on launch of: ") + pad + QStringLiteral("."));
  EXPECT_EQ(m.args.tekst[1][1], geef_io_fouttekst(ENOENT));
  // The folder of the missing file does not exist either.
  EXPECT_EQ(test_presenter().eenvoudig.size(), 1u);

  test_platform().openen_lukt = false;
  EXPECT_FALSE(open_document(QStringLiteral("www.example.org"), false, false));
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[1].args.tekst[1][1],
            QStringLiteral("No program was found that can open this."));
}

TEST(Rekenmachine, MissingCalculatorIsReported) {
  start_windows_rekenmachine();
  EXPECT_TRUE(test_presenter().meldingen.empty());
  test_platform().rekenmachine_aanwezig = false;
  start_windows_rekenmachine();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][0], QStringLiteral("Error running the calculator"));
  EXPECT_EQ(test_platform().rekenmachine_starts, 2);
}

TEST(Download, EveryLineOfTheTextIsDelivered) {
  const struct {
    QByteArray body;
    QStringList regels;
  } gevallen[] = {
      {"7.6.1-60\r\nnieuw\r\nlaatste\r\n", {"7.6.1-60", "nieuw", "laatste"}},
      {"a\r\nb", {"a", "b"}},
      {"enige", {"enige"}},
  };
  for (const auto& g : gevallen) {
    server_antwoordt(g.body);
    QStringList regels = {QStringLiteral("oud")};
    EXPECT_TRUE(download_tekstbestand(QStringLiteral("https://example.org/versies.txt"), true, true, regels));
    EXPECT_EQ(regels, g.regels);
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(Download, FailureIsReportedOnlyWhenAskedAndLeavesNoOldLines) {
  server_antwoordt("oude versie\r\n");
  QStringList regels;
  ASSERT_TRUE(download_tekstbestand(QStringLiteral("https://example.org/v.txt"), false, false, regels));

  test_platform().http = nullptr;
  EXPECT_FALSE(download_tekstbestand(QStringLiteral("https://example.org/v.txt"), false, false, regels));
  EXPECT_TRUE(regels.isEmpty());
  EXPECT_TRUE(test_presenter().meldingen.empty());

  EXPECT_FALSE(download_tekstbestand(QStringLiteral("https://example.org/v.txt"), false, true, regels));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][0],
            QStringLiteral(
                "Error: Internet apparently not accessible, or not sufficient access to you file storage."));
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][1], QStringLiteral("URL: https://example.org/v.txt"));
}

TEST(Download, EmptyBodyIsAnEmptyFileThatTheListReaderRefuses) {
  server_antwoordt(QByteArray());
  QStringList regels;
  EXPECT_FALSE(download_tekstbestand(QStringLiteral("https://example.org/leeg.txt"), false, false, regels));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][0], QStringLiteral("file could not be openend:"));
}

TEST(Download, FailedRequestLeavesTheTargetFileAlone) {
  QTemporaryDir map;
  const QString doel = map.path() + QStringLiteral("/setup.bin");
  EXPECT_FALSE(download_naar_bestand(QStringLiteral("https://example.org/setup.bin"), doel));
  EXPECT_FALSE(QFile::exists(doel));
  server_antwoordt("inhoud");
  EXPECT_TRUE(download_naar_bestand(QStringLiteral("https://example.org/setup.bin"), doel));
  QFile f(doel);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("inhoud"));
}

TEST(Klembord, TextGoesToTheClipboard) {
  kopieer_naar_klembord(QStringLiteral("C:/projecten/kabel 1.amx"));
  EXPECT_EQ(test_platform().klembord, QStringLiteral("C:/projecten/kabel 1.amx"));
}

TEST(Taakbalk, ValuesAndStatesOfAProgress) {
  start_taakbalk_voortgang(10, 2, 0);
  EXPECT_EQ(geef_taakbalk_status(), TaakbalkStatus::normaal);
  EXPECT_EQ(geef_taakbalk_waarde(), 0);
  zet_taakbalk_voortgang(20);
  EXPECT_EQ(geef_taakbalk_waarde(), 50);

  stop_taakbalk_voortgang(false, true);  // without finish only the cursor changes
  EXPECT_EQ(geef_taakbalk_waarde(), 50);
  EXPECT_EQ(geef_taakbalk_status(), TaakbalkStatus::normaal);

  start_taakbalk_voortgang(0, 1, 0);
  stop_taakbalk_voortgang(true, true);
  EXPECT_EQ(geef_taakbalk_waarde(), 100);
  EXPECT_EQ(geef_taakbalk_status(), TaakbalkStatus::fout);
  stop_taakbalk_voortgang(true, false);
  EXPECT_EQ(geef_taakbalk_status(), TaakbalkStatus::geen);
  EXPECT_FALSE(test_platform().wachtcursor);

  start_taakbalk_voortgang(0, 1, 20);
  test_platform().pompen = 0;
  zet_taakbalk_voortgang(5);
  EXPECT_EQ(test_platform().pompen, 2);
}
