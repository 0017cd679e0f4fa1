// A project that uses the user's own cable constructions, opened where those slots held others. The
// project file holds a construction's materials and sizes but not its temperatures, which the slot
// otherwise keeps from whatever it held before.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "common/instellingen.h"
#include "dialogs/cable/userkabelopbouw.h"
#include "engine/kortsluitvastheid.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/initialisatie.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "volledige_run.h"

namespace {

constexpr int pvc_slot = 1;    // the shipped slot holds copper XLPE (90 / 250 °C)
constexpr int eigen_slot = 4;  // the same

class UserkabelInladen : public VolledigeRunEigenTypen {
 protected:
  void SetUp() override {
    VolledigeRunEigenTypen::SetUp();
    vers = std::make_unique<lijst11>(kabeltypen);
    getoond_tip_001 = 1;
  }

  // A copper construction of the metric sizes with a protective core, made in the editor: a named
  // insulation with its operating temperature, or an entered one (conductivity 0.2 W/(m K), relative
  // thickness 1) with both temperatures typed.
  static void maak(int slot, const char* isolatie, int T, int Tsc = 0) {
    UserkabelopbouwVenster v;
    v.userkabel_nummer = v.SE_nummerkeuze = slot;
    laad_userkabel_in_form(v);
    v.E_omschr = QStringLiteral("Eigen %1").arg(slot);
    v.CbB_kern_materiaal = v.CbB_aarde_materiaal = v.CbB_nul_materiaal = QStringLiteral("Cu");
    v.RG_bron_warmtegeleidingscoefficient = Tsc > 0 ? 1 : 0;
    v.CbB_isolatie = QLatin1String(isolatie);
    v.E_warmtegeleidingscoefficient = QStringLiteral("0.2");
    v.E_warmtegeleiding_relatievedikte = QStringLiteral("1");
    v.CbB_kabelmaxbedrijfstemp = QString::number(T);
    v.CbB_kabelmaxkortsltemp = QString::number(Tsc);
    v.kabelmaxbedrijfstemp_standaard = false;
    QStringList maten;
    for (int p = 1; p <= max_kabeldoorsneden; ++p)
      maten << QString::number(doorsnede_systemen[systeem_mm2].waarden[p]);
    v.M_mm2 = v.M_mm2_aarde = v.M_mm2_nul = maten;
    v.CbB_aarde_aanwezig = 1;
    v.CbB_nul_aanwezig = 0;
    v.CbB_afscherming_aanwezig = v.CbB_enkeladerig = v.CbB_functiebehoud = 0;
    // A steel armour of 16 mm² at every size (the editor gives the armour the screen column's sizes).
    v.CbB_armering_aanwezig = 1;
    v.CbB_afscherming_materiaal = QStringLiteral("St");
    v.M_mm2_as = QStringList(max_kabeldoorsneden, QStringLiteral("16"));
    v.CbB_flexibel = 0;
    ASSERT_TRUE(bewaar_userkabel_uit_form(v));
  }
  // k of the withstand check for 16 mm² of the construction in slot n.
  static double k_van(int n) {
    lijst2 k = enkel_kabel;
    k.kabeltype_volgnr = n;
    k.kabeltype_serienr = kabeltypen.serienr[n];
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[n];
    k.doorsnedenr = 0;
    return geef_k_kortsluitvastheid(1, 0, QString(), k);
  }
  bool opslaan() {
    return do_opslaan_berekeningsbestand(map.filePath(QStringLiteral("p")), QStringLiteral(".amx"), true);
  }
  bool laad() { return do_laad_berekeningsbestand(map.path(), QStringLiteral("p"), -1, {}); }
  // Open as the program does it: every slot goes to the defaults file's construction first.
  bool open_met_reset() {
    return do_laad_berekeningsbestand(map.path(), QStringLiteral("p"), -1, [] {
      initialiseer_variabelen(test_data_map() + QStringLiteral("/DataAlg/kabel.def"), -1);
    });
  }
  static int meldingen_over_temperaturen() {
    int n = 0;
    for (const auto& m : test_presenter().meldingen)
      if (m.regel(0).contains(QStringLiteral("does not hold its temperatures"))) ++n;
    return n;
  }

