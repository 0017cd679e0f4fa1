// Input check: laying, grouping, second route, conductors and the cable type.
#include "invoercontrole_test_opbouw.h"
#include "model/bereikcontrole.h"

using InvoerLegging = ControleOpbouw;

TEST_F(InvoerLegging, UnknownLayingMethodBecomesA1BeforeItsMessage) {
  kabel.legwijze = 0;
  invoer();
  EXPECT_EQ(kabel.legwijze, 1);
  ASSERT_EQ(aantal("The way of laying of the cable is not properly set"), 1);
  EXPECT_TRUE(melding("The way of laying")->regel(0).endsWith("set to 'A1) in profile against a wall'."));
  EXPECT_TRUE(melding("The way of laying")->regel(1).isEmpty()) << "no route label without a second route";
}

TEST_F(InvoerLegging, SecondRouteArrangementIsRepairedWithItsRouteLabel) {
  kabel.dubbele_legwijze = true;
  getoond_melding_042 = 1;
  route2.configuratie = 9;
  invoer();
  EXPECT_EQ(route2.configuratie, 3);
  EXPECT_EQ(kabel.configuratie, 2);
  ASSERT_EQ(aantal("Configuration not properly set"), 1);
  EXPECT_EQ(melding("Configuration not properly set")->regel(1), "(second route)");
}

TEST_F(InvoerLegging, SpacingIsClampedToItsRangeInAirAndInTheGround) {
  kabel.dubbele_legwijze = true;
  getoond_melding_042 = 1;
  kabel.onderlinge_afstand = 7;
  route2.onderlinge_afstand = 7;
  invoer();
  EXPECT_EQ(kabel.onderlinge_afstand, 2);
  EXPECT_EQ(route2.onderlinge_afstand, 2) << "route 2 silently";
  ASSERT_EQ(aantal("Number of cables bunched"), 1);
  EXPECT_TRUE(melding("Number of cables bunched")->regel(0).endsWith("set to distance 12.5 cm."));
  EXPECT_EQ(melding("Number of cables bunched")->regel(1), "(first route)");

  kabel.onderlinge_afstand = -1;
  route2.onderlinge_afstand = -1;
  invoer();
  EXPECT_EQ(kabel.onderlinge_afstand, 0);
  EXPECT_EQ(route2.onderlinge_afstand, 2) << "route 2 goes to the top of its range";
  EXPECT_TRUE(melding("Number of cables bunched")->regel(0).endsWith("set to touching."));

  wis_meldingen();
  kabel.dubbele_legwijze = false;
  kabel.legwijze = 6;
  kabel.onderlinge_afstand = 4;
  invoer();
  EXPECT_EQ(kabel.onderlinge_afstand, 4) << "50 cm is a ground spacing";
  EXPECT_EQ(aantal("Number of cables bunched"), 0);
}

TEST_F(InvoerLegging, CablesSideBySideOutOfRangeOpenHelpThenThree) {
  kabel.naast_elkaar = 24;
  antwoord(melding_knop2);  // open help
  invoer();
  EXPECT_EQ(kabel.naast_elkaar, 3);
  EXPECT_EQ(aantal("The number of the cable together"), 2);
  ASSERT_EQ(geopende_help().size(), 1u);
  EXPECT_EQ(geopende_help()[0], "kabelu1.CbB_onderlinge_afstand");
}

TEST_F(InvoerLegging, DrumWithOneDiameterCanBeSetTouching) {
  kabel.configuratie = 6;
  kabel.onderlinge_afstand = 1;
  antwoord(melding_knop1);
  invoer();
  EXPECT_EQ(kabel.onderlinge_afstand, 0);
}

TEST_F(InvoerLegging, AlternatingNoticesShowAtEveryOtherRun) {
  kabel.stroomvoerendeaders = 5;
  for (int i = 0; i < 3; ++i) invoer();
  EXPECT_EQ(aantal("multi-core control cable"), 2) << "runs 1 and 3";
  antwoord(melding_knop2);
  invoer();
  invoer();
  invoer();
  EXPECT_EQ(aantal("multi-core control cable"), 3) << "run 4 is silent, niet meer tonen on run 5";
  EXPECT_EQ(getoond_melding_037, 1);
}

