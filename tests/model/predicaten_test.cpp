#include "model/predicaten.h"

#include <gtest/gtest.h>

#include <set>

#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"

namespace {
lijst5 met_circuit(int code) {
  lijst5 v;
  v.circuit = code;
  return v;
}

// Codes for which the predicate is true, over -5..130.
template <class P>
std::set<int> codes_van(P predicaat) {
  std::set<int> uit;
  for (int c = -5; c <= 130; ++c)
    if (predicaat(met_circuit(c))) uit.insert(c);
  return uit;
}

std::set<int> bereik(int van, int tot) {
  std::set<int> s;
  for (int c = van; c <= tot; ++c) s.insert(c);
  return s;
}
}  // namespace

TEST(CircuitCodes, EachGroupAcceptsExactlyItsCodes) {
  std::set<int> motor = bereik(-5, 49);
  for (int c : {0, 17, 18, 34, 44}) motor.erase(c);
  EXPECT_EQ(codes_van(is_circuit_motor), motor) << "negative codes count as motors, 0 and 17/18/34/44 do not";
  EXPECT_EQ(codes_van(is_circuit_aanloopmotor), (std::set<int>{13, 20, 30, 35, 40, 41, 42, 43, 44, 45}))
      << "direct on line (10) is not a starting method";
  EXPECT_EQ(codes_van(is_circuit_softstarter), (std::set<int>{30, 35}));
  EXPECT_EQ(codes_van(is_circuit_freqomv), bereik(40, 45));
  EXPECT_EQ(codes_van(is_circuit_freqomv_primair), (std::set<int>{40, 41, 43, 45}));
  EXPECT_EQ(codes_van(is_circuit_freqomv_in_verdeler), (std::set<int>{40, 41, 43}));
  EXPECT_EQ(codes_van(is_circuit_freqomv_naast_motor), (std::set<int>{42, 44}));
  const std::set<int> voeding{34, 44, 51, 52, 53, 54, 55, 56, 57, 66, 71, 74};
  EXPECT_EQ(codes_van(is_circuit_voeding), voeding);
  std::set<int> statisch = voeding;
  statisch.insert(50);
  EXPECT_EQ(codes_van(is_circuit_statische_belasting), statisch);
  EXPECT_EQ(codes_van(is_circuit_inschakelstroom), (std::set<int>{52, 54, 71, 74}));
  EXPECT_EQ(codes_van(is_circuit_pv_alle), (std::set<int>{60, 61}));
  EXPECT_EQ(codes_van(is_circuit_boven_100), bereik(101, 130)) << "100 itself is not above 100";
  EXPECT_EQ(codes_van(is_circuit_100), (std::set<int>{100}));
}

TEST(CircuitCodes, SingleCodeTests) {
  const std::pair<bool (*)(const lijst5&), int> enkel[] = {
      {is_circuit_10, 10},           {is_circuit_11, 11},
      {is_circuit_12, 12},           {is_circuit_13, 13},
      {is_circuit_17, 17},           {is_circuit_18, 18},
      {is_circuit_sterdriehoek, 20}, {is_circuit_sleepring, 35},
      {is_circuit_45, 45},           {is_circuit_statisch_stroom, 50},
      {is_circuit_53, 53},           {is_circuit_designverlichting, 54},
      {is_circuit_pv, 60},           {is_circuit_pv_61, 61},
      {is_circuit_generator, 62},    {is_circuit_65, 65}};
  for (const auto& [predicaat, code] : enkel) EXPECT_EQ(codes_van(predicaat), std::set<int>{code}) << code;
}

TEST(CableRecord, ConstructionPredicatesAtTheirBounds) {
  lijst2 k;
  k.is_fb = 29;
  EXPECT_FALSE(is_kabel_functiebehoud(k));
  k.is_fb = 30;
  EXPECT_TRUE(is_kabel_functiebehoud(k));
  k.is_fb = 98;
  EXPECT_TRUE(is_kabel_functiebehoud(k));
  k.is_fb = 99;
  EXPECT_FALSE(is_kabel_functiebehoud(k)) << "99 means not applicable";

  for (int f : {1, 2, 21}) {
    k.flexibel = f;
    EXPECT_TRUE(is_flexibel_klasse_1_of_2(k)) << f;
  }
  k.flexibel = 5;
  EXPECT_FALSE(is_flexibel_klasse_1_of_2(k));
  EXPECT_TRUE(is_flexibel_klasse_5_of_6(5));
  EXPECT_TRUE(is_flexibel_klasse_5_of_6(6));
  EXPECT_FALSE(is_flexibel_klasse_5_of_6(21));

  k.gearmeerd = 2;
  EXPECT_TRUE(is_kabel_gearmeerd(k));
  EXPECT_TRUE(is_kabel_gearmeerd_2(k));
  k.gearmeerd = 3;
  EXPECT_FALSE(is_kabel_gearmeerd(k));
}