  std::unique_ptr<lijst11> vers;  // the slots of a machine that never held the project's constructions
  QTemporaryDir map;
};

// Copper, k = 226 sqrt(ln((234.5 + Tsc) / (234.5 + T))) (IEC 60949; IEC 60364-4-43 Table 43A): PVC 70 ->
// 160 °C 115, XLPE 90 -> 250 °C 143.
//  - the PVC construction carries PVC's 70 °C (IEC 60364-5-52 Table 52.1) wherever it is opened; on a
//    slot that held XLPE it was taken at 90 °C (rated on the XLPE tables, k 99.7);
//  - the entered insulation typed 80 / 200 °C (k 128.5) opened where the slot held XLPE took 90 / 250 °C
//    silently (k 141, above its own): now it is told, and 70 / 160 °C stand in (k 115, below it);
//  - the armour keeps its 16 mm² (the slot held none, which left the armour out of the fault loop);
//  - on the machine that made the project (nothing replaced) the typed temperatures hold, unsaid.
TEST_F(UserkabelInladen, ConstructionsOpenedElsewhereDoNotTakeTheSlotsOldTemperaturesOrArmour) {
  maak(pvc_slot, "PVC", 70);
  maak(eigen_slot, "XLPE", 80, 200);  // entered insulation: typed 80 / 200 °C
  ASSERT_TRUE(opslaan());
  test_presenter().meldingen.clear();

  // The same machine: its slots hold the project's constructions.
  ASSERT_TRUE(laad());
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[pvc_slot], 70);
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[eigen_slot], 80);
  EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[eigen_slot], 200);
  EXPECT_EQ(meldingen_over_temperaturen(), 0);
  test_presenter().meldingen.clear();

  // Another machine: the shipped slots, XLPE at 90 / 250 °C.
  kabeltypen = *vers;
  ASSERT_EQ(kabeltypen.kabelmaxbedrijfstemp[pvc_slot], 90);
  ASSERT_EQ(kabeltypen.kabelmaxkortsltemp[eigen_slot], 250);
  ASSERT_TRUE(laad());
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[pvc_slot], 70);
  EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[pvc_slot], 160);
  EXPECT_NEAR(k_van(pvc_slot), 115.0, 0.3);
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[eigen_slot], 70);
  EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[eigen_slot], 160);
  EXPECT_NEAR(k_van(eigen_slot), 115.0, 0.3);
  EXPECT_EQ(meldingen_over_temperaturen(), 1);
  for (int n : {pvc_slot, eigen_slot}) {
    EXPECT_EQ(kabeltypen.armering_doorsnede[n][1], 16);
    EXPECT_EQ(kabeltypen.armering_doorsnede[n][max_kabeldoorsneden], 16);
  }
  test_presenter().meldingen.clear();
}

// Open resets the slots to the defaults file's constructions (copper XLPE, 90 / 250 °C, no armour) before
// it reads the file.
//  - the project opened again where it was made gives its constructions back as they were: the typed
//    80 / 200 °C (k = 226 sqrt(ln(434.5 / 314.5)) = 128.5) and the 16 mm² steel armour; the defaults
//    file's 90 / 250 °C (k 141, above the construction's own) and no armour took their place unsaid;
//    a core resistivity typed in the editor stays too (it went back to copper's 0.017241 at every open);
//  - opened where the slot held another construction (PVC, 70 °C), the entered insulation is told and
//    takes 70 / 160 °C (k 115), not the defaults file's 90 / 250 °C, which the check read as the file's.
TEST_F(UserkabelInladen, OpenAfterTheResetGivesTheSlotsBackWhatTheFileLacks) {
  maak(pvc_slot, "PVC", 70);
  maak(eigen_slot, "XLPE", 80, 200);
  {
    // A core resistivity of its own typed in the editor (copper's is 0.017241).
    UserkabelopbouwVenster v;
    v.userkabel_nummer = v.SE_nummerkeuze = eigen_slot;
    laad_userkabel_in_form(v);
    v.CbB_soortelijke_weerstand_fase = QStringLiteral("0.0185");
    ASSERT_TRUE(bewaar_userkabel_uit_form(v));
    ASSERT_DOUBLE_EQ(kabeltypen.soortelijke_weerstand_fase[eigen_slot], 0.0185);
  }
  ASSERT_TRUE(opslaan());
  test_presenter().meldingen.clear();

  ASSERT_TRUE(open_met_reset());
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[pvc_slot], 70);
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[eigen_slot], 80);
  EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[eigen_slot], 200);
  EXPECT_NEAR(k_van(eigen_slot), 128.5, 0.3);
  EXPECT_DOUBLE_EQ(kabeltypen.soortelijke_weerstand_fase[eigen_slot], 0.0185);
  for (int n : {pvc_slot, eigen_slot}) {
    EXPECT_EQ(kabeltypen.armering_aanwezig[n], 1) << n;
    EXPECT_EQ(kabeltypen.armering_doorsnede[n][1], 16) << n;
    EXPECT_EQ(kabeltypen.armering_doorsnede[n][max_kabeldoorsneden], 16) << n;
  }
  EXPECT_EQ(meldingen_over_temperaturen(), 0);
  test_presenter().meldingen.clear();

  maak(eigen_slot, "PVC", 70);
  ASSERT_TRUE(open_met_reset());
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[eigen_slot], 70);
  EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[eigen_slot], 160);
  EXPECT_NEAR(k_van(eigen_slot), 115.0, 0.3);
  EXPECT_EQ(meldingen_over_temperaturen(), 1);
  test_presenter().meldingen.clear();
}

}  // namespace
