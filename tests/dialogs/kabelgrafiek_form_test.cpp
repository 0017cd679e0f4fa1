#include "dialogs/protection/kabelgrafiek_form.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "app/hoofdvenster.h"
#include "app/zoom.h"
#include "common/canvas.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/protection/kabelgrafiek.h"
#include "opname_canvas.h"
#include "schermafdruk.h"
#include "ui/qt_canvas.h"
#include "ui/schermteksten_qt.h"

namespace {

// The calculation's test circuit, calculated by the engine, on the single-cable records.
class KabelgrafiekForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_kabelgrafiek_form();
    zet_testcircuit();
    const Engineuitkomst e = bereken_met_engine();
    enkel_circuit = e.circuit;
    enkel_kabel = e.kabel;
    enkel_veiligheid = e.veiligheid;
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_printer_canvas(nullptr);
    verwijder_kabelgrafiek_form();
  }
  static Ttovuprocg_form& f() { return tovuprocg_form(); }
  static QColor pixel(double x, double y) {
    const QImage& b = f().IMG_kabel_grafiek->afbeelding();
    return b.pixelColor(qRound(x / 100 * b.width()), qRound(b.height() - y / 100 * b.height()));
  }
};

TEST_F(KabelgrafiekForm, ShowsTheCalculatedCircuitAndReadsThePointUnderTheMouse) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("teken_kabelgrafiek")));
  grafiek_geschaald = 0;
  toon_of_print_kabelgrafiek(false, QString());
  ASSERT_TRUE(f().isVisible());
  EXPECT_EQ(grafiek_geschaald, 1) << "the zoom warns once a graph was drawn";
  grafiek_geschaald = 0;
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(f().IMG_kabel_grafiek->afbeelding().size(), QSize(947, 564));
  EXPECT_EQ(pixel(55, 10), QColor(15, 103, 249)) << "the current axis in blue";
  EXPECT_EQ(pixel(30, 98), QColor(0xFD, 0xFD, 0xFD)) << "the cleared background";
  // The band, the cable's curve and the legend all reach the window.
  int blauw = 0, rood = 0;
  for (const GrafiekElement& e : grafiek_elementen()) {
    blauw += e.kleur == grafiek_blauw;
    rood += e.kleur == grafiek_rood;
  }
  EXPECT_GT(blauw, 200);
  EXPECT_GT(rood, 1);

  // The read-out: 40 % across and 40 % up is 10 A at 1 s, written at (12, 15).
  // The cursor may rest where an earlier test left it: start from elsewhere so the move is an event.
  QTest::mouseMove(f().IMG_kabel_grafiek, QPoint(900, 20));
  QApplication::processEvents();
  const QImage voor = f().IMG_kabel_grafiek->afbeelding().copy(100, 475, 250, 25);
  QTest::mouseMove(f().IMG_kabel_grafiek, QPoint(qRound(0.4 * 947), qRound(564 - 0.4 * 564)));
  QApplication::processEvents();
  EXPECT_NE(f().IMG_kabel_grafiek->afbeelding().copy(100, 475, 250, 25), voor);

  QTest::mouseClick(f().B_back, Qt::LeftButton);
  EXPECT_FALSE(f().isVisible());
}

TEST_F(KabelgrafiekForm, PrintsTheGraphWithItsDateLineOnALandscapePage) {
  OpnameCanvas canvas;
  installeer_printer_canvas(&canvas);
  toon_of_print_kabelgrafiek(true, QStringLiteral("Print date : 13-12-2026"));
  EXPECT_FALSE(f().isVisible());
  ASSERT_EQ(canvas.getekend.size(), 1u);
  EXPECT_FALSE(canvas.staand);
  EXPECT_EQ(canvas.getekend[0].doel, QRect(0, 0, canvas.pagina_breedte(), canvas.pagina_hoogte()));
  EXPECT_TRUE(canvas.beeindigd);
  const GrafiekElement& laatste = grafiek_elementen().back();
  EXPECT_EQ(laatste.tekst, QStringLiteral("Print date : 13-12-2026"));
  EXPECT_EQ(laatste.richting, 90);
  EXPECT_DOUBLE_EQ(laatste.x1, 12);
  EXPECT_DOUBLE_EQ(laatste.y1, 3);
  EXPECT_EQ(QImage(canvas.getekend[0].bestand).size(), QSize(947, 564)) << "the picture printed is the graph";
}

