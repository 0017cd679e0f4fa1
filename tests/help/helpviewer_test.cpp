#include <gtest/gtest.h>

#include <QRect>

#include "common/register.h"
#include "common/voortgang.h"
#include "help/afscherming_overzicht.h"
#include "help/helptekst.h"
#include "help/infotekst.h"
#include "helpviewer_hulp.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {
const QStringList voorbeeld = {
    "kop 1", "kop 2", "kop 3", "kop 4", "kop 5", "kop 6",
    "@waitforall", "wordt vervangen",
    "@kabelu1.cbb_type_kabel", "Het kabeltype.", " ", "Na een lege regel.", "",
    "niet getoond",
    "@general.normen ", "met blank in de kop",
    "@general.normen", "De normen.",
    "@general.normen", "tweede item met dezelfde kop",
    "@x", "geen kop: te kort",
    "@general.laatste", "laatste regel van het bestand"};

QStringList tekst_na_kop() {
  // The item text follows the empty line that opens Memo1 and ends before the closing blank line.
  QStringList r = tovuhelp_form.Memo1;
  r.removeFirst();
  r.removeLast();
  return r;
}

class Helpviewer : public HelpViewerTest {
 protected:
  void SetUp() override {
    HelpViewerTest::SetUp();
    map.helptekst(1, voorbeeld);
  }
  void toon(const QString& tag) {
    helpinfo.item_tag = tag;
    toon_help(helptoets_f1);
  }
};

TEST_F(Helpviewer, LooksTagsUpWithoutRegardToCaseAndShowsTheItemToItsEnd) {
  struct Geval {
    const char* tag;
    QStringList tekst;
  } gevallen[] = {
      {"KABELU1.CBB_TYPE_KABEL", {"Het kabeltype.", " ", "Na een lege regel."}},
      {"kabelu1.CbB_type_kabel", {"Het kabeltype.", " ", "Na een lege regel."}},
      {"general.normen ", {"met blank in de kop"}},
      {"general.normen", {"De normen."}},  // the first full match wins
      {"general.laatste", {"laatste regel van het bestand"}},
  };
  for (const Geval& g : gevallen) {
    wis_helpinfo();
    toon(QString::fromUtf8(g.tag));
    EXPECT_EQ(tekst_na_kop(), g.tekst) << g.tag;
  }
  EXPECT_EQ(scherm.modaal, 5) << "every F1 opens the window";
  EXPECT_EQ(tovuhelp_form.Caption, QString(33, ' ') + "Help");
}

TEST_F(Helpviewer, AHeaderOnTheLastLineIsFoundAndAnUnknownTagSaysSoInTheWindow) {
  map.helptekst(1, voorbeeld + QStringList{"@general.kop_op_einde"});
  toon("general.kop_op_einde");
  EXPECT_TRUE(tekst_na_kop().isEmpty());
  EXPECT_EQ(scherm.modaal, 1);

  for (const char* onbekend : {"x", "general.bestaat_niet"}) {
    wis_helpinfo();
    toon(QString::fromUtf8(onbekend));
    EXPECT_TRUE(tovuhelp_form.Memo1_Visible);
    EXPECT_TRUE(tovuhelp_form.Memo1.join(' ').contains(QStringLiteral("no help text for this item yet (") + onbekend));
  }
}

TEST_F(Helpviewer, AMissingHelpFileIsReportedAndOpensNothing) {
  taal_index = 2;
  toon("general.normen");
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith("Datei nicht answesend: "));
  EXPECT_EQ(scherm.modaal, 0);
}

TEST_F(Helpviewer, AFollowedTopicGetsItsHeaderAndUnderline) {
  struct Geval {
    int lengte, prefix, strepen;
  } gevallen[] = {{3, 34, 20}, {30, 34, 51}, {50, 34, 52}, {92, 34, 52}, {93, 6, 80}};
  for (const Geval& g : gevallen) {
    wis_helpinfo();
    helpinfo.item_omschr = QString(g.lengte, 'a');
    toon("general.normen");
    const QStringList& m = tovuhelp_form.Memo1;
    ASSERT_GE(m.size(), 4);
    EXPECT_EQ(m[1], QString(g.prefix, ' ') + "See also for: \"" + helpinfo.item_omschr + "\"");
    EXPECT_EQ(m[2], QString(g.prefix, ' ') + QString(g.strepen, QChar(0x2550))) << g.lengte;
    EXPECT_EQ(m[3], " ");
    EXPECT_EQ(tovuhelp_form.Caption, QString(15, ' ') + "See als for: " + helpinfo.item_omschr);
  }
  // Languages without captions keep the underline but get no see-also line.
  taal_index = 3;
  map.helptekst(3, voorbeeld);
  wis_helpinfo();
  helpinfo.item_omschr = "abc";
  toon("general.normen");
  EXPECT_EQ(tovuhelp_form.Memo1[1], QString(34, ' ') + QString(20, QChar(0x2550)));
}

