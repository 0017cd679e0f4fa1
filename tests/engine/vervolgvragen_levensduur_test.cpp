#include "engine/vervolgvragen_levensduur.h"

#include <gtest/gtest.h>

#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "scripted_presenter.h"
#include "vervolgvragen_test_diensten.h"

namespace {
constexpr int type_nr = 1999;

class Levensduur : public VervolgvragenTest {
 protected:
  void SetUp() override {
    VervolgvragenTest::SetUp();
    temp_was = kabeltypen.kabelmaxbedrijfstemp[type_nr];
    kabeltypen.kabelmaxbedrijfstemp[type_nr] = 70;
    kabel.kabeltype_volgnr = type_nr;
    kabel.temp_core_maxbedrijfstemp = 70;
    kabel.temp_amb = 30;
  }
  void TearDown() override {
    kabeltypen.kabelmaxbedrijfstemp[type_nr] = temp_was;
    VervolgvragenTest::TearDown();
  }
  static WaardeAntwoord tijden(const char* wacht, const char* service, bool ok = true) {
    WaardeAntwoord a;
    a.ok = ok;
    a.teksten[2] = QString::fromLatin1(wacht);
    a.teksten[3] = QString::fromLatin1(service);
    return a;
  }
  lijst2 kabel;
  lijst1 circuit;
  int temp_was = 0;
};

TEST_F(Levensduur, ClearingTheSwitchWritesZeroAndChecksNothing) {
  kabel.korterelevensduur = 1;
  kabel.schip_intermittend = true;
  zet_korterelevensduur(1, 0, QString(), kabel, false);
  EXPECT_EQ(kabel.korterelevensduur, 0);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Levensduur, ShorterLifeResetsARaisedTemperatureBeforeTheCombinationCheck) {
  kabel.temp_core_maxbedrijfstemp = 90;
  kabel.schip_intermittend = true;
  zet_korterelevensduur(1, 0, QString(), kabel, true);
  EXPECT_EQ(kabel.korterelevensduur, 1);
  EXPECT_EQ(kabel.temp_core_maxbedrijfstemp, 70);
  ASSERT_EQ(aantal_meldingen(), 4)
      << "question, temperature notice, reset, and only the ship/shorter-life case";
  EXPECT_EQ(test_presenter().meldingen[0].knop(0), QStringLiteral("shorter"));
  EXPECT_EQ(regel(1, 0),
            QStringLiteral(
                "Please remember that the operating temperature of the cable can be unexpectedly high."));
  EXPECT_EQ(regel(2, 1), QStringLiteral("The maximum operating temperature is therefore set to default."));
  EXPECT_TRUE(regel(3, 0).endsWith(QStringLiteral("but at the same time a shorter life span is allowed.")));
  EXPECT_EQ(regel(3, 1),
            QStringLiteral("Both at the same time is not intended and may lead to too high an operating "
                           "temperature."));
}

TEST_F(Levensduur, LongerLifeNeitherWarnsNorResets) {
  kabel.temp_core_maxbedrijfstemp = 90;
  test_presenter().antwoord(7);
  zet_korterelevensduur(1, 0, QString(), kabel, true);
  EXPECT_EQ(kabel.korterelevensduur, 2);
  EXPECT_EQ(kabel.temp_core_maxbedrijfstemp, 90);
  EXPECT_EQ(aantal_meldingen(), 1);
}

TEST_F(Levensduur, CancelWritesZeroButStillChecksTheCombinations) {
  kabel.schip_intermittend = true;
  kabel.isboegschroef = true;
  test_presenter().antwoord(2);
  zet_korterelevensduur(1, 0, QString(), kabel, true);
  EXPECT_EQ(kabel.korterelevensduur, 0);
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_TRUE(
      regel(1, 0).startsWith(QStringLiteral("You have set the cable to be more heavily loaded because of "
                                            "intermittent operation")));
}

struct Geval {
  const char* naam;
  void (*zet)(lijst2&);
  int* vlag;
  const char* begin;
  int focus;
};

class Combinaties : public Levensduur, public ::testing::WithParamInterface<Geval> {};

TEST_P(Combinaties, EachPairShowsItsOwnWarningOnceUntilNotAgain) {
  const Geval g = GetParam();
  g.zet(kabel);
  test_presenter().antwoord(7);
  meld_verhoogde_belasting_combinaties(1, 0, QString(), kabel);
  ASSERT_EQ(aantal_meldingen(), 1) << g.naam;
  EXPECT_TRUE(regel(0, 0).startsWith(QString::fromUtf8(g.begin))) << g.naam;
  EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, g.focus);
  EXPECT_EQ(*g.vlag, 1);
  meld_verhoogde_belasting_combinaties(1, 0, QString(), kabel);
  EXPECT_EQ(aantal_meldingen(), 1) << "not again";
}

