#include "model/initialisatie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "common/instellingen.h"
#include "common/register.h"
#include "common/voortgang.h"
#include "model/gedeelde_waarden.h"
#include "model/ingebouwde_tabellen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/projectgegevens.h"
#include "model/veiligheidstypen.h"
#include "schone_toestand.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {
std::vector<int> stappen;
void onthoud_stap(int stap) {
  stappen.push_back(stap);
}


class Initialisatie : public EigenCatalogi {
 protected:
  void SetUp() override {
    oude_programmamap = programmamap;
    programmamap = test_data_map();
    // The mains defaults that the first-run dialog stores.
    for (auto [naam, waarde] :
         {std::pair{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"}})
      schrijf_registry_string(registersleutel, QString::fromLatin1(naam), QString::fromLatin1(waarde));
    stappen.clear();
    initialisatie_stap_melder = onthoud_stap;
  }
  void TearDown() override {
    programmamap = oude_programmamap;
    initialisatie_stap_melder = nullptr;
    land_index = 0;
  }
  static QString kabeldef() { return test_data_map() + QStringLiteral("/DataAlg/kabel.def"); }
  QString oude_programmamap;
};

TEST_F(Initialisatie, StepsRunInTheirFixedOrder) {
  initialiseer_variabelen(kabeldef(), -1);
  const std::vector<int> verwacht{1, 2, 3, 4, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 23, 24, 26, 27, 29, 30};
  EXPECT_EQ(stappen, verwacht);
}

TEST_F(Initialisatie, MissingDefaultsFileEndsTheProgramWithCode3AndRunsNothingAfterIt) {
  gids_actief = 0;
  initialiseer_variabelen(test_data_map() + QStringLiteral("/DataAlg/bestaat_niet.def"), -1);
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(
      test_presenter().meldingen[0].args.tekst[1][0].contains(QStringLiteral(", error 887 while file open")));
  EXPECT_EQ(stappen, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 10, 30}));
  EXPECT_EQ(gids_actief, 0);
}

// A program folder whose data folder lacks one file.
class ZonderBestand {
 public:
  explicit ZonderBestand(const QString& weg) {
    const QDir bron(test_data_map() + QStringLiteral("/DataAlg"));
    QDir().mkpath(map.path() + QStringLiteral("/DataAlg"));
    for (const QString& f : bron.entryList(QDir::Files))
      if (f != weg) QFile::copy(bron.filePath(f), map.path() + QStringLiteral("/DataAlg/") + f);
    programmamap = map.path();
  }
  QString kabeldef() const { return map.path() + QStringLiteral("/DataAlg/kabel.def"); }
  QTemporaryDir map;
};

TEST_F(Initialisatie, MissingCatalogueIsReportedAndTheInitialisationGoesOn) {
  ZonderBestand data(QStringLiteral("List_cabletypes.dat"));
  gids_actief = 0;
  initialiseer_variabelen(data.kabeldef(), -1);
  EXPECT_TRUE(test_platform().stops.empty());
  ASSERT_FALSE(test_presenter().meldingen.empty());
  EXPECT_TRUE(
      test_presenter().meldingen[0].args.tekst[1][0].contains(QStringLiteral("List_cabletypes.dat")) ||
      test_presenter().meldingen[0].args.tekst[1][1].contains(QStringLiteral("List_cabletypes.dat")));
  EXPECT_EQ(stappen.back(), 30);
  EXPECT_EQ(gids_actief, 1) << "the steps after the defaults file ran";
}

TEST_F(Initialisatie, MissingStepFileStopsAfterTheSizeTablesAndLeavesTheGroupingTables) {
  ZonderBestand data(QStringLiteral("Crosssection_mm2_EarthNeutral_half.dat"));
  gids_actief = 0;
  factor_naast_elkaar_tabel_a[2][0] = 0.123;
  initialiseer_variabelen(data.kabeldef(), -1);
  EXPECT_TRUE(test_platform().stops.empty());
  EXPECT_FALSE(test_presenter().meldingen.empty());
  EXPECT_EQ(stappen, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 30}));
  EXPECT_EQ(gids_actief, 0);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_a[2][0], 0.123);
}

