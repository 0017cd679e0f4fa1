#include "dialogs/laying/legwijzeconfiguratie.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/instellingen.h"
#include "engine/grondwizards.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {

class GescriptLegwijze final : public LegwijzeVensterScherm {
 public:
  std::function<bool(LegwijzeVenster&)> actie;
  int getoond = 0, links = 0;
  bool toon(LegwijzeVenster& v, int l) override {
    ++getoond;
    links = l;
    return actie(v);
  }
};

void kies(LegwijzeVenster& v, const char* groep, int index) {
  legwijze_RGClick(v, QString::fromLatin1(groep), index);
}

bool toont(const LegwijzeVenster& v, const char* naam) {
  return v.toont(QString::fromLatin1(naam));
}

class Legwijzewizard : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_legwijzevenster(&scherm);
    // The tips are answered for good; each test that wants them clears the flags.
    getoond_tip_063 = getoond_tip_065 = 1;
    advancedmode = 2;
    circuit.Unet = 400;
    kabel.legwijze = 5;
    kabel.configuratie = 2;
    kabel.naast_elkaar = 3;
    kabel.grondweerstand_d = 1.0;
    kabel.grondkabeldiepte = 0.8;
    kabel.temp_amb = 20;
  }
  void TearDown() override {
    installeer_legwijzevenster(nullptr);
    plaatjesmap = plaatjesmap_was;
  }

  // Opens the wizard in laying mode, runs `antwoorden` in it and confirms.
  bool bevestig(const std::function<void(LegwijzeVenster&)>& antwoorden, bool alleen_grond = false) {
    scherm.actie = [&antwoorden](LegwijzeVenster& v) {
      antwoorden(v);
      EXPECT_TRUE(toont(v, "B_close")) << "the wizard is complete";
      return true;
    };
    return toon_wizard_legwijzeconfiguratie(1, circuit, kabel, alleen_grond, true, 100);
  }

  GescriptLegwijze scherm;
  QString plaatjesmap_was = plaatjesmap;
  lijst1 circuit;
  lijst2 kabel;
};

TEST(LegwijzeGrondweerstand, SoilTableWithHumidityAndTemperature) {
  struct Geval {
    int soort, vocht, temp;
    double rho;
  };
  const Geval gevallen[] = {
      {0, 0, 40, 6.0 * 2.0 * 0.9},  // humus, dry, hot: 10.8
      {2, 1, 10, 2.9 * 1.2 * 1.3},  // coarse sand, slightly damp, cold: 4.524
      {6, 0, 10, 7.0 * 1.1},        // clay dry is 7 whatever its base, then cold: 7.7
      {3, 4, 40, 1.0},              // running water: no temperature correction
      {2, 2, 20, 1.392},
      {6, 3, 20, 0.805},
      {4, 3, 20, 0.65},
      {1, 0, 20, 8.55},
      {7, 0, 20, 1.7},
      {8, 2, 20, 0.66},
      {8, 3, 20, 1.65},
      {5, 5, 20, 1.65},
      {-1, -1, 20, 2.5},
      {3, 3, 36, 0.84 * 0.95},
      {3, 3, 35, 0.84},
      {3, 3, 15, 0.84},
  };
  for (const Geval& g : gevallen)
    EXPECT_NEAR(bereken_wizard_grondweerstand(g.soort, g.vocht, g.temp), g.rho, 1e-9)
        << g.soort << "/" << g.vocht << " at " << g.temp;
}

