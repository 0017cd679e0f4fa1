// The device-choice wizard walked from the calculation form's button: the type it chooses is the device the
// next calculation sizes against the design current (IEC 60364-4-43, 433.1), and Cancel keeps the device.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "app/kabelu1_form.h"
#include "dialogs/protection/veiligheidgegevens_form.h"
#include "dialogs/protection/wizard_veiligheidkeuze_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "ui/radiogroep.h"

namespace {

void kies(RadioGroep* rg, int index) {
  ASSERT_TRUE(rg->isVisible()) << rg->objectName().toStdString();
  QRadioButton* k = rg->knop(index);
  QTest::mouseClick(k, Qt::LeftButton, Qt::NoModifier, QPoint(8, k->height() / 2));
}

class WizardRondgangBeveiliging : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_wizard_veiligheidkeuze_form();
    installeer_veiligheidgegevens_form();
    reset_wizard_veiligheidkeuze();
    // 20 kW at 400 V, cos 0.9: Ib = 20000 / (sqrt 3 x 400 x 0.9) = 32.08 A, just above a 32 A rating.
    // Without the fault calculation the capacity decides on 10 m.
    zet_testcircuit();
    enkel_circuit.kW = 20;
    enkel_circuit.doeGeenKortsluitberekening = true;
    enkel_kabel.lengte = 10;
    enkel_kabel.een_aderig = false;
    enkel_kabel.temp_amb = 30;
    kabelu1_testform().toon();
    QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_wizard_veiligheidkeuze_scherm(nullptr);
    Wizard_veiligheidkeuze_al_Form().hide();
    Edit_veiligheidgegevens_al_form().hide();
    Kabelu1Test::TearDown();
  }
  // Breaker, normal inrush, no earth leakage; the device data form that follows is confirmed or cancelled.
  static void kies_c_automaat(bool gegevens_bevestigen) {
    bij_volgend_venster([gegevens_bevestigen](QWidget*) {
      TWizard_veiligheidkeuze_al_Form& z = Wizard_veiligheidkeuze_al_Form();
      kies(z.RG_fusebreaker, 1);
      kies(z.RG_inschakelstroom, 1);
      kies(z.RG_aardlek, 0);
      bij_volgend_venster([gegevens_bevestigen](QWidget*) {
        TEdit_veiligheidgegevens_al_form& g = Edit_veiligheidgegevens_al_form();
        QTest::mouseClick(gegevens_bevestigen ? g.B_close : g.B_cancel, Qt::LeftButton);
      });
      QTest::mouseClick(z.B_close, Qt::LeftButton);
    });
    QTest::mouseClick(kabelu1_testform().B_type_veiligheid_wizard, Qt::LeftButton);
  }
};

TEST_F(WizardRondgangBeveiliging, TheChosenBreakerIsSizedAgainstTheDesignCurrent) {
  kies_c_automaat(true);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 201);

  QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
  const Engineuitkomst e = bereken_met_engine();
  EXPECT_NEAR(enkel_circuit.nom_stroom, 32.075, 0.01);
  // In >= Ib: the next rating above 32 A; a breaker's I2 of 1.45 In asks no more than Iz >= In.
  EXPECT_DOUBLE_EQ(enkel_veiligheid.zekering, 40);
  EXPECT_EQ(enkel_veiligheid.zekering, e.veiligheid.zekering);
  EXPECT_GE(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 40);
  // Method C, multi-core XLPE: 4 mm² carries 40 A (B.52.5), the smallest size that holds.
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 40, 1e-6);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, kriterium_thermisch);
}

TEST_F(WizardRondgangBeveiliging, CancelInTheDataFormThatFollowsKeepsTheDevice) {
  const lijst5 voor = enkel_veiligheid;
  kies_c_automaat(false);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, voor.veiligheidtype_serienr);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, voor.veiligheidtype_volgnr);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.zekering, voor.zekering);
}
}  // namespace
