#include "engine/vervolgvragen_beveiliging.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/register.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "vervolgvragen_test_diensten.h"

namespace {
constexpr int type_nr = 1999;

class Beveiliging : public VervolgvragenTest {
 protected:
  void SetUp() override {
    VervolgvragenTest::SetUp();
    soort_was = veiligheidstypen.soort[type_nr];
    limiterend_was = veiligheidstypen.limiterend[type_nr];
    zet_type(soort_automaat_karakteristiek, false);
    veiligheid.veiligheidtype_volgnr = type_nr;
  }
  void TearDown() override {
    veiligheidstypen.soort[type_nr] = soort_was;
    veiligheidstypen.limiterend[type_nr] = limiterend_was;
    VervolgvragenTest::TearDown();
  }
  static void zet_type(int soort, bool limiterend) {
    veiligheidstypen.soort[type_nr] = soort;
    veiligheidstypen.limiterend[type_nr] = limiterend ? 1 : 0;
  }
  static WaardeAntwoord typ(std::map<int, QString> teksten, bool ok = true) {
    WaardeAntwoord a;
    a.ok = ok;
    a.teksten = std::move(teksten);
    return a;
  }
  lijst5 veiligheid;
  int soort_was = 0, limiterend_was = 0;
};

TEST_F(Beveiliging, SwitchingLimitingOffWritesZeroAndAsksNothing) {
  veiligheid.limiterend = 2;
  EXPECT_FALSE(zet_limiterend(false, veiligheid));
  EXPECT_EQ(veiligheid.limiterend, 0);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Beveiliging, EstimatedLimitOnANonLimitingBreakerWarnsTwice) {
  EXPECT_TRUE(zet_limiterend(true, veiligheid));
  EXPECT_EQ(veiligheid.limiterend, 1);
  ASSERT_EQ(aantal_meldingen(), 4);
  EXPECT_EQ(regel(0, 0),
            QStringLiteral("Next, for the limit setting, you may choose from two options hereafter:"));
  EXPECT_EQ(regel(1, 0), QStringLiteral("The circuit breaker limits the prospective short circuit current."));
  EXPECT_EQ(test_presenter().meldingen[1].knop(1), QStringLiteral("set yourself"));
  EXPECT_EQ(
      regel(2, 0),
      QStringLiteral("Please note that the protection device type you selected probably is not limiting."));
  EXPECT_TRUE(
      regel(3, 0).startsWith(QStringLiteral("You have set that the program will calculate the cut-off")));
}

TEST_F(Beveiliging, AFuseIsNeverToldItProbablyDoesNotLimit) {
  zet_type(soort_zekering, false);
  getoond_melding_082 = getoond_melding_081 = 1;
  zet_limiterend(true, veiligheid);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0), QStringLiteral("The fuse limits the prospective short circuit current."));
}

TEST_F(Beveiliging, ClosingTheQuestionWithoutAChoiceLeavesLimitingOffAndSaysSoForALimitingType) {
  zet_type(soort_automaat_karakteristiek, true);
  veiligheid.limiterend = 1;
  test_presenter().antwoord(1);
  test_presenter().antwoord(0);  // closed without a button
  EXPECT_FALSE(zet_limiterend(true, veiligheid)) << "the switch follows the record";
  EXPECT_EQ(veiligheid.limiterend, 0);
  ASSERT_EQ(aantal_meldingen(), 3);
  EXPECT_EQ(regel(2, 0),
            QStringLiteral("Please note that the protection device type you selected is limiting."));
}

TEST_F(Beveiliging, OpenHelpShowsTheLimitingHelpAndAsksAgain) {
  getoond_melding_082 = getoond_melding_081 = 1;
  test_presenter().antwoord(2);
  test_presenter().antwoord(1);
  test_presenter().antwoord(1);
  zet_limiterend(true, veiligheid);
  EXPECT_EQ(regel(0, 0), regel(1, 0));
  EXPECT_EQ(test_presenter().helptags, std::vector<QString>{QStringLiteral("kabelu1.CB_limiterend")});
  EXPECT_EQ(veiligheid.limiterend, 1);
}

