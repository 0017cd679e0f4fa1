#include "projectfile/conversies.h"

#include "projectfile/conversie_hulp.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/opstart.h"
#include "common/register.h"
#include "model/veiligheidstypen.h"
#include "project_hulp.h"
#include "scripted_presenter.h"

namespace {

// English first lines of the information and warning notices shown so far.
QStringList mededelingen() {
  QStringList uit;
  for (const auto& m : test_presenter().meldingen)
    if (m.args.soort == melding_info || m.args.soort == melding_waarschuwing) uit << m.args.tekst[1][0];
  return uit;
}

void verwacht_begin(const QStringList& meldingen, const QStringList& begin) {
  ASSERT_EQ(meldingen.size(), begin.size()) << meldingen.join(QStringLiteral(" | ")).toStdString();
  for (int i = 0; i < begin.size(); ++i)
    EXPECT_TRUE(meldingen[i].startsWith(begin[i])) << i << ": " << meldingen[i].toStdString();
}

}  // namespace

TEST(Versietekst, VersionsCompareByTheirNumbers) {
  struct Geval {
    const char* a;
    const char* b;
    int teken;
  };
  for (const Geval& g : {Geval{"7.6.0-9", "7.6.0-40", -1}, Geval{"7.6.0-100", "7.6.0-40", 1},
                         Geval{"7.10.0-1", "7.9.0-1", 1}, Geval{"", "7.1.1-41", -1}, Geval{"", "", 0},
                         Geval{"7.6.1", "7.6.1-0", 0}, Geval{"7.6.1-59", "7.6.1-0", 1}}) {
    const int r = vergelijk_versieteksten(QString::fromLatin1(g.a), QString::fromLatin1(g.b));
    EXPECT_EQ((r > 0) - (r < 0), g.teken) << g.a << " " << g.b;
  }
}

TEST(Conversies, ACurrentFileGetsOnlyTheShieldCodesOfBuildsBefore760Build40) {
  for (const char* versie : {"7.6.0-9", "7.6.0-100", "7.6.1-59"}) {
    enkel_kabel.afgeschermd = 3;
    verdeelnet_kabels_route2[2000].afgeschermd = 2;
    trafo_hs_kabel.afgeschermd = 3;
    enkel_kabel.legwijze = 1;
    enkel_veiligheid.temp_panel = 9999;
    test_presenter().wis();
    do_converteer_na_inladen(false, 761, QString::fromLatin1(versie));
    const bool oud = QByteArray(versie) == "7.6.0-9";
    EXPECT_EQ(enkel_kabel.afgeschermd, oud ? 30 : 3) << versie;
    EXPECT_EQ(verdeelnet_kabels_route2[2000].afgeschermd, oud ? 20 : 2);
    EXPECT_EQ(trafo_hs_kabel.afgeschermd, 3);
    EXPECT_EQ(enkel_kabel.legwijze, 1);
    EXPECT_EQ(enkel_veiligheid.temp_panel, 9999);
    EXPECT_TRUE(test_presenter().meldingen.empty());
  }
}

TEST(Conversies, Format741RenumbersLayingMethodsPanelTemperaturesAndConductorClasses) {
  enkel_kabel.legwijze = 1;
  pv_werk_kabel_route2.legwijze = 5;
  verdeelnet_kabels[3].legwijze = 6;
  enkel_veiligheid.temp_panel = 9999;
  oud_veiligheden_serie[2000].temp_panel = 9999;
  enkel_kabel.flexibel = 1;
  trafo_hs_kabel_route2.flexibel = 0;
  enkel_kabel.afgeschermd = 2;
  test_presenter().wis();
  do_converteer_na_inladen(true, 741, QStringLiteral("7.4.1-5"));
  EXPECT_EQ(enkel_kabel.legwijze, 2);
  EXPECT_EQ(pv_werk_kabel_route2.legwijze, 7);
  EXPECT_EQ(verdeelnet_kabels[3].legwijze, 6);
  EXPECT_EQ(enkel_veiligheid.temp_panel, 99);
  EXPECT_EQ(oud_veiligheden_serie[2000].temp_panel, 99);
  EXPECT_EQ(enkel_kabel.flexibel, 5);
  EXPECT_EQ(trafo_hs_kabel_route2.flexibel, 2);
  EXPECT_EQ(enkel_kabel.afgeschermd, 20);
  verwacht_begin(mededelingen(), {QStringLiteral("In version 7.5.0")});
}

