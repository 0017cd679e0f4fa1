#include "engine/vervolgvragen_brand.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "vervolgvragen_test_diensten.h"

namespace {
constexpr int type_nr = 1999;

class Brand : public VervolgvragenTest {
 protected:
  void SetUp() override {
    VervolgvragenTest::SetUp();
    fb_was = kabeltypen.functiebehoud[type_nr];
    kabeltypen.functiebehoud[type_nr] = 0;
    kabel.kabeltype_volgnr = type_nr;
  }
  void TearDown() override {
    kabeltypen.functiebehoud[type_nr] = fb_was;
    VervolgvragenTest::TearDown();
  }
  static WaardeAntwoord rijen(std::map<int, QString> teksten, bool ok = true) {
    WaardeAntwoord a;
    a.ok = ok;
    a.teksten = std::move(teksten);
    return a;
  }
  lijst2 kabel;
  int fb_was = 0;
};

TEST_F(Brand, SwitchingOffWritesZero) {
  kabel.is_fb = 60;
  opvragen_kabel_voor_functiebehoud(1, kabel, false);
  EXPECT_EQ(kabel.is_fb, 0);
  EXPECT_TRUE(test_presenter().waardevragen.empty());
}

TEST_F(Brand, OkStoresDurationPartAndBothChecks) {
  kabel.fb_deel = 10;
  kabel.dumax = 5;
  test_presenter().antwoord_waarde(rijen({{1, QStringLiteral(" 60")},
                                          {2, QStringLiteral("20")},
                                          {3, QStringLiteral(" yes")},
                                          {4, QStringLiteral(" no")}}));
  opvragen_kabel_voor_functiebehoud(1, kabel, true);
  EXPECT_EQ(kabel.is_fb, 60);
  EXPECT_EQ(kabel.fb_deel, 20);
  EXPECT_TRUE(kabel.fb_spanningsverlieshandhaventijdensbrand);
  EXPECT_FALSE(kabel.fb_kortsluitlengtehandhaventijdensbrand);

  const WaardeopvragenVenster& v = test_presenter().waardevragen.at(0);
  EXPECT_EQ(v.Caption.trimmed(), QStringLiteral("Adjustments cable with functional preservation"));
  EXPECT_EQ(v.CbB_edit1.items, (QStringList{" 0", " 30", " 60", " 90"}));
  EXPECT_EQ(v.CbB_edit2.text, QStringLiteral(" 10"));
  EXPECT_EQ(v.CbB_edit3.items, (QStringList{" yes", " no"}));
  EXPECT_EQ(v.L_links[3].tekst, QStringLiteral("Also preserve voltageloss (=max 5.0%) during fire"));
  EXPECT_EQ(v.focus_rij, 1);
}

TEST_F(Brand, CancelLeavesTheExistingSettingAsItWas) {
  kabel.is_fb = 99;
  kabel.fb_deel = 40;
  test_presenter().antwoord_waarde(rijen({{1, QStringLiteral(" 90")}, {2, QStringLiteral(" 80")}}, false));
  opvragen_kabel_voor_functiebehoud(1, kabel, true);
  EXPECT_EQ(test_presenter().waardevragen.at(0).CbB_edit1.text, QStringLiteral(" 0")) << "99 opens as 0";
  EXPECT_EQ(kabel.is_fb, 99);
  EXPECT_EQ(kabel.fb_deel, 40);
}

TEST_F(Brand, PartInTheFireOutsideZeroToHundredPercentIsRefused) {
  struct Geval {
    const char* tekst;
    int fb_deel;
    int meldingen;
  };
  for (const Geval& g : {Geval{"150", 40, 1}, Geval{"-20", 40, 1}, Geval{"100", 100, 0}, Geval{" 0", 0, 0}}) {
    SCOPED_TRACE(g.tekst);
    kabel.fb_deel = 40;
    test_presenter().meldingen.clear();
    test_presenter().antwoord_waarde(rijen({{1, QStringLiteral(" 60")}, {2, QString::fromLatin1(g.tekst)}}));
    opvragen_kabel_voor_functiebehoud(1, kabel, true);
    EXPECT_EQ(kabel.fb_deel, g.fb_deel);
    EXPECT_EQ(kabel.is_fb, 60);
    ASSERT_EQ(aantal_meldingen(), g.meldingen);
    if (g.meldingen) {
      EXPECT_TRUE(regel(0, 0).contains(QStringLiteral("between 0 and 100 %"))) << regel(0, 0).toStdString();
    }
  }
}

// A time below E30 is no rating: the switch would read off while the run heats a part of the cable
// anyway (-30 took that part at the ambient, cooler than in use, and lowered the drop). The rated classes
// end at E120; 150 left the cable request without a class.
TEST_F(Brand, FireDurationOutsideTheRatedClassesIsRefused) {
  struct Geval {
    const char* tekst;
    int is_fb;
    int meldingen;
  };
  for (const Geval& g : {Geval{"-30", 60, 1}, Geval{"10", 60, 1}, Geval{"29", 60, 1}, Geval{"150", 60, 1},
                         Geval{"45", 45, 0}, Geval{"120", 120, 0}, Geval{" 0", 0, 0}}) {
    SCOPED_TRACE(g.tekst);
    kabel.is_fb = 60;
    kabel.fb_deel = 40;
    test_presenter().meldingen.clear();
    test_presenter().antwoord_waarde(rijen({{1, QString::fromLatin1(g.tekst)}, {2, QStringLiteral("20")}}));
    opvragen_kabel_voor_functiebehoud(1, kabel, true);
    EXPECT_EQ(kabel.is_fb, g.is_fb);
    EXPECT_EQ(kabel.fb_deel, 20);
    ASSERT_EQ(aantal_meldingen(), g.meldingen);
    if (g.meldingen) {
      EXPECT_TRUE(regel(0, 0).contains(QStringLiteral("0 (none) or 30 to 120 minutes, not ") +
                                       QString::fromLatin1(g.tekst)))
          << regel(0, 0).toStdString();
    }
  }
}

class BrandTalen : public Brand, public ::testing::WithParamInterface<int> {};

TEST_P(BrandTalen, OkKeepsTheTickedChecksInEveryLanguage) {
  taal_index = GetParam();
  for (bool aan : {true, false}) {
    kabel.fb_spanningsverlieshandhaventijdensbrand = aan;
    kabel.fb_kortsluitlengtehandhaventijdensbrand = !aan;
    opvragen_kabel_voor_functiebehoud(1, kabel, true);
    EXPECT_EQ(kabel.fb_spanningsverlieshandhaventijdensbrand, aan);
    EXPECT_EQ(kabel.fb_kortsluitlengtehandhaventijdensbrand, !aan);
  }
  EXPECT_FALSE(test_presenter().waardevragen.at(0).L_links[1].tekst.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Talen, BrandTalen, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(Brand, GermanJaCountsAsYesAndNeinAsNo) {
  taal_index = 2;
  test_presenter().antwoord_waarde(rijen({{3, QStringLiteral(" ja")}, {4, QStringLiteral(" nein")}}));
  opvragen_kabel_voor_functiebehoud(1, kabel, true);
  EXPECT_TRUE(kabel.fb_spanningsverlieshandhaventijdensbrand);
  EXPECT_FALSE(kabel.fb_kortsluitlengtehandhaventijdensbrand);
}

TEST_F(Brand, NoFireResistanceOnAFireResistantTypeIsRemarkedUntilNotAgain) {
  kabeltypen.functiebehoud[type_nr] = 90;
  kabel.is_fb = 90;
  test_presenter().antwoord_waarde(rijen({{1, QStringLiteral(" 0")}}));
  test_presenter().antwoord(7);
  opvragen_kabel_voor_functiebehoud(1, kabel, true);
  EXPECT_EQ(kabel.is_fb, 0);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0),
            QStringLiteral("Remark: You unselected for functional preservation, aber the cable type is "
                           "still of type functional preservation!"));
  EXPECT_EQ(getoond_melding_035, 1);
}

TEST_F(Brand, ExQueryActsOnlyInAnExZoneAndCancelClearsIt) {
  opvragen_kabel_voor_EX(1, 0, QString(), kabel);
  EXPECT_TRUE(test_presenter().waardevragen.empty());

  kabel.EX_ja = true;
  kabel.EX_Tnr = 4;
  test_presenter().antwoord_waarde(rijen({}, false));
  opvragen_kabel_voor_EX(1, 0, QString(), kabel);
  EXPECT_FALSE(kabel.EX_ja);
  EXPECT_EQ(kabel.EX_Tnr, 4);
  EXPECT_EQ(test_presenter().waardevragen.at(0).CbB_edit1.text, QStringLiteral(" T4 (>=135 °C)"));
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Brand, AnUnscreenedExCableGetsTheTipOncePerConfirmation) {
  kabel.EX_ja = true;
  kabel.afgeschermd = 0;
  for (int keer = 1; keer <= 3; ++keer) {
    WaardeAntwoord a;
    a.indexen[1] = 2;
    test_presenter().antwoord_waarde(a);
    opvragen_kabel_voor_EX(1, 0, QString(), kabel);
    EXPECT_EQ(aantal_meldingen(), keer);
  }
  EXPECT_EQ(kabel.EX_Tnr, 3);
  EXPECT_EQ(regel(0, 1), QStringLiteral("Shall Ampora set this?"));
}

TEST_F(Brand, ATypedClassThatIsNoItemStoresClassZero) {
  kabel.EX_ja = true;
  kabel.afgeschermd = 1;
  kabel.EX_Tnr = 2;
  test_presenter().antwoord_waarde(rijen({{1, QStringLiteral("T9")}}));
  opvragen_kabel_voor_EX(1, 0, QString(), kabel);
  EXPECT_EQ(kabel.EX_Tnr, 0);
  EXPECT_TRUE(kabel.EX_ja);
}

TEST_F(Brand, TheSecondStepSetsTheDefaultScreenAndKeepsTheEarth) {
  kabel.EX_ja = true;
  kabel.aarde = 1;
  land_index = 1;
  getoond_tip_009 = 2;  // the shared question was shown just now elsewhere
  test_presenter().antwoord(2);
  opvragen_kabel_voor_EX(1, 0, QString(), kabel);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(kabel.afgeschermd, 2);
  EXPECT_EQ(kabel.aarde, 1);
  EXPECT_EQ(getoond_tip_009, 2);
}

TEST_F(Brand, InTheNetworkModuleTheExTipHasOneLineAndTwoButtons) {
  kabel.EX_ja = true;
  getoond_tip_009 = 2;
  opvragen_kabel_voor_EX(module_netwerk, 0, QString(), kabel);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 1).isEmpty());
  EXPECT_TRUE(test_presenter().meldingen[0].knop(2).isEmpty());
}

TEST_F(Brand, ArcFlashPrintQuestionFollowsTheSwitchAndNotAgainTurnsPrintingOff) {
  bool printen = true;
  test_presenter().antwoord(7);
  vraag_vlamboog_printen(printen);
  EXPECT_FALSE(printen);
  EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, 1);

  test_presenter().antwoord(1);
  vraag_vlamboog_printen(printen);
  EXPECT_TRUE(printen);
  EXPECT_EQ(test_presenter().meldingen[1].getoond.focus, 2);

  test_presenter().antwoord(2);
  vraag_vlamboog_printen(printen);
  EXPECT_FALSE(printen);
  EXPECT_EQ(getoond_melding_161, 1);

  printen = true;
  vraag_vlamboog_printen(printen);
  EXPECT_TRUE(printen);
  EXPECT_EQ(aantal_meldingen(), 3);
}
}  // namespace
