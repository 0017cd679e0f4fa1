#include "common/printen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/instellingen.h"
#include "common/register.h"
#include "opname_canvas.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

void zet(const char* naam, const QString& waarde) {
  schrijf_registry_string(registersleutel, QString::fromLatin1(naam), waarde);
}

class PrintenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_printer_canvas(&canvas);
    logo = map.filePath(QStringLiteral("logo.png"));
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    canvas.afbeeldingen[logo] = QSize(400, 200);
    zet("logo_hor_pos", QStringLiteral("0.7"));
    zet("logo_ver_pos", QStringLiteral("0.06"));
    zet("logo_hor_scale", QStringLiteral("0.25"));
    zet("logo_ver_scale", QStringLiteral("0.3"));
    zet("logo_hor_pos_land", QStringLiteral("1.1"));
    zet("logo_repeatlogo", QStringLiteral("FALSE"));
    zet("logo_emptylines", QStringLiteral("FALSE"));
    zet("logo_filename", logo);
    zet("printerletterfont", QStringLiteral("Courier New"));
    zet("printer2pdf_meteenopenen", QStringLiteral("FALSE"));
    printer2pdf = false;
    pdf_bestandsnaam.clear();
    logo_melding_uit = 0;
  }
  void TearDown() override { installeer_printer_canvas(nullptr); }

  // Prints numbered lines until the first page break; returns how many lines were printed.
  int print_tot_paginawissel(int kolom = 1) {
    for (int i = 1; i < 1000; ++i)
      if (print_regel(kolom, true, QStringLiteral("regel %1").arg(i))) return i;
    return 0;
  }

  QTemporaryDir map;
  QString logo;
  OpnameCanvas canvas;
};

}  // namespace

TEST_F(PrintenTest, StartSetsColumnStepAndFirstLineLiesOneAdvanceDown) {
  ASSERT_TRUE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  EXPECT_EQ(print_paginanr, 1);
  EXPECT_EQ(print_kolombreedte, 240);  // 600 dpi: 24 dots per mm
  EXPECT_EQ(canvas.font().naam, QStringLiteral("Courier New"));
  print_regel(1, true, QStringLiteral("eerste"));
  print_regel(1, true, QString());
  print_regel(0, true, QStringLiteral("derde"));
  print_tekst_op_kolom(1, 4, QStringLiteral("ernaast"));
  ASSERT_EQ(canvas.teksten.size(), 3u);
  EXPECT_EQ(canvas.teksten[0].x, 480);
  EXPECT_EQ(canvas.teksten[0].y, 110);
  EXPECT_EQ(canvas.teksten[1].y, 330);
  EXPECT_EQ(canvas.teksten[1].x, 240);
  EXPECT_EQ(canvas.teksten[2].x, 480 + 4 * 50);
  EXPECT_EQ(canvas.teksten[2].y, 330);
  stop_printen();
  EXPECT_TRUE(canvas.beeindigd);
}

TEST_F(PrintenTest, PageBreaksAfterTheLineThatPassesSevenTextHeightsAboveTheBottom) {
  taal_index = 0;
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  const int n = print_tot_paginawissel();
  // 6800 - 700 = 6100: line 56 lies at 6160, line 55 at 6050.
  EXPECT_EQ(n, 56);
  EXPECT_EQ(canvas.regels(1).last(), QStringLiteral("regel 56"));
  EXPECT_EQ(print_paginanr, 2);
  EXPECT_TRUE(print_nieuwe_pagina);
  const QStringList pagina2 = canvas.regels(2);
  ASSERT_EQ(pagina2.size(), 2);
  EXPECT_EQ(pagina2[0], QString(63, QLatin1Char(' ')) + QStringLiteral("     pag. 2"));
  EXPECT_EQ(pagina2[1], QString(78, QLatin1Char('_')));
  // Three empty lines of the logo space, then the page-number line.
  EXPECT_EQ(canvas.teksten[canvas.teksten.size() - 2].y, 440);
  print_regel(1, true, QStringLiteral("verder"));
  EXPECT_EQ(canvas.teksten.back().y, 8 * 110);
}

