// Input check: the protective device's settings, DC, earthing, value ranges and extra cables.
#include "invoercontrole_test_opbouw.h"

using InvoerBeveiliging = ControleOpbouw;

TEST_F(InvoerBeveiliging, FinalCircuitTipShowsAtEveryOtherRunWithinItsCurrentLimit) {
  veiligheid.is_eindgroep = 1;
  circuit.nom_stroom = 31.9;
  for (int i = 0; i < 3; ++i) invoer();
  EXPECT_EQ(aantal("the cable concerns a terminal group"), 2);

  const struct {
    double stroom;
    bool toont;
  } gevallen[] = {{63.0, true}, {63.1, false}};
  for (const auto& g : gevallen) {
    getoond_tip_033 = 0;
    wis_meldingen();
    veiligheid.is_eindgroep = 2;
    circuit.nom_stroom = g.stroom;
    invoer();
    EXPECT_EQ(aantal("terminal group."), g.toont ? 1 : 0) << g.stroom;
  }
}

TEST_F(InvoerBeveiliging, FinalCircuitTipNeverForBelgiumMotorsTrunkAndPv) {
  veiligheid.is_eindgroep = 1;
  circuit.nom_stroom = 10;
  land_index = 11;
  taal_index = 0;
  circuit.aanraak_veilig = 1;
  invoer();
  land_index = 1;
  taal_index = 1;
  invoer(4, 41);
  invoer(8, 80);
  veiligheid.circuit = 10;
  invoer();
  EXPECT_EQ(aantal("the cable concerns a terminal group"), 0);
}

TEST_F(InvoerBeveiliging, FinalCircuitTipThirdButtonClearsTheSetting) {
  veiligheid.is_eindgroep = 1;
  circuit.nom_stroom = 10;
  getoond_tip_035 = 1;  // earth-leakage tip
  antwoord(melding_knop3);
  invoer();
  EXPECT_EQ(veiligheid.is_eindgroep, 0);
  EXPECT_EQ(melding("terminal group")->knop(2), "no end terminal");
}

TEST_F(InvoerBeveiliging, EarthLeakageTipAtTheEighthOccasionThenEightMore) {
  veiligheid.is_eindgroep = 1;
  circuit.nom_stroom = 10;
  getoond_tip_033 = 1;
  for (int i = 0; i < 8; ++i) invoer();
  EXPECT_EQ(aantal("earth fault protection for terminal groups"), 1);
  for (int i = 0; i < 7; ++i) invoer();
  EXPECT_EQ(aantal("earth fault protection"), 1);
  invoer();
  EXPECT_EQ(aantal("earth fault protection"), 2);
}

TEST_F(InvoerBeveiliging, FuseWithTheThermalSettingOnIsSetToOneAfterTheNote) {
  veiligheid.th_bev = 2;
  circuit.nom_stroom = 20;  // no small feeder
  invoer();
  EXPECT_EQ(veiligheid.th_bev, 1);
  EXPECT_EQ(aantal("selected a fuse as the protection"), 1);
}

TEST_F(InvoerBeveiliging, MotorTipOnlyInTheFullCheckAndItSkipsTheSmallFeederTips) {
  veiligheid.circuit = 10;
  veiligheid.is_eindgroep = 1;
  veiligheid.veiligheidtype_volgnr = automaat;
  veiligheid.magnetische_instelling = 12;
  circuit.nom_stroom = 10;
  invoer(1, 17, false);
  EXPECT_EQ(aantal("A motor is normaly guarded"), 0);

  antwoord(melding_knop1);
  invoer();
  ASSERT_EQ(aantal("A motor is normaly guarded"), 1);
  EXPECT_EQ(veiligheid.th_bev, 1);
  EXPECT_EQ(melding("A motor is normaly guarded")->getoond.focus, 3);
  EXPECT_EQ(aantal("A small offgoing feeder"), 0);
}

