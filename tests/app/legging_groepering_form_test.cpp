// The grouping wizard worked from the calculation form for a group of other circuits, then Calculate:
// the factor the run takes, the capacity and the size chosen, by hand from IEC 60364-5-52.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <string>

#include "../ui/venster_hulp.h"
#include "app/kabelu1_form.h"
#include "dialogs/laying/wizard_naast_elkaar.h"
#include "dialogs/laying/wizard_naast_elkaar_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

using Wizard = TWizard_naast_elkaar_al_form;

class LeggingGroepering : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_naast_elkaar_form();
    zet_testcircuit();
    enkel_kabel.een_aderig = false;
    enkel_kabel.temp_amb = 30;
    lijst240& w = enkel_kabel.wizard_naast_elkaar;
    w.aantal_keuzen = 1;
    w.meerderelagennietgebundeld = 1;
    w.eenaderiggeenmantels = w.mantelsgeleidenwarmtegoed = false;
    for (int i = 1; i <= 23; ++i) w.dikte[i] = 0;
  }
  void TearDown() override {
    installeer_naast_elkaar_scherm(nullptr);
    Wizard_naast_elkaar_al_form().hide();
    Kabelu1Test::TearDown();
  }
};

// 30 kW at 400 V, cos 0.9 behind a 50 A gG fuse: Iz >= 80 / 1.45 = 55.2 A (IEC 60364-4-43, 433.1), a
// multi-core XLPE copper cable with three fully loaded circuits around it (the own one included).
// B.52.17 holds for similar cables: three alike in a wall (A1) take item 1's 0.70. With a thinner one among
// them, in conduit, trunking or ducting the standard's factor is 1 / sqrt(3) = 0.577; the bunched row
// reaches it at six cables, 0.57, and 25 mm² (95 x 0.577 = 54.8 A) no longer carries 55.2 A; in trunking
// (B2) 16 mm² gives way to 25 mm² (80 x 0.577 = 46.2 A). On a perforated tray the standard has no such
// formula and item 4 stays.
TEST_F(LeggingGroepering, AGroupOfOtherSizesInAConduitTakesOneOverTheRootOfItsNumber) {
  const struct {
    const char* naam;
    int legwijze, configuratie, dikte;
    int aantal;
    double f;
    int doorsnedenr;  // 10 is 10 mm², 12 25 mm², 13 35 mm²
    double Iz;        // B.52.5 (XLPE, three loaded, 30 °C) times the factor
  } gevallen[] = {
      {"similar, in a wall", legwijze_A1, 1, 0, 3, 0.70, 12, 95 * 0.70},
      {"one thinner, in a wall", legwijze_A1, 1, -50, 6, 0.57, 13, 117 * 0.57},
      {"one thicker, in trunking", legwijze_B2, 1, 60, 6, 0.57, 12, 105 * 0.57},
      {"one thinner, on a perforated tray", legwijze_EF, 4, -50, 3, 0.82, 10, 75 * 0.82},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    enkel_kabel.legwijze = g.legwijze;
    enkel_kabel.configuratie = g.configuratie;
    kabelu1_testform().toon();
    bij_volgend_venster([&g](QWidget* w) {
      auto* z = static_cast<Wizard*>(w);
      z->CB_aantal->setCurrentIndex(2);
      emit z->CB_aantal->activated(2);
      for (int i = 1; i <= 3; ++i) {
        z->TB_belasting[i]->setValue(100);
        z->TB_gelijktijdig[i]->setValue(100);
        z->CB[i]->setChecked(true);
        if (i >= 2) z->TB_dikte[i]->setValue(0);
      }
      z->TB_dikte[3]->setValue(g.dikte);
      QTest::mouseClick(z->B_calculate, Qt::LeftButton);
      EXPECT_EQ(z->E_resultaat->text().trimmed().toInt(), g.aantal) << "the wizard shows the count it gives";
      z->B_close->click();
    });
    QTest::mouseClick(kabelu1_testform().B_naast_elkaar_wizard, Qt::LeftButton);
    EXPECT_EQ(enkel_kabel.naast_elkaar, g.aantal);
    EXPECT_EQ(enkel_kabel.configuratie, g.configuratie);

    QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
    const Engineuitkomst e = bereken_met_engine();
    EXPECT_NEAR(enkel_kabel.f_naastelkaar, g.f, 1e-9);
    EXPECT_EQ(enkel_kabel.doorsnedenr, e.kabel.doorsnedenr);
    EXPECT_EQ(enkel_kabel.doorsnedenr, g.doorsnedenr);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 1e-6);
    EXPECT_GE(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 80 / 1.45);
  }
  // The result field says why its count can exceed the cables in the table.
  pas_schermteksten_toe(&Wizard_naast_elkaar_al_form(), 1);
  EXPECT_TRUE(Wizard_naast_elkaar_al_form().E_resultaat->toolTip().contains(QStringLiteral("1/√n")));
}

