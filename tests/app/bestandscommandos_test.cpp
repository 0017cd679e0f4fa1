#include "app/bestandscommandos.h"

#include <QFileInfo>

#include "app/menus.h"
#include "app_hulp.h"
#include "projectfile/projectbestand.h"

namespace {

class Bestandscommandos : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    zet_in_recente_bestanden(registersleutel, QStringLiteral("/elders"), QStringLiteral("ouder"),
                             QStringLiteral("amx"));
  }
  // A project on disk whose circuit carries a recognisable design current.
  void bewaar_project(const QString& naam, double stroom) {
    enkel_circuit.nom_stroom = stroom;
    ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(naam), QStringLiteral(".amx"), true));
  }
  QString recent_1() const { return lees_registry_string(registersleutel, QStringLiteral("menu_file_1")); }
};

}  // namespace

TEST_F(Bestandscommandos, SaveAsWritesTheFileAndOnlyThenTakesItsNameCaptionsDescriptionAndRecentEntry) {
  venster.antwoorden.push_back(pad(QStringLiteral("kast A.amx")));
  ASSERT_TRUE(do_opslaan_als());
  EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("kast A.amx"))));
  EXPECT_EQ(bestand_map, map.path());
  EXPECT_EQ(bestand_naam, QStringLiteral("kast A"));
  EXPECT_EQ(projektinfo.omschrijving, QStringLiteral("kast A"));
  EXPECT_EQ(recent_1(), QStringLiteral("kast A"));
  EXPECT_TRUE(venster.hoofdcaption.endsWith(QStringLiteral("[") + map.path() + QStringLiteral("/kast A]")));
  EXPECT_TRUE(venster.recent[1].zichtbaar);
  ASSERT_EQ(venster.keuzes.size(), 1u);
  EXPECT_TRUE(venster.keuzes[0].opslaan);
  EXPECT_EQ(venster.keuzes[0].extensie, QStringLiteral("amx"));
}

TEST_F(Bestandscommandos, TheDescriptionIsOnlyProposedCleanedAndACancelLeavesTheCalculationUnnamed) {
  projektinfo.omschrijving = QStringLiteral("../../etc/verdeler\\3 ");
  EXPECT_FALSE(do_opslaan_als());
  ASSERT_EQ(venster.keuzes.size(), 1u);
  EXPECT_EQ(venster.keuzes[0].naam, QStringLiteral("etc verdeler 3.amx"));
  EXPECT_EQ(bestand_naam, QStringLiteral("noname"));
  EXPECT_EQ(venster.captions_gezet, 0);
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 0);

  // Save keeps asking for a name rather than writing under the description.
  do_opslaan();
  EXPECT_EQ(venster.keuzes.size(), 2u);
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(Bestandscommandos, NeeToTheOverwriteQuestionChangesNothing) {
  bewaar_project(QStringLiteral("bestaand"), 77);
  const QByteArray voor = lees(pad(QStringLiteral("bestaand.amx")));
  bestand_naam = QStringLiteral("huidig");
  enkel_circuit.nom_stroom = 12;
  venster.antwoorden.push_back(pad(QStringLiteral("bestaand.amx")));
  test_presenter().antwoord(melding_knop2);
  EXPECT_FALSE(do_opslaan_als());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Destinationfile exists.   Overwrite?"));
  EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, 2);
  EXPECT_EQ(lees(pad(QStringLiteral("bestaand.amx"))), voor);
  EXPECT_EQ(bestand_naam, QStringLiteral("huidig"));
  EXPECT_EQ(recent_1(), QStringLiteral("ouder"));
}

TEST_F(Bestandscommandos, AFailedWriteLeavesNameCaptionsAndRecentListAsTheyWere) {
  bestand_naam = QStringLiteral("huidig");
  ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map.amx")));  // a folder cannot become the file
  venster.antwoorden.push_back(pad(QStringLiteral("map.amx")));
  EXPECT_FALSE(do_opslaan_als());
  EXPECT_EQ(bestand_naam, QStringLiteral("huidig"));
  EXPECT_EQ(venster.captions_gezet, 0);
  EXPECT_EQ(venster.recent_gevuld, 0);
  EXPECT_EQ(recent_1(), QStringLiteral("ouder"));
}

