/*
 * Drives the five cable option dialogs through their widgets and checks what they leave in a
 * lijst2 record. A dialog test fills the record, hands bij_volgend_venster a script for the next
 * window, and then calls the edit_ function, during which the script runs; the script must
 * therefore be registered before that call. Expectations inside the script judge the form while it
 * is open, those after the call judge the stored record. The forms are shared instances reached
 * through accessor functions, so their state can outlast one opening. Warnings and their scripted
 * answers pass through test_presenter().
 */
#include "dialogs/cable/kabelopties_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "common/instellingen.h"
#include "dialogs/beschikbaar.h"
#include "model/meldingvlaggen.h"
#include "schermafdruk.h"
#include "scripted_presenter.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"
#include "../ui/venster_hulp.h"

namespace {

class Kabelopties : public ::testing::Test {
 protected:
  void SetUp() override { installeer_kabelopties_forms(true); }
  void TearDown() override {
    // Closing comes before the uninstall, while the forms are still registered, so that a window
    // left open by a failed script does not stand in the way of the next test. The list type is
    // spelled out because the five pointers have different types and no common one would be
    // deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{
             &Edit_flexibel_al_form(), &Edit_naast_elkaar_ivmparallmeetellen_al_form(),
             &Edit_supergeleidend_al_form(), &Edit_mantelparameters_al_form(), &Edit_stofwind_al_form()})
      w->close();
    installeer_kabelopties_forms(false);
  }
};

// Uninstalls halfway to reach the state without windows. TearDown then uninstalls a second time,
// so installeer_kabelopties_forms(false) has to tolerate being repeated.
TEST_F(Kabelopties, InstallingMarksTheDialogsAvailable) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_stofwind")));
  installeer_kabelopties_forms(false);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_stofwind")));
  lijst2 k;
  k.eris_zon = 0;
  edit_stofwind(1, k);  // no window: nothing changes, nothing hangs
  EXPECT_EQ(k.eris_zon, 0);
  // Without a window the result is false, the same answer as after a cancel, so a caller does not
  // take the factors as confirmed.
  EXPECT_FALSE(edit_supergeleidend(k));
}

// --- Flexibility ---

TEST_F(Kabelopties, FlexibilityOpensOnTheRecordsClassAndStoresTheChosenCode) {
  // The stored code is not the position in the radio group: code 21 sits at position 1 and 6 at
  // position 3, while choosing positions 0, 2 and 3 stores 2, 5 and 6. Code 0 also opens at
  // position 0, yet picking that position writes 2.
  struct Geval {
    int code, positie, keuze, resultaat;
  };
  for (const Geval g : {Geval{0, 0, 2, 5}, Geval{21, 1, 3, 6}, Geval{6, 3, 0, 2}}) {
    lijst2 k;
    k.flexibel = g.code;
    bij_volgend_venster([g](QWidget* w) {
      // The hook passes a plain QWidget, so the cast relies on the next window really being this
      // dialog. The edit_ call that follows a script has to match the form type named in it.
      auto& f = *static_cast<TEdit_flexibel_al_form*>(w);
      EXPECT_EQ(f.RG_flexibel->itemIndex(), g.positie) << g.code;
      f.RG_flexibel->knop(g.keuze)->click();
      f.B_close->click();
    });
    edit_flexibel(1, k);
    EXPECT_EQ(k.flexibel, g.resultaat) << g.code;
  }
}

// Picks another class before cancelling, since a cancel with nothing changed would also pass if
// the click were written straight to the record.
TEST_F(Kabelopties, FlexibilityCancelKeepsTheCode) {
  lijst2 k;
  k.flexibel = 21;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_flexibel_al_form*>(w);
    f.RG_flexibel->knop(2)->click();
    f.B_cancel->click();
  });
  edit_flexibel(1, k);
  EXPECT_EQ(k.flexibel, 21);
}

// --- Parallel counting ---

