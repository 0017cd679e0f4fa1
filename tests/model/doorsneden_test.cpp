#include "model/doorsneden.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/modules.h"
#include "scripted_presenter.h"

namespace {
class Doorsneden : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 1;
    for (int s = 0; s < aantal_doorsnede_systemen; ++s) {
      doorsnede_systemen[s] = doorsnede_systeem();
      doorsnede_stappen[s] = doorsnede_stappen_systeem();
      zet_doorsnede_maten(s);
    }
  }
  void TearDown() override {
    taal_index = 0;
    vul_doorsneden_tabel(systeem_mm2);
  }
};

struct Norm {
  int volgnr;
  const char* naam;
  double mm2;
};
}  // namespace

// ASTM B258 Table 1 (solid AWG wires) and kcmil × 0.5067 mm²: every AWG size must carry its nominal
// area, not one some 30 % larger.
TEST_F(Doorsneden, AwgAreasAreTheNominalAreasOfAstmB258) {
  const Norm awg[] = {{1, "(22)", 0.3255},   {5, "(12)", 3.309},   {6, "(10)", 5.261},
                      {7, "(8)", 8.367},     {8, "(6)", 13.30},    {9, "(4)", 21.15},
                      {12, "(1)", 42.41},    {13, "(1/0)", 53.49}, {16, "(4/0)", 107.2},
                      {17, "(250)", 126.7},  {21, "(500)", 253.4}, {27, "(1000)", 506.7},
                      {31, "(2000)", 1013.4}};
  const doorsnede_systeem& s = doorsnede_systemen[systeem_awg];
  for (const Norm& n : awg) {
    EXPECT_NEAR(s.waarden[n.volgnr], n.mm2, n.mm2 * 0.002) << n.naam;
    EXPECT_EQ(s.namen[n.volgnr], QString::fromUtf8(n.naam));
  }
  for (int i = 2; i <= max_doorsneden; ++i) EXPECT_GT(s.waarden[i], s.waarden[i - 1]) << i;
}

TEST_F(Doorsneden, SwgHasNineteenSizesAndTheJapaneseNamesArePadded) {
  const doorsnede_systeem& swg = doorsnede_systemen[systeem_swg];
  EXPECT_NEAR(swg.waarden[1], 0.657, 1e-9);   // 0.036 in
  EXPECT_NEAR(swg.waarden[19], 127.0, 1e-9);  // 7/0, 0.5 in
  EXPECT_EQ(swg.namen[19], QStringLiteral("(7/0)"));
  EXPECT_EQ(swg.waarden[20], 0.0);
  EXPECT_TRUE(swg.namen[20].isEmpty());
  const doorsnede_systeem& jp = doorsnede_systemen[systeem_japan];
  EXPECT_EQ(jp.namen[1], QStringLiteral("0.2 "));
  EXPECT_EQ(jp.namen[10], QStringLiteral("14  "));
  EXPECT_EQ(jp.namen[17], QStringLiteral("100 "));
  EXPECT_EQ(jp.namen[27], QStringLiteral("1000"));
}

TEST_F(Doorsneden, DerivedCurrentTablesScaleTheFirstMm2SizeOfNinetyPercent) {
  doorsnede_systeem& mm2 = doorsnede_systemen[systeem_mm2];
  for (int i = 1; i <= max_doorsneden; ++i)
    for (int c = 1; c <= stroomtabel_kolommen; ++c) {
      mm2.stroomtabel_1[i][c] = 10 * i + c;
      mm2.stroomtabel_4[i][c] = 1000 + i;
    }
  leid_stroomtabellen_af(systeem_awg);
  const doorsnede_systeem& awg = doorsnede_systemen[systeem_awg];
  // AWG 6 (13.30 mm²): 90 % is 11.97, so 16 mm² (row 11) scaled by 13.30 / 16.
  EXPECT_EQ(awg.stroomtabel_1[8][3], static_cast<int>(std::nearbyint((10 * 11 + 3) * awg.waarden[8] / 16)));
  EXPECT_EQ(awg.stroomtabel_4[8][1], static_cast<int>(std::nearbyint(1011 * awg.waarden[8] / 16)));
  // 2000 kcmil (1013 mm²): 1000 mm² is row 26.
  EXPECT_EQ(awg.stroomtabel_1[31][7], static_cast<int>(std::nearbyint(267 * awg.waarden[31] / 1000)));
}

TEST_F(Doorsneden, SwitchingToSwgLeavesNothingOfTheMm2SystemBeyondSize19) {
  doorsnede_systemen[systeem_mm2].stroomtabel_2[25][7] = 1151;
  doorsnede_systemen[systeem_swg].stroomtabel_2[19][7] = 400;
  doorsnede_stappen[systeem_swg].screen_CuCu_HD604[25] = 99;  // step files carry 31 entries
  vul_doorsneden_tabel(systeem_mm2);
  ASSERT_EQ(aantal_doorsneden, 31);
  ASSERT_EQ(doorsneden[25], 800.0);
  vul_doorsneden_tabel(systeem_swg);
  EXPECT_EQ(aantal_doorsneden, 19);
  EXPECT_EQ(eenheid_doorsnede, QStringLiteral("SWG"));
  EXPECT_EQ(doorsneden[19], 127.0);
  EXPECT_EQ(stroomtabel_actief_2[19][7], 400);
  for (int i = 20; i <= max_doorsneden; ++i) {
    EXPECT_EQ(doorsneden[i], 0.0) << i;
    EXPECT_EQ(stroomtabel_actief_2[i][7], 0) << i;
    EXPECT_EQ(actief_scherm_1[i], 0.0) << i;
    EXPECT_TRUE(doorsnede_namen[i].isEmpty()) << i;
  }
  EXPECT_EQ(zoek_doorsnede_stap(enkel_kabel, 500), 19) << "no step beyond the 19 SWG sizes";
  EXPECT_EQ(hoogste_doorsnedenr(), 19);
}

