// Input check: conductors, screens, insulation, soil and temperatures.
#include "invoercontrole_test_opbouw.h"

using InvoerGeleiders = ControleOpbouw;

TEST_F(InvoerGeleiders, SinglePhaseNeutralIsFullSizeAndAReducedOneCanBeCorrected) {
  circuit.fasen_is_3 = false;
  circuit.Unet = 230;
  kabel.stroomvoerendeaders = 2;
  kabel.nul = 0;
  invoer();
  EXPECT_EQ(kabel.nul, 1);
  EXPECT_TRUE(meldingen().empty()) << alle_regels().toStdString();

  kabel.nul = 2;
  antwoord(melding_knop2);  // corrigeren
  invoer();
  EXPECT_EQ(kabel.nul, 1);
  ASSERT_EQ(aantal("thinner neutral conductor"), 1);
  EXPECT_EQ(melding("thinner neutral conductor")->knop(1), "correct");
}

TEST_F(InvoerGeleiders, SingleCoreSettingFollowsTheCableType) {
  kabeltypen.enkeladerig[type_lv] = 1;
  invoer();
  EXPECT_TRUE(kabel.een_aderig);
  EXPECT_EQ(aantal("does not correspond with the type of cable"), 1);

  kabeltypen.enkeladerig[type_lv] = 2;
  kabel.een_aderig = false;
  wis_meldingen();
  invoer();
  EXPECT_FALSE(kabel.een_aderig);
  EXPECT_EQ(aantal("does not correspond"), 0);
}

TEST_F(InvoerGeleiders, ExtraInsulationNoticesLeave2499VAlone) {
  const struct {
    int volt;
    bool extra;
    const char* tekst;
  } gevallen[] = {{2499, false, nullptr},
                  {2499, true, nullptr},
                  {2500, false, "did not opt for the check for extra isolation"},
                  {2498, true, "also opted for extra isolation"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.volt);
    wis_meldingen();
    circuit.Unet = g.volt;
    kabel.isolatie_extra = g.extra;
    getoond_melding_007 = 1;  // the cable-type question at high voltage
    invoer();
    const int getoond = aantal("extra isolation");
    EXPECT_EQ(getoond, g.tekst ? 1 : 0) << alle_regels().toStdString();
    if (g.tekst) {
      ASSERT_EQ(aantal(QString::fromUtf8(g.tekst)), 1);
      // The figure is formatted only when the notice shows, from the voltage at that moment.
      EXPECT_TRUE(melding(QString::fromUtf8(g.tekst))->regel(0).contains(QString("(%1 VAC)").arg(g.volt)))
          << alle_regels().toStdString();
    }
  }
}

TEST_F(InvoerGeleiders, SoilResistivityAndDepthRanges) {
  kabel.legwijze = 6;
  kabel.grondweerstand_d = 0.05;
  invoer();
  EXPECT_EQ(kabel.grondweerstand_d, 0.05) << "0.001 is the real limit";
  kabel.grondweerstand_d = 0;
  invoer();
  EXPECT_EQ(kabel.grondweerstand_d, 2.5);

  wis_meldingen();
  kabel.grondkabeldiepte = 0;
  invoer();
  EXPECT_EQ(kabel.grondkabeldiepte, 0) << "a depth of 0 passes";
  EXPECT_EQ(aantal("rather small depth"), 0);

  kabel.grondkabeldiepte = 0.2;
  kabel.grondweerstand_d = 2.5;
  invoer();
  ASSERT_EQ(aantal("rather small depth"), 1);
  EXPECT_TRUE(melding("rather small depth")->regel(0).contains("(20 cm)"));

  kabel.grondkabeldiepte = 31;
  invoer();
  EXPECT_EQ(kabel.grondkabeldiepte, 0.6);
}

TEST_F(InvoerGeleiders, AirFlowSettingIsSwitchedOffForAGroundCable) {
  kabel.legwijze = 6;
  kabel.aantalbanen_ernaastonder_welgeenluchtstroom = -1;
  invoer();
  EXPECT_EQ(kabel.aantalbanen_ernaastonder_welgeenluchtstroom, 0);
  kabel.legwijze = 5;
  kabel.aantalbanen_ernaastonder_welgeenluchtstroom = 1;
  invoer();
  EXPECT_EQ(kabel.aantalbanen_ernaastonder_welgeenluchtstroom, 1) << "only in the ground";
}

