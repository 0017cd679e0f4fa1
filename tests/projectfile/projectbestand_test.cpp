#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <QTemporaryDir>

#include "common/notities.h"
#include "common/register.h"
#include "common/tekstbestand.h"
#include "model/gedeelde_waarden.h"
#include "model/landregels.h"
#include "model/undo.h"
#include "project_hulp.h"
#include "projectfile/formaten.h"
#include "scripted_presenter.h"
#include "test_platform.h"
#include "volle_schijf.h"

namespace {

class Projectbestand : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    schermfactor = 1.0;
    pad = map.filePath(QStringLiteral("project"));
  }
  QString amx() const { return pad + QStringLiteral(".amx"); }
  bool laad(const std::function<void()>& standaard = {}) {
    return do_laad_berekeningsbestand(map.path(), QStringLiteral("project"), -1, standaard);
  }
  // The stored state of the whole project, as the writer sees it.
  static QByteArray toestand() { return maak_projectinhoud(false); }

  QTemporaryDir map;
  QString pad;
};

// Line index (0-based) of the n-th line equal to `regel`, counted from the end when n < 0.
int regel_van(const QList<QByteArray>& regels, const QByteArray& regel, int n) {
  int gevonden = 0;
  if (n < 0) {
    for (int i = int(regels.size()) - 1; i >= 0; --i)
      if (regels[i] == regel && ++gevonden == -n) return i;
  } else {
    for (int i = 0; i < regels.size(); ++i)
      if (regels[i] == regel && ++gevonden == n) return i;
  }
  return -1;
}

}  // namespace

TEST_F(Projectbestand, AProjectWithVariedValuesEverywhereReadsBackIdentically) {
  maak_gevuld_project(1);
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  const QByteArray a = lees_bytes(amx());
  EXPECT_TRUE(a.startsWith("761\r\n7.6.1-"));
  EXPECT_TRUE(a.endsWith("second pad\r\n-#-#-#-#-#-#-#-#-#-\r\nend_of_all_memos\r\n"));

  // Everything the file holds is scrambled after the check and before the read: only the file can
  // bring the values back.
  bool standaard_gezet = false;
  ASSERT_TRUE(laad([&] {
    standaard_gezet = true;
    vul_project(2);
    zet_notitieregels(1, {});
  }));
  EXPECT_TRUE(standaard_gezet);
  EXPECT_FALSE(test_platform().wachtcursor) << "the busy cursor goes with the load and the save";
  EXPECT_GT(test_platform().cursorwissels, 0);
  EXPECT_TRUE(toestand() == a) << eerste_verschil(a, toestand());
  EXPECT_EQ(notitieblok1.regels().value(1), QStringLiteral("-#-#-#-#-#-#-#-#-#-"));
  EXPECT_EQ(bestand_versietekst, versietekst);
  EXPECT_FALSE(notities_gewijzigd);
  for (const auto& m : test_presenter().meldingen)
    if (m.args.soort != melding_vraag)
      ADD_FAILURE() << m.regel(0).toStdString();  // tips may be offered again
}

// A project saved in Japan and opened in the Netherlands is calculated with Japan's fuse conventions
// (I2 <= 1.25 Iz at 10000 s), as choosing Japan gives them; and the other way round.
TEST_F(Projectbestand, AProjectOfAnotherCountryBringsItsFuseConventions) {
  const struct {
    int bestand, nu;
    double factor, tijd;
  } gevallen[] = {{30, 0, 1.25, 10000.0}, {0, 30, 1.45, 3600.0}};
  for (const auto& g : gevallen) {
    land_index = g.bestand;
    ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
    land_index = g.nu;
    zet_zekeringconventies_land();
    ASSERT_TRUE(laad());
    EXPECT_EQ(land_index, g.bestand);
    EXPECT_DOUBLE_EQ(factor_I2, g.factor);
    EXPECT_DOUBLE_EQ(conventionele_tijd, g.tijd);
    test_presenter().meldingen.clear();
  }
  land_index = 0;
  zet_zekeringconventies_land();
}

