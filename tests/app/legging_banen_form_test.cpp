// Single-core circuits on perforated trays and ladders, laid through the laying wizard under the standard the
// defaults choose (IEC 60364): the trays below and the formation reach the calculation as IEC 60364-5-52
// rates them.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>

#include "../ui/venster_hulp.h"
#include "app/kabelu1_form.h"
#include "dialogs/laying/legwijzeconfiguratie_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "model/landregels.h"
#include "ui/radiogroep.h"

namespace {

using Wizard = TWizard_legwijzeconfiguratie_al_form;

void kies(RadioGroep* g, int index) {
  ASSERT_TRUE(g->isVisible()) << g->objectName().toStdString();
  g->knop(index)->click();
}

class LeggingBanen : public Kabelu1LegwizardTest {
 protected:
  void zet_kabel(lijst2& k) override {
    k.een_aderig = true;
    k.platvlakgelegd = false;
    k.temp_amb = 30;
  }
  // Circuits of single cores touching on a perforated tray without lid (or a ladder), with `onder` trays
  // below.
  static void leg_op_goot(int onder, int circuits = 1,
                          const char* plaatje = "IMG_drager_is_geperforeerdzonderdeksel") {
    bij_volgend_venster([=](QWidget* w) {
      auto* z = static_cast<Wizard*>(w);
      QTest::mouseClick(z->plaatje(plaatje), Qt::LeftButton, {}, QPoint(10, 10));
      kies(z->RG_gebundeld, 0);
      kies(z->RG_hor_vertikaal, 0);
      kies(z->RG_laageronder, onder);
      kies(z->RG_naastelkaar, circuits - 1);
      kies(z->RG_onderlingeafstand, 0);
      z->B_close->click();
    });
    QTest::mouseClick(kabelu1_testform().B_kabel_legwijze_wizard, Qt::LeftButton);
    QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
  }
};

// B.52.21, single-core cables touching flat on perforated trays, one three-phase circuit: 0.98 on one
// tray, 0.95 with two more below (three trays). The standard chosen must not drop the trays it rates itself.
TEST_F(LeggingBanen, TraysBelowAnsweredInTheWizardCountUnderTheChosenStandard) {
  ASSERT_TRUE(is_norm_beperkt(enkel_kabel)) << "the defaults choose a standard";
  enkel_kabel.platvlakgelegd = true;
  leg_op_goot(0);
  EXPECT_NEAR(enkel_kabel.f_naastelkaar, 0.98, 1e-9);
  const double Iz_een_goot = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
  const int doorsnede = enkel_kabel.doorsnedenr;

  leg_op_goot(2);
  EXPECT_EQ(enkel_kabel.aantalbanen_eronder, 2);
  EXPECT_TRUE(kabelu1_testform().CB_aantalbanen_ernaastonder->isVisible());
  EXPECT_TRUE(kabelu1_testform().CB_aantalbanen_ernaastonder->isChecked());
  EXPECT_NEAR(enkel_kabel.f_naastelkaar, 0.95, 1e-9);
  EXPECT_NEAR(bereken_met_engine().kabel.f_naastelkaar, 0.95, 1e-9);
  EXPECT_EQ(enkel_kabel.doorsnedenr, doorsnede);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, Iz_een_goot * 0.95 / 0.98, 1e-6);
}

// Touching circuits in trefoil (not laid flat) have no row in B.52.21, whose touching rows are flat
// formations: B.52.17 item 4 (perforated tray: 1.00, 0.88, 0.82) and item 5 (ladder: 1.00, 0.87, 0.82) hold.
// Laid flat they keep B.52.21's 0.91 and 0.96. 10 mm² carries the 30 kW circuit throughout.
TEST_F(LeggingBanen, TouchingTrefoilCircuitsOnTraysAndLaddersTakeTheGroupTable) {
  const struct {
    const char* plaatje;
    bool plat;
    int circuits;
    double f;
  } gevallen[] = {
      {"IMG_drager_is_geperforeerdzonderdeksel", false, 2, 0.88},
      {"IMG_drager_is_ladderbaan", false, 3, 0.82},
      {"IMG_drager_is_geperforeerdzonderdeksel", true, 2, 0.91},
      {"IMG_drager_is_ladderbaan", true, 3, 0.96},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.plaatje) + (g.plat ? " flat" : " trefoil"));
    enkel_kabel.platvlakgelegd = g.plat;
    leg_op_goot(0, 1, g.plaatje);
    const double Iz_alleen = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
    const double f_alleen = enkel_kabel.f_naastelkaar;  // 1.00, or 0.98 for one flat circuit on a tray
    const int doorsnede = enkel_kabel.doorsnedenr;
    leg_op_goot(0, g.circuits, g.plaatje);
    ASSERT_EQ(enkel_kabel.platvlakgelegd, g.plat);
    EXPECT_NEAR(enkel_kabel.f_naastelkaar, g.f, 1e-9);
    EXPECT_NEAR(bereken_met_engine().kabel.f_naastelkaar, g.f, 1e-9);
    EXPECT_EQ(enkel_kabel.doorsnedenr, doorsnede);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, Iz_alleen / f_alleen * g.f, 1e-6);
  }
}

}  // namespace
