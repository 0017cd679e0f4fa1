#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "common/wiskunde.h"
#include "scripted_presenter.h"

namespace {

struct Geval {
  const char* naam;
  std::function<double(int&)> f;
  double verwacht;  // ignored when the flag is set
  int vlag;
};

TEST(GuardedMaths, ResultAndFlagPerArgument) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Geval gevallen[] = {
      {"macht(2,10)", [](int& f) { return macht(2, 10, f); }, 1024, 0},
      {"macht(-2,2)", [](int& f) { return macht(-2, 2, f); }, 0, -1},
      {"macht(0,-1)", [](int& f) { return macht(0, -1, f); }, 0, 0},
      {"macht(5,0)", [](int& f) { return macht(5, 0, f); }, 1, 0},
      {"macht(10,40)", [](int& f) { return macht(10, 40, f); }, 0, -1},
      {"macht(10,-40)", [](int& f) { return macht(10, -40, f); }, 0, -1},
      {"macht(4,-0.5)", [](int& f) { return macht(4, -0.5, f); }, 0.5, 0},
      {"macht(1e-16,3)", [](int& f) { return macht(1e-16, 3, f); }, 0, 0},
      {"macht(nan,2)", [nan](int& f) { return macht(nan, 2, f); }, 0, -1},
      {"macht_tien(37)", [](int& f) { return macht_tien(37, f) / 1e37; }, 1.0, 0},
      {"macht_tien(37.5)", [](int& f) { return macht_tien(37.5, f); }, 0, 1},
      {"macht_tien(-37)", [](int& f) { return macht_tien(-37, f) * 1e37; }, 1.0, 0},
      {"exp_veilig(88)", [](int& f) { return exp_veilig(88, f) / std::exp(88.0); }, 1.0, 0},
      {"exp_veilig(88.0001)", [](int& f) { return exp_veilig(88.0001, f); }, 0, 1},
      {"exp_veilig(-1000)", [](int& f) { return exp_veilig(-1000, f); }, 0, 0},
      {"log10_veilig(1000)", [](int& f) { return log10_veilig(1000, f); }, 3, 0},
      {"log10_veilig(1e-37)", [](int& f) { return log10_veilig(1e-37, f); }, 0, 1},
      {"ln_veilig(0)", [](int& f) { return ln_veilig(0, f); }, 0, 1},
      {"ln_veilig(nan)", [nan](int& f) { return ln_veilig(nan, f); }, 0, 1},
      {"wortel_veilig(0)", [](int& f) { return wortel_veilig(0, f); }, 0, 1},
      {"wortel_veilig(2.25)", [](int& f) { return wortel_veilig(2.25, f); }, 1.5, 0},
      {"tan_veilig(pi/4)", [](int& f) { return tan_veilig(pi_waarde / 4, f); }, 1.0, 0},
      {"arccos_veilig(0)", [](int& f) { return arccos_veilig(0, f); }, 0, 1},
      {"arccos_veilig(-0.5)", [](int& f) { return arccos_veilig(-0.5, f); }, 0, 1},
      {"arccos_veilig(1)", [](int& f) { return arccos_veilig(1, f); }, 0, 1},
      {"arccos_veilig(0.5)", [](int& f) { return arccos_veilig(0.5, f); }, 1.0471976, 0},
      {"arcsin_veilig(0)", [](int& f) { return arcsin_veilig(0, f); }, 0, 0},
      {"arcsin_veilig(1.01)", [](int& f) { return arcsin_veilig(1.01, f); }, 0, 1},
      {"arcsin_veilig(-0.5)", [](int& f) { return arcsin_veilig(-0.5, f); }, -0.5235988, 0},
      {"arcsin_veilig(1)", [](int& f) { return arcsin_veilig(1, f); }, pi_waarde / 2, 0},
      {"arcsin_veilig(-1)", [](int& f) { return arcsin_veilig(-1, f); }, -pi_waarde / 2, 0},
      {"deel_veilig(0,0)", [](int& f) { return deel_veilig(0, 0, f); }, 0, 0},
      {"deel_veilig(1,0)", [](int& f) { return deel_veilig(1, 0, f); }, 0, 1},
      {"deel_veilig(1e30,1e-10)", [](int& f) { return deel_veilig(1e30, 1e-10, f); }, 0, 1},
      {"deel_veilig(-6,3)", [](int& f) { return deel_veilig(-6, 3, f); }, -2, 0},
      {"vermenigvuldig_veilig(1e20,1e20)", [](int& f) { return vermenigvuldig_veilig(1e20, 1e20, f); }, 0, 1},
      {"vermenigvuldig_veilig(1e20,0)", [](int& f) { return vermenigvuldig_veilig(1e20, 0, f); }, 0, 0},
      {"vermenigvuldig_veilig(-3,4)", [](int& f) { return vermenigvuldig_veilig(-3, 4, f); }, -12, 0},
  };
  for (const Geval& g : gevallen) {
    int vlag = 12345;  // every routine must reset it
    const double r = g.f(vlag);
    EXPECT_EQ(vlag, g.vlag) << g.naam;
    if (g.vlag != 0) {
      EXPECT_EQ(r, 0.0) << g.naam;
    } else {
      EXPECT_NEAR(r, g.verwacht, 1e-6) << g.naam;
    }
  }
}