TEST_F(Projectbestand, DamagedFilesAreRefusedWithTheirLineAndChangeNothing) {
  maak_gevuld_project(3);
  const QByteArray goed = maak_projectinhoud(false);
  const QList<QByteArray> regels = goed.split('\n');
  auto met = [&](int index, const QByteArray& tekst) {
    QList<QByteArray> r = regels;
    r[index] = tekst + '\r';
    return r.join('\n');
  };
  auto tot = [&](int index) {  // the file cut before line index
    return regels.mid(0, index).join('\n') + '\n';
  };
  const int laatste_blok = regel_van(regels, "end_of_do_load_basis_amx_circuit_\r", -1);
  const int stamkabel_nr_regel = laatste_blok + 1 + 55;
  const int einde_data = regel_van(regels, "end_of_all_data\r", -1);  // a text may read the same
  const int eerste_aanvulling = regel_van(regels, "+1\r", 1);
  const int memo1 = regel_van(regels, "MEMO1\r", -1);
  const int memo2 = regel_van(regels, "MEMO2\r", -1);
  const int einde_memos = regel_van(regels, "end_of_all_memos\r", -1);
  // The single cable's size system: the line that changes with it alone.
  const int maatsysteem = [&] {
    const int was = enkel_kabel.is_awg;
    enkel_kabel.is_awg = was == 2 ? 1 : 2;
    const QList<QByteArray> ander = maak_projectinhoud(false).split('\n');
    enkel_kabel.is_awg = was;
    for (int i = 0; i < regels.size() && i < ander.size(); ++i)
      if (regels[i] != ander[i]) return i;
    return -1;
  }();
  ASSERT_GT(maatsysteem, 0);
  struct Geval {
    const char* wat;
    QByteArray inhoud;
    int regel;  // 1-based line of the message
  };
  const Geval gevallen[] = {
      {"a size system the size tables do not have", met(maatsysteem, "4"), maatsysteem + 1},
      {"cut inside the first block", tot(50), 51},
      {"cut inside the network tables", tot(einde_data - 300000), einde_data - 300000 + 1},
      {"cut before the end marker", tot(einde_data), einde_data + 1},
      {"a real with a comma", met(17, "12,5"), 18},             // R/X of the first circuit
      {"text where a whole number belongs", met(19, "x"), 20},  // its voltage
      {"trunk cable number out of range", met(stamkabel_nr_regel, "2001"), stamkabel_nr_regel + 1},
      {"too many branches", met(stamkabel_nr_regel + 1, "55"), stamkabel_nr_regel + 2},
      {"block end marker changed", met(laatste_blok, "end_of_do_load_basis"), laatste_blok + 1},
      {"end-of-data line changed", met(einde_data, "end_of_all"), einde_data + 1},
      {"a Boolean that is neither TRUE nor FALSE", met(12, "yes"), 13},
      {"a Boolean with a blank after it", met(12, "TRUE "), 13},
      {"a whole number with more after it", met(19, "4 00"), 20},
      {"a real with more after it", met(17, " 1.00000000000000E+0000 5"), 18},
      {"an extension marker changed", met(eerste_aanvulling, "+1x"), eerste_aanvulling + 1},
      {"an extension marker without its sign", met(eerste_aanvulling, "1"), eerste_aanvulling + 1},
      {"cut right after the first notes marker", tot(memo1 + 1), memo1 + 2},
      {"cut inside the first notes pad", tot(memo1 + 2), memo1 + 3},
      {"cut right after the second notes marker", tot(memo2 + 1), memo2 + 2},
      {"cut before the end of the notes", tot(einde_memos), einde_memos + 1},
      {"no notes marker after the data", met(einde_data + 1, "MEMO3"), einde_data + 2},
  };
  const QByteArray voor = toestand();
  const QStringList notities_voor = notitieblok1.regels();
  wis_alle_historie();
  const int undo_voor = undo_aantal;
  for (const Geval& g : gevallen) {
    test_presenter().wis();
    test_platform().wis();
    schrijf_bytes(amx(), g.inhoud);
    bool standaard_gezet = false;
    EXPECT_FALSE(laad([&] { standaard_gezet = true; })) << g.wat;
    EXPECT_FALSE(standaard_gezet) << g.wat;
    ASSERT_EQ(test_presenter().meldingen.size(), 1u) << g.wat;
    const auto& m = test_presenter().meldingen[0];
    EXPECT_EQ(m.args.soort, melding_fout);
    EXPECT_TRUE(m.args.tekst[1][0].startsWith(QStringLiteral("The calculation file is damaged")));
    EXPECT_TRUE(m.args.tekst[1][1].contains(QString::number(g.regel)))
        << g.wat << ": " << m.args.tekst[1][1].toStdString();
    EXPECT_FALSE(bezig_vlag.bezet());
    EXPECT_FALSE(test_platform().wachtcursor) << g.wat;
    EXPECT_EQ(undo_aantal, undo_voor) << g.wat << ": a refused load leaves the undo history alone";
  }
  EXPECT_EQ(toestand(), voor);
  EXPECT_EQ(notitieblok1.regels(), notities_voor);
}

