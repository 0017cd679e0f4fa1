#include "dialogs/laying/grondwaterpeil.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/grondwizards.h"
#include "scripted_presenter.h"

namespace {

class GescriptGrondwater final : public GrondwaterVensterScherm {
 public:
  std::function<bool(GrondwaterVenster&)> actie;
  bool toon(GrondwaterVenster& v) override { return actie(v); }
};

// Fine sand above and below, regular rain, boundary 20 cm, groundwater 250 cm, no backfill.
class Grondwaterpeil : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_grondwatervenster(&scherm);
    kabel = lijst2{};
    kabel.grondweerstand_d = 1.0;
    kabel.grondkabeldiepte = 0.6;
    lijst230& w = kabel.grondwaterwizard;
    w.diepte_funicu_capillair = 20;
    w.diepte_grondwater = 250;
    w.regenval = 0;
    w.grondsoort_pendulair = w.grondsoort_funicu_capillair = w.grondsoort_grondwater = 5;
  }
  void TearDown() override { installeer_grondwatervenster(nullptr); }
  GescriptGrondwater scherm;
  lijst2 kabel;
  lijst1 circuit;
};

TEST_F(Grondwaterpeil, ZoneAndResistivityFollowTheCableDepth) {
  struct Geval {
    double diepte_cm, rho;
    int zone;
  };
  // 60 cm: 250 - 60 = 190 above the 150 cm capillary rise, 40 cm into the funicular zone:
  // 5 x 0.3 x 0.6 = 0.9. 150 cm: capillary, 5 x 0.16 = 0.8. 300 cm: in the groundwater, 1.3.
  for (const Geval g : {Geval{60, 0.9, laag_funiculair}, Geval{150, 0.8, laag_capillair},
                        Geval{300, 1.3, laag_grondwater}}) {
    scherm.actie = [&g](GrondwaterVenster& v) {
      grondwater_kabel_gesleept(v, g.diepte_cm);
      EXPECT_EQ(v.kabel.grondwaterwizard.berekende_grondsoort, g.zone) << g.diepte_cm;
      return true;
    };
    test_presenter().antwoord(1);  // print the ground data: yes
    ASSERT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
    EXPECT_NEAR(kabel.grondweerstand_d, g.rho, 1e-9) << g.diepte_cm;
    EXPECT_DOUBLE_EQ(kabel.grondkabeldiepte, g.diepte_cm / 100);
    EXPECT_TRUE(kabel.grondwaterwizard.printen);
  }
}

TEST_F(Grondwaterpeil, CancelLeavesTheRecord) {
  scherm.actie = [](GrondwaterVenster& v) {
    grondwater_kabel_gesleept(v, 150);
    return false;
  };
  EXPECT_FALSE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 1.0);
  EXPECT_DOUBLE_EQ(kabel.grondkabeldiepte, 0.6);
  installeer_grondwatervenster(nullptr);
  EXPECT_FALSE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel)) << "no window: cancelled";
}

TEST_F(Grondwaterpeil, NoZoneKeepsTheResistivityAndSaysSo) {
  scherm.actie = [](GrondwaterVenster& v) {
    grondwater_kabel_gesleept(v, 250);  // exactly at the groundwater level
    EXPECT_EQ(v.kabel.grondwaterwizard.berekende_grondsoort, laag_geen);
    return true;
  };
  ASSERT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 1.0) << "never 0";
  ASSERT_GE(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[0][0], QStringLiteral("Geen grondlaag gevonden."));
}

TEST_F(Grondwaterpeil, TypedDepthsOutOfRangeAreIgnored) {
  scherm.actie = [](GrondwaterVenster& v) {
    const lijst230& w = v.kabel.grondwaterwizard;
    for (const char* t : {"0", "10", "abc"}) {
      grondwater_E_diepte_grondwaterChange(v, QString::fromLatin1(t));
      EXPECT_DOUBLE_EQ(w.diepte_grondwater, 250) << t;
    }
    for (const char* t : {"1", "250", "300"}) {
      grondwater_E_diepte_funicu_capillairChange(v, QString::fromLatin1(t));
      EXPECT_DOUBLE_EQ(w.diepte_funicu_capillair, 20) << t;
    }
    grondwater_E_diepte_grondwaterChange(v, QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(w.diepte_grondwater, 200);
    grondwater_kabel_gesleept(v, 2);
    EXPECT_DOUBLE_EQ(w.diepte_kabels, 5) << "never shallower than 5 cm";
    return false;
  };
  kabel.grondwaterwizard.diepte_grondwater = 0.5;
  scherm.actie = [inner = scherm.actie](GrondwaterVenster& v) {
    EXPECT_DOUBLE_EQ(v.kabel.grondwaterwizard.diepte_grondwater, 100) << "a stored level below 1 cm opens at 100";
    v.kabel.grondwaterwizard.diepte_grondwater = 250;
    return inner(v);
  };
  toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel);
}