TEST(Conversies, Format710GetsTheBuildStepsInOrderAndShieldCodesMoveTwice) {
  enkel_kabel.afgeschermd = 2;
  enkel_kabel_route2.afgeschermd = 5;
  enkel_kabel.flexibel = 1;
  enkel_kabel_route2.flexibel = 0;
  usertypen_gewijzigd = false;
  test_presenter().wis();
  do_converteer_na_inladen(true, 710, QString());
  EXPECT_EQ(enkel_kabel.afgeschermd, 30);
  EXPECT_EQ(enkel_kabel_route2.afgeschermd, 6);
  EXPECT_EQ(enkel_kabel.flexibel, 5);
  EXPECT_EQ(enkel_kabel_route2.flexibel, 2);
  EXPECT_TRUE(usertypen_gewijzigd);
  verwacht_begin(mededelingen(),
                 {QStringLiteral("Please note that in version 7.1.1"), QStringLiteral("In version 711-41"),
                  QStringLiteral("In version 711-42"), QStringLiteral("In version 711-45"),
                  QStringLiteral("From of version 720-60"), QStringLiteral("Version 720-62"),
                  QStringLiteral("In version 7.5.0")});
}

TEST(Conversies, TheOldestFormatRunsEveryStepWithItsNoticesInOrder) {
  // Rows without a name: the older table layout (below 542) moves the columns of named rows.
  for (int r = 1; r <= 3; ++r) netwerk_cel(0, r).clear();
  netwerk_cel(21, 1) = QStringLiteral("21");
  netwerk_cel(21, 2) = QStringLiteral("10");
  netwerk_cel(21, 3) = QStringLiteral("30");
  test_presenter().wis();
  do_converteer_na_inladen(true, 400, QString());
  EXPECT_EQ(netwerk_cel(21, 1), QStringLiteral("10"));
  EXPECT_EQ(netwerk_cel(21, 2), QStringLiteral("10"));
  EXPECT_EQ(netwerk_cel(21, 3), QStringLiteral("30"));
  verwacht_begin(
      mededelingen(),
      {QStringLiteral("Upto version 6.5.0"), QStringLiteral("Note that in the module Cable Network"),
       QStringLiteral("Notice that since version 6.4.0-2"),
       QStringLiteral("In the versions prior to 6.4.0-20"), QStringLiteral("In version 706-10"),
       QStringLiteral("In versions prior to 7.0.6-10"), QStringLiteral("Please note that in version 7.1.1"),
       QStringLiteral("In version 711-41"), QStringLiteral("In version 711-42"),
       QStringLiteral("In version 711-45"), QStringLiteral("From of version 720-60"),
       QStringLiteral("Version 720-62"), QStringLiteral("In version 7.5.0")});
}

TEST(Conversies, Format665PutsAnUnusableDeviceTypeOnTheFirstEntryAfterATitleRow) {
  enkel_veiligheid.veiligheidtype_volgnr = 0;
  voorbeveiliging.veiligheidtype_volgnr = 2001;
  trafo_veiligheid.veiligheidtype_volgnr = 12;
  veiligheidstypen.omschr[10][1] = QStringLiteral("=== fuses ===");
  do_converteer_na_inladen(true, 665, QStringLiteral("6.6.5-1"));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, 11);
  EXPECT_EQ(voorbeveiliging.veiligheidtype_volgnr, 11);
  EXPECT_EQ(trafo_veiligheid.veiligheidtype_volgnr, 12);
  veiligheidstypen.omschr[10][1].clear();
}

