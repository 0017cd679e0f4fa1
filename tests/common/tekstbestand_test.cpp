#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <clocale>
#include <string>

#include "common/tekstbestand.h"
#include "scripted_presenter.h"
#include "test_platform.h"
#include "volle_schijf.h"

namespace {
QString schrijf(const QTemporaryDir& d, const char* naam, const QByteArray& inhoud) {
  const QString pad = d.filePath(QLatin1String(naam));
  QFile f(pad);
  f.open(QIODevice::WriteOnly);
  f.write(inhoud);
  return pad;
}
}  // namespace

TEST(TekstBestand, WritesCodePageWithCrLfAndReadsItBack) {
  QTemporaryDir d;
  const QString pad = d.filePath(QStringLiteral("t.txt"));
  TekstBestand f;
  ASSERT_TRUE(open_tekstbestand_schrijven(f, pad, false));
  f.schrijf_int(761);
  f.schrijf_real(12.5);
  f.schrijf_real(-0.001);
  f.schrijf_bool(true);
  f.schrijf_regel(QStringLiteral("Größe €"));
  f.sluit();

  QFile raw(pad);
  raw.open(QIODevice::ReadOnly);
  const QByteArray bytes = raw.readAll();
  EXPECT_TRUE(bytes.startsWith("761\r\n 1.25000000000000E+0001\r\n-1.00000000000000E-0003\r\nTRUE\r\n"));
  EXPECT_TRUE(bytes.endsWith("Gr\xF6\xDF" "e \x80\r\n"));

  ASSERT_TRUE(open_tekstbestand_lezen(f, pad, false, 1));
  EXPECT_TRUE(check_bestandsversie(f, pad, 761, true));
  EXPECT_EQ(f.lees_regel().size(), 23);
  f.lees_regel();
  EXPECT_TRUE(lees_boolean_regel(f));
  EXPECT_EQ(f.lees_regel(), QStringLiteral("Größe €"));
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.lees_regel(), QString());
}

TEST(TekstBestand, MissingFileShowsTheOpenMessageCopiesTheNameAndHaltsOnlyWhenAsked) {
  TekstBestand f;
  const QString pad = QStringLiteral("/nonexistent/dir/kabel.def");
  EXPECT_FALSE(open_tekstbestand_lezen(f, pad, false, 975));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.args.soort, 3);
  EXPECT_EQ(m.args.tekst[0][0], geef_io_fouttekst(2) + QStringLiteral(", fout 975 tijdens bestand openen: "));
  EXPECT_EQ(m.args.tekst[1][1], pad + QStringLiteral(".  (file name has been copied to clipboard)"));
  EXPECT_EQ(test_platform().klembord, pad);
  EXPECT_TRUE(test_platform().stops.empty());
  // The reason and the call-site number are kept apart in every language.
  EXPECT_EQ(m.args.tekst[1][0], geef_io_fouttekst(2) + QStringLiteral(", error 975 while file open: "));
  EXPECT_EQ(m.args.tekst[2][0], geef_io_fouttekst(2) + QStringLiteral(", Fehler 975 während des Öffnens der Datei: "));

  EXPECT_FALSE(open_tekstbestand_lezen(f, pad, true, 975));
  ASSERT_EQ(test_platform().stops.size(), 1u);
  EXPECT_EQ(test_platform().stops[0], 3);
}

TEST(TekstBestand, VersionLineMustMatchExactly) {
  QTemporaryDir d;
  for (const char* eerste : {"741 ", "abc", "740"}) {
    const QString pad = schrijf(d, "v.txt", QByteArray(eerste) + "\r\nrest\r\n");
    TekstBestand f;
    ASSERT_TRUE(f.open_lezen(pad));
    EXPECT_FALSE(check_bestandsversie(f, pad, 741, false)) << eerste;
    EXPECT_FALSE(f.is_open());
  }
}

