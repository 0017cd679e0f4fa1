// The print-information window as a user works it, then the report of a calculated circuit printed into the
// PDF whose name the window composed: every control ends up in the printout or in the next showing, and the
// page frame stands where it belongs on every page, inside the sheet and clear of other text.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "app/kabelprinterinfo_al_form.h"
#include "app_test_hulp.h"
#include "app/print_kabel.h"
#include "common/instellingen.h"
#include "common/printen.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/projektinfo.h"
#include "model/registerdefaults.h"
#include "report/printerinfo.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "test_platform.h"
#include "testcircuit.h"
#include "ui/qt_canvas.h"
#include "ui/radiogroep.h"

namespace {

QString uitvoer(const QString& programma, const QStringList& argumenten) {
  QProcess p;
  p.start(programma, argumenten);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// One word of the PDF as pdftotext places it, in points from the sheet's top left corner.
struct Woord {
  int pagina;
  double x0, y0, x1, y1;
  QString tekst;
};

struct PdfPagina {
  double breedte = 0, hoogte = 0;
  std::vector<Woord> woorden;
};

std::vector<PdfPagina> lees_woorden(const QString& pdf) {
  const QString html =
      uitvoer(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  std::vector<PdfPagina> paginas;
  static const QRegularExpression element(QString::fromLatin1(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
      R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto it = element.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      paginas.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
      continue;
    }
    if (paginas.empty()) continue;
    paginas.back().woorden.push_back({static_cast<int>(paginas.size()), m.captured(3).toDouble(),
                                      m.captured(4).toDouble(), m.captured(5).toDouble(),
                                      m.captured(6).toDouble(), m.captured(7)});
  }
  return paginas;
}

// The text of every page, laid out as printed.
QStringList pagina_teksten(const QString& pdf) {
  QStringList p = uitvoer(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                      .split(QChar('\f'));
  if (!p.isEmpty() && p.back().trimmed().isEmpty()) p.removeLast();
  return p;
}

// Number of pictures pdfimages finds on each page (index 0 is page 1).
std::vector<int> plaatjes_per_pagina(const QString& pdf, int paginas) {
  std::vector<int> aantal(paginas, 0);
  const QStringList regels =
      uitvoer(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
  for (const QString& r : regels.mid(2)) {
    const int pagina = r.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt();
    if (pagina >= 1 && pagina <= paginas) ++aantal[pagina - 1];
  }
  return aantal;
}

// The PDF the job wrote for a composed name: the name with the extension added, in whatever case.
QString geschreven_pdf(const QString& naam) {
  const QFileInfo f(naam);
  const QStringList gevonden = QDir(f.path()).entryList({f.fileName() + QStringLiteral(".pdf")}, QDir::Files);
  return gevonden.isEmpty() ? QString() : QDir(f.path()).filePath(gevonden.front());
}

// A window manager that never activates the window: the activation never reaches it.
class GeenActivering : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ActivationChange; }
};

QRadioButton* knop_van(RadioGroep* g, int i) {
  return g->knop(i);
}

void klik_rond(RadioGroep* g, int i) {
  // On the round button itself: a click beside a short text misses.
  QRadioButton* k = knop_van(g, i);
  QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
}

void typ(QLineEdit* e, const QString& tekst) {
  e->selectAll();
  QTest::keyClicks(e, tekst);
}

class PrinterinfoHand : public ::testing::Test {
 protected:
  void SetUp() override {
    laad_standaard_records();
    conventionele_tijd = 3600;
    factor_I2 = 1.45;
    zet_meldingen_uit(false);
    zet_tips_uit(false);
    getoond_melding_152 = 1;
    schermfactor = 1.0;
    land_index = 0;
    herstel_print_kabel_diensten();
    installeer_kabelprinterinfo_form();
    installeer_printer_canvas(&canvas);

    // A plain red logo of 200 x 100 pixels, placed by the user's settings with a decimal comma.
    logo = map.filePath(QStringLiteral("logo.png"));
    QImage beeld(200, 100, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    ASSERT_TRUE(beeld.save(logo));
    for (const auto& [naam, waarde] :
         {std::pair{"logo_filename", logo}, std::pair{"logo_hor_pos", QStringLiteral("1,5")},
          std::pair{"logo_ver_pos", QStringLiteral("0.1")},
          std::pair{"logo_hor_scale", QStringLiteral("0.8")},
          std::pair{"logo_ver_scale", QStringLiteral("1.0")},
          std::pair{"logo_repeatlogo", QStringLiteral("FALSE")},
          std::pair{"logo_emptylines", QStringLiteral("FALSE")},
          std::pair{"printer2pdf_incl_ext", QStringLiteral("FALSE")},
          std::pair{"printer2pdf_meteenopenen", QStringLiteral("FALSE")},
          std::pair{"printerletterfont", QStringLiteral("Courier New")}})
      schrijf_registry_string(registersleutel, QString::fromLatin1(naam), waarde);

    bestand_map = map.path();
    bestand_naam = QStringLiteral("Pump3");
    projektinfo = lijst110{};
    projektinfo.omschrijving = QStringLiteral("noname");
    printerinfo_venster = PrinterinfoVenster{};
    taal_keuze = 1;
    taal_index = 1;
    bedrijfsnaam =
        QStringLiteral("Installatiebedrijf Van der Heijden-Oosterhout Elektrotechniek en Automatisering BV");

    // A 15 kW motor on 40 m of the default cable: a report of several pages.
    zet_driefase_400V(15, 0.85, false);
    enkel_circuit.tag_nr = QStringLiteral("P-7");
    enkel_veiligheid.circuit = 10;
    enkel_kabel.lengte = 40;
    enkel_kabel.max_afstand = -1;
  }
  void TearDown() override {
    installeer_printer_canvas(nullptr);
    installeer_printerinfo_scherm(nullptr);
    herstel_print_kabel_diensten();
    zet_meldingen_uit(true);
    zet_tips_uit(true);
    taal_index = 1;
    printer2pdf = false;
    pdf_bestandsnaam.clear();
  }

  QTemporaryDir map;
  QtCanvas canvas;
  QString logo;
};

}  // namespace

TEST_F(PrinterinfoHand, EveryControlIsKeptForThePrintoutAndShownAgainNextTime) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  const QString vandaag = huidige_tijd(1);
  bij_volgend_venster([&](QWidget*) {
    // The new calculation's "noname" became the circuit's tag before the window opened.
    EXPECT_EQ(f.E_omschrijving->text(), QStringLiteral("P-7"));
    QTest::mouseClick(f.B_tagname_is_filename, Qt::LeftButton);
    EXPECT_EQ(f.E_omschrijving->text(), QStringLiteral("Pump3"));
    typ(f.E_omschrijving, QStringLiteral("Pump 3 feeder"));
    typ(f.E_projektdatum, QStringLiteral("1 mrt 2026"));
    QTest::mouseClick(f.B_today, Qt::LeftButton);
    EXPECT_EQ(f.E_projektdatum->text(), vandaag);
    typ(f.E_projektname, QStringLiteral("Waterworks North"));
    typ(f.E_projektnumber, QStringLiteral("WN-2026-017"));
    typ(f.E_engineer, QStringLiteral("M. Jansen"));
    typ(f.E_checked_by, QStringLiteral("K. de Vries"));
    typ(f.E_tagnr, QStringLiteral("P-7a"));
    f.CbB_printertaal->setCurrentIndex(2);
    klik_rond(f.RG_includetoelichting1, 0);
    klik_rond(f.RG_includetoelichting2, 1);
    klik_rond(f.RG_includecalc_info, 0);
    QTest::mouseClick(f.B_filename2clipboard, Qt::LeftButton);
    ASSERT_TRUE(f.CB_printer2pdf_incl_ext->isVisible());
    ASSERT_TRUE(f.CB_printer2pdf_meteenopenen->isVisible());
    for (QCheckBox* b : {f.CB_printer2pdf_incl_ext, f.CB_printer2pdf_meteenopenen})
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QTest::mouseClick(f.B_next, Qt::LeftButton);
  });
  do_print_kabel();

  // German was chosen: the composed name ends in the German word; the job wrote that PDF and opened it.
  const QString pdf = QDir(map.path()).filePath(QStringLiteral("Pump3_Kabel"));
  EXPECT_EQ(pdf_bestandsnaam, pdf);
  EXPECT_EQ(test_platform().klembord, pdf);
  const QString geschreven = geschreven_pdf(pdf);
  ASSERT_FALSE(geschreven.isEmpty());
  ASSERT_FALSE(test_platform().geopend.empty());
  EXPECT_TRUE(test_platform().geopend.back().endsWith(QFileInfo(geschreven).fileName()));
  EXPECT_EQ(lees_registry_string(registersleutel, "printer2pdf_incl_ext"), QStringLiteral("TRUE"));
  EXPECT_EQ(lees_registry_string(registersleutel, "printer2pdf_meteenopenen"), QStringLiteral("TRUE"));
  EXPECT_EQ(enkel_circuit.tag_nr, QStringLiteral("P-7a"));
  EXPECT_EQ(taal_index, 1);

  const QString tekst = pagina_teksten(geschreven).join(QChar('\f'));
  for (const char* regel : {"KABELBERECHNUNG, Pump 3 feeder", "PROJEKTBEZEICHNUNG: Waterworks North",
                            "PROJEKT NUMMER    : WN-2026-017", "ERSTELLT VON   : M. Jansen",
                            "GEPRÜFT VON    : K. de Vries", "Ergebnisse vor Gebrauch prüfen"})
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(regel))) << regel;
  EXPECT_TRUE(tekst.contains(QStringLiteral("DATUM             : ") + vandaag));

