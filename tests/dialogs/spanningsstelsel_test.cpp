#include "dialogs/supply/spanningsstelsel.h"

#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "common/instellingen.h"
#include "dialogs/beschikbaar.h"
#include "model/gedeelde_waarden.h"

namespace {

// The user of the earthing-system form: each opening sees the state and may change it.
class GescriptStelsel final : public SpanningsstelselScherm {
 public:
  std::function<void(SpanningsstelselVenster&)> actie;
  SpanningsstelselVenster gezien;
  void toon(SpanningsstelselVenster& v) override {
    gezien = v;
    if (actie) actie(v);
  }
};

class GescriptAfschakeltijd final : public AfschakeltijdScherm {
 public:
  std::function<int(AfschakeltijdVenster&)> actie;
  AfschakeltijdVenster gezien;
  int toon(AfschakeltijdVenster& v) override {
    gezien = v;
    return actie ? actie(v) : 2;
  }
};

// A three-phase TN circuit whose cable has a neutral and an earth core, touch safe "yes".
class Spanningsstelsel : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_spanningsstelsel_scherm(&scherm);
    installeer_afschakeltijd_scherm(&afschakeltijd);
    lijst1& c = enkel_circuit;
    c.stelsel = 1;
    c.fasen_is_3 = true;
    c.aanraak_veilig = 1;
    c.lichaamsvochtigheid = 2;
    c.medisch = true;
    c.TT_IT_vreemde_delengeaard = false;
    c.TT_IT_vreemde_delengeaard_default_TT = true;
    c.TT_IT_vreemde_delengeaard_default_IT = false;
    enkel_kabel.nul = 1;
    enkel_kabel.aarde = 1;
    enkel_kabel.afgeschermd = 0;
    enkel_kabel.doorsnedenr = 5;
    enkel_kabel.aardverspreidingsweerstand = 30;
    enkel_kabel.extraAardedraadweerstand_R = 0.2;
    land_index = 0;
  }
  void TearDown() override {
    installeer_spanningsstelsel_scherm(nullptr);
    installeer_afschakeltijd_scherm(nullptr);
  }
  static void kies(int index) { edit_spanningsstelsel(1, index, enkel_circuit, enkel_kabel); }
  GescriptStelsel scherm;
  GescriptAfschakeltijd afschakeltijd;
};

TEST_F(Spanningsstelsel, WithoutAScreenOnlyTheChosenSystemIsStored) {
  installeer_spanningsstelsel_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_spanningsstelsel")));
  enkel_kabel.nul = 0;
  kies(2);
  EXPECT_EQ(enkel_circuit.stelsel, 3);
  EXPECT_EQ(enkel_kabel.nul, 0);
  EXPECT_EQ(aantal_meldingen(), 0);
  installeer_spanningsstelsel_scherm(&scherm);
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_spanningsstelsel")));
}

TEST_F(Spanningsstelsel, ChoosingTTShowsTheTTDefaultAndTheEarthElectrode) {
  kies(1);
  const SpanningsstelselVenster& v = scherm.gezien;
  EXPECT_EQ(v.RG_spanningsstelsel, 1);
  EXPECT_TRUE(v.CB_TT_IT_vreemde_delengeaard);  // the TT default, not the stored false
  EXPECT_TRUE(v.CB_zichtbaar);
  EXPECT_FALSE(v.TN_zichtbaar);
  EXPECT_TRUE(v.aardverspreiding_zichtbaar);
  EXPECT_TRUE(v.schema.endsWith(QStringLiteral("/TT.png")));
  EXPECT_EQ(v.RG_lichaamsvochtigheid, 2);
  EXPECT_EQ(v.RG_medischeruimte, 1);
  EXPECT_EQ(enkel_circuit.stelsel, 2);
  EXPECT_TRUE(enkel_circuit.TT_IT_vreemde_delengeaard);

  // Reopened on the same system the stored value shows.
  enkel_circuit.TT_IT_vreemde_delengeaard = false;
  kies(1);
  EXPECT_FALSE(scherm.gezien.CB_TT_IT_vreemde_delengeaard);

  // Switching to IT on the form takes the IT default.
  scherm.actie = [](SpanningsstelselVenster& w) {
    w.RG_spanningsstelsel = 2;
    w.CB_TT_IT_vreemde_delengeaard = true;
    spanningsstelsel_RG_spanningsstelselClick();
  };
  kies(1);
  EXPECT_EQ(enkel_circuit.stelsel, 3);
  EXPECT_FALSE(enkel_circuit.TT_IT_vreemde_delengeaard);
}