TEST_F(Kabelopties, ParallelCountingOpensOnTheOptionAndCancelSwitchesItOff) {
  // Cancel here does not restore the record as it does in the flexibility dialog: option 2 goes
  // back to 0 and the correction flag is cleared too.
  lijst2 k;
  k.naast_elkaar_ivmparallmeetellen = 2;
  k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_naast_elkaar_ivmparallmeetellen_al_form*>(w);
    EXPECT_FALSE(f.CB_naast_elkaar_ivmparallmeetellen_1->isChecked());
    EXPECT_TRUE(f.CB_naast_elkaar_ivmparallmeetellen_totdat->isChecked());
    EXPECT_TRUE(f.CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren->isChecked());
    // isVisible() is true only while the window itself is shown, so this can be checked inside the
    // script but not after the dialog has closed.
    EXPECT_TRUE(f.CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren->isVisible());
    f.B_cancel->click();
  });
  edit_naast_elkaar_ivmparallmeetellen(1, k);
  EXPECT_EQ(k.naast_elkaar_ivmparallmeetellen, 0);
  EXPECT_FALSE(k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
}

TEST_F(Kabelopties, ParallelCountingOptionsExcludeEachOther) {
  lijst2 k;
  k.naast_elkaar_ivmparallmeetellen = 2;
  k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_naast_elkaar_ivmparallmeetellen_al_form*>(w);
    // The record opens with option 2. The first click checks box 1 and clears the other; the
    // second click unchecks box 1 again, which leaves neither checked and gives 0 on closing.
    // Hiding the correction box does not uncheck it, so its flag is still stored as true.
    f.CB_naast_elkaar_ivmparallmeetellen_1->click();
    EXPECT_FALSE(f.CB_naast_elkaar_ivmparallmeetellen_totdat->isChecked());
    f.CB_naast_elkaar_ivmparallmeetellen_1->click();  // neither: the correction box hides
    EXPECT_FALSE(f.CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren->isVisible());
    f.B_close->click();
  });
  edit_naast_elkaar_ivmparallmeetellen(1, k);
  EXPECT_EQ(k.naast_elkaar_ivmparallmeetellen, 0);
  EXPECT_TRUE(k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren) << "as it was left checked";

  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_naast_elkaar_ivmparallmeetellen_al_form*>(w);
    f.B_default->click();
    f.B_close->click();
  });
  // The record may still change after the script is registered, because the script runs when the
  // window opens. Starting from option 1 with the correction flag still true from the first pass,
  // the defaults must change both: to 2 and to false.
  k.naast_elkaar_ivmparallmeetellen = 1;
  edit_naast_elkaar_ivmparallmeetellen(1, k);
  EXPECT_EQ(k.naast_elkaar_ivmparallmeetellen, 2);
  EXPECT_FALSE(k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
}

// --- Superconducting ---

TEST_F(Kabelopties, SuperconductingFactorsReadTypedNumbersAndKeepTheRest) {
  // Typed text and the factor expected from it. A comma counts as the decimal sign and a letter o
  // as zero, so "o,25" gives 0.25. Empty text, letters, zero and a negative number leave the old
  // factors 2.0 and 3.0 in place, and the dialog still returns true.
  struct Geval {
    const char *load, *impedantie;
    double verwacht_load, verwacht_impedantie;
  };
  for (const Geval g : {Geval{"1,5", "o,25", 1.5, 0.25}, Geval{"", "abc", 2.0, 3.0}, Geval{"0", "-1", 2.0, 3.0}}) {
    lijst2 k;
    k.supergeleidend.faktor_load = 2.0;
    k.supergeleidend.faktor_impedantie = 3.0;
    bij_volgend_venster([g](QWidget* w) {
      auto& f = *static_cast<TEdit_supergeleidend_al_form*>(w);
      // The field opens with the current factor, so it is emptied first to make the typed keys the
      // whole text. For the empty case nothing is typed and the field stays blank.
      f.E_faktor_load->clear();
      QTest::keyClicks(f.E_faktor_load, QString::fromUtf8(g.load));
      f.E_faktor_impedantie->clear();
      QTest::keyClicks(f.E_faktor_impedantie, QString::fromUtf8(g.impedantie));
      f.B_close->click();
    });
    EXPECT_TRUE(edit_supergeleidend(k));
    EXPECT_DOUBLE_EQ(k.supergeleidend.faktor_load, g.verwacht_load) << g.load;
    EXPECT_DOUBLE_EQ(k.supergeleidend.faktor_impedantie, g.verwacht_impedantie) << g.impedantie;
  }
}

