// The calculation form's laying and grouping wizard buttons open the real wizards; their answers reach
// the records, the form and the next calculation.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "app/kabelu1_form.h"
#include "dialogs/laying/legwijzeconfiguratie_form.h"
#include "dialogs/laying/wizard_naast_elkaar_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "ui/radiogroep.h"

namespace {

using Legwijzewizard = Kabelu1LegwizardTest;

TEST_F(Legwijzewizard, DryHumusFromTheWizardGivesTheRunItsResistivityAndALargerCable) {
  Tkabelu1_form& f = kabelu1_testform();
  enkel_kabel.temp_amb = 40;
  QTest::mouseClick(f.B_calculate, Qt::LeftButton);
  const int doorsnede_voor = enkel_kabel.doorsnedenr;

  ASSERT_TRUE(f.B_kabel_legwijze_wizard->isEnabled());
  bij_volgend_venster([](QWidget* w) {
    auto* z = static_cast<TWizard_legwijzeconfiguratie_al_form*>(w);
    QTest::mouseClick(z->plaatje("IMG_drager_is_indegrond1"), Qt::LeftButton, {}, QPoint(10, 10));
    z->RG_soortgrond->knop(0)->click();   // humus
    z->RG_vochtigheid->knop(0)->click();  // dry
    z->RG_intermitterend->knop(0)->click();
    z->RG_corrigerenvoorhogebedrijfstemp->knop(0)->click();
    z->RG_gebundeld->knop(0)->click();
    z->RG_naastelkaar->knop(0)->click();
    z->RG_onderlingeafstand->knop(0)->click();
    z->B_close->click();
  });
  QTest::mouseClick(f.B_kabel_legwijze_wizard, Qt::LeftButton);
  EXPECT_EQ(enkel_kabel.legwijze, 6);
  EXPECT_NEAR(enkel_kabel.grondweerstand_d, 10.8, 1e-9);  // 6.0 x 2.0 (dry) x 0.9 (above 35 °C)
  EXPECT_DOUBLE_EQ(enkel_kabel.grondkabeldiepte, 0.6);

  QTest::mouseClick(f.B_calculate, Qt::LeftButton);
  const Engineuitkomst e = bereken_met_engine();
  EXPECT_EQ(enkel_kabel.doorsnedenr, e.kabel.doorsnedenr);
  EXPECT_GT(enkel_kabel.doorsnedenr, doorsnede_voor) << "soil of 10.8 K.m/W carries less than the air did";
}

class Groeperingswizard : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_naast_elkaar_form();
    zet_testcircuit();
    kabelu1_testform().toon();
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_naast_elkaar_scherm(nullptr);
    Wizard_naast_elkaar_al_form().hide();
    Kabelu1Test::TearDown();
  }
};

TEST_F(Groeperingswizard, ThreeFullyLoadedNeighboursShowAsFourCablesSideBySide) {
  Tkabelu1_form& f = kabelu1_testform();
  ASSERT_TRUE(f.B_naast_elkaar_wizard->isEnabled());
  bij_volgend_venster([](QWidget* w) {
    auto* z = static_cast<TWizard_naast_elkaar_al_form*>(w);
    z->CB_aantal->setCurrentIndex(3);
    emit z->CB_aantal->activated(3);
    for (int i = 1; i <= 4; ++i) {
      z->TB_belasting[i]->setValue(100);
      z->TB_gelijktijdig[i]->setValue(100);
      z->CB[i]->setChecked(true);
    }
    z->B_close->click();
  });
  QTest::mouseClick(f.B_naast_elkaar_wizard, Qt::LeftButton);
  EXPECT_EQ(enkel_kabel.naast_elkaar, 4);
  EXPECT_EQ(f.CbB_kabel_naast_elkaar->currentText().trimmed(), QStringLiteral("4"));
}

}  // namespace