TEST_F(Spanningsstelsel, TNPictureVariantFollowsTheCable) {
  kies(0);
  EXPECT_EQ(scherm.gezien.RG_spanningsstelsel_TN, 1);
  EXPECT_TRUE(scherm.gezien.schema.endsWith(QStringLiteral("/TN-S.png")));
  EXPECT_TRUE(scherm.gezien.TN_zichtbaar);
  EXPECT_FALSE(scherm.gezien.aardverspreiding_zichtbaar);
  enkel_kabel.aarde = 0;
  kies(0);
  EXPECT_EQ(scherm.gezien.RG_spanningsstelsel_TN, 0);
  EXPECT_TRUE(scherm.gezien.schema.endsWith(QStringLiteral("/TN-C.png")));
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Spanningsstelsel, TNSWithoutNeutralOrEarthAddsWhatIsMissing) {
  struct Geval {
    int nul, aarde, afgeschermd;
    int nul_na, aarde_na;
  };
  const Geval gevallen[] = {{0, 1, 0, 1, 1}, {0, 0, 1, 1, 0}, {1, 0, 0, 1, 1}, {0, 0, 0, 1, 1}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.nul << g.aarde << g.afgeschermd);
    p().meldingen.clear();
    enkel_kabel.nul = g.nul;
    enkel_kabel.aarde = g.aarde;
    enkel_kabel.afgeschermd = g.afgeschermd;
    scherm.actie = [](SpanningsstelselVenster& w) { w.RG_spanningsstelsel_TN = 1; };
    kies(0);
    ASSERT_EQ(aantal_meldingen(), 1);
    EXPECT_EQ(p().meldingen[0].args.soort, melding_waarschuwing);
    EXPECT_EQ(p().meldingen[0].args.tekst[1][0],
              QStringLiteral("In a TN-S system should as well as an earth core as a neutral core be present."));
    EXPECT_EQ(enkel_kabel.nul, g.nul_na);
    EXPECT_EQ(enkel_kabel.aarde, g.aarde_na);
    EXPECT_EQ(enkel_kabel.afgeschermd, g.afgeschermd);
  }
  // TN-C leaves a cable without neutral alone.
  p().meldingen.clear();
  enkel_kabel.nul = 0;
  scherm.actie = [](SpanningsstelselVenster& w) { w.RG_spanningsstelsel_TN = 0; };
  kies(0);
  EXPECT_EQ(aantal_meldingen(), 0);
  EXPECT_EQ(enkel_kabel.nul, 0);
}

TEST_F(Spanningsstelsel, ITWithANeutralOnThreePhasesIsNotedAtEveryClosing) {
  kies(2);
  kies(2);
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(p().meldingen[1].args.tekst[1][0],
            QStringLiteral("Notice that in an IT-system mostly no neutral will be applied."));
  EXPECT_EQ(enkel_kabel.nul, 1);
  p().meldingen.clear();
  enkel_circuit.fasen_is_3 = false;
  kies(2);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Spanningsstelsel, InBelgiumTouchSafetyOtherThanYesIsQuestioned) {
  land_index = 11;
  scherm.actie = [](SpanningsstelselVenster& w) { w.RG_aanraakveilig = 2; };
  p().antwoord(melding_knop3);  // open help: asked again
  p().antwoord(melding_knop2);  // back to yes
  kies(0);
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(p().meldingen[0].args.knop[0][1], QStringLiteral("weer op ja zetten"));
  ASSERT_EQ(p().helptags.size(), 1u);
  EXPECT_EQ(p().helptags[0], QStringLiteral("kabelu1.CbB_aanraakveilig"));
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 1);

  p().meldingen.clear();
  p().antwoord(melding_knop1);  // seen: the setting stays
  kies(0);
  EXPECT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 2);

  // Elsewhere nothing is asked.
  p().meldingen.clear();
  land_index = 0;
  kies(0);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Spanningsstelsel, TouchSafetyNoHidesTheBodyGroupsButKeepsTheirValues) {
  scherm.actie = [](SpanningsstelselVenster& w) {
    w.RG_aanraakveilig = 0;
    spanningsstelsel_RG_aanraakveiligClick();
  };
  kies(0);
  EXPECT_FALSE(spanningsstelsel_venster.lichaam_zichtbaar);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 0);
  EXPECT_EQ(enkel_circuit.lichaamsvochtigheid, 2);
  EXPECT_TRUE(enkel_circuit.medisch);
}