TEST_F(Helpviewer, RelatedTopicsAreListedInOrderAndASecondF1DropsThem) {
  helpinfo.zie_ook[1].visible = "eerste";
  helpinfo.zie_ook[2].visible = "t";  // one character: not listed
  helpinfo.zie_ook[3].visible = "derde";
  toon("general.normen");
  EXPECT_TRUE(tovuhelp_form.B_zie_ook_Visible);
  EXPECT_FALSE(tovuhelp_form.B_terug_Visible);
  EXPECT_EQ(tovuhelpzieook_form.ListBox1, (QStringList{" eerste", " derde"}));

  toon("general.normen");  // F1 again without leaving the control
  EXPECT_TRUE(tovuhelp_form.B_terug_Visible);
  EXPECT_FALSE(tovuhelp_form.B_zie_ook_Visible);

  wis_helpinfo();
  helpinfo.zie_ook[1].visible = "e";
  helpinfo.zie_ook[2].visible = "tweede";
  toon("general.normen");
  EXPECT_FALSE(tovuhelp_form.B_zie_ook_Visible) << "entry 1 decides";
}

TEST_F(Helpviewer, ChoosingARelatedTopicShowsItInPlaceAndBackReturns) {
  map.plaatje("a.png", 100, 50);
  map.plaatje("b.png", 100, 50);
  for (int n = 1; n <= 3; ++n) {
    helpinfo.zie_ook[n].visible = QStringLiteral("onderwerp %1").arg(n);
    helpinfo.zie_ook[n].link = n == 3 ? "KABELU1.CbB_type_kabel" : "general.normen";
  }
  helpinfo.zie_ook[3].link_image_filenaam[1] = "a.png";
  helpinfo.zie_ook[3].link_image_filenaam[2] = "b.png";
  scherm.keuze = 2;
  scherm.tijdens_modaal = [this] {
    kies_zie_ook();
    EXPECT_EQ(helpinfo.item_tag, "KABELU1.CbB_type_kabel");
    EXPECT_EQ(helpinfo.item_omschr, "onderwerp 3");
    EXPECT_EQ(helpinfo.image_filenaam[2], "b.png");
    EXPECT_TRUE(helpinfo.zie_ook[1].visible.isEmpty());
    EXPECT_EQ(helpinfo.zie_ook[1].link, "general.normen") << "links stay";
    EXPECT_TRUE(tovuhelp_form.B_terug_Visible);
    EXPECT_FALSE(tovuhelp_form.B_zie_ook_Visible);
    EXPECT_TRUE(tovuhelp_form.Memo1.contains("Het kabeltype."));
    EXPECT_TRUE(tovuhelp_form.Image[2].Visible);

    help_B_terugClick();
    EXPECT_EQ(helpinfo.item_tag, "general.normen");
    EXPECT_TRUE(tovuhelp_form.B_zie_ook_Visible);
    EXPECT_FALSE(tovuhelp_form.B_terug_Visible);
  };
  toon("general.normen");
  EXPECT_EQ(scherm.modaal, 1) << "the window is shown once, then updated in place";
  EXPECT_EQ(scherm.bijgewerkt, 2);

  // Closing the picker without a choice changes nothing.
  scherm.keuze = -1;
  scherm.tijdens_modaal = [] {
    const lijstinfoHelp voor = helpinfo;
    kies_zie_ook();
    EXPECT_EQ(helpinfo.item_tag, voor.item_tag);
  };
  toon("general.normen");
}

