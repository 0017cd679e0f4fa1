#include "engine/max_bedrijfstemp.h"

#include <gtest/gtest.h>

#include "model/kabeltypen.h"
#include "scripted_presenter.h"

namespace {
constexpr int type_nr = max_kabeltypen;  // the last catalogue entry, free in the tests

struct Geval {
  int type_max, ingesteld, omgeving;
  int antwoord;  // 0: no message expected
  int resultaat;
};
class MaxBedrijfstemp : public ::testing::TestWithParam<Geval> {
 protected:
  void SetUp() override { bewaard_ = kabeltypen.kabelmaxbedrijfstemp[type_nr]; }
  void TearDown() override { kabeltypen.kabelmaxbedrijfstemp[type_nr] = bewaard_; }
  int bewaard_ = 0;
};

TEST_P(MaxBedrijfstemp, WarnsBelowAmbientPlusTenAndCorrectsOnRequest) {
  const Geval g = GetParam();
  kabeltypen.kabelmaxbedrijfstemp[type_nr] = g.type_max;
  lijst2 k;
  k.kabeltype_volgnr = type_nr;
  k.temp_core_maxbedrijfstemp = g.ingesteld;
  k.temp_amb = g.omgeving;
  if (g.antwoord != 0) test_presenter().antwoord(g.antwoord);
  check_max_bedrijfstemp_tov_omgeving(1, 0, QString(), k);
  ASSERT_EQ(test_presenter().meldingen.size(), g.antwoord != 0 ? 1u : 0u);
  EXPECT_EQ(k.temp_core_maxbedrijfstemp, g.resultaat);
  if (g.antwoord != 0) {
    const OpgenomenMelding& m = test_presenter().meldingen[0];
    EXPECT_EQ(m.args.soort, melding_waarschuwing);
    EXPECT_EQ(m.args.knop[1][0], QStringLiteral("That's right"));
    EXPECT_EQ(m.args.knop[1][1], QStringLiteral("correct"));
    EXPECT_EQ(m.args.tekst[1][1], QStringLiteral("The maximum operating temperature will be corrected now."));
  }
}

INSTANTIATE_TEST_SUITE_P(Gevallen, MaxBedrijfstemp,
                         ::testing::Values(Geval{70, 70, 65, 0, 70},   // the type's own value
                                           Geval{90, 40, 30, 0, 40},   // just ambient + 10
                                           Geval{90, 35, 30, 7, 40},   // corrected
                                           Geval{90, 35, 30, 1, 35},   // "Klopt" keeps it
                                           Geval{90, 50, 85, 7, 90}));  // 95 reaches the type: its maximum
}  // namespace
