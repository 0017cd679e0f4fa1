// A user's own cable construction on the calculation form in the basic display mode, where the size
// limits are hidden: the smallest size the calculation may give is the construction's own first one.
#include <memory>

#include "dialogs/cable/userkabelopbouw.h"
#include "kabelu1_form_hulp.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"

namespace {

constexpr int slot = 3;

class UserRondgangGrenzen : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    bewaard = std::make_unique<lijst11>(kabeltypen);
    // Copper XLPE with the metric sizes from 1.5 mm², typed in the editor.
    UserkabelopbouwVenster v;
    v.userkabel_nummer = v.SE_nummerkeuze = slot;
    laad_userkabel_in_form(v);
    v.CbB_kern_materiaal = QStringLiteral("Cu");
    v.RG_bron_warmtegeleidingscoefficient = 0;
    v.CbB_isolatie = QStringLiteral("XLPE");
    v.CbB_kabelmaxbedrijfstemp = QStringLiteral("90");
    v.kabelmaxbedrijfstemp_standaard = false;
    v.M_mm2 =
        QStringList{QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("4"), QStringLiteral("6"),
                    QStringLiteral("10"),  QStringLiteral("16"),  QStringLiteral("25")};
    v.M_mm2_aarde = v.M_mm2;
    v.CbB_aarde_aanwezig = 1;
    v.CbB_nul_aanwezig = 0;
    v.CbB_afscherming_aanwezig = 0;
    v.CbB_armering_aanwezig = 0;
    ASSERT_TRUE(bewaar_userkabel_uit_form(v));
    test_presenter().meldingen.clear();
  }
  void TearDown() override {
    kabeltypen = *bewaard;
    advancedmode = 2;
  }
  std::unique_ptr<lijst11> bewaard;
};

// 2 kW at cos 0.9 on 400 V: Ib = 3.2 A; 1.5 mm² copper XLPE clipped direct carries 22 A (B.52.5), 20 m
// drop well below 1 %: the construction's 1.5 mm². The hidden limit took its third size, 4 mm².
TEST_F(UserRondgangGrenzen, BasicModeStartsAtTheConstructionsFirstSize) {
  advancedmode = 1;
  zet_driefase_400V(2, 0.9);
  enkel_veiligheid.circuit = circuit_statisch_kw;
  lijst2& k = enkel_kabel;
  k.kabeltype_volgnr = slot;
  k.kabeltype_serienr = kabeltypen.serienr[slot];
  k.temp_core_maxbedrijfstemp = 90;
  k.lengte = 20;
  k.legwijze = 5;
  k.aarde = 1;
  k.nul = 0;
  k.afgeschermd = 0;
  k.een_aderig = false;
  kabelu1_testform().toon_naast_elkaar_parallel();
  EXPECT_EQ(k.doorsnedemin_gekozen, 1);
  k.doorsnedemax_gekozen = kabeltypen.doorsneden_max[slot];  // as the input check bounds it
  const Engineuitkomst e = bereken_met_engine();
  EXPECT_EQ(doorsneden[e.kabel.doorsnedenr], 1.5);
  // A catalogue type keeps 0.5 mm² of the metric table as its hidden limit.
  zet_kabelu1_beginstand();
  advancedmode = 1;
  kabelu1_testform().toon_naast_elkaar_parallel();
  EXPECT_EQ(enkel_kabel.doorsnedemin_gekozen, 3);
}

}  // namespace
