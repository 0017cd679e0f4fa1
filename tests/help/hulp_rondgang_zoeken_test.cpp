// The help window's search as a user meets it: a press of Search with nothing typed says so instead of
// doing nothing, and leaves the page and the box as they were.
#include <gtest/gtest.h>

#include "help/tovuhelp.h"
#include "helpviewer_hulp.h"
#include "scripted_presenter.h"

namespace {

class HulpRondgangZoeken : public HelpViewerTest {
 protected:
  void SetUp() override {
    HelpViewerTest::SetUp();
    test_presenter().wis();
    tovuhelp_form.Memo1 = {QStringLiteral("Überspannungsschutz nach IEC 60364-5-53.")};
    help_B_zoekClick();  // the first press only opens the box
    ASSERT_TRUE(tovuhelp_form.CbB_zoek_Visible);
  }
  void TearDown() override {
    test_presenter().wis();
    HelpViewerTest::TearDown();
  }
};

TEST_F(HulpRondgangZoeken, AnEmptyOrBlankSearchSaysSoInEachLanguage) {
  const struct {
    int taal;
    const char* tekst;
    const char* melding;
  } gevallen[] = {{0, "", "Typ eerst een zoekwoord in het zoekvak"},
                  {1, "   ", "Type a word in the search box first"},
                  {2, "", "Geben Sie zuerst ein Suchwort in das Suchfeld ein"}};
  for (const auto& g : gevallen) {
    taal_index = g.taal;
    test_presenter().wis();
    tovuhelp_form.CbB_zoek_Text = QString::fromUtf8(g.tekst);
    tovuhelp_form.SelStart = 3;
    tovuhelp_form.SelLength = 4;
    help_B_zoekClick();
    ASSERT_EQ(test_presenter().meldingen.size(), 1u) << g.taal;
    EXPECT_EQ(test_presenter().meldingen[0].regel(0), QString::fromUtf8(g.melding));
    EXPECT_EQ(tovuhelp_form.focus, HelpFocus::zoekvak) << "the box is ready for a word";
    EXPECT_FALSE(tovuhelp_form.B_zoeknext_Visible);
    EXPECT_EQ(std::pair(tovuhelp_form.SelStart, tovuhelp_form.SelLength), std::pair(3, 4))
        << "the page keeps its place";
  }
  taal_index = 1;
}

// A word with an umlaut, typed with or without it, is found; a word found nowhere says so.
TEST_F(HulpRondgangZoeken, UmlautsAndAWordFoundNowhere) {
  for (const char* woord : {"überspannung", "uberspannung", "ÜBERSPANNUNG"}) {
    test_presenter().wis();
    tovuhelp_form.CbB_zoek_Text = QString::fromUtf8(woord);
    help_B_zoekClick();
    EXPECT_EQ(std::pair(tovuhelp_form.SelStart, tovuhelp_form.SelLength), std::pair(0, 12)) << woord;
    EXPECT_TRUE(test_presenter().meldingen.empty()) << woord;
  }
  tovuhelp_form.CbB_zoek_Text = QStringLiteral("Erdschluss");
  help_B_zoekClick();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Nothing found on this page"));
}

}  // namespace
