#include "dialogs/laying/grondwaterpeil_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "invulkleuren.h"
#include "common/instellingen.h"
#include "engine/grondwizards.h"
#include "engine/vervolgvragen_legwijze.h"
#include "scripted_presenter.h"
#include "schermafdruk.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

void sleep(QWidget* w, int dy) {
  const QPointF binnen(20, 20), start = w->mapToGlobal(binnen);
  QMouseEvent neer(QEvent::MouseButtonPress, binnen, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &neer);
  const QPointF eind = start + QPointF(0, dy);
  QMouseEvent beweeg(QEvent::MouseMove, binnen + QPointF(0, dy), eind, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &beweeg);
  QMouseEvent los(QEvent::MouseButtonRelease, binnen, eind, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &los);
}

class GrondwaterpeilForm : public ::testing::Test {
 protected:
  void SetUp() override {
    schermfactor = 1.0;
    keuze_was = laatste_grondwizard_keuze;
    installeer_grondwaterpeil_form();
    kabel = lijst2{};
    kabel.grondweerstand_d = 1.0;
    kabel.grondkabeldiepte = 0.6;
    lijst230& w = kabel.grondwaterwizard;
    w.diepte_funicu_capillair = 20;
    w.diepte_grondwater = 250;
    w.grondsoort_pendulair = w.grondsoort_funicu_capillair = w.grondsoort_grondwater = 5;
  }
  void TearDown() override {
    installeer_grondwatervenster(nullptr);
    Wizard_grondwaterpeil_al_form().hide();
    laatste_grondwizard_keuze = keuze_was;
  }
  Invulkleuren kleuren;
  lijst2 kabel;
  lijst1 circuit;
  int keuze_was = 0;
};

TEST_F(GrondwaterpeilForm, DraggingTheCableSetsDepthZoneAndResistivity) {
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_grondwaterpeil_al_form*>(w);
    EXPECT_EQ(f->E_diepte_kabels->text(), QStringLiteral(" 60"));
    EXPECT_NEAR(f->diepte_van_kabelpaneel(), 60, 1);
    // 90 cm deeper at 323 px for 250 cm.
    sleep(f->P_kabels, 116);
    EXPECT_EQ(f->E_diepte_kabels->text(), QStringLiteral(" 150"));
    EXPECT_TRUE(f->L_bepaalde_laag->text().startsWith(QStringLiteral("Capillair")))
        << f->L_bepaalde_laag->text().toStdString();
    EXPECT_FALSE(f->P_starthier11->isVisible()) << "the first click hides the start panel";
    f->RG_grondwater->knop(8)->click();  // loam under the water: not used above it
    f->B_close->click();
  });
  ASSERT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  EXPECT_NEAR(kabel.grondweerstand_d, 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(kabel.grondkabeldiepte, 1.5);
  EXPECT_EQ(kabel.grondwaterwizard.berekende_grondsoort, 3);
  EXPECT_EQ(kabel.grondwaterwizard.grondsoort_grondwater, 8);
  EXPECT_TRUE(test_presenter().meldingen.back().args.tekst[0][0].contains(QStringLiteral("afdrukken")));
}

TEST_F(GrondwaterpeilForm, TheEnginesQuestionOpensTheWizard) {
  test_presenter().antwoord(7);  // "Dwarsdoorsnede"
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_grondwaterpeil_al_form*>(w);
    sleep(f->P_kabels, 116);
    f->B_close->click();
  });
  ASSERT_TRUE(kies_grondweerstand_wizard(1, 0, 0, circuit, kabel));
  EXPECT_NEAR(kabel.grondweerstand_d, 0.8, 1e-9);
  EXPECT_EQ(laatste_grondwizard_keuze, 2);
}

TEST_F(GrondwaterpeilForm, TypingALevelRedrawsAndCancelKeepsTheRecord) {
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_grondwaterpeil_al_form*>(w);
    const int water_y = f->P_kabels->y();
    f->E_diepte_grondwater->setFocus();
    f->E_diepte_grondwater->selectAll();
    QTest::keyClicks(f->E_diepte_grondwater, QStringLiteral("50"));
    EXPECT_TRUE(f->RG_grondwater->isVisible()) << "the cable now lies in the groundwater";
    EXPECT_GT(f->P_kabels->y(), water_y);
    QTest::keyClick(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  EXPECT_DOUBLE_EQ(kabel.grondwaterwizard.diepte_grondwater, 250);
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 1.0);
}

TEST_F(GrondwaterpeilForm, OkWithARefusedLevelShowsTheWindowAgainWithTheLevelInForce) {
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_grondwaterpeil_al_form*>(w);
    f->E_diepte_grondwater->setFocus();
    f->E_diepte_grondwater->selectAll();
    QTest::keyClicks(f->E_diepte_grondwater, QStringLiteral("5"));
    bij_volgend_venster([](QWidget* w) {
      auto* f = static_cast<TWizard_grondwaterpeil_al_form*>(w);
      EXPECT_EQ(f->E_diepte_grondwater->text(), QStringLiteral(" 250"));
      f->B_close->click();
    });
    f->B_close->click();
  });
  test_presenter().antwoord(melding_knop1);
  test_presenter().antwoord(melding_knop2);
  ASSERT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  EXPECT_DOUBLE_EQ(kabel.grondwaterwizard.diepte_grondwater, 250);
  ASSERT_GE(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][1],
            QStringLiteral("The groundwater level lies deeper than 10 cm."));
}

TEST_F(GrondwaterpeilForm, TextsAndScreenshots) {
  auto& f = Wizard_grondwaterpeil_al_form();
  EXPECT_TRUE(controleer_schermteksten(&f).isEmpty()) << controleer_schermteksten(&f).join('\n').toStdString();
  for (int taal : {2, 1, 0}) {
    pas_schermteksten_toe(&f, taal);
    for (RadioGroep* g : {f.RG_pendulair, f.RG_funicu_capillair, f.RG_grondwater, f.RG_backfill})
      EXPECT_EQ(g->aantal(), 9) << g->objectName().toStdString();
    EXPECT_EQ(f.RG_regenval->aantal(), 3);
  }
  bij_volgend_venster([](QWidget* w) {
    EXPECT_TRUE(maak_schermafdrukken(w, QStringLiteral("TWizard_grondwaterpeil_al_form")));
    static_cast<QDialog*>(w)->reject();
  });
  toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel);
}

}  // namespace
