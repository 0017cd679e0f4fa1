#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/register.h"
#include "common/taal.h"
#include "scripted_presenter.h"

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

class Taal : public ::testing::Test {
 protected:
  void SetUp() override {
    land_index = 0;
    taal_keuze = 1;
  }
  void TearDown() override {
    land_index = 0;
  }
};

TEST_F(Taal, CountryCodeAndListPositionAreInverse) {
  const int codes[] = {0, 1, 2, 3, 4, 11, 22, 25, 30, 88, 99};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(index_naar_landcode(i), codes[i]);
    EXPECT_EQ(landcode_naar_index(codes[i]), i);
  }
  EXPECT_EQ(index_naar_landcode(11), 99);
  EXPECT_EQ(index_naar_landcode(-1), 0);
  EXPECT_EQ(index_naar_landcode(12), 0);
  EXPECT_EQ(landcode_naar_index(5), 0);
}

TEST_F(Taal, CountryNames) {
  EXPECT_EQ(geef_landnaam(22, 2, false), s("Österreich"));
  for (int taal = 0; taal < 6; ++taal) EXPECT_EQ(geef_landnaam(22, taal, true), s("AT"));
  EXPECT_EQ(geef_landnaam(88, 0, true), s("EU"));
  EXPECT_EQ(geef_landnaam(1, 2, false), s("England"));
  EXPECT_EQ(geef_landnaam(11, 0, false), s("België"));
  EXPECT_EQ(geef_landnaam(25, 1, false), s("Switzerland"));
  EXPECT_EQ(geef_landnaam(5, 1, false), s(""));
  EXPECT_EQ(geef_landnaam(5, 1, true), s(""));
  EXPECT_EQ(geef_landnaam(0, 5, false), s(""));
}

TEST_F(Taal, LanguageNamesWithFlemishInBelgium) {
  taal_index = 1;
  EXPECT_EQ(geef_taalnaam(0), s("Dutch"));
  land_index = 11;
  EXPECT_EQ(geef_taalnaam(0), s("Flemish"));
  taal_index = 2;
  EXPECT_EQ(geef_taalnaam(0), s("Flämisch"));
  EXPECT_EQ(geef_taalnaam(3), s("Francais"));
  taal_index = 4;
  EXPECT_EQ(geef_taalnaam(4), s("Español"));
  taal_index = 5;
  EXPECT_EQ(geef_taalnaam(0), s(""));
  taal_index = 0;
  EXPECT_EQ(geef_taalnaam(5), s(""));
}

TEST_F(Taal, CountryAndLanguageTests) {
  const struct {
    int code;
    bool (*test)();
  } landen[] = {{0, is_land_nl}, {1, is_land_en}, {2, is_land_de}, {3, is_land_fr},
                {11, is_land_be}, {22, is_land_at}, {30, is_land_jp}, {99, is_land_us}};
  for (const auto& l : landen) {
    land_index = l.code;
    for (const auto& ander : landen) EXPECT_EQ(ander.test(), ander.code == l.code) << l.code;
  }
  taal_index = 2;
  EXPECT_TRUE(is_taal_de());
  EXPECT_FALSE(is_taal_nl());
  EXPECT_FALSE(is_taal_en());
}

TEST_F(Taal, DialogPresetsTheStoredLanguage) {
  schrijf_taal_in_registry(2);
  TaalVraag v = maak_taalvraag();
  EXPECT_EQ(v.keuzes, QStringList({s("Nederlands"), s("English"), s("German")}));
  EXPECT_EQ(v.voorkeuze, 2);
  EXPECT_EQ(v.titel[1], s("Request language"));
  EXPECT_EQ(v.hint[0], s("De keuze wordt onthouden na afsluiten programma"));
  EXPECT_EQ(v.helpsleutel, s("tovuprocd.change_taal"));
  schrijf_taal_in_registry(99);
  EXPECT_EQ(maak_taalvraag().voorkeuze, -1);
}

TEST_F(Taal, ChosenLanguageIsSetAndStored) {
  schrijf_taal_in_registry(99);
  taal_index = 1;
  WaardeAntwoord duits;
  duits.indexen[2] = 2;
  test_presenter().antwoord_waarde(duits);
  change_taal();
  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);
  EXPECT_EQ(test_presenter().waardevragen[0].CbB_edit2.items,
            (QStringList{s("Nederlands"), s("English"), s("German")}));
  EXPECT_EQ(taal_index, 2);
  EXPECT_EQ(taal_keuze, 2);
  EXPECT_EQ(lees_taal_uit_registry(), 2);
}

TEST_F(Taal, CancelOrNoSelectionChangesNothing) {
  schrijf_taal_in_registry(99);
  taal_index = 1;
  WaardeAntwoord annuleren;
  annuleren.ok = false;
  annuleren.indexen[2] = 2;
  test_presenter().antwoord_waarde(annuleren);
  change_taal();
  WaardeAntwoord niets;  // OK with nothing selected
  niets.indexen[2] = -1;
  test_presenter().antwoord_waarde(niets);
  change_taal();
  EXPECT_EQ(taal_index, 1);
  EXPECT_EQ(taal_keuze, 1);
  EXPECT_EQ(lees_taal_uit_registry(), 99);
}
}  // namespace