TEST_F(Kabelopties, SuperconductingCancelAndUntouchedFieldsChangeNothing) {
  lijst2 k;
  k.supergeleidend.faktor_load = 1.23456789;
  k.supergeleidend.faktor_impedantie = 2;
  bij_volgend_venster([](QWidget* w) { static_cast<TEdit_supergeleidend_al_form*>(w)->B_close->click(); });
  EXPECT_TRUE(edit_supergeleidend(k));
  EXPECT_DOUBLE_EQ(k.supergeleidend.faktor_load, 1.23456789) << "a field left as shown keeps the exact value";

  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_supergeleidend_al_form*>(w);
    QTest::keyClicks(f.E_faktor_impedantie, QStringLiteral("9"));
    f.B_cancel->click();
  });
  EXPECT_FALSE(edit_supergeleidend(k));
  EXPECT_DOUBLE_EQ(k.supergeleidend.faktor_impedantie, 2);
}

// --- Sheath ---

TEST_F(Kabelopties, SheathStoresTheChoicesOnOkOnly) {
  // The defaults button changes the widgets, not the record: followed by cancel, design 1 and
  // colour 4 survive; followed by close, the same button brings the values to 0.
  lijst2 k;
  k.manteleigenschappen.manteluitvoering = 1;
  k.manteleigenschappen.mantelkleur = 4;
  k.manteleigenschappen.mantelgeribbeldoppervlak = 1;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_mantelparameters_al_form*>(w);
    EXPECT_EQ(f.CbB_manteluitvoering->currentIndex(), 1);
    EXPECT_EQ(f.CbB_mantelkleur->currentIndex(), 4);
    EXPECT_TRUE(f.CB_mantelgeribbeldoppervlak->isChecked());
    f.B_default->click();
    f.B_cancel->click();
  });
  edit_mantelparameters(k);
  EXPECT_EQ(k.manteleigenschappen.manteluitvoering, 1);
  EXPECT_EQ(k.manteleigenschappen.mantelkleur, 4);

  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_mantelparameters_al_form*>(w);
    f.B_default->click();
    f.B_close->click();
  });
  edit_mantelparameters(k);
  EXPECT_EQ(k.manteleigenschappen.manteluitvoering, 0);
  EXPECT_EQ(k.manteleigenschappen.mantelkleur, 0);
  EXPECT_EQ(k.manteleigenschappen.mantelgeribbeldoppervlak, 0);
}

// The colour list has eight entries, indexes 0 to 7, so colour 9 selects nothing and the combo box
// reports -1. Closing must turn that into 0, because a stored -1 would be no valid index at the
// next opening.
TEST_F(Kabelopties, SheathColourOutsideTheListNeverStoresMinusOne) {
  lijst2 k;
  k.manteleigenschappen.mantelkleur = 9;
  k.manteleigenschappen.manteluitvoering = 2;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_mantelparameters_al_form*>(w);
    EXPECT_EQ(f.CbB_mantelkleur->currentIndex(), -1);
    f.B_close->click();
  });
  edit_mantelparameters(k);
  EXPECT_EQ(k.manteleigenschappen.mantelkleur, 0);
  EXPECT_EQ(k.manteleigenschappen.manteluitvoering, 2);
  EXPECT_TRUE(test_presenter().meldingen.empty()) << "opening on design 2 warns of nothing";
}

TEST_F(Kabelopties, ChoosingALowResistanceSheathWarnsUntilNotShownAgain) {
  // The flag is global and outlives a test, so it is reset here; left at 1 by an earlier run, it
  // would suppress the warning.
  getoond_melding_104 = 0;
  lijst2 k;
  k.manteleigenschappen.manteluitvoering = 1;
  // Both answers are queued before the dialog opens and are used up by a single choice of design
  // 2: answer 2 makes the warning return, answer 7 ends it and sets the flag to 1. Hence two
  // messages from one key press.
  test_presenter().antwoord(2);  // "open help": the warning comes back
  test_presenter().antwoord(7);  // "niet meer tonen"
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_mantelparameters_al_form*>(w);
    f.CbB_manteluitvoering->setFocus();
    // A key press moves the combo box from 1 to 2 the way a user does and emits its activated
    // signal, which setCurrentIndex() would not.
    QTest::keyClick(f.CbB_manteluitvoering, Qt::Key_Down);
    EXPECT_EQ(f.CbB_manteluitvoering->currentIndex(), 2);
    f.B_close->click();
  });
  edit_mantelparameters(k);
  EXPECT_EQ(k.manteleigenschappen.manteluitvoering, 2);
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(getoond_melding_104, 1);

  // Back to design 1, so that the same key press chooses 2 once more. The message count staying at
  // 2 shows that the flag holds across openings.
  k.manteleigenschappen.manteluitvoering = 1;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_mantelparameters_al_form*>(w);
    QTest::keyClick(f.CbB_manteluitvoering, Qt::Key_Down);
    f.B_close->click();
  });
  edit_mantelparameters(k);
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
}