TEST_F(InvoerGeleiders, ScreenedSingleCoreTipShowsEveryRunUntilSwitchedOff) {
  kabel.een_aderig = true;
  kabel.afgeschermd = 1;
  kabel.aarde = 0;
  getoond_melding_131 = getoond_tip_024 = 1;
  for (int i = 0; i < 4; ++i) invoer();
  EXPECT_EQ(aantal("shielding of a single-core cable may differ"), 4);
  antwoord(melding_knop2);
  invoer();
  for (int i = 0; i < 4; ++i) invoer();
  EXPECT_EQ(aantal("shielding of a single-core cable may differ"), 5);
  EXPECT_EQ(getoond_tip_023, 1);
}

TEST_F(InvoerGeleiders, FreeSingleCoreOnPostsCannotBeScreened) {
  kabel.kabeltype_volgnr = type_lucht;
  kabel.legwijze = 7;
  kabel.afgeschermd = 2;
  invoer();
  EXPECT_EQ(kabel.afgeschermd, 0);
  ASSERT_EQ(aantal("free single core cable on a electricity post"), 1);
  EXPECT_EQ(melding("free single core")->regel(1),
            "This cable thus cannot be screened, and thus will be set to unscreened now.");
}

TEST_F(InvoerGeleiders, DamagedCableTypeIsRepairedBeforeTheCatalogueIsRead) {
  kabel.kabeltype_volgnr = 5000;
  EXPECT_TRUE(invoer());
  EXPECT_EQ(kabel.kabeltype_volgnr, type_lv);
  EXPECT_EQ(aantal("Kabeltype number out of range."), 1);
}

TEST_F(InvoerGeleiders, HeavierLoadCombinationsAreCheckedInEveryLayingMethod) {
  kabel.schip_intermittend = true;
  kabel.isboegschroef = true;
  kabel.temp_amb = 45;
  invoer();
  EXPECT_EQ(aantal("intermittent operation and at the same time to be used for a short time machine"), 1);
}

TEST_F(InvoerGeleiders, HigherOperatingTemperatureInTheGroundWarnsOfDryingOut) {
  kabel.legwijze = 6;
  kabel.temp_amb = 20;
  kabel.temp_core_maxbedrijfstemp = 80;
  getoond_melding_025 = 1;
  invoer();
  EXPECT_EQ(aantal("danger of drying out"), 1);
  EXPECT_EQ(aantal("This shortens the lifespan!"), 1);
}

// The cable data window offers the manufacturer's screen range (code 50) for every type whose screen is
// free, the general medium-voltage types among them, which have no such range: the fault loop over the
// screen then had no screen size and the run stopped with a program error. The input check falls back to
// the normal range, as the calculation form's screen list does; a type with its own range keeps it.
TEST_F(InvoerGeleiders, ManufacturersScreenRangeNeedsATypeWithOne) {
  circuit.Unet = 10000;
  kabel.kabeltype_volgnr = type_mv;
  kabel.kabeltype_serienr = 200;
  kabel.een_aderig = true;
  kabel.isolatie_extra = true;
  kabel.aarde = 0;
  kabel.nul = 0;
  kabel.afgeschermd = afscherming_per_kabeltype;
  invoer();
  EXPECT_EQ(kabel.afgeschermd, afscherming_HD603);
  EXPECT_EQ(aantal("manufacturer-type specific net cross section range"), 1) << alle_regels().toStdString();

  wis_meldingen();
  kabeltypen.afscherming_aanwezig[type_mv] = afscherming_per_kabeltype;
  kabel.afgeschermd = afscherming_per_kabeltype;
  invoer();
  EXPECT_EQ(kabel.afgeschermd, afscherming_per_kabeltype);
  EXPECT_EQ(aantal("manufacturer-type specific"), 0);
}