TEST_F(Projectbestand, OlderAndUnknownFormatsAreNotReadAndChangeNothing) {
  maak_gevuld_project(4);
  const QByteArray voor = toestand();
  struct Geval {
    QByteArray regel1;
    size_t meldingen;
    QString reden;  // English second line of the last message
    bool nieuwer = false;
  };
  // An older format is announced and converted; this one ends after its first line. A first line that
  // names no format is refused with one error naming the line; one above the current format is a newer
  // version's file, not a damaged one.
  const QString beschadigd =
      QStringLiteral("The calculation file is damaged and has not been loaded: ") + amx();
  const QString nieuwer = QStringLiteral("The calculation file was made by a newer version of AMPORA and has not "
                                         "been loaded: ") +
                          amx();
  const Geval gevallen[] = {
      {"564", 3, QString()},
      {"600", 3, QString()},
      {"755", 1, QStringLiteral("Line 1: not a format of a calculation file: \"755\"")},
      {"999", 1, QStringLiteral("Format 999; this version reads formats up to 761."), true},
      {"abc", 1, QStringLiteral("Line 1: not a format of a calculation file: \"abc\"")},
      {"", 1, QStringLiteral("Line 1: the file is empty or starts without a format number.")},
  };
  for (const Geval& g : gevallen) {
    test_presenter().wis();
    schrijf_bytes(amx(), g.regel1 + "\r\nrest\r\n");
    EXPECT_FALSE(laad()) << g.regel1.constData();
    ASSERT_EQ(test_presenter().meldingen.size(), g.meldingen) << g.regel1.constData();
    const OpgenomenMelding& m = test_presenter().meldingen.back();
    EXPECT_EQ(m.regel(0), g.nieuwer ? nieuwer : beschadigd);
    EXPECT_EQ(m.args.soort, melding_fout);
    if (!g.reden.isEmpty()) {
      EXPECT_EQ(m.regel(1), g.reden);
    }
  }
  // A file with no bytes at all is refused the same way, once.
  test_presenter().wis();
  schrijf_bytes(amx(), QByteArray());
  EXPECT_FALSE(laad());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(1),
            QStringLiteral("Line 1: the file is empty or starts without a format number."));
  test_presenter().wis();
  EXPECT_FALSE(do_laad_berekeningsbestand(map.path(), QStringLiteral("missing"), -1));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[0][0].contains(QStringLiteral("fout 9945")));
  EXPECT_EQ(toestand(), voor);
  EXPECT_EQ(projectformaten().size(), 77u);
}

