#include "common/keuzelijst.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "scripted_presenter.h"

namespace {

void vul(std::initializer_list<const char*> entries) {
  LijstOmschrijvingen oms;
  oms[-1] = QStringLiteral("geen");
  Keuzeveld& lijst = tovulistbox_form.ListBox1;
  lijst.wis();
  int i = 0;
  for (const char* e : entries) {
    lijst.voeg_toe(QStringLiteral("  ") + QString::fromUtf8(e));
    oms[i++] = QStringLiteral("over ") + QString::fromUtf8(e);
  }
  oms[1] = QStringLiteral("-");
  toon_lijst(435, 750, 0, 0, 0x00C0C0C0, oms, QStringLiteral("Kies"), QStringLiteral("Choose"),
             QStringLiteral("Wählen"), -1, true, true, true, false);
}

int gekozen() {
  return tovulistbox_form.ListBox1.itemindex;
}

void typ(const char* letters) {
  for (const char* c = letters; *c; ++c) lijst_typ_teken(QLatin1Char(*c), false);
}

}  // namespace

TEST(Keuzelijst, TypeAheadComparesFromTheThirdCharacter) {
  vul({"Kabel A", "kast", "YMvK"});
  typ("k");
  EXPECT_EQ(gekozen(), 0);
  typ("a");
  EXPECT_EQ(gekozen(), 0);
  EXPECT_EQ(tovulistbox_form.Label1, QStringLiteral("over Kabel A"));
  typ("s");
  EXPECT_EQ(gekozen(), 1);
  EXPECT_EQ(tovulistbox_form.Label1, QString());  // its description is "-"
  typ(" y");
  EXPECT_EQ(gekozen(), 2);
  EXPECT_EQ(typ_aantal, 1);
}

TEST(Keuzelijst, SixthLetterResetsAndSeventhStartsAgain) {
  vul({"abcdef", "bbb"});
  typ("abcde");
  EXPECT_EQ(gekozen(), 0);
  typ("f");
  EXPECT_EQ(typ_aantal, 0);
  EXPECT_EQ(gekozen(), 0);
  typ("b");
  EXPECT_EQ(gekozen(), 1);
  lijst_typ_teken(QChar(0x00E9), false);  // beyond ASCII: resets
  EXPECT_EQ(typ_aantal, 0);
  typ("b");
  lijst_typ_teken(QLatin1Char('b'), true);  // the search box has the focus
  EXPECT_EQ(typ_aantal, 0);
}

TEST(Keuzelijst, FindAndNextWalkTheMatchesThenReportNothingMore) {
  vul({"YMvK", "XLPE 1", "pvc", "xlpe 2", "Kabel xlpe"});
  lijst_zoek_klik();  // first press shows the search box
  EXPECT_TRUE(tovulistbox_form.CbB_zoek.zichtbaar);
  EXPECT_EQ(tovulistbox_form.focus, LijstFocus::zoekvak);
  tovulistbox_form.CbB_zoek.text = QStringLiteral("XLPE");
  lijst_zoek_klik();
  EXPECT_EQ(gekozen(), 1);
  EXPECT_TRUE(tovulistbox_form.B_zoeknext_zichtbaar);
  lijst_volgende_klik();
  EXPECT_EQ(gekozen(), 3);
  lijst_volgende_klik();
  EXPECT_EQ(gekozen(), 4);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  lijst_volgende_klik();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Nothing more to be found"));
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_waarschuwing);
  EXPECT_FALSE(tovulistbox_form.B_zoeknext_zichtbaar);
  EXPECT_EQ(tovulistbox_form.CbB_zoek.kleur, 0x00E1FFFF);
  EXPECT_EQ(tovulistbox_form.focus, LijstFocus::zoekvak);
}

TEST(Keuzelijst, SearchHistoryKeepsTheFirstTwoAndPutsLaterOnesFirst) {
  vul({"a", "b", "c"});
  tovulistbox_form.CbB_zoek.items.clear();  // the window keeps them between uses
  lijst_zoek_klik();
  for (const char* t : {"a", "b", "c", "b"}) {
    tovulistbox_form.CbB_zoek.text = QString::fromLatin1(t);
    lijst_zoek_klik();
  }
  EXPECT_EQ(tovulistbox_form.CbB_zoek.items, (QStringList{"c", "a", "b"}));
}

TEST(Keuzelijst, CancelGivesMinusOneAndOkKeepsTheEntry) {
  vul({"a", "b", "c"});
  tovulistbox_form.ListBox1.zet_itemindex(2);
  test_presenter().antwoord_lijst(-1);
  EXPECT_EQ(toon_keuzelijst(), -1);
  test_presenter().antwoord_lijst(1);
  EXPECT_EQ(toon_keuzelijst(), 1);
}

TEST(Keuzelijst, PreparationSetsCaptionsPerLanguageAndCentres) {
  taal_index = 2;
  vul({"a"});
  EXPECT_EQ(tovulistbox_form.Caption, QStringLiteral("  Wählen"));
  EXPECT_EQ(tovulistbox_form.B_close_caption, QStringLiteral("&Selektieren"));
  EXPECT_EQ(tovulistbox_form.B_zoek_caption, QStringLiteral("S&uchen"));
  EXPECT_EQ(tovulistbox_form.Label1, QStringLiteral("geen"));
  EXPECT_EQ(tovulistbox_form.label_breedte, 435 - 25);
  EXPECT_FALSE(tovulistbox_form.CbB_zoek.zichtbaar);
  EXPECT_EQ(lijst_centreer(1920, 435), 742);
  EXPECT_EQ(lijst_centreer(1080, 750), 165);

  LijstOmschrijvingen oms;
  toon_lijst(435, 750, 10, 20, 0, oms, {}, {}, {}, 0, false, false, false, true);
  EXPECT_EQ(tovulistbox_form.B_close_caption, QStringLiteral("OK"));
  EXPECT_EQ(tovulistbox_form.focus, LijstFocus::sluiten);
  EXPECT_FALSE(tovulistbox_form.B_cancel_zichtbaar);
}