TEST_F(Legwijzewizard, CarriersGiveTheirLayingMethodAndArrangement) {
  advancedmode = 1;
  struct Geval {
    int drager, vraag_antwoord, gebundeld, legwijze, configuratie;
  };
  const Geval gevallen[] = {
      {0, 0, 0, 1, 1},
      {1, 0, 0, 1, 1},
      {4, 0, 0, 4, 2},
      {5, 0, 0, 4, 5},
      {7, 0, 0, 5, 2},
      {8, 0, 0, 5, 3},
      {9, 0, 0, 7, 5},
      {12, 0, 0, 5, 2},
      {13, 0, 0, 3, 2},
      {16, 0, 0, 5, 2},
      {17, 0, 0, 4, 4},
      {17, 0, 1, 4, 1},
      {18, 0, 0, 7, 4},
      {19, 0, 0, 7, 5},
      {22, 0, 1, 7, 1},
      // Enclosed spaces ask about free space above the cable: "ja" B1, "nee" B2.
      {10, melding_knop1, 0, 3, 2},
      {10, melding_knop2, 0, 4, 2},
      {15, melding_knop2, 0, 4, 2},
      {14, melding_knop1, 0, 3, 2},
  };
  for (const Geval& g : gevallen) {
    legwijze_wizard_antwoorden = {};
    test_presenter().wis();
    if (g.vraag_antwoord) test_presenter().antwoord(g.vraag_antwoord);
    ASSERT_TRUE(bevestig([&g](LegwijzeVenster& v) {
      RG_dragerClick(v, g.drager);
      kies(v, "RG_gebundeld", g.gebundeld);
      kies(v, "RG_naastelkaar", 3);
      kies(v, "RG_onderlingeafstand", 1);
    })) << g.drager;
    EXPECT_EQ(kabel.legwijze, g.legwijze) << g.drager;
    EXPECT_EQ(kabel.configuratie, g.configuratie) << g.drager;
    EXPECT_EQ(kabel.naast_elkaar, 4) << g.drager;
    EXPECT_EQ(kabel.onderlinge_afstand, 1) << g.drager;
    EXPECT_EQ(test_presenter().meldingen.size(), g.vraag_antwoord ? 1u : 0u) << g.drager;
    if (g.drager == 15 || g.drager == 14) {
      ASSERT_FALSE(test_presenter().meldingen.empty());
      EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[0][0].contains(QStringLiteral("20 x")))
          << g.drager;
    }
  }
  EXPECT_TRUE(legwijze_wizard_toegepast);
}

TEST_F(Legwijzewizard, CavityCarriersAskSingleOrMultiCoreAndWarnOfAChange) {
  taal_index = 0;
  kabel.een_aderig = false;
  test_presenter().antwoord(melding_knop2);  // "Enkeladerig"
  ASSERT_TRUE(bevestig([](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indemuurmetholte"));
    kies(v, "RG_gebundeld", 0);
    kies(v, "RG_hor_vertikaal", 1);
    kies(v, "RG_laageronder", 2);
    kies(v, "RG_naastelkaar", 0);
    kies(v, "RG_onderlingeafstand", 0);
  }));
  EXPECT_TRUE(kabel.een_aderig);
  EXPECT_EQ(kabel.legwijze, 1);
  EXPECT_EQ(kabel.configuratie, 1);
  EXPECT_TRUE(kabel.vertikaalgelegd);
  EXPECT_EQ(kabel.aantalbanen_eronder, 2);
  const auto& m = test_presenter().meldingen;
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].args.tekst[0][1],
            QStringLiteral("(de kabel die u heeft reeds ingesteld is van het type meeraderige kabel)"));
  EXPECT_EQ(m[1].args.soort, melding_waarschuwing);

  // The same record answered "Meeraderig": no warning, A2.
  kabel.een_aderig = false;
  test_presenter().wis();
  test_presenter().antwoord(melding_knop1);
  ASSERT_TRUE(bevestig([](LegwijzeVenster&) {}));
  EXPECT_FALSE(kabel.een_aderig);
  EXPECT_EQ(kabel.legwijze, 2);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
}

TEST_F(Legwijzewizard, DrumTakesTheLayerCountAndNoSpacing) {
  ASSERT_TRUE(bevestig([](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_optrommel"));
    EXPECT_FALSE(toont(v, "RG_gebundeld")) << "never for the drum";
    EXPECT_FALSE(toont(v, "RG_aantallagenoptrommel"));
    kies(v, "RG_trommelventilatie", 0);
    EXPECT_FALSE(toont(v, "B_close"));
    kies(v, "RG_aantallagenoptrommel", 4);  // the entry "6": there is no 5
    EXPECT_TRUE(toont(v, "L_aantallagenoptrommel"));
  }));
  EXPECT_EQ(kabel.legwijze, 4);
  EXPECT_EQ(kabel.configuratie, 6);
  EXPECT_EQ(kabel.naast_elkaar, 6);
  EXPECT_EQ(kabel.onderlinge_afstand, 0);
  EXPECT_EQ(geef_aantal_lagen_op_trommel(3), 4);
  EXPECT_EQ(geef_aantal_lagen_op_trommel(10), 12);
}

