// Input check: the supply-strength question of the network module, advice at its thresholds, screens
// and armour, the second route's length and the circuit-integrity notices.
#include "invoercontrole_test_opbouw.h"

using InvoerHandA = ControleOpbouw;

// A minimum above the maximum is repaired by the supply check, which then reports a change: only a
// network cable (outside its supply cable, part 50) asks whether the short-circuit calculation should
// have been off, and Stop ends the input check there.
TEST_F(InvoerHandA, SupplyStrengthQuestionStopsOnlyANetworkCable) {
  const struct {
    int module, deel, keuze;
    bool geen_kortsluitberekening;
    int antwoord;
    bool vraag, verder;
    double min_na;  // the repair stays, or the check did not run
  } gevallen[] = {
      {5, 0, 1, false, melding_knop2, true, false, 10},  // Stop
      {5, 0, 1, false, melding_knop1, true, true, 10},   // doorgaan
      {5, 50, 1, false, melding_knop2, false, true, 10}, {1, 0, 1, false, melding_knop2, false, true, 10},
      {5, 0, 4, false, melding_knop2, false, true, 20},  // choice 4 skips the check in the network
      {5, 0, 1, true, melding_knop2, false, true, 20},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "module " << g.module << " part " << g.deel << " choice " << g.keuze);
    wis_meldingen();
    circuit.keuze_kortsluitvermogen_voeding = g.keuze;
    circuit.doeGeenKortsluitberekening = g.geen_kortsluitberekening;
    circuit.kortsluitvermogen_voeding_max = circuit.kortsluitvermogen_voeding_max_onbegrensd = 10;
    circuit.kortsluitvermogen_voeding_min = circuit.kortsluitvermogen_voeding_min_onbegrensd = 20;
    kabel.dumax = 0;          // a later check that stops with its own message
    antwoord(melding_knop1);  // the repair's own message
    if (g.vraag) antwoord(g.antwoord);
    const bool verder = invoer(g.module, g.deel);
    EXPECT_EQ(aantal("Could it be that a feeding power cable"), g.vraag ? 1 : 0)
        << alle_regels().toStdString();
    EXPECT_EQ(aantal("maximum allowed voltage loss"), g.verder ? 1 : 0);
    if (!g.verder) {
      EXPECT_FALSE(verder);
    }
    EXPECT_DOUBLE_EQ(circuit.kortsluitvermogen_voeding_min, g.min_na);
    test_presenter().antwoorden.clear();
  }
}

TEST_F(InvoerHandA, TouchSafeDistributionTipFrom30kWOutsideBelgium) {
  const struct {
    int land, aanraak;
    double kw;
    bool tip;
  } gevallen[] = {{1, 1, 30, true}, {1, 1, 29.9, false}, {1, 2, 30, false}, {11, 1, 30, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "country " << g.land << " " << g.kw << " kW");
    wis_meldingen();
    getoond_tip_017 = 0;
    getoond_melding_108 = 1;  // the language notice in Belgium
    land_index = g.land;
    circuit.aanraak_veilig = g.aanraak;
    circuit.kW = g.kw;
    invoer();
    EXPECT_EQ(aantal("for distribution this is not necessary"), g.tip ? 1 : 0) << alle_regels().toStdString();
  }
}

// Above 40 m from 100 A, or above 20 m from 200 A, a single cable should give the supply by its
// short-circuit power rather than by a voltage drop.
TEST_F(InvoerHandA, SupplyByVoltageDropTipForLargerCurrentsOnLongerCables) {
  const struct {
    int module, keuze;
    double lengte, ib;
    bool tip;
  } gevallen[] = {
      {1, 0, 40, 100, false},  {1, 0, 40.5, 100, true},  {1, 0, 40.5, 99, false},  {1, 0, 20, 200, false},
      {1, 0, 20.5, 200, true}, {1, 0, 20.5, 199, false}, {5, 0, 40.5, 100, false}, {1, 2, 40.5, 100, false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "module " << g.module << ", " << g.lengte << " m, " << g.ib << " A");
    wis_meldingen();
    getoond_tip_019 = 0;
    circuit.keuze_kortsluitvermogen_voeding = g.keuze;
    kabel.lengte = g.lengte;
    circuit.nom_stroom = g.ib;
    invoer(g.module);
    EXPECT_EQ(aantal("set the short-circuit strength of the mains power supply on short-circuit power"),
              g.tip ? 1 : 0);
  }
  // Help opens on the supply-strength choice and the tip comes again.
  wis_meldingen();
  getoond_tip_019 = 0;
  circuit.keuze_kortsluitvermogen_voeding = 0;
  kabel.lengte = 50;
  circuit.nom_stroom = 120;
  antwoord(melding_knop3);
  antwoord(melding_knop2);
  invoer();
  EXPECT_EQ(aantal("on short-circuit power rather than on voltage drop"), 2);
  ASSERT_FALSE(geopende_help().empty());
  EXPECT_EQ(geopende_help().back(), "Edit_voedingskracht_al.CbB_keuze_kortsluitvermogen_voeding");
  EXPECT_EQ(getoond_tip_019, 1);
}

