#include "dialogs/protection/userveiligheid.h"

#include <functional>

#include "dialogs/beschikbaar.h"
#include "engine/karakteristiek.h"
#include "model/meldingvlaggen.h"
#include "userveiligheid_testomgeving.h"

namespace {

class Userveiligheid : public UserveiligheidBasis {
 protected:
  void SetUp() override {
    UserveiligheidBasis::SetUp();
    installeer_userveiligheid_scherm(&scherm);
  }
  void TearDown() override {
    installeer_userveiligheid_scherm(nullptr);
    UserveiligheidBasis::TearDown();
  }
  // OK as the form's button gives it: only when the form could be stored.
  static int ok() { return userveiligheid_B_closeClick() ? 1 : 2; }
  GescriptUserScherm scherm;
};

TEST_F(Userveiligheid, OpeningShowsRoundedTextsButOnlyTypedValuesChangeTheEntry) {
  veiligheidstypen.user_punt_stroom[3][2] = 2.37;
  veiligheidstypen.user_punt_stroom[3][5] = 2.37;
  for (int antwoord : {2, 1}) {
    scherm.actie = [antwoord](UserveiligheidVenster& v) {
      EXPECT_EQ(v.E_currentl[2], QStringLiteral("2.4")) << "points 1 to 3 with one decimal";
      EXPECT_EQ(v.E_currentl[5], QStringLiteral("2.37"));
      EXPECT_EQ(v.B_close_tekst, QStringLiteral("&OK"));
      EXPECT_TRUE(v.B_cancel_zichtbaar);
      EXPECT_FALSE(v.P_keuze_usernr_zichtbaar);
      return antwoord == 1 ? ok() : 2;
    };
    EXPECT_EQ(edit_userveiligheid(3, false), antwoord == 1);
    EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[3][2], 2.37) << "answer " << antwoord;
  }
  EXPECT_EQ(veiligheidstypen.omschr[3][0], QStringLiteral("Eigen zekering 3")) << "a name left as shown";
  EXPECT_TRUE(usertypen_gewijzigd);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Userveiligheid, TypedValuesNameAndPropertiesAreStoredOnOkAndNotOnCancel) {
  const auto origineel = veiligheidstypen.omschr[2];
  const double t5 = veiligheidstypen.user_punt_tijd[2][5];
  for (int antwoord : {2, 1}) {
    scherm.actie = [antwoord](UserveiligheidVenster& v) {
      v.E_naam = QStringLiteral("Fuse 63A");
      v.E_tijdl[5] = QStringLiteral("1,5");        // between 0.5 and 2.5 s
      v.E_tijdl[3] = QStringLiteral("o.3");        // between 0.05 and 0.5 s
      v.E_currentl[6] = QStringLiteral("4.5abc");  // between 5 and 3
      v.E_currentr[7] = QStringLiteral("3.5E0");   // between 4 and 2.8
      v.CB_iszekering = false;
      v.CB_islimiterend = true;
      v.CB_programmabepaald_limiterend = false;
      v.CB_arceren = true;
      return antwoord == 1 ? ok() : 2;
    };
    edit_userveiligheid(2, false);
    if (antwoord == 2) {
      EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_tijd[2][5], t5) << "Cancel keeps the catalogue";
      EXPECT_EQ(veiligheidstypen.omschr[2], origineel);
      EXPECT_FALSE(usertypen_gewijzigd);
    }
  }
  EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_tijd[2][5], 1.5);
  EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_tijd[2][3], 0.3);
  EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[2][6], 4.5);
  EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[2][17], 3.5);
  for (int k : {0, 1, 2}) EXPECT_EQ(veiligheidstypen.omschr[2][k], QStringLiteral("Fuse 63A"));
  EXPECT_EQ(veiligheidstypen.omschr[2][3], origineel[3]) << "other languages keep their name";
  EXPECT_EQ(veiligheidstypen.user_soort[2], 1);
  EXPECT_EQ(veiligheidstypen.limiterend[2], 2);
  EXPECT_EQ(veiligheidstypen.arceren[2], 1);
  EXPECT_TRUE(usertypen_gewijzigd);
}