TEST_F(Bestandscommandos, SaveAsRefusesAtOnceWhileAFileOperationHoldsTheLock) {
  ASSERT_TRUE(bezig_vlag.probeer_nemen());
  EXPECT_FALSE(do_opslaan_als());
  zet_vrijgave();
  EXPECT_TRUE(venster.keuzes.empty());
  EXPECT_EQ(regels(), QStringList{QStringLiteral("There is still a file saving in progress. Please try again.")});
}

TEST_F(Bestandscommandos, SaveAsNonameWritesButKeepsTheCalculationOutOfTheRecentList) {
  venster.antwoorden.push_back(pad(QStringLiteral("NONAME.amx")));
  EXPECT_TRUE(do_opslaan_als());
  EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("NONAME.amx"))));
  EXPECT_EQ(recent_1(), QStringLiteral("ouder"));
  EXPECT_NE(projektinfo.omschrijving, QStringLiteral("NONAME"));
}

TEST_F(Bestandscommandos, OpeningReadsTheProjectAndAFailedOpenLeavesTheWorkAsItWas) {
  bewaar_project(QStringLiteral("kabel 1"), 63);
  enkel_circuit.nom_stroom = 5;
  bestand_naam = QStringLiteral("werk");
  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("kabel 1"), -1));
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 63);
  EXPECT_EQ(bestand_naam, QStringLiteral("kabel 1"));
  EXPECT_EQ(recent_1(), QStringLiteral("kabel 1"));

  QDir().mkpath(pad(QStringLiteral("elders")));
  QFile kapot(pad(QStringLiteral("elders/kapot.amx")));
  ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
  kapot.write("761\r\nnot a project\r\n");
  kapot.close();
  enkel_circuit.nom_stroom = 40;
  for (const QString& naam : {QStringLiteral("kapot"), QStringLiteral("weg")}) {
    EXPECT_FALSE(laad_berekening(pad(QStringLiteral("elders")), naam, -1));
    EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 40) << naam.toStdString();
    EXPECT_EQ(bestand_map, map.path());
    EXPECT_EQ(bestand_naam, QStringLiteral("kabel 1"));
  }
}

TEST_F(Bestandscommandos, OpenAsksBeforeOverwritingTheShownFormAndReRunsTheScreenEvenWhenCancelled) {
  huidig_scherm = 1;  // the file keeps the screen it was saved on
  bewaar_project(QStringLiteral("p"), 50);
  int berekend = 0;
  vensterkoppelingen.bereken = [&] { ++berekend; };
  venster.berekeningsform_op_scherm = true;
  huidig_scherm = 1;
  enkel_circuit.nom_stroom = 9;

  do_openen();  // dialog cancelled
  EXPECT_EQ(berekend, 1);
  venster.antwoorden.push_back(pad(QStringLiteral("p.amx")));
  test_presenter().antwoord(melding_knop2);  // "Nee" to "Refresh all values?"
  do_openen();
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 9);
  EXPECT_EQ(berekend, 2);
  venster.antwoorden.push_back(pad(QStringLiteral("p.amx")));
  test_presenter().antwoord(melding_knop1);
  do_openen();
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 50);
  EXPECT_EQ(berekend, 3);
  EXPECT_EQ(bestand_naam, QStringLiteral("p"));
  EXPECT_EQ(venster.menu_aan.back(), std::make_pair(true, true));
}