TEST_F(Helpviewer, PickerRowsAndHeightFollowTheListFont) {
  struct Geval {
    int regels, font, rijen, hoogte;
  } gevallen[] = {{45, 11, 30, 590}, {3, 11, 3, 131}, {45, 13, 20, 480}, {45, 12, 25, 550}, {45, 10, 40, 720}};
  for (const Geval& g : gevallen) {
    tovuhelpzieook_form.ListBox1 = QStringList(g.regels, " x");
    tovuhelpzieook_form.font_grootte = g.font;
    kies_zie_ook();
    EXPECT_EQ(tovuhelpzieook_form.rijen, g.rijen);
    EXPECT_EQ(tovuhelpzieook_form.Height, g.hoogte);
    EXPECT_EQ(tovuhelpzieook_form.Top, std::max(2, 900 - g.hoogte + 45));
  }
}

TEST_F(Helpviewer, PicturesKeepTheirOwnSizesLeaveNoGapsAndAMissingOneIsSkipped) {
  map.plaatje("breed.png", 440, 110);  // 220 x 55
  map.plaatje("hoog.png", 100, 400);   // limited by the height: 44 x 174
  map.plaatje("klein.png", 22, 11);    // 220 x 110
  helpinfo.image_filenaam = {"", "breed.png", "hoog.png", "weg.png", "klein.png", "", ""};
  toon("general.normen");
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(1), "(File: " + map.pad("weg.png") + ")");
  EXPECT_EQ(test_platform().klembord, map.pad("weg.png"));
  const auto& b = scherm.bij_openen.Image;
  EXPECT_TRUE(b[1].Visible && b[2].Visible && b[4].Visible);
  EXPECT_FALSE(b[3].Visible || b[5].Visible || b[6].Visible);
  EXPECT_EQ(QRect(b[1].Left, b[1].Top, b[1].Width, b[1].Height), QRect(11, 0, 220, 55));
  EXPECT_EQ(QRect(b[2].Left, b[2].Top, b[2].Width, b[2].Height), QRect(11, 65, 44, 174));
  EXPECT_EQ(QRect(b[4].Left, b[4].Top, b[4].Width, b[4].Height), QRect(11, 249, 220, 110));
  EXPECT_EQ(scherm.bij_openen.Width, 1266);
  EXPECT_EQ(scherm.bij_openen.Left, 1920 / 2 - 633 - 40);
  EXPECT_EQ(scherm.bij_openen.Height, 880);

  // A missing first picture removes the column; a small screen limits the height.
  wis_helpinfo();
  test_presenter().wis();
  scherm.scherm = QSize(1400, 800);
  helpinfo.image_filenaam[1] = "weg.png";
  toon("general.normen");
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(scherm.bij_openen.Width, 1266 - 252);
  EXPECT_EQ(scherm.bij_openen.P_panel_image_Width, 30);
  EXPECT_EQ(scherm.bij_openen.Height, 720);
}

TEST_F(Helpviewer, ThePictureHintShowsForTwoItemsAfterEachInitialisation) {
  map.plaatje("a.png", 10, 10);
  std::vector<bool> getoond;
  for (int i = 0; i < 3; ++i) {
    wis_helpinfo();
    helpinfo.image_filenaam[1] = "a.png";
    toon("general.normen");
    getoond.push_back(scherm.bij_openen.L_terinfo_klikken_op_plaatjes_Visible);
  }
  EXPECT_EQ(getoond, (std::vector<bool>{true, true, false}));
  init_helpform();
  toon("general.normen");
  EXPECT_TRUE(scherm.bij_openen.L_terinfo_klikken_op_plaatjes_Visible);
}

