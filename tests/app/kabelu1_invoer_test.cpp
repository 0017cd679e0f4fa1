#include "app/kabelu1_invoer.h"

#include <gtest/gtest.h>

#include "model/lijst5.h"

namespace {

TEST(Kabelu1Invoer, TypedNumbersTakeBothDecimalSignsAndReportTextBeyondTheNumber) {
  struct Geval {
    const char* tekst;
    double waarde;
    bool volledig;
  };
  for (const Geval& g :
       {Geval{"1,5", 1.5, true}, Geval{"1o", 10, true}, Geval{" 48.175", 48.175, true},
        Geval{"12x", 12, false}, Geval{"", 0, false}, Geval{"abc", 0, false}, Geval{"-5", -5, true}}) {
    double w = -1;
    EXPECT_EQ(lees_invoer_reeel(QString::fromUtf8(g.tekst), w), g.volledig) << g.tekst;
    EXPECT_DOUBLE_EQ(w, g.waarde) << g.tekst;
  }
  int n = -1;
  EXPECT_FALSE(lees_invoer_geheel(QStringLiteral("12.5"), n));
  EXPECT_EQ(n, 12) << "a whole number is read up to the decimal sign";
}

TEST(Kabelu1Invoer, RealsGoToIntegersHalfToEven) {
  EXPECT_EQ(naar_geheel(22.5), 22);
  EXPECT_EQ(naar_geheel(23.5), 24);
  EXPECT_EQ(naar_geheel(-0.5), 0);
  EXPECT_EQ(naar_geheel(1e30), INT_MAX);
}

TEST(Kabelu1Invoer, LoadTypeListShowsEveryCodeAndKeepsThePhotovoltaicAnd65Codes) {
  struct Geval {
    int code, item, code_daarna;
  };
  for (const Geval& g :
       {Geval{10, 0, 10}, Geval{20, 0, 20}, Geval{50, 1, 50}, Geval{51, 2, 51}, Geval{34, 2, 34},
        Geval{66, 2, 66}, Geval{52, 3, 52}, Geval{71, 3, 71}, Geval{54, 4, 54}, Geval{62, 5, 62},
        Geval{60, 6, 60}, Geval{61, 6, 61}, Geval{65, 2, 65}, Geval{44, 2, 51}, Geval{0, 2, 51},
        Geval{17, 2, 51}, Geval{18, 2, 51}}) {
    int code = g.code;
    EXPECT_EQ(belastingtype_item(code), g.item) << g.code;
    EXPECT_EQ(code, g.code_daarna) << g.code;
  }
  for (int item = 0; item < 7; ++item) {
    int code = belastingtype_naar_circuit(item);
    EXPECT_EQ(belastingtype_item(code), item) << "item " << item << " round trip";
  }
  EXPECT_EQ(belastingtype_naar_circuit(-1), -1);
}

TEST(Kabelu1Invoer, StartingMethodKeepsOlderConverterAndSlipRingCodes) {
  EXPECT_EQ(aanloop_item(40, 0), 3);
  EXPECT_EQ(aanloop_item(43, 0), 3);
  EXPECT_EQ(aanloop_item(42, 0), 4);
  EXPECT_EQ(aanloop_item(35, 0), 6);
  EXPECT_EQ(aanloop_item(13, 0), 6);
  EXPECT_EQ(aanloop_item(10, 1), aanloop_beide_fo_kabels) << "a converter pair on show is the pair item";
  EXPECT_EQ(aanloop_item(11, 0), -1);
  EXPECT_EQ(aanloop_naar_circuit(aanloop_beide_fo_kabels), -1);
}

TEST(Kabelu1Invoer, PhaseListMovesTheVoltageThroughTheSetters) {
  lijst1 c;
  c.acdc_is_ac = true;
  c.fasen_is_3 = true;
  c.Unet = 400;
  zet_aantalfasen(c, 2);
  EXPECT_FALSE(c.acdc_is_ac);
  EXPECT_EQ(c.Unet, 350) << "the peak of the 230 V phase voltage, taken as the usual 350 V DC";
  EXPECT_EQ(aantalfasen_item(c), 2);
  zet_aantalfasen(c, 1);
  EXPECT_TRUE(c.acdc_is_ac);
  EXPECT_TRUE(c.fasen_is_3);
  EXPECT_EQ(c.Unet, 400);
  zet_aantalfasen(c, 0);
  EXPECT_FALSE(c.fasen_is_3);
  EXPECT_EQ(c.Unet, 230);
  EXPECT_EQ(aantalfasen_item(c), 0);
}

TEST(Kabelu1Invoer, ImperialListsKeepTheStandardEntryOfTheLanguage) {
  const QStringList t = imperiale_lijst(Eenheidslijst::temp_panel, QStringLiteral("Standaard"));
  EXPECT_EQ(t.size(), 17);
  EXPECT_EQ(t.first(), QStringLiteral("Standaard"));
  EXPECT_EQ(t.at(1), QStringLiteral(" 20"));
  EXPECT_EQ(imperiale_lijst(Eenheidslijst::kabel_lengte, QString()).size(), 29);
}

}  // namespace
