#include "engine/vervolgvragen_afscherming.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "vervolgvragen_test_diensten.h"

namespace {
constexpr int type_nr = 1999;

class Afscherming : public VervolgvragenTest {
 protected:
  void SetUp() override {
    VervolgvragenTest::SetUp();
    scherm_was = kabeltypen.afscherming_aanwezig[type_nr];
    kabeltypen.afscherming_aanwezig[type_nr] = 0;
    getoond_melding_afscherming_uit = 0;
    kabel.kabeltype_volgnr = type_nr;
  }
  void TearDown() override {
    kabeltypen.afscherming_aanwezig[type_nr] = scherm_was;
    getoond_melding_afscherming_uit = 0;
    VervolgvragenTest::TearDown();
  }
  static int nr_van(double mm2) {
    for (int n = 1; n <= max_doorsneden; ++n)
      if (doorsneden[n] == mm2) return n;
    return 0;
  }
  static WaardeAntwoord antwoord(std::map<int, QString> teksten, bool ok = true) {
    WaardeAntwoord a;
    a.ok = ok;
    a.teksten = std::move(teksten);
    return a;
  }
  lijst2 kabel;
  int scherm_was = 0;
};

TEST_F(Afscherming, NoChoiceChangesNothingAndNoScreenStillWarnsForAScreenedType) {
  kabel.afgeschermd = 2;
  EXPECT_FALSE(zet_afscherming(-1, kabel));
  EXPECT_EQ(kabel.afgeschermd, 2);

  kabeltypen.afscherming_aanwezig[type_nr] = 1;
  enkel_kabel = kabel;
  EXPECT_TRUE(zet_afscherming(0, enkel_kabel));
  EXPECT_EQ(enkel_kabel.afgeschermd, 0);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(
      regel(0, 0),
      QStringLiteral("Note that the selected cable type has shielding, but you have now turned that off."));
}

struct Terugval {
  int land;
  int code;
};
class FabrikantReeks : public Afscherming, public ::testing::WithParamInterface<Terugval> {};

TEST_P(FabrikantReeks, OnATypeWithoutItFallsBackToTheCountrysDefaultScreen) {
  land_index = GetParam().land;
  EXPECT_TRUE(zet_afscherming(6, kabel));
  EXPECT_EQ(kabel.afgeschermd, GetParam().code);
  ASSERT_GE(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 0).startsWith(QStringLiteral("You have opted for a manufacturer-type specific")));
}

INSTANTIATE_TEST_SUITE_P(Landen, FabrikantReeks,
                         ::testing::Values(Terugval{0, 1}, Terugval{1, 2}, Terugval{2, 2}));

TEST_F(Afscherming, ATypeWithItsOwnRangeKeepsIt) {
  kabeltypen.afscherming_aanwezig[type_nr] = afscherming_per_kabeltype;
  enkel_kabel = kabel;
  zet_afscherming(6, enkel_kabel);
  EXPECT_EQ(enkel_kabel.afgeschermd, afscherming_per_kabeltype);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Afscherming, FixedScreenSizeIsRepairedShownAndChangedWithItsMaterial) {
  kabel.afgeschermdvastedoorsnedemateriaal = QStringLiteral("Cu");
  test_presenter().antwoord(1);  // the repair message
  test_presenter().antwoord(7);  // aanpassen
  WaardeAntwoord a;
  a.indexen[2] = 9;
  a.teksten[3] = QStringLiteral("Al");
  test_presenter().antwoord_waarde(a);
  EXPECT_TRUE(zet_afscherming(5, kabel));

  EXPECT_EQ(kabel.afgeschermd, afscherming_vaste_doorsnede);
  ASSERT_EQ(aantal_meldingen(), 3);
  EXPECT_EQ(regel(0, 0),
            QStringLiteral("Ccross section number of the fixed netto cross section is out of range."));
  EXPECT_EQ(regel(1, 1), QStringLiteral("Kind of materiaal is set to: Cu, cross section: 16.0 mm²."))
      << regel(1, 1).toStdString();
  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);
  const WaardeopvragenVenster& v = test_presenter().waardevragen[0];
  EXPECT_EQ(v.Caption.trimmed(), QStringLiteral("Enter fixed value for the screen"));
  EXPECT_EQ(v.CbB_edit2.itemindex, 10) << "the repaired size is preselected";
  EXPECT_EQ(v.CbB_edit3.items.size(), 10);
  EXPECT_EQ(v.CbB_edit3.text, QStringLiteral("Cu"));
  EXPECT_EQ(kabel.afgeschermdvastedoorsnedenr, 10);
  EXPECT_EQ(kabel.afgeschermdvastedoorsnedemateriaal, QStringLiteral("Al"));
  EXPECT_TRUE(
      regel(2, 0).startsWith(QStringLiteral("You have set the fixed net cross section of the screen to: ")));
}