// --- Wind, sun and dust ---

TEST_F(Kabelopties, WindSunDustShowsTheSlidersOfTheInfluencesSwitchedOn) {
  // A fresh record has no influence switched on, so the sliders and the defaults button start
  // hidden. Switching on the sun reveals its own slider and the button, but not the dust slider.
  lijst2 k;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_stofwind_al_form*>(w);
    EXPECT_FALSE(f.TB_eris_altijdwind->isVisible());
    EXPECT_FALSE(f.B_default->isVisible());
    f.CB_eris_zon->click();
    EXPECT_TRUE(f.TB_eris_zon->isVisible());
    EXPECT_FALSE(f.TB_eris_laagstof->isVisible());
    EXPECT_TRUE(f.B_default->isVisible());
    f.B_close->click();
  });
  edit_stofwind(1, k);
  EXPECT_EQ(k.eris_zon, 1);
  EXPECT_EQ(k.eris_altijdwind, 0);
}

TEST_F(Kabelopties, WindSunDustStrengthsAndDefaults) {
  // Sliders show the factor as a percentage: 0.7 stands at 70. The sun's 1.2 is beyond the scale,
  // stands at 100 and is stored as 1.0 even though nobody moved it, whereas the dust's 0.305 is
  // within range and survives the rounding to 30. The dust is not switched on, yet its strength is
  // kept.
  lijst2 k;
  k.eris_altijdwind = 1;
  k.eris_altijdwind_faktor = 0.7;
  k.eris_zon = 1;
  k.eris_zon_faktor = 1.2;
  k.eris_laagstof_faktor = 0.305;
  k.eris_zon_faktor_max = 5;
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_stofwind_al_form*>(w);
    EXPECT_EQ(f.TB_eris_altijdwind->value(), 70);
    EXPECT_EQ(f.L_eris_altijdwind2->text(), QStringLiteral("70 %"));
    EXPECT_EQ(f.TB_eris_zon->value(), 100);
    EXPECT_EQ(f.TB_eris_laagstof->value(), 30) << "30.5 rounds half to even";
    f.B_close->click();
  });
  edit_stofwind(1, k);
  EXPECT_DOUBLE_EQ(k.eris_altijdwind_faktor, 0.7);
  EXPECT_DOUBLE_EQ(k.eris_zon_faktor, 1.0) << "stored within 0..1";
  EXPECT_DOUBLE_EQ(k.eris_laagstof_faktor, 0.305) << "a slider left alone keeps the exact strength";
  EXPECT_DOUBLE_EQ(k.eris_zon_faktor_max, 5);

  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_stofwind_al_form*>(w);
    // Moved before the defaults are applied, to show that they set wind to 100 and dust to 90 but
    // leave the sun at 40.
    f.TB_eris_zon->setValue(40);
    f.B_default->click();
    EXPECT_EQ(f.TB_eris_altijdwind->value(), 100);
    EXPECT_EQ(f.TB_eris_laagstof->value(), 90);
    EXPECT_EQ(f.TB_eris_zon->value(), 40);
    f.CB_eris_altijdwind->click();  // off: the strength is still stored
    f.B_close->click();
  });
  edit_stofwind(1, k);
  EXPECT_EQ(k.eris_altijdwind, 0);
  EXPECT_DOUBLE_EQ(k.eris_altijdwind_faktor, 1.0);
  EXPECT_DOUBLE_EQ(k.eris_laagstof_faktor, 0.9);
  EXPECT_DOUBLE_EQ(k.eris_zon_faktor, 0.4);

  // Cancel discards the slider's 10, so the 0.4 stored by the previous opening remains.
  bij_volgend_venster([](QWidget* w) {
    auto& f = *static_cast<TEdit_stofwind_al_form*>(w);
    f.TB_eris_zon->setValue(10);
    f.B_cancel->click();
  });
  edit_stofwind(1, k);
  EXPECT_DOUBLE_EQ(k.eris_zon_faktor, 0.4);
}

