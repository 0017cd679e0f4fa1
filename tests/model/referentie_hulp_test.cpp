#include "model/referentie_hulp.h"

#include <gtest/gtest.h>

namespace {
// The real conversion of the data files: leading blanks, a point, nothing after the number. The plain
// forms and the rarer ones (a "+" sign) must read alike.
TEST(LeesReeel, PlainAndRareFormsReadTheSameAndAnythingElseFailsWithZero) {
  const std::pair<const char*, double> goed[] = {
      {"0.0183", 0.0183}, {"  12", 12.0},  {"-.5", -0.5},        {"1.", 1.0},          {"1e5", 1e5},
      {"1E+05", 1e5},     {"2.5e-3", 2.5e-3}, {"+1.5", 1.5},     {"+.25", 0.25},       {"-0", 0.0},
      {"0.1", 0.1},       {"123456789012345678", 123456789012345678.0}};
  for (auto [tekst, verwacht] : goed) {
    double w = -1;
    EXPECT_TRUE(lees_reeel(QString::fromLatin1(tekst), w)) << tekst;
    EXPECT_EQ(w, verwacht) << tekst;
  }
  for (const char* tekst : {"", "   ", "abc", "1,5", "1e", "e5", ".", "-", "--1", "+-1", "1.2.3", "1e400",
                            "-1e400", "1 ", "1-2", "nan", "inf", "0x10"}) {
    double w = -1;
    EXPECT_FALSE(lees_reeel(QString::fromLatin1(tekst), w)) << tekst;
    EXPECT_EQ(w, 0.0) << tekst;
  }
}
}  // namespace