TEST_F(Helpviewer, FontComesFromTheSettingsAndItsSizeStaysWithinLimits) {
  schrijf_registry_string(registersleutel, "Helptextfontname", "calibri");
  init_helpform();
  EXPECT_EQ(tovuhelp_form.font_naam, "calibri");
  EXPECT_EQ(tovuhelp_form.CbB_font_ItemIndex, 0);

  schrijf_registry_string(registersleutel, "Helptextfontname", "Comic");
  init_helpform();
  EXPECT_EQ(tovuhelp_form.font_naam, "Times New Roman");
  EXPECT_EQ(tovuhelp_form.CbB_font_ItemIndex, 4);

  zoomstap = 1;
  init_helpform();
  EXPECT_EQ(tovuhelp_form.font_grootte, 16);
  help_SPIN_fontsizeUpClick();
  help_SPIN_fontsizeUpClick();
  EXPECT_EQ(tovuhelp_form.font_grootte, 18);
  EXPECT_EQ(lees_registry_string(registersleutel, "Helptextfontsize"), "15");
  zoomstap = 0;

  help_CbB_fontChange(2);
  EXPECT_EQ(lees_registry_string(registersleutel, "Helptextfontname"), "Calibri");

  for (const char* opgeslagen : {"400", "-5", "geen getal"}) {
    schrijf_registry_string(registersleutel, "Helptextfontsize", opgeslagen);
    init_helpform();
    EXPECT_GE(tovuhelp_form.font_grootte, help_min_fontgrootte) << opgeslagen;
    EXPECT_LE(tovuhelp_form.font_grootte, help_max_fontgrootte) << opgeslagen;
  }
  schrijf_registry_string(registersleutel, "Helptextfontsize", "40");
  init_helpform();
  help_SPIN_fontsizeUpClick();
  EXPECT_EQ(tovuhelp_form.font_grootte, 40);
  EXPECT_EQ(lees_registry_string(registersleutel, "Helptextfontsize"), "40");
}

TEST_F(Helpviewer, SearchSelectsEachHitAndStartsAgainFromTheTopAfterTheEnd) {
  tovuhelp_form.Memo1 = {QString(10, '-') + "kabel" + QString(35, '-') + "KABEL"};
  tovuhelp_form.CbB_zoek_Text = "Kabel";
  help_B_zoekClick();  // the first press only opens the box
  EXPECT_TRUE(tovuhelp_form.CbB_zoek_Visible);
  EXPECT_EQ(tovuhelp_form.SelLength, 0);
  help_B_zoekClick();
  EXPECT_EQ(std::pair(tovuhelp_form.SelStart, tovuhelp_form.SelLength), std::pair(10, 5));
  EXPECT_TRUE(tovuhelp_form.B_zoeknext_Visible);
  help_B_zoeknextClick();
  EXPECT_EQ(tovuhelp_form.SelStart, 50);
  help_B_zoeknextClick();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), "Nothing more to be found");
  EXPECT_FALSE(tovuhelp_form.B_zoeknext_Visible);
  EXPECT_EQ(tovuhelp_form.CbB_zoek_Color, kleur_lichtgeel);
  EXPECT_EQ(help_FormKeyDown(114, false), HelpToetsActie::geen);  // F3 past the end
  EXPECT_EQ(tovuhelp_form.SelStart, 10);
}

TEST_F(Helpviewer, KeysOfTheWindow) {
  EXPECT_EQ(help_FormKeyDown(27, false), HelpToetsActie::sluit_venster);
  EXPECT_EQ(help_FormKeyDown(65, true), HelpToetsActie::alles_selecteren);
  EXPECT_EQ(help_FormKeyDown(115, true), HelpToetsActie::sluit_plaatje);
  EXPECT_EQ(help_FormKeyDown(112, false), HelpToetsActie::geen);
  EXPECT_FALSE(tovuhelp_form.CbB_zoek_Visible);
  EXPECT_EQ(help_FormKeyDown(70, true), HelpToetsActie::geen);
  EXPECT_TRUE(tovuhelp_form.CbB_zoek_Visible);
  EXPECT_EQ(tovuhelp_form.focus, HelpFocus::zoekvak);
}

TEST_F(Helpviewer, AllItemsShowTheFileFromItsSeventhLineWithRulesForHeaders) {
  QStringList regels;
  for (int i = 1; i <= 100; ++i) regels << QStringLiteral("regel %1").arg(i);
  regels[20] = "@a";
  regels[21] = "@";
  map.helptekst(1, regels);
  helpinfo.item_tag = "general.normen";
  help_B_allesClick();
  const QStringList& m = tovuhelp_form.Memo1;
  ASSERT_EQ(m.size(), 10 + 3 + 18 + 94);
  EXPECT_EQ(m[10], QString(69, ' ') + "All helpitems are now collected together    ");
  EXPECT_EQ(m[31], "regel 7");
  EXPECT_EQ(m[31 + 14], helpitem_scheiding());
  EXPECT_EQ(m[31 + 15], "@");
  EXPECT_EQ(m.last(), "regel 100");
  EXPECT_TRUE(tovuhelp_form.B_terug_Visible);
  EXPECT_FALSE(tovuhelp_form.B_alles_Visible);
  EXPECT_EQ(test_presenter().voortgang_gesloten, 1);

  // From the main menu's search there is nowhere to go back to.
  tovuhelp_form.B_terug_Visible = false;
  helpinfo.item_tag = "waitforall";
  help_B_allesClick();
  EXPECT_FALSE(tovuhelp_form.B_terug_Visible);
}