TEST_F(Legwijzewizard, GroundInTheExtendedDisplayAsksEveryQuestionInTurn) {
  kabel.temp_amb = 40;
  ASSERT_TRUE(bevestig([](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indegrond1"));
    EXPECT_EQ(v.a.RG_drager, drager_indegrond);
    EXPECT_EQ(v.a.RG_buisingrond, 0) << "the picture answers the duct question";
    EXPECT_TRUE(toont(v, "RG_soortgrond"));
    EXPECT_FALSE(toont(v, "RG_gebundeld"));
    kies(v, "RG_soortgrond", 0);
    EXPECT_TRUE(toont(v, "L_toelichting_soortgrond"));
    EXPECT_TRUE(v.L_toelichting_soortgrond.startsWith(QStringLiteral("Humus")));
    EXPECT_TRUE(toont(v, "RG_vochtigheid"));
    kies(v, "RG_vochtigheid", 0);
    EXPECT_TRUE(toont(v, "RG_intermitterend"));
    EXPECT_FALSE(toont(v, "RG_gebundeld")) << "the extended display asks the load pattern first";
    kies(v, "RG_intermitterend", 1);
    EXPECT_TRUE(toont(v, "RG_corrigerenvoorhogebedrijfstemp"));
    kies(v, "RG_corrigerenvoorhogebedrijfstemp", 0);
    EXPECT_TRUE(toont(v, "RG_gebundeld"));
    EXPECT_FALSE(toont(v, "RG_hor_vertikaal"));
    kies(v, "RG_gebundeld", 0);
    EXPECT_TRUE(toont(v, "RG_naastelkaar"));
    EXPECT_TRUE(toont(v, "L_hor_vertikaal")) << "the arrows bridge the empty columns";
    kies(v, "RG_naastelkaar", 1);
    EXPECT_FALSE(toont(v, "P_onderlingeafstandbedekking")) << "all four spacings in the ground";
    kies(v, "RG_onderlingeafstand", 3);
  }));
  EXPECT_EQ(kabel.legwijze, 6);
  EXPECT_EQ(kabel.configuratie, 1);
  EXPECT_NEAR(kabel.grondweerstand_d, 10.8, 1e-9);
  EXPECT_DOUBLE_EQ(kabel.grondkabeldiepte, 0.6);
  EXPECT_FALSE(kabel.grondkabel_is_in_buis);
  EXPECT_EQ(kabel.grond_intermittend_keuze, 1);
  EXPECT_FALSE(kabel.corrigerenvoorhogebedrijfstemp);
  EXPECT_EQ(kabel.naast_elkaar, 2);
  EXPECT_EQ(kabel.onderlinge_afstand, 3);
}

TEST_F(Legwijzewizard, LoamSetsTheTemperatureCheckAndBelowTheExtendedDisplayGroupingFollowsHumidity) {
  scherm.actie = [](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indegrond3"));
    EXPECT_EQ(v.a.RG_buisingrond, 1);
    kies(v, "RG_soortgrond", 5);
    EXPECT_EQ(v.a.RG_corrigerenvoorhogebedrijfstemp, 1);
    EXPECT_TRUE(toont(v, "RG_gebundeld")) << "without waiting for the humidity";
    return false;
  };
  toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, false, 0);

  legwijze_wizard_antwoorden = {};
  advancedmode = 1;
  taal_index = 0;
  kabel.temp_amb = 10;
  ASSERT_TRUE(bevestig([](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indegrond2"));
    kies(v, "RG_soortgrond", 2);
    EXPECT_FALSE(toont(v, "RG_gebundeld"));
    kies(v, "RG_vochtigheid", 1);
    EXPECT_FALSE(toont(v, "RG_intermitterend"));
    EXPECT_TRUE(toont(v, "RG_gebundeld"));
    EXPECT_EQ(v.L_toelichting_m3m3, QStringLiteral("Vochtigheid is 0,08 m³/m³"));
    kies(v, "RG_gebundeld", 1);
    kies(v, "RG_naastelkaar", 0);
    kies(v, "RG_onderlingeafstand", 0);
  }));
  EXPECT_NEAR(kabel.grondweerstand_d, 4.524, 1e-9);
  EXPECT_TRUE(kabel.grondkabel_is_in_buis);
  EXPECT_EQ(kabel.grond_intermittend_keuze, 0);
}

