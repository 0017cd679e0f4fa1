#include <gtest/gtest.h>

#include <functional>

#include "dialogs/laying/wizard_naast_elkaar.h"
#include "model/meldingvlaggen.h"
#include "scripted_presenter.h"

namespace {

class GescriptNaastElkaar final : public NaastElkaarScherm {
 public:
  std::function<bool(NaastElkaarVenster&)> actie = [](NaastElkaarVenster&) { return true; };
  bool toon(NaastElkaarVenster& v) override { return actie(v); }
};

class NaastElkaarWizard : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_naast_elkaar_scherm(&scherm);
    getoond_melding_098 = getoond_melding_099 = 1;
    kabel.legwijze = 5;
    kabel.configuratie = 2;
    kabel.dumax = 4;
    kabel.lengte = 37.5;
    kabel.naast_elkaar = 5;
    lijst240& w = kabel.wizard_naast_elkaar;
    w.aantal_keuzen = 1;
    for (int i = 1; i <= 23; ++i) {
      w.belasting[i] = w.gelijktijdig[i] = 100;
      w.lengte[i] = 30;
      w.ernaastcorrectberekend[i] = true;
    }
  }
  void TearDown() override { installeer_naast_elkaar_scherm(nullptr); }
  GescriptNaastElkaar scherm;
  lijst2 kabel;
};

TEST_F(NaastElkaarWizard, OpeningTakesTheCountFromTheRecordAndRoundsTheOwnLength) {
  scherm.actie = [](NaastElkaarVenster& v) {
    EXPECT_EQ(v.CB_aantal, 5);
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(v.rij_zichtbaar[i], i <= 5) << i;
    EXPECT_EQ(v.E_lengte[1], QStringLiteral(" 38")) << "37.5 m, the half to the even number";
    EXPECT_EQ(v.uitkomst.E_resultaat, QStringLiteral(" 5")) << "computed at once over the five rows";
    return false;
  };
  EXPECT_FALSE(toon_wizard_naast_elkaar(1, kabel));
  kabel.lengte = 36.5;
  kabel.wizard_naast_elkaar.aantal_keuzen = 7;
  kabel.wizard_naast_elkaar.aantal_ingevoerd = 7;
  scherm.actie = [](NaastElkaarVenster& v) {
    EXPECT_EQ(v.CB_aantal, 7) << "a stored table keeps its count";
    EXPECT_EQ(v.E_lengte[1], QStringLiteral(" 36"));
    return false;
  };
  toon_wizard_naast_elkaar(1, kabel);
}

TEST_F(NaastElkaarWizard, RowsOfTheCountAndTheLayerPicture) {
  NaastElkaarVenster v;
  v.kabel = kabel;
  struct Geval {
    int aantal;
    int laatste_rij;  // rows 1..laatste_rij, plus 22/23 by the classes
    bool rij22, rij23;
  };
  for (const Geval g :
       {Geval{20, 20, false, false}, Geval{45, 21, true, false}, Geval{100, 21, true, true}}) {
    v.kabel.wizard_naast_elkaar.aantal_ingevoerd = g.aantal;
    laad_naast_elkaar_in_form(v);
    for (int i = 1; i <= 21; ++i)
      EXPECT_EQ(v.rij_zichtbaar[i], i <= g.laatste_rij) << g.aantal << " row " << i;
    EXPECT_EQ(v.rij_zichtbaar[22], g.rij22) << g.aantal;
    EXPECT_EQ(v.rij_zichtbaar[23], g.rij23) << g.aantal;
  }
  // Five layers of 12: round(2.4), round(1.9), round(2.9), round(1.9); no fifth layer.
  v.kabel.wizard_naast_elkaar.meerderelagennietgebundeld = 5;
  toon_naast_elkaar_rijen_zichtbaar(v, 12, false);
  EXPECT_TRUE(v.plat);
  EXPECT_EQ(v.laag_cirkels, (std::array<int, 4>{2, 2, 3, 2}));
  toon_naast_elkaar_rijen_zichtbaar(v, 25, true);
  EXPECT_FALSE(v.plat);
  EXPECT_EQ(v.bundel_cirkels, 20);
  // In the ground the bunch is drawn, yet the layer list stays (configuration 4).
  v.kabel.legwijze = 6;
  v.kabel.configuratie = 4;
  laad_naast_elkaar_in_form(v);
  EXPECT_FALSE(v.plat);
  EXPECT_TRUE(v.meerderelagen_zichtbaar);
  naast_elkaar_CbB_meerderelagenChange(v, 0);
  EXPECT_EQ(v.CbB_meerderelagennietgebundeld, 5) << "outside 1 to 9: ignored";
}

