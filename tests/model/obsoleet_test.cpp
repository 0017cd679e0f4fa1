#include "model/obsoleet.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "fixtures/fixture_map.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

class Obsoleet : public ::testing::Test {
 protected:
  void SetUp() override {
    rho_cu = 0.017241;
    rho_al = 0.028264;
    m = std::make_unique<FixtureMap>(QStringLiteral("catalogus"));
    laad_obsolete_kabeltypen();
    laad_kabeltypen();
    laad_obsolete_veiligheidtypen();
    laad_veiligheidtypen();
    test_presenter().wis();
    wis_gemelde_kabeltypen();
    wis_gemelde_veiligheidtypen();
  }
  std::unique_ptr<FixtureMap> m;
};

lijst2 kabel_met(int serienr) {
  lijst2 k;
  k.kabeltype_serienr = serienr;
  k.kabeltype_serienr_default = 100;
  return k;
}

TEST(ObsoleteLijst, ReadsEntriesAndReportsABadMarkerWithoutStopping) {
  FixtureMap m(QStringLiteral("catalogus"));
  laad_obsolete_kabeltypen();
  EXPECT_TRUE(test_presenter().meldingen.empty());
  ASSERT_EQ(aantal_obsolete_kabeltypen, 2);
  EXPECT_EQ(obsolete_kabeltypen_serienr[1], 555);
  EXPECT_EQ(obsolete_kabeltypen[1][2], QStringLiteral("Old XLPE"));
  EXPECT_EQ(obsolete_kabeltypen_vervanging[1][5], QStringLiteral("Cu XLPE"));
  EXPECT_TRUE(obsolete_kabeltypen[1][6].isEmpty());

  laad_obsolete_veiligheidtypen();
  ASSERT_EQ(aantal_obsolete_veiligheidtypen, 2);
  EXPECT_EQ(obsolete_veiligheidtypen_serienr[2], 778);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& melding = test_presenter().meldingen[0];
  EXPECT_EQ(melding.args.soort, melding_info);
  EXPECT_EQ(melding.regel(0),
            QStringLiteral("Program error 99341, in the obsolete protection device type list, there is an "
                           "error in the 2st type"));
  EXPECT_EQ(melding.regel(1), QStringLiteral("bad marker"));
}

TEST(ObsoleteLijst, HeaderAndEndOnlyGiveAnEmptyList) {
  FixtureMap m(QStringLiteral("obsoleet_leeg"));
  aantal_obsolete_kabeltypen = 5;
  laad_obsolete_kabeltypen();
  EXPECT_EQ(aantal_obsolete_kabeltypen, 0);
}

TEST_F(Obsoleet, KnownTypeIsConvertedSilently) {
  lijst2 k = kabel_met(200);
  meld_vervangend_kabeltype(1, 0, k);
  EXPECT_EQ(k.kabeltype_volgnr, 10);
  EXPECT_EQ(k.kabeltype_serienr, 200);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(Obsoleet, RemovedTypeTakesTheDefaultAndIsReportedOncePerLoad) {
  for (int i = 0; i < 3; ++i) {
    lijst2 k = kabel_met(555);
    meld_vervangend_kabeltype(1, 0, k);
    EXPECT_EQ(k.kabeltype_serienr, 100);
    EXPECT_EQ(k.kabeltype_volgnr, 9);
    EXPECT_EQ(k.temp_core_maxbedrijfstemp, 90);
  }
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& melding = test_presenter().meldingen[0];
  EXPECT_EQ(melding.args.soort, melding_waarschuwing);
  EXPECT_EQ(melding.regel(0), QStringLiteral(" While loading file, cable type serie nr: 555, \"Old XLPE\" is "
                                             "not found (anymore) in the database."));
  EXPECT_EQ(
      melding.regel(1),
      QStringLiteral("The replacement cable type Cu XLPE, therefore is now choosen.\rSuggest to select a "
                     "replacement type, assuming: \"Cu XLPE\"."));

  wis_gemelde_kabeltypen();  // the next project load reports it again
  lijst2 k = kabel_met(555);
  meld_vervangend_kabeltype(1, 0, k);
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
}

TEST_F(Obsoleet, ShortSuggestionIsLeftOutAndUnlistedTypeGetsTheCommonWording) {
  lijst2 k = kabel_met(556);
  meld_vervangend_kabeltype(1, 0, k);
  lijst2 k2 = kabel_met(999);
  meld_vervangend_kabeltype(1, 0, k2);
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(1),
            QStringLiteral("The replacement cable type Cu XLPE, therefore is now choosen.\r"));
  EXPECT_EQ(test_presenter().meldingen[1].regel(0),
            QStringLiteral(
                "While loading file, cable type serie nr: 999, is not found (anymore) in the database."));
  EXPECT_EQ(test_presenter().meldingen[1].regel(1),
            QStringLiteral("The common cable type Cu XLPE, therefore is now choosen"));
  EXPECT_EQ(k2.kabeltype_serienr, 100);
}

TEST_F(Obsoleet, RemovedDeviceTypeTakesTheDefault) {
  lijst5 v;
  v.veiligheidtype_serienr = 777;
  v.veiligheidtype_serienr_default = 1500;
  taal_index = 0;
  meld_vervangend_veiligheidtype(1, 0, v);
  EXPECT_EQ(v.veiligheidtype_serienr, 1500);
  EXPECT_EQ(v.veiligheidtype_volgnr, 10);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(
      test_presenter().meldingen[0].regel(0),
      QStringLiteral("veiligheidtype serie nr: 777, \"Old fuse\" is niet (meer) aanwezig in de database. "));
  EXPECT_EQ(
      test_presenter().meldingen[0].regel(1),
      QStringLiteral(
          "Het algemene veiligheidtype MCB C, wordt daarom nu gekozen.\rSuggestie om een vervangend type te "
          "selecteren zoals: \"gG fuse\"."));
  lijst5 bestaand;
  bestaand.veiligheidtype_serienr = 1362;
  meld_vervangend_veiligheidtype(1, 0, bestaand);
  EXPECT_EQ(bestaand.veiligheidtype_volgnr, 9);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
}

TEST(GemeldeLijst, RecordsEachNumberOnce) {
  wis_gemelde_veiligheidtypen();
  EXPECT_FALSE(is_veiligheidtype_al_gemeld(12));
  EXPECT_TRUE(is_veiligheidtype_al_gemeld(12));
  EXPECT_FALSE(is_veiligheidtype_al_gemeld(13));
  EXPECT_EQ(gemelde_veiligheidtypen_aantal, 2);
  wis_gemelde_veiligheidtypen();
  EXPECT_FALSE(is_veiligheidtype_al_gemeld(12));
}

}  // namespace
