#pragma once
// The global state the tests share, put back so that every test starts on the same ground whatever ran
// before it (the suites run shuffled):
// - before every test: the scripted presenter and the test platform, the settings store, the language,
//   country, screen factor, zoom step, settings key, and the notice and tip flags, all as the program
//   starts;
// - before every suite (whose SetUpTestSuite may then load more or point elsewhere): the cable and
//   device catalogues and the program's folders as the program starts.
// Anything else a test relies on it sets in its own SetUp.
#include <gtest/gtest.h>

class SchoneToestand : public ::testing::EmptyTestEventListener {
 public:
  // Takes the start state; made before any test runs.
  SchoneToestand();
  void OnTestSuiteStart(const ::testing::TestSuite&) override;
  void OnTestStart(const ::testing::TestInfo&) override;
};

// The same reset, for a test that must start over in the middle.
void zet_schone_toestand();
