// The laying wizard walked as an electrician does, from the calculation form's button: the carrier and
// answers give the reference method and arrangement of IEC 60364-5-52, and the next calculation rates the
// cable with the grouping factor of Table B.52.17 that they imply.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <string>

#include "../ui/venster_hulp.h"
#include "app/kabelu1_form.h"
#include "dialogs/laying/legwijzeconfiguratie_form.h"
#include "dialogs/laying/wizard_naast_elkaar_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "ui/radiogroep.h"

namespace {

using Wizard = TWizard_legwijzeconfiguratie_al_form;

void kies(RadioGroep* g, int index) {
  ASSERT_TRUE(g->isVisible()) << g->objectName().toStdString();
  g->knop(index)->click();
}

struct Rondgang {
  const char* plaatje;
  int gebundeld, aantal, afstand;  // answers: bunched, cables together (1 = alone), spacing
  int legwijze, configuratie;
  double f_groepering;  // IEC 60364-5-52 Table B.52.17
  int doorsnedenr = 0;  // size sequence number: 10 is 10 mm², 11 16 mm², 12 25 mm²
  double Iz = 0;        // B.52.5 or B.52.12 (XLPE, three loaded, 30 °C) at that size times the factor
};

// Carrier, bunched, horizontal, no trays below, the number of cables and the spacing.
void loop_rondgang(Wizard* z, const Rondgang& r) {
  QTest::mouseClick(z->plaatje(r.plaatje), Qt::LeftButton, {}, QPoint(10, 10));
  kies(z->RG_gebundeld, r.gebundeld);
  kies(z->RG_hor_vertikaal, 0);
  kies(z->RG_laageronder, 0);
  kies(z->RG_naastelkaar, r.aantal - 1);
  kies(z->RG_onderlingeafstand, r.afstand);
}

class WizardRondgangLegging : public Kabelu1LegwizardTest {
 protected:
  void zet_kabel(lijst2& k) override {
    k.een_aderig = false;
    k.temp_amb = 30;
  }
  static void open_wizard(std::function<void(Wizard*)> actie) {
    bij_volgend_venster([actie](QWidget* w) { actie(static_cast<Wizard*>(w)); });
    QTest::mouseClick(kabelu1_testform().B_kabel_legwijze_wizard, Qt::LeftButton);
  }
};

TEST_F(WizardRondgangLegging, TheAnswersReachTheRunAsTheStandardsMethodAndGroupingFactor) {
  // 30 kW at 400 V, cos 0.9: Ib 48.1 A behind a 50 A gG fuse, I2 80 A, so Iz >= 80 / 1.45 = 55.2 A
  // (IEC 60364-4-43, 433.1) decides the size of a multi-core XLPE copper cable on 80 m.
  const Rondgang gevallen[] = {
      // In a wall: A1 with item 1 (bunched, embedded or enclosed); a spacing of one diameter frees
      // such cables of nothing. 10 mm² gives 54 x 0.80 = 43.2 A.
      {"IMG_drager_is_indemuurzonderholte", 0, 2, 1, 1, 1, 0.80, 11, 73 * 0.80},
      // 16 mm²: 73 x 0.70 = 51.1 A, under 55.2 A.
      {"IMG_drager_is_indemuurzonderholte", 0, 3, 0, 1, 1, 0.70, 12, 95 * 0.70},
      // Clipped to a wall, bunched: C with item 1 (10 mm²: 71 x 0.65 = 46.2 A).
      {"IMG_drager_is_kabelgebeugeldtegenmuur", 1, 4, 0, 5, 1, 0.65, 11, 96 * 0.65},
      // Clipped to a wall in a single layer: item 2; under a ceiling: item 3 (10 mm²: 51.1 A).
      {"IMG_drager_is_kabelgebeugeldtegenmuur", 0, 3, 0, 5, 2, 0.79, 10, 71 * 0.79},
      {"IMG_drager_is_kabelgebeugeldtegenplafond", 0, 3, 0, 5, 3, 0.72, 11, 96 * 0.72},
      // Perforated tray without lid and ladder: E with items 4 and 5 (6 mm²: 54 x 0.82 = 44.3 A).
      {"IMG_drager_is_geperforeerdzonderdeksel", 0, 3, 0, 7, 4, 0.82, 10, 75 * 0.82},
      {"IMG_drager_is_ladderbaan", 0, 4, 0, 7, 5, 0.80, 10, 75 * 0.80},
      // Conduits and trunking are method B, enclosed: item 1 whatever the single-layer arrangement.
      {"IMG_drager_kabelgebeugeldinbuiszonderholte", 0, 3, 0, 4, 2, 0.70, 11, 80 * 0.70},
      {"IMG_drager_is_geperforeerdmetdeksel", 0, 3, 0, 4, 4, 0.70, 11, 80 * 0.70},
      {"IMG_drager_kabelgebeugeldinbuiszonderholte_vrij", 0, 4, 0, 4, 5, 0.65, 12, 105 * 0.65},
      // A conduit on cleats, alone: B2 (method C would give 10 mm² 71 A; 6 mm² B2 is 44 A).
      {"IMG_drager_kabelgebeugeldinbuiszonderholte_vrij", 0, 1, 0, 4, 5, 1.0, 10, 60},
  };
  for (const Rondgang& r : gevallen) {
    SCOPED_TRACE(std::string(r.plaatje) + " x" + std::to_string(r.aantal));
    open_wizard([&r](Wizard* z) {
      loop_rondgang(z, r);
      z->B_close->click();
    });
    EXPECT_EQ(enkel_kabel.legwijze, r.legwijze);
    EXPECT_EQ(enkel_kabel.configuratie, r.configuratie);
    EXPECT_EQ(enkel_kabel.naast_elkaar, r.aantal);

    QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
    const Engineuitkomst e = bereken_met_engine();
    EXPECT_NEAR(e.kabel.f_naastelkaar, r.f_groepering, 1e-9);
    EXPECT_NEAR(enkel_kabel.f_naastelkaar, r.f_groepering, 1e-9) << "the run shown uses the wizard's factor";
    EXPECT_EQ(enkel_kabel.doorsnedenr, e.kabel.doorsnedenr);
    EXPECT_EQ(enkel_kabel.doorsnedenr, r.doorsnedenr);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, r.Iz, 1e-6);
    EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, kriterium_thermisch);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.zekering, 50);
  }
}

