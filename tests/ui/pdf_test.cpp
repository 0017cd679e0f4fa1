// The printout written as a PDF and read back with the poppler tools: its text, pages and fonts, the
// logo and notes, a PDF that cannot be written, and the calculation report of a calculated motor circuit
// with every section, in each of the six report languages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "app/berekening.h"
#include "app/print_kabel.h"
#include "common/instellingen.h"
#include "common/notities.h"
#include "common/printen.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/projektinfo.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "report/printerinfo.h"
#include "report/rapport_regel.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "ui/qt_canvas.h"
#include "testcircuit.h"

namespace {

QString uitvoer(const QString& programma, const QStringList& argumenten) {
  QProcess p;
  p.start(programma, argumenten);
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdftotext(const QString& pdf) {
  return uitvoer(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The print-information dialog confirmed with the report language `taal` chosen in its list (the sixth
// language is left as it stands) and, where asked, the cost information.
class PrinterinfoAntwoord : public PrinterinfoScherm {
 public:
  int toon(PrinterinfoVenster& v) override {
    if (taal < 5) v.CbB_printertaal.zet_itemindex(taal);
    if (met_kosten) v.RG_includecalc_info = 0;
    return 1;
  }
  int taal = 1;
  bool met_kosten = false;
};

// The whole report printed through the print command into a PDF: the shipped defaults and catalogues
// loaded, the notices off, the dialog answered and the PDF canvas installed.
class RapportPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    programmamap = test_data_map();
    schrijf_registry_string(registersleutel, "Voltage_LS", "400");
    schrijf_registry_string(registersleutel, "Hz", "50");
    schrijf_registry_string(registersleutel, "ACDC", "AC");
    initialiseer_variabelen(test_data_map() + "/DataAlg/kabel.def", -1);
    conventionele_tijd = 3600;
    factor_I2 = 1.45;
    zet_meldingen_uit(false);
    zet_tips_uit(false);
    getoond_melding_152 = 1;
    schrijf_registry_string(registersleutel, "printerletterfont", "Courier New");
    installeer_printerinfo_scherm(&scherm);
    installeer_printer_canvas(&canvas);
  }
  void TearDown() override {
    installeer_printer_canvas(nullptr);
    installeer_printerinfo_scherm(nullptr);
    zet_meldingen_uit(true);
    zet_tips_uit(true);
  }

  PrinterinfoAntwoord scherm;
  QtCanvas canvas;
  QTemporaryDir map;
};

int kabeltype_serie(int serienr) {
  for (int nr = 1; nr <= max_kabeltypen; ++nr)
    if (kabeltypen.serienr[nr] == serienr) return nr;
  return 0;
}

// A 30 kW motor on a gG fuse, fed by a known supply, on a copper XLPE cable of two routes: 50 m on a
// tray along the facade, then 40 m in the ground, with fire class, arc flash and costs printed.
void zet_representatief_circuit() {
  zet_driefase_400V(30, 0.86);
  lijst1& c = enkel_circuit;
  c.rpm = 1480;
  c.keuze_kortsluitvermogen_voeding = 1;
  c.kortsluitvermogen_voeding_max = 25;
  c.kortsluitvermogen_voeding_min = 10;
  c.tag_nr = QStringLiteral("P-101");
  c.kast_naam = QStringLiteral("MCC-1");
  c.bedrijfs_uren = 4000;
  c.bedrijfs_uren_jaren = 20;
  c.werkelijke_werktuig_belasting = 80;
  lijst5& v = enkel_veiligheid;
  v.circuit = 10;
  // gG NH (IEC 60269-2) 6-1250 A of the shipped catalogue: a fuse the motor's starting current does not
  // blow (a gG D stops at 63 A).
  v.veiligheidtype_volgnr = 12;
  lijst2& k = enkel_kabel;
  k.kabeltype_volgnr = kabeltype_serie(1004);
  k.lengte = 50;
  k.legwijze = legwijze_C;
  k.dubbele_legwijze = true;
  k.dubbele_legwijze_omschr = QStringLiteral("along the facade");
  k.max_afstand = -1;
  k.brandklassen.printen = true;
  k.brandklassen.land = 0;
  k.brandklassen.Gebruiksfunctie = 10;
  k.brandklassen.Grenswaarden = 2;
  k.brandklassen.Vrijgesteld = 2;
  lijst2& k2 = enkel_kabel_route2;
  k2.kabeltype_volgnr = k.kabeltype_volgnr;
  k2.lengte = 40;
  k2.legwijze = legwijze_D_grond;
  k2.dubbele_legwijze_omschr = QStringLiteral("under the yard");
  k2.grondweerstand_d = 1.0;
  k2.grondkabeldiepte = 0.7;
  k2.temp_amb = 15;
  vlamboog_gegevens[1].printen = true;
  projektinfo.omschrijving = QStringLiteral("Pump 3");
  projektinfo.projektnaam = QStringLiteral("Waterworks North");
}

}  // namespace

TEST(Pdf, PrintoutIsWrittenAsPdfWithItsTextPagesAndFixedPitchFont) {
  QTemporaryDir map;
  const QString pdf = map.filePath(QStringLiteral("rapport.pdf"));
  const QString logo = map.filePath(QStringLiteral("logo.png"));
  QImage beeld(120, 60, QImage::Format_RGB32);
  beeld.fill(Qt::blue);
  ASSERT_TRUE(beeld.save(logo));
  for (const auto& [naam, waarde] :
       {std::pair{"logo_filename", logo}, std::pair{"logo_repeatlogo", QStringLiteral("FALSE")},
        std::pair{"logo_hor_pos", QStringLiteral("0.7")}, std::pair{"logo_ver_pos", QStringLiteral("0.06")},
        std::pair{"logo_hor_scale", QStringLiteral("0.25")},
        std::pair{"logo_ver_scale", QStringLiteral("0.3")},
        std::pair{"printerletterfont", QStringLiteral("Courier New")}})
    schrijf_registry_string(registersleutel, QString::fromLatin1(naam), waarde);

  QtCanvas canvas;
  canvas.zet_pdf_uitvoer(pdf);
  installeer_printer_canvas(&canvas);
  taal_index = 1;
  ASSERT_TRUE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  print_logo(true, true);
  for (int i = 1; i <= 90; ++i) print_regel(1, true, QStringLiteral("Cable line %1").arg(i));
  notitieblok1.zet_regels({QStringLiteral("Chosen for the long route")});
  print_notitieblok1(1, 3, true);
  stop_printen();
  installeer_printer_canvas(nullptr);

  ASSERT_TRUE(QFile::exists(pdf));
  const QString tekst = pdftotext(pdf);
  EXPECT_TRUE(tekst.contains(QStringLiteral("Cable line 1\n"))) << qPrintable(tekst.left(500));
  EXPECT_TRUE(tekst.contains(QStringLiteral("Cable line 90")));
  EXPECT_TRUE(tekst.contains(QStringLiteral("page 2")));
  EXPECT_TRUE(tekst.contains(QStringLiteral("NOTE")));
  EXPECT_TRUE(tekst.contains(QStringLiteral("Chosen for the long route")));
  const QString info = uitvoer(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3")))) << qPrintable(info);
  const QString fonts = uitvoer(QStringLiteral("pdffonts"), {pdf});
  EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << qPrintable(fonts);
  EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << qPrintable(fonts);
}

TEST(Pdf, ValueDrawnBesideItsLabelStaysOnTheLabelsPage) {
  QTemporaryDir map;
  const QString pdf = map.filePath(QStringLiteral("rijen.pdf"));
  schrijf_registry_string(registersleutel, "logo_filename", "");
  logo_melding_uit = 1;
  QtCanvas canvas;
  canvas.zet_pdf_uitvoer(pdf);
  installeer_printer_canvas(&canvas);
  taal_index = 1;
  ASSERT_TRUE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  for (int i = 1; i <= 140; ++i) print_rij_vet(QStringLiteral("Label %1").arg(i), QStringLiteral("value %1").arg(i));
  stop_printen();
  installeer_printer_canvas(nullptr);
  const QStringList regels = pdftotext(pdf).split(QLatin1Char('\n'));
  int gevonden = 0;
  for (const QString& r : regels) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*Label (\\d+)\\s*:\\s*(.*)$")).match(r);
    if (!m.hasMatch()) continue;
    ++gevonden;
    EXPECT_EQ(m.captured(2).trimmed(), QStringLiteral("value ") + m.captured(1)) << qPrintable(r);
  }
  EXPECT_EQ(gevonden, 140);
}

TEST(Pdf, UnwritablePdfStopsThePrintoutWithTheWarning) {
  QtCanvas canvas;
  canvas.zet_pdf_uitvoer(QStringLiteral("/proc/geen/rapport.pdf"));
  installeer_printer_canvas(&canvas);
  EXPECT_FALSE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  installeer_printer_canvas(nullptr);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("Printing stopped, possibly because the PDF is still open."));
}

QByteArray inhoud(const QString& bestand) {
  QFile f(bestand);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schrijf(const QString& bestand, const QByteArray& data) {
  QFile f(bestand);
  return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

TEST(Pdf, PdfNotWrittenWholeKeepsTheEarlierFileAndIsReported) {
  QTemporaryDir map;
  const QString pdf = map.filePath(QStringLiteral("rapport.pdf"));
  ASSERT_TRUE(schrijf(pdf, "earlier printout"));
  schrijf_registry_string(registersleutel, "logo_filename", "");
  logo_melding_uit = 1;
  taal_index = 1;
  QtCanvas canvas;
  canvas.zet_pdf_uitvoer(pdf);
  installeer_printer_canvas(&canvas);
  test_presenter().antwoord(melding_knop1);  // replace it
  ASSERT_TRUE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  for (int i = 1; i <= 200; ++i) print_regel(1, true, QStringLiteral("Cable line %1").arg(i));
  // The disk fills up while the document is written out.
  rlimit oud_limiet{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oud_limiet), 0);
  rlimit limiet = oud_limiet;
  limiet.rlim_cur = 2048;
  const auto oude_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limiet), 0);
  const bool gelukt = stop_printen();
  setrlimit(RLIMIT_FSIZE, &oud_limiet);
  signal(SIGXFSZ, oude_handler);
  installeer_printer_canvas(nullptr);