TEST_F(Legwijzewizard, PerforatedTrayInTheExtendedDisplayKeepsTheGroundSpacingsCovered) {
  ASSERT_TRUE(bevestig([](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_geperforeerdzonderdeksel"));
    EXPECT_TRUE(toont(v, "RG_gebundeld"));
    EXPECT_FALSE(toont(v, "RG_buisingrond"));
    kies(v, "RG_gebundeld", 0);
    EXPECT_TRUE(toont(v, "RG_hor_vertikaal"));
    EXPECT_FALSE(toont(v, "RG_naastelkaar"));
    kies(v, "RG_hor_vertikaal", 0);
    EXPECT_TRUE(toont(v, "RG_laageronder"));
    kies(v, "RG_laageronder", 1);
    EXPECT_TRUE(toont(v, "RG_naastelkaar"));
    kies(v, "RG_naastelkaar", 2);
    EXPECT_TRUE(toont(v, "P_onderlingeafstandbedekking"));
    kies(v, "RG_onderlingeafstand", 0);
  }));
  EXPECT_EQ(kabel.legwijze, 7);
  EXPECT_EQ(kabel.configuratie, 4);
  EXPECT_EQ(kabel.aantalbanen_eronder, 1);
  EXPECT_FALSE(kabel.vertikaalgelegd);
  EXPECT_EQ(kabel.naast_elkaar, 3);
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 1.0) << "no soil values out of the ground";
}

TEST_F(Legwijzewizard, SeaAndEncapsulatedTakeTheirResistivity) {
  circuit.Unet = 10000;
  ASSERT_TRUE(bevestig([](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indezee"));
    kies(v, "RG_buisingrond", 0);
    EXPECT_TRUE(toont(v, "RG_soortonderwater"));
    kies(v, "RG_soortonderwater", 0);
    kies(v, "RG_gebundeld", 0);
    kies(v, "RG_naastelkaar", 0);
    EXPECT_TRUE(toont(v, "P_onderlingeafstandbedekking"));
    kies(v, "RG_onderlingeafstand", 0);
  }));
  EXPECT_EQ(kabel.legwijze, 6);
  EXPECT_TRUE(kabel.legwijze_is_inde_zee);
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 1.2);
  EXPECT_DOUBLE_EQ(kabel.grondkabeldiepte, 0);
  EXPECT_FALSE(kabel.grondkabel_is_in_buis);
  EXPECT_FALSE(kabel.corrigerenvoorhogebedrijfstemp);
  EXPECT_TRUE(test_presenter().meldingen.empty());

  // Encapsulated: the typed resistance of the enclosure, the depth untouched, no longer in the sea.
  kabel.grondkabeldiepte = 0.8;
  advancedmode = 1;
  WaardeAntwoord w;
  w.teksten[2] = QStringLiteral("2,5");
  test_presenter().antwoord_waarde(w);
  ASSERT_TRUE(bevestig([](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_ingekapseld"));
    EXPECT_TRUE(toont(v, "RG_gebundeld"));
    EXPECT_FALSE(toont(v, "RG_soortonderwater"));
    kies(v, "RG_gebundeld", 0);
    kies(v, "RG_naastelkaar", 0);
    kies(v, "RG_onderlingeafstand", 0);
  }));
  EXPECT_EQ(kabel.legwijze, 6);
  EXPECT_EQ(kabel.configuratie, 1);
  EXPECT_FALSE(kabel.legwijze_is_inde_zee);
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 2.5);
  EXPECT_DOUBLE_EQ(kabel.grondkabeldiepte, 0.8);
  EXPECT_FALSE(kabel.grondkabel_is_in_buis);
  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);

  // A text that is no number keeps the value.
  w.teksten[2] = QStringLiteral("glaswol");
  test_presenter().antwoord_waarde(w);
  ASSERT_TRUE(bevestig([](LegwijzeVenster&) {}));
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 2.5);
}