TEST(Conversies, Format566RaisesDeviceTypesAboveThirtyInRecordsAndColumnSix) {
  enkel_veiligheid.veiligheidtype_volgnr = 31;
  voorbeveiliging.veiligheidtype_volgnr = 30;
  netwerk_cel(6, 1) = QStringLiteral("31");
  netwerk_cel(6, 2) = QStringLiteral("abc");
  netwerk_cel(6, 1001) = QStringLiteral("31");
  verschuif_veiligheidtype_volgnr(5, 6);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, 36);
  EXPECT_EQ(voorbeveiliging.veiligheidtype_volgnr, 30);
  EXPECT_EQ(netwerk_cel(6, 1), QStringLiteral("36"));
  EXPECT_EQ(netwerk_cel(6, 2), QStringLiteral("abc"));
  EXPECT_EQ(netwerk_cel(6, 1001), QStringLiteral("31"));
}

TEST(Conversies, BeforeFormat573EveryTrunkBranchReadFromTheFileMovesFromCode50To51) {
  stamkabels[0].sub_circuit.fill(0);
  stamkabels[0].sub_circuit[0] = 50;   // the file's first branch
  stamkabels[0].sub_circuit[19] = 50;  // its twentieth
  stamkabels[0].sub_circuit[20] = 50;  // beyond what those formats hold
  converteer_oude_formaten_1(572);
  EXPECT_EQ(stamkabels[0].sub_circuit[0], 51);
  EXPECT_EQ(stamkabels[0].sub_circuit[19], 51);
  EXPECT_EQ(stamkabels[0].sub_circuit[20], 50);
  stamkabels[0].sub_circuit.fill(0);
}

class NaInladen : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    zet_parameters({});
    maak_gevuld_project(7);
    pad = map.filePath(QStringLiteral("project"));
  }
  void TearDown() override { zet_parameters({}); }
  // Saves the project with `versie` as the writer's version and loads it again.
  bool sla_op_en_laad(const QByteArray& versie) {
    EXPECT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
    QByteArray inhoud = lees_bytes(pad + QStringLiteral(".amx"));
    const int begin = inhoud.indexOf('\n') + 1;
    inhoud.replace(begin, inhoud.indexOf('\r', begin) - begin, versie);
    schrijf_bytes(pad + QStringLiteral(".amx"), inhoud);
    test_presenter().wis();
    return do_laad_berekeningsbestand(map.path(), QStringLiteral("project"), -1);
  }
  QTemporaryDir map;
  QString pad;
};

TEST_F(NaInladen, NetworkTableRepairsFollowTheWriterBuildNumerically) {
  struct Geval {
    const char* versie;
    const char* kolom18;
    const char* kolom26;
  };
  for (const Geval& g :
       {Geval{"7.6.0-9", "30", "0"}, Geval{"7.6.0-100", "3", "0"}, Geval{"7.6.1-59", "3", "x"}}) {
    netwerk_cel(0, 5) = QStringLiteral("K1");
    netwerk_cel(18, 5) = QStringLiteral("3");
    netwerk_cel(26, 5) = QStringLiteral("x");
    ASSERT_TRUE(sla_op_en_laad(g.versie));
    EXPECT_EQ(netwerk_cel(18, 5), QLatin1String(g.kolom18)) << g.versie;
    EXPECT_EQ(netwerk_cel(26, 5), QLatin1String(g.kolom26)) << g.versie;
    EXPECT_EQ(bestand_versietekst, QLatin1String(g.versie));
  }
}

TEST_F(NaInladen, CountryAndLanguageOfTheFileApplyWithAWarningOnlyAtANormalStart) {
  land_index = 2;
  taal_berekening = taal_keuze = 0;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
  for (bool normaal : {true, false}) {
    zet_parameters(normaal ? QStringList() : QStringList{QStringLiteral("project.amx")});
    land_index = 0;
    taal_index = 1;
    taal_berekening = 1;
    test_presenter().wis();
    ASSERT_TRUE(do_laad_berekeningsbestand(map.path(), QStringLiteral("project"), -1));
    EXPECT_EQ(land_index, 2);
    EXPECT_EQ(taal_index, 0);
    const QStringList m = mededelingen();
    if (normaal) {
      ASSERT_EQ(m.size(), 2);
      EXPECT_TRUE(m[0].startsWith(QStringLiteral("The country of the loaded calculation")));
      EXPECT_TRUE(m[1].startsWith(QStringLiteral("The language of the loaded calculation")));
    } else {
      EXPECT_TRUE(m.isEmpty());
    }
  }
  taal_index = 1;
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("menu_file_1")), QStringLiteral("project"));
}