  EXPECT_FALSE(gelukt);
  EXPECT_EQ(inhoud(pdf), QByteArray("earlier printout"));
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[1].regel(0),
            QStringLiteral("Printing failed: the printout could not be written completely."));
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{QStringLiteral("rapport.pdf")});
}

// The logo form's test page goes to the printer chosen in its own print dialog, also after a report was
// written into a PDF whose name the print information made up.
TEST(Pdf, LogoTestPageLeavesThePdfOfTheReportAlone) {
  QTemporaryDir map;
  const QString rapport = map.filePath(QStringLiteral("Pump3_cable.pdf"));
  ASSERT_TRUE(schrijf(rapport, "the report"));
  const QString logo = map.filePath(QStringLiteral("logo.png"));
  QImage beeld(60, 30, QImage::Format_RGB32);
  beeld.fill(Qt::blue);
  ASSERT_TRUE(beeld.save(logo));
  schrijf_registry_string(registersleutel, "printerletterfont", "Courier New");
  schrijf_registry_string(registersleutel, "printer2pdf_meteenopenen", "TRUE");
  printer2pdf = true;
  pdf_bestandsnaam = rapport;
  QtCanvas canvas;
  installeer_printer_canvas(&canvas);
  LogoInstellingen l = laad_logo_instellingen();
  l.bestandsnaam = logo;
  print_logo_testpagina(l, LogoTestTeksten{});
  installeer_printer_canvas(nullptr);
  const bool naam_bewaard = printer2pdf && pdf_bestandsnaam == rapport;
  printer2pdf = false;
  pdf_bestandsnaam.clear();
  schrijf_registry_string(registersleutel, "printer2pdf_meteenopenen", "FALSE");

  EXPECT_EQ(inhoud(rapport), QByteArray("the report"));
  EXPECT_TRUE(naam_bewaard);  // still the report's, for the report printed next
  EXPECT_TRUE(test_platform().geopend.empty());
}