TEST_F(Projectbestand, SavingKeepsThePreviousFileAsBakAndASilentSaveWritesNoNotes) {
  maak_gevuld_project(5);
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  EXPECT_FALSE(QFile::exists(pad + QStringLiteral(".bak")));  // a new project has nothing to keep
  const QByteArray eerste = lees_bytes(amx());
  zet_notitieregels(2, {QStringLiteral("changed")});
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  EXPECT_EQ(lees_bytes(pad + QStringLiteral(".bak")), eerste);
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 2);  // no temporary file left behind

  zet_notitieregels(1, {QStringLiteral("after the save")});
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".bk"), true));
  EXPECT_EQ(lees_bytes(pad + QStringLiteral(".bak")), eerste);  // the silent save leaves .bak alone
  const QByteArray stil = lees_bytes(pad + QStringLiteral(".bk"));
  EXPECT_TRUE(stil.endsWith("end_of_all_data\r\nend_of_all_memos\r\n"));
  EXPECT_TRUE(notities_gewijzigd);  // the notes were not saved by the backup

  // A backup opened as a project: the missing notes are reported and the pads stay empty.
  test_presenter().wis();
  schrijf_bytes(amx(), stil);
  ASSERT_TRUE(laad());
  std::vector<QString> fouten;
  for (const auto& m : test_presenter().meldingen)
    if (m.args.soort == melding_fout) fouten.push_back(m.regel(0));
  ASSERT_EQ(fouten.size(), 2u);
  EXPECT_TRUE(fouten[0].endsWith(QStringLiteral("error 31443")));
  EXPECT_TRUE(fouten[1].endsWith(QStringLiteral("error 31440")));
  EXPECT_TRUE(notitieblok1.regels().isEmpty());
  EXPECT_TRUE(notitieblok2.regels().isEmpty());
}

TEST_F(Projectbestand, APadLineEqualToTheSeparatorFromAnotherWriterStaysInItsPad) {
  maak_gevuld_project(11);
  const QStringList pad1 = notitieblok1.regels(), pad2 = notitieblok2.regels();
  QByteArray inhoud = maak_projectinhoud(false);
  // Written as it stands, as a writer that does not mark such a line does.
  ASSERT_EQ(inhoud.count("\r\n&#45;#-#-#-#-#-#-#-#-#-\r\n"), 1);
  inhoud.replace("\r\n&#45;#-#-#-#-#-#-#-#-#-\r\n", "\r\n-#-#-#-#-#-#-#-#-#-\r\n");
  schrijf_bytes(amx(), inhoud);
  zet_notitieregels(1, {});
  zet_notitieregels(2, {});
  ASSERT_TRUE(laad());
  EXPECT_EQ(notitieblok1.regels(), pad1);
  EXPECT_EQ(notitieblok2.regels(), pad2);
}

TEST_F(Projectbestand, AFailedWriteReportsItLeavesWhatWasThereAndKeepsTheNotesUnsaved) {
  maak_gevuld_project(6);
  // A folder where the file should go cannot be replaced by it.
  ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("project.amx")));
  test_presenter().wis();
  EXPECT_FALSE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  EXPECT_TRUE(QFileInfo(amx()).isDir());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).startsWith(QStringLiteral("Error while file write: ")));
  EXPECT_TRUE(notities_gewijzigd);
  EXPECT_FALSE(bezig_vlag.bezet());
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(Projectbestand, ASaveOnAFullDiskKeepsTheProjectAndItsBakAndNamesTheReason) {
  maak_gevuld_project(10);
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  zet_notitieregels(1, {QStringLiteral("second version")});
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  const QByteArray project = lees_bytes(amx()), bak = lees_bytes(pad + QStringLiteral(".bak"));
  ASSERT_NE(project, bak);

  zet_notitieregels(1, {QStringLiteral("third version")});
  test_presenter().wis();
  {
    VolleSchijf vol(project.size() / 2);
    EXPECT_FALSE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  }
  EXPECT_EQ(lees_bytes(amx()), project);
  EXPECT_EQ(lees_bytes(pad + QStringLiteral(".bak")), bak);
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
  EXPECT_TRUE(notities_gewijzigd);
  bool reden_genoemd = false;
  for (const auto& m : test_presenter().meldingen)
    if (m.args.soort == melding_fout)
      reden_genoemd |= m.regel(0).contains(geef_io_fouttekst(EFBIG)) || m.regel(1).contains(geef_io_fouttekst(EFBIG));
  EXPECT_TRUE(reden_genoemd);
  EXPECT_FALSE(test_platform().wachtcursor);
  EXPECT_FALSE(bezig_vlag.bezet());
}