TEST_F(InvoerBeveiliging, SmallFeederWithAnAdjustableThermalReleaseCanBeSwitchedOff) {
  veiligheid.veiligheidtype_volgnr = automaat;
  veiligheid.th_bev = 1;
  circuit.nom_stroom = 10;
  antwoord(melding_knop1);
  invoer();
  ASSERT_EQ(aantal("A small offgoing feeder (16.0 A)"), 1);
  EXPECT_EQ(veiligheid.th_bev, 0);
}

TEST_F(InvoerBeveiliging, MiniatureBreakerNameWarnsAtHighVoltage) {
  veiligheid.veiligheidtype_volgnr = automaat;  // "C curve breaker"
  getoond_melding_007 = getoond_melding_130 = 1;
  circuit.Unet = 2499;
  invoer();
  EXPECT_EQ(aantal("not suitable for high voltage"), 0);
  circuit.Unet = 3000;
  invoer();
  EXPECT_EQ(aantal("not suitable for high voltage"), 1);
  for (auto& t : veiligheidstypen.omschr[automaat]) t = QStringLiteral("NZM breaker");
  invoer();
  EXPECT_EQ(aantal("not suitable for high voltage"), 1);
}

TEST_F(InvoerBeveiliging, DcTipsComeAtEveryFourthRunAndTheHighVoltageErrorEveryRun) {
  circuit.acdc_is_ac = false;
  circuit.fasen_is_3 = false;
  circuit.Unet = 3000;
  kabel.stroomvoerendeaders = 2;
  getoond_melding_007 = getoond_melding_130 = 1;
  for (int i = 0; i < 9; ++i) invoer();
  EXPECT_EQ(aantal("AC or a DC type"), 3) << "runs 1, 5 and 9";
  EXPECT_EQ(aantal("loaded with a higher or lower current"), 3);
  EXPECT_EQ(aantal("DC, at a high voltage"), 9);

  antwoord(melding_knop3);  // niet meer tonen is the third button here
  invoer();
  invoer();
  EXPECT_EQ(aantal("DC, at a high voltage"), 10);
  EXPECT_EQ(getoond_melding_171, 1);
}

TEST_F(InvoerBeveiliging, DcHelpButtonOpensTheTopicAndAsksAgain) {
  circuit.acdc_is_ac = false;
  circuit.fasen_is_3 = false;
  circuit.Unet = 220;
  kabel.stroomvoerendeaders = 2;
  antwoord(melding_knop3);
  invoer();
  EXPECT_EQ(aantal("AC or a DC type"), 2);
  ASSERT_FALSE(geopende_help().empty());
  EXPECT_EQ(geopende_help()[0], "Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt");
}

TEST_F(InvoerBeveiliging, StepUpPrimaryVoltageMustMatchTheTransformer) {
  veiligheid.stepup.kVA = 100;
  getoond_melding_032 = 1;
  trafo_circuit.Unet = 400;
  trafo_circuit.fasen_is_3 = true;
  circuit.Unet = 4000;
  getoond_melding_007 = getoond_melding_130 = 1;
  veiligheid.stepup.overzet = 402.9 / 4000;
  invoer();
  EXPECT_EQ(aantal("primary voltage of the stepup transformer"), 0);
  veiligheid.stepup.overzet = 403.0 / 4000;
  invoer();
  ASSERT_EQ(aantal("primary voltage of the stepup transformer"), 1);
  EXPECT_TRUE(melding("primary voltage")->regel(0).endsWith("namely 3x400 V versus 3x403 V."));

  veiligheid.stepup.kVA = 0;
  veiligheid.stepup.overzet = 5;
  invoer();
  EXPECT_EQ(veiligheid.stepup.overzet, 1.0) << "without a step-up the ratio is 1";
}

TEST_F(InvoerBeveiliging, MedicalRoomInTnNeedsEarthLeakage) {
  circuit.medisch = true;
  invoer();
  EXPECT_EQ(aantal("In medical room"), 1);
  circuit.stelsel = 3;
  invoer();
  EXPECT_EQ(aantal("In medical room"), 1) << "not in IT";
}

