// A step-up (or isolating) transformer and a UPS between the supply and the circuit, worked by hand:
// the transformer's correction KT = 0.95 c max / (1 + 0.6 xT) of IEC 60909-0, 6.3.3 with xT on the rating
// its impedance belongs to; a UPS's drop as a share of its own voltage, its impedance left out of the
// largest fault current, which comes over the bypass (IEC 62040-3); and the drop over an extra supply cable
// on either side of the step-up, referred through the ratio (IEC 60364-5-52 Annex G).
#include <cmath>

#include "common/wiskunde.h"
#include "engine/kortsluitstromen.h"
#include "engine/voedingsimpedantie.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "rekenomgeving.h"
#include "testcircuit.h"

namespace {
constexpr double pi = 3.14159265358979;

struct Uitkomst {
  double R = 0, X = 0, du_extra = 0, du_stepup = 0, du_ups = 0;
};

class StepupUps : public Rekenomgeving {
 protected:
  void SetUp() override {
    Rekenomgeving::SetUp();
    bewaard_ = rekenparameters;
    rekenparameters.spanningsfactor_c_max = 1.05;
    rekenparameters.spanningsfactor_c_min_ls = 0.95;
    rekenparameters.impedantiekorrektie = true;
    zet_voeding_zonder_impedantie();
  }
  void TearDown() override { rekenparameters = bewaard_; }

  // A step-up of 100 kVA given by R 0.016 and X 0.062 ohm at 400 V, ratio ü.
  static void zet_stepup(double u) {
    lijst510& s = enkel_veiligheid.stepup;
    s.kVA = 100;
    s.overzet = u;
    s.keuze_RX_opgegeven = true;
    s.keuze_RX_berekenen_uitUK = false;
    s.R_stepup = 0.016;
    s.X_stepup = 0.062;
    s.bevlgng_is_prim_op_stepup = true;
  }

  Uitkomst voeding(bool maximum) {
    Uitkomst u;
    double extra_a = 0, extra_k = 0, su_a = 0, su_k = 0, ups_a = 0, ups_k = 0, rx = 0;
    bool rx_standaard = false;
    bereken_voedingsimpedantie(1, 0, QString(), 0, 0, false, maximum, u.R, u.X, enkel_circuit, enkel_kabel,
                               enkel_veiligheid, u.du_extra, extra_a, extra_k, u.du_stepup, su_a, su_k,
                               u.du_ups, ups_a, ups_k, rx_standaard, rx, false, false, true, afbreken);
    EXPECT_FALSE(afbreken);
    return u;
  }

 private:
  decltype(rekenparameters) bewaard_;
};

// KT = 0.95 x 1.05 / (1 + 0.6 xT), xT = XT SrT / UrT².
double KT(double XT, double kVA) {
  return 0.95 * 1.05 / (1 + 0.6 * XT * kVA * 1000 / (400.0 * 400.0));
}

// 90 kVA entered, the data files' next transformer of 100 kVA taken: uk 4 %, 1750 W. ZT = 0.04 x 400² /
// 100 kVA = 0.064, RT = 1750 x 400² / 100 kVA² = 0.028, XT = 0.057550 ohm; xT = 0.035969 on the 100 kVA
// the impedance is of, KT = 0.976428 (with xT on 90 kVA: 0.978495, the maximum 0.2 % low). A uk given
// belongs to the rating entered.
TEST_F(StepupUps, CorrectionFactorOnTheRatingTheImpedanceBelongsTo) {
  const double RT = 0.028, XT = std::sqrt(0.064 * 0.064 - 0.028 * 0.028);
  EXPECT_NEAR(XT, 0.057550, 1e-6);
  EXPECT_NEAR(KT(XT, 100), 0.976428, 1e-6);
  EXPECT_NEAR(KT(XT, 90), 0.978495, 1e-6);
  const struct {
    double kVA;
    bool uit_uk;
    double kVA_xT;  // the rating xT is taken on
  } gevallen[] = {{90, false, 100}, {100, false, 100}, {100, true, 100}, {90, true, 90}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.kVA << " kVA" << (g.uit_uk ? ", uk given" : ", data files"));
    lijst510& s = enkel_veiligheid.stepup;
    s.kVA = g.kVA;
    s.overzet = 1;
    s.keuze_RX_opgegeven = false;
    s.keuze_RX_berekenen_uitUK = g.uit_uk;
    s.uk = 4;
    s.kortsluitverlies = 1750;
    s.R_stepup = RT;
    s.X_stepup = XT;
    const Uitkomst max = voeding(true);
    EXPECT_NEAR(max.R, KT(XT, g.kVA_xT) * RT, 1e-9);
    EXPECT_NEAR(max.X, KT(XT, g.kVA_xT) * XT, 1e-9);
    // The minimum takes the impedance as it is.
    const Uitkomst min = voeding(false);
    EXPECT_NEAR(min.R, RT, 1e-12);
    EXPECT_NEAR(min.X, XT, 1e-12);
  }
}

