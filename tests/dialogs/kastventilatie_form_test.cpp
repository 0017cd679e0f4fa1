// The cooling window: typed inputs reach the records, the records fill the pages, the cabinet and
// air-change results, the message when no air flow can cool, the main window's hook, texts and pictures.
#include "dialogs/tools/kastventilatie_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <cmath>

#include "app/hoofdvenster.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/parameters.h"
#include "common/canvas.h"
#include "opname_canvas.h"
#include "report/printerinfo.h"
#include "schermafdruk.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "test_platform.h"
#include "ui/schermteksten_qt.h"

namespace {

class Kabelu6Form : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 1;
    kastventilatie = Kastventilatie{};
    Kastventilatie& k = kastventilatie;
    k.kasttemp = 35, k.schakelruimtetemp = 25, k.buitentemp = 30;
    k.gelijktijdig = 100, k.materiaal = 1, k.kleurdiepte = 100;
    k.diepte = 0.4, k.lengte = 0.8, k.hoogte = 2.0;
    verversdebiet = Verversdebiet{};
    trafoventilatie = Trafoventilatie{};
    trafoventilatie.trafo_type = 1;
    dataalg_was_ = dataalg_map;
    dataalg_map = test_data_map() + QStringLiteral("/DataAlg");
    installeer_kabelu6_form();
    f = &Kabelu6_al_form();
  }
  void TearDown() override {
    f->hide();
    installeer_kastventilatie_scherm(nullptr);
    vensterkoppelingen.toon_ventilatie = nullptr;
    kastventilatie = Kastventilatie{};
    verversdebiet = Verversdebiet{};
    huidig_scherm = 0;
    dataalg_map = dataalg_was_;
  }
  static void typ(QLineEdit* e, const char* tekst) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static QString grof(double x) { return formatteer_waarde(x, false, true, 0, 1); }
  TKabelu6_al_form* f = nullptr;
  QString dataalg_was_;
};

TEST_F(Kabelu6Form, MainWindowHookShowsTheWindowAndCloseHidesIt) {
  ASSERT_TRUE(vensterkoppelingen.toon_ventilatie);
  vensterkoppelingen.toon_ventilatie();
  ASSERT_TRUE(f->isVisible());
  EXPECT_FALSE(f->isModal());
  EXPECT_EQ(huidig_scherm, 6);
  EXPECT_EQ(f->E_diepte->text(), QStringLiteral(" 400"));
  EXPECT_EQ(f->E_kasttemp->text(), QStringLiteral(" 35"));
  f->TabSet1->setCurrentIndex(2);
  EXPECT_EQ(f->Notebook1->currentWidget(), f->Page3);
  f->B_Close->click();
  EXPECT_FALSE(f->isVisible());
}

TEST_F(Kabelu6Form, TypedInputsReachTheRecordAndCalculateShowsTheResult) {
  toon_kabelu6();
  Kastventilatie& k = kastventilatie;
  struct Getal {
    QLineEdit* veld;
    const char* tekst;
    double* reeel;
    double verwacht;
  };
  // Millimetres to metres; commas are points and the letter o a zero.
  for (const Getal& g : {Getal{f->E_diepte, "1,200", &k.diepte, 0.0012}, {f->E_diepte, "12oo", &k.diepte, 1.2},
                         {f->E_lengte, "600", &k.lengte, 0.6}, {f->E_kWas_FO1, "5.5", &k.kWas_FO1, 5.5}}) {
    typ(g.veld, g.tekst);
    EXPECT_DOUBLE_EQ(*g.reeel, g.verwacht) << g.tekst;
  }
  typ(f->E_apartberekend, "1000");
  EXPECT_EQ(k.apartberekend, 1000);
  typ(f->E_gelijktijdig, "");
  EXPECT_EQ(k.gelijktijdig, 0);
  typ(f->E_gelijktijdig, "100");
  typ(f->E_hoogtebovenzee1, "1000");
  EXPECT_EQ(k.hoogtebovenzee, 1000);
  f->SE_aantal_FO1->setValue(0);
  EXPECT_EQ(k.aantal_FO1, 0);
  f->Cb_voorkant->click();
  EXPECT_TRUE(k.voorkant);
  f->Cb_voorkant->click();
  f->RB_kunststof->click();
  EXPECT_EQ(k.materiaal, 4);
  f->TB_kleurdiepte->setValue(55);
  EXPECT_EQ(k.kleurdiepte, 55);

  // No free face: all 1000 W go to the air, 10 K rise, and at 1000 m the air is 0.886994 as dense
  // (ISO 2533 standard atmosphere).
  f->B_bereken_kastventilatie->click();
  const double Q = 1000 * 3.1 / 10 / std::pow(1 - 2.25577e-5 * 1000, 5.25588);
  EXPECT_EQ(f->E_totaalvermogen->text(), grof(1000));
  EXPECT_EQ(f->E_remainingheatloss->text(), QStringLiteral(" 1000"));
  EXPECT_EQ(f->L_remainingheatloss2->text(), QStringLiteral("[W]"));
  EXPECT_EQ(f->E_advicedflow->text(), grof(Q));
  EXPECT_EQ(k.werkelijkeflow, 349);
  EXPECT_TRUE(f->L_melding->text().isEmpty());
  // Refilled: the second page shows the same altitude.
  EXPECT_EQ(f->E_hoogtebovenzee2->text(), QStringLiteral(" 1000"));
}