TEST_F(Kabelopties, WindSunDustHintFollowsTheLanguage) {
  lijst2 k;
  k.eris_altijdwind = 1;
  k.eris_altijdwind_faktor = 0.7;
  k.eris_zon = 1;
  for (int taal : {0, 1}) {
    // The language is set before the dialog opens, since the hint is already expected in that
    // language at opening. It governs the decimal sign as well as the words: 0,70 for index 0 and
    // 0.70 for index 1. Moving the sun slider must rewrite its hint at once.
    taal_index = taal;
    bij_volgend_venster([taal](QWidget* w) {
      auto& f = *static_cast<TEdit_stofwind_al_form*>(w);
      EXPECT_EQ(f.TB_eris_altijdwind->toolTip(), taal == 0 ? QStringLiteral("ingestelde factor is 0,70")
                                                           : QStringLiteral("factor set is 0.70"));
      f.TB_eris_zon->setValue(50);
      EXPECT_EQ(f.TB_eris_zon->toolTip(), taal == 0 ? QStringLiteral("ingestelde factor is 0,50 op schaal van 0 - 1000 W/m²")
                                                    : QStringLiteral("factor set is 0.50 at scale of 0 - 1000 W/m²"));
      f.B_cancel->click();
    });
    edit_stofwind(1, k);
  }
}

// --- Texts ---

TEST_F(Kabelopties, TextsInEveryLanguageAndScreenshots) {
  struct Form {
    QWidget* w;
    const char* naam;
  };
  const Form forms[] = {{&Edit_flexibel_al_form(), "TEdit_flexibel_al_form"},
                        {&Edit_naast_elkaar_ivmparallmeetellen_al_form(),
                         "TEdit_naast_elkaar_ivmparallmeetellen_al_form"},
                        {&Edit_supergeleidend_al_form(), "TEdit_supergeleidend_al_form"},
                        {&Edit_mantelparameters_al_form(), "TEdit_mantelparameters_al_form"},
                        {&Edit_stofwind_al_form(), "TEdit_stofwind_al_form"}};
  for (const Form& f : forms) {
    // The check returns a list of problems, so an empty list is a pass and the joined list becomes
    // the failure message.
    EXPECT_TRUE(controleer_schermteksten(f.w).isEmpty()) << controleer_schermteksten(f.w).join('\n').toStdString();
    EXPECT_TRUE(maak_schermafdrukken(f.w, QLatin1String(f.naam)));
    f.w->hide();
  }
  // The expected strings are English, so language 1 is applied explicitly, whatever taal_index
  // holds at this point. The order of the items matters, because the dialog translates positions
  // into codes.
  pas_schermteksten_toe(&Edit_flexibel_al_form(), 1);
  EXPECT_EQ(Edit_flexibel_al_form().RG_flexibel->items(),
            (QStringList{"class 1 or 2, not flexible", "class 2/5, (super lithe)", "class 5, flexible",
                         "class 6, flexible"}));
  EXPECT_TRUE(Edit_flexibel_al_form().RG_flexibel->title().isEmpty());
  pas_schermteksten_toe(&Edit_mantelparameters_al_form(), 1);
  EXPECT_EQ(Edit_mantelparameters_al_form().CbB_mantelkleur->count(), 8);
  EXPECT_EQ(Edit_mantelparameters_al_form().CbB_manteluitvoering->itemText(2), QStringLiteral("present, low Rth"));
  // The forms are shared, so their texts are put back to the current language before another test
  // uses them.
  pas_schermteksten_toe(&Edit_mantelparameters_al_form(), taal_index);
  pas_schermteksten_toe(&Edit_flexibel_al_form(), taal_index);
}

}  // namespace