TEST_F(Userveiligheid, PointsALogarithmicBandCannotHoldAreRefusedAndNothingIsStored) {
  const struct {
    const char* wat;
    std::function<void(UserveiligheidVenster&)> typ;
    const char* melding = nullptr;
  } gevallen[] = {
      {"zero current", [](UserveiligheidVenster& v) { v.E_currentl[4] = QStringLiteral("0"); }},
      {"empty current", [](UserveiligheidVenster& v) { v.E_currentr[9] = QString(); }},
      {"negative time", [](UserveiligheidVenster& v) { v.E_tijdr[4] = QStringLiteral("-1"); }},
      {"time falls", [](UserveiligheidVenster& v) { v.E_tijdl[6] = QStringLiteral("0.3"); }},
      {"equal times", [](UserveiligheidVenster& v) { v.E_tijdl[6] = QStringLiteral("1"); }},
      {"current rises", [](UserveiligheidVenster& v) { v.E_currentl[3] = QStringLiteral("13"); }},
      // Each edge falls as it should, but the band is crossed: the right edge would trip earlier.
      {"left point beyond the right edge",
       [](UserveiligheidVenster& v) { v.E_currentl[1] = QStringLiteral("1e6"); },
       "Point 1 of the left side cannot be used: the right side must nowhere lie left of the left side."},
      {"right point before the left edge",
       [](UserveiligheidVenster& v) { v.E_currentr[10] = QStringLiteral("0.001"); },
       "Point 10 of the right side cannot be used: the right side must nowhere lie left of the left side."},
      {"text", [](UserveiligheidVenster& v) { v.E_currentl[5] = QStringLiteral("abc"); },
       "Point 5 of the left side cannot be used: current and time must be above 0."},
  };
  const UserveiligheidEntry voor{veiligheidstypen.omschr[1],
                                 veiligheidstypen.user_punt_stroom[1],
                                 veiligheidstypen.user_punt_tijd[1],
                                 0,
                                 0,
                                 0,
                                 0};
  for (const auto& g : gevallen) {
    test_presenter().meldingen.clear();
    bool geweigerd = false;
    scherm.actie = [&](UserveiligheidVenster& v) {
      v.E_naam = QStringLiteral("changed");
      g.typ(v);
      geweigerd = !userveiligheid_B_closeClick();
      return geweigerd ? 2 : 1;
    };
    EXPECT_FALSE(edit_userveiligheid(1, false)) << g.wat;
    EXPECT_TRUE(geweigerd) << g.wat;
    ASSERT_EQ(aantal_meldingen(), 1) << g.wat;
    EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
    EXPECT_EQ(veiligheidstypen.user_punt_stroom[1], voor.user_punt_stroom) << g.wat;
    EXPECT_EQ(veiligheidstypen.user_punt_tijd[1], voor.user_punt_tijd) << g.wat;
    EXPECT_EQ(veiligheidstypen.omschr[1], voor.omschr) << g.wat;
    if (g.melding) { EXPECT_EQ(regel(0, 0), QString::fromUtf8(g.melding)) << g.wat; }
  }
}

TEST_F(Userveiligheid, InstantaneousSettingIsTheMeanOfBothPointOneCurrentsHalvesToEven) {
  const struct {
    double links, rechts;
    int verwacht;
    bool getoond_als_aan;
  } gevallen[] = {{300, 500, 400, true}, {2, 3, 2, true}, {1, 2, 2, true}, {0.5, 1.5, 1, false}};
  for (const auto& g : gevallen) {
    zet_band(4, g.links, g.rechts);
    veiligheidstypen.instantaneous[4] = 0;
    scherm.actie = [](UserveiligheidVenster& v) {
      v.CB_iszekering = false;
      v.CB_heeftinstantaneous = true;
      return ok();
    };
    ASSERT_TRUE(edit_userveiligheid(4, false));
    EXPECT_EQ(veiligheidstypen.instantaneous[4], g.verwacht) << g.links << " / " << g.rechts;
    scherm.actie = [&](UserveiligheidVenster& v) {
      EXPECT_EQ(v.CB_heeftinstantaneous, g.getoond_als_aan) << g.links;
      return 2;
    };
    edit_userveiligheid(4, false);
  }
}