TEST_F(InvoerBeveiliging, MagneticSettingRangeOfTheDeviceAndTheUpstreamDevice) {
  veiligheid.veiligheidtype_volgnr = automaat;
  voorbeveiliging.veiligheidtype_volgnr = automaat;
  const struct {
    double waarde;
    bool goed;
  } gevallen[] = {{0.99, false}, {1000.2, false}, {1.0, true}, {1000.1, true}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.waarde);
    veiligheid.magnetische_instelling = voorbeveiliging.magnetische_instelling = g.waarde;
    invoer();
    EXPECT_EQ(veiligheid.magnetische_instelling, g.goed ? g.waarde : 10.0);
    EXPECT_EQ(voorbeveiliging.magnetische_instelling, g.goed ? g.waarde : 10.0);
  }
  EXPECT_EQ(aantal("The overcurrent setting I>> must be between 1.0 to"), 4);

  veiligheid.magnetische_instelling = 0;
  invoer(5, 51);
  EXPECT_EQ(veiligheid.magnetische_instelling, 0) << "a network device without a setting";
}

TEST_F(InvoerBeveiliging, PanelTemperatureAsksOrCorrects) {
  getoond_tip_032 = 1;  // not temperature compensated
  veiligheid.temp_panel = 95;
  antwoord(melding_knop2);
  invoer();
  EXPECT_EQ(veiligheid.temp_panel, 95);
  EXPECT_EQ(aantal("is mostly between -20 to 90"), 1);

  veiligheid.temp_panel = -51;
  antwoord(melding_knop1);
  invoer();
  EXPECT_EQ(veiligheid.temp_panel, 99);
  EXPECT_EQ(aantal("is mostly between"), 2);

  for (int t : {250, -52}) {
    veiligheid.temp_panel = t;
    invoer();
    EXPECT_EQ(veiligheid.temp_panel, 99);
  }
  EXPECT_EQ(aantal("must be between -50 to 200"), 2);
}

TEST_F(InvoerBeveiliging, LargestParallelCountIsRestored) {
  for (int n : {0, 101}) {
    kabel_parallel_max = n;
    invoer();
    EXPECT_EQ(kabel_parallel_max, 10);
  }
  for (int n : {1, 100}) {
    kabel_parallel_max = n;
    invoer();
    EXPECT_EQ(kabel_parallel_max, n);
  }
  EXPECT_EQ(aantal("maximum number of cables in parallel is disrupted"), 2);
}

TEST_F(InvoerBeveiliging, ExtraCablesLengthAndParallelCount) {
  auto& extra = veiligheid.extrakabel;
  extra[1].lengte = 1;
  extra[1].parallel = 0;
  extra[2].lengte = -5;
  extra[2].parallel = 0;
  extra[3].lengte = 50;
  extra[3].parallel = 12;
  invoer();
  EXPECT_EQ(extra[1].parallel, 0) << "the count is tested above 1 m only";
  EXPECT_EQ(extra[2].lengte, 0);
  EXPECT_EQ(extra[2].parallel, 0);
  EXPECT_EQ(extra[3].parallel, 1);
  EXPECT_EQ(aantal("The length of the extra cable 2 must be between 0 to 10000 meter"), 1);
  EXPECT_EQ(aantal("The number of parallel for the extra cable nr. 3, must be between 1 to 10 "), 1);

  extra[3].parallel = 0;
  wis_meldingen();
  invoer(1, 17, false);
  invoer(3, 31);
  EXPECT_EQ(extra[3].parallel, 0) << "not in the panel wiring, nor for the HV cable";
}

TEST_F(InvoerBeveiliging, StepUpRatioAndUpsChoice) {
  veiligheid.stepup.kVA = 100;
  getoond_melding_032 = 1;
  veiligheid.stepup.overzet = 0.0099;
  veiligheid.UPS.soort = 2;
  veiligheid.UPS.Ik = 0;
  invoer(5, 50);
  EXPECT_EQ(veiligheid.stepup.overzet, 1.0);
  EXPECT_EQ(veiligheid.UPS.soort, 0);
  EXPECT_EQ(aantal("The ratio of the stepup transform is set to"), 1);
  veiligheid.stepup.overzet = 0.01;
  invoer(5, 50);
  EXPECT_EQ(veiligheid.stepup.overzet, 0.01);
}
