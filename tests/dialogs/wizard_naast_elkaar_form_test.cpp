#include "dialogs/laying/wizard_naast_elkaar_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "dialogs/beschikbaar.h"
#include "invulkleuren.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "schermafdruk.h"
#include "scripted_presenter.h"
#include "ui/schermteksten_qt.h"

namespace {

using Form = TWizard_naast_elkaar_al_form;

void kies_aantal(Form* f, int aantal) {
  f->CB_aantal->setCurrentIndex(aantal - 1);
  emit f->CB_aantal->activated(aantal - 1);
}

void typ(QLineEdit* e, const QString& tekst) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, tekst);
}

class NaastElkaarForm : public ::testing::Test {
 protected:
  void SetUp() override {
    schermfactor = 1.0;
    installeer_naast_elkaar_form();
    getoond_melding_098 = getoond_melding_099 = 1;
    advancedmode = 2;
    kabel.legwijze = 5;
    kabel.configuratie = 2;
    kabel.dumax = 4;
    kabel.lengte = 50;
    kabel.naast_elkaar = 1;
    lijst240& w = kabel.wizard_naast_elkaar;
    for (int i = 1; i <= 23; ++i) {
      w.belasting[i] = w.gelijktijdig[i] = 100;
      w.lengte[i] = 30;
      w.ernaastcorrectberekend[i] = true;
    }
  }
  void TearDown() override {
    installeer_naast_elkaar_scherm(nullptr);
    Wizard_naast_elkaar_al_form().hide();
  }
  Invulkleuren kleuren;
  lijst2 kabel;
};

TEST_F(NaastElkaarForm, TheWorkedExampleTypedIntoTheTableGivesThreeCables) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("toon_wizard_naast_elkaar")));
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<Form*>(w);
    EXPECT_EQ(f->E_lengte[1]->text(), QStringLiteral(" 50")) << "the route's own length";
    EXPECT_FALSE(f->E_lengte[1]->isEnabled());
    kies_aantal(f, 3);
    EXPECT_TRUE(f->TB_belasting[3]->isVisible());
    EXPECT_FALSE(f->TB_belasting[4]->isVisible());
    f->TB_belasting[1]->setValue(80);
    f->TB_gelijktijdig[1]->setValue(80);
    f->TB_gelijktijdig[2]->setValue(70);
    typ(f->E_lengte[2], QStringLiteral("120"));
    f->CB[2]->setChecked(false);
    f->TB_dikte[2]->setValue(20);
    f->TB_belasting[3]->setValue(50);
    f->TB_dikte[3]->setValue(-50);
    f->B_calculate->click();
    // Every cable carries more than 30 %: each counts whole (0.9009 for row 2 by its factors).
    EXPECT_EQ(f->E_resultaat->text(), QStringLiteral(" 3"));
    EXPECT_EQ(f->L_berekend_rij[2]->text(), formatteer_waarde(1.0));
    EXPECT_EQ(f->L_berekend_rij[4]->text(), QStringLiteral("--"));
    EXPECT_EQ(f->TB_belasting[1]->value(), 80) << "the table stays as typed";
    f->B_close->click();
  });
  ASSERT_TRUE(toon_wizard_naast_elkaar(1, kabel));
  EXPECT_EQ(kabel.naast_elkaar, 3);
  const lijst240& w = kabel.wizard_naast_elkaar;
  EXPECT_EQ(w.aantal_ingevoerd, 3);
  EXPECT_EQ(w.lengte[2], 120);
  EXPECT_FALSE(w.ernaastcorrectberekend[2]);
  EXPECT_EQ(w.dikte[3], -50);
  EXPECT_EQ(kabel.configuratie, 2);
}

