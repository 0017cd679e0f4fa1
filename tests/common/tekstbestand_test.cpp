#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <string>

#include "common/tekstbestand.h"
#include "scripted_presenter.h"
#include "test_platform.h"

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
