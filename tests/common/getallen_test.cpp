#include <gtest/gtest.h>

#include <limits>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "scripted_presenter.h"

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

struct WaardeGeval {
  double waarde;
  bool exponent;
  bool afronden;
  int breedte;
  int spaties;
  const char* nl;
};

class FormatteerWaarde : public ::testing::TestWithParam<WaardeGeval> {};

TEST_P(FormatteerWaarde, DutchTextIsExactAndEnglishOnlySwapsTheSeparator) {
  const WaardeGeval g = GetParam();
  taal_index = 0;
  EXPECT_EQ(formatteer_waarde(g.waarde, g.exponent, g.afronden, g.breedte, g.spaties), s(g.nl));
  taal_index = 1;
  EXPECT_EQ(formatteer_waarde(g.waarde, g.exponent, g.afronden, g.breedte, g.spaties),
            s(g.nl).replace(QLatin1Char(','), QLatin1Char('.')));
}

INSTANTIATE_TEST_SUITE_P(
    Voorbeelden, FormatteerWaarde,
    ::testing::Values(
        // The worked examples.
        WaardeGeval{12345.6, true, false, 0, 0, "1,2E+4"}, WaardeGeval{12345.6, false, false, 0, 0, "12346"},
        WaardeGeval{12345.6, false, true, 0, 0, "12300"}, WaardeGeval{45.678, false, false, 0, 0, "46"},
        WaardeGeval{12.34, false, false, 0, 0, "12,3"}, WaardeGeval{1.5, false, false, 8, 0, "     1,5"},
        WaardeGeval{0.5, false, false, 8, 0, "    0,50"}, WaardeGeval{0.0123, false, false, 0, 0, "0,012"},
        WaardeGeval{0.0004, false, false, 0, 0, "0,0004"}, WaardeGeval{0.00012, false, false, 0, 0, "0,00012"},
        WaardeGeval{0.00012, false, false, 6, 0, "0,0001"}, WaardeGeval{0.00012, false, false, 5, 0, " 0,00"},
        WaardeGeval{0.0, false, false, 0, 0, "0,0"}, WaardeGeval{0.0, true, false, 0, 0, "0,00"},
        // Rounding: halves to the even neighbour, 2999.95 already in the hundreds band.
        WaardeGeval{2999.95, false, true, 0, 0, "3000"}, WaardeGeval{25.0, false, true, 0, 0, "20"},
        WaardeGeval{35.0, false, true, 0, 0, "40"}, WaardeGeval{2.5, false, true, 0, 0, "2"},
        WaardeGeval{3.5, false, true, 0, 0, "4"},
        // Bands, signs, exponent forms, width and leading blanks.
        WaardeGeval{-12345.6, true, false, 8, 0, " -1,2E+4"}, WaardeGeval{0.005, true, false, 0, 0, "5,0E-3"},
        WaardeGeval{0.00999995, true, false, 0, 0, "0,01"}, WaardeGeval{-0.25, false, false, 0, 0, "-0,25"},
        WaardeGeval{1.19, false, false, 0, 0, "1,2"}, WaardeGeval{19.5, false, false, 0, 0, "19,5"},
        WaardeGeval{250.0, false, false, 6, 2, "     250"}, WaardeGeval{0.00001, false, false, 6, 0, "  0,00"},
        WaardeGeval{1e18, false, false, 0, 0, "1000000000000000000"},
        WaardeGeval{1.0000001e18, false, false, 0, 0, "∞"}, WaardeGeval{-2e18, false, false, 3, 1, "   ∞"}));