// A non-number is refused, not stored as 0: an Ra of 0 would let every TT circuit pass the touch check;
// a negative resistance is refused too, it would shorten the fault loop.
TEST_F(Spanningsstelsel, TypedResistancesAreNumbersOrRefused) {
  struct Geval {
    const char* tekst;
    double waarde;  // what the cable holds afterwards (it held 30 and 0.2)
    bool melding;
  };
  const Geval gevallen[] = {{"12,5", 12.5, false}, {"1e2", 100, false}, {"0", 0, false}, {"abc", -1, true},
                            {"", -1, true},       {"12abc", -1, true}, {"-", -1, true},  {"-0,3", -1, true}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    p().meldingen.clear();
    enkel_kabel.aardverspreidingsweerstand = 30;
    enkel_kabel.extraAardedraadweerstand_R = 0.2;
    scherm.actie = [&g](SpanningsstelselVenster& w) {
      w.E_aardverspreidingsweerstand = QString::fromUtf8(g.tekst);
      w.E_extraAardedraadweerstand_R = QString::fromUtf8(g.tekst);
    };
    kies(1);
    EXPECT_DOUBLE_EQ(enkel_kabel.aardverspreidingsweerstand, g.melding ? 30 : g.waarde);
    EXPECT_DOUBLE_EQ(enkel_kabel.extraAardedraadweerstand_R, g.melding ? 0.2 : g.waarde);
    ASSERT_EQ(aantal_meldingen(), g.melding ? 2 : 0);
    if (g.melding) {
      EXPECT_TRUE(p().meldingen[0].args.tekst[1][1].startsWith(QStringLiteral("The previous value 30")));
      EXPECT_EQ(p().meldingen[0].args.soort, melding_waarschuwing);
    }
  }
  // A value left as shown keeps its unrounded value.
  enkel_kabel.aardverspreidingsweerstand = 1.0 / 3.0;
  scherm.actie = nullptr;
  p().meldingen.clear();
  kies(1);
  EXPECT_DOUBLE_EQ(enkel_kabel.aardverspreidingsweerstand, 1.0 / 3.0);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Spanningsstelsel, ContactResistanceOnlyForAKnownCrossSection) {
  enkel_kabel.kontaktweerstand = 0.00025;
  kies(0);
  EXPECT_TRUE(scherm.gezien.kontaktweerstand_zichtbaar);
  EXPECT_DOUBLE_EQ(scherm.gezien.E_kontaktweerstand.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 0.25);
  for (int nr : {0, 32}) {
    enkel_kabel.doorsnedenr = nr;
    kies(0);
    EXPECT_FALSE(scherm.gezien.kontaktweerstand_zichtbaar) << nr;
  }
  EXPECT_EQ(aantal_meldingen(), 0);
  // Another module than the calculation form's shows none.
  enkel_kabel.doorsnedenr = 5;
  edit_spanningsstelsel(2, 0, enkel_circuit, enkel_kabel);
  EXPECT_FALSE(scherm.gezien.kontaktweerstand_zichtbaar);
}

TEST_F(Spanningsstelsel, DisconnectionTimeAppliesOnOkOnly) {
  enkel_veiligheid.is_eindgroep = 1;
  afschakeltijd.actie = [](AfschakeltijdVenster& w) {
    w.RG_spanningsstelsel = 1;
    afschakeltijd_RG_spanningsstelselClick();
    w.CbB_aanraakveilig1 = 2;
    w.CbB_is_eindgroep1 = 2;
    return 2;
  };
  edit_alleswatmetafs_tijd_temakenheeft(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
  EXPECT_FALSE(afschakeltijd.gezien.CB_zichtbaar);
  EXPECT_EQ(afschakeltijd.gezien.CbB_is_eindgroep1, 1);
  EXPECT_EQ(enkel_circuit.stelsel, 1);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 1);
  EXPECT_EQ(enkel_veiligheid.is_eindgroep, 1);

  bool vinkje = false, zichtbaar = false;
  afschakeltijd.actie = [&](AfschakeltijdVenster& w) {
    w.RG_spanningsstelsel = 1;
    afschakeltijd_RG_spanningsstelselClick();
    vinkje = w.CB_TT_IT_vreemde_delengeaard;
    zichtbaar = w.CB_zichtbaar;
    w.CbB_aanraakveilig1 = 2;
    w.CbB_is_eindgroep1 = 2;
    return 1;
  };
  edit_alleswatmetafs_tijd_temakenheeft(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
  EXPECT_TRUE(vinkje);  // the TT default
  EXPECT_TRUE(zichtbaar);
  EXPECT_EQ(enkel_circuit.stelsel, 2);
  EXPECT_TRUE(enkel_circuit.TT_IT_vreemde_delengeaard);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 2);
  EXPECT_EQ(enkel_veiligheid.is_eindgroep, 2);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
