// The single-core arrangement wizard walked from the calculation form's button: the picture chosen is the
// arrangement of IEC 60364-5-52 Table B.52.12 that the next calculation rates the cores by.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>

#include "../ui/venster_hulp.h"
#include "app/kabelu1_form.h"
#include "dialogs/cable/wizard_enkeladerig_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "model/kabeltypen.h"
#include "ui/radiogroep.h"

namespace {

using Wizard = TWizard_enkeladerig_al_form;

class WizardRondgangEnkeladerig : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_wizard_enkeladerig_form();
    // 200 kW at 400 V, cos 0.9 (Ib 320.8 A) on 10 m of single-core XLPE copper in free air, no fault
    // calculation: the capacity decides.
    zet_testcircuit();
    enkel_circuit.kW = 200;
    enkel_circuit.doeGeenKortsluitberekening = true;
    enkel_kabel.lengte = 10;
    enkel_kabel.legwijze = legwijze_EF;
    enkel_kabel.configuratie = 5;
    enkel_kabel.een_aderig = true;
    enkel_kabel.temp_amb = 30;
    kabelu1_testform().toon();
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_wizard_enkeladerig_scherm(nullptr);
    Wizard_enkeladerig_al_form().hide();
    Kabelu1Test::TearDown();
  }
  static void open_wizard(std::function<void(Wizard*)> actie) {
    bij_volgend_venster([actie](QWidget* w) { actie(static_cast<Wizard*>(w)); });
    QTest::mouseClick(kabelu1_testform().B_wizard_enkeladerig, Qt::LeftButton);
  }
};

TEST_F(WizardRondgangEnkeladerig, ThePictureChosenIsTheArrangementTheRunRatesBy) {
  struct Geval {
    int plaatje;
    bool plat, verticaal;
    int afstand;
    int doorsnedenr;  // 16 is 95 mm², 17 120 mm², 18 150 mm²
    double Iz;        // B.52.12, three loaded single cores
  };
  // A 355 A gG fuse (In >= 320.8 A) with I2 = 1.6 In asks Iz >= 568 / 1.45 = 391.7 A (433.1).
  const Geval gevallen[] = {
      {0, false, false, 0, 18, 444},  // trefoil: 120 mm² gives 383 A
      {2, true, false, 0, 17, 400},   // flat touching
      {3, true, false, 1, 16, 430},   // flat spaced horizontal: 70 mm² gives 353 A
      {5, true, true, 1, 17, 454},    // flat spaced vertical: 95 mm² gives only 389 A
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE("picture " + std::to_string(g.plaatje));
    open_wizard([&g](Wizard* z) {
      z->RG_enkeladerig->knop(g.plaatje)->click();
      z->B_close->click();
    });
    EXPECT_EQ(enkel_kabel.platvlakgelegd, g.plat);
    EXPECT_EQ(enkel_kabel.vertikaalgelegd, g.verticaal);
    EXPECT_EQ(enkel_kabel.onderlinge_afstand, g.afstand);
    QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.zekering, 355);
    EXPECT_EQ(enkel_kabel.doorsnedenr, g.doorsnedenr);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 1e-6);
    EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, kriterium_thermisch);
  }
}

TEST_F(WizardRondgangEnkeladerig, ItOpensOnTheCablesArrangementAndCancelKeepsIt) {
  enkel_kabel.platvlakgelegd = true;
  enkel_kabel.vertikaalgelegd = true;
  enkel_kabel.onderlinge_afstand = 1;
  open_wizard([](Wizard* z) {
    EXPECT_EQ(z->RG_enkeladerig->itemIndex(), 5);
    EXPECT_EQ(z->CbB_kabel_legwijze->currentIndex(), legwijze_EF - 1);
    EXPECT_EQ(z->CbB_een_aderig->currentIndex(), 1);
    z->RG_enkeladerig->knop(0)->click();
    z->B_cancel->click();
  });
  EXPECT_TRUE(enkel_kabel.platvlakgelegd);
  EXPECT_TRUE(enkel_kabel.vertikaalgelegd);
  EXPECT_EQ(enkel_kabel.onderlinge_afstand, 1);
  EXPECT_EQ(enkel_kabel.legwijze, legwijze_EF);
}
}  // namespace
