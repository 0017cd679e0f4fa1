// A generator whose sub-transient reactance is to be typed but is 0 ohm: no impedance, so no short-circuit
// current of its own. The run stops with an error instead of sizing on whatever supply currents the record
// held before (the defaults' 10 / 5 kA): an 800 kVA set at 400 V with x"d 12 % has X"d = 0.024 ohm and
// gives U0 (1 + 0.12 x 0.6) / |ZG| = 10.3 kA three-phase, 15.4 kA phase to earth, at its terminals.
#include "kabelu1_testomgeving.h"

namespace {

using GeneratorReactantie = BerekeningTest;

TEST_F(GeneratorReactantie, ATypedReactanceOfNothingStopsTheRunWithAnError) {
  zet_generatorcircuit(640, 0);
  lijst1& c = enkel_circuit;
  do_berekening(false, QString(), false, false, false);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(p().meldingen[0].args.soort, melding_fout);
  EXPECT_EQ(regel(0, 0), QStringLiteral("Error in calculating generator impedance."));
  EXPECT_EQ(berekeningsfout, 1);
  p().meldingen.clear();

  // Typed, the same run sizes on the generator's own currents.
  c.generatorXd = 0.024;
  do_berekening(false, QString(), false, false, false);
  EXPECT_NEAR(c.kortsluitvermogen_voeding_max, 400 / 1732.0508 / std::hypot(c.generator_R, 0.024), 1e-3);
  for (const auto& m : p().meldingen)
    EXPECT_NE(m.regel(0), QStringLiteral("Error in calculating generator impedance."));
  p().meldingen.clear();
}

}  // namespace