TEST(GuardedMaths, WholePowerByRepeatedMultiplication) {
  EXPECT_EQ(macht_geheel(3, 4), 81);
  EXPECT_EQ(macht_geheel(3, 0), 1);
  EXPECT_EQ(macht_geheel(3, -2), 1);
}

TEST(Conversions, UnitsAndAngles) {
  EXPECT_EQ(graden_naar_radialen(180, false), 180);
  EXPECT_DOUBLE_EQ(graden_naar_radialen(180, true), 3.14159265359);
  EXPECT_DOUBLE_EQ(radialen_naar_graden(3.14159265359, true), 180);
  EXPECT_DOUBLE_EQ(celsius_naar_fahrenheit(100), 212);
  EXPECT_DOUBLE_EQ(fahrenheit_naar_celsius(-40), -40);
  EXPECT_DOUBLE_EQ(meter_naar_voet(10), 32.808);
  EXPECT_DOUBLE_EQ(voet_naar_meter(32.808), 10);
}

// IEC 60038 pairs, and the older 127/220, 220/380 and 240/415: each way, and there and back again.
TEST(Conversions, NominalThreePhaseVoltagesMeet) {
  const std::pair<int, int> paren[] = {{120, 208}, {127, 220}, {220, 380}, {230, 400},
                                       {240, 415}, {277, 480}, {347, 600}, {400, 690}};
  for (const auto& [fase, lijn] : paren) {
    EXPECT_EQ(fase_naar_lijnspanning(fase), lijn) << fase;
    EXPECT_EQ(lijn_naar_fasespanning(lijn), fase) << lijn;
  }
  // Other voltages by √3: 500 V line is 288.7 V phase.
  EXPECT_EQ(lijn_naar_fasespanning(500), 288);
  EXPECT_EQ(fase_naar_lijnspanning(288), 500);
}

TEST(Conversions, RoundingHalvesGoToEven) {
  EXPECT_EQ(rond_af_even(2.5), 2);
  EXPECT_EQ(rond_af_even(3.5), 4);
  EXPECT_EQ(rond_af_even(-2.5), -2);
  EXPECT_EQ(rond_af_even(-2.6), -3);
  EXPECT_EQ(rond_af_even(0.49), 0);
}

TEST(SinusUitCosinus, PowerFactorOneIsAResistiveLoad) {
  EXPECT_NEAR(sinus_uit_cosinus(0.8), 0.6, 1e-12);
  EXPECT_EQ(sinus_uit_cosinus(1.0), 0.0);
  EXPECT_EQ(sinus_uit_cosinus(-1.0), 0.0);
  EXPECT_EQ(sinus_uit_cosinus(0.99996), 0.0);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(SinusUitCosinus, CosineAboveOneIsReportedAndTakenAs085) {
  EXPECT_NEAR(sinus_uit_cosinus(1.2), std::sqrt(1 - 0.7225), 1e-12);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("The cosine is >1 while calculating the cosine to the sine."));
  EXPECT_EQ(test_presenter().meldingen[0].regel(1), QStringLiteral("The cosine will be set to 0.85!"));
}
}  // namespace