TEST_F(NaastElkaarForm, TheRecordFillsTheTableThePictureAndTheColumnButtons) {
  kabel.wizard_naast_elkaar.aantal_keuzen = 22;
  kabel.wizard_naast_elkaar.aantal_ingevoerd = 45;
  kabel.wizard_naast_elkaar.meerderelagennietgebundeld = 2;
  kabel.wizard_naast_elkaar.belasting[21] = 40;
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<Form*>(w);
    EXPECT_EQ(f->CB_aantal->currentText(), QStringLiteral("45"));
    EXPECT_TRUE(f->L_rij[22]->isVisible());
    EXPECT_FALSE(f->L_rij[23]->isVisible());
    EXPECT_EQ(f->L_rij[22]->text(), QStringLiteral("≥40:"));
    EXPECT_EQ(f->TB_belasting[21]->value(), 40);
    EXPECT_TRUE(f->P_plat->isVisible());
    EXPECT_TRUE(f->SH_laag[1][19]->isVisible()) << "two layers of 22 and 22, at most 20 drawn";
    EXPECT_FALSE(f->SH_laag[2][0]->isVisible());
    EXPECT_EQ(f->CbB_meerderelagennietgebundeld->currentText(), QStringLiteral("2"));
    // Entering row 2's length shows that column's button; it copies row 1's length down.
    EXPECT_FALSE(f->B_lengte_gelijkzetten->isVisible());
    f->E_lengte[2]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f->B_lengte_gelijkzetten->isVisible());
    EXPECT_FALSE(f->B_belasting_gelijkzetten->isVisible());
    f->B_lengte_gelijkzetten->click();
    EXPECT_EQ(f->E_lengte[2]->text(), QStringLiteral(" 50"));
    EXPECT_EQ(f->E_lengte[23]->text(), QStringLiteral(" 50"));
    // Bunched: the picture follows at once, the result only after Calculate.
    const QString resultaat = f->E_resultaat->text();
    f->CB_gebundeld->click();
    EXPECT_TRUE(f->P_gebundeld->isVisible());
    EXPECT_FALSE(f->CbB_meerderelagennietgebundeld->isVisible());
    EXPECT_EQ(f->E_resultaat->text(), resultaat);
    QTest::keyClick(f, Qt::Key_Escape);
  });
  const lijst2 was = kabel;
  EXPECT_FALSE(toon_wizard_naast_elkaar(1, kabel));
  EXPECT_EQ(kabel.configuratie, was.configuratie);
  EXPECT_EQ(kabel.wizard_naast_elkaar.lengte[2], 30);
}

TEST_F(NaastElkaarForm, TheStartHereBalloonGoesAtTheFirstWorkOnTheTable) {
  toon_starthier_naast_elkaar();
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<Form*>(w);
    EXPECT_TRUE(f->P_starthier11->isVisible());
    QTest::mouseClick(f->L_starthier1, Qt::LeftButton);
    EXPECT_FALSE(f->P_starthier11->isVisible());
    f->reject();
  });
  toon_wizard_naast_elkaar(1, kabel);
  EXPECT_FALSE(naast_elkaar_starthier_zichtbaar) << "hidden for the rest of the run";
}

TEST_F(NaastElkaarForm, TextsAndScreenshots) {
  auto& f = Wizard_naast_elkaar_al_form();
  EXPECT_TRUE(controleer_schermteksten(&f).isEmpty())
      << controleer_schermteksten(&f).join('\n').toStdString();
  for (int taal : {2, 1, 0}) {
    pas_schermteksten_toe(&f, taal);
    EXPECT_EQ(f.CB_aantal->count(), 120);
    EXPECT_EQ(f.CB_aantal->maxVisibleItems(), 23);
    EXPECT_EQ(f.CbB_meerderelagennietgebundeld->count(), 9);
  }
  kabel.wizard_naast_elkaar.aantal_keuzen = 6;
  kabel.wizard_naast_elkaar.aantal_ingevoerd = 6;
  kabel.wizard_naast_elkaar.belasting[2] = 60;
  kabel.wizard_naast_elkaar.gelijktijdig[3] = 50;
  kabel.wizard_naast_elkaar.dikte[4] = 30;
  toon_starthier_naast_elkaar();
  bij_volgend_venster([](QWidget* w) {
    EXPECT_TRUE(maak_schermafdrukken(w, QStringLiteral("TWizard_naast_elkaar_al_form")));
    static_cast<QDialog*>(w)->reject();
  });
  toon_wizard_naast_elkaar(1, kabel);
}

}  // namespace
