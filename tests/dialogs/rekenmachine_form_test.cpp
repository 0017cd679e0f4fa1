// The calculator's window: typing a chain, the formulas, the layout, the project file and the texts.
#include "dialogs/tools/rekenmachine_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../app/app_test_hulp.h"
#include "../ui/venster_hulp.h"
#include "dialogs/tools/rekenmachine.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "projectfile/projectbestand.h"
#include "schermafdruk.h"
#include "test_platform.h"

namespace {

// Drives the calculator window the way a user does, with key presses, combo choices and clicks,
// and checks what its widgets show. The sheet lives in the globals rekenmachine_toestand and
// rekenblad_weergave, with the row values in rij_uitkomst, so a test can follow a value from a
// field through the state to a result label. The fixture resets that shared state around each
// test. The cases cover a typed chain, a formula with its project round trip, and the clear
// command together with the text checks.
class RekenmachineForm : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 0;
    getoond_melding_058 = getoond_melding_059 = 1;
    rekenmachine_toestand = RekenmachineToestand{};
    rekenmachine_toestand.CbB_achterdekomma = 2;
    rekenmachine_wetenschappelijk = false;  // the menu's E notation, as the program starts
    installeer_rekenmachine_form();
    f = &Edit_rekenmachine_al_form();
  }
  void TearDown() override {
    // The form is only borrowed through f, so it is hidden here, not deleted. Left visible, it
    // would make the next toon_rekenmachine only set the focus and keep the old fields instead of
    // clearing them.
    f->hide();
    installeer_rekenmachine_scherm(nullptr);
    rekenmachine_toestand = RekenmachineToestand{};
    rekenblad_weergave = RekenbladWeergave{};
    huidig_scherm = 0;
  }
  void typ(int veld, const char* tekst) {
    QLineEdit* e = f->E_rekenmachine[static_cast<size_t>(veld)];
    e->setFocus();
    // Keys arrive one at a time and add to what the field already holds, so callers clear a "?"
    // first; otherwise "0.1+" would become "?0.1+".
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void kies(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the signal is
    // sent by hand.
    emit c->activated(index);
  }
  QString resultaat(int rij) const { return f->E_rekenmachine_result[static_cast<size_t>(rij)]->text(); }
  TEdit_rekenmachine_al_form* f = nullptr;
};

TEST_F(RekenmachineForm, TypedChainComputesRowByRow) {
  toon_rekenmachine();
  ASSERT_TRUE(f->isVisible());
  EXPECT_EQ(huidig_scherm, 99);
  EXPECT_EQ(f->E_rekenmachine[0]->text(), QStringLiteral("?")) << "opening from the main window clears";
  EXPECT_FALSE(f->E_rekenmachine[2]->isVisible()) << "opens narrow";
  f->E_rekenmachine[0]->clear();
  // The trailing plus does not stay in the field: it becomes the operator of row 1 and moves the
  // focus to the next field.
  typ(0, "0.1+");
  EXPECT_EQ(f->E_rekenmachine[0]->text(), QStringLiteral("0.1"));
  EXPECT_EQ(f->CbB_operator[1]->currentIndex(), operator_plus);
  EXPECT_EQ(f->focusWidget(), f->E_rekenmachine[1]);
  f->E_rekenmachine[1]->clear();
  typ(1, "0.2");
  EXPECT_EQ(resultaat(1), QStringLiteral("0,30"));
  f->L_verbredenClick();
  ASSERT_TRUE(f->E_rekenmachine[2]->isVisible());
  kies(f->CbB_operator[2], operator_maal);
  typ(2, "10");
  EXPECT_EQ(resultaat(2), QStringLiteral("3,00"));
  // An exact comparison works because the chain goes on from fifteen digits: 0.1 + 0.2 is carried
  // as 0.3. Plain doubles would give 3.0000000000000004 here.
  EXPECT_EQ(rij_uitkomst[2], 3.0);
  // A function below a field replaces its value: √ of 16 in the third field.
  f->L_verhogenClick();
  typ(3, "16");
  kies(f->CbB_wiskundigefunktie[3], 0);
  EXPECT_EQ(f->E_rekenmachine[3]->text(), QStringLiteral("4,00"));
  EXPECT_EQ(f->focusWidget(), f->CbB_operator[4]);
  // Clicking a result copies its exact value.
  QTest::mouseClick(f->E_rekenmachine_result[1], Qt::LeftButton);
  // The label shows 0,30 at two decimals, while the copy holds the unrounded value without
  // padding.
  EXPECT_EQ(test_platform().klembord, QStringLiteral("0,3"));
  // While visible, the main window's picture only gives it the focus.
  f->E_rekenmachine[0]->setText(QStringLiteral("5"));
  toon_rekenmachine();
  EXPECT_EQ(f->E_rekenmachine[0]->text(), QStringLiteral("5"));
}