struct Limiet {
  const char* getypt;
  bool ok;
  int limiterend;
  double instelling;
  const char* fouttekst;  // part of the error message, or nullptr for none
};
class UserLimiet : public Beveiliging, public ::testing::WithParamInterface<Limiet> {};

TEST_P(UserLimiet, AcceptsFiveTimesTheRatingAndUpAndFallsBackToTheEstimateOtherwise) {
  const Limiet l = GetParam();
  getoond_melding_082 = getoond_melding_146 = getoond_melding_081 = 1;
  veiligheid.limiterend_instelling = 12;
  test_presenter().antwoord(7);
  test_presenter().antwoord_waarde(typ({{2, QString::fromLatin1(l.getypt)}}, l.ok));
  zet_limiterend(true, veiligheid);

  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);
  const WaardeopvragenVenster& v = test_presenter().waardevragen[0];
  EXPECT_EQ(v.Caption.trimmed(), QStringLiteral("Adjust limiting setting of the circuit breaker"));
  EXPECT_EQ(v.CbB_edit2.text, QStringLiteral("12.0"));
  EXPECT_EQ(v.CbB_edit2.items.first(), QStringLiteral(" 10"));
  EXPECT_EQ(v.CbB_edit2.items.last(), QStringLiteral(" 30"));
  EXPECT_FALSE(v.B_cancel_zichtbaar);
  EXPECT_EQ(veiligheid.limiterend, l.limiterend);
  EXPECT_DOUBLE_EQ(veiligheid.limiterend_instelling, l.instelling);
  if (l.fouttekst) {
    ASSERT_EQ(aantal_meldingen(), 2);
    EXPECT_TRUE(regel(1, 0).contains(QString::fromLatin1(l.fouttekst))) << regel(1, 0).toStdString();
  } else {
    EXPECT_EQ(aantal_meldingen(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Waarden, UserLimiet,
                         ::testing::Values(Limiet{" 5", true, 2, 5.0, nullptr},
                                           Limiet{"17,5", true, 2, 17.5, nullptr},
                                           Limiet{"4.9", true, 1, 20.0, "the value you entered is 4.9x)."},
                                           Limiet{"12x", true, 1, 20.0, "the value you entered is 12x)."},
                                           Limiet{"30", false, 1, 20.0, "the value you entered is 12x)."}));

TEST_F(Beveiliging, ADcDeviceNeedsNoCorrection) {
  veiligheid.automaat_is_DC_geschikt = true;
  opvragen_factor_DC(1, enkel_circuit, veiligheid);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 1), QStringLiteral("Ampora does not need to correct the time-current characteristic."));
}

TEST_F(Beveiliging, DcFactorsAreAskedUntilBothLieBetweenPointTwoAndFour) {
  veiligheid.userinstelling_correctie_automaat_DC_voor_therm = 0.5;
  test_presenter().antwoord(7);
  test_presenter().antwoord_waarde(typ({{2, QStringLiteral("0.19999")}, {3, QStringLiteral("2")}}));
  test_presenter().antwoord_waarde(typ({{2, QStringLiteral("0.2")}, {3, QStringLiteral("4,0")}}));
  opvragen_factor_DC(1, enkel_circuit, veiligheid);

  EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, 2) << "a factor of its own is already stored";
  ASSERT_EQ(test_presenter().waardevragen.size(), 2u);
  EXPECT_EQ(test_presenter().waardevragen[0].Caption.trimmed(),
            QStringLiteral("Request correction for DC other than AC type"));
  EXPECT_EQ(test_presenter().waardevragen[0].CbB_edit2.text, QStringLiteral(" 0.50"));
  EXPECT_EQ(test_presenter().waardevragen[1].CbB_edit3.text, QStringLiteral(" 2.0"))
      << "the values just stored";
  EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_DC_voor_therm, 0.2);
  EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_DC_voor_magn, 4.0);
  ASSERT_EQ(aantal_meldingen(), 3);
  EXPECT_EQ(regel(1, 0), QStringLiteral("Both values should be between 0.2 and 4.0, please correct."));
  EXPECT_TRUE(regel(2, 0).startsWith(QStringLiteral("You have set that the voltage is DC.")));
}

