#include "help/helpinfo.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(test_presenter().helptags, (std::vector<QString>{QStringLiteral("tovuprinterlogo.B_test"),
                                                             QStringLiteral("general.normen")}));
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

}  // namespace
