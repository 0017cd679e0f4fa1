// The user never loses work: every command that replaces or ends the project in memory asks first and keeps
// it on Cancel, "Nee" or a save that fails; a failed save leaves the file on disk whole and is never taken
// for a success; the .bak and the .bk hold what they promise and read back.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <sys/stat.h>
#include <thread>

#include "app/bestandscommandos.h"
#include "app/menus.h"
#include "app_form_test_hulp.h"
#include "common/tekstbestand.h"
#include "gestart_programma.h"
#include "model/meldingvlaggen.h"
#include "projectfile/projectbestand.h"
#include "volle_schijf.h"

namespace {

class Werkbehoud : public GestartProgramma {
 protected:
  void SetUp() override {
    GestartProgramma::SetUp();
    hoofd->stoppen = [this] { ++gestopt; };
    getoond_melding_100 = 1;  // Save writes without its notice
  }
  void TearDown() override {
    // An ended program keeps the file lock for good; the next test starts without it.
    if (gestopt > 0) zet_vrijgave();
    GestartProgramma::TearDown();
  }
  // Waits (really, off the counted test clock) until the background copy has freed the lock.
  static void wacht_op_backup() {
    while (bezig_vlag.bezet()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The project in memory: the ambient temperature, typed as the user does.
  void typ_temperatuur(int graden) { typ(form->CbB_omg_temp, QString::number(graden)); }
  static double temperatuur() { return enkel_kabel.temp_amb; }
  static std::vector<QString> fouten() {
    std::vector<QString> r;
    for (const auto& m : test_presenter().meldingen)
      if (m.args.soort == melding_fout) r.push_back(m.regel(0) + QLatin1Char(' ') + m.regel(1));
    return r;
  }
  QStringList bestanden() const { return QDir(map.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  int gestopt = 0;
};

}  // namespace

// File > Exit and the window's close ask the same question. Only "Exit" or a save that wrote the file ends
// the program; Cancel, a cancelled save dialog, "Nee" to replacing a file and a save the full disk breaks
// keep it running with the project in memory, and the file already on disk stays byte for byte.
TEST_F(Werkbehoud, ExitEndsOnlyAfterExitOrASaveThatWrote) {
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("kast")), QStringLiteral(".amx"), true));
  const QByteArray op_schijf = lees(pad(QStringLiteral("kast.amx")));
  typ_temperatuur(47);

  struct Geval {
    const char* wat;
    int antwoord;         // to the exit question
    const char* bestand;  // chosen in the save dialog; empty: cancelled
    bool vervangen;       // "Ja" to replacing an existing file
    rlim_t schijf;        // bytes a file may grow to; 0: no limit
  };
  const rlim_t vol = static_cast<rlim_t>(op_schijf.size() / 2);
  const Geval gevallen[] = {
      {"cancel", melding_knop3, "", false, 0},
      {"save, dialog cancelled", melding_knop2, "", false, 0},
      {"save, no to replacing", melding_knop2, "kast.amx", false, 0},
      {"save as a new file, disk full", melding_knop2, "nieuw.amx", false, vol},
      {"save over the project, disk full", melding_knop2, "kast.amx", true, vol},
  };
  for (const bool sluiten : {false, true}) {
    for (const Geval& g : gevallen) {
      const std::string wat = std::string(sluiten ? "close: " : "menu: ") + g.wat;
      test_presenter().wis();
      test_presenter().antwoord(g.antwoord);
      if (*g.bestand)
        bij_volgende_bestandsdialoog(pad(QString::fromUtf8(g.bestand)));
      else if (g.antwoord == melding_knop2)
        bij_volgende_bestandsdialoog(QString());
      if (QByteArray(g.bestand) == "kast.amx")
        test_presenter().antwoord(g.vervangen ? melding_knop1 : melding_knop2);
      {
        std::unique_ptr<VolleSchijf> schijf = g.schijf ? std::make_unique<VolleSchijf>(g.schijf) : nullptr;
        if (sluiten)
          hoofd->close();
        else
          hoofd->MNU_exit1->trigger();
      }
      EXPECT_EQ(gestopt, 0) << wat;
      EXPECT_TRUE(hoofd->isVisible()) << wat;
      EXPECT_DOUBLE_EQ(temperatuur(), 47) << wat;
      EXPECT_EQ(bestand_naam, QStringLiteral("noname")) << wat;
      EXPECT_EQ(lees(pad(QStringLiteral("kast.amx"))), op_schijf) << wat;
      EXPECT_FALSE(bezig_vlag.bezet()) << wat;
      // A save the disk broke says so, with the reason.
      EXPECT_EQ(fouten().empty(), g.schijf == 0) << wat;
      if (g.schijf) { EXPECT_TRUE(fouten().back().contains(geef_io_fouttekst(EFBIG))) << wat; }
    }
  }
  // Neither a cut-off new file nor a temporary copy was left.
  EXPECT_EQ(bestanden(), QStringList{QStringLiteral("kast.amx")});

  test_presenter().wis();
  test_presenter().antwoord(melding_knop2);
  bij_volgende_bestandsdialoog(pad(QStringLiteral("laatste.amx")));
  hoofd->close();
  EXPECT_FALSE(hoofd->isVisible());
  EXPECT_EQ(gestopt, 1);
  EXPECT_TRUE(fouten().empty());
  enkel_kabel.temp_amb = 30;
  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("laatste"), -1));
  EXPECT_DOUBLE_EQ(temperatuur(), 47);
}

