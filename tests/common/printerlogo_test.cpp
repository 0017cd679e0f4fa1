#include "common/printerlogo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/instellingen.h"
#include "common/printen.h"
#include "common/register.h"
#include "opname_canvas.h"
#include "scripted_presenter.h"

namespace {

class PrinterlogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* naam : {"logo_hor_pos", "logo_ver_pos", "logo_hor_scale", "logo_ver_scale",
                             "logo_hor_pos_land", "logo_repeatlogo", "logo_emptylines", "logo_filename"})
      schrijf_registry_string(registersleutel, QString::fromLatin1(naam), QString());
    programmamap = QStringLiteral("/opt/ampora");
  }
};

}  // namespace

TEST_F(PrinterlogoTest, EmptySettingsShowDefaultsWithTheLanguagesDecimalSign) {
  taal_index = 0;
  LogoInstellingen l = laad_logo_instellingen();
  EXPECT_EQ(l.hor_pos, QStringLiteral("0,7"));
  EXPECT_EQ(l.ver_scale, QStringLiteral("0,3"));
  EXPECT_EQ(l.bestandsnaam, QStringLiteral("/opt/ampora/Logo.jpg"));
  EXPECT_FALSE(l.repeatlogo);

  schrijf_registry_string(registersleutel, QStringLiteral("logo_hor_pos"), QStringLiteral("1.5"));
  schrijf_registry_string(registersleutel, QStringLiteral("logo_repeatlogo"), QStringLiteral("true"));
  schrijf_registry_string(registersleutel, QStringLiteral("logo_emptylines"), QStringLiteral("TRUE"));
  l = laad_logo_instellingen();
  EXPECT_EQ(l.hor_pos, QStringLiteral("1.5"));  // as stored
  EXPECT_FALSE(l.repeatlogo);                   // only exactly "TRUE" ticks the box
  EXPECT_TRUE(l.emptylines);
}

TEST_F(PrinterlogoTest, SaveAndResetWriteTheRegistry) {
  LogoInstellingen l = laad_logo_instellingen();
  l.hor_pos = QStringLiteral("0,9");
  l.repeatlogo = true;
  l.bestandsnaam = QStringLiteral("/home/u/logo.png");
  bewaar_logo_instellingen(l);
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("logo_hor_pos")), QStringLiteral("0,9"));
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("logo_repeatlogo")), QStringLiteral("TRUE"));
  EXPECT_EQ(opvragen_logo_bestandsnaam(), QStringLiteral("/home/u/logo.png"));
  reset_logo_instellingen();
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("logo_hor_pos")), QStringLiteral("0.7"));
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("logo_repeatlogo")),
            QStringLiteral("FALSE"));
  EXPECT_EQ(opvragen_logo_bestandsnaam(), QStringLiteral("/opt/ampora/Logo.jpg"));
}

TEST_F(PrinterlogoTest, EditingFirstShowsTheSizeNote) {
  edit_printerlogo(true);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(
      test_presenter().meldingen[0].regel(0),
      QStringLiteral(
          "Please note that the dimensions of your logo must be limited to approximately 3000x1000 pixels."));
  EXPECT_EQ(test_presenter().logoformulieren, (std::vector<bool>{true}));
}

TEST_F(PrinterlogoTest, TestPageListsTheSettingsAndDrawsTheLogo) {
  QTemporaryDir map;
  const QString logo = map.filePath(QStringLiteral("logo.png"));
  QFile f(logo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(2048, 'x'));
  f.close();
  OpnameCanvas canvas;
  canvas.afbeeldingen[logo] = QSize(300, 100);
  installeer_printer_canvas(&canvas);
  schrijf_registry_string(registersleutel, QStringLiteral("printerletterfont"),
                          QStringLiteral("Courier New"));
  bedrijfsnaam = QStringLiteral("Installateur BV");

  LogoInstellingen l = laad_logo_instellingen();
  l.bestandsnaam = logo;
  LogoTestTeksten t;
  t.rij = {QStringLiteral("Horizontal position"), QStringLiteral("Vertical position"),
           QStringLiteral("Horizontal scale"), QStringLiteral("Vertical scale"),
           QStringLiteral("Horizontal position landscape")};
  t.repeatlogo = QStringLiteral("Repeat logo");
  t.emptylines = QStringLiteral("Empty lines");
  t.bestandsnaam = QStringLiteral("Logo file name:");
  ASSERT_TRUE(print_logo_testpagina(l, t));

  const QStringList regels = canvas.regels(1);
  ASSERT_GE(regels.size(), 14);
  EXPECT_EQ(regels[0], QStringLiteral("Ampora"));
  EXPECT_TRUE(
      regels[1].startsWith(QStringLiteral("Date") + QString(63, QLatin1Char(' ')) + QStringLiteral(": ")));
  EXPECT_EQ(regels[3], QStringLiteral("Settings position:"));
  EXPECT_EQ(regels[4], QStringLiteral("Horizontal position").leftJustified(67) + QStringLiteral(": 0.7"));
  EXPECT_EQ(regels[9], QStringLiteral("Repeat logo").leftJustified(67) + QStringLiteral(": no"));
  EXPECT_EQ(regels[11], QStringLiteral("Logo file size").leftJustified(67) + QStringLiteral(": 2 kByte"));
  EXPECT_EQ(regels[13], QLatin1Char(' ') + logo);
  EXPECT_EQ(regels.last(), QStringLiteral(" Installateur BV"));
  EXPECT_EQ(canvas.getekend.size(), 1u);
  EXPECT_TRUE(canvas.beeindigd);
  EXPECT_EQ(opvragen_logo_bestandsnaam(), logo);  // the test page stores the settings
  installeer_printer_canvas(nullptr);
}
