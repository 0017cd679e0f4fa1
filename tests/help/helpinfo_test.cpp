#include "help/helpinfo.h"

#include <gtest/gtest.h>

#include "help/helpverwijzingen.h"
#include "scripted_presenter.h"

namespace {
class Helpcontext : public ::testing::Test {
 protected:
  void SetUp() override { wis_helpinfo(); }
  void TearDown() override { wis_helpinfo(); }
};

TEST_F(Helpcontext, F1ShowsTheHelpOfTheCurrentTag) {
  helpinfo.item_tag = QStringLiteral("tovuprinterlogo.B_test");
  check_helptoets(112);
  helpinfo.item_tag = QStringLiteral("general.normen");
  check_helptoets(112);
  EXPECT_EQ(test_presenter().helptags,
            (std::vector<QString>{QStringLiteral("tovuprinterlogo.B_test"), QStringLiteral("general.normen")}));
}

TEST_F(Helpcontext, OtherKeysDoNothing) {
  helpinfo.item_tag = QStringLiteral("kabelu1.CbB_type_kabel");
  for (int toets : {0, 13, 27, 111, 113, 123, 0x70 + 0x100}) check_helptoets(toets);
  EXPECT_TRUE(test_presenter().helptags.empty());
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.CbB_type_kabel")) << "the context stays";
}

TEST_F(Helpcontext, ClearingEmptiesEveryFieldAndTheBackCopy) {
  helpinfo.item_tag = QStringLiteral("general.skineffekt");
  helpinfo.item_omschr = QStringLiteral("see also");
  helpinfo.image_filenaam[6] = QStringLiteral("Skineffekt2.png");
  helpinfo.zie_ook[70].visible = QStringLiteral("last");
  helpinfo.zie_ook[70].link = QStringLiteral("general.50Hzkabel");
  helpinfo.zie_ook[70].link_image_filenaam[6] = QStringLiteral("x.png");
  helpinfo.eerste_vertoning_geweest = true;
  helpinfo_terug = helpinfo;
  wis_helpinfo();
  for (const lijstinfoHelp* h : {&helpinfo, &helpinfo_terug}) {
    EXPECT_TRUE(h->item_tag.isEmpty());
    EXPECT_TRUE(h->item_omschr.isEmpty());
    EXPECT_TRUE(h->image_filenaam[6].isEmpty());
    EXPECT_TRUE(h->zie_ook[70].visible.isEmpty());
    EXPECT_TRUE(h->zie_ook[70].link.isEmpty());
    EXPECT_TRUE(h->zie_ook[70].link_image_filenaam[6].isEmpty());
    EXPECT_FALSE(h->eerste_vertoning_geweest);
  }
}

TEST_F(Helpcontext, AReferenceReplacesTheWholeContextByItsControl) {
  helpinfo.image_filenaam[1] = QStringLiteral("Skineffekt1.png");
  helpinfo.zie_ook[1].link = QStringLiteral("general.dc-energytranport");
  struct Geval {
    void (*zet)();
    const char* tag;
  };
  const Geval gevallen[] = {
      {zet_helpinfo_kabelu1_cbb_grondweerstand, "kabelu1.CbB_grondweerstand"},
      {zet_helpinfo_kabelu1_cb_dubbele_legwijze, "kabelu1.CB_dubbele_legwijze"},
      {zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp, "kabelu1.CB_corrigerenvoorhogebedrijfstemp"},
      {zet_helpinfo_kabelu1_cb_limiterend, "kabelu1.CB_limiterend"},
      {zet_helpinfo_kabelu1_cb_flexibel, "kabelu1.CB_flexibel"},
      {zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt,
       "Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt"},
      {zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt,
       "Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt"},
  };
  for (const Geval& g : gevallen) {
    g.zet();
    EXPECT_EQ(helpinfo.item_tag, QString::fromLatin1(g.tag));
    EXPECT_TRUE(helpinfo.image_filenaam[1].isEmpty()) << g.tag;
    EXPECT_TRUE(helpinfo.zie_ook[1].link.isEmpty()) << g.tag;
  }
  check_helptoets(112);
  EXPECT_EQ(test_presenter().helptags,
            std::vector<QString>{QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt")});
}
}  // namespace