TEST_F(PrintenTest, EmptyLinesSettingGivesSixLinesAtTheTopOfFollowingPages) {
  zet("logo_emptylines", QStringLiteral("true"));
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  print_tot_paginawissel();
  EXPECT_EQ(canvas.teksten[canvas.teksten.size() - 2].y, 770);
  EXPECT_TRUE(canvas.getekend.empty());
}

TEST_F(PrintenTest, PageBreakDropsPlainBoldButKeepsBoldItalic) {
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  print_vet(true);
  print_tot_paginawissel();
  EXPECT_FALSE(canvas.font().vet);
  PrintFont f = canvas.font();
  f.vet = true;
  f.cursief = true;
  canvas.zet_font(f);
  print_tot_paginawissel();
  EXPECT_TRUE(canvas.font().vet);
  EXPECT_TRUE(canvas.font().cursief);
}

TEST_F(PrintenTest, PageNumberLineInLandscapeAndOtherLanguages) {
  taal_index = 2;
  start_printen(false, 10, 1.1, QStringLiteral("Courier New"));
  print_paginanr = 4;
  print_paginanummer(1, false);
  EXPECT_EQ(canvas.teksten[0].tekst, QString(106, QLatin1Char(' ')) + QStringLiteral("    Seite 4"));
  EXPECT_EQ(canvas.teksten[1].tekst, QString(121, QLatin1Char('_')));
  EXPECT_EQ(print_ypositie, 4 * 110);
}

TEST_F(PrintenTest, LogoIsDrawnInItsPlaceWhenForcedOrRepeated) {
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  print_logo(true, true);
  ASSERT_EQ(canvas.getekend.size(), 1u);
  // 600 dpi over 96 gives 6 dots per picture pixel.
  EXPECT_EQ(canvas.getekend[0].doel, QRect(QPoint(1680, 72), QPoint(2279, 359)));
  EXPECT_EQ(print_ypositie, 6 * 110);

  zet("logo_hor_pos", QStringLiteral("0,7"));
  zet("logo_repeatlogo", QStringLiteral("True"));
  print_tot_paginawissel();
  ASSERT_EQ(canvas.getekend.size(), 2u);
  EXPECT_EQ(canvas.getekend[1].doel, canvas.getekend[0].doel);
  EXPECT_EQ(canvas.getekend[1].pagina, 2);

  print_logo(false, true);  // landscape uses its own horizontal position
  EXPECT_EQ(canvas.getekend.back().doel.left(), 2640);
}

TEST_F(PrintenTest, UnusableLogoIsReportedOnEveryPageUntilTheUserSilencesIt) {
  taal_index = 0;
  zet("logo_filename", QStringLiteral("x"));
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  print_tot_paginawissel();
  print_tot_paginawissel();
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Fout in de bestandsnaam van het logo."));
  EXPECT_EQ(test_presenter().meldingen[0].regel(1),
            QStringLiteral("(Bestandsnaam staat ingesteld als 'x')."));
  EXPECT_EQ(test_presenter().meldingen[0].knop(1), QStringLiteral("Niet meer &tonen"));
  test_presenter().antwoord(melding_knop2);
  print_tot_paginawissel();
  print_tot_paginawissel();
  EXPECT_EQ(test_presenter().meldingen.size(), 3u);
  EXPECT_EQ(logo_melding_uit, 1);

  logo_melding_uit = 0;
  zet("logo_filename", map.filePath(QStringLiteral("weg.png")));
  print_logo(true, true);
  EXPECT_EQ(test_presenter().meldingen.back().regel(0),
            QStringLiteral("Logo bestand niet aanwezig of niet goed ingesteld."));
  EXPECT_EQ(canvas.getekend.size(), 0u);
}