TEST_F(NaastElkaarWizard, ConfigurationAfterOkWithItsNotices) {
  struct Geval {
    int bij_openen;
    bool gebundeld;
    int na, melding;
  };
  for (const Geval g : {Geval{3, false, 3, 0}, Geval{1, false, 4, 149}, Geval{2, true, 1, 148}}) {
    kabel.configuratie = g.bij_openen;
    test_presenter().wis();
    scherm.actie = [g](NaastElkaarVenster& v) {
      naast_elkaar_CB_gebundeldClick(v, g.gebundeld);
      return true;
    };
    ASSERT_TRUE(toon_wizard_naast_elkaar(1, kabel));
    EXPECT_EQ(kabel.configuratie, g.na) << g.bij_openen;
    const auto& m = test_presenter().meldingen;
    ASSERT_EQ(m.size(), g.melding ? 1u : 0u) << g.bij_openen;
    if (g.melding == 148) {
      EXPECT_TRUE(m[0].args.tekst[0][0].contains(QStringLiteral("naar gebundeld")));
    }
    if (g.melding == 149) {
      EXPECT_EQ(m[0].args.soort, melding_actie);
    }
  }
  // Switched off, the notice stays away.
  getoond_melding_148 = 1;
  kabel.configuratie = 2;
  test_presenter().wis();
  ASSERT_TRUE(toon_wizard_naast_elkaar(1, kabel));
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(NaastElkaarWizard, OkStoresTheTableAndTheCountCancelNothing) {
  scherm.actie = [](NaastElkaarVenster& v) {
    naast_elkaar_CB_aantalChange(v, 3);
    EXPECT_FALSE(v.rij_zichtbaar[4]);
    v.TB_belasting[2] = 20;
    v.E_lengte[3] = QStringLiteral("12,5");
    EXPECT_EQ(v.gelijkzetknop, 0);
    toon_gelijkzetknop_naast_elkaar(v, 3);
    EXPECT_EQ(v.gelijkzetknop, 3);
    v.TB_belasting[1] = 60;
    naast_elkaar_gelijkzetten(v, 1);
    EXPECT_EQ(v.TB_belasting[2], 60);
    EXPECT_EQ(v.TB_belasting[23], 60);
    v.TB_belasting[2] = 20;
    return true;
  };
  ASSERT_TRUE(toon_wizard_naast_elkaar(1, kabel));
  const lijst240& w = kabel.wizard_naast_elkaar;
  EXPECT_EQ(w.aantal_ingevoerd, 3);
  EXPECT_EQ(w.aantal_keuzen, 3);
  EXPECT_EQ(w.belasting[2], 20);
  EXPECT_EQ(w.lengte[3], 12) << "the leading whole number";
  EXPECT_EQ(w.lengte[1], 38);
  // Rows 1 and 3 at 60 % count whole, row 2 at 20 % is left out: 2.
  EXPECT_EQ(kabel.naast_elkaar, 2);
  EXPECT_EQ(kabel.naast_elkaar, w.berekend_aantal);

  const lijst2 was = kabel;
  scherm.actie = [](NaastElkaarVenster& v) {
    EXPECT_EQ(v.gelijkzetknop, 3) << "the button shown last stays into the next opening";
    naast_elkaar_CB_aantalChange(v, 9);
    naast_elkaar_CB_gebundeldClick(v, true);
    return false;
  };
  EXPECT_FALSE(toon_wizard_naast_elkaar(1, kabel));
  EXPECT_EQ(kabel.naast_elkaar, was.naast_elkaar);
  EXPECT_EQ(kabel.configuratie, was.configuratie);
  EXPECT_EQ(kabel.wizard_naast_elkaar.aantal_ingevoerd, 3);
  installeer_naast_elkaar_scherm(nullptr);
  EXPECT_FALSE(toon_wizard_naast_elkaar(1, kabel)) << "no window: nothing";
}

TEST_F(NaastElkaarWizard, NoticesBeforeTheWindowUntilSwitchedOff) {
  getoond_melding_098 = getoond_melding_099 = 0;
  test_presenter().antwoord(melding_knop2);
  test_presenter().antwoord(melding_knop1);
  scherm.actie = [](NaastElkaarVenster&) { return false; };
  toon_wizard_naast_elkaar(1, kabel);
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(getoond_melding_098, 1);
  EXPECT_EQ(getoond_melding_099, 0);
}

}  // namespace
