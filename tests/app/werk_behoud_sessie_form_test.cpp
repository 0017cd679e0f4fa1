// Whole sessions in the started program: a save that may not write where the user chose says so, keeps
// the work in memory and leaves the file on disk as it was; an open that cannot take a file keeps the
// project as it was and says why.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <cerrno>
#include <functional>

#include "app/bestandscommandos.h"
#include "app_form_test_hulp.h"
#include "common/tekstbestand.h"
#include "gestart_programma.h"
#include "model/meldingvlaggen.h"
#include "projectfile/projectbestand.h"

namespace {

class WerkBehoudSessie : public GestartProgramma {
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
  void typ_temperatuur(int graden) { typ(form->CbB_omg_temp, QString::number(graden)); }
  static double temperatuur() { return enkel_kabel.temp_amb; }
  static QStringList fouten() {
    QStringList r;
    for (const auto& m : test_presenter().meldingen)
      if (m.args.soort == melding_fout) r << m.regel(0) + QLatin1Char(' ') + m.regel(1);
    return r;
  }
  QStringList bestanden() const { return QDir(map.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  int gestopt = 0;
};

}  // namespace

// A project file marked read-only is kept as it is by Save, by Save as answered "Ja" and by the exit
// question's Save: each says why, the program goes on with the typed values, and saving under another
// name still works.
TEST_F(WerkBehoudSessie, AReadOnlyProjectIsNeverReplaced) {
  const QString bestand = pad(QStringLiteral("kast.amx"));
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("kast")), QStringLiteral(".amx"), true));
  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("kast"), -1));
  const QByteArray op_schijf = lees(bestand);
  const auto alleen_lezen = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(bestand, alleen_lezen));
  typ_temperatuur(47);

  Tkabelmnu_form* h = hoofd.get();
  struct Geval {
    const char* wat;
    std::function<void()> doe;
  };
  const Geval gevallen[] = {
      {"save", [h] { h->MNU_Save1->trigger(); }},
      {"save as, yes to replacing",
       [this, h, bestand] {
         test_presenter().antwoord(melding_knop1);
         typ_in_bestandsdialoog(bestand);
         h->MNU_Saveas1->trigger();
       }},
      {"close, save, yes to replacing",
       [this, h, bestand] {
         test_presenter().antwoord(melding_knop2);
         typ_in_bestandsdialoog(bestand);
         test_presenter().antwoord(melding_knop1);
         h->close();
       }},
  };
  for (const Geval& g : gevallen) {
    test_presenter().wis();
    g.doe();
    ASSERT_EQ(fouten().size(), 1) << g.wat;
    EXPECT_TRUE(fouten()[0].contains(geef_io_fouttekst(EACCES)))
        << g.wat << ": " << fouten()[0].toStdString();
    EXPECT_EQ(lees(bestand), op_schijf) << g.wat;
    EXPECT_FALSE(QFile::permissions(bestand) & QFile::WriteOwner) << g.wat;
    EXPECT_EQ(gestopt, 0) << g.wat;
    EXPECT_TRUE(hoofd->isVisible()) << g.wat;
    EXPECT_DOUBLE_EQ(temperatuur(), 47) << g.wat;
    EXPECT_EQ(bestand_naam, QStringLiteral("kast")) << g.wat;
  }
  EXPECT_EQ(bestanden(), (QStringList{QStringLiteral("kast.amx"), QStringLiteral("kast.bak")}));

  test_presenter().wis();
  typ_in_bestandsdialoog(pad(QStringLiteral("kopie.amx")));
  hoofd->MNU_Saveas1->trigger();
  EXPECT_TRUE(fouten().empty());
  EXPECT_EQ(bestand_naam, QStringLiteral("kopie"));
  enkel_kabel.temp_amb = 30;
  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("kopie"), -1));
  EXPECT_DOUBLE_EQ(temperatuur(), 47);
}

// Open with a file the program cannot take keeps the project in memory, its name and the window caption.
// A file of a newer format is said to be one, not a damaged file.
TEST_F(WerkBehoudSessie, AFileThatCannotBeOpenedKeepsTheProjectAndSaysWhy) {
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("kast")), QStringLiteral(".amx"), true));
  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("kast"), -1));
  typ_temperatuur(47);
  const QString kop = hoofd->windowTitle();

  struct Geval {
    const char* wat;
    QByteArray inhoud;
    const char* melding;
  };
  const Geval gevallen[] = {
      {"empty", QByteArray(), "The calculation file is damaged"},
      {"cut off after its head", QByteArray("761\r\n7.6.1-0\r\n"), "The calculation file is damaged"},
      {"newer format", QByteArray("762\r\n7.7.0-1\r\n"),
       "The calculation file was made by a newer version of AMPORA and has not been loaded"},
  };
  for (const Geval& g : gevallen) {
    QFile f(pad(QStringLiteral("ander.amx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(g.inhoud);
    f.close();
    test_presenter().wis();
    test_presenter().antwoord(melding_knop1);  // "Refresh all values?": yes
    typ_in_bestandsdialoog(f.fileName());
    hoofd->MNU_Open1->trigger();
    ASSERT_EQ(fouten().size(), 1) << g.wat;
    EXPECT_TRUE(fouten()[0].startsWith(QString::fromUtf8(g.melding)))
        << g.wat << ": " << fouten()[0].toStdString();
    EXPECT_DOUBLE_EQ(temperatuur(), 47) << g.wat;
    EXPECT_EQ(bestand_naam, QStringLiteral("kast")) << g.wat;
    EXPECT_EQ(bestand_map, map.path()) << g.wat;
    EXPECT_EQ(hoofd->windowTitle(), kop) << g.wat;
  }
}

// Save as names the file as typed: a name with a dot of its own ("Kast B.1.2", a panel's number) gets
// ".amx" after it. Cut at its last dot it became "Kast B", another panel's project, which the "Ja" to
// the question about that other name then replaced.
TEST_F(WerkBehoudSessie, SaveAsKeepsADottedNameWhole) {
  typ_temperatuur(40);
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("Kast B")), QStringLiteral(".amx"), true));
  const QByteArray ander = lees(pad(QStringLiteral("Kast B.amx")));
  typ_temperatuur(47);
  test_presenter().wis();
  test_presenter().antwoord(melding_knop1);  // "Ja", should a question come
  typ_in_bestandsdialoog(pad(QStringLiteral("Kast B.1.2")));
  hoofd->MNU_Saveas1->trigger();
  for (const auto& m : test_presenter().meldingen)
    EXPECT_NE(m.args.soort, melding_vraag) << m.regel(0).toStdString();
  EXPECT_TRUE(fouten().isEmpty());
  EXPECT_EQ(lees(pad(QStringLiteral("Kast B.amx"))), ander);
  EXPECT_EQ(bestand_naam, QStringLiteral("Kast B.1.2"));
  enkel_kabel.temp_amb = 30;
  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("Kast B.1.2"), -1));
  EXPECT_DOUBLE_EQ(temperatuur(), 47);
}
