// A country chosen around a calculated circuit in the started program: the USA brings feet, °F and AWG
// sizes, the Netherlands metres, °C and mm². The form shows every typed figure in the units of the
// country at once, so what the user reads and types next keeps its meaning (1 ft = 0.3048 m,
// °F = °C x 9/5 + 32).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "app/instellingen_algemeen_form.h"
#include "common/taal.h"
#include "common/woorden.h"
#include "gestart_programma.h"
#include "model/doorsneden.h"
#include "model/modules.h"

namespace {

constexpr int item_nl = 0, item_us = 9;  // in the order of the country menu

class EenhedenWisselLand : public GestartProgramma {
 protected:
  void TearDown() override {
    GestartProgramma::TearDown();
    eenheden_metrisch = true;
    land_index = 0;
  }
  static double getal(const QString& t) {
    return t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
  // The length and ambient the form shows, brought back to metres and °C by the unit beside them.
  double getoonde_meters() const {
    const double x = getal(form->CbB_kabel_lengte->currentText());
    const QString eenheid = form->L_kabel_lengte2->text().trimmed();
    EXPECT_TRUE(eenheid == QLatin1String("m") || eenheid == QLatin1String("ft")) << eenheid.toStdString();
    return eenheid == QLatin1String("ft") ? x * 0.3048 : x;
  }
  double getoonde_celsius() const {
    const double x = getal(form->CbB_omg_temp->currentText());
    const QString eenheid = form->L_omgevingstemp2->text().trimmed();
    EXPECT_TRUE(eenheid == QStringLiteral("°C") || eenheid == QStringLiteral("°F")) << eenheid.toStdString();
    return eenheid == QStringLiteral("°F") ? (x - 32) * 5 / 9 : x;
  }
  void kies(int item) {
    hoofd->SMNU_land[item]->trigger();
    QCoreApplication::processEvents();
  }
};

// 50 m and 30 °C show as 164 ft and 86 °F the moment the USA is chosen, and as 50 m and 30 °C again back in
// the Netherlands, ten times over; a length typed after the switch is read in the unit on show.
TEST_F(EenhedenWisselLand, ChosenCountryShowsTypedFiguresInItsUnitsAtOnce) {
  typ(form->CbB_kabel_lengte, QStringLiteral("50"));
  typ(form->CbB_omg_temp, QStringLiteral("30"));
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  ASSERT_DOUBLE_EQ(enkel_kabel.lengte, 50);
  for (int ronde = 0; ronde < 10; ++ronde) {
    SCOPED_TRACE("round " + std::to_string(ronde));
    kies(item_us);
    ASSERT_FALSE(eenheden_metrisch);
    EXPECT_EQ(form->L_kabel_lengte2->text().trimmed().toStdString(), "ft");
    EXPECT_NEAR(getoonde_meters(), 50, 0.3048 / 2);
    EXPECT_EQ(form->L_omgevingstemp2->text().toStdString(), "°F");
    EXPECT_NEAR(getoonde_celsius(), 30, 5.0 / 9 / 2);
    kies(item_nl);
    ASSERT_TRUE(eenheden_metrisch);
    EXPECT_EQ(form->CbB_kabel_lengte->currentText().trimmed().toStdString(), "50");
    EXPECT_EQ(form->L_kabel_lengte2->text().trimmed().toStdString(), "m");
    EXPECT_EQ(form->CbB_omg_temp->currentText().trimmed().toStdString(), "30");
    EXPECT_EQ(form->L_omgevingstemp2->text().toStdString(), "°C");
    EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 50);
    EXPECT_EQ(enkel_kabel.temp_amb, 30);
  }

  // In the USA "200" in the length field is 200 ft, 60.96 m, as the unit beside it says.
  kies(item_us);
  typ(form->CbB_kabel_lengte, QStringLiteral("200"));
  EXPECT_NEAR(enkel_kabel.lengte, 60.96, 60.96 * 2e-5);
}

// Calculate after choosing the USA sizes the cable in one series throughout: the record's, the tables' and
// the one shown beside the size. A cable no standard restricts takes the AWG series the country brings; one
// restricted to IEC 60364 keeps mm² (the form's box, hidden for it, takes the record back to mm²). Left
// as it was, the form took the restricted record back to mm² while the tables held AWG sizes: 12 AWG shown
// for a record that reads it as mm² number 5.
TEST_F(EenhedenWisselLand, CalculateAfterChoosingTheUsaSizesInOneSeries) {
  struct Geval {
    bool iec60364;
    int systeem;
    const char* eenheid;
  };
  for (const Geval g : {Geval{true, systeem_mm2, "mm²"}, Geval{false, systeem_awg, "AWG"}}) {
    SCOPED_TRACE(g.eenheid);
    kies(item_nl);
    enkel_kabel.is_IEC60364 = g.iec60364;
    form->toon_alle_invoergroepen();
    typ(form->CbB_kabel_lengte, QStringLiteral("50"));
    QTest::mouseClick(form->B_calculate, Qt::LeftButton);
    kies(item_us);
    QTest::mouseClick(form->B_calculate, Qt::LeftButton);
    EXPECT_EQ(enkel_kabel.is_awg, g.systeem);
    EXPECT_EQ(eenheid_doorsnede.toStdString(), g.eenheid);
    EXPECT_EQ(form->L_mm2->text().trimmed().toStdString(), g.eenheid);
    EXPECT_EQ(form->E_doorsnede_light->text().trimmed(), doorsnede_namen[enkel_kabel.doorsnedenr].trimmed());
    EXPECT_NEAR(enkel_kabel.lengte, 50, 1e-9);
  }
}

// The same country chosen in the general settings: the form shows the feet and °F it brings when the
// settings close; it kept "50" m and "30" °C on show while the program read its fields in feet and °F.
TEST_F(EenhedenWisselLand, CountryChosenInTheSettingsShowsItsUnitsOnClosing) {
  typ(form->CbB_kabel_lengte, QStringLiteral("50"));
  typ(form->CbB_omg_temp, QStringLiteral("30"));
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  bij_volgend_venster([](QWidget* w) {
    QComboBox* land = kind<QComboBox>(w, "CbB_land");
    land->setCurrentIndex(landcode_naar_index(99));
    emit land->activated(land->currentIndex());
    kind<QPushButton>(w, "B_close")->click();
  });
  hoofd->MNU_instellingen_algemeen->trigger();
  ASSERT_EQ(land_index, 99);
  ASSERT_FALSE(eenheden_metrisch);
  EXPECT_EQ(form->L_kabel_lengte2->text().trimmed().toStdString(), "ft");
  EXPECT_NEAR(getoonde_meters(), 50, 0.3048 / 2);
  EXPECT_EQ(form->L_omgevingstemp2->text().toStdString(), "°F");
  EXPECT_NEAR(getoonde_celsius(), 30, 5.0 / 9 / 2);
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 50);
}

}  // namespace
