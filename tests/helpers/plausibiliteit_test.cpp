#include "helpers/plausibiliteit.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "testgegevens.h"

namespace {
class Plausibiliteit : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_testgegevens();
    trafo_gekoppeld_enkel = false;
    trafo_gekoppeld_verdeelnet = false;
  }
  void TearDown() override {
    trafo_gekoppeld_enkel = false;
    trafo_gekoppeld_verdeelnet = false;
  }
  const std::vector<OpgenomenMelding>& meldingen() { return test_presenter().meldingen; }

  static lijst1 voeding(double max_kA, double min_kA) {
    lijst1 c = testcircuit();
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = max_kA;
    c.kortsluitvermogen_voeding_min = min_kA;
    c.kortsluitvermogen_voeding_max_onbegrensd = max_kA;
    c.kortsluitvermogen_voeding_min_onbegrensd = min_kA;
    c.kortsluitvermogen_voeding_default = 25;
    return c;
  }
};

TEST_F(Plausibiliteit, TheTransformerModuleCannotCheckItsOwnSupply) {
  lijst1 c = voeding(10, 5);
  EXPECT_FALSE(check_kortsluitvermogen_trafomodule(3, 0, QString(), 1, c));
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0),
            "Programm error, control on short circuit power from the transformermodule not possible.");
}

TEST_F(Plausibiliteit, ASupplyOfZeroTakesTheDefaultInAllFourValues) {
  lijst1 c = voeding(0, 5);
  EXPECT_FALSE(check_kortsluitvermogen_trafomodule(1, 0, QString(), 5, c));
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_TRUE(
      meldingen()[0].regel(0).startsWith("Error nr 5, Short circuit strength mains too small (max. = "));
  EXPECT_TRUE(meldingen()[0].regel(0).endsWith("). Max and min are now set to 25 kA."));
  for (double w : {c.kortsluitvermogen_voeding_max, c.kortsluitvermogen_voeding_min,
                   c.kortsluitvermogen_voeding_max_onbegrensd, c.kortsluitvermogen_voeding_min_onbegrensd}) {
    EXPECT_DOUBLE_EQ(w, 25);
  }
}

TEST_F(Plausibiliteit, TheSystemMaximumHoldsOnlyBelow999Volt) {
  lijst1 c = voeding(300, 5);
  c.Unet = 1000;
  EXPECT_TRUE(check_kortsluitvermogen_trafomodule(1, 0, QString(), 5, c));
  EXPECT_DOUBLE_EQ(c.kortsluitvermogen_voeding_max, 300);
  c.Unet = 400;
  EXPECT_FALSE(check_kortsluitvermogen_trafomodule(1, 0, QString(), 5, c));
  EXPECT_DOUBLE_EQ(c.kortsluitvermogen_voeding_max, 25);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_TRUE(meldingen()[0].regel(0).contains("Short circuit strength mains too large ("));
}

TEST_F(Plausibiliteit, AMinimumAboveTheMaximumBecomesTheMaximum) {
  lijst1 c = voeding(10, 12);
  EXPECT_FALSE(check_kortsluitvermogen_trafomodule(1, 0, QString(), 5, c));
  EXPECT_DOUBLE_EQ(c.kortsluitvermogen_voeding_min, 10);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(1),
            "The minimum will now be set to maximum, or " + formatteer_waarde(10) + " kA.");
  EXPECT_DOUBLE_EQ(c.kortsluitvermogen_voeding_min_onbegrensd, 10) << "without a message of its own";
}

TEST_F(Plausibiliteit, ACoupledModuleGetsItsSupplyFromTheTransformerExceptTheNetwork) {
  trafo_gekoppeld_enkel = true;
  lijst1 c = voeding(10, 5);
  EXPECT_FALSE(check_kortsluitvermogen_trafomodule(1, 0, QString(), 8, c));
  EXPECT_EQ(c.keuze_kortsluitvermogen_voeding, 2);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(1), "Programm restores the problem.");

  trafo_gekoppeld_verdeelnet = true;
  lijst1 n = voeding(10, 5);
  EXPECT_TRUE(check_kortsluitvermogen_trafomodule(5, 0, QString(), 8, n));
  EXPECT_EQ(n.keuze_kortsluitvermogen_voeding, 1);
}

struct Toerental {
  int in;
  int frequentie;
  int uit;
};
class ToerentalTest : public ::testing::TestWithParam<Toerental> {};

TEST_P(ToerentalTest, OnlySynchronousSpeedsStay) {
  int n = GetParam().in;
  check_toerental(n, GetParam().frequentie);
  EXPECT_EQ(n, GetParam().uit);
}
INSTANTIATE_TEST_SUITE_P(Reeksen, ToerentalTest,
                         ::testing::Values(Toerental{1450, 50, 1500}, Toerental{429, 50, 429},
                                           Toerental{300, 50, 300}, Toerental{3600, 50, 1500},
                                           Toerental{720, 60, 720}, Toerental{600, 60, 600},
                                           Toerental{1500, 60, 1800}, Toerental{3600, 400, 3600}));