// L, N and PE of one phase are two loaded conductors: a three-core cable with its protective core is
// no control cable; three cores without one are three loaded conductors and are asked about.
TEST_F(InvoerLegging, ProtectiveCoreIsNoLoadedConductor) {
  circuit.fasen_is_3 = false;
  circuit.Unet = 230;
  kabel.stroomvoerendeaders = 3;
  kabel.aarde = 1;
  invoer();
  EXPECT_EQ(aantal("multi-core control cable"), 0) << alle_regels().toStdString();
  kabel.aarde = 0;
  invoer();
  invoer();
  EXPECT_EQ(aantal("multi-core control cable"), 1) << alle_regels().toStdString();
}

TEST_F(InvoerLegging, UserConstructionIsSizedInMm2WithinItsOwnSizes) {
  kabel.kabeltype_volgnr = type_user;
  kabel.is_awg = 1;
  kabel.doorsnedemax_gekozen = 20;
  invoer();
  EXPECT_EQ(kabel.is_awg, 0);
  EXPECT_EQ(kabel.doorsnedemax_gekozen, 12);
}

// A smallest size past the construction's last (12) started the sizing at sizes the construction does
// not hold.
TEST_F(InvoerLegging, UserConstructionIsNotSizedPastItsLastSize) {
  kabel.kabeltype_volgnr = type_user;
  kabel.doorsnedemin_gekozen = 15;
  kabel.doorsnedemax_gekozen = 20;
  invoer();
  EXPECT_EQ(kabel.doorsnedemin_gekozen, 12);
  EXPECT_EQ(kabel.doorsnedemax_gekozen, 12);
}

TEST_F(InvoerLegging, SuperconductingCableInFreeAirWithoutCircuitIntegrity) {
  kabel.supergeleidend.is_supergeleidend = true;
  kabel.is_fb = 60;
  getoond_melding_047 = 1;
  invoer();
  EXPECT_EQ(kabel.legwijze, 7);
  EXPECT_EQ(kabel.configuratie, 5);
  EXPECT_EQ(kabel.is_fb, 0);
  EXPECT_EQ(aantal("Super conducting and functional preservation"), 1);
}

TEST_F(InvoerLegging, SecondRouteIsDroppedWithCircuitIntegrity) {
  kabel.dubbele_legwijze = true;
  kabel.is_fb = 90;
  invoer();
  EXPECT_FALSE(kabel.dubbele_legwijze);
}

TEST_F(InvoerLegging, OperatingTemperatureAboveTheTypeCanBeRestored) {
  kabel.temp_core_maxbedrijfstemp = 90;
  getoond_melding_068 = 1;  // the earlier lifespan notice
  antwoord(melding_knop3);
  invoer();
  EXPECT_EQ(kabel.temp_core_maxbedrijfstemp, 70);
  const OpgenomenMelding* m = melding("differs from the temperature");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->knop(0), "True");
  EXPECT_EQ(m->knop(2), "70 °C");
  EXPECT_TRUE(m->regel(1).startsWith("Adjusted is 90 °C versus 70 °C corresponding to cable type"));
}

TEST_F(InvoerLegging, MagneticSettingBelowTheMotorStartingCurrent) {
  veiligheid.circuit = 10;
  veiligheid.is_eindgroep = 1;
  circuit.aanloopstroom = 7.2;
  veiligheid.magnetische_instelling = 7;
  invoer();
  EXPECT_EQ(aantal("Attention to the setting Im or I>>"), 1);
  circuit.nom_stroom = 0.0;  // no ratio to judge; the range check is not in this run
  wis_meldingen();
  invoer(1, 17, false);
  EXPECT_EQ(aantal("Attention to the setting Im or I>>"), 0);
}

TEST_F(InvoerLegging, NetworkCableToAConverterCanStopOnLowHarmonics) {
  veiligheid.circuit = 42;
  getoond_melding_159 = 1;  // a motor that is no final circuit
  veiligheid.freqomv.fo_harmonische_minimum = 10;
  veiligheid.freqomv.fo_arbeidsfactor = 0.9;  // the power factor the converter gives the circuit
  kabel.harmonischen = 3;
  locatie_gezet = 0;
  antwoord(melding_knop3);  // stoppen
  EXPECT_FALSE(
      check_invoer(5, 52, QStringLiteral("row 7"), circuit, kabel, route2, veiligheid, serie, false, true));
  EXPECT_EQ(locatie_gezet, 1);
  EXPECT_EQ(locatie_teksten[1], "row 7");

  wis_meldingen();
  EXPECT_TRUE(invoer()) << "outside the network module there is no stop";
  ASSERT_EQ(aantal("frequency converter next to the motor"), 1);
  EXPECT_TRUE(melding("frequency converter next to the motor")->knop(2).isEmpty());
}