TEST_F(KabelgrafiekForm, PrintsToAOnePageLandscapePdf) {
  QTemporaryDir map;
  const QString pdf = map.filePath(QStringLiteral("grafiek.pdf"));
  QtCanvas canvas;
  canvas.zet_pdf_uitvoer(pdf);
  installeer_printer_canvas(&canvas);
  toon_of_print_kabelgrafiek(true, QStringLiteral("Print date : 13-12-2026"));
  installeer_printer_canvas(nullptr);
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(20000));
  const QString uit = QString::fromLocal8Bit(info.readAllStandardOutput());
  EXPECT_TRUE(uit.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << qPrintable(uit);
  const QRegularExpressionMatch maat =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(uit);
  ASSERT_TRUE(maat.hasMatch()) << qPrintable(uit);
  EXPECT_GT(maat.captured(1).toDouble(), maat.captured(2).toDouble()) << "landscape";
}

TEST_F(KabelgrafiekForm, ExportsTheGraphOnShowToTheFileTheUserChooses) {
  toon_of_print_kabelgrafiek(false, QString());
  QTemporaryDir map;
  QString gekozen;
  int gevraagd = 0;
  f().kies_exportbestand = [&](const QString&, const QString& extensie) {
    ++gevraagd;
    return gekozen.isEmpty() ? QString() : map.filePath(gekozen + QLatin1Char('.') + extensie);
  };
  QTest::mouseClick(f().B_export_dxf, Qt::LeftButton);  // cancelled
  EXPECT_EQ(gevraagd, 1);
  EXPECT_TRUE(QDir(map.path()).isEmpty());
  gekozen = QStringLiteral("grafiek");
  QTest::mouseClick(f().B_export_dxf, Qt::LeftButton);
  QTest::mouseClick(f().B_export_hpgl, Qt::LeftButton);
  QFile dxf(map.filePath(QStringLiteral("grafiek.dxf")));
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  const QList<QByteArray> regels = dxf.readAll().split('\n');
  EXPECT_TRUE(regels.contains("HEADER\r"));
  EXPECT_TRUE(regels.contains("ENTITIES\r"));
  EXPECT_EQ(regels.at(regels.size() - 2), "EOF\r");
  EXPECT_EQ(regels.count("  5\r"), static_cast<qsizetype>(grafiek_elementen().size())) << "one entity per element";
  QFile hpgl(map.filePath(QStringLiteral("grafiek.plt")));
  ASSERT_TRUE(hpgl.open(QIODevice::ReadOnly));
  const QByteArray h = hpgl.readAll();
  EXPECT_TRUE(h.startsWith("in;sp1;si")) << h.left(40).toStdString();
  EXPECT_TRUE(h.endsWith("pu;sp0;"));
  EXPECT_TRUE(h.contains("lbCurrent [A]';")) << "the current axis caption";
  EXPECT_EQ(aantal_meldingen(), 0);
  // A file that cannot be written is an error, named to the user, never a silent success.
  gekozen = QStringLiteral("no/such/folder/grafiek");
  QTest::mouseClick(f().B_export_hpgl, Qt::LeftButton);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
  EXPECT_TRUE(regel(0, 0).contains(map.filePath(gekozen))) << qPrintable(regel(0, 0));
  f().kies_exportbestand = nullptr;

  // A DXF reader library reads the drawing back, entity for entity.
  int lijnen = 0, punten = 0, teksten = 0;
  for (const GrafiekElement& e : grafiek_elementen()) {
    lijnen += e.soort == GrafiekElement::soort_lijn;
    punten += e.soort == GrafiekElement::soort_punt;
    teksten += e.soort == GrafiekElement::soort_tekst;
  }
  QProcess lezer;
  lezer.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"),
               QStringLiteral("import sys, ezdxf\n"
                              "d = ezdxf.readfile(sys.argv[1])\n"
                              "m = d.modelspace()\n"
                              "print(len(m.query('LINE')), len(m.query('POINT')), len(m.query('TEXT')))"),
               dxf.fileName()});
  ASSERT_TRUE(lezer.waitForFinished(60000));
  const QString fout = QString::fromLocal8Bit(lezer.readAllStandardError());
  if (fout.contains(QStringLiteral("No module named 'ezdxf'"))) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_EQ(lezer.exitCode(), 0) << qPrintable(fout);
  EXPECT_EQ(QString::fromLatin1(lezer.readAllStandardOutput()).trimmed(),
            QStringLiteral("%1 %2 %3").arg(lijnen).arg(punten).arg(teksten));
}

TEST_F(KabelgrafiekForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty()) << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 2);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("AMPORA,  Grafische Darstellung  Selektivität"));
  EXPECT_EQ(f().B_back->text(), QStringLiteral("< &Schließen"));
  pas_schermteksten_toe(&f(), 1);
  EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("Ttovuprocg_form"), [](int) { teken_kabelgrafiek(); }));
  f().hide();
}

}  // namespace
