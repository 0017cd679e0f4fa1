// The readers of the formats 650 to 711: the values they convert, the presence of trunk cables and
// network rows, what a format does not hold, a hand-typed block of 650, damaged files and opening through
// the loader.
#include <gtest/gtest.h>

#include <map>

#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "oud_test_hulp.h"
#include "project_hulp.h"

namespace {

class OudeWaarden650 : public OudeFormatenProef {};

}  // namespace

// The values the formats 650 to 711 convert on reading (the cases the file descriptions list).
TEST_F(OudeWaarden650, ValuesAreConvertedAsTheirFormatSays) {
  lijst1& c = voorbeveiliging_circuit;
  lijst2& k = voorbeveiliging_kabel;
  lijst2& k2 = enkel_kabel_route2;
  lijst5& v = voorbeveiliging;
  lijst5& ev = enkel_veiligheid;
  lijst514& trafo_extra = trafo_veiligheid.extrakabel[1];
  Rekenparameters& p = rekenparameters;
  const Omzetting gevallen[] = {
      // rounded reals, halves to the even neighbour; from 680 a whole number
      {650, {{"rekenparameters", 1, 1, "2.5"}}, &p.veld_1, "2"},
      {650, {{"rekenparameters", 1, 1, "3.5"}}, &p.veld_1, "4"},
      {650, {{"rekenparameters", 1, 1, "-1.5"}}, &p.veld_1, "-2"},
      {672, {{"rekenparameters", 1, 1, "1.0"}}, &p.veld_1, "1"},
      {650, {{"extrakabels", 1, 37, "12.5"}}, &trafo_extra.r, "12.500000"},
      {650, {{"extrakabels", 1, 37, "12.5"}}, &trafo_extra.lengte, "12"},
      {660, {{"extrakabels", 1, 37, "12"}}, &trafo_extra.lengte, "12"},
      {670, {{"extrakabels", 1, 37, "25"}}, &trafo_extra.lengte, "25"},
      {670, {{"extrakabels", 1, 37, "25"}}, &trafo_extra.r, nullptr},
      // the languages are 0 to 5 in every format (650 and 660 stored any number)
      {650, {{"kop", 1, 1, "7"}}, &taal_berekening, "1"},
      {670, {{"kop", 1, 2, "-1"}}, &taal_keuze, "1"},
      {670, {{"kop", 1, 1, "5"}}, &taal_berekening, "5"},
      // circuit section
      {672, {{"circuit", 2, 37, "0"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "1.000000"},
      {680, {{"circuit", 2, 37, "0.0001"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "1.000000"},
      {672, {{"circuit", 2, 37, "-0.5"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "1.000000"},
      {672, {{"circuit", 2, 37, "0.5"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "0.500000"},
      {681, {{"circuit", 2, 37, "0"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "0.000000"},
      {672, {{"circuit", 2, 38, "0"}}, &c.zonnepaneelomv.strangen_aantal, "1"},
      {680, {{"circuit", 2, 38, "-1"}}, &c.zonnepaneelomv.strangen_aantal, "-1"},
      {681,
       {{"circuit", 2, 32, "250"}, {"circuit", 2, 40, "0"}},
       &c.kortsluitvermogen_voeding_min,
       "250.000000"},
      {681, {{"circuit", 2, 40, "0.5"}}, &c.kortsluitvermogen_voeding_min, "0.500000"},
      {681, {{"circuit", 2, 41, "0.5"}}, &c.kortsluit_spanningsdaling_voeding, "3.500000"},
      {681, {{"circuit", 2, 41, "1.0"}}, &c.kortsluit_spanningsdaling_voeding, "1.000000"},
      {704, {{"circuit", 2, 23, "-3"}}, &c.lichaamsvochtigheid, "-3"},
      {705, {{"circuit", 2, 23, "-3"}}, &c.lichaamsvochtigheid, "0"},
      {711, {{"circuit", 2, 23, "-3"}}, &c.lichaamsvochtigheid, "0"},
      {706,
       {{"circuit", 2, 32, "250"}, {"circuit", 2, 42, "0"}},
       &c.kortsluitvermogen_voeding_max_onbegrensd,
       "250.000000"},
      {706,
       {{"circuit", 2, 33, "7"}, {"circuit", 2, 43, "0.00009"}},
       &c.kortsluitvermogen_voeding_min_onbegrensd,
       "7.000000"},
      {710, {{"circuit", 2, 34, "0"}}, &c.kortsluitvermogen_voeding_max_onbegrensd, "0.000000"},
      // cables
      {650, {{"route1", 2, 38, "true"}}, &k.is_fb, "60"},
      {660, {{"route1", 2, 38, " 90"}}, &k.is_fb, "90"},
      {711, {{"route1", 2, 71, "60 minutes"}}, &k.is_fb, "60"},
      {710, {{"route1", 2, 20, "FALSE"}, {"route1", 2, 21, "1"}}, &k.grond_intermittend_keuze, "2"},
      {710, {{"route1", 2, 20, "TRUE"}, {"route1", 2, 21, "0"}}, &k.grond_intermittend_keuze, "1"},
      {710, {{"route1", 2, 85, "0"}}, &k.schip_intermittend_tp, "90"},
      {710, {{"route1", 2, 86, "-1"}}, &k.schip_intermittend_ts, "30"},
      {710, {{"route1", 2, 86, "5"}}, &k.schip_intermittend_ts, "5"},
      {711, {{"route1", 2, 52, "0"}}, &k.schip_intermittend_tp, "0"},
      {706, {{"route2", 1, 3, "0"}}, &k2.temp_amb, nullptr},
      {706, {{"route2", 1, 4, "0"}}, &k2.lengte, nullptr},
      {706, {{"route2", 1, 3, "35"}}, &k2.temp_amb, "35"},
      {706, {{"route2", 1, 4, "12.5"}}, &k2.lengte, "12.500000"},
      {706, {{"route2", 1, 4, " 1.5E1 m"}}, &k2.lengte, "15.000000"},
      {706, {{"route2", 1, 3, "abc"}}, &k2.temp_amb, "0"},
      // devices
      {660, {{"veiligheid", 2, 27, "3"}}, &v.automaat_tolerantie_magnetisch, "5"},
      {660, {{"veiligheid", 2, 27, "-2"}}, &v.automaat_tolerantie_magnetisch, "5"},
      {660, {{"veiligheid", 2, 27, "7"}}, &v.automaat_tolerantie_magnetisch, "7"},
      {670, {{"veiligheid", 2, 6, "3"}}, &v.automaat_tolerantie_magnetisch, "3"},
      {700, {{"veiligheid", 2, 63, "0.5"}}, &v.Tr_timeshift, "0.000000"},
      {700, {{"veiligheid", 2, 63, "5.0"}}, &v.Tr_timeshift, "0.000000"},
      {700, {{"veiligheid", 2, 63, "4.9"}}, &v.Tr_timeshift, "4.900000"},
      {701, {{"veiligheid", 2, 18, "0.5"}}, &v.Tr_timeshift, "0.500000"},
      {701, {{"veiligheid", 2, 65, "0"}}, &v.inversetimetype, "1"},
      {702, {{"veiligheid", 2, 19, "0"}}, &v.inversetimetype, "0"},
      {703, {{"veiligheid", 2, 67, "-2"}}, &v.fuse_parallel_ingesteld_door_gebruiker, "1"},
      {705, {{"veiligheid", 2, 68, "0.05"}}, &v.automaat_marge_electrtrip_release, "2.000000"},
      {705, {{"veiligheid", 2, 68, "0.1"}}, &v.automaat_marge_electrtrip_release, "0.100000"},
      // 706: a final-circuit text other than TRUE or FALSE leaves the value to the device reserve
      {706, {{"veiligheid", 2, 36, "true"}, {"veiligheid", 2, 76, "2"}}, &v.is_eindgroep, "2"},
      {706, {{"veiligheid", 2, 36, "TRUE"}, {"veiligheid", 2, 76, "any text"}}, &v.is_eindgroep, "1"},
      // 706: "dummy" on the last extra cable's screen line brings the screens from the device reserve
      {706,
       {{"veiligheid", 1, 66, "dummy"}, {"veiligheid", 1, 70, "4"}, {"veiligheid", 1, 74, "6x"}},
       &ev.extrakabel[3].afscherming,
       "6"},
      {706, {{"veiligheid", 1, 66, "dummy"}, {"veiligheid", 1, 70, "4"}}, &ev.extrakabel[1].afscherming, "4"},
      {706,
       {{"veiligheid", 1, 50, "dummy"},
        {"veiligheid", 1, 58, "dummy"},
        {"veiligheid", 1, 66, "TRUE"},
        {"veiligheid", 1, 70, "4"}},
       &ev.extrakabel[1].afscherming,
       "0"},
      {706, {{"veiligheid", 2, 78, "0"}}, &v.limiterend, "20"},
      {706, {{"veiligheid", 2, 78, "3"}}, &v.limiterend, "3"},
      {710, {{"veiligheid", 2, 28, "1"}, {"veiligheid", 2, 29, "7"}}, &v.limiterend, "1"},
      {710, {{"veiligheid", 2, 28, "2"}, {"veiligheid", 2, 29, "7"}}, &v.limiterend, "7"},
      {711, {{"serie", 1, 28, "2"}, {"serie", 1, 29, "7"}}, &enkel_veiligheid_serie.limiterend, "7"},
      // the final spare group
      {670, {{"eindreserve", 1, 1, "0"}}, &ev.extrakabel[1].adertemp, "40.000000"},
      {670, {{"eindreserve", 1, 2, "0.009"}}, &ev.extrakabel[2].adertemp, "40.000000"},
      {670, {{"eindreserve", 1, 7, "-3"}}, &trafo_extra.adertemp, "40.000000"},
      {670, {{"eindreserve", 1, 1, "0.01"}}, &ev.extrakabel[1].adertemp, "0.010000"},
      {670, {{"eindreserve", 1, 16, "true"}}, &ev.extrakabel[1].afscherming, "1"},
      {670, {{"eindreserve", 1, 16, "0"}}, &ev.extrakabel[1].afscherming, "0"},
      {680, {{"eindreserve", 1, 1, "0"}}, &projectblok_f.veld_12[1], "4"},
      {680, {{"eindreserve", 1, 1, "3"}}, &projectblok_f.veld_12[1], "3"},
      {681, {{"ventilatie", 1, 85, "0"}}, &projectblok_f.veld_12[1], "0"},
      {681, {{"rekenparameters", 1, 41, "17"}}, &stamkabel_nr, "0"},
      {671, {{"rekenparameters", 1, 62, "17"}}, &stamkabel_nr, "17"},
      {705, {{"rekenparameters", 1, 1, "9"}, {"eindreserve", 1, 1, "0"}}, &p.veld_2, "9"},
      {705, {{"rekenparameters", 1, 1, "9"}, {"eindreserve", 1, 1, "2"}}, &p.veld_2, "2"},
      {706, {{"rekenparameters", 1, 2, "0"}}, &p.veld_2, "0"},
      {706, {{"eindreserve", 1, 6, "0"}}, &kabeltypen.doorsneden_max[3], "20"},
      {706, {{"eindreserve", 1, 17, "0"}}, &aantal_doorsneden, "31"},
      {710, {{"user_kabels", 1, 7, "0"}}, &kabeltypen.doorsneden_max[1], "0"},
      {710, {{"rekenmachine", 1, 1, "0"}}, &aantal_doorsneden, "0"},
      {710, {{"eindreserve", 1, 1, "0"}}, &eenheden_metrisch, "true"},
      {710, {{"eindreserve", 1, 1, "true"}}, &eenheden_metrisch, "true"},
      {710, {{"eindreserve", 1, 1, "FALSE"}}, &eenheden_metrisch, "false"},
      {710, {{"eindreserve", 1, 1, "1"}}, &eenheden_metrisch, "false"},
      {710, {{"eindreserve", 1, 1, ""}}, &eenheden_metrisch, "false"},
      {711, {{"eindreserve", 1, 2, "0"}}, &vlamboog_gegevens[1].werkafstand, "30"},
      {711, {{"eindreserve", 1, 4, "-5"}}, &vlamboog_gegevens[2].werkafstand, "-5"},
      {711, {{"eindreserve", 1, 5, "0"}}, &projectblok_f.veld_5[1][7], "0.000000"},
      {711, {{"eindreserve", 1, 35, "1.5"}}, &projectblok_f.veld_6[1][7], "2.000000"},
      {711, {{"eindreserve", 1, 35, "2.5"}}, &projectblok_f.veld_6[1][7], "2.500000"},
      {711, {{"eindreserve", 1, 95, "0.2"}}, &projectblok_f.veld_6[2][7], "0.500000"},
      {711, {{"eindreserve", 1, 127, "0"}}, &stamkabels[0].sub_omschr[0], ""},
      {711, {{"eindreserve", 1, 127, " 0"}}, &stamkabels[0].sub_omschr[0], " 0"},
      {711, {{"eindreserve", 1, 127, "00"}}, &stamkabels[0].sub_omschr[0], "00"},
  };
  for (const Omzetting& g : gevallen) {
    voorbeveiliging_circuit.kortsluit_spanningsdaling_voeding_default = 3.5;
    const auto [voor, wat] = lees_omzetting(bestand(g.formaat), g);
    EXPECT_EQ(gelezen(g.veld), voor) << wat;
  }
}

// 706 rewrote the protection codes of column 21 of the network grid: 10001 to 12000 counted in tens of
// thousands; later formats keep the cell as read.
TEST_F(OudeWaarden650, TheProtectionCodesOfColumn21AreRewrittenIn706Only) {
  const std::pair<const char*, const char*> gevallen[] = {
      {"10001", "10000"},  {"10005", "50000"},   {"12000", "20000000"},
      {"10003x", "30000"}, {" +10002", "20000"}, {"10000", "10000"},
      {"12001", "12001"},  {"9999", "9999"},     {"", ""},
      {"abc", "abc"}};
  for (const auto& [cel, na] : gevallen) {
    for (int f : {706, 710}) {
      // Column 21 of row 2000 is line 22 of the row's 27.
      const QByteArray inhoud = met_wijzigingen(bestand(f), {{"netwerkrooster", 1, 1999 * 27 + 22, cel}});
      ASSERT_EQ(lees_oud(inhoud, f).soort, LeesFoutSoort::geen) << cel;
      EXPECT_EQ(netwerk_cel(21, 2000), QString::fromLatin1(f == 706 ? na : cel)) << f << " " << cel;
    }
  }
}

TEST_F(OudeWaarden650, ColumnWidthsFollowTheScreenFactor) {
  const struct {
    double schermfactor;
    const char* breedte;
    int pixels;
  } gevallen[] = {{1.25, "64", 71}, {1.25, "5", 22}, {1.001, "64", 64}, {1.0, "9.99", 20}, {1.0, "10", 10}};
  for (const auto& g : gevallen) {
    schermfactor = g.schermfactor;
    for (int f : {650, 701, 711}) {
      const int laatste = f == 650 ? 25 : f == 701 ? 26 : 27;
      const QByteArray inhoud = met_wijzigingen(bestand(f), {{"kolombreedten", 1, laatste, g.breedte}});
      ASSERT_EQ(lees_oud(inhoud, f).soort, LeesFoutSoort::geen);
      EXPECT_EQ(netwerk_tabel.kolombreedte[laatste - 1], g.pixels) << f << " " << g.breedte;
    }
  }
}

// From 672 a trunk cable is in the file where its marker says so, in the blocks and in the table each by
// its own marker; a network row's block follows a name of two characters, from 701 of one.
TEST_F(OudeWaarden650, TrunkCablesAndNetworkRowsAreThereWhereTheirMarkersSaySo) {
  OudSchrijfOpties o = opties(672);
  o.stamkabels = {0, 7};
  o.stamkabeltabel = std::vector<int>{0, 9};
  o.rijnamen = {{3, "  "}, {4, ""}};
  const OudBestand b = schrijf_oud_bestand(o);
  // Trunk cable 0 at the limit of use in its blocks (still in use: 0.001), trunk cable 1 just not, in
  // both sections.
  const int stam1 = b.begin("blok", 8) - 7;
  const QByteArray inhoud = b.met(
      {{b.begin("stamkabelblokken"), "0.001"}, {b.begin("stamkabels") + 557, "0.0001"}, {stam1, "0.0001"}});
  stamkabel_blok40_circuits[1].Unet = stamkabel_blok40_circuits[9].Unet = verdeelnet_circuits[4].Unet = 4242;
  stamkabels[7].ring = 4343;
  ASSERT_EQ(lees_oud(inhoud, 672).soort, LeesFoutSoort::geen);
  EXPECT_EQ(stamkabels[1].sub_kw[0], 0.0001);
  EXPECT_EQ(stamkabel_blok40_circuits[1].Unet, 4242);
  EXPECT_EQ(stamkabel_blok40_circuits[0].Unet, b.begin("circuit", 6));
  EXPECT_EQ(stamkabel_blok40_circuits[7].Unet, b.begin("circuit", 8));
  EXPECT_EQ(stamkabel_blok40_circuits[9].Unet, 4242);
  // The table's own markers: trunk cable 7 has no entry there, 9 has one; the entry's first branch
  // power stays over its marker.
  EXPECT_EQ(stamkabels[7].ring, 4343);
  EXPECT_EQ(stamkabels[9].ring, b.begin("stamkabels") + 557 + 9 + 553);
  EXPECT_EQ(stamkabels[0].sub_kw[0], b.begin("stamkabels") + 85 + 0.25);
  EXPECT_EQ(verdeelnet_circuits[3].Unet, b.begin("circuit", 11));  // a name of two blanks
  EXPECT_EQ(verdeelnet_circuits[4].Unet, 4242);

  // A one-character name: no row in 700, a row with its block in 701.
  for (int f : {700, 701}) {
    OudSchrijfOpties e = opties(f);
    e.rijnamen = {{3, "X"}};
    const OudBestand een = schrijf_oud_bestand(e);
    verdeelnet_circuits[3].Unet = 4242;
    ASSERT_EQ(lees_oud(een.inhoud, f).soort, LeesFoutSoort::geen) << f;
    EXPECT_EQ(verdeelnet_circuits[3].Unet, f == 700 ? 4242 : een.begin("circuit", 11)) << f;
    EXPECT_EQ(verdeelnet_circuits[5].Unet, een.begin("circuit", f == 700 ? 11 : 12)) << f;
  }
}

// What a format does not hold keeps the value it had: the device in series up to 701, route 2 but for
// its own lines up to 710, the blocks of network rows 101 to 2000, generators 2 to 6 and trunk cables 1
// to 2000 in 650.
TEST_F(OudeWaarden650, RecordsAFormatDoesNotHoldKeepTheirValues) {
  for (int f : {650, 701, 702, 710, 711}) {
    enkel_veiligheid_serie.circuit = voorbeveiliging_serie.circuit = 4242;
    enkel_kabel_route2.doorsnedenr = 4343;
    verdeelnet_circuits[101].Unet = generator_kabels[2].doorsnedenr = stamkabel_blok40_circuits[1].Unet =
        4444;
    const OudBestand& b = bestand(f);
    ASSERT_EQ(lees_oud(b.inhoud, f).soort, LeesFoutSoort::geen) << f;
    // The writer gives block 1 a device in series, block 2 none.
    EXPECT_EQ(enkel_veiligheid_serie.circuit, f >= 702 ? b.begin("serie") : 4242) << f;
    EXPECT_EQ(voorbeveiliging_serie.circuit, 4242) << f;
    EXPECT_EQ(enkel_kabel_route2.doorsnedenr, f >= 711 ? enkel_kabel.doorsnedenr : 4343) << f;
    if (f == 711) {
      EXPECT_EQ(enkel_kabel_route2.kabeltype_serienr, enkel_kabel.kabeltype_serienr);
      EXPECT_EQ(enkel_kabel_route2.dumax, enkel_kabel.dumax);
      EXPECT_EQ(enkel_kabel_route2.legwijze, b.begin("route2") + 1);
    }
    if (f == 650) {
      EXPECT_EQ(verdeelnet_circuits[101].Unet, 4444);
      EXPECT_EQ(generator_kabels[2].doorsnedenr, 4444);
      EXPECT_EQ(stamkabel_blok40_circuits[1].Unet, 4444);
    }
  }
}

// Cells of the grid columns a format lacks are empty after the load, not the previous project's.
TEST_F(OudeWaarden650, GridColumnsAFormatLacksAreEmpty) {
  const struct {
    int formaat;
    std::vector<int> leeg;
  } gevallen[] = {{650, {5, 12, 19, 26}}, {681, {12, 19, 26}}, {701, {12, 26}}, {711, {26}}};
  for (const auto& g : gevallen) {
    for (int c = 0; c < netwerk_kolommen; ++c) netwerk_cel(c, 7) = QStringLiteral("x");
    ASSERT_EQ(lees_oud(bestand(g.formaat).inhoud, g.formaat).soort, LeesFoutSoort::geen);
    for (int c = 0; c < netwerk_kolommen; ++c) {
      const bool leeg = std::find(g.leeg.begin(), g.leeg.end(), c) != g.leeg.end();
      EXPECT_EQ(netwerk_cel(c, 7).isEmpty(), leeg) << g.formaat << " column " << c;
    }
  }
}

namespace {

// One circuit block of format 650, typed from its description line by line (141 lines), then a line
// that belongs to what follows.
const char* const blok_650 =
    // circuit section, lines 1 to 39
    "400\r\n55.5\r\nTRUE\r\nfalse\r\n101.25\r\n50\r\nTRUE\r\nTRUE\r\n"
    "FALSE\r\nTRUE\r\nFALSE\r\nTRUE\r\nFALSE\r\n"
    "3\r\n2\r\n0.87\r\n1480\r\n4.5\r\n7\r\n6.2\r\n2\r\n1\r\n3\r\nFALSE\r\n0.15\r\nFALSE\r\nTRUE\r\n5\r\n4\r\n"
    "spare\r\n\r\nx y\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nend of the reserve\r\n"
    // route-1 cable section, lines 40 to 93
    "5\r\n123.5\r\n12\r\n20\r\n1\r\n2\r\n1\r\n3.5\r\n8\r\n10.5\r\n4\r\n15\r\nTRUE\r\nFALSE\r\n"
    "35\r\n3\r\n4\r\nTRUE\r\n2\r\n0.7\r\nTRUE\r\nFALSE\r\n5\r\n3\r\nTRUE\r\n9\r\n"
    "1\r\n2\r\n0\r\n1\r\nFALSE\r\nwhatever\r\n0.002\r\n0.3\r\nTRUE\r\n0\r\n15\r\ntrue\r\nTRUE\r\n\r\n2\r\n"
    "FALSE\r\n4\r\n25\r\n"
    "TRUE\r\n11\r\n12\r\n13\r\n14\r\n-\r\n6\r\n0\r\n0\r\n0\r\n"
    // route-2 cable section, lines 94 to 105
    "7\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    // device section, lines 106 to 141
    "51\r\n63\r\n1\r\n1\r\n10\r\n1\r\n0.4\r\n0.3\r\n0.2\r\n0.1\r\n4000\r\n2000\r\n1000\r\n"
    "Note one\r\n  second "
    "note\r\n0.14\r\nTRUE\r\n2\r\nFALSE\r\n1\r\n0.01\r\n25\r\n1.5\r\n40\r\nTRUE\r\nTRUE\r\n"
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    "NEXT\r\n";

// Reads the typed block, with block lines replaced, into the single cable's records.
LeesFout lees_blok_650(std::map<int, const char*> regels = {}) {
  QList<QByteArray> r = QByteArray(blok_650).split('\n');
  for (const auto& [regel, tekst] : regels) r[regel - 1] = QByteArray(tekst) + '\r';
  RegelLezer l(QString::fromLatin1(r.join('\n')));
  VeldLezer v(l, false);
  do_load_basis_amx_circuit_650(
      1, 0, v,
      Circuitblok{enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, enkel_veiligheid_serie});
  if (!l.fout() && l.regel() != QLatin1String("NEXT")) l.onleesbaar(QStringLiteral("not at the next line"));
  return l.leesfout();
}

}  // namespace

TEST_F(OudeWaarden650, AHandTypedBlockOf650ReadsIntoItsFields) {
  kabeltypen.kabelmaxbedrijfstemp[5] = 77;
  const lijst2 route2_voor = enkel_kabel_route2;
  const LeesFout fout = lees_blok_650();
  ASSERT_EQ(fout.soort, LeesFoutSoort::geen) << fout.regel << " " << fout.gelezen.toStdString();
  const lijst1& c = enkel_circuit;
  EXPECT_EQ(c.Unet, 400);
  EXPECT_FALSE(c.motor_heeft_standaard_cos);
  EXPECT_TRUE(c.driefase_kabel_gebruikt_voor_2fasefase_permast);
  EXPECT_EQ(c.aanlooptijd_ster_d_default, 7);
  EXPECT_EQ(c.aanloopstroom, 6.2);
  EXPECT_EQ(c.keuze_kortsluitvermogen_voeding, 4);
  EXPECT_EQ(c.kortsluit_spanningsdaling_voeding, 3.5);  // lines 8 and 9 of the cable section
  EXPECT_EQ(c.aanloop_sp_daling_in_MCC, 8.0);
  const lijst2& k = enkel_kabel;
  EXPECT_EQ(k.kabeltype_volgnr, 5);
  EXPECT_EQ(k.lengte, 123.5);
  EXPECT_EQ(k.parallel_plus, 1);
  EXPECT_EQ(k.aardverspreidingsweerstand, 10.5);
  EXPECT_EQ(k.temp_amb, 35);
  EXPECT_EQ(k.grond_intermittend_keuze, 1);
  EXPECT_EQ(k.configuratie, 3);
  EXPECT_EQ(k.gearmeerd, 1);
  EXPECT_EQ(k.extraAardedraadweerstand_R, 0.3);
  EXPECT_EQ(k.is_fb, 60);
  EXPECT_EQ(k.fb_deel, 2);
  EXPECT_EQ(k.overdimensionering, 25);
  EXPECT_TRUE(k.isolatie_extra);
  EXPECT_EQ(k.brandklassen.bezetting, 11);
  EXPECT_EQ(k.brandklassen.gebruikers, 12);
  EXPECT_EQ(k.brandklassen.brandgevaar, 14);
  EXPECT_EQ(k.brandklassen.aantalkabels, 6);
  EXPECT_EQ(k.temp_core_maxbedrijfstemp, 77);  // 0: the catalogue's of type 5
  // Route 2 takes its laying and configuration only.
  EXPECT_EQ(enkel_kabel_route2.legwijze, 7);
  EXPECT_EQ(enkel_kabel_route2.configuratie, 2);
  EXPECT_EQ(enkel_kabel_route2.lengte, route2_voor.lengte);
  EXPECT_EQ(enkel_kabel_route2.doorsnedenr, route2_voor.doorsnedenr);
  EXPECT_EQ(enkel_kabel_route2.temp_amb, route2_voor.temp_amb);
  const lijst5& d = enkel_veiligheid;
  EXPECT_EQ(d.circuit, 51);
  EXPECT_EQ(d.zekering, 63.0);
  EXPECT_EQ(d.th_bev, 1);
  EXPECT_EQ(d.dt_t4, 0.4);
  EXPECT_EQ(d.dt_i1, 1000.0);
  EXPECT_EQ(d.note2, QStringLiteral("  second note"));
  EXPECT_EQ(d.limiterend, 1);
  EXPECT_EQ(d.temp_panel, 40);
  EXPECT_EQ(d.is_eindgroep, 1);
}

// The maximum temperature 0 takes the catalogue's for the block's type; a type position the catalogue
// has not gives the default type's, where the load once ended with a range error.
TEST_F(OudeWaarden650, ATemperatureOf0TakesTheCataloguesEvenForAPositionOutsideIt) {
  kabeltypen.kabelmaxbedrijfstemp[5] = 77;
  kabeltypen.kabelmaxbedrijfstemp[3] = 88;
  enkel_kabel.kabeltype_serienr_default = kabeltypen.serienr[3];
  const struct {
    const char* positie;
    const char* temperatuur;
    int verwacht;
  } gevallen[] = {{"5", "0", 77}, {"5", "90", 90}, {"3000", "0", 88}, {"0", "0", 88}, {"-7", "0", 88}};
  for (const auto& g : gevallen) {
    const LeesFout fout = lees_blok_650({{40, g.positie}, {91, g.temperatuur}});
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen) << g.positie;
    EXPECT_EQ(enkel_kabel.temp_core_maxbedrijfstemp, g.verwacht) << g.positie << " " << g.temperatuur;
  }
}

namespace {

class OudeFormaten650Laden : public OudeFormatenProef, public BestandLader {};

}  // namespace

TEST_F(OudeFormaten650Laden, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
  struct Geval {
    int formaat;
    std::vector<Wijziging> wijzigingen;  // empty: the file is cut before the line of `afgebroken`
    Wijziging afgebroken;
    int foutnummer;  // the number the message quotes, 0 for none
    const char* waarom;
  };
  const Geval gevallen[] = {
      {650, {}, {"route1", 1, 40, ""}, 0, "cut inside a block"},
      {650, {}, {"extrakabels", 1, 50, ""}, 0, "cut inside the extra supply cables"},
      {660, {{"circuit", 1, 1, "$1F"}}, {}, 0, "a hexadecimal number"},
      {700, {{"veiligheid", 1, 63, ""}}, {}, 0, "an empty line where a number belongs"},
      {680, {{"rekenparameters", 1, 1, "1.0"}}, {}, 0, "a real where 680 has a whole number"},
      {650, {{"extrakabels", 1, 37, "3000000000.5"}}, {}, 0, "a rounded length outside an Integer"},
      {672, {{"stamkabelblokken", 1, 1, "x"}}, {}, 0, "a trunk-cable marker that is no number"},
      {670,
       {{"blokeinde", 2, 1, "end_of_do_load_basis_amx_circuit_ "}},
       {},
       101,
       "a block marker with a blank"},
      {711,
       {{"blokeinde", 3, 1, "END_OF_DO_LOAD_BASIS_AMX_CIRCUIT_"}},
       {},
       114,
       "a block marker in capitals"},
      {672, {{"staart", 1, 1, "end_of_all_data "}}, {}, 3, "an end-of-data marker with a blank"},
      {711, {{"staart", 1, 1, "MEMO"}}, {}, 14, "no end-of-data marker"},
      {650, {{"staart", 1, 1, "memo"}}, {}, 0, "a notes marker in small letters"},
      {706, {{"veiligheid", 1, 66, "yes"}}, {}, 0, "a screen line neither TRUE, FALSE nor dummy"},
      {706,
       {{"veiligheid", 2, 36, "true"}, {"veiligheid", 2, 76, "x"}},
       {},
       0,
       "an open final circuit unfilled"},
      {706, {{"eindreserve", 1, 2, "32"}}, {}, 0, "more size positions than a type has"},
      {670, {{"eindreserve", 1, 31, "2001"}}, {}, 0, "a trunk-cable number outside the table"},
      {705, {{"eindreserve", 1, 1, "x"}}, {}, 0, "letters where the spare group holds a number"},
  };
  const QByteArray voor = maak_projectinhoud(false);
  for (const Geval& g : gevallen) {
    const OudBestand& b = bestand(g.formaat);
    const Wijziging& w = g.wijzigingen.empty() ? g.afgebroken : g.wijzigingen.back();
    const int regel = b.begin(w.sectie, w.n) + w.regel - 1;
    toets_geweigerd(g.wijzigingen.empty() ? b.met(regel, nullptr) : met_wijzigingen(b, g.wijzigingen), regel,
                    g.waarom, g.foutnummer);
  }
  EXPECT_TRUE(maak_projectinhoud(false) == voor);
}

TEST_F(OudeFormaten650Laden, FilesOpenWithTheStepsAfterLoading) {
  for (int f : {650, 710, 711}) {
    const OudBestand& b = bestand(f);
    // 710: the unit line left unfilled ("0") is metric, so the file does not switch to feet.
    const QByteArray inhoud = f == 710 ? met_wijzigingen(b, {{"eindreserve", 1, 1, "0"}}) : b.inhoud;
    eenheden_metrisch = false;
    zet_notitieregels(2, {QStringLiteral("of the previous project")});
    bestand_versietekst = QStringLiteral("7.6.1-3");
    ASSERT_TRUE(laad(inhoud)) << f;
    for (const QString& m : meldingen(melding_fout))
      EXPECT_FALSE(m.startsWith(QStringLiteral("The calculation file is damaged"))) << m.toStdString();
    EXPECT_TRUE(meldingen(melding_info)
                    .contains(QStringLiteral("Loaded form version nr. ") + QString::number(f) +
                              QStringLiteral(". Please verify all adjustments!")))
        << f;
    EXPECT_EQ(notitieblok1.regels(), opties(f).notities) << f;
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
    if (f == 710) {
      EXPECT_TRUE(eenheden_metrisch);
    }
    // 711 keeps the writer's version text for the steps after loading; the older formats name none.
    EXPECT_EQ(bestand_versietekst,
              f == 711 ? QStringLiteral("L") + QString::number(b.begin("eindreserve") + 124) : QString())
        << f;
    EXPECT_FALSE(bezig_vlag.bezet());
  }
}
