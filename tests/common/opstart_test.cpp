#include "common/opstart.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "common/instellingen.h"
#include "common/register.h"
#include "common/taakbalk.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {
const QString K = QStringLiteral("Software\\Ampora");

QSettings ini() {
  registry_synchroniseer();
  return QSettings(registry_map() + QStringLiteral("/ampora.ini"), QSettings::IniFormat);
}

// Every start in these tests is a first start in a private home folder; the settings the start-up
// changes are put back afterwards.
class Opstart : public ::testing::Test {
 protected:
  void SetUp() override {
    oude_home_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toUtf8());
    oude_map_ = QDir::currentPath();
    bewaar_ = {registersleutel, documentenmap, bestand_map, bestand_naam, programmamap};
    zoomstap_ = zoomstap;
  }
  void TearDown() override {
    qputenv("HOME", oude_home_);
    QDir::setCurrent(oude_map_);
    registersleutel = bewaar_[0];
    documentenmap = bewaar_[1];
    bestand_map = bewaar_[2];
    bestand_naam = bewaar_[3];
    programmamap = bewaar_[4];
    zoomstap = zoomstap_;
    zet_parameters({});
  }
  QTemporaryDir home_;
  QByteArray oude_home_;
  QString oude_map_;
  std::array<QString, 5> bewaar_;
  int zoomstap_ = 0;
};
}  // namespace

TEST_F(Opstart, FirstStartWritesExactlyTheDefaultsAndALaterStartWritesNone) {
  installatie_instellen(K);
  EXPECT_TRUE(test_presenter().meldingen.empty());

  QSettings s = ini();
  s.beginGroup(QStringLiteral("Software/Ampora"));
  QStringList namen = s.childKeys();
  // The documents-folder choice belongs to the folder look-up, not to the first-start defaults.
  namen.removeIf([](const QString& n) { return n.startsWith(QLatin1String("mydocs_")); });
  EXPECT_EQ(namen.size(), 78);
  EXPECT_EQ(s.value(QStringLiteral("menu_path_19")).toString(), QStringLiteral("noname"));
  EXPECT_EQ(s.value(QStringLiteral("menu_ext_1")).toString(), QStringLiteral("noname"));
  EXPECT_EQ(s.value(QStringLiteral("printerletterfont")).toString(), QStringLiteral("Courier new"));
  EXPECT_EQ(s.value(QStringLiteral("logo_filename")).toString(), programmamap + QStringLiteral("/Logo.jpg"));
  EXPECT_EQ(s.value(QStringLiteral("updatemelden")).toString(), QStringLiteral("ja"));
  EXPECT_EQ(s.value(QStringLiteral("Helptextfontsize")).toString(), QStringLiteral("13"));
  EXPECT_EQ(s.value(QStringLiteral("country")).toString(), QStringLiteral("0"));

  // The user removed one value and changed another: a later start repairs nothing.
  s.remove(QStringLiteral("tipnr"));
  s.setValue(QStringLiteral("country"), QStringLiteral("22"));
  s.sync();
  registry_synchroniseer();
  installatie_instellen(K);
  EXPECT_FALSE(bestaat_registry_waarde(K, QStringLiteral("tipnr")));
  EXPECT_EQ(lees_registry_string(K, QStringLiteral("country")), QStringLiteral("22"));
}