// New, Clear, Open and a recent file each ask before they replace the project; "Annuleren" or "Nee", or a
// cancelled dialog, keeps the project and its name.
TEST_F(Werkbehoud, EveryCommandThatReplacesTheProjectAsksFirst) {
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("ander")), QStringLiteral(".amx"), true));
  zet_in_recente_bestanden(registersleutel, map.path(), QStringLiteral("ander"), QStringLiteral("amx"));
  vul_lastfiles_menu(registersleutel, 20);
  typ_temperatuur(47);

  struct Commando {
    const char* wat;
    std::function<void()> doe;
    bool dialoog;
  };
  Tkabelmnu_form* h = hoofd.get();
  const Commando commandos[] = {
      {"new", [h] { h->MNU_New1->trigger(); }, false},
      {"clear", [h] { h->SB_clearvariablesonly->click(); }, false},
      {"open", [h] { h->MNU_Open1->trigger(); }, true},
      {"recent file", [h] { h->MNU_lastfile[1]->trigger(); }, false},
  };
  for (const Commando& c : commandos) {
    if (c.dialoog) {
      bij_volgende_bestandsdialoog(QString());
      c.doe();
      EXPECT_DOUBLE_EQ(temperatuur(), 47) << c.wat << ": dialog cancelled";
      bij_volgende_bestandsdialoog(pad(QStringLiteral("ander.amx")));
    }
    test_presenter().wis();
    test_presenter().antwoord(melding_knop2);  // "Annuleren" or "Nee"
    c.doe();
    ASSERT_FALSE(test_presenter().meldingen.empty()) << c.wat << ": nothing was asked";
    EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_vraag) << c.wat;
    EXPECT_DOUBLE_EQ(temperatuur(), 47) << c.wat;
    EXPECT_EQ(bestand_naam, QStringLiteral("noname")) << c.wat;
  }
}

// Save keeps the previous file as .bak, the background copy goes to .bk and never to the project, and both
// read back once renamed to a project. Open takes the file the user chose: a typed "kast.bak" is not
// answered with kast.amx (whose next save would also replace that very .bak).
TEST_F(Werkbehoud, TheBakAndTheBkHoldWhatTheyPromiseAndOpenTakesOnlyTheFileChosen) {
  typ_temperatuur(40);
  typ_in_bestandsdialoog(pad(QStringLiteral("kast.amx")));
  hoofd->MNU_Saveas1->trigger();
  ASSERT_EQ(bestand_naam, QStringLiteral("kast"));
  typ_temperatuur(45);
  hoofd->MNU_Save1->trigger();
  const QByteArray project = lees(pad(QStringLiteral("kast.amx")));

  schrijf_registry_string(registersleutel, QStringLiteral("backupmakenbyberekenen"), QStringLiteral("TRUE"));
  typ_temperatuur(47);
  form->B_calculate->click();
  wacht_op_backup();
  EXPECT_EQ(lees(pad(QStringLiteral("kast.amx"))), project);
  EXPECT_EQ(bestanden(),
            (QStringList{QStringLiteral("kast.amx"), QStringLiteral("kast.bak"), QStringLiteral("kast.bk")}));

  test_presenter().wis();
  test_presenter().antwoord(melding_knop1);  // "Refresh all values?": yes
  typ_in_bestandsdialoog(pad(QStringLiteral("kast.bak")));
  hoofd->MNU_Open1->trigger();
  EXPECT_DOUBLE_EQ(temperatuur(), 47) << "kast.amx (45) was opened for kast.bak";
  EXPECT_EQ(fouten().size(), 1u);
  wacht_op_backup();  // the run after the refused open made its copy again

  struct Kopie {
    const char* van;
    double temperatuur;
  };
  for (const Kopie& k : {Kopie{"kast.bak", 40}, Kopie{"kast.bk", 47}}) {
    const QString naam = QStringLiteral("terug_") + QString::fromUtf8(k.van).mid(5);
    ASSERT_TRUE(QFile::copy(pad(QString::fromUtf8(k.van)), pad(naam + QStringLiteral(".amx"))));
    typ_temperatuur(30);
    test_presenter().antwoord(melding_knop1);
    typ_in_bestandsdialoog(pad(naam + QStringLiteral(".amx")));
    hoofd->MNU_Open1->trigger();
    EXPECT_DOUBLE_EQ(temperatuur(), k.temperatuur) << k.van;
    EXPECT_EQ(bestand_naam, naam) << k.van;
  }
}

// Save as asks before it replaces whatever already holds the name, also what it cannot read as a project
// (a colleague's file closed to this user; here a pipe, which a test run with every right can still stand in
// for): the new file is renamed over it. "Nee" keeps it and the calculation's name.
TEST_F(Werkbehoud, SaveAsAsksBeforeReplacingWhatItCannotRead) {
  const QString gedeeld = pad(QStringLiteral("gedeeld.amx"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(gedeeld).constData(), 0600), 0);
  typ_temperatuur(47);
  test_presenter().wis();
  test_presenter().antwoord(melding_knop2);  // "Nee"
  typ_in_bestandsdialoog(gedeeld);
  hoofd->MNU_Saveas1->trigger();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u) << "replaced without a question";
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_vraag);
  EXPECT_EQ(QFileInfo(gedeeld).isFile(), false);
  EXPECT_TRUE(QFileInfo::exists(gedeeld));
  EXPECT_EQ(bestand_naam, QStringLiteral("noname"));
}