TEST_F(WizardRondgangLegging, CancelKeepsTheCableAndConfirmingTheShownAnswersAgainGivesTheSame) {
  const Rondgang ladder{"IMG_drager_is_ladderbaan", 0, 4, 1, 7, 5, 1.0};
  open_wizard([&ladder](Wizard* z) {
    loop_rondgang(z, ladder);
    z->B_close->click();
  });
  const lijst2 na_ok = enkel_kabel;

  // Another carrier and other answers, then Cancel: nothing reaches the cable or the form.
  open_wizard([](Wizard* z) {
    loop_rondgang(z, {"IMG_drager_is_kabelgebeugeldtegenplafond", 1, 6, 0, 5, 1, 0.57});
    z->B_cancel->click();
  });
  EXPECT_EQ(enkel_kabel.legwijze, na_ok.legwijze);
  EXPECT_EQ(enkel_kabel.configuratie, na_ok.configuratie);
  EXPECT_EQ(enkel_kabel.naast_elkaar, na_ok.naast_elkaar);
  EXPECT_EQ(enkel_kabel.onderlinge_afstand, na_ok.onderlinge_afstand);
  EXPECT_EQ(kabelu1_testform().CbB_kabel_naast_elkaar->currentText().trimmed(), QStringLiteral("4"));

  // The ladder answered again and confirmed twice: the same record each time.
  for (int keer = 0; keer < 2; ++keer) {
    open_wizard([&ladder, keer](Wizard* z) {
      if (keer == 0) loop_rondgang(z, ladder);
      ASSERT_TRUE(z->B_close->isVisible()) << "the answers of the last showing stand";
      EXPECT_EQ(z->RG_drager->itemIndex(), 22);
      z->B_close->click();
    });
    EXPECT_EQ(enkel_kabel.legwijze, 7);
    EXPECT_EQ(enkel_kabel.configuratie, 5);
    EXPECT_EQ(enkel_kabel.naast_elkaar, 4);
    EXPECT_EQ(enkel_kabel.onderlinge_afstand, 1);
    EXPECT_FALSE(enkel_kabel.vertikaalgelegd);
    EXPECT_EQ(enkel_kabel.aantalbanen_eronder, 0);
  }
  // Spaced one diameter on a ladder: B.52.17 item 5 has no reduction left (B.52.20, spaced: 1.00).
  QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
  EXPECT_NEAR(enkel_kabel.f_naastelkaar, 1.0, 1e-9);
}
// In the ground: three cables a hand's breadth (0.125 m) apart take B.52.18's 0.75, normal sand slightly
// moist 2.8 K.m/W, which the run reads between B.52.16's 1.00 at 2.5 and 0.90 at 3.
TEST_F(WizardRondgangLegging, AGroundRouteTakesTheGroundTablesForItsSpacingAndSoil) {
  open_wizard([](Wizard* z) {
    QTest::mouseClick(z->plaatje("IMG_drager_is_indegrond1"), Qt::LeftButton, {}, QPoint(10, 10));
    kies(z->RG_soortgrond, 3);
    kies(z->RG_vochtigheid, 1);
    kies(z->RG_intermitterend, 0);
    kies(z->RG_corrigerenvoorhogebedrijfstemp, 0);
    kies(z->RG_gebundeld, 0);
    kies(z->RG_naastelkaar, 2);
    kies(z->RG_onderlingeafstand, 2);
    z->B_close->click();
  });
  EXPECT_EQ(enkel_kabel.legwijze, 6);
  EXPECT_FALSE(enkel_kabel.grondkabel_is_in_buis);
  EXPECT_NEAR(enkel_kabel.grondweerstand_d, 2.8, 1e-9);
  EXPECT_EQ(enkel_kabel.onderlinge_afstand, 2);
  QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
  EXPECT_NEAR(enkel_kabel.f_naastelkaar, 0.75, 1e-9);
  EXPECT_LT(enkel_kabel.f_grondweerstand, 1.0);
  EXPECT_GT(enkel_kabel.f_grondweerstand, 0.9);
}

