#include "dialogs/laying/aantalbanen_ernaastonder_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "invulkleuren.h"
#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

class AantalbanenForm : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_aantalbanen_ernaastonder_form();
    kabel = lijst2{};
    kabel.legwijze = legwijze_EF;
    kabel.configuratie = 4;
    kabel.naast_elkaar = 3;
  }
  void TearDown() override {
    installeer_aantalbanen_scherm(nullptr);
    edit_aantalbanen_ernaastonder_al_form().hide();
  }
  Invulkleuren kleuren;
  lijst2 kabel;
};

TEST_F(AantalbanenForm, ChoosingCountsAndBoxesReachesTheRecordOnClose) {
  kabel.aantalbanen_eronder = 1;
  kabel.aantalbanen_eronder_afstandmeerminder = -1;
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<Tedit_aantalbanen_ernaastonder_al_form*>(w);
    EXPECT_EQ(f->CbB_aantalbanen_eronder->currentIndex(), 1);
    EXPECT_TRUE(f->CB_eronder_minderdan->isChecked());
    EXPECT_FALSE(f->CB_ernaast_minderdan->isVisibleTo(f));
    EXPECT_FALSE(f->P_horz[1][0]->isVisibleTo(f));
    const QString factor_eerst = f->L_faktor->text();
    f->CbB_aantalbanen_ernaast->setFocus();
    QTest::keyClick(f->CbB_aantalbanen_ernaast, Qt::Key_Down);
    EXPECT_EQ(f->CbB_aantalbanen_ernaast->currentIndex(), 1);
    EXPECT_NE(f->L_faktor->text(), factor_eerst) << "the factor follows the choice at once";
    EXPECT_TRUE(f->CB_ernaast_minderdan->isVisibleTo(f));
    EXPECT_TRUE(f->P_horz[1][0]->isVisibleTo(f));
    f->CB_eronder_meerdan->click();
    EXPECT_FALSE(f->CB_eronder_minderdan->isChecked());
    f->CB_geenluchtstroom->click();
    f->B_close->click();
  });
  edit_aantalbanen_ernaastonder(1, kabel);
  EXPECT_EQ(kabel.aantalbanen_ernaast, 1);
  EXPECT_EQ(kabel.aantalbanen_eronder_afstandmeerminder, 1);
  EXPECT_EQ(kabel.aantalbanen_ernaastonder_welgeenluchtstroom, -1);

  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<Tedit_aantalbanen_ernaastonder_al_form*>(w);
    f->CB_welluchtstroom->click();
    QTest::keyClick(f, Qt::Key_Escape);
  });
  edit_aantalbanen_ernaastonder(1, kabel);
  EXPECT_EQ(kabel.aantalbanen_ernaastonder_welgeenluchtstroom, -1) << "Esc keeps the record";
}

TEST_F(AantalbanenForm, MouseOverABoxSetsItsHelpTag) {
  auto& f = edit_aantalbanen_ernaastonder_al_form();
  QEvent binnen(QEvent::Enter);
  QApplication::sendEvent(f.CB_welluchtstroom, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("edit_aantalbanen_ernaastonder.CB_welluchtstroom"));
  QApplication::sendEvent(f.CbB_aantalbanen_eronder, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("edit_aantalbanen_ernaastonder.CbB_aantalbanen_eronder"));
}

TEST_F(AantalbanenForm, TextsAndScreenshots) {
  auto& f = edit_aantalbanen_ernaastonder_al_form();
  EXPECT_TRUE(controleer_schermteksten(&f).isEmpty()) << controleer_schermteksten(&f).join('\n').toStdString();
  pas_schermteksten_toe(&f, 2);
  EXPECT_EQ(f.CbB_aantalbanen_ernaast->count(), 7);
  EXPECT_EQ(f.CB_welluchtstroom->text(), QStringLiteral("Zwischen den Kabelbahnen ist ein starker Luftstrom"));
  kabel.aantalbanen_eronder = 2;
  kabel.aantalbanen_ernaast = 3;
  bij_volgend_venster([](QWidget* w) {
    EXPECT_TRUE(maak_schermafdrukken(w, QStringLiteral("Tedit_aantalbanen_ernaastonder_al_form")));
    static_cast<QDialog*>(w)->reject();
  });
  edit_aantalbanen_ernaastonder(1, kabel);
}

}  // namespace