// A UPS of kind 1 (4 %) or 2 (2 %) drops that share of its own voltage, and so the same share of the
// circuit's on either side of a step-up (before: 4 ü and 2 / ü on the primary side, 1 % for kind 2 at
// ü = 2). Its impedance is that share of its own voltage over its rated current: 4 % x 400 V / (√3 x
// 100 A) = 0.092376 ohm on the circuit's side; on the primary side of ü = 2 it runs at 800 V, 0.184752
// ohm, referred by ü² 0.046188 (before: a quarter, the circuit's voltage taken for its own). It enters the
// smallest fault current only: the largest comes over the bypass, where the step-up alone remains
// (KT 0.974835, xT = 0.062 x 100 kVA / 400² = 0.03875).
TEST_F(StepupUps, UpsDropIsItsOwnShareAndItsImpedanceOnlyInTheMinimum) {
  const struct {
    int soort;
    double u;
    bool primair;
    double du, R_ups;
  } gevallen[] = {
      {1, 2.0, true, 4, 0.092376 / 2}, {2, 2.0, true, 2, 0.046188 / 2}, {1, 0.5, true, 4, 0.092376 * 2},
      {2, 0.5, true, 2, 0.046188 * 2}, {1, 2.0, false, 4, 0.092376},    {2, 0.5, false, 2, 0.046188},
  };
  EXPECT_NEAR(400 * 0.04 / (wortel_drie * 100), 0.092376, 1e-6);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "kind " << g.soort << ", ratio " << g.u
                                    << (g.primair ? ", primary" : ", secondary"));
    zet_stepup(g.u);
    enkel_veiligheid.stepup.UPS_is_prim_op_stepup = g.primair;
    enkel_veiligheid.UPS.soort = g.soort;
    enkel_veiligheid.UPS.Inom = 100;
    enkel_veiligheid.UPS.Ik = 300;
    const Uitkomst max = voeding(true);
    EXPECT_DOUBLE_EQ(max.du_ups, g.du);
    EXPECT_NEAR(max.R, 0.974835 * 0.016, 1e-8);
    const Uitkomst min = voeding(false);
    EXPECT_DOUBLE_EQ(min.du_ups, g.du);
    EXPECT_NEAR(min.R, 0.016 + g.R_ups, 1e-6);
  }
}

// IEC 60287-1-1, 2.1.2 and 2.1.4 (ks = kp = 1, 50 Hz): R'/R of a round stranded conductor.
double ac_factor(double R, double dc, double s) {
  const double x2 = 8 * pi * 50 / R * 1e-7;
  const double y = x2 * x2 / (192 + 0.8 * x2 * x2);
  const double r2 = (dc / s) * (dc / s);
  return 1 + y + y * r2 * (0.312 * r2 + 1.18 / (y + 0.27));
}

