// A user who works in feet and °F on the calculation form: what is typed is stored in metres and °C, what
// is stored is shown converted once, and switching units or language back and forth leaves every stored
// value as it was (1 ft = 0.3048 m, °F = °C x 9/5 + 32).
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/instellingen_algemeen.h"
#include "app/kabelu1_form.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "model/modules.h"

namespace {

Tkabelu1_form& form() {
  return kabelu1_testform();
}

class EenhedenHandForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    zet_eenheden(true);
    form().pas_taal_toe(1);
    zet_testcircuit();
    form().toon();
    test_presenter().wis();
  }
  void TearDown() override {
    zet_eenheden(true);
    taal_index = taal_berekening = 1;
    zet_schermteksten_taal(-1);
    QCoreApplication::processEvents();
    form().pas_taal_toe(1);
  }
  // As the settings window and the language menu do it: the setting, then every window in its new form.
  static void wissel(bool metrisch, int taal) {
    zet_eenheden(metrisch);
    taal_index = taal_berekening = taal;
    zet_schermteksten_taal(-1);
    form().toon_in_nieuwe_taal();
    QCoreApplication::processEvents();
  }
  static double getoond(QComboBox* c) {
    return c->currentText().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
};

// Typed in imperial units, stored in metric: 1000 ft x 0.3048 = 304.8 m (the program's 3.2808 ft/m
// is 1.2e-5 off: 304.804 m); 2.5 ft = 0.762 m; 95 °F = (95 - 32) x 5/9 = 35 °C; 104 °F = 40 °C.
// The field then shows the typed figure again.
TEST_F(EenhedenHandForm, TypedImperialFiguresAreStoredInMetricAndShownAsTyped) {
  enkel_kabel.legwijze = legwijze_D_grond;
  enkel_kabel.grondkabeldiepte = 0.7;
  wissel(false, 1);
  Tkabelu1_form& f = form();
  plak_in_form(f.CbB_kabel_lengte, QStringLiteral("1000"));
  EXPECT_NEAR(enkel_kabel.lengte, 304.8, 304.8 * 2e-5);
  plak_in_form(f.CbB_grondkabeldiepte, QStringLiteral("2.5"));
  EXPECT_NEAR(enkel_kabel.grondkabeldiepte, 0.762, 0.762 * 2e-5);
  plak_in_form(f.CbB_omg_temp, QStringLiteral("95"));
  EXPECT_EQ(enkel_kabel.temp_amb, 35);
  plak_in_form(f.CbB_temp_panel, QStringLiteral("104"));
  EXPECT_EQ(enkel_veiligheid.temp_panel, 40);

  f.toon_alle_invoergroepen();
  EXPECT_NEAR(getoond(f.CbB_kabel_lengte), 1000, 0.5);
  EXPECT_NEAR(getoond(f.CbB_grondkabeldiepte), 2.5, 0.005);
  EXPECT_EQ(f.CbB_omg_temp->currentText().trimmed(), QStringLiteral("95"));
  EXPECT_EQ(f.CbB_temp_panel->currentText().trimmed(), QStringLiteral("104"));
  for (const QLabel* l : {f.L_kabel_lengte2, f.L_grondkabeldiepte2})
    EXPECT_EQ(l->text().trimmed(), QStringLiteral("ft")) << l->objectName().toStdString();
  for (const QLabel* l : {f.L_omgevingstemp2, f.L_temp_panel2})
    EXPECT_EQ(l->text(), QStringLiteral("°F")) << l->objectName().toStdString();
}

// Stored figures that no imperial figure shows exactly (123.45 m = 405.02 ft, 0.83 m = 2.72 ft, shown
// to one decimal; 27 °C = 80.6 °F, 41 °C = 105.8 °F, 88 °C = 190.4 °F) survive any number of unit and
// language switches with results on show (a switch with results re-runs the calculation to reword them).
TEST_F(EenhedenHandForm, SwitchingUnitsAndLanguageNeverMovesAStoredFigure) {
  lijst2& k = enkel_kabel;
  k.legwijze = legwijze_D_grond;
  k.lengte = 123.45;
  k.grondkabeldiepte = 0.83;
  k.temp_amb = 27;
  k.temp_core_maxbedrijfstemp = 88;
  enkel_veiligheid.temp_panel = 41;
  voorbeveiliging.temp_panel = 41;
  form().toon();
  QTest::mouseClick(form().B_calculate, Qt::LeftButton);
  test_presenter().wis();
  struct Stand {
    double lengte, diepte;
    int temp, kern, paneel;
  };
  const auto stand = [] {
    return Stand{enkel_kabel.lengte, enkel_kabel.grondkabeldiepte, enkel_kabel.temp_amb,
                 enkel_kabel.temp_core_maxbedrijfstemp, enkel_veiligheid.temp_panel};
  };
  const Stand begin = stand();
  ASSERT_DOUBLE_EQ(begin.lengte, 123.45);
  for (int ronde = 0; ronde < 4; ++ronde) {
    for (const int taal : {0, 2, 1}) {
      for (const bool metrisch : {false, true}) {
        SCOPED_TRACE("round " + std::to_string(ronde) + ", language " + std::to_string(taal) +
                     (metrisch ? ", metric" : ", imperial"));
        wissel(metrisch, taal);
        const Stand nu = stand();
        EXPECT_EQ(nu.lengte, begin.lengte);
        EXPECT_EQ(nu.diepte, begin.diepte);
        EXPECT_EQ(nu.temp, begin.temp);
        EXPECT_EQ(nu.kern, begin.kern);
        EXPECT_EQ(nu.paneel, begin.paneel);
        if (metrisch) continue;
        Tkabelu1_form& f = form();
        EXPECT_NEAR(getoond(f.CbB_kabel_lengte), 123.45 / 0.3048, 0.5);
        EXPECT_NEAR(getoond(f.CbB_grondkabeldiepte), 0.83 / 0.3048, 0.05);
        EXPECT_EQ(f.CbB_omg_temp->currentText().trimmed(), QStringLiteral("81"));
        EXPECT_EQ(f.CbB_temp_panel->currentText().trimmed(), QStringLiteral("106"));
        EXPECT_EQ(f.CbB_max_core_temp->currentText().trimmed(), QStringLiteral("190"));
      }
    }
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

}  // namespace