TEST_F(PrintenTest, LogoFileThatIsNoLoadablePictureIsReportedAndKeepsItsSpace) {
  taal_index = 1;
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  canvas.afbeeldingen.clear();  // another format or damaged: not even its size reads
  print_logo(true, true);
  canvas.afbeeldingen[logo] = QSize(9000, 8000);
  canvas.afbeelding_lukt = false;  // too large to decode
  print_logo(true, true);
  EXPECT_TRUE(canvas.getekend.empty());
  EXPECT_EQ(print_ypositie, 12 * 110);
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  for (const OpgenomenMelding& m : test_presenter().meldingen) {
    EXPECT_EQ(m.regel(0), QStringLiteral("Logo file not present or not correctly set."));
    EXPECT_EQ(m.regel(1), QStringLiteral("(File name is set as ") + logo + QStringLiteral(")"));
  }
}

TEST_F(PrintenTest, PrinterThatDoesNotStartIsReportedAndNothingPrints) {
  canvas.start_lukt = false;
  EXPECT_FALSE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("Printing stopped, possibly because the PDF is still open."));
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_waarschuwing);
}

TEST_F(PrintenTest, OnlyThePdfThisJobWritesIsReplacedAndThenOpened) {
  const QString pdf = map.filePath(QStringLiteral("rapport.pdf"));
  const QString ander = map.filePath(QStringLiteral("ander.pdf"));
  for (const QString& naam : {pdf, ander}) {
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  printer2pdf = true;
  zet("printer2pdf_meteenopenen", QStringLiteral("true"));

  pdf_bestandsnaam = ander;  // not the file this job writes
  canvas.pdf = pdf;
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  EXPECT_TRUE(QFile::exists(ander));

  pdf_bestandsnaam = pdf;
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  EXPECT_FALSE(QFile::exists(pdf));
  stop_printen();
  QFile nieuw(pdf);  // what a real canvas leaves behind
  ASSERT_TRUE(nieuw.open(QIODevice::WriteOnly));
  nieuw.close();
  open_pdf_na_printen();
  ASSERT_EQ(test_platform().geopend.size(), 1u);
  EXPECT_EQ(test_platform().geopend[0], pdf);

  zet("printer2pdf_meteenopenen", QStringLiteral("FALSE"));
  open_pdf_na_printen();
  EXPECT_EQ(test_platform().geopend.size(), 1u);
}

TEST_F(PrintenTest, ExistingPdfIsKeptUnlessTheUserAgreesAndAFailedEndIsNotReportedAsPrinted) {
  canvas.pdf = map.filePath(QStringLiteral("brandklasse.pdf"));
  QFile oud(canvas.pdf);
  ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
  oud.write("earlier printout");
  oud.close();
  printer2pdf = true;
  pdf_bestandsnaam = canvas.pdf;
  zet("printer2pdf_meteenopenen", QStringLiteral("TRUE"));

  test_presenter().antwoord(melding_knop2);
  EXPECT_FALSE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  EXPECT_FALSE(canvas.begonnen);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);  // the question only, no printer warning
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("The file ") + canvas.pdf + QStringLiteral(" already exists."));
  ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
  EXPECT_EQ(oud.readAll(), QByteArray("earlier printout"));
  oud.close();

  test_presenter().antwoord(melding_knop1);
  ASSERT_TRUE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  EXPECT_TRUE(canvas.begonnen);
  canvas.einde_lukt = false;
  EXPECT_FALSE(stop_printen());
  ASSERT_EQ(test_presenter().meldingen.size(), 3u);
  EXPECT_EQ(test_presenter().meldingen[2].args.soort, melding_fout);
  EXPECT_EQ(test_presenter().meldingen[2].regel(0),
            QStringLiteral("Printing failed: the printout could not be written completely."));
  ASSERT_TRUE(oud.open(QIODevice::WriteOnly));  // whatever the failed job left
  oud.close();
  open_pdf_na_printen();
  EXPECT_TRUE(test_platform().geopend.empty());
}

TEST_F(PrintenTest, PrinterFontIsWrittenWhenMissing) {
  zet("printerletterfont", QString());
  printerletterfont = QStringLiteral("Courier New");
  check_printerfont();
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("printerletterfont")),
            QStringLiteral("Courier New"));

  zet("printerletterfont", QString());
  printerletterfont.clear();
  check_printerfont();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("Program error, printer letter type mistake"));
  printerletterfont = QStringLiteral("Courier New");
}