TEST(TekstBestand, SkippingCountsLineEndsAsCharacters) {
  QTemporaryDir d;
  const QString pad = schrijf(d, "s.txt", "abc\r\nde\r\nwaarde\r\n");
  TekstBestand f;
  ASSERT_TRUE(f.open_lezen(pad));
  sla_tekens_over(f, 6);  // "abc", CR, LF, "d"
  EXPECT_EQ(f.lees_regel(), QStringLiteral("e"));
  EXPECT_EQ(f.lees_regel(), QStringLiteral("waarde"));
}

TEST(RegelLijst, CursorWalksThenGivesEmptyLinesAndEmptyFileFails) {
  QTemporaryDir d;
  QStringList lijst;
  int cursor = 5;
  ASSERT_TRUE(laad_bestand_in_lijst(lijst, schrijf(d, "l.txt", "a\r\nb\r\nc\r\n"), cursor));
  EXPECT_EQ(cursor, -1);
  QString r;
  for (const char* verwacht : {"a", "b", "c", "", ""}) {
    lees_volgende_regel(lijst, r, cursor);
    EXPECT_EQ(r, QLatin1String(verwacht));
  }
  EXPECT_FALSE(laad_bestand_in_lijst(lijst, schrijf(d, "leeg.txt", ""), cursor));
  EXPECT_FALSE(laad_bestand_in_lijst(lijst, d.filePath(QStringLiteral("weg.txt")), cursor));
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
}

TEST(RegelLijst, TheByteOrderMarkDecidesTheEncoding) {
  QTemporaryDir d;
  struct Geval {
    const char* wat;
    QByteArray bytes;
  };
  const Geval gevallen[] = {
      {"code page", QByteArray("Gr\xF6\xDF" "e \x80\r\nx\r\n")},
      {"UTF-8", QByteArray("\xEF\xBB\xBF" "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC\r\nx\r\n")},
      {"UTF-16 little-endian", QByteArray("\xFF\xFEG\0r\0\xF6\0\xDF\0e\0 \0\xAC\x20\r\0\n\0x\0\r\0\n\0", 26)},
      {"UTF-16 big-endian", QByteArray("\xFE\xFF\0G\0r\0\xF6\0\xDF\0e\0 \x20\xAC\0\r\0\n\0x\0\r\0\n", 26)},
  };
  for (const Geval& g : gevallen) {
    QStringList lijst;
    int cursor = 0;
    ASSERT_TRUE(laad_bestand_in_lijst(lijst, schrijf(d, "b.txt", g.bytes), cursor)) << g.wat;
    EXPECT_EQ(lijst, QStringList({QStringLiteral("Größe €"), QStringLiteral("x")})) << g.wat;
  }
}

// The line list and the line reader split a file the same way: CR LF, CR and LF each end one line,
// and a line end at the very end adds no empty line.
TEST(RegelLijst, LineEndsAreCrLfCrOrLfAndTheLineReaderSplitsTheSame) {
  QTemporaryDir d;
  const std::pair<QByteArray, QStringList> gevallen[] = {
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\n\n", {"a", ""}},
      {"\x80\x9F\xA0\xFF\r\n", {QStringLiteral("\u20AC\u0178\u00A0\u00FF")}},
  };
  for (const auto& [bytes, verwacht] : gevallen) {
    const QString pad = schrijf(d, "r.txt", bytes);
    QStringList lijst;
    int cursor = 0;
    ASSERT_TRUE(laad_bestand_in_lijst(lijst, pad, cursor)) << bytes.toStdString();
    EXPECT_EQ(lijst, verwacht) << bytes.toStdString();
    TekstBestand f;
    ASSERT_TRUE(f.open_lezen(pad));
    QStringList regels;
    while (!f.eof()) regels << f.lees_regel();
    EXPECT_EQ(regels, verwacht) << bytes.toStdString();
  }
}

