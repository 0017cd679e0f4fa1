// The further-results window of the started program: its figures follow the last calculation, and the
// keys and menu items it shares with the main window do there what they do in the main window.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "app/bestandscommandos.h"
#include "app/kabelmnu_form.h"
#include "app/kabelu12_form.h"
#include "app/kabelu1_form.h"
#include "common/getallen.h"
#include "gestart_programma.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"

namespace {

class VerderMeer : public GestartProgramma {
 protected:
  TKabelu12_form& open_meer() {
    QTest::mouseClick(form->B_calculate, Qt::LeftButton);
    EXPECT_TRUE(form->B_more_info->isEnabled());
    QTest::mouseClick(form->B_more_info, Qt::LeftButton);
    EXPECT_NE(kabelu12_form, nullptr);
    return *kabelu12_form;
  }
  static double getal(const QString& t) {
    return t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
  static QString veld(const char* naam) {
    return kabelu12_form->findChild<QLineEdit*>(QLatin1String(naam))->text();
  }
};

// Ctrl+H in the further results switches the hints as in the main window; it did nothing there.
TEST_F(VerderMeer, TheSharedShortcutsWorkInTheFurtherResults) {
  TKabelu12_form& meer = open_meer();
  ASSERT_TRUE(meer.isVisible());
  QLineEdit* prijs = meer.findChild<QLineEdit*>(QStringLiteral("E_prijs_per_kwh"));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    QApplication::setActiveWindow(&meer);
    prijs->setFocus();
    return prijs->hasFocus();
  }));
  const bool aan = hoofd->MNU_Hintson->isChecked();
  QTest::keyClick(prijs, Qt::Key_H, Qt::ControlModifier);
  EXPECT_NE(hoofd->MNU_Hintson->isChecked(), aan);
  // The popup menu's item does the same, back again.
  meer.PMNU_Showhints1->trigger();
  EXPECT_EQ(hoofd->MNU_Hintson->isChecked(), aan);

  // Ctrl+C on a result field copies it and leaves the window where it is, with printing still on.
  meer.TabSetClick(1);
  ASSERT_TRUE(hoofd->MNU_Print_cable->isEnabled());
  QLineEdit* verlies = meer.findChild<QLineEdit*>(QStringLiteral("E_W_loss"));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    QApplication::setActiveWindow(&meer);
    verlies->setFocus();
    return verlies->hasFocus();
  }));
  verlies->selectAll();
  QTest::keyClick(verlies, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(huidig_scherm, 13);
  EXPECT_TRUE(hoofd->MNU_Print_cable->isEnabled());
}

// A changed load calculated again from the further results shows the new design current there and on the
// calculation form: 50 kW at cos 0.9 on 400 V draws 50000 / (sqrt(3) 400 0.9) = 80.19 A, one decimal there
// from 80 A up.
TEST_F(VerderMeer, ANewCalculationShowsTheNewCurrentOnBothForms) {
  TKabelu12_form& meer = open_meer();
  ASSERT_TRUE(meer.isVisible());
  enkel_circuit.kW = 50;
  enkel_circuit.cosphi = 0.9;
  QTest::mouseClick(meer.B_calculate, Qt::LeftButton);
  const double Ib = 50000 / (std::sqrt(3.0) * 400 * 0.9);
  EXPECT_EQ(veld("E_In"), formatteer_waarde(Ib, true, false, 0, 1));
  EXPECT_EQ(veld("E_resultaat_stroom_in"), formatteer_waarde(Ib, true, false, 0, 1));
  EXPECT_EQ(form->E_nom_stroom->text().trimmed(), QStringLiteral("80.2"));
}

// A project opened with the further results on show: they are calculated again, and the economic inputs
// beside them are the opened project's, not the previous one's. Its loss of 30 kW at 80 % over 8760 h:
// E_kwh_loss is E_W_loss x 8.76.
TEST_F(VerderMeer, AnOpenedProjectShowsItsOwnEconomicInputs) {
  getoond_melding_100 = 1;  // Save writes without its notice
  TKabelu12_form& meer = open_meer();
  ASSERT_TRUE(meer.isVisible());
  enkel_circuit.bedrijfs_uren = 8760;
  enkel_circuit.bedrijfs_uren_jaren = 30;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("ander")), QStringLiteral(".amx"), true));
  enkel_circuit.bedrijfs_uren = 4000;
  enkel_circuit.bedrijfs_uren_jaren = 20;
  QTest::mouseClick(meer.B_calculate, Qt::LeftButton);
  ASSERT_EQ(meer.E_running_hours->text().trimmed(), QStringLiteral("4000"));

  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("ander"), -1));
  herbereken_huidig_scherm();
  ASSERT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 8760);
  EXPECT_TRUE(meer.isVisible());
  EXPECT_EQ(meer.E_running_hours->text().trimmed(), QStringLiteral("8760"));
  EXPECT_EQ(meer.E_aantaljaren->text().trimmed(), QStringLiteral("30"));
  const double P = getal(veld("E_W_loss"));
  ASSERT_GT(P, 0);
  EXPECT_NEAR(getal(veld("E_kwh_loss")), P * 8.76, 0.01 * P * 8.76);
}

// A project saved where no screen was on show is opened without a calculation, and Clear calculates
// nothing: the further results of the values replaced do not stay on show beside them.
TEST_F(VerderMeer, OpenOrClearWithoutACalculationTakesTheOldFurtherResultsAway) {
  getoond_melding_100 = 1;
  TKabelu12_form& meer = open_meer();
  ASSERT_TRUE(meer.isVisible());
  huidig_scherm = 0;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("leeg")), QStringLiteral(".amx"), true));
  huidig_scherm = 1;
  ASSERT_TRUE(laad_berekening(map.path(), QStringLiteral("leeg"), -1));
  ASSERT_EQ(huidig_scherm, 0);
  herbereken_huidig_scherm();
  EXPECT_FALSE(meer.isVisible());

  // Clearing the values keeps the calculation form and takes the further results away too.
  meer.show();
  test_presenter().antwoord(melding_knop1);  // overwrite all values
  do_wis_gegevens();
  EXPECT_FALSE(meer.isVisible());
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
