// A step-up or step-down transformer between the supply and the circuit, worked by hand (IEC 60909-0,
// IEC 60364-4-41): a current-limiting device carries the current of its own side of the transformer, the
// circuit's current over the ratio ü where it lies ahead of it. The defaults file's c max 1.1, c min 0.95.
#include <cmath>

#include "engine/kortsluitlus.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/stepup_ups.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double U0 = 400.0 / 1.7320508075688772;

class StepupHand : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    trafo_circuit_was = trafo_circuit;
    trafo_veiligheid_was = trafo_veiligheid;
  }
  void TearDown() override {
    trafo_circuit = trafo_circuit_was;
    trafo_veiligheid = trafo_veiligheid_was;
    trafo_gekoppeld_enkel = false;
    voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
    VolledigeRun::TearDown();
  }

  // A 100 kVA transformer from 690 V down to the circuit's 400 V (ü = 1.725), uk 6 %, 1800 W, given by
  // its R and X at 400 V: ZT = 0.06 x 400² / 100 kVA = 0.096, RT = 1800 x 400² / 100 kVA² = 0.0288,
  // XT = 0.091578 ohm. The supply's R/X 0.2 as given.
  static void stepdown(lijst1& c, lijst2& k, lijst5& v, bool primair) {
    xlpe_koper_op_c(k);
    c.RX_is_standaard = false;
    c.RX = 0.2;
    lijst510& s = v.stepup;
    s.kVA = 100;
    s.overzet = 1.725;
    s.keuze_RX_opgegeven = true;
    s.keuze_RX_berekenen_uitUK = false;
    s.R_stepup = 0.0288;
    s.X_stepup = std::sqrt(0.096 * 0.096 - 0.0288 * 0.0288);
    s.bevlgng_is_prim_op_stepup = primair;
    s.voedingskabel_is_prim_op_stepup = false;
  }

  lijst1 trafo_circuit_was;
  lijst5 trafo_veiligheid_was;
};

// 30 kW at cos 0.9, 50 m, 10 / 5 kA at 690 V, the C breaker on the 690 V side. Ib = 48.11 A at 400 V,
// 27.89 A at 690 V: a C32, its 10 In = 320 A there being 552 A on the cable's side; I2 = 1.45 x 32 x
// 1.725 = 80.0 A, so Iz >= 55.2 A: 10 mm² (75 A, IEC 60364-5-52 B.52.5, XLPE, C) by the capacity.
// The smallest current at the far end of 10 mm², per conductor on the 400 V side:
//   supply 0.95 x 690 / (√3 x 5 kA) / 1.725² = 0.025437 ohm (R/X 0.2: 0.004989 + j0.024943), once;
//   transformer 0.0288 + j0.091578, twice (no winding group is known);
//   phase and protective conductor 50 m of 10 mm² from 90 °C: 1.83 x 1.2751 x 0.05 = 0.11667 + j0.005;
//   0.95 U0 / |0.29759 + j0.21810| = 594.6 A (breakers and terminals a few tenths of a per cent less).
// The C32 carries 594.6 / 1.725 = 345 A, below its cut-off 15 In = 480 A: nothing is limited. It was
// limited on the 400 V current (480 + 0.2 x (594.6 - 480) = 503 A < 552 A), so 16 mm² was taken.
TEST_F(StepupHand, DeviceAheadOfAStepDownLimitsOnTheCurrentItCarries) {
  const Runuitkomst u =
      bereken_volledig(Runinvoer(mcb_C, 30, 0.9, 50, 0, 10, 5, [](lijst1& c, lijst2& k, lijst5& v) {
        stepdown(c, k, v, true);
        v.limiterend = 1;
      }));
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 48.11, 0.01);
  EXPECT_EQ(u.In, 32);
  EXPECT_NEAR(u.I2, 80.0, 0.1);
  EXPECT_EQ(u.mm2, 10);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_NEAR(u.Ikmin, 594.6, 0.015 * 594.6);
  EXPECT_GE(u.Ikmin, 10 * 32 * 1.725);
}

// The transformer module's fuse lies ahead of the circuit's step-down and sees its currents over 1.725. Set
// to let through 5 x 100 A = 500 A, it holds the smallest current at the supply point to 500 x 1.725 =
// 862.5 A on the 400 V side. Unlimited that current is about 1.1 kA: 0.95 U0 / |2 ZT| = 1143 A and a
// little less with the transformer module's own impedance; the fuse carries 660 A of it. It was held to
// 500 A, the fuse's setting taken on the circuit's current.
TEST_F(StepupHand, TransformerModuleDeviceLimitsOnTheCurrentAheadOfTheStepDown) {
  const Runuitkomst u =
      bereken_volledig(Runinvoer(mcb_C, 30, 0.9, 50, 0, 10, 5, [](lijst1& c, lijst2& k, lijst5& v) {
        stepdown(c, k, v, false);
        v.limiterend = 0;
      }));
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(0.95 * U0 / (2 * 0.096), 1143, 0.5);
  trafo_veiligheid = enkel_veiligheid;
  zet_default_stepup(false, trafo_veiligheid);
  trafo_veiligheid.veiligheidtype_volgnr = gG_NH;
  trafo_veiligheid.zekering = 100;
  trafo_veiligheid.limiterend = 2;
  trafo_veiligheid.limiterend_instelling = 5;
  voeding_R = voeding_R_b = 0.001;
  voeding_X = voeding_X_b = 0.01;
  trafo_gekoppeld_enkel = true;
  enkel_circuit.keuze_kortsluitvermogen_voeding = 2;
  KortsluitStaat s = staat();
  s.trafo_gekoppeld = true;
  EXPECT_NEAR(bereken_kortsluitstroom_bron_min(s), 862.5, 1e-6);
}

}  // namespace
