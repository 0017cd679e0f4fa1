#include "app/afsluiten.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <thread>

#include "app/achtergrondbackup.h"
#include "app_hulp.h"
#include "projectfile/projectbestand.h"

namespace {

class Afsluiten : public AppTest {
 protected:
  void maak_tijdelijk(int n, bool bestaat) {
    tijdelijke_bestanden[n] = pad(QStringLiteral("tmp%1.dat").arg(n));
    if (!bestaat) return;
    QFile f(tijdelijke_bestanden[n]);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
};

// Waits (really, off the counted test clock) until the background copy has freed the lock.
void wacht_op_backup() {
  while (bezig_vlag.bezet()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

TEST_F(Afsluiten, ExitDeletesTheTemporaryFilesSkippingOnesAlreadyGoneAndEndsTheProgram) {
  maak_tijdelijk(1, true);
  maak_tijdelijk(2, false);
  maak_tijdelijk(3, true);
  tijdelijke_bestanden_aantal = 3;
  huidig_scherm = 1;
  test_presenter().antwoord(melding_knop1);
  EXPECT_TRUE(do_vraag_afsluiten());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const OpgenomenMelding& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.regel(0), QStringLiteral("Do you want to exit AMPORA, or save the data first?"));
  EXPECT_EQ(m.knop(0), QStringLiteral("&Exit"));
  EXPECT_EQ(m.getoond.focus, 3);
  EXPECT_FALSE(QFileInfo::exists(tijdelijke_bestanden[1]));
  EXPECT_FALSE(QFileInfo::exists(tijdelijke_bestanden[3]));
  EXPECT_EQ(venster.beeindigd, 1);
  EXPECT_EQ(huidig_scherm, 0);
  EXPECT_TRUE(bezig_vlag.bezet());  // taken for good: nothing writes after the exit
  zet_vrijgave();
  tijdelijke_bestanden_aantal = 0;
}

TEST_F(Afsluiten, CancelOrACancelledSaveKeepsTheProgramRunningAndForgetsTheScreen) {
  for (int antwoord : {melding_knop3, melding_knop2}) {
    huidig_scherm = 1;
    test_presenter().antwoord(antwoord);
    EXPECT_FALSE(do_vraag_afsluiten());
    EXPECT_EQ(huidig_scherm, 0);
  }
  EXPECT_EQ(venster.keuzes.size(), 1u);  // Save opened the save dialog, which was cancelled
  EXPECT_EQ(venster.beeindigd, 0);
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(Afsluiten, SaveThenExitWritesTheProjectFirst) {
  venster.antwoorden.push_back(pad(QStringLiteral("laatste.amx")));
  test_presenter().antwoord(melding_knop2);
  EXPECT_TRUE(do_vraag_afsluiten());
  EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("laatste.amx"))));
  EXPECT_EQ(venster.beeindigd, 1);
}

TEST_F(Afsluiten, ExitWaitsForTheBackgroundCopyToBeWritten) {
  schrijf_registry_string(registersleutel, QStringLiteral("backupmakenbyberekenen"), QStringLiteral("true"));
  bestand_naam = QStringLiteral("lopend");
  do_backup_inbackgroud_while_calculate();
  test_presenter().antwoord(melding_knop1);
  EXPECT_TRUE(do_vraag_afsluiten());
  EXPECT_TRUE(QFileInfo::exists(pad(QStringLiteral("lopend.bk"))));
  zet_vrijgave();
}

namespace {

class Achtergrondbackup : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    bestand_naam = QStringLiteral("kast");
  }
  QString bk() const { return pad(QStringLiteral("kast.bk")); }
  void zet_schakelaar(const QString& waarde) {
    schrijf_registry_string(registersleutel, QStringLiteral("backupmakenbyberekenen"), waarde);
  }
};

}  // namespace

TEST_F(Achtergrondbackup, OnlyANamedCalculationWithTheSwitchOnGetsABackup) {
  struct Geval {
    const char* naam;
    const char* schakelaar;
    bool backup;
  };
  for (const Geval& g : {Geval{"kast", "true", true}, Geval{"kast", "True", true}, Geval{"kast", "false", false},
                         Geval{"kast", "1", false}, Geval{"kast", "", false}, Geval{"NoName", "TRUE", false}}) {
    QFile::remove(bk());
    getoond_tip_071 = 0;
    test_presenter().wis();
    bestand_naam = QString::fromUtf8(g.naam);
    zet_schakelaar(QString::fromUtf8(g.schakelaar));
    do_backup_inbackgroud_while_calculate();
    wacht_op_backup();
    EXPECT_EQ(QFileInfo::exists(bk()), g.backup) << g.naam << " " << g.schakelaar;
    EXPECT_EQ(test_presenter().meldingen.size(), g.backup ? 1u : 0u) << g.naam << " " << g.schakelaar;
  }
}

TEST_F(Achtergrondbackup, TheCopyIsTheProjectAsItStoodBeforeTheRunWithoutTheNotes) {
  zet_schakelaar(QStringLiteral("TRUE"));
  enkel_circuit.nom_stroom = 123.5;
  notitieblok1.zet_regels({QStringLiteral("geheime notitie")});
  const QByteArray verwacht = maak_projectinhoud(true);
  do_backup_inbackgroud_while_calculate();
  enkel_circuit.nom_stroom = 999;  // the run writes its results while the copy is written
  wacht_op_backup();
  EXPECT_EQ(lees(bk()), verwacht);
  EXPECT_FALSE(lees(bk()).contains("geheime notitie"));
  EXPECT_TRUE(test_platform().stops.empty());
  wis_notitieblok1();
}

TEST_F(Achtergrondbackup, TheExplanationShowsUntilNotAgainAndOpenHelpShowsItAgain) {
  zet_schakelaar(QStringLiteral("TRUE"));
  getoond_tip_071 = 0;
  test_presenter().antwoord(melding_knop3);  // open help
  test_presenter().antwoord(melding_knop2);  // niet meer tonen
  do_backup_inbackgroud_while_calculate();
  wacht_op_backup();
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(1), QStringLiteral("The file name is: ") + bk());
  EXPECT_EQ(test_presenter().helptags, std::vector<QString>{QStringLiteral("Instellingen_algemeen.CB_backupmakenbyberekenen")});
  EXPECT_EQ(getoond_tip_071, 1);
  test_presenter().wis();
  do_backup_inbackgroud_while_calculate();
  wacht_op_backup();
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(Achtergrondbackup, AFailedCopyIsReportedLaterOnTheUserInterfaceThreadAndFreesTheLock) {
  zet_schakelaar(QStringLiteral("TRUE"));
  bestand_map = pad(QStringLiteral("weg"));  // the folder is gone
  do_backup_inbackgroud_while_calculate();
  wacht_op_backup();
  EXPECT_TRUE(test_presenter().meldingen.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("The backup could not be written:"));
}