TEST_F(Opstart, SetsFoldersVersionAndStartValues) {
  test_platform().schermfactor = 1.25;
  zoomstap = 2;
  bestand_naam = QStringLiteral("oud");
  bezig_vlag.probeer_nemen();
  installatie_instellen(K);

  EXPECT_EQ(programmamap, QCoreApplication::applicationDirPath());
  EXPECT_EQ(plaatjesmap, programmamap + QStringLiteral("/Pictures"));
  EXPECT_EQ(helpmap, programmamap + QStringLiteral("/Help"));
  EXPECT_FALSE(documentenmap.isEmpty());
  EXPECT_EQ(bestand_map, documentenmap);
  EXPECT_FALSE(bestand_map.endsWith(QLatin1Char('/')));
  EXPECT_EQ(bestand_naam, QStringLiteral("noname"));
  EXPECT_EQ(versietekst, QStringLiteral("7.6.1-59"));
  EXPECT_EQ(programma_versie, 761);
  EXPECT_EQ(programma_build, 59);
  EXPECT_EQ(zoomstap, 0);
  EXPECT_DOUBLE_EQ(schermfactor, 1.25);
  EXPECT_FALSE(bezig_vlag.bezet());
  EXPECT_EQ(geef_taakbalk_status(), TaakbalkStatus::normaal);
  EXPECT_EQ(test_platform().hint_kleur, 0xFFFF00u);
  EXPECT_EQ(test_platform().hint_pauze_ms, 800);
  EXPECT_EQ(test_platform().hint_zichtbaar_ms, 20000);
}

TEST_F(Opstart, MalformedKeyIsAProgrammingErrorThatEndsTheProgram) {
  for (const char* sleutel :
       {"software\\Ampora", " Software\\Ampora", "Sofxware\\Ampora", "Software-Ampora", "S"}) {
    test_presenter().wis();
    test_platform().wis();
    installatie_instellen(QString::fromLatin1(sleutel));
    ASSERT_EQ(test_presenter().meldingen.size(), 1u) << sleutel;
    EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
    EXPECT_EQ(test_presenter().meldingen[0].regel(0),
              QStringLiteral("u heeft initialize_install aangeroepen zonder de variabele "
                             "keyname_registry_tbv_generalsettings te laden!"));
    EXPECT_EQ(test_platform().stops, std::vector<int>{1}) << sleutel;
    EXPECT_EQ(registersleutel, QStringLiteral("software\\test"));
  }
  registry_synchroniseer();
  EXPECT_FALSE(QFile::exists(registry_map() + QStringLiteral("/ampora.ini")));
}

TEST_F(Opstart, SecondInstallationInOneProcessIsRefused) {
  initialize_install(K);
  test_presenter().wis();
  test_platform().wis();
  initialize_install(K);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Programm error 2789233"));
  EXPECT_EQ(test_platform().stops, std::vector<int>{1});
}

TEST_F(Opstart, CommandLineWordsBecomeTheProjectPath) {
  QTemporaryDir docs;
  documentenmap = docs.path();
  struct {
    QStringList woorden;
    int eerste;
    bool gevonden;
    QString map;  // empty: the documents folder
    QString naam;
  } gevallen[] = {
      // A name with a blank that arrives as two words is joined with one blank.
      {{"/home/u/Mijn", "project.amx"}, 1, true, "/home/u", "Mijn project"},
      // Switches are skipped.
      {{"/R", "/home/u/a.amx"}, 1, true, "/home/u", "a"},
      {{"/home/u/a.amx", "/h"}, 1, true, "/home/u", "a"},
      // A bare name is taken from the documents folder.
      {{"kabel.amx"}, 1, true, "", "kabel"},
      {{"/H"}, 1, false, "", ""},
      {{}, 1, false, "", ""},
      {{"/home/u/a.amx"}, 2, false, "", ""},
      // Extensions of 3 to 6 characters go, shorter and longer ones stay.
      {{"/p/naam.abcdef"}, 1, true, "/p", "naam"},
      {{"/p/naam.ab"}, 1, true, "/p", "naam.ab"},
      {{"/p/n.abcdefg"}, 1, true, "/p", "n.abcdefg"},
  };
  for (const auto& g : gevallen) {
    bestand_map = QStringLiteral("onveranderd");
    bestand_naam = QStringLiteral("onveranderd");
    zet_parameters(g.woorden);
    EXPECT_EQ(haal_bestand_uit_parameters(g.eerste), g.gevonden) << g.woorden.join(' ').toStdString();
    if (!g.gevonden) {
      EXPECT_EQ(bestand_naam, QStringLiteral("onveranderd"));
      continue;
    }
    EXPECT_EQ(bestand_map, g.map.isEmpty() ? QDir(docs.path()).canonicalPath() : g.map)
        << g.woorden.join(' ').toStdString();
    EXPECT_EQ(bestand_naam, g.naam);
  }
}