void grond_cyclisch(lijst2& k) {
  k.legwijze = legwijze_D_grond;
  k.grond_intermittend_keuze = 2;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Combinaties,
    ::testing::Values(
        Geval{"ship and bow thruster", [](lijst2& k) { k.schip_intermittend = k.isboegschroef = true; },
              &getoond_melding_120, "You have set the cable to be more heavily loaded", 2},
        Geval{"bow thruster and shorter life",
              [](lijst2& k) {
                k.isboegschroef = true;
                k.korterelevensduur = 1;
              },
              &getoond_melding_124, "You have set that the cable may be subjected to a heavier load", 2},
        Geval{"ship and raised temperature",
              [](lijst2& k) {
                k.schip_intermittend = true;
                k.temp_core_maxbedrijfstemp = 71;
              },
              &getoond_melding_121, "You have set that the cable may be subjected to a heavier load", 2},
        Geval{"cyclic ground and raised temperature",
              [](lijst2& k) {
                grond_cyclisch(k);
                k.temp_core_maxbedrijfstemp = 90;
              },
              &getoond_melding_125,
              "You have set the cable to lie in the ground, and may be calculated for a higher", 1},
        Geval{"cyclic ground and shorter life",
              [](lijst2& k) {
                grond_cyclisch(k);
                k.korterelevensduur = 1;
              },
              &getoond_melding_072,
              "You have set the cable to lie in the ground, and may be calculated for a shorter", 1},
        Geval{"cyclic ground and bow thruster",
              [](lijst2& k) {
                grond_cyclisch(k);
                k.isboegschroef = true;
              },
              &getoond_melding_123, "Notice that you have set the cable to be in the ground", 1},
        Geval{"shorter life and raised temperature",
              [](lijst2& k) {
                k.korterelevensduur = 1;
                k.temp_core_maxbedrijfstemp = 90;
              },
              &getoond_melding_122, "You have set a higher maximum operating temperature", 1},
        Geval{"cyclic ground and the ground correction",
              [](lijst2& k) {
                grond_cyclisch(k);
                k.corrigerenvoorhogebedrijfstemp = true;
              },
              &getoond_melding_071, "You have set the cable to lie in the ground, not to reach too high",
              2}));

TEST_F(Levensduur, SeveralPairsWarnOneAfterTheOtherInTheirOrder) {
  kabel.schip_intermittend = kabel.isboegschroef = true;
  kabel.korterelevensduur = 1;
  kabel.temp_core_maxbedrijfstemp = 90;
  meld_verhoogde_belasting_combinaties(1, 0, QString(), kabel);
  ASSERT_EQ(aantal_meldingen(), 4);
  EXPECT_TRUE(regel(0, 0).contains(QStringLiteral("short time machine")));
  EXPECT_TRUE(regel(1, 0).endsWith(QStringLiteral("shorter life span is allowed.")));
  EXPECT_TRUE(regel(2, 0).endsWith(QStringLiteral("higher operating temperature allowed.")));
  EXPECT_TRUE(regel(3, 0).startsWith(QStringLiteral("You have set a higher maximum operating temperature")));
}

TEST_F(Levensduur, ShipServiceOfMoreThanAnHourIsAcceptedWithAWarningAndOffersFortyFiveDegrees) {
  kabel.temp_amb = 44;
  test_presenter().antwoord_waarde(tijden(" 10", "61"));
  test_presenter().antwoord(1);
  test_presenter().antwoord(2);  // Aanpassen
  EXPECT_TRUE(opvragen_schip_intermittend(1, 0, QString(), circuit, kabel));
  EXPECT_TRUE(kabel.schip_intermittend);
  EXPECT_EQ(kabel.schip_intermittend_tp, 10);
  EXPECT_EQ(kabel.schip_intermittend_ts, 61);
  EXPECT_EQ(kabel.temp_amb, 45);
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(regel(0, 0),
            QStringLiteral("Beware that the time that the cable is loaded is intended to be a maximum of "
                           "one hour. Set os now 61 minutes."));
  EXPECT_EQ(regel(1, 1), QStringLiteral("Shall Ampora adjust the ambient temperatur now?"));
}

TEST_F(Levensduur, ShipServiceAtFortyFiveDegreesAsksNothingMore) {
  kabel.temp_amb = 45;
  kabel.schip_intermittend_tp = 5;
  kabel.schip_intermittend_ts = 20;
  EXPECT_TRUE(opvragen_schip_intermittend(1, 0, QString(), circuit, kabel));
  EXPECT_EQ(aantal_meldingen(), 0);
  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);
  EXPECT_EQ(test_presenter().waardevragen[0].CbB_edit2.text, QStringLiteral(" 5"));
  EXPECT_EQ(test_presenter().waardevragen[0].CbB_edit3.text, QStringLiteral(" 20"));
}

struct Onbruikbaar {
  const char* wacht;
  const char* service;
  bool ok;
};
class ShipServiceUit : public Levensduur, public ::testing::WithParamInterface<Onbruikbaar> {};

TEST_P(ShipServiceUit, ATimeThatIsNoNumberOrACancelLeavesTheServiceOffSilently) {
  kabel.schip_intermittend = true;
  kabel.schip_intermittend_ts = 20;
  test_presenter().antwoord_waarde(tijden(GetParam().wacht, GetParam().service, GetParam().ok));
  EXPECT_FALSE(opvragen_schip_intermittend(1, 0, QString(), circuit, kabel));
  EXPECT_FALSE(kabel.schip_intermittend);
  EXPECT_EQ(kabel.schip_intermittend_ts, 20);
  EXPECT_EQ(aantal_meldingen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Invoer, ShipServiceUit,
                         ::testing::Values(Onbruikbaar{"tien", "30", true}, Onbruikbaar{"10", "2.5", true},
                                           Onbruikbaar{"10", "30", false}));
}  // namespace