TEST_F(Userveiligheid, FromTheSettingsTheChooserSwitchesEntriesAndKeepsTheEditsOfEach) {
  taal_index = 1;
  scherm.actie = [](UserveiligheidVenster& v) {
    EXPECT_TRUE(v.P_keuze_usernr_zichtbaar);
    EXPECT_FALSE(v.B_cancel_zichtbaar);
    EXPECT_EQ(v.B_close_tekst, QStringLiteral("&Close"));
    v.SE_nummerkeuze = QStringLiteral("3");
    userveiligheid_SE_nummerkeuzeChange();
    v.E_naam = QStringLiteral("three");
    v.SE_nummerkeuze = QStringLiteral("4");
    userveiligheid_SE_nummerkeuzeChange();
    EXPECT_EQ(userveiligheid_nummer, 4);
    v.E_naam = QStringLiteral("four");
    v.E_currentl[2] = QStringLiteral("0");  // unusable: the chooser stays on 4
    v.SE_nummerkeuze = QStringLiteral("3");
    userveiligheid_SE_nummerkeuzeChange();
    EXPECT_EQ(userveiligheid_nummer, 4);
    EXPECT_EQ(v.SE_nummerkeuze, QStringLiteral("4"));
    v.E_currentl[2] = QStringLiteral("11");
    userveiligheid_SE_nummerkeuzeChange();  // still "4" typed: stays
    v.SE_nummerkeuze = QStringLiteral("3");
    userveiligheid_SE_nummerkeuzeChange();
    EXPECT_EQ(v.E_naam, QStringLiteral("three")) << "entry 3 kept its edits";
    for (const char* getypt : {"12", "abc"}) {
      v.SE_nummerkeuze = QString::fromLatin1(getypt);
      userveiligheid_SE_nummerkeuzeChange();
      EXPECT_GE(userveiligheid_nummer, 1);
      EXPECT_LE(userveiligheid_nummer, 8);
    }
    return ok();
  };
  EXPECT_TRUE(edit_userveiligheid(1, true));
  EXPECT_EQ(veiligheidstypen.omschr[3][1], QStringLiteral("three"));
  EXPECT_EQ(veiligheidstypen.omschr[4][1], QStringLiteral("four"));
  EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[4][2], 11);
  EXPECT_EQ(aantal_meldingen(), 1) << "the refused switch";
}

TEST_F(Userveiligheid, ChartRunsTheCurrentAxisToThirtyPercentAboveTheLargestRightCurrent) {
  const struct {
    double rechts1;
    double as_max;
  } gevallen[] = {{5, 10}, {100, 130}};
  for (const auto& g : gevallen) {
    zet_band(6, g.rechts1 / 2, g.rechts1);
    scherm.actie = [&](UserveiligheidVenster& v) {
      EXPECT_DOUBLE_EQ(v.grafiek.stroom_min, 0.9);
      EXPECT_DOUBLE_EQ(v.grafiek.stroom_max, g.as_max) << g.rechts1;
      EXPECT_DOUBLE_EQ(v.grafiek.tijd_min, 0.01);
      EXPECT_DOUBLE_EQ(v.grafiek.tijd_max, 100000);
      EXPECT_EQ(v.grafiek.links.size(), 10u);
      // Ascending current: point 10 first.
      EXPECT_NEAR(v.grafiek.rechts.front().first, g.rechts1 * std::pow(0.8, 9), 0.01);
      EXPECT_DOUBLE_EQ(v.grafiek.rechts.back().second, 0.015);
      EXPECT_EQ(v.grafiek.titel_links, QStringLiteral("left"));
      return 2;
    };
    edit_userveiligheid(6, false);
  }
}

TEST_F(Userveiligheid, FuseHidesTheBreakerPropertiesButTheyAreStoredAsChecked) {
  scherm.actie = [](UserveiligheidVenster& v) {
    v.CB_iszekering = false;
    userveiligheid_CB_iszekeringClick();
    EXPECT_TRUE(v.CB_islimiterend_zichtbaar);
    v.CB_islimiterend = true;
    v.CB_programmabepaald_limiterend = true;
    v.CB_iszekering = true;
    userveiligheid_CB_iszekeringClick();
    EXPECT_FALSE(v.CB_heeftinstantaneous_zichtbaar);
    EXPECT_FALSE(v.CB_islimiterend_zichtbaar);
    EXPECT_FALSE(v.CB_programmabepaald_limiterend_zichtbaar);
    return ok();
  };
  edit_userveiligheid(7, false);
  EXPECT_EQ(veiligheidstypen.user_soort[7], 0);
  EXPECT_EQ(veiligheidstypen.limiterend[7], 1);
}