TEST(CableRecord, MediumVoltageNeedsExtraInsulationAnd2500V) {
  lijst1 c;
  lijst2 k;
  c.Unet = 2500;
  EXPECT_FALSE(is_middenspanning(c, k)) << "without extra insulation at any voltage";
  k.isolatie_extra = true;
  EXPECT_TRUE(is_middenspanning(c, k));
  c.Unet = 2499;
  EXPECT_FALSE(is_middenspanning(c, k));
}

TEST(CableRecord, ShorterLifeAndContinuousLoad) {
  lijst2 k;
  EXPECT_FALSE(is_kortere_levensduur_of_continu(k));
  k.grond_intermittend_keuze = 1;
  EXPECT_TRUE(is_kortere_levensduur(k));
  k = lijst2();
  k.kontinuebelasting_enmaximaal = 1;
  EXPECT_FALSE(is_kortere_levensduur(k));
  EXPECT_TRUE(is_kortere_levensduur_of_continu(k));
}

TEST(LayingFlags, RouteTwoIsReadFromTheSingleCableModuleAndSuperconductorsAreNeverInTheGround) {
  enkel_kabel_route2 = lijst2();
  enkel_kabel_route2.legwijze = legwijze_D_grond;
  lijst2 k;
  k.legwijze = legwijze_C;
  k.dubbele_legwijze = true;
  bool g, g1, ng1, g2, ng2;
  geef_legwijze_vlaggen(k, g, g1, ng1, g2, ng2);
  EXPECT_TRUE(g);
  EXPECT_FALSE(g1);
  EXPECT_TRUE(ng1);
  EXPECT_TRUE(g2);
  EXPECT_FALSE(ng2);

  k.supergeleidend.is_supergeleidend = true;
  geef_legwijze_vlaggen(k, g, g1, ng1, g2, ng2);
  EXPECT_FALSE(g);
  EXPECT_FALSE(g2);
  EXPECT_FALSE(ng2);

  lijst2 route2;
  route2.legwijze = legwijze_D_grond;
  k = lijst2();
  EXPECT_FALSE(is_grondkabel(k, route2)) << "route 2 counts only with a double route";
  k.dubbele_legwijze = true;
  EXPECT_TRUE(is_grondkabel(k, route2));
  enkel_kabel_route2 = lijst2();
}

TEST(ConverterHarmonics, TheLastFilterThatAppliesWins) {
  lijst516 fo;
  fo.fo_ingangsharmonischen_default = 40;
  fo.fo_ingangsharmonischen_metfilter = 30;
  fo.fo_ingangsharmonischen_metactieffilter = 5;
  fo.fo_ingangsharmonischen_12pulsig = 12;
  fo.fo_uitgangsharmonischen_default = 20;
  fo.fo_uitgangsharmonischen_metfilter = 3;
  zet_fo_ingangsharmonischen(fo);
  EXPECT_EQ(fo.fo_ingangsharmonischen, 40);
  EXPECT_EQ(fo.fo_uitgangsharmonischen, 20);
  fo.fo_ingangsfilteraanwezig = true;
  fo.fo_ingang12diodes = true;
  fo.fo_uitgangsfilteraanwezig = true;
  zet_fo_ingangsharmonischen(fo);
  EXPECT_EQ(fo.fo_ingangsharmonischen, 12) << "twelve-pulse wins over the input filter";
  EXPECT_EQ(fo.fo_uitgangsharmonischen, 3);
}

TEST(StaleMark, OnlyTextsOfTwoOrMoreCharactersNotEndingInAQuestionMark) {
  EXPECT_FALSE(is_tekst_niet_vraagteken(QString()));
  EXPECT_FALSE(is_tekst_niet_vraagteken(QStringLiteral("5")));
  EXPECT_FALSE(is_tekst_niet_vraagteken(QStringLiteral("16 ?")));
  EXPECT_TRUE(is_tekst_niet_vraagteken(QStringLiteral("16")));
  EXPECT_TRUE(is_tekst_niet_vraagteken(QStringLiteral("?x")));
}

