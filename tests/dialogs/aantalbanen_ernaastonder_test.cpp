#include "dialogs/laying/aantalbanen_ernaastonder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "common/getallen.h"
#include "dialogs/beschikbaar.h"
#include "model/meldingvlaggen.h"
#include "scripted_presenter.h"

namespace {

// The user's side of the dialog: acts on the state as the form would, then answers OK or Cancel.
class GescriptAantalbanen final : public AantalbanenScherm {
 public:
  std::function<bool(AantalbanenVenster&)> actie;
  bool toon(AantalbanenVenster& v) override { return actie(v); }
};

class Aantalbanen : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_aantalbanen_scherm(&scherm);
    kabel = lijst2{};
    kabel.legwijze = legwijze_EF;
    kabel.configuratie = 4;
    kabel.naast_elkaar = 3;
  }
  void TearDown() override { installeer_aantalbanen_scherm(nullptr); }
  GescriptAantalbanen scherm;
  lijst2 kabel;
};

TEST_F(Aantalbanen, OkWritesTheCopyBackAndCancelChangesNothing) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_aantalbanen_ernaastonder")));
  scherm.actie = [](AantalbanenVenster& v) {
    EXPECT_EQ(v.L_faktor, formatteer_waarde(1)) << "no trays near: no reduction";
    aantalbanen_CbB_eronderChange(v, QStringLiteral("2"));
    aantalbanen_CbB_ernaastChange(v, QStringLiteral("1"));
    aantalbanen_CBClick(v, QStringLiteral("CB_ernaast_meerdan"), true);
    return false;
  };
  edit_aantalbanen_ernaastonder(1, kabel);
  EXPECT_EQ(kabel.aantalbanen_eronder, 0);
  EXPECT_EQ(kabel.aantalbanen_ernaast, 0);

  scherm.actie = [](AantalbanenVenster& v) {
    aantalbanen_CbB_eronderChange(v, QStringLiteral("2"));
    aantalbanen_CbB_ernaastChange(v, QStringLiteral("1"));
    aantalbanen_CBClick(v, QStringLiteral("CB_ernaast_meerdan"), true);
    aantalbanen_CBClick(v, QStringLiteral("CB_welluchtstroom"), true);
    return true;
  };
  edit_aantalbanen_ernaastonder(1, kabel);
  EXPECT_EQ(kabel.aantalbanen_eronder, 2);
  EXPECT_EQ(kabel.aantalbanen_ernaast, 1);
  EXPECT_EQ(kabel.aantalbanen_ernaast_afstandmeerminder, 1);
  EXPECT_EQ(kabel.aantalbanen_ernaastonder_welgeenluchtstroom, 1);
  EXPECT_TRUE(test_presenter().meldingen.empty());

  installeer_aantalbanen_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_aantalbanen_ernaastonder")));
  const lijst2 was = kabel;
  edit_aantalbanen_ernaastonder(1, kabel);
  EXPECT_EQ(kabel.aantalbanen_eronder, was.aantalbanen_eronder) << "no window: as Cancel";
}

TEST_F(Aantalbanen, BoxesOfAPairExcludeEachOtherAndFollowTheValue) {
  scherm.actie = [](AantalbanenVenster& v) {
    aantalbanen_CbB_eronderChange(v, QStringLiteral("1"));
    EXPECT_TRUE(v.eronder_zichtbaar);
    EXPECT_FALSE(v.ernaast_zichtbaar);
    EXPECT_TRUE(v.lucht_zichtbaar);
    EXPECT_FALSE(v.breed) << "no trays beside: narrow form";
    EXPECT_FALSE(v.hoog);
    aantalbanen_CBClick(v, QStringLiteral("CB_eronder_minderdan"), true);
    EXPECT_EQ(v.kabel.aantalbanen_eronder_afstandmeerminder, -1);
    aantalbanen_CBClick(v, QStringLiteral("CB_eronder_meerdan"), true);
    EXPECT_FALSE(v.CB_eronder_minderdan);
    EXPECT_TRUE(v.CB_eronder_meerdan);
    EXPECT_EQ(v.kabel.aantalbanen_eronder_afstandmeerminder, 1);
    aantalbanen_CBClick(v, QStringLiteral("CB_eronder_meerdan"), false);
    EXPECT_EQ(v.kabel.aantalbanen_eronder_afstandmeerminder, 0);
    aantalbanen_CBClick(v, QStringLiteral("CB_geenluchtstroom"), true);
    aantalbanen_CBClick(v, QStringLiteral("CB_welluchtstroom"), true);
    EXPECT_FALSE(v.CB_geenluchtstroom);
    EXPECT_EQ(v.kabel.aantalbanen_ernaastonder_welgeenluchtstroom, 1);
    // Back to no trays: the boxes go and the air value with them.
    aantalbanen_CbB_eronderChange(v, QStringLiteral("0"));
    EXPECT_FALSE(v.lucht_zichtbaar);
    EXPECT_EQ(v.kabel.aantalbanen_ernaastonder_welgeenluchtstroom, 0);
    return true;
  };
  edit_aantalbanen_ernaastonder(1, kabel);
  EXPECT_EQ(kabel.aantalbanen_ernaastonder_welgeenluchtstroom, 0);
}

