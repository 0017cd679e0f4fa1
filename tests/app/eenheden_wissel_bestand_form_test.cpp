// A project saved in one language and units and opened in others: the file holds the figures themselves,
// and the form shows them, recalculated, at once in the units and language the file brings
// (1 ft = 0.3048 m, °F = °C x 9/5 + 32).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/instellingen_algemeen.h"
#include "app_form_test_hulp.h"
#include "common/woorden.h"
#include "gestart_programma.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"

namespace {

class EenhedenWisselBestand : public GestartProgramma {
 protected:
  void TearDown() override {
    GestartProgramma::TearDown();
    eenheden_metrisch = true;
    taal_index = taal_berekening = 1;
  }
  // As the settings window does it.
  void eenheden(bool metrisch) {
    zet_eenheden(metrisch);
    form->toon_in_nieuwe_taal();
    QCoreApplication::processEvents();
  }
  static double getal(const QString& t) {
    return t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
};

// Dutch and feet: 405 ft (123.45 m at the program's 3.2808 ft/m), 81 °F (27 °C), a drop limit of "3,5" %.
// Switched to English and metres with 10 m typed over it, Open brings the file's figures back unrounded,
// shows them in the file's feet beside "ft" and runs the calculation again: the same size and criterion,
// worded in the file's Dutch. The form kept the 10 typed before beside "ft" and the English results of
// before, marked stale: the re-run after Open found the Calculate button held off by the command.
TEST_F(EenhedenWisselBestand, ProjectSavedInDutchAndFeetOpensWithItsFiguresInEnglishAndMetres) {
  hoofd->SMNU_taal_nl->trigger();
  eenheden(false);
  typ(form->CbB_kabel_lengte, QStringLiteral("405"));
  typ(form->CbB_omg_temp, QStringLiteral("81"));
  typ(form->CbB_maxspanningsverlies, QStringLiteral("3,5"));
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  const lijst2 bewaard = enkel_kabel;
  ASSERT_NEAR(bewaard.lengte, 405 / 3.2808, 1e-9);
  ASSERT_EQ(bewaard.temp_amb, 27);
  ASSERT_DOUBLE_EQ(bewaard.dumax, 3.5);
  const QString maat = form->E_doorsnede_light->text(), keuze = form->E_keuze->text();
  ASSERT_TRUE(keuze.startsWith(QStringLiteral("Spanningsverlies"))) << keuze.toStdString();
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("nl")), QStringLiteral(".amx"), false));

  hoofd->SMNU_taal_en->trigger();
  eenheden(true);
  typ(form->CbB_kabel_lengte, QStringLiteral("10"));
  ASSERT_DOUBLE_EQ(enkel_kabel.lengte, 10);
  test_presenter().wis();
  test_presenter().antwoord(melding_knop1);  // "Refresh all values?"
  bij_volgende_bestandsdialoog(pad(QStringLiteral("nl.amx")));
  hoofd->SB_open->click();

  EXPECT_NEAR(enkel_kabel.lengte, bewaard.lengte, bewaard.lengte * 1e-14);  // the file keeps 15 digits
  EXPECT_EQ(enkel_kabel.temp_amb, bewaard.temp_amb);
  EXPECT_EQ(enkel_kabel.dumax, bewaard.dumax);
  ASSERT_FALSE(eenheden_metrisch);
  ASSERT_EQ(taal_index, 0);
  EXPECT_EQ(form->L_kabel_lengte2->text().trimmed().toStdString(), "ft");
  EXPECT_NEAR(getal(form->CbB_kabel_lengte->currentText()), 405, 0.5);
  EXPECT_EQ(form->L_omgevingstemp2->text().toStdString(), "°F");
  EXPECT_EQ(form->CbB_omg_temp->currentText().trimmed().toStdString(), "81");
  EXPECT_EQ(form->CbB_maxspanningsverlies->currentText().trimmed().toStdString(), "3,5");
  EXPECT_EQ(form->E_doorsnede_light->text().toStdString(), maat.toStdString());
  EXPECT_EQ(form->E_keuze->text().toStdString(), keuze.toStdString());
}

}  // namespace