TEST_F(Opstart, SwitchRAndNormalStart) {
  zet_parameters({});
  EXPECT_TRUE(is_normale_start());
  EXPECT_FALSE(heeft_parameter_r());

  zet_parameters({QStringLiteral("/r"), QStringLiteral("/p/a.amx")});
  EXPECT_FALSE(is_normale_start());
  EXPECT_TRUE(heeft_parameter_r());
  EXPECT_TRUE(schakelaar_R);

  zet_parameters({QStringLiteral("/H")});
  EXPECT_FALSE(is_normale_start());
  EXPECT_FALSE(schakelaar_R);
}

TEST_F(Opstart, SecondInstanceAsksAndEndsOnNo) {
  const QString titel = QStringLiteral("AMPORA®");
  EXPECT_TRUE(check_tweede_instantie(titel));
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(test_platform().instantienamen, std::vector<QString>{titel});

  test_platform().andere_instantie = true;
  test_presenter().antwoord(melding_knop1);
  EXPECT_TRUE(check_tweede_instantie(titel));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.args.soort, melding_vraag);
  EXPECT_EQ(m.args.tekst[0][0], QStringLiteral("Er is reeds een instantie van AMPORA® draaiende"));
  EXPECT_EQ(m.args.tekst[1][1], QStringLiteral("Do you want to run a second AMPORA®?"));
  EXPECT_EQ(m.args.tekst[2][0], QStringLiteral("Es ist bereits eine Instanz von AMPORA® activ."));
  EXPECT_EQ(m.args.knop[0][1], QStringLiteral("Nee"));
  EXPECT_TRUE(test_platform().stops.empty());

  test_presenter().antwoord(melding_knop2);
  EXPECT_FALSE(check_tweede_instantie(titel));
  EXPECT_EQ(test_platform().stops, std::vector<int>{0});
}

TEST_F(Opstart, F1TipOffersNotAgainFromTheThirdTimeAndThenStops) {
  registersleutel = K;
  schrijf_registry_string(K, QStringLiteral("getoond_infoF1toets"), QStringLiteral("geen getal"));
  toon_tip_f1_toets();
  toon_tip_f1_toets();
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_tip);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[0][1],
            QStringLiteral("De muis op het veld laten rusten en dan op F1 drukken"));
  EXPECT_TRUE(test_presenter().meldingen[1].args.knop[0][1].isEmpty());
  EXPECT_EQ(lees_registry_string(K, QStringLiteral("getoond_infoF1toets")), QStringLiteral("2"));

  test_presenter().antwoord(melding_knop2);
  toon_tip_f1_toets();
  EXPECT_EQ(test_presenter().meldingen[2].args.knop[0][1], QStringLiteral("niet meer tonen"));
  EXPECT_EQ(lees_registry_string(K, QStringLiteral("getoond_infoF1toets")), QStringLiteral("99"));
  toon_tip_f1_toets();
  EXPECT_EQ(test_presenter().meldingen.size(), 3u);
}

TEST_F(Opstart, ZoomFactorAndFontSizePerStep) {
  const struct {
    int stap;
    double factor;
    int font9;
  } gevallen[] = {
      {0, 1.0, 9}, {1, 1.15, 12}, {2, 1.15 * 1.15, 15}, {-2, 0.85 * 0.85, 3}, {-3, 0.85 * 0.85 * 0.85, 0}};
  for (const auto& g : gevallen) {
    zoomstap = g.stap;
    EXPECT_DOUBLE_EQ(geef_zoomfactor(), g.factor) << g.stap;
    EXPECT_EQ(geef_zoom_fontgrootte(9), g.font9) << g.stap;
  }
  zoomstap = 0;
  EXPECT_EQ(geef_zoomfactor(), 1.0);
}