// 400 V, 100 A at cos 0.85 over 100 m of 95 mm² Cu multi-core XLPE at 70 °C (IEC 60228: 0.193 ohm/km at
// 20 °C; d 11.0 mm, s = d + 2 x 1.1 mm): R = 0.23241, X = 0.0707 ohm/km, ΔU = √3 x 100 x 0.1 x (0.23241 x
// 0.85 + 0.0707 x 0.5268) / 400 = 1.017 %. On the circuit's side of a step-up of ratio 2 the cable carries
// the circuit's 100 A whatever the ratio: 1.017 % (before: a quarter). On the primary side it carries 50 A
// at 800 V: 1.017 / 4 = 0.254 % (before: 1/16).
TEST_F(StepupUps, ExtraCableDropOnEitherSideOfTheStepUp) {
  const double d = std::sqrt(4 * 95 / pi), s = d + 2 * 1.1;
  const double R20 = 0.193e-3 * (1 + 0.00393 * 50);
  const double R = R20 * ac_factor(R20, d, s) * 1000;
  const double X = 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / d)) * 1000;
  EXPECT_NEAR(R, 0.23241, 1e-5);
  EXPECT_NEAR(X, 0.0707, 1e-4);
  const double du = wortel_drie * 100 * 0.1 * (R * 0.85 + X * std::sqrt(1 - 0.85 * 0.85)) / 400 * 100;
  EXPECT_NEAR(du, 1.017, 0.0005);

  zet_voedingskabel_koper(enkel_veiligheid.extrakabel[1], 100, nr_van(95), 70);
  const struct {
    double u;
    bool primair;
    double du;
  } gevallen[] = {
      {1.0, false, du}, {2.0, false, du}, {0.5, false, du}, {2.0, true, du / 4}, {0.5, true, du * 4}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "ratio " << g.u << (g.primair ? ", primary" : ", secondary"));
    zet_stepup(g.u);
    enkel_veiligheid.stepup.voedingskabel_is_prim_op_stepup = g.primair;
    for (bool maximum : {true, false})
      EXPECT_NEAR(voeding(maximum).du_extra, g.du, 0.001 * g.du / du) << maximum;
  }
}

// The largest fault current behind a three-phase isolating transformer (the step-up of 100 kVA at ratio
// 1, R 0.016 and X 0.062 ohm, KT 0.974835) fed over 100 m of 95 mm² Cu multicore, at 20 °C for the
// largest currents: Zc = 0.0193 + j0.0070717 ohm (IEC 60228 0.193 ohm/km, rho / qn of IEC 60909-0 6.3.2:
// no skin or proximity effect).
// The transformer is Dyn: a supply cable ahead of it carries no zero-sequence current and enters the
// line-to-earth loop as 2/3 Zc, one behind it with its neutral as 2 Zc; the transformer as KT (RT +
// j0.98333 XT) (Z(0)T = RT + j0.95 XT). At its terminals, c max 1.05:
//   three-phase       1.05 U0 / |Zc + KT ZT|                          = 3190.7 A
//   cable ahead       1.05 U0 / |2/3 Zc + KT (RT + j0.98333 XT)|       = 3455.3 A, the largest
//   cable behind      1.05 U0 / |2 Zc + KT (RT + j0.98333 XT)|         = 2653.5 A, so the three-phase
// (before, the transformer and the cable in both conductors: 1593.7 A line to earth either way).
TEST_F(StepupUps, LargestLineToEarthCurrentBehindAThreePhaseTransformer) {
  zet_stepup(1);
  enkel_veiligheid.stepup.bevlgng_is_prim_op_stepup = false;
  zet_voedingskabel_koper(enkel_veiligheid.extrakabel[1], 100, nr_van(95), 70);
  enkel_circuit.incl_terugwerking_en_nauwkeurigheidspanning = false;
  for (const bool primair : {true, false}) {
    SCOPED_TRACE(primair);
    enkel_veiligheid.stepup.voedingskabel_is_prim_op_stepup = primair;
    double R = 0, X = 0, du = 0, rx = 0, R_bron = 0, X_bron = 0;
    bool rx_standaard = false;
    bereken_voedingsimpedantie(1, 0, QString(), 0, 0, false, true, R, X, enkel_circuit, enkel_kabel,
                               enkel_veiligheid, du, du, du, du, du, du, du, du, du, rx_standaard, rx, false,
                               false, true, afbreken, &R_bron, &X_bron);
    ASSERT_FALSE(afbreken);
    const double Ik = bereken_kortsluitstromen(1, 0, QString(), R, X, true, 0, enkel_circuit, enkel_kabel,
                                               enkel_veiligheid, false, 1, nullptr, R_bron, X_bron);
    const double I1 = primair ? 3455.3 : 2653.5, I_max = primair ? 3455.3 : 3190.7;
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_max_symmetrisch, 3190.7, 0.0005 * 3190.7);
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_max_asymmetrisch_1, I1, 0.0005 * I1);
    EXPECT_NEAR(Ik, I_max, 0.0005 * I_max);
  }
}

