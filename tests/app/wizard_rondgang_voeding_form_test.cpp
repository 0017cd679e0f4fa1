// The supply-strength estimate walked from the calculation form's small "w" button: a transformer on the
// main distributor gives the supply the fault level of IEC 60909-0 at its terminals, and the next
// calculation starts from it; Cancel leaves the supply as it was.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "app/kabelu1_form.h"
#include "dialogs/supply/wizard_schatten_kortsluitvermogen_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "ui/radiogroep.h"

namespace {

void kies(RadioGroep* rg, int index) {
  ASSERT_TRUE(rg->isVisible()) << rg->objectName().toStdString();
  QRadioButton* k = rg->knop(index);
  QTest::mouseClick(k, Qt::LeftButton, Qt::NoModifier, QPoint(8, k->height() / 2));
}

class WizardRondgangVoeding : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_wizard_schatten_form();
    schatten_venster = SchattenVenster{};
    zet_testcircuit();
    enkel_circuit.keuze_kortsluitvermogen_voeding = 0;
    kabelu1_testform().toon();
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_wizard_schatten_scherm(nullptr);
    Wizard_schatten_kortsluitvermogen_al_form().hide();
    Kabelu1Test::TearDown();
  }
  // A 630 kVA transformer on the main distributor, no extra cable, no limiting device.
  static void open_wizard(bool instellen) {
    bij_volgend_venster([instellen](QWidget*) {
      TWizard_schatten_kortsluitvermogen_al_form& z = Wizard_schatten_kortsluitvermogen_al_form();
      kies(z.RG_directopverdeler, 0);
      QComboBox* cb = z.CbB_trafogroottedirectopverdeler;
      const int i = cb->findText(QStringLiteral("630"));
      ASSERT_GE(i, 0);
      cb->setCurrentIndex(i);
      emit cb->activated(i);
      kies(z.RG_extrakabel, 0);
      kies(z.RG_limiterend, 0);
      QTest::mouseClick(instellen ? z.B_instellen : z.B_cancel, Qt::LeftButton);
    });
    QTest::mouseClick(kabelu1_testform().B_keuze_kortsluitvermogen_voeding_wizard, Qt::LeftButton);
  }
};

TEST_F(WizardRondgangVoeding, ATransformersFaultLevelIsTheSupplyTheRunStartsFrom) {
  open_wizard(true);
  // IEC 60909-0: ZT = 0.04 x 400² / 630 kVA = 10.16 mOhm (uk 4 %, IEC 60076-5), KT = 0.95 c / (1 + 0.6 x
  // 0.04): Ik" = c 400 / (sqrt 3 KT ZT) = 1.024 x 400 / (0.95 sqrt 3 x 10.16 mOhm) = 24.5 kA, whatever c.
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 1);
  EXPECT_NEAR(enkel_circuit.kortsluitvermogen_voeding_max, 24.5, 0.05);
  // The least: c min 0.95 at the highest uk such a transformer may have, 6 %: 0.95 x 400 / (sqrt 3 x
  // 0.06 x 254 mOhm) = 14.4 kA.
  EXPECT_NEAR(enkel_circuit.kortsluitvermogen_voeding_min, 14.4, 0.05);

  QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
  const Engineuitkomst e = bereken_met_engine();
  EXPECT_NEAR(enkel_circuit.kortsluitvermogen_voeding_max, 24.5, 0.05) << "the run keeps the estimate";
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_max, e.circuit.kortsluitstroom_max, 1e-6);
  EXPECT_GT(enkel_circuit.kortsluitstroom_max, 0);
  EXPECT_LT(enkel_circuit.kortsluitstroom_max, 24500) << "80 m of cable lie between";
}

TEST_F(WizardRondgangVoeding, CancelLeavesTheSupplyAsItWas) {
  const lijst1 voor = enkel_circuit;
  open_wizard(false);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, voor.keuze_kortsluitvermogen_voeding);
  EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitvermogen_voeding_max, voor.kortsluitvermogen_voeding_max);
  EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitvermogen_voeding_min, voor.kortsluitvermogen_voeding_min);
  EXPECT_DOUBLE_EQ(enkel_circuit.RX, voor.RX);
}
}  // namespace