  // The window opened again shows every choice as it was left; the PDF name is composed afresh, also where
  // the window manager does not activate the window.
  GeenActivering geen_activering;
  f.installEventFilter(&geen_activering);
  bij_volgend_venster([&](QWidget*) {
    EXPECT_EQ(f.E_omschrijving->text(), QStringLiteral("Pump 3 feeder"));
    EXPECT_EQ(f.E_projektdatum->text(), vandaag);
    EXPECT_EQ(f.E_projektname->text(), QStringLiteral("Waterworks North"));
    EXPECT_EQ(f.E_projektnumber->text(), QStringLiteral("WN-2026-017"));
    EXPECT_EQ(f.E_engineer->text(), QStringLiteral("M. Jansen"));
    EXPECT_EQ(f.E_checked_by->text(), QStringLiteral("K. de Vries"));
    EXPECT_EQ(f.E_tagnr->text(), QStringLiteral("P-7a"));
    EXPECT_EQ(f.CbB_printertaal->currentIndex(), 2);
    EXPECT_EQ(f.RG_includetoelichting1->itemIndex(), 0);
    EXPECT_EQ(f.RG_includetoelichting2->itemIndex(), 1);
    EXPECT_EQ(f.RG_includecalc_info->itemIndex(), 0);
    EXPECT_TRUE(f.CB_printer2pdf_incl_ext->isChecked());
    EXPECT_TRUE(f.CB_printer2pdf_meteenopenen->isChecked());
    EXPECT_FALSE(f.CB_printer2pdf_incl_ext->isVisible());
    EXPECT_TRUE(f.B_filename2clipboard->isEnabled());
    EXPECT_TRUE(f.IMG_logo->isVisible());
    QTest::mouseClick(f.B_back, Qt::LeftButton);
  });
  QString tag = enkel_circuit.tag_nr, kast;
  PrinterinfoVraag vraag;
  vraag.toelichting1 = vraag.toelichting2 = vraag.kosten = true;
  vraag.omschrijving_rij = vraag.projectgegevens = vraag.pdf_naam = vraag.pdf_openen = true;
  vraag.talen = {true, true, true, true, true, true};
  EXPECT_FALSE(opvragen_printerinfo(vraag, tag, kast));
  f.removeEventFilter(&geen_activering);
  EXPECT_FALSE(printer2pdf);
  taal_index = 1;
}

