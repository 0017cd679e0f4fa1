// Input check and checks after sizing, by hand: the low-voltage tip kept per module, the help of the DC
// and limiting-breaker notices, and the case boundaries, kinds and focus of the plainer notices.
#include "help/helpinfo.h"
#include "invoercontrole_test_opbouw.h"
#include "model/registerdefaults.h"

using InvoerHandB = ControleOpbouw;

namespace {
const QString laagspanningstip = QStringLiteral("relative low voltage");
}

// 230 V over 300 m (230 / 300 below 1.05) at 20 A: each module has its own "niet meer tonen".
TEST_F(InvoerHandB, LowVoltageTipIsSwitchedOffPerModule) {
  circuit.fasen_is_3 = false;
  circuit.Unet = 230;
  kabel.stroomvoerendeaders = 2;
  kabel.lengte = 300;
  kabel.dumax = 5;
  circuit.nom_stroom = 20;
  antwoord(melding_knop2);
  invoer(1, 0);
  ASSERT_EQ(aantal(laagspanningstip), 1) << alle_regels().toStdString();
  EXPECT_EQ(melding(laagspanningstip)->antwoord, melding_knop2);
  invoer(1, 0);
  EXPECT_EQ(aantal(laagspanningstip), 1) << "switched off in module 1";
  invoer(3, 32);
  invoer(4, 41);
  EXPECT_EQ(aantal(laagspanningstip), 3) << "modules 3 and 4 keep their own tip";

  zet_tips_uit(false);
  invoer(3, 32);
  EXPECT_EQ(aantal(laagspanningstip), 3) << "tips off: in every module";
  zet_tips_uit(true);
  invoer(1, 0);
  EXPECT_EQ(aantal(laagspanningstip), 4) << "tips on again: in module 1 too";
}

// "open help" of the DC notices shows the DC topic with its pictures, and for the current rating on DC
// its four related topics as well.
TEST_F(InvoerHandB, DcHelpShowsItsPicturesAndRelatedTopics) {
  circuit.acdc_is_ac = false;
  circuit.fasen_is_3 = false;
  circuit.Unet = 3000;
  kabel.stroomvoerendeaders = 2;
  getoond_melding_007 = getoond_melding_130 = 1;
  getoond_tip_039 = getoond_tip_040 = 1;
  antwoord(melding_knop2);  // "open help" is the second button of the high-voltage error
  invoer();
  EXPECT_EQ(aantal("DC, at a high voltage"), 2) << "asked again after the help";
  ASSERT_EQ(geopende_help().size(), 1u);
  EXPECT_EQ(geopende_help()[0], "general.dc-energytranport");
  EXPECT_EQ(helpinfo.image_filenaam[1], "dc-powerconnection.png");
  EXPECT_EQ(helpinfo.image_filenaam[2], "dc-powerconnection-bipolar.png");
  EXPECT_TRUE(helpinfo.zie_ook[1].link.isEmpty());

  circuit.Unet = 220;
  getoond_tip_040 = 0;
  geopende_help().clear();
  wis_meldingen();
  antwoord(melding_knop3);  // here the third
  invoer();
  EXPECT_EQ(aantal("loaded with a higher or lower current"), 2);
  ASSERT_EQ(geopende_help().size(), 1u);
  EXPECT_EQ(geopende_help()[0], "general.dc-energytranport");
  EXPECT_EQ(helpinfo.image_filenaam[2], "dc-powerconnection-bipolar.png");
  const struct {
    const char *link, *tekst, *plaatje1, *plaatje2;
  } zie_ook[] = {
      {"Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt", "AC circuit breaker in a DC installation",
       "", ""},
      {"general.DC-system", "DC earthing system", "DC-system.png", ""},
      {"general.vlamboog", "arc", "", ""},
      {"general.skineffekt", "skin effect", "Skineffekt1.png", "Skineffekt2.png"},
  };
  for (int n = 1; n <= 4; ++n) {
    const ZieOok& z = helpinfo.zie_ook[n];
    EXPECT_EQ(z.link, zie_ook[n - 1].link) << n;
    EXPECT_EQ(z.visible, zie_ook[n - 1].tekst) << n;
    EXPECT_EQ(z.link_image_filenaam[1], zie_ook[n - 1].plaatje1) << n;
    EXPECT_EQ(z.link_image_filenaam[2], zie_ook[n - 1].plaatje2) << n;
  }
  EXPECT_TRUE(helpinfo.zie_ook[5].link.isEmpty());
}

// The limiting-breaker tip opens its own help, not that of the form field with the same topic.
TEST_F(InvoerHandB, LimitingBreakerTipOpensItsOwnHelp) {
  veiligheid.veiligheidtype_volgnr = automaat;
  veiligheid.limiterend = 2;
  antwoord(melding_knop3);
  invoer();
  EXPECT_EQ(aantal("is limiting or have chosen a limiting type"), 2) << "asked again after the help";
  ASSERT_EQ(geopende_help().size(), 1u);
  EXPECT_EQ(geopende_help()[0], "kabelu1.CB_limiterend");
  EXPECT_EQ(helpinfo.image_filenaam[1], "Zekering_tijdstroomvoorbeeld.png");
  EXPECT_EQ(helpinfo.zie_ook[1].link, "general.limiterend");
}