TEST_F(Bestandscommandos, RecentEntriesOpenTheirFileAndAGoneFileIsReportedAndKept) {
  bewaar_project(QStringLiteral("oud"), 25);
  zet_in_recente_bestanden(registersleutel, map.path(), QStringLiteral("oud"), QStringLiteral("AMX"));
  zet_in_recente_bestanden(registersleutel, map.path(), QStringLiteral("verdwenen"), QStringLiteral("amx"));
  enkel_circuit.nom_stroom = 1;

  do_open_lastfile(QStringLiteral("menu_path_1"), QStringLiteral("menu_file_1"), QStringLiteral("menu_ext_1"), true);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(1), QStringLiteral("File: ") + pad(QStringLiteral("verdwenen.amx")));
  EXPECT_EQ(recent_1(), QStringLiteral("verdwenen"));

  do_open_lastfile(QStringLiteral("menu_path_2"), QStringLiteral("menu_file_2"), QStringLiteral("menu_ext_2"), true);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 25);
  EXPECT_EQ(bestand_naam, QStringLiteral("oud"));

  // An empty slot only gives the menus back.
  venster.menu_aan.clear();
  do_open_lastfile(QStringLiteral("menu_path_19"), QStringLiteral("menu_file_19"), QStringLiteral("menu_ext_19"), true);
  EXPECT_EQ(venster.menu_aan, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST_F(Bestandscommandos, SaveWritesUnderTheNameAndItsNoticeCanCancelOrBeSwitchedOff) {
  bestand_naam = QStringLiteral("eigen");
  getoond_melding_100 = 0;
  test_presenter().antwoord(melding_knop2);  // "annuleren"
  do_opslaan();
  EXPECT_FALSE(QFileInfo::exists(pad(QStringLiteral("eigen.amx"))));
  test_presenter().antwoord(melding_knop3);  // "niet meer tonen"
  do_opslaan();
  EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("eigen.amx"))));
  EXPECT_EQ(getoond_melding_100, 1);
  test_presenter().wis();
  do_opslaan();
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_TRUE(venster.keuzes.empty());
}

TEST_F(Bestandscommandos, NewAsksOnlyWhenAModuleHoldsACalculationAndCancelResetsNothing) {
  soort_module_1 = true;
  enkel_circuit.nom_stroom = 321;
  bestand_naam = QStringLiteral("werk");
  test_presenter().antwoord(melding_knop2);
  EXPECT_FALSE(do_nieuwe_berekening(true, false, -1));
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 321);
  EXPECT_EQ(bestand_naam, QStringLiteral("werk"));

  huidig_scherm = 12;
  ASSERT_TRUE(do_nieuwe_berekening(true, false, -1));
  EXPECT_NE(enkel_circuit.nom_stroom, 321);
  EXPECT_EQ(bestand_naam, QStringLiteral("noname"));
  EXPECT_EQ(huidig_scherm, 0);  // Clear forgets the screen; New keeps it
  EXPECT_TRUE(venster.hoofdcaption.endsWith(QString(9, QLatin1Char(' '))));

  soort_module_1 = false;
  test_presenter().wis();
  huidig_scherm = 12;
  EXPECT_TRUE(do_nieuwe_berekening(true, true, -1));
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(huidig_scherm, 12);
}

TEST_F(Bestandscommandos, TheScreenOnShowIsRunAgainByItsNumber) {
  std::vector<int> gedaan;
  vensterkoppelingen.bereken = [&] { gedaan.push_back(1); };
  vensterkoppelingen.toon_verdere_resultaten = [&](int tab) { gedaan.push_back(12 + tab); };
  vensterkoppelingen.toon_rekenmachine = [&] { gedaan.push_back(99); };
  for (int scherm : {0, 1, 12, 14, 15, 99}) {
    huidig_scherm = scherm;
    herbereken_huidig_scherm();
  }
  EXPECT_EQ(gedaan, (std::vector<int>{1, 12, 14, 1, 99}));
}

TEST(Bestandspad, TheChosenPathSplitsIntoFolderAndNameWithoutItsExtension) {
  struct Geval {
    const char* pad;
    const char* map;
    const char* naam;
  };
  for (const Geval& g : {Geval{"/home/a/kast.amx", "/home/a", "kast"}, Geval{"/home/a/kast.txt", "/home/a", "kast"},
                         Geval{"/kast.amx", "/", "kast"}, Geval{"/home/a/kast", "/home/a", "kast"},
                         Geval{"/home/a/v1.2 kast.amx", "/home/a", "v1.2 kast"}}) {
    QString map, naam;
    splits_bestandspad(QString::fromUtf8(g.pad), map, naam);
    EXPECT_EQ(map, QString::fromUtf8(g.map)) << g.pad;
    EXPECT_EQ(naam, QString::fromUtf8(g.naam)) << g.pad;
  }
}