// Page geometry by hand, A4 portrait with 5 mm margins, 600 dpi: the report starts at column 1, 20 mm from
// the printable edge (25 mm from the sheet's); Courier 10 pt advances 6 pt a character, so the 80-character
// footer rule ends at 25 mm + 80 x 6 pt = 70.9 + 480 = 551 pt, inside the sheet's 595 - 14 = 581 pt. The logo
// of 200 x 100 pixels at 96 pixels per inch on the screen counts 600 / 96 = 6 (whole) dots a pixel: left edge
// 1.5 x 200 x 6 = 1800 dots = 216 pt, right (1.5 + 0.8) x 200 x 6 = 2760 dots = 331 pt, top 0.1 x 100 x 6 =
// 60 dots = 7 pt, bottom 1.0 x 100 x 6 = 600 dots = 72 pt, each from the printable corner (14.2 pt in).
TEST_F(PrinterinfoHand, ReportPdfCarriesItsFrameOnEveryPageInDutchEnglishAndGerman) {
  struct Taal {
    int entry;
    const char *titel, *projectlabel, *pagina, *voet;
  };
  const Taal talen[] = {
      {0, "KABELBEREKENING, Pump 3", "PROJECTNAAM   : ", "     pag. ",
       "Controleer de uitkomsten vóór gebruik"},
      {1, "CABLECALCULATION, Pump 3", "PROJECTNAME   : ", "     page ", "Check the results before use"},
      {2, "KABELBERECHNUNG, Pump 3", "PROJEKTBEZEICHNUNG: ", "    Seite ", "Ergebnisse vor Gebrauch prüfen"},
  };
  const QString projectnaam = QStringLiteral("Waterworks North, pumping station De Hoge Veluwe");
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  for (const bool herhalen : {false, true}) {
    schrijf_registry_string(registersleutel, "logo_repeatlogo", herhalen ? "TRUE" : "FALSE");
    for (const Taal& t : talen) {
      SCOPED_TRACE(std::string(t.titel) + (herhalen ? ", logo repeated" : ""));
      for (const QString& oud : QDir(map.path()).entryList({QStringLiteral("Pump3_*")}, QDir::Files))
        QFile::remove(map.filePath(oud));
      bij_volgend_venster([&](QWidget*) {
        typ(f.E_omschrijving, QStringLiteral("Pump 3"));
        typ(f.E_projektname, projectnaam);
        typ(f.E_engineer, QStringLiteral("Maria van den Berg-Janssen"));
        f.CbB_printertaal->setCurrentIndex(t.entry);
        klik_rond(f.RG_includetoelichting1, 1);
        klik_rond(f.RG_includetoelichting2, 1);
        QTest::mouseClick(f.B_filename2clipboard, Qt::LeftButton);
        QTest::mouseClick(f.B_next, Qt::LeftButton);
      });
      do_print_kabel();
      const QString pdf = geschreven_pdf(pdf_bestandsnaam);
      ASSERT_FALSE(pdf.isEmpty()) << qPrintable(pdf_bestandsnaam);

      const QString info = uitvoer(QStringLiteral("pdfinfo"), {pdf});
      EXPECT_TRUE(info.contains(
          QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
          << qPrintable(info);

      const QStringList paginas = pagina_teksten(pdf);
      ASSERT_GE(paginas.size(), 2);
      const int n = static_cast<int>(paginas.size());
      // Page 1: company line, title, the project block with its values cut to their columns; no page line.
      const int w = t.entry == 2 ? 21 : 25;
      EXPECT_TRUE(paginas[0].contains(QStringLiteral("Installatiebedrijf Van der Heijden")));
      EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t.titel)));
      EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t.projectlabel) + projectnaam.left(w) + " "));
      EXPECT_TRUE(paginas[0].contains(QStringLiteral(": Maria van den Be")));
      EXPECT_FALSE(paginas[0].contains(QStringLiteral("Maria van den Ber")));
      EXPECT_FALSE(paginas[0].contains(QString::fromUtf8(t.pagina).trimmed() + " 1"));
      // Every further page carries its own number, once, in the running line at its top.
      for (int p = 2; p <= n; ++p) {
        const QString lijn = QString::fromUtf8(t.pagina).trimmed() + " " + QString::number(p);
        const QStringList regels = paginas[p - 1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(regels.isEmpty());
        EXPECT_EQ(regels[0].trimmed(), lijn) << "page " << p;
        EXPECT_EQ(paginas[p - 1].count(lijn), 1) << "page " << p;
      }
      // The footer closes the last page only.
      for (int p = 1; p <= n; ++p)
        EXPECT_EQ(paginas[p - 1].contains(QString::fromUtf8(t.voet)), p == n) << "page " << p;
      EXPECT_EQ(paginas[n - 1].count(QStringLiteral(", V") + versietekst), 1);

      // No word runs past the printable area, and no two words of different lines cover each other.
      const std::vector<PdfPagina> woorden = lees_woorden(pdf);
      ASSERT_EQ(static_cast<int>(woorden.size()), n);
      const double marge = 5.0 / 25.4 * 72.0;
      for (const PdfPagina& pg : woorden) {
        for (const Woord& a : pg.woorden) {
          EXPECT_GE(a.x0, marge - 0.5) << a.tekst.toStdString() << " page " << a.pagina;
          EXPECT_LE(a.x1, pg.breedte - marge + 0.5) << a.tekst.toStdString() << " page " << a.pagina;
          EXPECT_LE(a.y1, pg.hoogte - marge + 0.5) << a.tekst.toStdString() << " page " << a.pagina;
        }
        for (size_t i = 0; i < pg.woorden.size(); ++i)
          for (size_t j = i + 1; j < pg.woorden.size(); ++j) {
            const Woord &a = pg.woorden[i], &b = pg.woorden[j];
            const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            EXPECT_FALSE(dx > 1.0 && dy > 1.0)
                << a.tekst.toStdString() << " over " << b.tekst.toStdString() << " page " << a.pagina;
          }
      }

      // The logo on page 1 always, on the further pages only when repeated; drawn in its rectangle.
      const std::vector<int> plaatjes = plaatjes_per_pagina(pdf, n);
      for (int p = 1; p <= n; ++p) EXPECT_EQ(plaatjes[p - 1], p == 1 || herhalen ? 1 : 0) << "page " << p;
      const QString png = map.filePath(QStringLiteral("blad"));
      QProcess::execute(
          QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf, png});
      const QString eerste = QDir(map.path()).entryList({QStringLiteral("blad-*1.png")}).value(0);
      const QString tweede = QDir(map.path()).entryList({QStringLiteral("blad-*2.png")}).value(0);
      const QImage blad1(map.filePath(eerste)), blad2(map.filePath(tweede));
      ASSERT_FALSE(blad1.isNull());
      ASSERT_FALSE(blad2.isNull());
      const double rand = marge;
      const auto rood = [](const QImage& b, double x, double y) {
        const QColor c = b.pixelColor(qRound(x), qRound(y));
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
      };
      // Inside the rectangle, 3 pt in from each corner; and just outside it.
      for (const auto& [x, y] :
           {std::pair{rand + 219.0, rand + 10.0}, std::pair{rand + 328.0, rand + 69.0}}) {
        EXPECT_TRUE(rood(blad1, x, y)) << x << "," << y;
        EXPECT_EQ(rood(blad2, x, y), herhalen) << x << "," << y;
      }
      for (const auto& [x, y] : {std::pair{rand + 212.0, rand + 40.0}, std::pair{rand + 335.0, rand + 40.0},
                                 std::pair{rand + 270.0, rand + 76.0}})
        EXPECT_FALSE(rood(blad1, x, y)) << x << "," << y;

      if (qEnvironmentVariableIsSet("AMPORA_SCREENS_DIR")) {
        const QString kopie =
            qEnvironmentVariable("AMPORA_SCREENS_DIR") +
            QStringLiteral("/printerinfo_rapport_%1%2.pdf").arg(t.entry).arg(herhalen ? "_logo" : "");
        QDir().mkpath(qEnvironmentVariable("AMPORA_SCREENS_DIR"));
        QFile::remove(kopie);
        QFile::copy(pdf, kopie);
      }
      for (const QString& b : QDir(map.path()).entryList({QStringLiteral("blad-*.png")}))
        QFile::remove(map.filePath(b));
    }
  }
  taal_index = 1;
}