TEST_F(Plausibiliteit, LifeAndShortTermFactors) {
  lijst2 k = testkabel();
  EXPECT_DOUBLE_EQ(geef_levensduur_factor(1, k), 1.0);
  k.korterelevensduur = 1;
  EXPECT_DOUBLE_EQ(geef_levensduur_factor(1, k), 0.9);
  k.korterelevensduur = 2;
  EXPECT_DOUBLE_EQ(geef_levensduur_factor(1, k), 1 / 0.9);
  k.isboegschroef = true;
  k.isboegschroef_tijd = 5.001;
  EXPECT_DOUBLE_EQ(geef_levensduur_factor(2, k), 1.4);
  k.isboegschroef_tijd = 5.002;
  EXPECT_DOUBLE_EQ(geef_levensduur_factor(2, k), 1.2);
  k.isboegschroef_tijd = 31;
  EXPECT_DOUBLE_EQ(geef_levensduur_factor(2, k), 1.1);
}

class AdertemperatuurTest : public Plausibiliteit {
 protected:
  lijst2 kabel(double T) {
    lijst2 k = testkabel();
    k.kbl_adertemp = T;
    return k;
  }
};

TEST_F(AdertemperatuurTest, ALifeChoiceMovesTheLimit) {
  lijst1 c = testcircuit();
  lijst2 k = kabel(83);
  k.korterelevensduur = 1;
  EXPECT_TRUE(check_adertemperatuur(1, 0, QString(), c, k, "a", "b", "c"));
  EXPECT_TRUE(meldingen().empty()) << "81 + 2 is still allowed";
  k.kbl_adertemp = 83.1;
  check_adertemperatuur(1, 0, QString(), c, k, "a", "advice", "c");
  ASSERT_EQ(meldingen().size(), 1u);
  // The temperature in the platform's general format, with the system's decimal separator.
  EXPECT_EQ(meldingen()[0].regel(0), QStringLiteral("The calculated cable core temperature is very high, namely 83") +
                                         QLocale::system().decimalPoint() + QStringLiteral("1 °C instead of 81°C."));
  EXPECT_EQ(meldingen()[0].regel(1), "\radvice");
  EXPECT_TRUE(meldingen()[0].args.knop[0][1].isEmpty()) << "no help button at 50 Hz";
  k.korterelevensduur = 2;
  k.kbl_adertemp = 102;
  check_adertemperatuur(1, 0, QString(), c, k, "a", "b", "c");
  EXPECT_EQ(meldingen().size(), 1u) << "longer life: the limit is 100 °C";
}

TEST_F(AdertemperatuurTest, TooLowIsResetToTheCatalogueMaximum) {
  lijst1 c = testcircuit();
  lijst2 k = kabel(-31);
  k.temp_core_maxbedrijfstemp = 105;
  EXPECT_FALSE(check_adertemperatuur(1, 0, QString(), c, k, "a", "b", "c"));
  EXPECT_DOUBLE_EQ(k.kbl_adertemp, 90);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].args.soort, melding_waarschuwing);
}

TEST_F(AdertemperatuurTest, AboveMainsFrequencyTheSkinEffectHelpCanBeOpened) {
  lijst1 c = testcircuit();
  c.freq = 400;
  lijst2 k = kabel(120);
  test_presenter().antwoord(melding_knop2);
  EXPECT_TRUE(check_adertemperatuur(1, 0, QString(), c, k, "a", "advice", "c"));
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(1), "The cause may be the skin effect, also see help\radvice");
  EXPECT_EQ(meldingen()[0].args.knop[0][1], "open help");
  EXPECT_EQ(helpinfo.item_tag, "general.skineffekt");
  EXPECT_EQ(helpinfo.zie_ook[2].visible, ">50Hz cable notes");
  EXPECT_EQ(test_presenter().helptags, std::vector<QString>{"general.skineffekt"});
  EXPECT_DOUBLE_EQ(k.kbl_adertemp, 120) << "a high temperature is reported, not changed";
}

TEST_F(Plausibiliteit, DoubleRouteAndCircuitIntegrityExcludeEachOther) {
  EXPECT_FALSE(check_dubbele_route_functiebehoud(1, 0, QString(), true, false, true));
  EXPECT_TRUE(meldingen().empty());
  EXPECT_TRUE(check_dubbele_route_functiebehoud(1, 0, QString(), true, true, true));
  EXPECT_TRUE(check_dubbele_route_functiebehoud(1, 0, QString(), true, true, false));
  ASSERT_EQ(meldingen().size(), 2u);
  EXPECT_EQ(meldingen()[0].regel(1), "The choice for double cable route will be turned off.");
  EXPECT_TRUE(meldingen()[1].regel(1).isEmpty());
}
}  // namespace