// --- Disconnection times -----------------------------------------------------------------------

namespace {
struct Kring {
  lijst1 c;
  lijst2 k;
  lijst5 v;
};

// A 400 V AC TN circuit that must follow the standard (aanraak_veilig 2).
Kring tn_kring(int eindgroep, double zekering_a) {
  Kring r;
  r.c.stelsel = 1;
  r.c.acdc_is_ac = true;
  r.c.Unet = 400;
  r.c.aanraak_veilig = 2;
  r.v.is_eindgroep = eindgroep;
  r.v.zekering = zekering_a;
  return r;
}

bool mag_5s(const Kring& r) {
  return is_afschakeltijd_5s_toegestaan(r.c, r.k, r.v);
}
bool mag_1s(const Kring& r) {
  return is_afschakeltijd_1s_toegestaan(r.c, r.k, r.v);
}
}  // namespace

struct EindgroepGeval {
  int eindgroep;
  double zekering_a;
  bool lang_toegestaan;
};

class EindgroepGrenzen : public ::testing::TestWithParam<EindgroepGeval> {};

// IEC 60364-4-41, 411.3.2.2: Table 41.1 (0.4 s at 230 V in TN) for final circuits up to 63 A with
// socket-outlets and up to 32 A supplying only fixed equipment; above them 5 s (TN).
TEST_P(EindgroepGrenzen, FinalCircuitRatingsFollowIec60364_4_41) {
  const EindgroepGeval g = GetParam();
  EXPECT_EQ(mag_5s(tn_kring(g.eindgroep, g.zekering_a)), g.lang_toegestaan);
  Kring tt = tn_kring(g.eindgroep, g.zekering_a);
  tt.c.stelsel = 2;
  EXPECT_EQ(mag_1s(tt), g.lang_toegestaan) << "TT distribution circuits: 1 s under the same rating rule";
  EXPECT_FALSE(mag_5s(tt)) << "TT never takes 5 s";
}

INSTANTIATE_TEST_SUITE_P(
    Tabel41_1, EindgroepGrenzen,
    ::testing::Values(EindgroepGeval{eindgroep_niet, 16, true}, EindgroepGeval{eindgroep_vast, 25, false},
                      EindgroepGeval{eindgroep_vast, 32, false}, EindgroepGeval{eindgroep_vast, 40, true},
                      EindgroepGeval{eindgroep_los, 40, false}, EindgroepGeval{eindgroep_los, 63, false},
                      EindgroepGeval{eindgroep_los, 80, true}));

TEST(Afschakeltijd, SpecialLocationsAndTouchSafetyNeedTheShortTimesUnlessALongerTimeIsAllowed) {
  Kring r = tn_kring(eindgroep_vast, 40);
  ASSERT_TRUE(mag_5s(r));
  Kring m = r;
  m.c.medisch = true;
  EXPECT_FALSE(mag_5s(m));
  Kring ex = r;
  ex.k.EX_ja = true;
  EXPECT_FALSE(mag_5s(ex));
  Kring sg = r;
  sg.k.supergeleidend.is_supergeleidend = true;
  EXPECT_FALSE(mag_5s(sg));

  Kring kort = tn_kring(eindgroep_vast, 25);
  kort.c.kortsluitingmaglangerduren = true;
  kort.c.kortsluitingmaglangerduren_tijd = 4;
  EXPECT_FALSE(mag_5s(kort));
  EXPECT_TRUE(mag_1s(kort));
  kort.c.kortsluitingmaglangerduren_tijd = 5;
  EXPECT_TRUE(mag_5s(kort));

  Kring veilig = r;
  veilig.c.aanraak_veilig = 1;
  EXPECT_FALSE(mag_5s(veilig)) << "set touch-safe: switch off as fast as possible";
}

TEST(Afschakeltijd, WithoutTouchProtectionBothTimesHoldForEveryEarthingSystem) {
  for (int stelsel : {0, 1, 2, 3, 7}) {
    Kring r = tn_kring(eindgroep_los, 10);
    r.c.stelsel = stelsel;
    r.c.aanraak_veilig = 0;
    r.c.medisch = true;
    EXPECT_TRUE(mag_5s(r)) << stelsel;
    EXPECT_TRUE(mag_1s(r)) << stelsel;
  }
}