TEST_F(RapportPdf, RepresentativeReportIsWrittenAndRenderedPageByPage) {
  zet_representatief_circuit();
  schrijf_registry_string(registersleutel, "logo_filename", "");
  logo_melding_uit = 1;
  const QString pdf = map.filePath(QStringLiteral("rapport.pdf"));
  scherm.met_kosten = true;
  canvas.zet_pdf_uitvoer(pdf);
  taal_keuze = 1;
  do_print_kabel();

  ASSERT_TRUE(QFile::exists(pdf));
  const QString tekst = pdftotext(pdf);
  for (const char* regel : {"CABLE DATA", "(along the facade)", "(under the yard)",
                            "Thermal ground resistance (20 °C)", "LOSSES", "PRICE INDICATION", "FIRE AND SMOKE CLASS",
                            "MOTOR DATA STARTING CALCULATED", "SHORTCIRCUIT DATA", "Cable pass energy at 0-1 sec",
                            "ARC ENERGY", "LOCATION END OF CABLE", "EARTHING CROSS SECTIONS", "STANDARDS", "IEC 60287"})
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(regel))) << regel;
  // The soil lines belong to the route in the ground only.
  EXPECT_EQ(tekst.count(QStringLiteral("Thermal ground resistance (20 °C)")), 1);

  // Every page as a picture, to be looked at as a user would.
  const QString schermen = qEnvironmentVariableIsSet("AMPORA_SCREENS_DIR") ? qEnvironmentVariable("AMPORA_SCREENS_DIR")
                                                                          : map.path();
  QDir().mkpath(schermen);
  for (const QString& oud : QDir(schermen).entryList({QStringLiteral("report_page_*.png")}))
    QFile::remove(schermen + QLatin1Char('/') + oud);
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                        schermen + QStringLiteral("/report_page")});
  ASSERT_TRUE(p.waitForFinished(60000));
  // pdftoppm numbers the pages with leading zeros when there are ten or more; name them report_page_N.png.
  int paginas = 0;
  for (const QString& naam : QDir(schermen).entryList({QStringLiteral("report_page-*.png")}, QDir::Files, QDir::Name)) {
    const QString nummer = naam.mid(12, naam.size() - 16);
    const QString doel = schermen + QStringLiteral("/report_page_%1.png").arg(nummer.toInt());
    QFile::remove(doel);
    ASSERT_TRUE(QFile::rename(schermen + QLatin1Char('/') + naam, doel));
    ++paginas;
  }
  const QString info = uitvoer(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(paginas)))) << qPrintable(info);
  EXPECT_GE(paginas, 4);
}