struct Getypt {
  const char* tekst;
  double mm2;  // the step expected; 0 = the largest
};
class GetypteMaat : public Afscherming, public ::testing::WithParamInterface<Getypt> {};

TEST_P(GetypteMaat, SelectsTheFirstStepThatReachesItAndKeepsTheMaterialText) {
  kabel.afgeschermd = afscherming_vaste_doorsnede;
  kabel.afgeschermdvastedoorsnedenr = 3;
  kabel.afgeschermdvastedoorsnedemateriaal = QStringLiteral("--kiezen--");
  test_presenter().antwoord(7);
  test_presenter().antwoord_waarde(antwoord({{2, QString::fromLatin1(GetParam().tekst)}}));
  opvragen_vaste_doorsnede_afscherming(1, kabel);
  const int verwacht = GetParam().mm2 > 0 ? nr_van(GetParam().mm2) : hoogste_doorsnedenr();
  EXPECT_EQ(kabel.afgeschermdvastedoorsnedenr, verwacht);
  EXPECT_EQ(kabel.afgeschermdvastedoorsnedemateriaal, QStringLiteral("--kiezen--"));
}

INSTANTIATE_TEST_SUITE_P(Maten, GetypteMaat,
                         ::testing::Values(Getypt{"2.5", 2.5}, Getypt{"2,502", 4.0}, Getypt{"5000", 0},
                                           Getypt{"16 mm2", 16.0}));

// The list offers "Si", which no resistivity belongs to, and any name may be typed: the calculation then
// takes the cable type's screen material, and says which. Steel ("Staal") and nothing chosen pass quietly.
TEST_F(Afscherming, AMaterialTheCalculationDoesNotKnowIsNamedWithTheOneItTakes) {
  struct Terug {
    QString was = kabeltypen.afscherming_materiaal[type_nr];
    ~Terug() { kabeltypen.afscherming_materiaal[type_nr] = was; }
  } terug;
  kabeltypen.afscherming_materiaal[type_nr] = QStringLiteral("CU");
  const struct {
    const char* materiaal;
    bool gemeld;
  } gevallen[] = {{"Si", true}, {"koper", true}, {"Staal", false}, {"--kiezen--", false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.materiaal);
    test_presenter().meldingen.clear();
    kabel.afgeschermd = afscherming_vaste_doorsnede;
    kabel.afgeschermdvastedoorsnedenr = 10;
    test_presenter().antwoord(7);
    test_presenter().antwoord_waarde(antwoord({{3, QString::fromUtf8(g.materiaal)}}));
    opvragen_vaste_doorsnede_afscherming(1, kabel);
    EXPECT_EQ(kabel.afgeschermdvastedoorsnedemateriaal, QString::fromUtf8(g.materiaal));
    ASSERT_EQ(aantal_meldingen(), g.gemeld ? 3 : 2);
    if (g.gemeld) {
      EXPECT_EQ(regel(2, 0),
                QStringLiteral("The material %1 is not known to the calculation.").arg(g.materiaal));
      EXPECT_EQ(regel(2, 1),
                QStringLiteral("The screen is calculated with the material of the cable type: CU."));
    }
  }
}

TEST_F(Afscherming, CancellingTheScreenQueryChangesNothing) {
  kabel.afgeschermd = afscherming_vaste_doorsnede;
  kabel.afgeschermdvastedoorsnedenr = 7;
  kabel.afgeschermdvastedoorsnedemateriaal = QStringLiteral("Cu");
  test_presenter().antwoord(7);
  test_presenter().antwoord_waarde(antwoord({{2, QStringLiteral("95")}, {3, QStringLiteral("Fe")}}, false));
  opvragen_vaste_doorsnede_afscherming(1, kabel);
  EXPECT_EQ(kabel.afgeschermdvastedoorsnedenr, 7);
  EXPECT_EQ(kabel.afgeschermdvastedoorsnedemateriaal, QStringLiteral("Cu"));
  EXPECT_EQ(aantal_meldingen(), 1);
}