TEST_F(Aantalbanen, TheFactorChangesAtOnceWithTheCount) {
  scherm.actie = [](AantalbanenVenster& v) {
    aantalbanen_CbB_ernaastChange(v, QStringLiteral("1"));
    // Three cables on a perforated tray, one tray beside, spacing not stated: 0.82.
    EXPECT_EQ(v.L_faktor, formatteer_waarde(0.82));
    aantalbanen_CBClick(v, QStringLiteral("CB_ernaast_meerdan"), true);
    // More than 22 cm apart halves the reduction: 1 - (0.5 + 1 + 1) / 3 x 0.18 = 0.85.
    EXPECT_EQ(v.L_faktor, formatteer_waarde(0.85));
    return false;
  };
  edit_aantalbanen_ernaastonder(1, kabel);
}

TEST_F(Aantalbanen, CableInTheGroundGetsTheNoticeAndNoDistanceOrAirAnswers) {
  kabel.legwijze = legwijze_D_grond;
  kabel.aantalbanen_eronder = 1;
  kabel.aantalbanen_eronder_afstandmeerminder = 1;
  kabel.aantalbanen_ernaastonder_welgeenluchtstroom = -1;
  test_presenter().antwoord(7);  // "niet meer tonen"
  scherm.actie = [](AantalbanenVenster& v) {
    EXPECT_FALSE(v.eronder_zichtbaar);
    EXPECT_FALSE(v.lucht_zichtbaar);
    return true;
  };
  edit_aantalbanen_ernaastonder(1, kabel);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[0][0].startsWith(
      QStringLiteral("Deze instelling is in principe voor kabels boven grond")));
  EXPECT_EQ(getoond_melding_134, 1);
  EXPECT_EQ(kabel.aantalbanen_eronder_afstandmeerminder, 0);
  EXPECT_EQ(kabel.aantalbanen_ernaastonder_welgeenluchtstroom, 0);
  edit_aantalbanen_ernaastonder(1, kabel);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u) << "not shown again";
}

TEST_F(Aantalbanen, DrawingShowsTheTraysThatAreThere) {
  struct Geval {
    bool vertikaal;
    int onder, naast;
    std::vector<std::pair<int, int>> zichtbaar;  // column, level
  };
  const Geval gevallen[] = {
      {false, 2, 1, {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
      {true, 0, 5, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
  };
  for (const Geval& g : gevallen) {
    kabel.vertikaalgelegd = g.vertikaal;
    kabel.aantalbanen_eronder = g.onder;
    kabel.aantalbanen_ernaast = g.naast;
    scherm.actie = [&g](AantalbanenVenster& v) {
      EXPECT_EQ(v.vertikaal, g.vertikaal);
      const int kolommen = g.vertikaal ? 6 : 3;
      for (int c = 1; c <= kolommen; ++c)
        for (int r = 0; r <= 2; ++r) {
          const bool verwacht =
              std::find(g.zichtbaar.begin(), g.zichtbaar.end(), std::pair{c, r}) != g.zichtbaar.end();
          const bool getoond = g.vertikaal ? v.P_vert[c - 1][r] : v.P_horz[c - 1][r];
          EXPECT_EQ(getoond, verwacht) << "column " << c << " level " << r;
        }
      EXPECT_EQ(v.hoog, !g.vertikaal) << "the second example only for a horizontal layer";
      return false;
    };
    edit_aantalbanen_ernaastonder(1, kabel);
  }
}

}  // namespace
