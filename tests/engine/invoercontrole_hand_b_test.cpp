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

// One notice of the input check: what the case sets, the text it shows (or not), its kind and focus.
struct InvoerAdviesGeval {
  const char* naam;
  void (*zet)(lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
  const char* tekst;
  bool toont;
  int soort;
  int focus;
};

class InvoerAdvies : public ControleOpbouw, public ::testing::WithParamInterface<InvoerAdviesGeval> {
 public:
  using ControleOpbouw::automaat;
  using ControleOpbouw::inverse;
  using ControleOpbouw::type_lucht;
};

TEST_P(InvoerAdvies, ShowsExactlyAtItsBoundary) {
  const InvoerAdviesGeval& g = GetParam();
  g.zet(circuit, kabel, veiligheid);
  invoer();
  const QString tekst = QString::fromUtf8(g.tekst);
  ASSERT_EQ(aantal(tekst), g.toont ? 1 : 0) << alle_regels().toStdString();
  if (!g.toont) return;
  const OpgenomenMelding* m = melding(tekst);
  EXPECT_EQ(m->args.soort, g.soort);
  EXPECT_EQ(m->args.focus, g.focus);
}

constexpr const char* zon = "heats up extra due to the sun. Please ensure that it is not double-edged.";
constexpr const char* gereduceerde_nul =
    "The Harmonics part is greater then 15% so a full neutral conductor should be present";
constexpr const char* grote_nul = "Remind that when the higher harmonics part is greater than 33%, ";
constexpr const char* lage_spanning = "You entered a rather low voltage.";
constexpr const char* bovenlijn = "You chosed a cable for in the air on posts: overhead lines.";
constexpr const char* harmonischen_bereik =
    "but  must be between 0 to 99 %, and will now be corrected to zero.";
constexpr const char* begrenzend =
    "You have set that the circuit breaker is limiting or have chosen a limiting";
constexpr const char* compensatie = "You have set the protection device as non-temperature compensated.";
constexpr const char* verdubbeld = "The previous protection device was type fuse and due to limited sizes";
constexpr const char* inverse_thermisch =
    "A protection device type with an inverse-time characteristic is normally calculated on the design";

INSTANTIATE_TEST_SUITE_P(Grenzen, InvoerAdvies,
                         ::testing::Values(InvoerAdviesGeval{"BlackSheathAt41",
                                                             [](lijst1&, lijst2& k, lijst5&) {
                                                               k.manteleigenschappen.mantelkleur = 4;
                                                               k.temp_amb = 41;
                                                             },
                                                             zon, true, melding_waarschuwing, 2},
                                           InvoerAdviesGeval{"WhiteSheathAt40",
                                                             [](lijst1&, lijst2& k, lijst5&) {
                                                               k.manteleigenschappen.mantelkleur = 6;
                                                               k.temp_amb = 40;
                                                             },
                                                             zon, false, 0, 0},
                                           InvoerAdviesGeval{"ReducedNeutralAt15Percent",
                                                             [](lijst1&, lijst2& k, lijst5&) {
                                                               k.nul = 2;
                                                               k.harmonischen = 15;
                                                             },
                                                             gereduceerde_nul, true, melding_waarschuwing, 2},
                                           InvoerAdviesGeval{"ReducedNeutralAt14Percent",
                                                             [](lijst1&, lijst2& k, lijst5&) {
                                                               k.nul = 2;
                                                               k.harmonischen = 14;
                                                             },
                                                             gereduceerde_nul, false, 0, 0},
                                           InvoerAdviesGeval{"ReducedNeutralAt33PercentGetsTheOtherNotice",
                                                             [](lijst1&, lijst2& k, lijst5&) {
                                                               k.nul = 2;
                                                               k.harmonischen = 33;
                                                             },
                                                             gereduceerde_nul, false, 0, 0},
                                           InvoerAdviesGeval{
                                               "FullNeutralAt33Percent",
                                               [](lijst1&, lijst2& k, lijst5&) { k.harmonischen = 33; },
                                               grote_nul, true, melding_waarschuwing, 2},
                                           InvoerAdviesGeval{
                                               "FullNeutralAt32Percent",
                                               [](lijst1&, lijst2& k, lijst5&) { k.harmonischen = 32; },
                                               grote_nul, false, 0, 0},
                                           InvoerAdviesGeval{"SinglePhaseNeutralAt40Percent",
                                                             [](lijst1& c, lijst2& k, lijst5&) {
                                                               c.fasen_is_3 = false;
                                                               k.stroomvoerendeaders = 2;
                                                               k.harmonischen = 40;
                                                             },
                                                             grote_nul, false, 0, 0},
                                           InvoerAdviesGeval{"LowVoltage50VIsInformation",
                                                             [](lijst1& c, lijst2& k, lijst5&) {
                                                               c.Unet = 50;
                                                               c.nom_stroom = 22;
                                                               k.dumax = 4;
                                                             },
                                                             lage_spanning, true, melding_info, 2},
                                           InvoerAdviesGeval{"LowVoltage29VIsAWarning",
                                                             [](lijst1& c, lijst2& k, lijst5&) {
                                                               c.Unet = 29;
                                                               c.nom_stroom = 22;
                                                               k.dumax = 4;
                                                             },
                                                             lage_spanning, true, melding_waarschuwing, 2},
                                           InvoerAdviesGeval{"LowVoltageAt21A",
                                                             [](lijst1& c, lijst2& k, lijst5&) {
                                                               c.Unet = 48;
                                                               c.nom_stroom = 21;
                                                               k.dumax = 4;
                                                             },
                                                             lage_spanning, false, 0, 0},
                                           InvoerAdviesGeval{"LowVoltageWithA5PercentDrop",
                                                             [](lijst1& c, lijst2& k, lijst5&) {
                                                               c.Unet = 48;
                                                               c.nom_stroom = 22;
                                                               k.dumax = 5;
                                                             },
                                                             lage_spanning, false, 0, 0},
                                           InvoerAdviesGeval{"OverheadLineOnAWall",
                                                             [](lijst1&, lijst2& k, lijst5&) {
                                                               k.kabeltype_serienr = 300;
                                                               k.kabeltype_volgnr = InvoerAdvies::type_lucht;
                                                             },
                                                             bovenlijn, true, melding_waarschuwing, 1},
                                           InvoerAdviesGeval{"OverheadLineInFreeAir",
                                                             [](lijst1&, lijst2& k, lijst5&) {
                                                               k.kabeltype_serienr = 300;
                                                               k.kabeltype_volgnr = InvoerAdvies::type_lucht;
                                                               k.legwijze = 7;
                                                             },
                                                             bovenlijn, false, 0, 0},
                                           InvoerAdviesGeval{
                                               "Harmonics100Percent",
                                               [](lijst1&, lijst2& k, lijst5&) { k.harmonischen = 100; },
                                               harmonischen_bereik, true, melding_fout, 1},
                                           InvoerAdviesGeval{"HarmonicsMinusOne",
                                                             [](lijst1&,
                                                                lijst2& k, lijst5&) { k.harmonischen = -1; },
                                                             harmonischen_bereik, true, melding_fout, 1},
                                           InvoerAdviesGeval{
                                               "Harmonics99Percent",
                                               [](lijst1&, lijst2& k, lijst5&) { k.harmonischen = 99; },
                                               harmonischen_bereik, false, 0, 0},
                                           InvoerAdviesGeval{"LimitingBreaker",
                                                             [](lijst1&, lijst2&, lijst5& v) {
                                                               v.veiligheidtype_volgnr =
                                                                   InvoerAdvies::automaat;
                                                               v.limiterend = 2;
                                                             },
                                                             begrenzend, true, melding_tip, 2},
                                           InvoerAdviesGeval{
                                               "LimitingFuse",
                                               [](lijst1&, lijst2&, lijst5& v) { v.limiterend = 2; },
                                               begrenzend, false, 0, 0},
                                           InvoerAdviesGeval{
                                               "PanelAt40NotCompensated",
                                               [](lijst1&, lijst2&, lijst5& v) { v.temp_panel = 40; },
                                               compensatie, true, melding_tip, 2},
                                           InvoerAdviesGeval{
                                               "PanelAtTheCalibrationTemperature",
                                               [](lijst1&, lijst2&, lijst5& v) { v.temp_panel = 30; },
                                               compensatie, false, 0, 0},
                                           InvoerAdviesGeval{"PanelAt40Compensated",
                                                             [](lijst1&, lijst2&, lijst5& v) {
                                                               v.temp_panel = 40;
                                                               v.temp_panel_gecompenseerd = 1;
                                                             },
                                                             compensatie, false, 0, 0},
                                           InvoerAdviesGeval{"DoubledFuseNowABreaker",
                                                             [](lijst1&, lijst2&, lijst5& v) {
                                                               v.veiligheidtype_volgnr =
                                                                   InvoerAdvies::automaat;
                                                               v.fuse_plus_automatisch_verhoogd = true;
                                                               v.fuse_plus = 2;
                                                             },
                                                             verdubbeld, true, melding_info, 1},
                                           InvoerAdviesGeval{
                                               "InverseTimeWithoutThermalSetting",
                                               [](lijst1& c, lijst2&, lijst5& v) {
                                                 v.veiligheidtype_volgnr = InvoerAdvies::inverse;
                                                 v.Tr_timeshift = 1;
                                                 v.inversetimetype = 1;
                                                 c.nom_stroom = 20;
                                               },
                                               inverse_thermisch, true, melding_waarschuwing, 2}),
                         [](const ::testing::TestParamInfo<InvoerAdviesGeval>& i) {
                           return std::string(i.param.naam);
                         });

// A doubled fuse that became a breaker is asked about once: the mark of the automatic doubling goes.
TEST_F(InvoerHandB, DoubledFuseMarkIsClearedForABreaker) {
  veiligheid.veiligheidtype_volgnr = automaat;
  veiligheid.fuse_plus_automatisch_verhoogd = true;
  veiligheid.fuse_plus = 2;
  invoer();
  invoer();
  EXPECT_FALSE(veiligheid.fuse_plus_automatisch_verhoogd);
  EXPECT_EQ(aantal(verdubbeld), 1);
}

using ResultaatHandB = ControleOpbouw;

// Cyclic and continuous load at once, and the ship's ambient below 45 °C: notices after sizing that
// leave the calculation running.
TEST_F(ResultaatHandB, GroundLoadContradictionAndShipAmbient) {
  kabel.grond_intermittend_keuze = 1;
  kabel.kontinuebelasting_enmaximaal = 1;
  EXPECT_FALSE(resultaat_stopt());
  const OpgenomenMelding* m = melding("That's a contradiction.");
  ASSERT_TRUE(m) << alle_regels().toStdString();
  EXPECT_EQ(m->args.soort, melding_waarschuwing);
  EXPECT_EQ(m->args.focus, 2);

  wis_meldingen();
  kabel.grond_intermittend_keuze = 0;
  kabel.kabeltype_volgnr = type_user;
  kabeltypen.buitendiameter[type_user][kabel.doorsnedenr] = 20;
  kabel.schip_intermittend = true;
  kabel.schip_intermittend_tp = 50;  // above 3 x 14.0 min for 20 mm
  const struct {
    int temp;
    bool toont;
  } gevallen[] = {{44, true}, {45, false}};
  for (const auto& g : gevallen) {
    getoond_melding_048 = 0;
    wis_meldingen();
    kabel.temp_amb = g.temp;
    EXPECT_FALSE(resultaat_stopt());
    EXPECT_EQ(aantal("on ships usually for the ambient temperature usually 45 °C"), g.toont ? 1 : 0)
        << g.temp << alle_regels().toStdString();
  }
}