TEST_F(Afscherming, FixedEarthAndNeutralAreShownAndChangedOnRequest) {
  kabel.aarde = 5;
  kabel.aardevastedoorsnedenr = 6;
  opvragen_vaste_doorsnede_aarde(kabel);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0),
            QStringLiteral("You have opted for a fixed net cross section of the eart conductor."));
  EXPECT_EQ(regel(0, 1), QStringLiteral("Cross section is set to: 1.5 mm².")) << regel(0, 1).toStdString();
  EXPECT_TRUE(test_presenter().waardevragen.empty()) << "only after 'aanpassen'";

  kabel.nul = 5;
  kabel.nulvastedoorsnedenr = 6;
  test_presenter().antwoord(7);
  WaardeAntwoord a;
  a.indexen[2] = 11;
  test_presenter().antwoord_waarde(a);
  opvragen_vaste_doorsnede_nul(kabel);
  EXPECT_EQ(kabel.nulvastedoorsnedenr, 12);
  ASSERT_EQ(aantal_meldingen(), 3);
  EXPECT_EQ(test_presenter().meldingen[1].knop(0), QStringLiteral("&OK"));
  EXPECT_EQ(test_presenter().waardevragen[0].Caption.trimmed(),
            QStringLiteral("Enter fixed value for the neutral conductor"));
  EXPECT_TRUE(
      regel(2, 0).startsWith(QStringLiteral("You have set the fixed net cross section of the neutral")));

  kabel.aarde = 1;
  opvragen_vaste_doorsnede_aarde(kabel);
  EXPECT_EQ(aantal_meldingen(), 3) << "not a fixed size";
}

struct MinMax {
  bool corrigeer_max;
  int min, max;
  bool in_orde;
  int min_na, max_na;
};
class MinMaxDoorsnede : public Afscherming, public ::testing::WithParamInterface<MinMax> {};

TEST_P(MinMaxDoorsnede, KeepsTheSmallestBelowTheLargest) {
  const MinMax m = GetParam();
  kabel.doorsnedemin_gekozen = m.min;
  kabel.doorsnedemax_gekozen = m.max;
  EXPECT_EQ(check_min_max_doorsnede(m.corrigeer_max, kabel), m.in_orde);
  EXPECT_EQ(kabel.doorsnedemin_gekozen, m.min_na);
  EXPECT_EQ(kabel.doorsnedemax_gekozen, m.max_na);
  EXPECT_EQ(aantal_meldingen(), m.in_orde ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Paren, MinMaxDoorsnede,
                         ::testing::Values(MinMax{false, 7, 5, false, 4, 5}, MinMax{false, 0, 5, true, 1, 5},
                                           MinMax{false, 3, 1, false, 1, 1}, MinMax{true, 3, 40, true, 3, 31},
                                           MinMax{true, 7, 2, false, 7, 8},
                                           MinMax{true, 31, 30, false, 31, 31}));

struct Flexibel {
  int code;
  bool tip;
};
class SuperStranded : public Afscherming, public ::testing::WithParamInterface<Flexibel> {};

TEST_P(SuperStranded, ExplainsTheMarkingForStrandedAndFlexibleConductors) {
  kabel.flexibel = GetParam().code;
  meld_super_stranded(kabel);
  EXPECT_EQ(aantal_meldingen(), GetParam().tip ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Klassen, SuperStranded,
                         ::testing::Values(Flexibel{0, false}, Flexibel{1, true}, Flexibel{2, true},
                                           Flexibel{21, true}, Flexibel{5, true}, Flexibel{6, true}));

TEST_F(Afscherming, SuperStrandedHelpReturnsToTheNoticeUntilNotAgain) {
  kabel.flexibel = 21;
  test_presenter().antwoord(2);
  test_presenter().antwoord(7);
  meld_super_stranded(kabel);
  EXPECT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(test_presenter().helptags, std::vector<QString>{QStringLiteral("kabelu1.CB_flexibel")});
  EXPECT_EQ(getoond_tip_068, 1);
  meld_super_stranded(kabel);
  EXPECT_EQ(aantal_meldingen(), 2);
}
}  // namespace