TEST_F(Beveiliging, CancellingTheFactorsLeavesTheCorrectionToTheProgram) {
  veiligheid.userinstelling_correctie_automaat_DC_voor_therm = 1.5;
  veiligheid.userinstelling_correctie_automaat_DC_voor_magn = 1.5;
  getoond_tip_007 = 1;
  test_presenter().antwoord(7);
  test_presenter().antwoord_waarde(typ({}, false));
  opvragen_factor_DC(1, enkel_circuit, veiligheid);
  EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_DC_voor_therm, 0.0);
  EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_DC_voor_magn, 0.0);
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(regel(1, 0),
            QStringLiteral("You have cancelled. Ampora will now determine the correction itself."));
}

// "Ampora determines" hands the correction to the program: the characteristic takes any stored factor of
// the user's, so they go. Closing the question without a choice keeps them.
TEST_F(Beveiliging, LettingAmporaDetermineDropsTheFactorsClosingKeepsThem) {
  frequentie_min = 45;
  frequentie_max = 65;
  lijst1 circuit;
  circuit.freq = 60;
  for (const int antwoord : {1, 0}) {
    SCOPED_TRACE(antwoord);
    test_presenter().wis();
    veiligheid.userinstelling_correctie_automaat_n50Hz_voor_therm = 1.2;
    veiligheid.userinstelling_correctie_automaat_n50Hz_voor_magn = 0.8;
    test_presenter().antwoord(antwoord);
    opvragen_factor_n50Hz(1, circuit, veiligheid);
    const double therm = antwoord == 1 ? 0.0 : 1.2, magn = antwoord == 1 ? 0.0 : 0.8;
    EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_n50Hz_voor_therm, therm);
    EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_n50Hz_voor_magn, magn);
    ASSERT_EQ(aantal_meldingen(), 1) << "60 Hz lies in the 50/60 Hz band: no tip";
    EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, 2) << "a factor of its own is stored";
    EXPECT_TRUE(regel(0, 0).startsWith(
        QStringLiteral("You have the frequency set to 60 Hz. At a frequency other than ") +
        geef_default_frequentie() + QStringLiteral(" Hz,")));
  }
  test_presenter().wis();
  getoond_tip_007 = 1;
  veiligheid.userinstelling_correctie_automaat_DC_voor_therm = 1.2;
  veiligheid.userinstelling_correctie_automaat_DC_voor_magn = 0.8;
  opvragen_factor_DC(1, enkel_circuit, veiligheid);
  EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_DC_voor_therm, 0.0);
  EXPECT_DOUBLE_EQ(veiligheid.userinstelling_correctie_automaat_DC_voor_magn, 0.0);
}

TEST_F(Beveiliging, AnUnusualFrequencyGetsTheTipWithTheUsualMainsFrequency) {
  frequentie_min = 45;
  frequentie_max = 65;
  schrijf_registry_string(registersleutel, QStringLiteral("Hz"), QStringLiteral("50"));
  lijst1 circuit;
  circuit.freq = 400;
  test_presenter().antwoord(1);
  test_presenter().antwoord(2);  // open help
  test_presenter().antwoord(7);
  opvragen_factor_n50Hz(1, circuit, veiligheid);
  ASSERT_EQ(aantal_meldingen(), 3);
  EXPECT_EQ(regel(1, 0),
            QStringLiteral("You have set a different frequency than the usual 50 Hz grid frequency."));
  EXPECT_EQ(test_presenter().helptags,
            std::vector<QString>{QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt")});
  EXPECT_EQ(getoond_tip_008, 1);
}
}  // namespace
