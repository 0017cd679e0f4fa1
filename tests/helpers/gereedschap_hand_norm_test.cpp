// The transformer figures of the tools, each worked by hand from IEC 60909-0 and IEC 60076-5.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "helpers/transformatoren.h"
#include "model/lijst5.h"

namespace {

// I"k max behind a transformer on a network of no impedance (IEC 60909-0, 6.3.3):
// ZT = uk U² / S, uR = Pk / S, xT = sqrt(uk² - uR²), KT = 0.95 c max / (1 + 0.6 xT),
// I"k = c max U / (sqrt(3) KT ZT), c max 1.05 up to 1 kV and 1.10 above.
TEST(HandGereedschapTrafo, LargestFaultCurrentBehindATransformer) {
  struct Geval {
    double kVA, U, uk, Pk, Ik;
  };
  const Geval gevallen[] = {
      // ZT 10.159 mΩ, uR 1.032 %, xT 3.865 %, KT = 0.9975 / 1.02319 = 0.97489: 420 / (√3 x 9.9037 mΩ).
      {630, 400, 4, 6500, 24484.5},
      // ZT 11.426 mΩ, uR 0.8 %, xT 5.946 %, KT = 0.9975 / 1.03568 = 0.96314: 724.5 / (√3 x 11.005 mΩ).
      {2500, 690, 6, 20000, 38008.5},
      // Above 1 kV c max 1.10: ZT 0.968 Ω, uR 0.6 %, xT 7.977 %, KT = 1.045 / 1.04786 = 0.99727.
      {10000, 11000, 8, 60000, 7236.7},
      // Without the load loss xT is uk: KT = 0.9975 / 1.036 = 0.96284, ZT 9.6 mΩ.
      {1000, 400, 6, 0, 26234.0},
      // A load loss above uk S leaves no reactance: KT = 0.95 x 1.05, ZT 10.159 mΩ.
      {630, 400, 4, 40000, 420 / (std::sqrt(3.0) * 0.9975 * 0.04 * 160000 / 630000)},
  };
  for (const Geval& g : gevallen)
    EXPECT_NEAR(geef_trafo_kortsluitstroom_max(g.kVA, g.U, g.uk, g.Pk), g.Ik, 0.5)
        << g.kVA << " kVA " << g.U << " V";
  // No rating, voltage or uk: no current.
  EXPECT_EQ(geef_trafo_kortsluitstroom_max(0, 400, 4, 0), 0);
  EXPECT_EQ(geef_trafo_kortsluitstroom_max(630, 0, 4, 0), 0);
  EXPECT_EQ(geef_trafo_kortsluitstroom_max(630, 400, 0, 0), 0);
}

// IEC 60076-5 Table 1: the lowest short-circuit impedance a transformer of the rating may have, at the
// edges of its bands.
TEST(HandGereedschapTrafo, LowestUkByRating) {
  const std::pair<double, double> tabel[] = {{100, 4.0},    {630, 4.0},    {631, 5.0},    {1250, 5.0},
                                             {1251, 6.0},   {2500, 6.0},   {2501, 7.0},   {6300, 7.0},
                                             {6301, 8.0},   {25000, 8.0},  {25001, 10.0}, {40000, 10.0},
                                             {40001, 11.0}, {63000, 11.0}, {63001, 12.5}, {100000, 12.5}};
  for (const auto& [kVA, uk] : tabel) EXPECT_EQ(geef_uk_minimum_iec60076_5(kVA), uk) << kVA << " kVA";
}

// A listed step-up of 1000 kVA, uk 6 %, 10500 W at 400 V: R = 10500 x 400² / 1000000² = 1.68 mΩ,
// Z = 9.6 mΩ. For the largest current the impedance may be as low as IEC 60076-5 allows (5 %):
// Z = 8.0 mΩ with R kept, X = sqrt(8.0² - 1.68²) = 7.8216 mΩ. Data the user gave stay as given.
TEST(HandGereedschapTrafo, StepUpImpedanceForTheLargestCurrent) {
  lijst510 s;
  s.kVA = 1000;
  s.uk = 6;
  s.R_stepup = 0.00168;
  s.X_stepup = std::sqrt(0.0096 * 0.0096 - 0.00168 * 0.00168);
  double R = 0, X = 0;
  geef_stepup_impedantie_maximum(s, R, X);
  EXPECT_DOUBLE_EQ(R, 0.00168);
  EXPECT_NEAR(X, 0.0078216, 1e-7);

  for (int keuze = 0; keuze < 2; ++keuze) {
    lijst510 g = s;
    (keuze == 0 ? g.keuze_RX_berekenen_uitUK : g.keuze_RX_opgegeven) = true;
    geef_stepup_impedantie_maximum(g, R, X);
    EXPECT_DOUBLE_EQ(R, s.R_stepup) << keuze;
    EXPECT_DOUBLE_EQ(X, s.X_stepup) << keuze;
  }
  // A uk at or below the lowest allowed keeps the impedance.
  s.uk = 5;
  geef_stepup_impedantie_maximum(s, R, X);
  EXPECT_DOUBLE_EQ(X, s.X_stepup);
}

}  // namespace
