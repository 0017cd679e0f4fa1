#include "dialogs/cable/wizard_enkeladerig_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>

#include "../ui/venster_hulp.h"
#include "common/instellingen.h"
#include "dialogs/beschikbaar.h"
#include "invulkleuren.h"
#include "model/kabeltypen.h"
#include "scripted_presenter.h"
#include "schermafdruk.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

void kies(QComboBox* c, int index) {
  c->setFocus();
  // One key per step, as a user would: a refused choice may put the list back.
  const int stappen = index - c->currentIndex();
  for (int i = 0; i < std::abs(stappen); ++i) QTest::keyClick(c, stappen > 0 ? Qt::Key_Down : Qt::Key_Up);
}

class WizardEnkeladerigForm : public ::testing::Test {
 protected:
  void SetUp() override {
    schermfactor = 1.0;
    installeer_wizard_enkeladerig_form();
    type_was = kabeltypen.enkeladerig[max_kabeltypen];
    kabeltypen.enkeladerig[max_kabeltypen] = 2;
    circuit.Unet = 10000;
    kabel.legwijze = 7;
    kabel.een_aderig = true;
    kabel.afgeschermd = 1;
    kabel.kabeltype_volgnr = max_kabeltypen;
  }
  void TearDown() override {
    installeer_wizard_enkeladerig_scherm(nullptr);
    Wizard_enkeladerig_al_form().hide();
    kabeltypen.enkeladerig[max_kabeltypen] = type_was;
  }
  void open() { toon_wizard_enkeladerig(1, circuit, kabel, route2, veiligheid); }
  Invulkleuren kleuren;
  lijst1 circuit;
  lijst2 kabel, route2;
  lijst5 veiligheid;
  int type_was = 0;
};

TEST_F(WizardEnkeladerigForm, InstallingEnablesTheCalculationFormsButton) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("toon_wizard_enkeladerig")));
  installeer_wizard_enkeladerig_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("toon_wizard_enkeladerig")));
}

TEST_F(WizardEnkeladerigForm, ChoicesAndAPictureClickAreWrittenOnOk) {
  kabel.vertikaalgelegd = true;
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_enkeladerig_al_form*>(w);
    EXPECT_EQ(f->CbB_kabel_legwijze->currentIndex(), 6);
    EXPECT_EQ(f->L_tabel->text(), QStringLiteral("--> IEC 60364 table 52.B.12"));
    EXPECT_TRUE(f->CB_MS_afgeschermd_nietcrossbonding->isVisible());
    EXPECT_EQ(f->RG_enkeladerig->itemIndex(), 0);
    kies(f->CbB_een_aderig, 0);
    EXPECT_EQ(f->L_tabel->text(), QStringLiteral("--> IEC 60364 table 52.B.20"));
    kies(f->CbB_afscherming, 0);
    EXPECT_FALSE(f->CB_MS_afgeschermd_nietcrossbonding->isVisible());
    QTest::mouseClick(f->Image[2], Qt::LeftButton);
    EXPECT_EQ(f->RG_enkeladerig->itemIndex(), 2);
    f->B_close->click();
  });
  open();
  EXPECT_FALSE(kabel.een_aderig);
  EXPECT_EQ(kabel.afgeschermd, 0);
  EXPECT_TRUE(kabel.platvlakgelegd);
  EXPECT_FALSE(kabel.vertikaalgelegd);
  EXPECT_EQ(kabel.onderlinge_afstand, 0);
}

TEST_F(WizardEnkeladerigForm, RadioButtonAndCrossBondingBoxAreWritten) {
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_enkeladerig_al_form*>(w);
    f->RG_enkeladerig->knop(5)->click();
    f->CB_MS_afgeschermd_nietcrossbonding->click();
    f->B_close->click();
  });
  open();
  EXPECT_TRUE(kabel.platvlakgelegd);
  EXPECT_TRUE(kabel.vertikaalgelegd);
  EXPECT_EQ(kabel.onderlinge_afstand, 1);
  EXPECT_TRUE(kabel.MS_afgeschermd_nietcrossbonding);
}

TEST_F(WizardEnkeladerigForm, MismatchWithASingleCoreTypeIsRefused) {
  kabeltypen.enkeladerig[max_kabeltypen] = 1;
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_enkeladerig_al_form*>(w);
    kies(f->CbB_een_aderig, 0);
    EXPECT_EQ(f->CbB_een_aderig->currentIndex(), 1);
    f->B_close->click();
  });
  open();
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(kabel.een_aderig);
}

TEST_F(WizardEnkeladerigForm, CancelAfterChangingTheLayingKeepsTheRecord) {
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TWizard_enkeladerig_al_form*>(w);
    kies(f->CbB_kabel_legwijze, 4);
    EXPECT_EQ(f->L_tabel->text(), QStringLiteral("--> IEC 60364 table 52.B.20"));
    QTest::mouseClick(f->Image[3], Qt::LeftButton);
    f->B_cancel->click();
  });
  open();
  EXPECT_EQ(kabel.legwijze, 7);
  EXPECT_FALSE(kabel.platvlakgelegd);
}

TEST_F(WizardEnkeladerigForm, TextsAndScreenshots) {
  auto& f = Wizard_enkeladerig_al_form();
  EXPECT_TRUE(controleer_schermteksten(&f).isEmpty()) << controleer_schermteksten(&f).join('\n').toStdString();
  for (int taal : {2, 1, 0}) {
    pas_schermteksten_toe(&f, taal);
    EXPECT_EQ(f.CbB_kabel_legwijze->count(), 7);
    EXPECT_EQ(f.CbB_afscherming->count(), 7);
    EXPECT_EQ(f.CbB_een_aderig->count(), 2);
    EXPECT_EQ(f.RG_enkeladerig->aantal(), 6);
  }
  bij_volgend_venster([](QWidget* w) {
    EXPECT_TRUE(maak_schermafdrukken(w, QStringLiteral("TWizard_enkeladerig_al_form")));
    static_cast<QDialog*>(w)->reject();
  });
  open();
}

}  // namespace
