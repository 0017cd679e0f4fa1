#include "dialogs/cable/wizard_enkeladerig.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/instellingen.h"
#include "model/kabeltypen.h"
#include "scripted_presenter.h"

namespace {

constexpr int proef_type = max_kabeltypen;  // a sequence number the test gives its own single-core value

class ScriptScherm final : public EnkeladerigScherm {
 public:
  std::function<bool(EnkeladerigVenster&)> actie;
  bool toon(EnkeladerigVenster& v) override { return actie(v); }
};

class WizardEnkeladerig : public ::testing::Test {
 protected:
  void SetUp() override {
    type_was = kabeltypen.enkeladerig[proef_type];
    kabeltypen.enkeladerig[proef_type] = 2;
    v.circuit.Unet = 400;
    v.kabel.legwijze = 7;
    v.kabel.een_aderig = true;
    v.kabel.kabeltype_volgnr = proef_type;
  }
  void TearDown() override {
    installeer_wizard_enkeladerig_scherm(nullptr);
    kabeltypen.enkeladerig[proef_type] = type_was;
  }
  EnkeladerigVenster v;
  int type_was = 0;
};

TEST_F(WizardEnkeladerig, TableLabelFollowsLayingSingleCoreAndLanguage) {
  struct Geval {
    int legwijze;
    bool een_aderig;
    int taal;
    const char* tabel;
  };
  const Geval gevallen[] = {
      {7, true, 0, "--> NEN 1010 tabel 52.B.12"},      {7, false, 0, "--> NEN 1010 tabel 52.B.20"},
      {5, true, 0, "--> NEN 1010 tabel 52.B.20"},      {6, true, 0, ""},
      {7, true, 1, "--> IEC 60364 table 52.B.12"},     {3, false, 2, "--> IEC 60364 Tabelle 52.B.20"},
  };
  for (const Geval& g : gevallen) {
    taal_index = g.taal;
    v.kabel.legwijze = g.legwijze;
    v.kabel.een_aderig = g.een_aderig;
    toon_enkeladerig_keuzen(v);
    EXPECT_EQ(v.L_tabel, QString::fromUtf8(g.tabel)) << g.legwijze << " " << g.een_aderig << " " << g.taal;
    EXPECT_EQ(v.CbB_kabel_legwijze, g.legwijze - 1);
  }
  // Other languages keep the label as it was.
  taal_index = 3;
  v.kabel.legwijze = 6;
  toon_enkeladerig_keuzen(v);
  EXPECT_EQ(v.L_tabel, QStringLiteral("--> IEC 60364 Tabelle 52.B.20"));
}

TEST_F(WizardEnkeladerig, CrossBondingBoxOnlyForScreenedMediumVoltage) {
  struct Geval {
    int code, unet;
    bool zichtbaar;
  };
  for (const Geval& g : {Geval{1, 10000, true}, Geval{50, 3000, true}, Geval{0, 10000, false},
                         Geval{2, 400, false}, Geval{1, 2999, false}}) {
    v.kabel.afgeschermd = g.code;
    v.circuit.Unet = g.unet;
    toon_enkeladerig_keuzen(v);
    EXPECT_EQ(v.CB_MS_zichtbaar, g.zichtbaar) << g.code << " " << g.unet;
  }
}

TEST_F(WizardEnkeladerig, ScreenCodesRoundTripThroughTheList) {
  const int codes[] = {0, 1, 2, 20, 30, 40, 50};
  for (int i = 0; i < 7; ++i) {
    enkeladerig_CbB_afschermingChange(v, i);
    EXPECT_EQ(v.kabel.afgeschermd, codes[i]);
    EXPECT_EQ(v.CbB_afscherming, i);
  }
}

TEST_F(WizardEnkeladerig, ArrangementsReadAndWriteTheRecord) {
  struct Geval {
    bool plat, vertikaal;
    int afstand, positie;
  };
  const Geval gevallen[] = {{false, false, 0, 0}, {false, true, 1, 1}, {true, false, 0, 2},
                            {true, false, 1, 3},  {true, true, 0, 4},  {true, true, 1, 5}};
  for (const Geval& g : gevallen) {
    lijst2 k;
    k.platvlakgelegd = g.plat;
    k.vertikaalgelegd = g.vertikaal;
    k.onderlinge_afstand = g.afstand;
    EXPECT_EQ(enkeladerig_positie(k), g.positie);
    lijst2 geschreven;
    geschreven.vertikaalgelegd = g.vertikaal;
    geschreven.onderlinge_afstand = 1 - g.afstand;
    zet_enkeladerig_positie(geschreven, g.positie);
    EXPECT_EQ(geschreven.platvlakgelegd, g.plat) << g.positie;
    EXPECT_EQ(geschreven.vertikaalgelegd, g.vertikaal) << g.positie;
    EXPECT_EQ(geschreven.onderlinge_afstand, g.afstand) << g.positie;
  }
}

TEST_F(WizardEnkeladerig, RecordOutsideTheListsIsShownAsNoneAndKeptOnOk) {
  v.kabel.legwijze = 20;
  v.kabel.onderlinge_afstand = 2;
  v.kabel.platvlakgelegd = true;
  v.RG_enkeladerig = 3;  // what an earlier opening left
  toon_enkeladerig_keuzen(v);
  EXPECT_EQ(v.CbB_kabel_legwijze, -1);
  EXPECT_EQ(v.RG_enkeladerig, -1);
  enkeladerig_neem_over(v);
  EXPECT_EQ(v.kabel.legwijze, 20);
  EXPECT_EQ(v.kabel.onderlinge_afstand, 2);
  EXPECT_TRUE(v.kabel.platvlakgelegd);
}

TEST_F(WizardEnkeladerig, SingleCoreChoiceMustMatchTheCableType) {
  struct Geval {
    int type_waarde, keuze;
    bool melding, een_aderig;
  };
  for (const Geval& g : {Geval{1, 0, true, true}, Geval{0, 1, true, false}, Geval{1, 1, false, true},
                         Geval{2, 0, false, false}, Geval{2, 1, false, true}}) {
    test_presenter().wis();
    kabeltypen.enkeladerig[proef_type] = g.type_waarde;
    v.kabel.een_aderig = g.type_waarde != 0;
    enkeladerig_CbB_een_aderigChange(v, g.keuze);
    ASSERT_EQ(test_presenter().meldingen.size(), g.melding ? 1u : 0u) << g.type_waarde << " " << g.keuze;
    if (g.melding) {
      EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][0],
                QStringLiteral("Your choice for single core cable does not correspond with the type of cable."));
    }
    EXPECT_EQ(v.kabel.een_aderig, g.een_aderig);
    EXPECT_EQ(v.CbB_een_aderig, g.een_aderig ? 1 : 0);
  }
}