TEST_F(Helpviewer, AbbreviationsSkipTheirFirstLine) {
  map.schrijf("abbreviations.dat", "titel\r\nAC  wisselstroom\r\nDC  gelijkstroom");
  help_B_AbbreviationsClick();
  EXPECT_EQ(tovuhelp_form.Memo1, (QStringList{"AC  wisselstroom", "DC  gelijkstroom"}));
  EXPECT_TRUE(tovuhelp_form.B_terug_Visible);
  EXPECT_TRUE(tovuhelp_form.B_alles_Visible);

  map.schrijf("abbreviations.dat", "alleen een titel");
  help_B_AbbreviationsClick();
  EXPECT_TRUE(tovuhelp_form.Memo1.isEmpty());

  QFile::remove(map.pad("abbreviations.dat"));
  tovuhelp_form.B_terug_Visible = false;
  help_B_AbbreviationsClick();
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(tovuhelp_form.B_terug_Visible);
}

TEST_F(Helpviewer, ClearingTheContextHidesTheSearchRow) {
  tovuhelp_form.CbB_zoek_Visible = tovuhelp_form.B_zoeknext_Visible = true;
  tovuhelp_form.B_alles_Visible = false;
  wis_helpinfo();
  EXPECT_FALSE(tovuhelp_form.CbB_zoek_Visible || tovuhelp_form.B_zoeknext_Visible);
  EXPECT_TRUE(tovuhelp_form.B_alles_Visible && tovuhelp_form.B_Abbreviations_Visible);
}

class Afschermingsoverzicht : public HelpViewerTest {};

TEST_F(Afschermingsoverzicht, ChoosesThePictureByMaterialPairAfterTheNoticeOnce) {
  struct Geval {
    KabelMaterialen m;
    const char* paar;
  } gevallen[] = {{{true, false, true, false}, "CuCu"},
                  {{true, false, false, true}, "CuAl"},
                  {{false, true, true, false}, "AlCu"},
                  {{false, true, false, true}, "AlAl"},
                  {{true, true, true, true}, "CuCu"},
                  {{true, false, false, false}, ""}};
  for (const Geval& g : gevallen) EXPECT_EQ(afscherming_materiaalpaar(g.m), QString::fromLatin1(g.paar));

  map.plaatje("Crosssection_mm2_CuAl_overview_de.png", 20, 10);
  int vlag = 0;
  taal_index = 2;
  test_presenter().antwoord(melding_knop2);  // "niet meer tonen"
  toon_info_afscherming_doorsneden({true, false, false, true}, vlag);
  EXPECT_EQ(vlag, 1);
  ASSERT_EQ(test_presenter().plaatjes.size(), 1u);
  EXPECT_EQ(test_presenter().plaatjes[0].bestand, plaatjesmap + "/Crosssection_mm2_CuAl_overview_de.png");
  EXPECT_EQ(test_presenter().plaatjes[0].titel, "Abschirmung Querschnitte");

  toon_info_afscherming_doorsneden({false, false, false, false}, vlag);
  ASSERT_EQ(test_presenter().meldingen.size(), 2u) << "no notice again, only the error";
  EXPECT_EQ(test_presenter().meldingen[1].regel(0), "Für dieses Material gibt es keine Infos");

  taal_index = 4;
  vlag = 0;
  toon_info_afscherming_doorsneden({true, false, true, false}, vlag);
  EXPECT_TRUE(test_presenter().meldingen.back().args.tekst[1][0].startsWith("Next you will be shown")) << "the notice still comes";
  EXPECT_EQ(test_presenter().plaatjes.size(), 1u) << "but no picture in this language";
}

TEST(Infotekst, StartUpGivesItTheDialogColour) {
  infotekst_al_form.Color = kleur_wit;
  zet_kleur_infotekst();
  EXPECT_EQ(infotekst_al_form.Color, 15724527);
}
}  // namespace