TEST(Afschakeltijd, VoltageRangesAndEarthedItSystems) {
  Kring elv = tn_kring(eindgroep_los, 10);
  elv.c.Unet = 50;
  EXPECT_TRUE(mag_5s(elv)) << "extra-low voltage: the final-circuit rule does not apply";
  elv.c.acdc_is_ac = false;
  elv.c.Unet = 120;
  EXPECT_TRUE(mag_5s(elv));

  Kring hv = tn_kring(eindgroep_niet, 100);
  hv.c.Unet = 1001;
  EXPECT_FALSE(mag_5s(hv)) << "above the low-voltage range";
  EXPECT_TRUE(mag_1s(hv));
  hv.v.afwijkende_max_kortsluittijd_doorgebruikeringesteld = 0.5;
  EXPECT_TRUE(mag_5s(hv)) << "a time set by the user counts as low voltage";

  Kring it = tn_kring(eindgroep_niet, 100);
  it.c.stelsel = 3;
  EXPECT_FALSE(mag_5s(it));
  it.c.TT_IT_vreemde_delengeaard = true;
  EXPECT_TRUE(mag_5s(it));
}

// --- Cable type in the catalogue -----------------------------------------------------------------

namespace {
constexpr int proeftype = 1999;

class Kabeltype : public ::testing::Test {
 protected:
  void TearDown() override {
    kabeltypen.kern_materiaal[proeftype].clear();
    kabeltypen.afscherming_materiaal[proeftype].clear();
    kabeltypen.afscherming_aanwezig[proeftype] = 0;
    enkel_kabel = lijst2();
    getoond_melding_afscherming_uit = 0;
  }
  static lijst2 van_type() {
    lijst2 k;
    k.kabeltype_volgnr = proeftype;
    return k;
  }
};
}  // namespace

TEST_F(Kabeltype, MaterialsAreComparedInCapitals) {
  kabeltypen.kern_materiaal[proeftype] = QStringLiteral("Cu Grafeen");
  EXPECT_TRUE(is_kern_koper(proeftype));
  kabeltypen.kern_materiaal[proeftype] = QStringLiteral("cu");
  EXPECT_TRUE(is_kern_koper(proeftype));
  kabeltypen.kern_materiaal[proeftype] = QStringLiteral("CuAl");
  EXPECT_FALSE(is_kern_koper(proeftype)) << "copper-clad aluminium is no copper core";
  kabeltypen.kern_materiaal[proeftype] = QStringLiteral("al");
  EXPECT_TRUE(is_kern_aluminium(van_type()));
  EXPECT_FALSE(is_kern_koper(0));
  EXPECT_FALSE(is_kern_koper(2001));

  kabeltypen.afscherming_materiaal[proeftype] = QStringLiteral("cuAL");
  EXPECT_TRUE(is_afscherming_koper_of_cual(van_type()));
  EXPECT_FALSE(is_afscherming_aluminium(van_type()));
  kabeltypen.afscherming_materiaal[proeftype] = QStringLiteral("Al");
  EXPECT_TRUE(is_afscherming_aluminium(van_type()));
}

TEST_F(Kabeltype, ScreenSwitchedOffOnAScreenedTypeIsNoticedUntilNotWanted) {
  kabeltypen.afscherming_aanwezig[proeftype] = 1;
  enkel_kabel.afgeschermd = afscherming_geen;
  test_presenter().antwoord(1);
  check_afscherming_uitgezet(van_type());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_waarschuwing);
  EXPECT_EQ(test_presenter().meldingen[0].args.focus, 2);
  EXPECT_EQ(getoond_melding_afscherming_uit, 0);
  test_presenter().antwoord(7);
  check_afscherming_uitgezet(van_type());
  EXPECT_EQ(getoond_melding_afscherming_uit, 1);
  check_afscherming_uitgezet(van_type());
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);

  getoond_melding_afscherming_uit = 0;
  kabeltypen.afscherming_aanwezig[proeftype] = 99;  // not applicable
  check_afscherming_uitgezet(van_type());
  kabeltypen.afscherming_aanwezig[proeftype] = 1;
  // The record passed decides, not the single-cable module's cable (a dialog passes its working copy).
  lijst2 afgeschermd = van_type();
  afgeschermd.afgeschermd = afscherming_HD604;
  enkel_kabel.afgeschermd = afscherming_geen;
  check_afscherming_uitgezet(afgeschermd);
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
}
