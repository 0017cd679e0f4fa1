#include "ui/qt_platform.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "common/shell.h"
#include "http_server.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

// Runs the core's routines on the Qt services for the length of one test.
struct MetQtPlatform : ::testing::Test {
  void SetUp() override { installeer_platform(&qt); }
  void TearDown() override { installeer_platform(&test_platform()); }
  QtPlatform qt;
};

}  // namespace

TEST_F(MetQtPlatform, SuccessfulDownloadDeliversEveryLine) {
  LusHttpServer server;
  server.vast_antwoord(http_antwoord("200 OK", "7.6.1-60\r\nnieuw\r\nlaatste regel\r\n"));
  QStringList regels;
  ASSERT_TRUE(download_tekstbestand(server.url("/versies.txt"), true, true, regels));
  EXPECT_EQ(regels, (QStringList{"7.6.1-60", "nieuw", "laatste regel"}));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(MetQtPlatform, ErrorStatusIsAFailureNotABody) {
  LusHttpServer server;
  server.vast_antwoord(http_antwoord("404 Not Found", "<html>niet gevonden</html>"));
  QByteArray inhoud = "oud";
  QString fout;
  EXPECT_FALSE(qt.http_get(server.url("/ontbreekt.txt"), inhoud, fout));
  EXPECT_TRUE(inhoud.isEmpty());
  EXPECT_TRUE(fout.contains(QStringLiteral("404"))) << fout.toStdString();

  QTemporaryDir map;
  EXPECT_FALSE(download_naar_bestand(server.url("/setup.bin"), map.path() + QStringLiteral("/setup.bin")));
  EXPECT_FALSE(QFile::exists(map.path() + QStringLiteral("/setup.bin")));
}

TEST_F(MetQtPlatform, OnlyWebAddressesAreFetched) {
  QByteArray inhoud;
  QString fout;
  EXPECT_FALSE(qt.http_get(QStringLiteral("file:///etc/hostname"), inhoud, fout));
  EXPECT_TRUE(inhoud.isEmpty());

  // A redirect is followed only where the program may fetch: never to plain http elsewhere.
  LusHttpServer server;
  server.vast_antwoord("HTTP/1.1 302 Found\r\nLocation: http://example.invalid/versies.txt\r\n"
                       "Content-Length: 0\r\nConnection: close\r\n\r\n");
  EXPECT_FALSE(qt.http_get(server.url("/versies.txt"), inhoud, fout));
  EXPECT_TRUE(inhoud.isEmpty());
  EXPECT_EQ(fout,
            QStringLiteral("redirected to an address that is not fetched: http://example.invalid/versies.txt"));
}

TEST(QtInstantie, OneHolderPerNameUntilItEnds) {
  QTemporaryDir map;
  auto eerste = std::make_unique<QtPlatform>();
  QtPlatform tweede;
  eerste->zet_instantiemap(map.path());
  tweede.zet_instantiemap(map.path());

  EXPECT_TRUE(eerste->neem_instantieslot(QStringLiteral("AMPORA®")));
  EXPECT_FALSE(eerste->neem_instantieslot(QStringLiteral("AMPORA®")));
  EXPECT_FALSE(tweede.neem_instantieslot(QStringLiteral("AMPORA®")));
  EXPECT_TRUE(tweede.neem_instantieslot(QStringLiteral("ander programma")));

  eerste.reset();
  EXPECT_TRUE(tweede.neem_instantieslot(QStringLiteral("AMPORA®")));

  // The lock file a run left behind (it ended without letting go) keeps no one out.
  QtPlatform derde;
  derde.zet_instantiemap(map.path());
  QFile achtergelaten(map.filePath(QStringLiteral("ander_programma2.lock")));
  ASSERT_TRUE(achtergelaten.open(QIODevice::WriteOnly));
  achtergelaten.write("4711\nampora\n");
  achtergelaten.close();
  EXPECT_TRUE(derde.neem_instantieslot(QStringLiteral("ander programma2")));
}

TEST(QtCursor, BusyCursorIsOneLevelHowEverOftenItIsSet) {
  QtPlatform qt;
  qt.zet_wachtcursor(true);
  qt.zet_wachtcursor(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  qt.zet_wachtcursor(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  qt.zet_wachtcursor(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtKlembord, PlainTextRoundTrip) {
  QtPlatform qt;
  qt.naar_klembord(QStringLiteral("/home/u/kabel 1.amx"));
  EXPECT_EQ(qt.van_klembord(), QStringLiteral("/home/u/kabel 1.amx"));
}