TEST_F(Legwijzewizard, WaterNoticeOnlyAtLowVoltageAndUntilSilenced) {
  auto nat = [](LegwijzeVenster& v) {
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indegrond1"));
    kies(v, "RG_soortgrond", 3);
    kies(v, "RG_vochtigheid", 3);
    kies(v, "RG_intermitterend", 0);
    kies(v, "RG_corrigerenvoorhogebedrijfstemp", 0);
    kies(v, "RG_gebundeld", 0);
    kies(v, "RG_naastelkaar", 0);
    kies(v, "RG_onderlingeafstand", 0);
  };
  struct Geval {
    int unet, antwoord;
    size_t meldingen;
  };
  for (const Geval g : {Geval{10000, 1, 0}, Geval{400, melding_knop2, 1}, Geval{400, 1, 0}}) {
    circuit.Unet = g.unet;
    test_presenter().wis();
    test_presenter().antwoord(g.antwoord);
    ASSERT_TRUE(bevestig(nat));
    EXPECT_EQ(test_presenter().meldingen.size(), g.meldingen) << g.unet;
    EXPECT_NEAR(kabel.grondweerstand_d, 0.84, 1e-9);
  }
  EXPECT_EQ(getoond_melding_083, 1);
}

TEST_F(Legwijzewizard, CarrierChangesKeepOrClearTheAnswersAndAReopenedWizardShowsThem) {
  scherm.actie = [](LegwijzeVenster& v) {
    RG_dragerClick(v, 22);
    kies(v, "RG_gebundeld", 1);
    kies(v, "RG_hor_vertikaal", 0);
    return false;
  };
  toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, false, -5);
  EXPECT_EQ(scherm.links, 10) << "a negative left edge becomes 10";
  scherm.actie = [](LegwijzeVenster& v) {
    EXPECT_EQ(v.a.RG_drager, 22);
    EXPECT_EQ(v.a.RG_gebundeld, 1);
    EXPECT_TRUE(toont(v, "RG_laageronder"));
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_klampen"));
    EXPECT_EQ(v.a.RG_drager, 21);
    EXPECT_EQ(v.a.RG_hor_vertikaal, 0) << "between ordinary carriers the answers stay";
    RG_dragerClick(v, drager_indegrond);
    EXPECT_EQ(v.a.RG_drager, drager_indegrond);
    EXPECT_EQ(v.a.RG_gebundeld, -1);
    EXPECT_EQ(v.a.RG_hor_vertikaal, -1);
    kies(v, "RG_buisingrond", 1);
    RG_dragerClick(v, drager_trommel);
    EXPECT_EQ(v.a.RG_buisingrond, -1) << "from one special carrier to another";
    B_ResetClick(v);
    EXPECT_EQ(v.a.RG_drager, -1);
    EXPECT_FALSE(toont(v, "B_Reset"));
    EXPECT_TRUE(toont(v, "L_toelichting_kliklinksopplaatje"));
    return false;
  };
  EXPECT_FALSE(toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, false, 0));
  EXPECT_EQ(kabel.legwijze, 5) << "cancel leaves the record";
}