TEST(FormatteerWaarde, NotANumberShowsInfinity) {
  EXPECT_EQ(formatteer_waarde(std::numeric_limits<double>::quiet_NaN()), s("∞"));
  EXPECT_EQ(formatteer_waarde(std::numeric_limits<double>::infinity()), s("∞"));
  EXPECT_FALSE(is_geldig_getal(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(is_geldig_getal(-1e18));
}

TEST(FormatteerWaarde, NegativeZeroHasNoSign) {
  taal_index = 1;
  EXPECT_EQ(formatteer_waarde(-0.0), s("0.0"));
  EXPECT_EQ(formatteer_getal(-0.0001, 2), s("0.0"));
}

TEST(FormatteerGetal, DecimalsByValueAndOneTrailingZeroDropped) {
  taal_index = 1;
  struct {
    double waarde;
    int breedte, spaties;
    const char* verwacht;
  } auto_gevallen[] = {{-1, 0, 0, "-1.000"}, {79.999, 0, 0, "80.00"}, {400, 0, 0, "400"},
                       {1.5, 0, 0, "1.500"}, {359.94, 0, 0, "359.9"}, {123.45, 5, 2, "  123"},
                       {5, 8, 0, "    5.00"}, {3e18, 4, 2, "  ∞"}};
  for (const auto& g : auto_gevallen)
    EXPECT_EQ(formatteer_getal_auto(g.waarde, g.breedte, g.spaties), s(g.verwacht)) << g.waarde;

  struct {
    double waarde;
    int decimalen, spaties;
    const char* verwacht;
  } gevallen[] = {{0.5, 3, 0, "0.50"}, {1.25, 3, 0, "1.25"}, {1.2, 3, 1, " 1.20"},
                  {10, 0, 0, "10"},    {7, 2, 0, "7.0"},     {2e18, 2, 2, "  ∞"}};
  for (const auto& g : gevallen)
    EXPECT_EQ(formatteer_getal(g.waarde, g.decimalen, g.spaties), s(g.verwacht)) << g.waarde;
  taal_index = 2;
  EXPECT_EQ(formatteer_getal(0.5, 3), s("0,50"));
}

TEST(FormatteerGeheelGetal, RightAlignedNeverCutNoSeparators) {
  EXPECT_EQ(formatteer_geheel_getal(12, 0, 1), s(" 12"));
  EXPECT_EQ(formatteer_geheel_getal(12, 5, 0), s("   12"));
  EXPECT_EQ(formatteer_geheel_getal(123456, 3, 2), s("  123456"));
  EXPECT_EQ(formatteer_geheel_getal(-7, 3, 0), s(" -7"));
}

TEST(InvoerNumeriek, CommaAndLetterOBecomeDigitsNothingElse) {
  EXPECT_EQ(maak_invoer_numeriek(s("1o,5")), s("10.5"));
  EXPECT_EQ(maak_invoer_numeriek(s("O,O5")), s("0.05"));
  EXPECT_EQ(maak_invoer_numeriek(s("1.234,5")), s("1.234.5"));
  EXPECT_EQ(maak_invoer_numeriek(s(" -2e3 x")), s(" -2e3 x"));
}

TEST(Decimaalteken, EnglishPointEveryOtherLanguageComma) {
  for (int taal : {0, 2, 3, 4, 5}) {
    taal_index = taal;
    EXPECT_EQ(zet_decimaalteken(s("1.5, 2.5")), s("1,5, 2,5")) << taal;
  }
  for (int taal : {1, 7, -1}) {
    taal_index = taal;
    EXPECT_EQ(zet_decimaalteken(s("1,5. 2,5")), s("1.5. 2.5")) << taal;
  }
}

TEST(Duizendtallen, SeparatorBeforeEachGroupOfThreeDigits) {
  struct {
    int taal;
    double waarde;
    const char* tekst;
    int spaties;
    const char* verwacht;
  } gevallen[] = {
      {0, 1000, "1000", 0, "1000"},  // four characters stay
      {0, 1000.5, "1000,5", 0, "1.000,5"},
      {0, 12345.6, "12345,6", 0, "12.345,6"},
      {1, 1234.5, "1234.5", 0, "1,234.5"},
      {0, 999999, "999999", 0, "999.999"},
      {0, 1000000, "1000000", 0, "1.000.000"},
      {1, 9999999, "9999999", 1, " 9,999,999"},
      {0, 12345678, "12345678", 0, "12345678"},  // from 1e7 on unchanged
      {0, 1234.5, "   1234,5", 2, "  1.234,5"},  // blanks in front are dropped first
      {0, 9999.9999, "10000", 0, "10.000"},      // the text decides where the digits are
      {0, 999.99, "999,99", 1, " 999,99"},
      {0, 12345, "1,2E+4", 0, "1,2E+4"},
      {0, 0, "0", 3, ""},
      {0, -5000, "-5000", 0, ""},
      {0, 2e25, "x", 0, ""},
  };
  for (const auto& g : gevallen) {
    taal_index = g.taal;
    EXPECT_EQ(zet_duizendtallen(g.waarde, s(g.tekst), g.spaties), s(g.verwacht)) << g.tekst;
  }
}

TEST(Duizendtallen, WholeNumbers) {
  struct {
    int taal;
    int waarde;
    const char* tekst;
    int spaties;
    const char* verwacht;
  } gevallen[] = {{0, 999, "999", 0, "999"},          {0, 1000, "1000", 0, "1.000"},
                  {1, 54321, "54321", 0, "54,321"},   {0, 1000000, "1000000", 0, "1.000.000"},
                  {0, 10000000, "10000000", 1, " 10000000"}, {0, 2500, "  2500", 0, "2.500"},
                  {0, 1200, "120", 0, "120"}};
  for (const auto& g : gevallen) {
    taal_index = g.taal;
    EXPECT_EQ(zet_duizendtallen_geheel(g.waarde, s(g.tekst), g.spaties), s(g.verwacht)) << g.tekst;
  }
}

TEST(RondeWaarde, NearestRoundStepForEstimates) {
  struct {
    double in, uit;
  } gevallen[] = {{4100, 4000}, {4300, 4500}, {4250, 4000},  {3600, 3500}, {12345, 12000}, {37, 35},
                  {41, 40},     {20, 20},     {-5, 0},       {1230, 1250}, {1260, 1250},   {351, 350},
                  {2500, 2500}, {9800, 10000}, {10400, 10000}, {1e26, 0}};
  for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(rond_af_op_ronde_waarde(g.in), g.uit) << g.in;
}

TEST(BegrensWaarde, ClampsLowFirstThenHigh) {
  struct {
    int v, lo, hi, uit;
  } gevallen[] = {{60, 0, 50, 50}, {-3, 0, 50, 0}, {25, 0, 50, 25}, {5, 10, 3, 3}};
  for (const auto& g : gevallen) {
    int v = g.v;
    begrens_waarde(true, v, g.lo, g.hi);
    EXPECT_EQ(v, g.uit);
  }
}

TEST(Kopregel, HyphensOrSemicolonByModeAndRefusalMessage) {
  EXPECT_FALSE(check_is_kopregel(s("-"), false, false, 1));
  EXPECT_FALSE(check_is_kopregel(s(";"), true, false, 1));
  EXPECT_TRUE(check_is_kopregel(s("--kop"), false, false, 1));
  EXPECT_FALSE(check_is_kopregel(s("--kop"), true, false, 1));
  EXPECT_TRUE(check_is_kopregel(s(";kop"), true, false, 1));
  EXPECT_TRUE(test_presenter().meldingen.empty());

  taal_index = 2;
  EXPECT_TRUE(check_is_kopregel(s(";kop"), true, true, 4711));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.args.soort, 1);
  EXPECT_TRUE(m.args.onderwerp.isEmpty());
  EXPECT_EQ(m.regel(0), s("Sie haben einen Titel/eine Überschrift und damit keinen wählbaren Typ gewählt."));
  EXPECT_EQ(m.regel(1), s("(4711)"));
  EXPECT_EQ(m.args.tekst[0][0], s("U heeft een titel/koptekst gekozen ofwel geen kiesbaar type."));
}
}  // namespace
