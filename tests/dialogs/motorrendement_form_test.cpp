/*
 * Drives the Qt form of the motor efficiency correction with mouse clicks and keystrokes, and
 * checks both what its widgets show and what ends up in enkel_circuit. A test that opens the form
 * first hands its user actions to bij_volgend_venster and then calls open(), so the order of the
 * two matters. The actions copy widget contents into local variables, and the expectations on them
 * and on the record follow once open() has returned.
 */
#include "dialogs/supply/motorrendement_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

class MotorrendementForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_motorrendement_form();
    zet_driefase_400V(7.5, 0.85);
    lijst1& c = enkel_circuit;
    c.freq = 50;
    c.IE = 2;
    c.rpm = 1500;
    c.nom_stroom = 12;
    c.motor_heeft_standaard_cos = false;
    c.motor_is_uit_standaard_reeks = false;
    // None of the corrections computed in these tests is 7, so a 7 afterwards means nothing was
    // stored.
    c.motorrendement_plus = 7;
    enkel_veiligheid.circuit = circuit_motor_direct;
  }
  void TearDown() override {
    installeer_motorrendement_scherm(nullptr);
    f().hide();
  }
  static TEdit_motorrendement_plus_al_form& f() { return Edit_motorrendement_plus_al_form(); }
  static void typ(QLineEdit* e, const char* tekst) {
    // Selecting everything first makes the keystrokes replace the shown value instead of being
    // added to it.
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void open() { edit_motorrendement_plus(1, enkel_circuit, enkel_veiligheid); }
};

TEST_F(MotorrendementForm, InstallingTheFormEnablesTheTool) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_motorrendement_plus")));
}

// 7500 / (400 x sqrt 3 x 15 x 0.85) = 0.849 against IE2's 88.7 %: -4 points.
TEST_F(MotorrendementForm, TypedNameplateCurrentShowsAndStoresTheCorrection) {
  QString kW, stroom, cos, correctie;
  bool cos_aan = false, stroom_focus = false;
  bij_volgend_venster([&](QWidget*) {
    kW = f().E_kW->text();
    stroom = f().E_stroom->text();
    cos = f().E_cosinus->text();
    cos_aan = f().E_cosinus->isEnabled();
    // The form's own focusWidget() is asked, not hasFocus(), because it also answers when the
    // window is not the active one.
    stroom_focus = f().focusWidget() == f().E_stroom;
    typ(f().E_stroom, "15");
    QTest::mouseClick(f().B_calculate, Qt::LeftButton);
    correctie = f().E_rendement_plus->text();
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  open();
  EXPECT_EQ(kW, QStringLiteral(" 7.50"));
  EXPECT_EQ(stroom, QStringLiteral(" 12.00"));
  EXPECT_EQ(cos, QStringLiteral(" 0.85"));
  EXPECT_TRUE(cos_aan);
  EXPECT_TRUE(stroom_focus);
  EXPECT_EQ(correctie, QStringLiteral(" -4"));
  EXPECT_EQ(enkel_circuit.motorrendement_plus, -4);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 15);
}

TEST_F(MotorrendementForm, TheStandardMotorBoxRoundsThePowerUpAndEscapeKeepsNothing) {
  enkel_circuit.motor_heeft_standaard_cos = true;
  // Off the standard 7.5 kW, so a rounded power that leaks into the record would show.
  enkel_circuit.kW = 7;
  bool cos_aan = true;
  QString kW;
  bij_volgend_venster([&](QWidget*) {
    cos_aan = f().E_cosinus->isEnabled();
    QTest::mouseClick(f().CB_is_standaardmotor, Qt::LeftButton);
    typ(f().E_kW, "7.2");
    QTest::mouseClick(f().B_calculate, Qt::LeftButton);
    kW = f().E_kW->text();
    // Calculate has already turned the 7.2 in the field into 7.50, yet after Escape the record
    // must still hold 7 kW, the cleared box and the correction of 7.
    QTest::keyClick(&f(), Qt::Key_Escape);
  });
  open();
  EXPECT_FALSE(cos_aan);
  EXPECT_EQ(kW.trimmed(), QStringLiteral("7.50"));
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7);
  EXPECT_FALSE(enkel_circuit.motor_is_uit_standaard_reeks);
  EXPECT_EQ(enkel_circuit.motorrendement_plus, 7);

  // The box shows what the record holds, and OK keeps the rounded power.
  enkel_circuit.motor_is_uit_standaard_reeks = true;
  bool vinkje = false;
  bij_volgend_venster([&](QWidget*) {
    vinkje = f().CB_is_standaardmotor->isChecked();
    typ(f().E_kW, "7.2");
    // Calculate is not clicked this time: closing with this button has to do the rounding from 7.2
    // to 7.5 itself.
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  open();
  EXPECT_TRUE(vinkje);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7.5);
}

TEST_F(MotorrendementForm, DefaultThenOkGivesNoCorrection) {
  bij_volgend_venster([&](QWidget*) {
    QTest::mouseClick(f().B_default, Qt::LeftButton);
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  open();
  EXPECT_EQ(enkel_circuit.motorrendement_plus, 0);
}

TEST_F(MotorrendementForm, TextsInEveryLanguageAndScreenshots) {
  // The second call only builds the failure message; it runs when the list is not empty.
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty()) << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 0);
  EXPECT_EQ(f().L_kw->text(), QStringLiteral("Asvermogen"));
  EXPECT_EQ(f().windowTitle(), QStringLiteral("    Berekenen motorrendement correctie"));
  pas_schermteksten_toe(&f(), 2);
  EXPECT_EQ(f().CB_is_standaardmotor->text(), QStringLiteral("Ist Motor mit Nenn Größe"));
  // Back to the user's language before the screenshots, since the checks above left German texts
  // on the form.
  pas_schermteksten_toe(&f(), taal_index);
  motorrendement_venster.E_kW = QStringLiteral(" 7.50");
  motorrendement_venster.E_stroom = QStringLiteral(" 15");
  motorrendement_venster.E_cosinus = QStringLiteral(" 0.85");
  motorrendement_venster.E_rendement_plus = QStringLiteral(" -4");
  motorrendement_venster.GB_berekeningrendement_kleur = geef_invulform_kleur(1, 1);
  // The form is not opened here, so the state filled in by hand above has to be copied to the
  // widgets explicitly.
  f().vul_form();
  EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TEdit_motorrendement_plus_al_form")));
}

}  // namespace