TEST_F(RapportPdf, CalculatedMotorCircuitPrintsEverySectionInEveryReportLanguage) {
  const QString logo = map.filePath(QStringLiteral("logo.png"));
  QImage beeld(60, 30, QImage::Format_RGB32);
  beeld.fill(Qt::darkBlue);
  ASSERT_TRUE(beeld.save(logo));
  schrijf_registry_string(registersleutel, "logo_filename", logo);

  lijst1& c = enkel_circuit;
  c.Unet = 400;
  c.freq = 50;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.kW = 15;
  c.cosphi = 0.85;
  c.doeGeenKortsluitberekening = true;
  c.tag_nr = QStringLiteral("P-7");
  enkel_veiligheid.circuit = 10;
  enkel_kabel.lengte = 40;
  enkel_kabel.max_afstand = -1;
  ASSERT_TRUE(do_berekening(true, QString(), false, false, true));

  struct Verwacht {
    int taal;
    QStringList regels;
  };
  const Verwacht verwacht[] = {
      {0,
       {"KABELBEREKENING, P-7", "SAMENVATTING", "Ontwerpstroom", "VOEDINGSPUNT", "3x400", "[VAC]",
        "AARDING - BESCHERMING", "MOTORGEGEVENS", "Startstroom", "VEILIGHEID", "Nominale stroom (In)",
        "SCHEMA", "Zie volgende pagina", "pag. 2"}},
      {1,
       {"CABLECALCULATION, P-7", "SUMMARY", "FEEDING POINT", "EARTHING - PROTECTION", "MOTORDATA",
        "Way of starting", "PROTECTION", "Design current (Ib)", "SCHEMA", "page 2",
        "Check the results before use"}},
      {2,
       {"KABELBERECHNUNG", "ZUSAMMENFASSUNG", "EINSPEISUNG", "ERDUNG - SCHUTZ", "MOTORDATEN", "Nenndrehzahl",
        "ÜBERSCHUTZEINRICHTUNG", "[Sek]", "Seite 2", "Ergebnisse vor Gebrauch prüfen"}},
      {3,
       {"CÂBLECALCUL", "RÉSUMÉ", "POINT D’ALIMENTATION", "MISE À LA TERRE - PROTECTION", "DONNÉES MOTEUR",
        "Démarrage direct", "DÉCLENCHEUR", "SCHÉMA", "Voir page suivante"}},
      {4,
       {"CABLECALCULATION", "RESUMEN", "FEEDING POINT", "PUESTA A TIERRA - PROTECCIÓN", "DATOS DEL MOTOR",
        "ESQUEMA", "Página 2"}},
      {5,
       {"КАБЕЛЬ РАСЧЕТ", "ЕДА ПУНКТ", "СИСТЕМА ЗАЗЕМЛЕНИЯ", "Velocità nominale", "БЕЗОПАСНОСТЬ",
        "Страница 2"}},
  };
  for (const Verwacht& v : verwacht) {
    SCOPED_TRACE(v.taal);
    const QString pdf = map.filePath(QStringLiteral("rapport_%1.pdf").arg(v.taal));
    canvas.zet_pdf_uitvoer(pdf);
    scherm.taal = v.taal;
    taal_keuze = v.taal;
    taal_index = 1;
    do_print_kabel();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = pdftotext(pdf);
    for (const QString& r : v.regels) EXPECT_TRUE(tekst.contains(r)) << r.toStdString();
    EXPECT_EQ(taal_index, 1);
    // Kept beside the screenshots, to be looked at as a user would.
    if (qEnvironmentVariableIsSet("AMPORA_SCREENS_DIR")) {
      const QString kopie =
          qEnvironmentVariable("AMPORA_SCREENS_DIR") + QStringLiteral("/rapport_%1.pdf").arg(v.taal);
      QFile::remove(kopie);
      QFile::copy(pdf, kopie);
    }
  }
}