TEST_F(Initialisatie, NewCalculationGivesTheFactoryStateOfWhatTheFileDoesNotHold) {
  initialiseer_variabelen(kabeldef(), -1);
  // A calculation changes things ...
  stamkabels[3].sub_kw[12] = 40;
  stamkabels[3].sub_omschr[12] = QStringLiteral("lamp 12");
  stamkabels[0].sub_omschr[0] = QStringLiteral("row 0");
  verdeelnet_tabel_b[5] = QStringLiteral("cell");
  projectblok_d.veld_4 = 1;
  gids_actief = 0;
  trafo_gekoppeld_stamkabel[9] = true;
  huidig_scherm = 1;
  enkel_kabel.lengte = 123;
  projektinfo.engineer = QStringLiteral("J. Jansen");
  // ... and New brings back the factory state.
  initialiseer_variabelen(kabeldef(), -1);
  EXPECT_DOUBLE_EQ(stamkabels[3].sub_kw[12], 0.0);
  EXPECT_TRUE(stamkabels[3].sub_omschr[12].isEmpty());
  EXPECT_TRUE(stamkabels[0].sub_omschr[0].isEmpty()) << "entry 0, outside the row reset, too";
  EXPECT_TRUE(stamkabels[3].sub_omschr[0].isEmpty());
  EXPECT_DOUBLE_EQ(stamkabels[3].sub_cos_ingestelde_waarde, 0.87);
  EXPECT_TRUE(stamkabels[3].grootsteplus1);
  EXPECT_TRUE(verdeelnet_tabel_b[5].isEmpty());
  EXPECT_EQ(projectblok_d.veld_4, 3);
  EXPECT_EQ(projectblok_c.veld_8, 10000);
  EXPECT_DOUBLE_EQ(projectblok_e.veld_2, 100.0);
  EXPECT_EQ(gids_actief, 1);
  EXPECT_EQ(trafo_koppeling_aan, 1);
  EXPECT_FALSE(trafo_gekoppeld_stamkabel[9]);
  EXPECT_EQ(huidig_scherm, 0);
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 50.0);
  EXPECT_EQ(bestand_naam, QStringLiteral("noname"));
  EXPECT_EQ(projektinfo.omschrijving, QStringLiteral("noname"));
  EXPECT_TRUE(projektinfo.engineer.isEmpty());
}

// The defaults reach every row of the large tables through the rows' defaults: after start-up the
// tables hold records only for the rows the defaults file itself fills.
TEST_F(Initialisatie, DefaultsReachEveryTableRowWithoutARecordPerRow) {
  initialiseer_variabelen(kabeldef(), -1);
  int records = stamkabels.aantal_aangemaakt();
  for (const auto* t : {&stamkabel_blok40_kabels, &stamkabel_blok40_kabels_route2, &stamkabel_blok41_kabels,
                        &stamkabel_blok41_kabels_route2, &verdeelnet_kabels, &verdeelnet_kabels_route2,
                        &reserve_segment_kabels_1, &reserve_segment_kabels_2_route2, &oud_kabels})
    records += t->aantal_aangemaakt();
  for (const auto* t : {&stamkabel_blok40_veiligheden, &stamkabel_blok41_veiligheden_serie,
                        &verdeelnet_veiligheden, &verdeelnet_veiligheden_serie, &reserve_segment_veiligheden_1})
    records += t->aantal_aangemaakt();
  for (const auto* t : {&stamkabel_blok40_circuits, &verdeelnet_circuits, &reserve_segment_circuits_2})
    records += t->aantal_aangemaakt();
  EXPECT_LE(records, 12);

  const lijst2& stam = stamkabel_blok40_kabels.lees(0);
  ASSERT_NE(stam.lengte, 1.0) << "the check below needs a default length other than route 2's";
  for (int i : {1, 777, stamkabel_max}) {
    EXPECT_EQ(stamkabel_blok40_kabels.lees(i).kabeltype_volgnr, stam.kabeltype_volgnr) << i;
    EXPECT_EQ(stamkabel_blok40_kabels.lees(i).lengte, stam.lengte) << i;
    EXPECT_EQ(stamkabel_blok40_kabels_route2.lees(i).lengte, 1.0) << i;
    EXPECT_EQ(reserve_segment_kabels_1.lees(i).lengte, stam.lengte) << i;
    EXPECT_EQ(stamkabels.lees(i).sub_cos_ingestelde_waarde, 0.87) << i;
    EXPECT_EQ(stamkabels.lees(i).sub_lengte[56], 1.0) << i;
    EXPECT_EQ(stamkabels.lees(i).werkelijkebelasting, stamkabels.lees(0).werkelijkebelasting) << i;
  }
  EXPECT_EQ(stamkabel_blok40_kabels_route2.lees(0).lengte, stam.lengte) << "row 0 is not a route-2 copy";
  EXPECT_EQ(verdeelnet_kabels_route2.lees(2000).lengte, 1.0);
  EXPECT_EQ(verdeelnet_kabels.lees(2000).afgeschermd, afscherming_HD604) << "in the ground: screened";
  EXPECT_EQ(verdeelnet_veiligheden_serie.lees(1).zekering, verdeelnet_veiligheden.lees(1).zekering);
}