TEST_F(Projectbestand, WhatAKilledSaveLeftBesideTheProjectGoesAtTheNextSaveAndAtTheNextOpen) {
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
  for (const bool openen : {false, true}) {
    for (const char* n : {"project.amx.ampora-Ab12Cd.tmp", "project.bak.ampora-Ab12Cd.tmp",
                          "project.bk.ampora-x9Z0aB.tmp", "project.amx.backup", "other.amx.ampora-Ab12Cd.tmp",
                          "project.amx.ampora-Ab12C.tmp"})
      schrijf_bytes(map.filePath(QLatin1String(n)), "761\r\n7.6.1-0\r\n");
    if (openen) {
      ASSERT_TRUE(laad());
    } else {
      ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".bk"), true));
    }
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("other.amx.ampora-Ab12Cd.tmp"), QStringLiteral("project.amx"),
                           QStringLiteral("project.amx.ampora-Ab12C.tmp"), QStringLiteral("project.amx.backup"),
                           QStringLiteral("project.bk")}))
        << (openen ? "open" : "save");
  }
}

TEST_F(Projectbestand, TheBakTipIsShownUntilTheUserSaysNotAgain) {
  // A project the file holds as it is, whatever an earlier test loaded: the tip is then the only notice.
  maak_gevuld_project(8);
  getoond_tip_001 = 0;
  test_presenter().antwoord(melding_knop2);
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_tip);
  EXPECT_EQ(getoond_tip_001, 1);
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
}

TEST_F(Projectbestand, ValuesTheFileCannotHoldAreWrittenSoItReadsBackAndReportedOnce) {
  maak_gevuld_project(8);
  enkel_kabel.lengte = std::nan("");
  stamkabel_nr = 5000;
  stamkabels[3].aantal_aftakkingen = 70;
  kabel_parallel_max = -1;
  aantal_doorsneden = 0;
  netwerk_tabel.kolombreedte[2] = -4;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.args.soort, melding_waarschuwing);
  EXPECT_TRUE(m.regel(0).startsWith(QStringLiteral("4 value(s) could not be saved as they are"))) << m.regel(0).toStdString();
  // The first lies in the cable of the first circuit block.
  const QList<QByteArray> regels = lees_bytes(amx()).split('\n');
  const int kabel_kop = regel_van(regels, "------------- cable route 1 -------------\r", 1);
  const QRegularExpression eerste(QStringLiteral("^First: line (\\d+) \\(cable route 1\\): nan saved as 0\\.$"));
  const auto treffer = eerste.match(m.regel(1));
  ASSERT_TRUE(treffer.hasMatch()) << m.regel(1).toStdString();
  EXPECT_GT(treffer.captured(1).toInt(), kabel_kop + 1);

  test_presenter().wis();
  ASSERT_TRUE(laad());
  EXPECT_EQ(enkel_kabel.lengte, 0.0);
  EXPECT_EQ(stamkabel_nr, 2000);
  EXPECT_EQ(stamkabels[3].aantal_aftakkingen, 54);
  EXPECT_EQ(kabel_parallel_max, 0);
  EXPECT_EQ(aantal_doorsneden, 0);
  EXPECT_EQ(netwerk_tabel.kolombreedte[2], 0);
}