// A line read and written again keeps its bytes, also the five the code page leaves undefined (a UTF-8
// file without a byte-order mark holds them: "Ł" is C5 81).
TEST(TekstBestand, EveryByteOfTheCodePageIsWrittenBackAsItWasRead) {
  QTemporaryDir d;
  QByteArray regel;
  for (int b = 0x20; b <= 0xFF; ++b) regel.append(static_cast<char>(b));
  regel.append("Ma\xC5\x81gorzata");
  const QString bron = schrijf(d, "bron.txt", regel + "\r\n");
  TekstBestand f;
  ASSERT_TRUE(f.open_lezen(bron));
  const QString gelezen = f.lees_regel();
  QStringList lijst;
  int cursor = 0;
  ASSERT_TRUE(laad_bestand_in_lijst(lijst, bron, cursor));
  ASSERT_EQ(lijst, QStringList{gelezen});

  const QString doel = d.filePath(QStringLiteral("doel.txt"));
  ASSERT_TRUE(open_tekstbestand_schrijven(f, doel, false));
  f.schrijf_regel(gelezen);
  f.sluit();
  QFile uit(doel);
  ASSERT_TRUE(uit.open(QIODevice::ReadOnly));
  EXPECT_EQ(uit.readAll(), regel + "\r\n");
}

TEST(KopieerBestand, NeverOverwritesWithoutReplaceAndNeverReportsAFailedCopyAsDone) {
  QTemporaryDir d;
  const QString bron = schrijf(d, "bron.txt", "nieuw");
  const QString doel = schrijf(d, "doel.txt", "oud");
  EXPECT_FALSE(kopieer_bestand(bron, doel, false, false, false, false));
  QFile f(doel);
  f.open(QIODevice::ReadOnly);
  EXPECT_EQ(f.readAll(), QByteArray("oud"));
  f.close();

  // Read-only destination with replace and no question: cleared, deleted, copied.
  zet_alleen_lezen(doel, true);
  EXPECT_TRUE(kopieer_bestand(bron, doel, true, false, false, true));
  f.open(QIODevice::ReadOnly);
  EXPECT_EQ(f.readAll(), QByteArray("nieuw"));

  EXPECT_FALSE(kopieer_bestand(bron, d.filePath(QStringLiteral("geen/map/x.txt")), true, false, false, false));

  // Asked and refused: nothing copied.
  const QString doel2 = schrijf(d, "doel2.txt", "oud");
  test_presenter().antwoord(7);
  EXPECT_FALSE(kopieer_bestand(bron, doel2, true, true, false, true));
  EXPECT_EQ(test_presenter().meldingen.back().args.tekst[0][0],
            QStringLiteral("Het doelbestand bestaat reeds.   Overschrijven?"));
}

TEST(KopieerBestand, ACopyThatFailsHalfWayKeepsTheOldDestinationAndNamesTheReason) {
  QTemporaryDir d;
  const QString bron = schrijf(d, "project.amx", QByteArray(8192, 'x'));
  const QString doel = schrijf(d, "project.bak", "previous backup");
  {
    VolleSchijf vol(1000);
    EXPECT_FALSE(kopieer_bestand(bron, doel, true, false, false, true));
  }
  QFile f(doel);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("previous backup"));
  EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).endsWith(geef_io_fouttekst(EFBIG)))
      << test_presenter().meldingen[0].regel(1).toStdString();
}

TEST(VeiligSchrijven, WhatAnInterruptedWriteLeftIsRemovedAtTheNextWriteOfThatFile) {
  QTemporaryDir d;
  const char* weg[] = {"p.amx.ampora-AbC123.tmp", "p.amx.ampora-000000.tmp"};
  const char* blijft[] = {"p.amx.backup", "p.amx.ampora-AbC12.tmp", "q.amx.ampora-AbC123.tmp",
                          "p.amx.ampora-AbC1234.tmp", "p.amx.XyZ123"};
  for (const char* n : weg) schrijf(d, n, "761\r\n");
  for (const char* n : blijft) schrijf(d, n, "761\r\n");
  QString fout;
  ASSERT_TRUE(schrijf_bestand_veilig(d.filePath(QStringLiteral("p.amx")), "new", fout));
  QStringList verwacht = {QStringLiteral("p.amx")};
  for (const char* n : blijft) verwacht << QString::fromLatin1(n);
  verwacht.sort();
  EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), verwacht);
}