TEST_F(Initialisatie, CablesInTheGroundAndOfAConverterInThePanelGetTheDefaultScreen) {
  initialiseer_variabelen(kabeldef(), -1);
  // The defaults: the network rows lie in the ground, the single cable does not.
  EXPECT_EQ(verdeelnet_kabels[1].afgeschermd, afscherming_HD604) << "country 0: HD 604";
  EXPECT_EQ(verdeelnet_kabels[1].aarde, 0);
  EXPECT_EQ(verdeelnet_kabels_route2[1].afgeschermd, afscherming_geen) << "route 2 keeps its value";
  EXPECT_EQ(enkel_kabel.afgeschermd, afscherming_geen);

  // By the device's circuit: 45 (converter, primary) gets the screen, 42 (beside the motor) does not.
  verdeelnet_kabels[4].legwijze = legwijze_C;
  verdeelnet_kabels[4].afgeschermd = afscherming_geen;
  verdeelnet_veiligheden[4].circuit = circuit_freqomv_primair;
  verdeelnet_kabels[5].legwijze = legwijze_C;
  verdeelnet_kabels[5].afgeschermd = afscherming_geen;
  verdeelnet_veiligheden[5].circuit = circuit_freqomv_naast_motor;
  stamkabel_blok41_kabels[8].legwijze = legwijze_C;
  stamkabel_blok41_kabels[8].afgeschermd = afscherming_geen;
  stamkabel_blok41_veiligheden[8].circuit = circuit_freqomv_in_verdeler;
  land_index = 2;
  zet_afscherming_defaults();
  EXPECT_EQ(verdeelnet_kabels[4].afgeschermd, afscherming_HD603);
  EXPECT_EQ(verdeelnet_kabels[5].afgeschermd, afscherming_geen);
  EXPECT_EQ(stamkabel_blok41_kabels[8].afgeschermd, afscherming_HD603);
}

TEST_F(Initialisatie, ProgressWindowFillsItsTenStepsStaysHalfASecondAndCloses) {
  initialiseer_variabelen(kabeldef(), 0.5);
  EXPECT_EQ(splash_stap, 11) << "the step of the opening and ten more";
  EXPECT_EQ(splash_venster.stapbalk_breedte, splash_venster.achtergrond_breedte);
  EXPECT_FALSE(splash_open);
  EXPECT_EQ(test_platform().geslapen_ms, 500);

  // Without a fraction there is no window and nothing waits.
  test_platform().geslapen_ms = 0;
  splash_stap = 0;
  initialiseer_variabelen(kabeldef(), -1);
  EXPECT_EQ(splash_stap, 0);
  EXPECT_EQ(test_platform().geslapen_ms, 0);
}
}  // namespace