TEST_F(Kabelu6Form, RecordsFillThePageAsTheyWillCount) {
  Kastventilatie& k = kastventilatie;
  k.aantal_FO2 = 2, k.kWas_FO2 = 5.5;
  k.kleurdiepte = 20;  // from an edited file
  k.materiaal = 3;
  k.luchtdirectvanbuiten = false;
  toon_kabelu6();
  EXPECT_EQ(f->E_kWas_FO2->text(), QStringLiteral("  6"));
  EXPECT_DOUBLE_EQ(k.kWas_FO2, 6);
  EXPECT_EQ(f->SE_aantal_FO2->value(), 2);
  EXPECT_EQ(f->TB_kleurdiepte->value(), 40);
  EXPECT_EQ(k.kleurdiepte, 40);
  EXPECT_TRUE(f->RB_aluminium->isChecked());
  EXPECT_FALSE(f->RB_gecoatstaal->isChecked());
  EXPECT_TRUE(f->E_schakelruimtetemp->isEnabled());
  EXPECT_FALSE(f->E_buitentemp->isEnabled());
  // Air from outside: recalculated at once, the other temperature field open.
  f->CB_luchtdirectvanbuiten->click();
  EXPECT_TRUE(k.luchtdirectvanbuiten);
  EXPECT_FALSE(f->E_schakelruimtetemp->isEnabled());
  EXPECT_TRUE(f->E_buitentemp->isEnabled());
  // 2 x 3 % x 6 kW = 360 W over 35 - 30 K (the outside air); the walls take some of it.
  EXPECT_EQ(f->E_totaalvermogen->text(), grof(360));
}

TEST_F(Kabelu6Form, InletAsWarmAsTheCabinetShowsAMessageInsteadOfAFlow) {
  Kastventilatie& k = kastventilatie;
  k.apartberekend = 800;
  k.kasttemp = 25;  // the room is 25 °C
  k.werkelijkeflow = 90;
  k.berekend_asvermogen = 120;
  toon_kabelu6();
  EXPECT_EQ(f->L_melding->text(), kastventilatie_melding_geen_debiet(1));
  EXPECT_EQ(f->E_advicedflow->text(), QStringLiteral(" -"));
  EXPECT_EQ(f->E_berekend_asvermogen->text(), QStringLiteral(" -"));
  EXPECT_EQ(k.werkelijkeflow, 90);
  EXPECT_EQ(k.berekend_asvermogen, 120);
  typ(f->E_kasttemp, "35");
  f->B_bereken_kastventilatie->click();
  EXPECT_TRUE(f->L_melding->text().isEmpty());
  EXPECT_EQ(f->E_advicedflow->text(), grof(800 * 3.1 / 10));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(Kabelu6Form, TransformerRoomFromTheTab) {
  trafoventilatie.transformersize = 400;
  trafoventilatie.voltage = 10;
  trafoventilatie.airtemp = 25, trafoventilatie.maxtemp = 40;
  trafoventilatie.afstandroosters = 0;
  trafoventilatie.roosterrendement = 100;
  toon_kabelu6();
  f->TabSet1Click(1);
  EXPECT_GE(f->CbB_transformersize->count(), 10);
  EXPECT_EQ(f->CbB_transformersize->currentText(), QStringLiteral("400"));
  EXPECT_EQ(f->E_afstandroosters->text(), QStringLiteral(" 200"));  // corrected on activation
  typ(f->E_glasopp, "2");
  EXPECT_DOUBLE_EQ(trafoventilatie.glasopp, 2);
  f->B_Bereken_trafoventilatie->click();
  EXPECT_EQ(f->E_kortsluitverlies->text(), grof(3.25));
  EXPECT_EQ(f->E_nullastverlies->text(), grof(0.387));
  EXPECT_EQ(f->E_zonneinstraling->text(), grof(1.2));
  // The air's heat capacity at the 25 °C inlet: 1.293 x 273.15 / 298.15 x 1.005 kJ/(m³·K).
  EXPECT_EQ(f->E_trafoflow->text(), grof(3600.0 / 15 / (1.293 * 273.15 / 298.15 * 1.005) * (3250 + 387 + 1200) / 1000));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(Kabelu6Form, MissingTransformerFileLeavesTheWindowUsable) {
  dataalg_map = QStringLiteral("/nonexistent");
  toon_kabelu6();
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(test_platform().stops.empty());
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);  // reported once per activation
  EXPECT_EQ(f->CbB_transformersize->count(), 0);
  kastventilatie.apartberekend = 100;
  f->B_bereken_kastventilatie->click();
  EXPECT_EQ(f->E_totaalvermogen->text(), grof(100));
}

// The window stays open while the main window opens another project: coming back to it shows and
// calculates what the records hold now.
TEST_F(Kabelu6Form, ComingBackToTheWindowShowsTheRecordsAsTheyAreNow) {
  toon_kabelu6();
  QWidget ander;
  ander.show();
  QApplication::setActiveWindow(&ander);
  kastventilatie.kasttemp = 45;
  kastventilatie.apartberekend = 500;
  trafoventilatie.trafo_type = 2;
  trafoventilatie.transformersize = 630;
  trafoventilatie.voltage = 10;
  trafoventilatie.airtemp = 25, trafoventilatie.maxtemp = 40;
  QApplication::setActiveWindow(f);
  EXPECT_EQ(f->E_kasttemp->text(), QStringLiteral(" 45"));
  EXPECT_EQ(f->E_totaalvermogen->text(), grof(500));
  EXPECT_EQ(f->CbB_trafo_type->currentIndex(), 1);
  EXPECT_EQ(f->CbB_transformersize->currentText(), QStringLiteral("630"));
  EXPECT_EQ(f->E_kortsluitverlies->text(), grof(7.1));  // 630 kVA cast resin: 7100 W
  EXPECT_TRUE(test_presenter().meldingen.empty());

  // A data file reported missing in this showing is not reported again at every return to the window.
  dataalg_map = QStringLiteral("/nonexistent");
  f->hide();
  toon_kabelu6();
  for (int i = 0; i < 2; ++i) {
    QApplication::setActiveWindow(&ander);
    QApplication::setActiveWindow(f);
  }
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_platform().stops.empty());
}

