// The converter's window: typing in one row updates the other; its texts and picture.
#include "dialogs/tools/omrekentool_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "../app/app_test_hulp.h"
#include "common/getallen.h"
#include "dialogs/tools/omrekentool.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/setters.h"
#include "schermafdruk.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

class OmrekentoolForm : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 1;
    getoond_melding_058 = 1;
    laad_standaard_records();
    omrekentool_venster = OmrekentoolVenster{};
    installeer_omrekentool_form();
    f = &Edit_omrekentool_kWkVAI_al_form();
  }
  void TearDown() override {
    f->hide();
    installeer_omrekentool_scherm(nullptr);
    huidig_scherm = 0;
  }
  static void typ(QLineEdit* e, const char* tekst) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static double getal(QLineEdit* e) { return lees_omrekenwaarde(e->text()); }
  static QString toon(double x, bool afronden = false) { return formatteer_waarde(x, false, afronden, 0, 1); }
  TEdit_omrekentool_kWkVAI_al_form* f = nullptr;
};

TEST_F(OmrekentoolForm, TypingInOneRowUpdatesTheOther) {
  omrekentool_circuit.Unet = 400;
  omrekentool_circuit.cosphi = 0.85;
  toon_omrekentool();
  ASSERT_TRUE(f->isVisible());
  EXPECT_EQ(f->E_tooltje1_U->text(), QStringLiteral(" 400"));
  EXPECT_TRUE(f->CB_tooltje2_3fase->isChecked());
  typ(f->E_tooltje1_cos, "0.8");
  typ(f->E_tooltje1_kw, "10");
  EXPECT_EQ(f->E_tooltje1_kva->text(), toon(12.5, false));
  typ(f->E_tooltje2_cos, "0.85");
  typ(f->E_tooltje2_kw, "10");
  EXPECT_EQ(f->E_tooltje2_I->text(), toon(10000 / 1.73205080756888 / 400 / 0.85));
  EXPECT_NEAR(getal(f->E_tooltje1_kw), 10, 1e-9);
  EXPECT_EQ(f->L_tooltje2_Z->text(), QStringLiteral("Z  Ω"));
  // The phase box takes the voltage and current to the single-phase system.
  const double getal_vooraf = getal(f->E_tooltje2_I);
  f->CB_tooltje2_3fase->click();
  EXPECT_EQ(f->E_tooltje1_U->text(), QStringLiteral(" 230"));
  EXPECT_EQ(f->L_tooltje1_U->text(), QStringLiteral("1x"));
  EXPECT_EQ(f->E_tooltje2_I->text(), toon(3 * getal_vooraf));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(OmrekentoolForm, TakesTheCalculationOverFromTheCalculationForm) {
  zet_driefase_400V(11, 0.85);
  enkel_veiligheid.circuit = 1;  // a motor: the power is taken over
  huidig_scherm = 1;
  toon_omrekentool();
  EXPECT_NEAR(getal(f->E_tooltje2_kw), 11, 1e-9);
  EXPECT_EQ(f->E_tooltje2_I->text(), toon(11000 / 1.73205080756888 / 400 / 0.85));
  EXPECT_TRUE(controleer_schermteksten(f).isEmpty()) << controleer_schermteksten(f).join('\n').toStdString();
  EXPECT_TRUE(maak_schermafdrukken(f, QStringLiteral("TEdit_omrekentool_kWkVAI_al_form")));
}

// A DC circuit carries P / U: 10 kW at 350 V DC is 28.57 A, not 33.61 A at the power factor of 0.85 the
// circuit keeps for AC.
TEST_F(OmrekentoolForm, DirectCurrentCircuitIsTakenOverAtPowerOverVoltage) {
  zet_driefase_400V(10, 0.85);
  zet_circuit_naar_DC(enkel_circuit);
  enkel_veiligheid.circuit = circuit_statisch_kw;
  huidig_scherm = 1;
  toon_omrekentool();
  EXPECT_EQ(f->E_tooltje1_U->text(), QStringLiteral(" 350"));
  EXPECT_EQ(f->E_tooltje2_I->text(), toon(10000.0 / 350));
  EXPECT_EQ(f->E_tooltje1_kva->text(), toon(10));
}

}  // namespace
