#include "common/waardeopvragen.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/knopteksten.h"
#include "scripted_presenter.h"

namespace {

WaardeopvragenArgs vraag(std::initializer_list<int> rijen) {
  WaardeopvragenArgs a;
  a.caption = {QStringLiteral("Spanning"), QStringLiteral("Voltage"), QStringLiteral("Spannung"),
               QStringLiteral("Tension"), QStringLiteral("Tensión")};
  for (int rij : rijen) {
    a.rij_zichtbaar[rij] = true;
    for (int t = 0; t < waardeopvragen_talen; ++t) {
      a.links[rij][t] = QStringLiteral("links %1 %2").arg(rij).arg(t);
      a.rechts[rij][t] = QStringLiteral("V");
    }
  }
  a.helpsleutel = QStringLiteral("spanning");
  return a;
}

const WaardeopvragenVenster& getoond() {
  return test_presenter().waardevragen.back();
}

}  // namespace

TEST(Waardeopvragen, HiddenRowLosesItsItemsAndRowsAreVisibleAgainAfterwards) {
  tovuwaardeopvragen_form.CbB_edit2.wis();
  tovuwaardeopvragen_form.CbB_edit2.voeg_toe(QStringLiteral("230"));
  ASSERT_TRUE(opvragen_waarde(vraag({1})));
  EXPECT_FALSE(getoond().CbB_edit2.zichtbaar);
  EXPECT_FALSE(getoond().L_links[2].zichtbaar);
  EXPECT_TRUE(tovuwaardeopvragen_form.CbB_edit2.items.isEmpty());
  EXPECT_TRUE(tovuwaardeopvragen_form.CbB_edit2.zichtbaar);
  EXPECT_FALSE(tovuwaardeopvragen_form.L_links[2].zichtbaar);
}

TEST(Waardeopvragen, CaptionLabelsAndHintsFollowTheLanguage) {
  knop_sluiten = QStringLiteral("&Close");
  hint_annuleren = QStringLiteral(" Closes this form but the values you entered are not remembered");
  WaardeopvragenArgs a = vraag({1, 2});
  a.hint[2][1] = QStringLiteral("eigen hint");
  opvragen_waarde(a);
  EXPECT_EQ(getoond().Caption, QString(13, QLatin1Char(' ')) + QStringLiteral("Voltage"));
  EXPECT_EQ(getoond().L_links[1].tekst, QStringLiteral("links 1 1"));
  EXPECT_EQ(getoond().CbB_edit1.hint, QStringLiteral(" links 1 1 "));
  EXPECT_EQ(getoond().CbB_edit2.hint, QStringLiteral(" eigen hint "));
  EXPECT_EQ(getoond().B_close_caption, QStringLiteral("&Close"));
  EXPECT_EQ(getoond().B_cancel_hint, hint_annuleren);

  taal_index = 4;
  opvragen_waarde(a);
  EXPECT_EQ(getoond().Caption, QStringLiteral("   Tensión"));
  EXPECT_EQ(getoond().CbB_edit1.hint, QStringLiteral(" links 1 4 "));

  taal_index = 5;  // no texts of its own: shown in English
  opvragen_waarde(a);
  EXPECT_EQ(getoond().L_links[1].tekst, QStringLiteral("links 1 1"));
}

TEST(Waardeopvragen, FocusGoesToTheAskedOrFirstShownRow) {
  WaardeopvragenArgs a = vraag({2, 3});
  opvragen_waarde(a);
  EXPECT_EQ(getoond().focus_rij, 2);
  a.focus = 3;
  opvragen_waarde(a);
  EXPECT_EQ(getoond().focus_rij, 3);
  a = vraag({1, 2});
  a.focus = 3;
  opvragen_waarde(a);
  EXPECT_EQ(getoond().focus_rij, 0);
}

TEST(Waardeopvragen, ColourDropDownLinesAndChoiceStyle) {
  Keuzeveld& box = tovuwaardeopvragen_form.CbB_edit1;
  box.wis();
  for (int i = 0; i < 40; ++i) box.voeg_toe(QString::number(i));
  tovuwaardeopvragen_form.CbB_edit2.wis();
  for (int i = 0; i < 3; ++i) tovuwaardeopvragen_form.CbB_edit2.voeg_toe(QString::number(i));
  WaardeopvragenArgs a = vraag({1, 2});
  a.vaste_lijst[1] = true;
  opvragen_waarde(a);
  EXPECT_EQ(getoond().kleur, 16645629);
  EXPECT_EQ(getoond().CbB_edit1.dropdown_regels, 15);
  EXPECT_EQ(getoond().CbB_edit2.dropdown_regels, 3);
  EXPECT_TRUE(getoond().CbB_edit1.vaste_lijst);
  EXPECT_FALSE(getoond().CbB_edit2.vaste_lijst);
  a.kleur = 0x00C0FFC0;
  opvragen_waarde(a);
  EXPECT_EQ(getoond().kleur, 0x00C0FFC0);
}

TEST(Waardeopvragen, AnswersReachTheComboBoxesOnlyWithOk) {
  Keuzeveld& box = tovuwaardeopvragen_form.CbB_edit1;
  box.wis();
  box.voeg_toe(QStringLiteral("50"));
  box.voeg_toe(QStringLiteral("60"));
  box.zet_itemindex(0);
  test_presenter().antwoord_waarde({true, {}, {{1, 1}}});
  EXPECT_TRUE(opvragen_waarde(vraag({1})));
  EXPECT_EQ(box.itemindex, 1);
  EXPECT_EQ(box.text, QStringLiteral("60"));

  test_presenter().antwoord_waarde({false, {}, {}});
  EXPECT_FALSE(opvragen_waarde(vraag({1})));
  EXPECT_EQ(waardeopvragen_helptag(3), QStringLiteral("tovuwaardeopvragen.spanning.3"));
}