TEST_F(Userveiligheid, CancelQuestionAndInstantaneousNotice) {
  p().antwoord(melding_knop2);
  EXPECT_FALSE(userveiligheid_B_cancelClick()) << "Nee keeps the dialog open";
  p().antwoord(melding_knop1);
  EXPECT_TRUE(userveiligheid_B_cancelClick());
  EXPECT_EQ(test_presenter().meldingen[0].args.focus, 2);

  getoond_tip_070 = 0;
  p().antwoord(melding_knop2);  // "niet meer tonen"
  userveiligheid_CB_heeftinstantaneousClick();
  userveiligheid_CB_heeftinstantaneousClick();
  EXPECT_EQ(aantal_meldingen(), 3) << "the notice, once";
  EXPECT_EQ(getoond_tip_070, 1);
}

TEST_F(Userveiligheid, WithoutItsWindowTheEditorSaysSoAndChangesNothing) {
  installeer_userveiligheid_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_userveiligheid")));
  EXPECT_FALSE(edit_userveiligheid(1, true));
  EXPECT_EQ(aantal_meldingen(), 1);
  installeer_userveiligheid_scherm(&scherm);
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_userveiligheid")));
}

TEST_F(Userveiligheid, TheCalculationUsesThePointsStoredByTheEditor) {
  scherm.actie = [](UserveiligheidVenster& v) {
    EXPECT_EQ(v.E_tijdr[5], QStringLiteral("1.00"));
    v.E_currentr[5] = QStringLiteral("7");  // was 6.5 x In at 1 s
    return ok();
  };
  ASSERT_TRUE(edit_userveiligheid(1, false));
  lijst5 v = enkel_veiligheid;
  v.veiligheidtype_volgnr = 1;
  v.veiligheidtype_serienr = veiligheidstypen.serienr[1];
  v.zekering = 10;
  bool afbreken = false;
  // On the right edge at exactly the point's time: 7 x 10 A.
  EXPECT_NEAR(
      bereken_afschakeltijd_beveiliging(1, 0, QString(), v, 1.0, 0, false, false, enkel_circuit, 1.0, false,
                                        QString(), QString(), QString(), 1, 2, false, true, false, afbreken),
      70, 1e-6);
  EXPECT_FALSE(afbreken);
}

TEST(UserveiligheidGetal, LeadingNumberAsTyped) {
  const struct {
    const char* tekst;
    double waarde;
  } gevallen[] = {{"1,5", 1.5}, {"o.5", 0.5}, {"12abc", 12}, {"", 0},      {"  -2.5e1x", -25},
                  {"1e", 1},    {".5", 0.5},  {"abc", 0},    {"1e999", 0}, {"3,6E+3", 3600}};
  for (const auto& g : gevallen)
    EXPECT_DOUBLE_EQ(userveiligheid_lees_getal(QString::fromLatin1(g.tekst)), g.waarde) << g.tekst;
}

}  // namespace

namespace {
// The shipped starting points of all eight entries are bands the engine can interpolate: on each edge
// the currents fall and the times rise from point to point.
TEST_F(Userveiligheid, TheShippedEntriesAreUsableBands) {
  for (int u = 1; u <= 8; ++u)
    for (int basis : {0, 10})
      for (int p = basis + 2; p <= basis + 10; ++p) {
        EXPECT_LT(veiligheidstypen.user_punt_stroom[u][p], veiligheidstypen.user_punt_stroom[u][p - 1]) << u << " " << p;
        EXPECT_GT(veiligheidstypen.user_punt_tijd[u][p], veiligheidstypen.user_punt_tijd[u][p - 1]) << u << " " << p;
      }
  // Nor does the right edge, which the calculation reads for the disconnection, lie left of the left
  // edge at any point's time: changing one point never meets a refusal for the others.
  lijst5 v = enkel_veiligheid;
  v.zekering = 10;
  for (int u = 1; u <= 8; ++u) {
    v.veiligheidtype_volgnr = u;
    v.veiligheidtype_serienr = veiligheidstypen.serienr[u];
    for (int p = 1; p <= 20; ++p) {
      const double t = veiligheidstypen.user_punt_tijd[u][p];
      bool afbreken = false;
      auto rand = [&](bool links) {
        return bereken_afschakeltijd_beveiliging(1, 0, QString(), v, t, 0, false, false, enkel_circuit, 1.0,
                                                 false, QString(), QString(), QString(), 1, 2, links, !links,
                                                 false, afbreken);
      };
      EXPECT_LE(rand(true), rand(false) * (1 + 1e-9)) << u << " " << p;
      EXPECT_FALSE(afbreken);
    }
  }
  EXPECT_EQ(aantal_meldingen(), 0);
}
}  // namespace
