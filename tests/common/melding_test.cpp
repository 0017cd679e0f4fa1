#include <gtest/gtest.h>

#include "common/melding.h"
#include "scripted_presenter.h"

TEST(Melding, ScriptedAnswerReachesCallerAndTextIsRecorded) {
  test_presenter().antwoord(melding_knop2);
  const int r = toon_melding(melding_vraag, QString(), QStringLiteral("Doorgaan?"), QString(),
                             QStringLiteral("Continue?"), QString(), QStringLiteral("Weiter?"),
                             QString(), QStringLiteral("Ja"), QStringLiteral("Nee"));
  EXPECT_EQ(r, melding_knop2);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Continue?"));
}