class VolgendScherm : public PrinterinfoScherm {
 public:
  int toon(PrinterinfoVenster& v) override {
    ++getoond;
    v.CbB_printertaal.zet_itemindex(2);  // report in German
    return 1;
  }
  int getoond = 0;
};

TEST_F(Kabelu6Form, PrintsTheCabinetInTheReportLanguageAndReturnsToTheScreen) {
  VolgendScherm scherm;
  OpnameCanvas canvas;
  installeer_printerinfo_scherm(&scherm);
  installeer_printer_canvas(&canvas);
  kastventilatie.apartberekend = 1234;
  toon_kabelu6();
  f->B_print->click();
  installeer_printer_canvas(nullptr);
  installeer_printerinfo_scherm(nullptr);
  EXPECT_EQ(scherm.getoond, 1);
  const QStringList regels = canvas.alle_regels();
  EXPECT_TRUE(regels.contains(QStringLiteral("WÄRMEQUELLEN")));
  EXPECT_TRUE(regels.contains(QStringLiteral("max. Schranktemperatur").leftJustified(31) + QStringLiteral(":      35  °C")));
  EXPECT_FALSE(kastventilatie_afdrukken);
  EXPECT_EQ(taal_index, 1);
  EXPECT_EQ(f->E_totaalvermogen->text(), grof(1234));
}

TEST_F(Kabelu6Form, AirChangeOfARoom) {
  toon_kabelu6();
  f->TabSet1Click(2);
  typ(f->E_verversdebiet_ventilatievoud, "6");
  typ(f->E_verversdebiet_hoogte, "300");
  typ(f->E_verversdebiet_breedte, "400");
  typ(f->E_verversdebiet_lengte, "500");
  EXPECT_EQ(verversdebiet.breedte, 400);
  f->B_calculate_verversdebiet->click();
  EXPECT_EQ(f->E_verversdebiet_Q->text(), grof(360));
  EXPECT_EQ(f->E_verversdebiet_hoogte->text(), QStringLiteral(" 300"));
}

TEST_F(Kabelu6Form, TextsInEveryLanguageAndPictures) {
  toon_kabelu6();
  EXPECT_TRUE(controleer_schermteksten(f).isEmpty()) << controleer_schermteksten(f).join('\n').toStdString();
  taal_index = 2;
  pas_schermteksten_toe(f, 2);
  EXPECT_EQ(f->CbB_trafo_type->count(), 2);
  EXPECT_EQ(f->TabSet1->count(), 3);
  EXPECT_EQ(f->TabSet1->tabText(1), QStringLiteral(" Raumkühlung "));
  taal_index = 1;
  pas_schermteksten_toe(f, 1);
  EXPECT_EQ(f->L_aantal_contactor3w->text(), QStringLiteral("Contactor+circuit breaker 7.5 kW"));
  for (int tab = 0; tab < 3; ++tab) {
    f->TabSet1Click(tab);
    static const char* const naam[] = {"TKabelu6_al_form", "TKabelu6_al_form_2", "TKabelu6_al_form_3"};
    EXPECT_TRUE(maak_schermafdrukken(f, QString::fromLatin1(naam[tab])));
  }
}

}  // namespace