TEST_F(PrinterinfoHand, ClosingTheWindowWithEscapePrintsNothingButKeepsWhatWasTyped) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  bij_volgend_venster([&](QWidget*) {
    typ(f.E_omschrijving, QStringLiteral("Pump 4"));
    typ(f.E_projektname, QStringLiteral("Waterworks South"));
    typ(f.E_projektnumber, QStringLiteral("WS-9"));
    typ(f.E_engineer, QStringLiteral("M. Jansen"));
    typ(f.E_checked_by, QStringLiteral("K. de Vries"));
    typ(f.E_projektdatum, QStringLiteral("2 apr 2026"));
    QTest::keyClick(&f, Qt::Key_Escape);
  });
  do_print_kabel();
  EXPECT_FALSE(QFile::exists(map.filePath(QStringLiteral("Pump3_cable.pdf"))));
  EXPECT_EQ(projektinfo.omschrijving, QStringLiteral("Pump 4"));
  EXPECT_EQ(projektinfo.projektnaam, QStringLiteral("Waterworks South"));
  EXPECT_EQ(projektinfo.projektnummer, QStringLiteral("WS-9"));
  EXPECT_EQ(projektinfo.engineer, QStringLiteral("M. Jansen"));
  EXPECT_EQ(projektinfo.checked_by, QStringLiteral("K. de Vries"));
  EXPECT_EQ(projektinfo.datum, QStringLiteral("2 apr 2026"));
}