TEST_F(Legwijzewizard, SecondClickOnDrumSeaOrStagnantWaterOpensItsPicture) {
  plaatjesmap = test_data_map() + QStringLiteral("/Pictures");
  scherm.actie = [](LegwijzeVenster& v) {
    EXPECT_TRUE(legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_optrommel")).isEmpty());
    kies(v, "RG_trommelventilatie", 1);
    EXPECT_EQ(legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_optrommel")),
              QStringLiteral("Legwijze_kabel_ophaspel.png"));
    EXPECT_EQ(v.a.RG_trommelventilatie, 1) << "the answers stay";
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indezee"));
    EXPECT_EQ(legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indezee")),
              QStringLiteral("Zee_kabel.jpg"));
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_instilstaandwater"));
    EXPECT_TRUE(toont(v, "RG_soortgrond"));
    EXPECT_EQ(legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_instilstaandwater")),
              QStringLiteral("Legwijze_kabelinwater.png"));
    return false;
  };
  toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, false, 0);
  const auto& p = test_presenter().plaatjes;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(p[0].bestand.endsWith(QStringLiteral("/Legwijze_kabel_ophaspel.png")));
}

TEST_F(Legwijzewizard, SoilOnlyModeAppliesOnlyTheSoilValues) {
  kabel.legwijze = 6;
  kabel.configuratie = 1;
  kabel.naast_elkaar = 3;
  advancedmode = 1;
  scherm.actie = [](LegwijzeVenster& v) {
    EXPECT_FALSE(toont(v, "IMG_drager_is_klampen"));
    EXPECT_TRUE(toont(v, "IMG_drager_is_indegrond2"));
    EXPECT_TRUE(toont(v, "L_toelichting2"));
    EXPECT_TRUE(toont(v, "RG_buisingrond"));
    kies(v, "RG_vochtigheid", 2);
    legwijze_plaatjeClick(v, QStringLiteral("IMG_drager_is_indegrond2"));
    EXPECT_EQ(v.a.RG_vochtigheid, -1) << "becoming the ground carrier clears the answers";
    EXPECT_EQ(v.a.RG_buisingrond, 1);
    kies(v, "RG_soortgrond", 6);
    EXPECT_FALSE(toont(v, "B_close"));
    kies(v, "RG_vochtigheid", 0);
    EXPECT_FALSE(toont(v, "RG_gebundeld")) << "no grouping in soil-only mode";
    EXPECT_TRUE(toont(v, "B_close")) << "humidity is the last question below the extended display";
    return true;
  };
  kabel.temp_amb = 10;
  ASSERT_TRUE(toon_wizard_legwijzeconfiguratie(1, circuit, kabel, true, true, 0));
  EXPECT_EQ(scherm.getoond, 1);
  EXPECT_NEAR(kabel.grondweerstand_d, 7.7, 1e-9);
  EXPECT_TRUE(kabel.corrigerenvoorhogebedrijfstemp) << "always for clay";
  EXPECT_TRUE(kabel.grondkabel_is_in_buis);
  EXPECT_EQ(kabel.configuratie, 1);
  EXPECT_EQ(kabel.naast_elkaar, 3);

  // A cable that is not in the ground: nothing applied, and the wizard says so.
  kabel.legwijze = 5;
  kabel.grondweerstand_d = 1.0;
  test_presenter().wis();
  scherm.actie = [](LegwijzeVenster&) { return true; };
  EXPECT_FALSE(toon_wizard_legwijzeconfiguratie(1, circuit, kabel, true, false, 0));
  EXPECT_DOUBLE_EQ(kabel.grondweerstand_d, 1.0);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[0][0].contains(QStringLiteral("niet toegepast")));
}

TEST_F(Legwijzewizard, TipsComeBeforeTheWindowAndTheFirstCanCancelIt) {
  getoond_tip_063 = getoond_tip_065 = 0;
  scherm.actie = [](LegwijzeVenster&) { return false; };
  test_presenter().antwoord(melding_knop2);  // T1 "Cancel"
  EXPECT_FALSE(toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, true, 0));
  EXPECT_EQ(scherm.getoond, 0);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);

  test_presenter().wis();
  test_presenter().antwoord(melding_knop3);  // T1 "niet meer tonen"
  test_presenter().antwoord(melding_knop2);  // T2 "niet meer tonen"
  toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, true, 0);
  EXPECT_EQ(scherm.getoond, 1);
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(getoond_tip_063, 1);
  EXPECT_EQ(getoond_tip_065, 1);

  installeer_legwijzevenster(nullptr);
  EXPECT_FALSE(toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, false, 0))
      << "no window: cancelled";
}

}  // namespace