// A project opened through a link is saved into the file the link points to; the link stays a link.
TEST(VeiligSchrijven, ThroughALinkTheFileItPointsToIsReplaced) {
  QTemporaryDir d;
  QDir(d.path()).mkdir(QStringLiteral("echt"));
  const QString doel = schrijf(d, "echt/p.amx", "old");
  const QString koppeling = d.filePath(QStringLiteral("p.amx"));
  ASSERT_TRUE(QFile::link(doel, koppeling));
  QString fout;
  ASSERT_TRUE(schrijf_bestand_veilig(koppeling, "new", fout)) << fout.toStdString();
  EXPECT_TRUE(QFileInfo(koppeling).isSymLink());
  QFile f(doel);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("new"));
  EXPECT_EQ(QDir(d.filePath(QStringLiteral("echt"))).entryList(QDir::Files | QDir::Hidden).size(), 1)
      << "no temporary file is left";
}

TEST(Bestandsnaam, ExtensionCheckStripsAndAppends) {
  QString n = QStringLiteral("a.Pdf");
  EXPECT_TRUE(check_extensie(n, QStringLiteral("pdf"), true, false));
  EXPECT_EQ(n, QStringLiteral("a"));
  n = QStringLiteral("x.pd");
  EXPECT_FALSE(check_extensie(n, QStringLiteral("pdf"), false, true));
  EXPECT_EQ(n, QStringLiteral("x.pd"));
  n = QStringLiteral("rapport");
  EXPECT_FALSE(check_extensie(n, QStringLiteral("pdf"), false, true));
  EXPECT_EQ(n, QStringLiteral("rapport.PDF"));
  EXPECT_TRUE(is_alleen_lezen(QStringLiteral("/nonexistent/file")));
  EXPECT_EQ(geef_bestandsgrootte(QStringLiteral("/nonexistent/file")), -1);
  EXPECT_EQ(geef_bestandsdatum(QStringLiteral("/nonexistent/file")), QStringLiteral("00000000"));
  EXPECT_EQ(geef_io_fouttekst(0), QStringLiteral("No errors"));
}

// The C library's number conversions follow the locale (Qt sets it from the environment); files and
// settings must not.
TEST(TekstBestand, NumbersOfFilesAndSettingsAreTheSameInADutchOrGermanLocale) {
  const std::string vorige = std::setlocale(LC_ALL, nullptr);
  bool gezet = false;
  for (const char* l : {"nl_NL.UTF-8", "de_DE.UTF-8", "nl_NL.utf8", "de_DE.utf8"})
    if (std::setlocale(LC_ALL, l)) {
      gezet = true;
      break;
    }
  if (!gezet) GTEST_SKIP() << "no Dutch or German locale installed";
  EXPECT_EQ(formatteer_real(-1234.5), QStringLiteral("-1.23450000000000E+0003"));
  EXPECT_EQ(formatteer_real(0.0), QStringLiteral(" 0.00000000000000E+0000"));
  double d = 0;
  EXPECT_TRUE(lees_bestandsgetal(u"1.5", d));
  EXPECT_EQ(d, 1.5);
  EXPECT_FALSE(lees_bestandsgetal(u"1,5", d));
  std::setlocale(LC_ALL, vorige.c_str());
}