// The grouping wizard's count and arrangement reach the run too: three fully loaded neighbours make four
// cables, in a single layer on a wall item 2's 0.75. "Gebundeld" cleared on a bunched cable leaves the
// perforated-tray arrangement, an E and F row: clipped direct (C) it stays item 2, and in a wall (A1) it
// does not lift item 1's 0.65.
TEST_F(WizardRondgangLegging, TheGroupingWizardsCountAndArrangementReachTheRun) {
  installeer_naast_elkaar_form();
  struct Geval {
    int legwijze, configuratie;
    double f_groepering;
  };
  for (const Geval& g : {Geval{5, 2, 0.75}, Geval{5, 1, 0.75}, Geval{1, 1, 0.65}}) {
    SCOPED_TRACE(g.legwijze);
    enkel_kabel.legwijze = g.legwijze;
    enkel_kabel.configuratie = g.configuratie;
    kabelu1_testform().toon();
    bij_volgend_venster([](QWidget* w) {
      auto* z = static_cast<TWizard_naast_elkaar_al_form*>(w);
      z->CB_aantal->setCurrentIndex(3);
      emit z->CB_aantal->activated(3);
      for (int i = 1; i <= 4; ++i) {
        z->TB_belasting[i]->setValue(100);
        z->TB_gelijktijdig[i]->setValue(100);
        z->CB[i]->setChecked(true);
      }
      if (z->CB_gebundeld->isChecked()) z->CB_gebundeld->click();
      z->B_close->click();
    });
    QTest::mouseClick(kabelu1_testform().B_naast_elkaar_wizard, Qt::LeftButton);
    EXPECT_EQ(enkel_kabel.naast_elkaar, 4);
    QTest::mouseClick(kabelu1_testform().B_calculate, Qt::LeftButton);
    EXPECT_NEAR(enkel_kabel.f_naastelkaar, g.f_groepering, 1e-9);
  }
  installeer_naast_elkaar_scherm(nullptr);
  Wizard_naast_elkaar_al_form().hide();
}
}  // namespace