TEST_F(WizardEnkeladerig, OkWritesOnlyRouteOneCancelAndNoScreenWriteNothing) {
  lijst1 circuit;
  circuit.Unet = 10000;
  lijst2 kabel, route2;
  lijst5 veiligheid;
  kabel.legwijze = 7;
  kabel.afgeschermd = 1;
  kabel.vertikaalgelegd = true;
  route2.legwijze = 3;
  const lijst2 was = kabel;

  toon_wizard_enkeladerig(1, circuit, kabel, route2, veiligheid);  // no screen: as Cancel
  EXPECT_EQ(kabel.legwijze, was.legwijze);

  ScriptScherm scherm;
  installeer_wizard_enkeladerig_scherm(&scherm);
  scherm.actie = [](EnkeladerigVenster& w) {
    EXPECT_TRUE(w.CB_MS_zichtbaar);
    enkeladerig_CbB_kabel_legwijzeChange(w, 4);
    return false;
  };
  toon_wizard_enkeladerig(1, circuit, kabel, route2, veiligheid);
  EXPECT_EQ(kabel.legwijze, 7);

  scherm.actie = [](EnkeladerigVenster& w) {
    enkeladerig_CbB_kabel_legwijzeChange(w, 4);
    enkeladerig_CbB_afschermingChange(w, 3);
    w.CB_MS_afgeschermd_nietcrossbonding = true;
    enkeladerig_ImageClick(w, 0);
    return true;
  };
  toon_wizard_enkeladerig(1, circuit, kabel, route2, veiligheid);
  EXPECT_EQ(kabel.legwijze, 5);
  EXPECT_EQ(kabel.afgeschermd, 20);
  EXPECT_TRUE(kabel.MS_afgeschermd_nietcrossbonding);
  EXPECT_FALSE(kabel.platvlakgelegd);
  EXPECT_TRUE(kabel.vertikaalgelegd) << "trefoil leaves the vertical flag as it was";
  EXPECT_EQ(kabel.onderlinge_afstand, 0);
  EXPECT_EQ(route2.legwijze, 3);
}

}  // namespace
