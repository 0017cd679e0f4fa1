#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/instellingen.h"
#include "common/notities.h"
#include "common/printen.h"
#include "common/register.h"
#include "scripted_presenter.h"
#include "ui/qt_canvas.h"

namespace {

QString uitvoer(const QString& programma, const QStringList& argumenten) {
  QProcess p;
  p.start(programma, argumenten);
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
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
  const QString tekst =
      uitvoer(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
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