// A single-phase 230 V circuit behind a single-phase isolating transformer of 3.5 kVA, uk 4 %, 100 W, and a
// single-phase UPS of 15 A (kind 1, 4 %). Their impedances are whole loops: ZT = 0.04 x 230² / 3500 =
// 0.604571, RT = 100 x 230² / 3500² = 0.431837, XT = 0.423112 ohm; RUPS = 0.04 x 230 / 15 = 0.613333 ohm.
// At the transformer's terminals (supply without impedance) the largest current is IEC 60909-0's
// c max U / (KT ZT), xT = 0.423112 x 3500 / 230² = 0.027994, KT = 0.95 x 1.05 / 1.016796 = 0.981022:
// 1.05 x 230 / 0.593098 = 407.2 A, the rated 15.22 A over uk times c / KT (before: 203.6 A, the transformer
// counted in both conductors). The smallest, over the UPS: 0.95 x 230 / |1.045170 + j0.423112| = 193.8 A.
// At the rated current the transformer drops its uk: 4 % (before: √3 x 4 %).
TEST_F(StepupUps, SinglePhaseTransformerAndUpsAreTheWholeLoop) {
  lijst1& c = enkel_circuit;
  c.fasen_is_3 = false;
  c.Unet = 230;
  c.nom_stroom = 3500.0 / 230;
  c.kortsluit_spanningsdaling_voeding = 0;
  c.incl_terugwerking_en_nauwkeurigheidspanning = false;
  lijst510& s = enkel_veiligheid.stepup;
  s.kVA = 3.5;
  s.overzet = 1;
  s.keuze_RX_opgegeven = false;
  s.keuze_RX_berekenen_uitUK = true;
  s.uk = 4;
  s.kortsluitverlies = 100;
  s.R_stepup = 0.431837;
  s.X_stepup = 0.423112;
  enkel_veiligheid.UPS.soort = 1;
  enkel_veiligheid.UPS.Inom = 15;
  enkel_veiligheid.UPS.Ik = 1000;

  const double KT = 0.95 * 1.05 / (1 + 0.6 * 0.423112 * 3500 / (230.0 * 230.0));
  EXPECT_NEAR(KT, 0.981022, 1e-6);
  const Uitkomst max = voeding(true);
  EXPECT_NEAR(max.du_stepup, 4.0, 0.001);
  const double Ik_max = bereken_kortsluitstromen(1, 0, QString(), max.R, max.X, true, c.nom_stroom, c,
                                                 enkel_kabel, enkel_veiligheid, false, 1, nullptr);
  EXPECT_NEAR(Ik_max, 407.2, 0.1);
  const Uitkomst min = voeding(false);
  const double Ik_min = bereken_kortsluitstromen(1, 0, QString(), min.R, min.X, false, c.nom_stroom, c,
                                                 enkel_kabel, enkel_veiligheid, false, 2, nullptr);
  EXPECT_NEAR(Ik_min, 193.8, 0.1);
}

}  // namespace