TEST_F(RekenmachineForm, FormulaFromThePopupMenuAndItsProjectRoundTrip) {
  laad_standaard_records();
  edit_rekenmachine(true, true);
  f->PMNU_berekenencapaciteit->trigger();
  EXPECT_EQ(f->L_info[5]->text(), QStringLiteral("2π"));
  EXPECT_EQ(f->focusWidget(), f->E_rekenmachine[1]);
  typ(1, "0");  // "?" followed by 0 is no number: the row shows ∞
  f->E_rekenmachine[1]->setText(QString());
  typ(1, "100");
  typ(2, "1");
  f->E_rekenmachine[4]->clear();
  typ(4, "230");
  f->E_rekenmachine[6]->clear();
  typ(6, "50");
  EXPECT_EQ(resultaat(3), QStringLiteral("8,854E-11"));
  // The value is about 6.4E-6, being 8.854E-11 x 230 x 2π x 50. Two decimals would show it as
  // 0,00, so the display keeps its first significant digit.
  EXPECT_EQ(resultaat(6), QStringLiteral("0,000006"));
  EXPECT_FALSE(f->E_rekenmachine_result[4]->isVisible()) << "a named quantity's row shows no intermediate";

  // The 56 values travel with the project.
  const RekenmachineToestand voor = rekenmachine_toestand;
  QTemporaryDir map;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(map.filePath(QStringLiteral("rekenblad")), QStringLiteral(".amx"), true));
  // The sheet is emptied between saving and loading, so the comparisons below cannot pass on
  // values that were left behind.
  f->B_clear->click();
  EXPECT_EQ(f->E_rekenmachine[0]->text(), QStringLiteral("?"));
  ASSERT_TRUE(do_laad_berekeningsbestand(map.path(), QStringLiteral("rekenblad"), -1, {}));
  taal_index = 0;
  toon_rekenmachine_opnieuw();
  const RekenmachineToestand& na = rekenmachine_toestand;
  for (int v = 0; v < rekenvelden; ++v) {
    // The casts are there because rekenveld and rekeninfo take a state they could change. The
    // saved copy is a const object, so it may only be read through them.
    EXPECT_EQ(rekenveld(rekenmachine_toestand, v), rekenveld(const_cast<RekenmachineToestand&>(voor), v)) << v;
    EXPECT_EQ(f->E_rekenmachine[static_cast<size_t>(v)]->text(), rekenveld(rekenmachine_toestand, v)) << v;
    EXPECT_EQ(f->L_info[static_cast<size_t>(v)]->text(), rekeninfo(const_cast<RekenmachineToestand&>(voor), v));
  }
  EXPECT_EQ(na.L_info5, QStringLiteral("2π"));
  EXPECT_EQ(na.L_inforesult6, voor.L_inforesult6);
  EXPECT_EQ(na.CbB_operator6, voor.CbB_operator6);
  EXPECT_EQ(na.E_notitie, voor.E_notitie);
  EXPECT_EQ(resultaat(6), QStringLiteral("0,000006"));
  // Brackets clear the captions and show their labels.
  f->PMNU_haakjes2->trigger();
  EXPECT_TRUE(f->L_haakje3->isVisible());
  EXPECT_EQ(f->L_info[5]->text(), QString());
}

TEST_F(RekenmachineForm, NewCalculationClearsTheSheetAndTheTextsLandInEveryLanguage) {
  edit_rekenmachine(true, true);
  f->PMNU_InstellenvoordU1_Cu->trigger();
  f->E_rekenmachine[1]->setText(QStringLiteral("16"));
  f->E_rekenmachine[3]->setText(QStringLiteral("50"));
  f->E_rekenmachine[4]->setText(QStringLiteral("2.5"));
  // The state gets the same values as the widgets because herbereken_rekenblad computes from the
  // state; vul_form then brings the outcome to the window. The drop is 2 x 16 x 0.0183 x 50 / 2.5
  // / 230 x 100 = 5.09 %.
  rekenveld(rekenmachine_toestand, 1) = QStringLiteral("16");
  rekenveld(rekenmachine_toestand, 3) = QStringLiteral("50");
  rekenveld(rekenmachine_toestand, 4) = QStringLiteral("2.5");
  herbereken_rekenblad();
  f->vul_form();
  EXPECT_EQ(resultaat(6), QStringLiteral("5,09"));
  EXPECT_TRUE(controleer_schermteksten(f).isEmpty()) << controleer_schermteksten(f).join('\n').toStdString();
  EXPECT_TRUE(maak_schermafdrukken(f, QStringLiteral("TEdit_rekenmachine_al_form"), [this](int) {
    rekenmachine_toestand.CbB_achterdekomma = 2;
    f->vul_form();
  }));
  reset_rekenmachine_form();
  EXPECT_EQ(f->E_rekenmachine[0]->text(), QStringLiteral("?"));
  // The formula's captions must go along with its values, or a cleared sheet would still carry the
  // labels of the old calculation.
  EXPECT_EQ(f->L_info[1]->text(), QString());
}

}  // namespace
