// The largest fault current against the user's choice of fault kind. IEC 60909-0: the maximum is the
// largest of the three-phase, line-to-line and line-to-earth currents (the source once in the
// line-to-earth loop, Z(0) = Z(1) here); the choice may say which fault the minimum is, never lower the
// maximum below the three-phase current.
#include <cmath>
#include <complex>

#include "engine/kortsluitstromen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "volledige_run.h"

namespace {

using Z = std::complex<double>;
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double c_max = 1.1, c_min = 0.95;

// The four choices of the form: 0 the program decides, 1 phase to neutral or earth, 2 two phases,
// 3 three phases.
constexpr int keuzes[] = {0, 1, 2, 3};

class MaximaleFoutstroom : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    oude_keuze_ = keuze_drie_twee_fasen_kortsluiting;
    oude_terugwerking_ = terugwerking_factor;
    oude_c_max_ = rekenparameters.spanningsfactor_c_max;
    oude_c_min_ = rekenparameters.spanningsfactor_c_min_ls;
    terugwerking_factor = 0;
    rekenparameters.spanningsfactor_c_max = c_max;
    rekenparameters.spanningsfactor_c_min_ls = c_min;
  }
  void TearDown() override {
    keuze_drie_twee_fasen_kortsluiting = oude_keuze_;
    terugwerking_factor = oude_terugwerking_;
    rekenparameters.spanningsfactor_c_max = oude_c_max_;
    rekenparameters.spanningsfactor_c_min_ls = oude_c_min_;
    VolledigeRun::TearDown();
  }

 private:
  int oude_keuze_ = 0;
  double oude_terugwerking_ = 0, oude_c_max_ = 0, oude_c_min_ = 0;
};

// 400 V, a loop of Z = (0.006 + j0.008) ohm per conductor, 0.01 ohm in all, of which the source is
// Zb = (0.002 + j0.004) ohm. By hand:
//   I"k3 = c U / (√3 |Z|)                       max 25403.4 A, min 21939.3 A
//   I"k2 = c U / (2 |Z|)                        max 22000.0 A, min 19000.0 A
//   I"k1 = c U / (√3 |2 Z − Zb|), |0.010 + j0.012|  max 16262.9 A, min 14045.2 A
// The maximum is I"k3 whatever the choice; the minimum follows it (0: the smallest).
TEST_F(MaximaleFoutstroom, ChoiceSelectsTheMinimumAndNeverLowersTheMaximum) {
  const double I3 = 400.0 / (std::sqrt(3.0) * 0.01);
  const double I2 = 400.0 / (2.0 * 0.01);
  const double I1 = 400.0 / (std::sqrt(3.0) * std::hypot(0.010, 0.012));
  EXPECT_NEAR(c_max * I3, 25403.4, 0.05);
  EXPECT_NEAR(c_max * I1, 16262.9, 0.05);
  EXPECT_NEAR(c_min * I1, 14045.2, 0.05);
  const double minimum[] = {c_min * I1, c_min * I1, c_min * I2, c_min * I3};
  lijst1 c = enkel_circuit;
  c.Unet = 400;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.keuze_kortsluitvermogen_voeding = 1;
  for (int keuze : keuzes) {
    SCOPED_TRACE(keuze);
    keuze_drie_twee_fasen_kortsluiting = keuze;
    EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.006, 0.008, true, 0, c, enkel_kabel,
                                         enkel_veiligheid, false, 1, nullptr, 0.002, 0.004),
                c_max * I3, 0.1);
    EXPECT_NEAR(c.kortsluitstroom_max_symmetrisch, c_max * I3, 0.1);
    EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_2, c_max * I2, 0.1);
    EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_1, c_max * I1, 0.1);
    EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.006, 0.008, false, 0, c, enkel_kabel,
                                         enkel_veiligheid, false, 1, nullptr, 0.002, 0.004),
                minimum[keuze], 0.1);
    EXPECT_NEAR(c.kortsluitstroom_foutstroom, c_min * I1, 0.1);
  }
}

// A whole run: 10 kW, C16, 20 m of 2.5 mm² XLPE on a supply of 10 kA, its R/X left to the program.
//  At the device: the supply's 10 kA (c cancels out: Zq = c U0 / I"kQ).
//  At the far end: 1.1 U0 / |Zq + 2.5 mm² at 20 °C| = 1658.06 A, with Zq = 1.1 U0 / 10 kA at R = 0.1 X
//  (IEC 60909-0, 6.2, a network feeder of unknown resistance),
//  IEC 60228 7.41 ohm/km and 0.11 ohm/km; neither the breaker and its terminals nor a device assumed
//  ahead of the supply (IEC 60909-0 has none; a resistance must not lower the maximum).
// Before, the choices 1 and 2 gave 5 kA / 8.66 kA at the device and 788 A / 1297 A at the far end.
TEST_F(MaximaleFoutstroom, EveryChoiceKeepsTheMaximumAtTheDeviceAndTheFarEnd) {
  const double z = c_max * U0 / 10000.0;
  const double Xq = z / std::sqrt(0.1 * 0.1 + 1.0);
  const Z max = Z(0.1 * Xq, Xq) + Z(7.41 * 0.020, 0.11 * 0.020);
  EXPECT_NEAR(c_max * U0 / std::abs(max), 1658.06, 0.05);
  for (int keuze : keuzes) {
    SCOPED_TRACE(keuze);
    keuze_drie_twee_fasen_kortsluiting = keuze;
    const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.mm2, 2.5);
    EXPECT_NEAR(u.Ik_automaat, 10000, 0.01);
    EXPECT_NEAR(u.Ikmax, c_max * U0 / std::abs(max), 0.1);
  }
}

}  // namespace