TEST_F(Projectbestand, ValuesTheReaderAdjustsComeBackAsTheFormatSays) {
  maak_gevuld_project(9);
  fo_kabeldeel = 2;
  prijs_kg_cu = 0;
  schrijf_registry_string(registersleutel, QStringLiteral("prijs_kg_cu"), QStringLiteral("7.5"));
  kabeltypen.omschr[1][0] = QString(50, QLatin1Char('x'));
  kabeltypen.omschr[2][0] = QString(44, QLatin1Char('y')) + QStringLiteral("😀 and more");  // cut inside the 😀
  rekenmachine_toestand.L_info5 = QStringLiteral("2π");
  rekenmachine_toestand.L_info6 = QStringLiteral("2p ");
  rekenmachine_toestand.L_inforesult5 = QStringLiteral("2p");
  rho_cu = 0.0175;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
  EXPECT_TRUE(lees_bytes(amx()).contains("\r\n2p\r\n"));

  for (double nu : {0.0175, 0.0172}) {
    rho_cu = nu;
    test_presenter().wis();
    ASSERT_TRUE(laad());
    EXPECT_EQ(fo_kabeldeel, 1);
    EXPECT_EQ(prijs_kg_cu, 7.5);
    EXPECT_EQ(kabeltypen.omschr[1][0], QString(45, QLatin1Char('x')));
    EXPECT_EQ(kabeltypen.omschr[2][0], QString(44, QLatin1Char('y')));
    EXPECT_EQ(rekenmachine_toestand.L_info5, QStringLiteral("2π"));
    EXPECT_EQ(rekenmachine_toestand.L_info6, QStringLiteral("2p "));
    EXPECT_EQ(rekenmachine_toestand.L_inforesult5, QStringLiteral("2p"));
    EXPECT_EQ(rho_cu, 0.0175);
    int weerstand = 0;
    for (const auto& m : test_presenter().meldingen)
      if (m.regel(0).startsWith(QStringLiteral("Note that the imported calculation file"))) {
        ++weerstand;
        // The numbers in the user's own number format.
        EXPECT_TRUE(m.regel(1).startsWith(QStringLiteral("\rSet is Cu: ρ=") + QLocale().toString(0.0175, 'g', 15) +
                                          QStringLiteral(" α=")));
      }
    EXPECT_EQ(weerstand, nu == 0.0175 ? 0 : 1);
  }
}

// Table rows a project leaves as they are get no record of their own when it is read (a New gives
// every row its default without one); the rows it holds otherwise read back. (That the whole file
// reads back is shown above.)
TEST_F(Projectbestand, RowsAProjectLeavesAsTheirDefaultGetNoRecordWhenItIsRead) {
  auto nieuw = [] {
    wis_alle_modulerecords();
    lijst41 s;
    s.aantal_aftakkingen = 2;  // a default other than the all-zero record
    stamkabels.vul(0, stamkabel_max, s);
  };
  nieuw();
  stamkabels[3].sub_kw[0] = 12.5;
  stamkabels[5].aantal_aftakkingen = 4;  // not in use, yet not as its default
  stamkabels[6].sub_kw[0] = -0.0;
  stamkabels[9].subsallestegelijkin = true;  // a field of the reserve section
  verdeelnet_namen[7] = QStringLiteral("Row 7");
  verdeelnet_kabels[7].lengte = 30;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));

  ASSERT_TRUE(laad(nieuw));
  for (int t : {3, 5, 9}) EXPECT_TRUE(stamkabels.is_aangemaakt(t)) << t;
  for (int t : {0, 1, 4, 10, stamkabel_max}) EXPECT_FALSE(stamkabels.is_aangemaakt(t)) << t;
  EXPECT_EQ(stamkabels.lees(3).sub_kw[0], 12.5);
  EXPECT_EQ(stamkabels.lees(5).aantal_aftakkingen, 4);
  if (formatteer_projectreal(-0.0).startsWith(u'-')) {  // then it reads back with its sign
    EXPECT_TRUE(std::signbit(stamkabels.lees(6).sub_kw[0]));
  }
  EXPECT_EQ(stamkabels.lees(4).aantal_aftakkingen, 2);
  EXPECT_TRUE(stamkabels.lees(9).subsallestegelijkin);
  EXPECT_EQ(stamkabel_blok40_kabels.aantal_aangemaakt(), 1);
  EXPECT_EQ(stamkabel_blok41_veiligheden_serie.aantal_aangemaakt(), 1);
  EXPECT_EQ(verdeelnet_kabels.aantal_aangemaakt(), 1);
  EXPECT_EQ(verdeelnet_kabels.lees(7).lengte, 30.0);
}