// Whole reals (and 0) are written without the general conversion: they come out exactly as it writes
// them, up to the largest whole value with fifteen digits and past it.
TEST(TekstBestand, WholeRealsAreWrittenAsTheGeneralConversionWritesThem) {
  const double waarden[] = {0.0,  -0.0,   1.0,    -1.0,   9.0,    10.0,   99.0,   100.0,  230.0,  -400.0,
                            1e14, 1e15,   1e15 - 1, -(1e15 - 1), 123456789012345.0, 1e15 + 2, 9007199254740993.0,
                            1e22, 0.5,    -2.5,   1e300,  50.0,   3.0e5,  65536.0};
  for (const double w : waarden) {
    char buf[40];
    const auto eind = std::to_chars(buf, buf + sizeof buf, std::fabs(w), std::chars_format::scientific, 14).ptr;
    const std::string exponent(buf + 18, eind);
    const std::string verwacht = std::string(w < 0 ? "-" : " ") + std::string(buf, 16) + "E" + buf[17] +
                           std::string(4 - exponent.size(), '0') + exponent;
    EXPECT_EQ(formatteer_real(w).toStdString(), verwacht) << w;
  }
}

TEST(TekstBestand, FileNumbersAreOneDecimalNumberAndNothingElse) {
  double d = 0;
  for (const char* goed : {"0", "-0.5", "+12", ".5", "5.", "1e3", "2.30000000000000E+0002"})
    EXPECT_TRUE(lees_bestandsgetal(QString::fromLatin1(goed), d)) << goed;
  for (const char* fout : {"", "+", "-", "+-1", "1,5", "1 5", " 1", "inf", "nan", "0x10", "1e999", "١"})
    EXPECT_FALSE(lees_bestandsgetal(QString::fromUtf8(fout), d)) << fout;
  qint64 g = 0;
  EXPECT_TRUE(lees_bestandsgeheel(u"-2000", g));
  EXPECT_EQ(g, -2000);
  for (const char* fout : {"1.0", "1e3", " 1", "99999999999999999999"})
    EXPECT_FALSE(lees_bestandsgeheel(QString::fromLatin1(fout), g)) << fout;
}

// A file that is not there or is a folder is refused with the system's own reason.
TEST(TekstBestand, OpeningForReadingGivesTheReasonItFailed) {
  QTemporaryDir d;
  ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral("map")));
  TekstBestand f;
  int fout = 0;
  EXPECT_FALSE(f.open_lezen(d.filePath(QStringLiteral("weg.dat")), &fout));
  EXPECT_EQ(fout, ENOENT);
  EXPECT_FALSE(f.open_lezen(d.filePath(QStringLiteral("map")), &fout));
  EXPECT_EQ(fout, EISDIR);
}

// Written on a thread of its own, piece by piece: the pieces arrive in order, and a failure after the
// first pieces leaves the old file and no temporary file, with the system's reason.
TEST(VeiligSchrijven, PiecesWrittenOnTheirOwnThreadArriveInOrderAndAFailureKeepsTheOldFile) {
  QTemporaryDir d;
  const QString pad = schrijf(d, "p.amx", "old");
  QByteArray verwacht;
  {
    VeiligeSchrijver w(pad, true, true);
    for (int i = 0; i < 200; ++i) {
      const QByteArray stuk = QByteArray::number(i).repeated(1 + i % 7) + "\r\n";
      ASSERT_TRUE(w.schrijf(stuk.constData(), stuk.size()));
      verwacht += stuk;
    }
    QString fout;
    ASSERT_TRUE(w.voltooi(fout)) << fout.toStdString();
  }
  QFile f(pad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), verwacht);
  f.close();

  QString fout;
  {
    VolleSchijf vol(4096);
    VeiligeSchrijver w(pad, true, true);
    const QByteArray stuk(1000, 'x');
    for (int i = 0; i < 20; ++i) w.schrijf(stuk.constData(), stuk.size());
    EXPECT_FALSE(w.voltooi(fout));
  }
  EXPECT_EQ(fout, geef_io_fouttekst(EFBIG));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), verwacht);
  EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}