// The count the wizard gives for n loaded cables in a conduit when one of them has another size: the first
// row of B.52.17 item 1 at or below 1 / sqrt(n). A thinner cable at 30 % or less is left out of the group
// and a thickness within ±4 is the same size.
TEST_F(LeggingGroepering, TheCountForAGroupOfOtherSizesFollowsOneOverTheRoot) {
  const struct {
    int n, dikte, belasting;
    int aantal;  // 1 / sqrt(n) against item 1: 1.00 0.80 0.70 0.65 0.60 0.57 0.54 0.52 0.50, 0.45 to 12, 0.41
                 // to 16
  } gevallen[] = {
      {2, -30, 100, 3},   // 0.707: 0.70 at 3
      {3, 100, 100, 6},   // 0.577: 0.57 at 6
      {4, -30, 100, 9},   // 0.500: 0.50 at 9
      {5, -30, 100, 13},  // 0.447: 0.45 at 10 to 12 is above it
      {3, -30, 30, 2},    // the thinner cable carries 30 %: two similar cables remain
      {3, 4, 100, 3},     // within ±4: the same size
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.n) + " cables, thickness " + std::to_string(g.dikte));
    lijst2 k = enkel_kabel;
    k.legwijze = legwijze_A1;
    k.configuratie = 1;
    lijst240& w = k.wizard_naast_elkaar;
    w.aantal_keuzen = g.n;
    for (int i = 1; i <= g.n; ++i) {
      w.belasting[i] = w.gelijktijdig[i] = 100;
      w.lengte[i] = 30;
      w.ernaastcorrectberekend[i] = true;
    }
    w.dikte[g.n] = g.dikte;
    w.belasting[g.n] = g.belasting;
    NaastElkaarUitkomst u;
    bereken_aantal_naast_elkaar(k, u);
    EXPECT_EQ(w.berekend_aantal, g.aantal);
  }
}

// Six fully loaded multi-core cables on a perforated tray (E). In one layer: item 4's 0.73 and 16 mm²
// (100 x 0.73 = 73 A). Stacked in two layers the wizard counts 6 / 0.80 = 7.5, so 8; the single-layer rows
// do not hold for cables in more than one layer touching each other (B.52.20, note 2), the bunched row
// does: 0.52 at 8, and 16 mm² (52 A) gives way to 25 mm² (127 x 0.52 = 66.0 A).
TEST_F(LeggingGroepering, CablesInSeveralLayersOnATrayTakeTheBunchedRow) {
  const struct {
    int lagen, aantal;
    double f;
    int doorsnedenr;
    double Iz;  // B.52.12 (XLPE, three loaded, E) times the factor
  } gevallen[] = {{1, 6, 0.73, 11, 100 * 0.73}, {2, 8, 0.52, 12, 127 * 0.52}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.lagen) + " layers");
    enkel_kabel.legwijze = legwijze_EF;
    enkel_kabel.configuratie = 4;
    kabelu1_testform().toon();
    bij_volgend_venster([&g](QWidget* w) {
      auto* z = static_cast<Wizard*>(w);
      z->CB_aantal->setCurrentIndex(5);
      emit z->CB_aantal->activated(5);
      for (int i = 1; i <= 6; ++i) {
        z->TB_belasting[i]->setValue(100);
        z->TB_gelijktijdig[i]->setValue(100);
        z->CB[i]->setChecked(true);
      }
      ASSERT_TRUE(z->CbB_meerderelagennietgebundeld->isVisible());
      z->CbB_meerderelagennietgebundeld->setCurrentIndex(g.lagen - 1);
      emit z->CbB_meerderelagennietgebundeld->activated(g.lagen - 1);
      z->B_close->click();
    });
    QTest::mouseClick(kabelu1_testform().B_naast_elkaar_wizard, Qt::LeftButton);
    EXPECT_EQ(enkel_kabel.naast_elkaar, g.aantal);
    EXPECT_EQ(enkel_kabel.configuratie, 4) << "the tray stays the stored arrangement";

    QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
    const Engineuitkomst e = bereken_met_engine();
    EXPECT_NEAR(e.kabel.f_naastelkaar, g.f, 1e-9);
    EXPECT_NEAR(enkel_kabel.f_naastelkaar, g.f, 1e-9);
    EXPECT_EQ(enkel_kabel.doorsnedenr, g.doorsnedenr);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 1e-6);
  }
  // A count set since, here five cables in one layer, is no longer the wizard's layered group: item 4.
  enkel_kabel.naast_elkaar = 5;
  EXPECT_NEAR(bereken_met_engine().kabel.f_naastelkaar, 0.75, 1e-9);
}

}  // namespace
