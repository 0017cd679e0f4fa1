#include "app/instellingen_berekening_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/drietweefasenkortsl_form.h"
#include "app/menu_instellingen_form.h"
#include "app_form_test_hulp.h"
#include "help/helpinfo.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "schermafdruk.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"

namespace {

class InstellingenBerekeningForm : public InstellingenTest {
 protected:
  void SetUp() override {
    InstellingenTest::SetUp();
    laad_standaard_records();
    kabel_parallel_max = 10;
  }
  static void typ(QLineEdit* e, const char* tekst) {
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
};

TEST_F(InstellingenBerekeningForm, TypedValuesAreAppliedByCloseOnly) {
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TInstellingen_berekening_al_form*>(w);
    EXPECT_EQ(f->berekening->E_maxparallel->text(), QStringLiteral("10"));
    typ(f->berekening->E_maxparallel, "25");
    QTest::keyClick(f, Qt::Key_Escape);
  });
  toon_instellingen_berekening();
  EXPECT_EQ(kabel_parallel_max, 10);

  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<TInstellingen_berekening_al_form*>(w);
    EXPECT_EQ(f->berekening->E_maxparallel->text(), QStringLiteral("10")) << "filled anew at every opening";
    typ(f->berekening->E_maxparallel, "25");
    typ(f->berekening->E_terugwerking, "4,5");
    f->berekening->CB_weerstandcorrigerenvooriec60228->setChecked(!weerstand_corrigeren_iec60228);
    f->B_close->click();
  });
  const bool corrigeren = weerstand_corrigeren_iec60228;
  toon_instellingen_berekening();
  EXPECT_EQ(kabel_parallel_max, 25);
  EXPECT_EQ(reg("kabel_parallel_max"), QStringLiteral("25"));
  EXPECT_DOUBLE_EQ(terugwerkingsfactor, 4.5);
  EXPECT_NE(weerstand_corrigeren_iec60228, corrigeren);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(InstellingenBerekeningForm, PhaseChoiceIsStoredByItsOwnCloseButtonOnly) {
  keuze_drie_twee_fasen_kortsluiting = 2;
  TEdit_DrieTweefasenkortsl_al_form& f = Edit_DrieTweefasenkortsl_al_form();
  bij_volgend_venster([&f](QWidget*) {
    EXPECT_EQ(f.RG_KiesDrieTweefasenkortsl->itemIndex(), 2);
    f.RG_KiesDrieTweefasenkortsl->knop(3)->click();
    EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu6.RG_KiesDrieTweefasenkortsl"));
    f.B_close->click();
  });
  TInstellingen_berekening_al_form form;
  form.berekening->B_kiesFasenKortsluiting->click();
  EXPECT_EQ(keuze_drie_twee_fasen_kortsluiting, 3);

  bij_volgend_venster([&f](QWidget*) {
    f.RG_KiesDrieTweefasenkortsl->knop(1)->click();
    f.reject();
  });
  f.exec();
  EXPECT_EQ(keuze_drie_twee_fasen_kortsluiting, 3);
}

TEST_F(InstellingenBerekeningForm, UserEditorsAndTheAwgCable) {
  TInstellingen_berekening_al_form form;
  enkel_kabel.is_awg = 2;
  form.berekening->B_userkabelopbouw->click();
  EXPECT_EQ(enkel_kabel.is_awg, 0);
  ASSERT_EQ(test_presenter().meldingen.size(), 2u) << "the mm² notice, then the editor";
  form.berekening->B_usersafeties->click();
  EXPECT_EQ(test_presenter().meldingen.size(), 3u);
}

TEST_F(InstellingenBerekeningForm, CombinedFormAppliesTheSameWayWithItsOwnHelpTags) {
  TMenu_Instellingen_al_form form;
  form.berekening->vul();
  typ(form.berekening->E_Imax_bij_magnvertraagd, "150");
  form.B_closeClick();
  EXPECT_DOUBLE_EQ(Imax_bij_magnvertraagd, 150);

  QEvent binnen(QEvent::Enter);
  QApplication::sendEvent(form.berekening->E_maxparallel, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("menu_instellingen_al.E_maxparallel"));
  TInstellingen_berekening_al_form eigen;
  QApplication::sendEvent(eigen.berekening->E_Imax_bij_magnvertraagd, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("instellingen_berekening_al.E_Imax_bij_tijdvertraagd"));
  QApplication::sendEvent(eigen.berekening->E_R_al, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("Edit_userkabelopbouw.CbB_soortelijke_weerstand_fase"));
}

TEST_F(InstellingenBerekeningForm, TextsInEveryLanguage) {
  TInstellingen_berekening_al_form form;
  TEdit_DrieTweefasenkortsl_al_form& fasen = Edit_DrieTweefasenkortsl_al_form();
  for (QWidget* w : std::initializer_list<QWidget*>{&form, &fasen})
    EXPECT_TRUE(controleer_schermteksten(w).isEmpty())
        << controleer_schermteksten(w).join('\n').toStdString();
  for (int taal : {0, 2, 1}) {
    pas_schermteksten_toe(&fasen, taal);
    EXPECT_EQ(fasen.RG_KiesDrieTweefasenkortsl->aantal(), 4);
  }
  EXPECT_EQ(fasen.RG_KiesDrieTweefasenkortsl->items().value(3),
            QStringLiteral("Always three phase shortcircuit"));
  EXPECT_TRUE(maak_schermafdrukken(&form, QStringLiteral("TInstellingen_berekening_al_form"),
                                   [&form](int) { form.berekening->vul(); }));
  zet_panelkleur_drietweefasenkortsl();
  EXPECT_TRUE(maak_schermafdrukken(&fasen, QStringLiteral("TEdit_DrieTweefasenkortsl_al_form")));
  fasen.hide();
}

// The start-up colours the panel before the form is made (on first use): the form made later shows the
// colour of the mode at the start-up, not that of a mode set since.
TEST_F(InstellingenBerekeningForm, PhaseChoicePanelMadeLaterHasTheColourTheStartUpAskedFor) {
  delete &Edit_DrieTweefasenkortsl_al_form();
  tochgrijs = 0;
  advancedmode = 1;
  zet_panelkleur_drietweefasenkortsl();
  tochgrijs = 1;
  TEdit_DrieTweefasenkortsl_al_form& f = Edit_DrieTweefasenkortsl_al_form();
  EXPECT_EQ(f.Panel1->palette().color(QPalette::Window), qt_kleur(kleur_invulform_voeding));
  EXPECT_NE(kleur_invulform_voeding, kleur_invulform_eenvoudig);
  delete &f;
}

}  // namespace
