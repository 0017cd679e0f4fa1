#include "dialogs/laying/grondcyclus_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "invulkleuren.h"
#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "model/bodemfactoren.h"
#include "schermafdruk.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

class GrondcyclusForm : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_grondcyclus_form();
    kabel = lijst2{};
    zet_standaard_grondcyclus(kabel, 100);
  }
  void TearDown() override {
    installeer_grondcyclus_scherm(nullptr);
    Edit_grondcyclus_al_form().hide();
  }
  Invulkleuren kleuren;
  lijst2 kabel;
};

TEST_F(GrondcyclusForm, TypedHoursAndPresetsReachTheRecord) {
  kabel.grond_intermittend_keuze = 1;
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TEdit_grondcyclus_al_form*>(w);
    EXPECT_FALSE(f->P_uren->isVisible());
    const int smal = f->width();
    f->RG_grondcylus_keuze->knop(1)->click();
    EXPECT_TRUE(f->P_uren->isVisible());
    EXPECT_GT(f->width(), smal) << "the hour panel widens the dialog";
    f->B_instellen_voor_laadpaal->click();
    EXPECT_EQ(f->E_uur[7]->text(), QStringLiteral(" 0"));
    QTest::mouseClick(f->E_uur[0], Qt::LeftButton);
    EXPECT_TRUE(f->B_shift_perctage_down->isVisible());
    f->E_uur[0]->selectAll();
    QTest::keyClicks(f->E_uur[0], QStringLiteral("40"));
    QTest::keyClick(f, Qt::Key_Escape);  // no cancel: closing applies
  });
  edit_grondcyclus(kabel, true);
  EXPECT_EQ(kabel.grond_intermittend_keuze, 2);
  EXPECT_EQ(kabel.grond_intermittend_array[1], 40);
  EXPECT_EQ(kabel.grond_intermittend_array[8], 0);
  EXPECT_EQ(kabel.grond_intermittend_array[24], 100);
}

TEST_F(GrondcyclusForm, TextsAndScreenshots) {
  auto& f = Edit_grondcyclus_al_form();
  EXPECT_TRUE(controleer_schermteksten(&f).isEmpty()) << controleer_schermteksten(&f).join('\n').toStdString();
  for (int taal : {1, 2, 0}) {
    pas_schermteksten_toe(&f, taal);
    EXPECT_EQ(f.RG_grond_intermittend->aantal(), 2);
    EXPECT_EQ(f.RG_grondcylus_keuze->aantal(), 2);
  }
  pas_schermteksten_toe(&f, 1);
  EXPECT_EQ(f.L_uurk[23]->text(), QStringLiteral("23-24 hour"));
  pas_schermteksten_toe(&f, 2);
  EXPECT_EQ(f.L_uurk[0]->text(), QStringLiteral("Stunde 0-1"));
  kabel.grond_intermittend_keuze = 2;
  bij_volgend_venster([](QWidget* w) {
    EXPECT_TRUE(maak_schermafdrukken(w, QStringLiteral("TEdit_grondcyclus_al_form")));
    auto* f = static_cast<TEdit_grondcyclus_al_form*>(w);
    f->RG_grondcylus_keuze->knop(0)->click();
    f->B_close->click();
  });
  edit_grondcyclus(kabel, true);
  EXPECT_EQ(kabel.grond_intermittend_keuze, 1);
}

}  // namespace