TEST_F(Doorsneden, EachActiveStepTableComesFromItsOwnTableOfTheSystem) {
  for (int s : {systeem_mm2, systeem_awg, systeem_swg, systeem_japan}) {
    doorsnede_stappen_systeem& t = doorsnede_stappen[s];
    t.screen_CuCu_HD604[3] = 1 + s;
    t.screen_CuCu_HD603_sc[4] = 2.5 + s;
    t.EarthNeutral_Al_thinnest[4] = 16 + s;
    t.nul_thinnest_2[4] = 25 + s;
    t.screen_AlCu_thinnest_sc[5] = 4 + s;
    t.screen_AlSt_thinnest[4] = 6 + s;
    t.armour_AlSt[4] = 11 + s;
    vul_doorsneden_tabel(s);
    EXPECT_EQ(actief_scherm_1[3], 1.0 + s);
    EXPECT_EQ(actief_scherm_4[4], 2.5 + s);
    EXPECT_EQ(actief_aarde_3[4], 16.0 + s);
    EXPECT_EQ(actief_nul_3[4], 25.0 + s);
    EXPECT_EQ(actief_scherm_11[5], 4.0 + s);
    EXPECT_EQ(actief_scherm_23[4], 6.0 + s);
    EXPECT_EQ(actief_wapening_2[4], 11.0 + s) << "armour steps of the system's own";
  }
}

TEST_F(Doorsneden, UnitAndNamesFollowTheLanguage) {
  taal_index = 2;
  vul_doorsneden_tabel(systeem_mm2);
  EXPECT_EQ(eenheid_doorsnede, QStringLiteral("qmm"));
  EXPECT_EQ(doorsnede_namen[5], QStringLiteral("1,0"));
  taal_index = 1;
  vul_doorsneden_tabel(systeem_mm2);
  EXPECT_EQ(eenheid_doorsnede, QStringLiteral("mm²"));
  EXPECT_EQ(doorsnede_namen[5], QStringLiteral("1.0"));
  vul_doorsneden_tabel(systeem_japan);
  EXPECT_EQ(eenheid_doorsnede, QStringLiteral("mm²"));
  EXPECT_EQ(doorsnede_namen[1], QStringLiteral("0.2 "));
}

TEST_F(Doorsneden, TheSystemGoesIntoEveryRouteOneCableOnly) {
  enkel_kabel_route2.is_awg = 0;
  vul_doorsneden_tabel(systeem_mm2);
  vul_doorsneden_tabel(5);
  EXPECT_EQ(enkel_kabel.is_awg, 5);
  EXPECT_EQ(stamkabel_blok41_kabels[2000].is_awg, 5);
  EXPECT_EQ(reserve_segment_kabels_2[0].is_awg, 5);
  EXPECT_EQ(verdeelnet_kabels[2000].is_awg, 5);
  EXPECT_EQ(pv_blok81_kabel.is_awg, 5);
  EXPECT_EQ(enkel_kabel_route2.is_awg, 0) << "route-2 records keep their system";
  EXPECT_EQ(aantal_doorsneden, 31) << "an unknown system leaves the active set as it was";
  EXPECT_EQ(doorsneden[31], 2500.0);
}

TEST_F(Doorsneden, StepLookUpsUseATolerance) {
  vul_doorsneden_tabel(systeem_mm2);
  EXPECT_EQ(zoek_doorsnede_stap(enkel_kabel, 2.5005), 7);
  EXPECT_EQ(zoek_doorsnede_stap(enkel_kabel, 2.502), 8);
  EXPECT_EQ(zoek_doorsnede_stap_afscherming(enkel_kabel, 1e6), 31);

  lijst2 k;
  const std::pair<int, int> verwacht[] = {
      {systeem_mm2, 5}, {systeem_awg, 3}, {systeem_swg, 2}, {systeem_japan, 4}};
  for (const auto& [systeem, nr] : verwacht) {
    k.is_awg = systeem;
    zoek_doorsnede_index(1.0, k);
    EXPECT_EQ(k.doorsnedemin_gekozen, nr) << systeem;
  }
  k.is_awg = systeem_swg;
  zoek_doorsnede_index(1000, k);
  EXPECT_EQ(k.doorsnedemin_gekozen, 19);
  k.is_awg = 7;
  zoek_doorsnede_index(1.0, k);
  EXPECT_EQ(k.doorsnedemin_gekozen, 0);
}

TEST_F(Doorsneden, AwgInfoForAUserConstructionShowsBothTipsWithoutRefillingTheTables) {
  vul_doorsneden_tabel(systeem_mm2);
  lijst2 k;
  k.kabeltype_volgnr = 3;
  k.is_awg = systeem_awg;
  test_presenter().antwoord(1);
  test_presenter().antwoord(7);
  EXPECT_TRUE(toon_awg_info(k));
  EXPECT_EQ(eenheid_doorsnede, QStringLiteral("mm²"));
  ASSERT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_tip);
  EXPECT_TRUE(test_presenter().meldingen[1].regel(0).startsWith(
      QStringLiteral("The cable selection list includes American types")));
  EXPECT_EQ(test_presenter().meldingen[1].knop(1), QStringLiteral("&Open list"));

  k.kabeltype_volgnr = 20;
  EXPECT_FALSE(toon_awg_info(k));
  EXPECT_EQ(eenheid_doorsnede, QStringLiteral("AWG")) << "a catalogue type refills the tables";
  k.is_awg = systeem_swg;
  test_presenter().wis();
  EXPECT_FALSE(toon_awg_info(k));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}