TEST_F(Grondwaterpeil, IncompleteInputIsRefusedUntilComplete) {
  kabel.grondwaterwizard.grondsoort_pendulair = -1;
  kabel.grondwaterwizard.diepte_funicu_capillair = 0;
  int getoond = 0;
  scherm.actie = [&getoond](GrondwaterVenster& v) {
    if (++getoond == 2) {
      EXPECT_EQ(test_presenter().meldingen.size(), 2u) << "both messages in one check";
      grondwater_RGClick(v, QStringLiteral("RG_pendulair"), 5);
      grondwater_E_diepte_funicu_capillairChange(v, QStringLiteral("20"));
    }
    return true;
  };
  EXPECT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  EXPECT_EQ(getoond, 2);
  EXPECT_NEAR(kabel.grondweerstand_d, 0.9, 1e-9);
}

// A depth the field refused would otherwise be lost without a word at OK: the window comes back with
// the depth in force, and the record keeps it.
TEST_F(Grondwaterpeil, OkWithARefusedTypedDepthSaysSoAndShowsTheWindowAgain) {
  const struct {
    const char* naam;
    bool grondwater;
    const char* getypt;
    const char* regel2;
  } gevallen[] = {{"groundwater at 5 cm", true, "5", "De grondwaterstand ligt dieper dan 10 cm."},
                  {"boundary below the water", false, "300",
                   "De grens van de bovenlaag ligt dieper dan 1 cm en minder diep dan de grondwaterstand."},
                  {"not a number", true, "abc", "De grondwaterstand ligt dieper dan 10 cm."}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    test_presenter().wis();
    lijst2 k = kabel;
    int getoond = 0;
    scherm.actie = [&](GrondwaterVenster& v) {
      QString& veld = g.grondwater ? v.E_diepte_grondwater : v.E_diepte_funicu_capillair;
      if (++getoond == 1) {
        (g.grondwater ? grondwater_E_diepte_grondwaterChange : grondwater_E_diepte_funicu_capillairChange)(
            v, QString::fromLatin1(g.getypt));
        veld = QString::fromLatin1(g.getypt);  // as the field shows it
      } else {
        EXPECT_EQ(veld, g.grondwater ? QStringLiteral(" 250") : QStringLiteral(" 20"));
      }
      return true;
    };
    test_presenter().antwoord(melding_knop1);  // the refusal
    test_presenter().antwoord(melding_knop2);  // do not print
    ASSERT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, k));
    EXPECT_EQ(getoond, 2);
    EXPECT_DOUBLE_EQ(k.grondwaterwizard.diepte_grondwater, 250);
    EXPECT_DOUBLE_EQ(k.grondwaterwizard.diepte_funicu_capillair, 20);
    EXPECT_NEAR(k.grondweerstand_d, 0.9, 1e-9) << "60 cm in the funicular zone, as before";
    ASSERT_GE(test_presenter().meldingen.size(), 1u);
    const auto& m = test_presenter().meldingen[0].args;
    EXPECT_EQ(m.soort, melding_fout);
    EXPECT_TRUE(m.tekst[0][0].contains(QString::fromLatin1(g.getypt))) << m.tekst[0][0].toStdString();
    EXPECT_EQ(m.tekst[0][1], QString::fromUtf8(g.regel2));
  }
  // A depth typed as accepted passes.
  scherm.actie = [](GrondwaterVenster& v) {
    grondwater_E_diepte_grondwaterChange(v, QStringLiteral("200"));
    v.E_diepte_grondwater = QStringLiteral("200");
    return true;
  };
  test_presenter().wis();
  ASSERT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  EXPECT_DOUBLE_EQ(kabel.grondwaterwizard.diepte_grondwater, 200);
}

TEST_F(Grondwaterpeil, LoamFillsTheColumnWithTheCapillaryZoneAndBackfillReplacesTheSoil) {
  scherm.actie = [](GrondwaterVenster& v) {
    grondwater_RGClick(v, QStringLiteral("RG_funicu_capillair"), 8);  // loam: 300 cm capillary rise
    EXPECT_FALSE(v.funiculair_zichtbaar);
    EXPECT_DOUBLE_EQ(v.capillair_boven_cm, 0);
    EXPECT_EQ(v.kabel.grondwaterwizard.berekende_grondsoort, laag_capillair);
    grondwater_RGClick(v, QStringLiteral("RG_funicu_capillair"), 5);
    grondwater_CB_backfillClick(v, true);
    grondwater_RGClick(v, QStringLiteral("RG_backfill"), 6);  // tamped fine sand, dry 3
    return true;
  };
  ASSERT_TRUE(toon_wizard_grondwaterpeil(1, 0, 0, circuit, kabel));
  // Funicular zone still, with the backfill's dry value: 3 x 0.3 x 0.6.
  EXPECT_NEAR(kabel.grondweerstand_d, 0.54, 1e-9);
  EXPECT_TRUE(kabel.grondwaterwizard.eris_backfill);
}

}  // namespace