TEST_F(InvoerHandA, ScreenAndArmourTipsAtTheirThresholds) {
  const struct {
    const char* naam;
    double kw, lengte, ib;
    int aarde, afgeschermd, gearmeerd;
    const char* tekst;  // nullptr: none of the three
  } gevallen[] = {
      {"large power, no PE, thin screen", 200, 30, 16, 0, 2, 0, "Ensure that the shielding is set to thin"},
      {"199 kW", 199, 30, 16, 0, 2, 0, nullptr},
      {"with a PE", 200, 30, 16, 1, 2, 0, nullptr},
      {"steel armour without screen", 10, 30, 16, 1, 0, 1, "steel armature"},
      {"steel armour with a screen", 10, 30, 16, 1, 2, 1, nullptr},
      {"screened power cable", 10, 60, 80, 1, 2, 0, "not good normalized"},
      {"just short", 10, 59.99, 80, 1, 2, 0, nullptr},
      {"just below 80 A", 10, 60, 79.9, 1, 2, 0, nullptr},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    wis_meldingen();
    getoond_tip_020 = getoond_tip_082 = getoond_tip_024 = 0;
    circuit.kW = g.kw;
    circuit.nom_stroom = g.ib;
    kabel.lengte = g.lengte;
    kabel.aarde = g.aarde;
    kabel.afgeschermd = g.afgeschermd;
    kabel.gearmeerd = g.gearmeerd;
    invoer();
    const int alle = aantal("Ensure that the shielding is set to thin") + aantal("steel armature") +
                     aantal("not good normalized");
    EXPECT_EQ(alle, g.tekst ? 1 : 0) << alle_regels().toStdString();
    if (g.tekst) {
      EXPECT_EQ(aantal(QString::fromUtf8(g.tekst)), 1);
    }
  }
}

TEST_F(InvoerHandA, BritishStandardTakesAHalfNeutralForAReducedOne) {
  kabel.is_BS7671 = true;
  kabel.nul = 3;
  invoer();
  EXPECT_EQ(kabel.nul, 2);
  ASSERT_EQ(aantal("IEC 61439 for switch panels"), 1);
  EXPECT_TRUE(melding("IEC 61439")->args.onderwerp.isEmpty());
  EXPECT_EQ(meldingen().size(), 1u) << alle_regels().toStdString();
}

TEST_F(InvoerHandA, SecondRouteLengthIsAddedInTheNotice) {
  kabel.dubbele_legwijze = true;
  kabel.lengte = 30;
  route2.lengte = 20;
  antwoord(melding_knop2);
  invoer();
  invoer();
  ASSERT_EQ(aantal("second cable route also has a length"), 1);
  EXPECT_EQ(melding("second cable route")->regel(1), "(Note: The total cable length is 30 + 20 = 50 m).");
  EXPECT_EQ(getoond_melding_042, 1);
}

TEST_F(InvoerHandA, ParallelCablesInTheGroupTip) {
  kabel.parallel = 2;
  kabel.naast_elkaar_ivmparallmeetellen = 0;
  invoer();
  EXPECT_EQ(aantal("multiple cables are calculated in parallel"), 0);
  kabel.naast_elkaar_ivmparallmeetellen = 1;
  antwoord(melding_knop3);
  invoer();
  EXPECT_EQ(aantal("multiple cables are calculated in parallel"), 2) << "help, then again";
  ASSERT_FALSE(geopende_help().empty());
  EXPECT_EQ(geopende_help().back(), "kabelu1.CbB_onderlinge_afstand");
}

// A circuit-integrity type whose setting is off is noticed at every second run; the fire-class tip on a
// circuit-integrity cable comes once, whatever the answer; a busbar notice until "niet meer tonen".
TEST_F(InvoerHandA, CircuitIntegrityAndBusbarNotices) {
  kabeltypen.functiebehoud[type_lv] = 90;
  kabel.is_fb = 0;
  for (int i = 0; i < 3; ++i) invoer();
  EXPECT_EQ(aantal("You unselected for functional preservation"), 2);

  wis_meldingen();
  kabel.is_fb = 90;
  kabel.brandklassen.brandklasse_volgnr = 11;
  invoer();
  invoer();
  EXPECT_EQ(aantal("not held in the CPR"), 1);
  EXPECT_EQ(getoond_tip_028, 1);
  EXPECT_EQ(aantal("You unselected for functional preservation"), 0);

  wis_meldingen();
  kabel.is_fb = 0;
  getoond_melding_035 = 1;
  kabeltypen.toepassing[type_lv] = 'N';
  invoer();
  antwoord(melding_knop2);
  invoer();
  invoer();
  EXPECT_EQ(aantal("a busbar can hold more bars per phase"), 2);
  EXPECT_EQ(getoond_melding_031, 1);
}
