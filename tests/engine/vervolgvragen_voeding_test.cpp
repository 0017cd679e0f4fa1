#include "engine/vervolgvragen_voeding.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/meldingvlaggen.h"
#include "scripted_presenter.h"
#include "vervolgvragen_test_diensten.h"

namespace {
class Voeding : public VervolgvragenTest {};

TEST_F(Voeding, CountryNoticeNamesTheNewCountryUntilNotAgain) {
  land_index = 2;
  meld_land_gewijzigd();
  land_index = 11;
  test_presenter().antwoord(7);
  meld_land_gewijzigd();
  meld_land_gewijzigd();
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(regel(0, 0),
            QStringLiteral("This changed choice for another country (to: Germany) is saved when saving "
                           "the calculation."));
  EXPECT_TRUE(regel(1, 0).contains(QStringLiteral("(to: Belgium)")));
  EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, 1);
  EXPECT_EQ(getoond_melding_144, 1);
  EXPECT_EQ(getoond_melding_145, 0) << "the language notice has its own flag";
}

TEST_F(Voeding, LanguageNoticeOpensOnNotAgain) {
  meld_taal_gewijzigd();
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, 2);
  EXPECT_EQ(regel(0, 0), QStringLiteral("This changed choice for another language is saved when saving the "
                                        "calculation."));
}

TEST_F(Voeding, GeneratorNoticeListsTheWaysOut) {
  test_presenter().antwoord(7);
  meld_generator_kortsluitstroom();
  meld_generator_kortsluitstroom();
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 1),
            QStringLiteral("- set the magnetic setting low\r- turn off the short circuit length "
                           "calculation\r- in settings in the main menu set only 3 phase short circuit "
                           "possible."));
  EXPECT_EQ(getoond_tip_075, 1);
}

TEST(Kortsluitvermogenkeuze, PositionsZeroToThreeAreTheCodesAndAnythingElseIsShortCircuitPower) {
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(index_naar_keuze_kortsluitvermogen(i), i);
    EXPECT_EQ(keuze_kortsluitvermogen_naar_index(i), i);
  }
  for (int i : {-1, 4, 99}) {
    EXPECT_EQ(index_naar_keuze_kortsluitvermogen(i), 1);
    EXPECT_EQ(keuze_kortsluitvermogen_naar_index(i), 1);
  }
}
}  // namespace
