// A supply coupled to the transformer module whose impedances no transformer calculation has given (a
// link read from a project file) must not be a source without impedance, which would make the smallest
// fault current that of an infinite supply and pass disconnection checks a real supply fails. It takes
// the circuit's own stated short-circuit currents, as a supply given by them does. Worked by hand
// (IEC 60909-0), as for the supply given by its currents:
//  - Zq = c Un / (√3 I"kQ) = c U0 / I"kQ, at R/X 1 split into R = X = Zq / √2; it enters the
//    phase-to-earth loop once;
//  - 10 kW at cos 0.99 on a C16: per conductor 0.0025 ohm of the C16, 0.00025 ohm of the 128 A breaker
//    before it and 0.0025 ohm of the terminals, 0.00525 ohm in all.
#include <cmath>
#include <complex>

#include "engine/kortsluitlus.h"
#include "engine/kortsluitstromen.h"
#include "engine/voedingsimpedantie.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double U0 = 400.0 / 1.7320508075688772;

cplx Zq(double c, double kA) {
  const double Z = c * U0 / (kA * 1000.0);
  return {Z / std::sqrt(2.0), Z / std::sqrt(2.0)};
}

void zet_transformatorimpedanties(double R, double X, double R_b, double X_b) {
  voeding_R = R;
  voeding_X = X;
  voeding_R_b = R_b;
  voeding_X_b = X_b;
}

class GekoppeldeVoeding : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    trafo_gekoppeld_enkel = false;
    zet_transformatorimpedanties(0, 0, 0, 0);
  }
  void TearDown() override {
    trafo_gekoppeld_enkel = false;
    zet_transformatorimpedanties(0, 0, 0, 0);
    VolledigeRun::TearDown();
  }

  // R/X 1, no extra earth wire, no current-limiting estimate of the breaker on the smallest current.
  static void rx_1(lijst1& c, lijst2& k, lijst5& v) {
    c.RX_is_standaard = false;
    c.RX = 1.0;
    k.extraAardedraadweerstand_R = 0;
    v.limiterend = 0;
  }
  // The supply choice "coupled to the transformer module" with the link on, as an older project file
  // brings it in.
  static void gekoppeld(lijst1& c, lijst2& k, lijst5& v) {
    rx_1(c, k, v);
    c.keuze_kortsluitvermogen_voeding = 2;
    trafo_gekoppeld_enkel = true;
  }

  // The fault-loop state as the calculation run hands it: coupled when the link is on.
  KortsluitStaat gekoppelde_staat() {
    KortsluitStaat s = staat();
    s.trafo_gekoppeld = trafo_gekoppeld_enkel;
    return s;
  }

  struct Stromen {
    double bron_min, begin_fase_nul, einde_min;
    cplx lus;
  };
  Stromen stromen() {
    KortsluitStaat s = gekoppelde_staat();
    Stromen r{};
    r.bron_min = bereken_kortsluitstroom_bron_min(s);
    bereken_kortsluitstroom_kabelbegin(s, r.begin_fase_nul);
    r.einde_min = bereken_kortsluitstroom_kabeleinde(s, false, enkel_kabel.doorsnedenr, enkel_kabel.parallel,
                                                     90, 90, 0.01);
    r.lus = {s.R_lus, s.X_lus};
    return r;
  }
};

// Supply stated at 10 kA max, 5 kA min, R/X 1; the circuit on 20 m:
//  - at the supply point the smallest fault is two-phase: 0.95 x 400 / (2 |Zq(5 kA) + 0.00525|) =
//    3980.3 A (with no source impedance it would be 0.95 x 400 / (2 x 0.00525) = 36 kA);
//  - the largest phase-to-neutral current at the origin, prospective at the device: 1.1 U0 / |Zq(10 kA)|
//    = 10 kA;
//  - at the end of the cable: 0.95 U0 / |Zq(5 kA) + 2 x 0.00525 + Z of the cable's loop|;
//  - the device must break the supply's 10 kA: 1.1 U0 / |Zq(10 kA)|.
// All of it as with the supply given by its currents.
TEST_F(GekoppeldeVoeding, AnEmptyLinkTakesTheStatedShortCircuitCurrents) {
  const cplx rest(2 * 0.00525, 0);
  const Runuitkomst gegeven = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 10, 5, rx_1});
  ASSERT_FALSE(gegeven.afbreken);
  const Stromen s1 = stromen();

  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 10, 5, gekoppeld});
  ASSERT_FALSE(u.afbreken);
  const Stromen s2 = stromen();
  EXPECT_FALSE(afbreken);

  const double I2_bron = 0.95 * 400 / (2 * std::abs(Zq(0.95, 5) + 0.5 * rest));
  EXPECT_NEAR(I2_bron, 3980.3, 0.1);
  // The prospective current at the device, without its own resistance (it reads its let-through there).
  const double I1_begin = 1.1 * U0 / std::abs(Zq(1.1, 10));
  EXPECT_NEAR(I1_begin, 10000, 0.1);
  for (const Stromen& s : {s1, s2}) {
    EXPECT_NEAR(s.bron_min, I2_bron, 0.5);
    EXPECT_NEAR(s.begin_fase_nul, I1_begin, 0.5);
    EXPECT_NEAR(s.einde_min, 0.95 * U0 / std::abs(Zq(0.95, 5) + rest + s.lus), 0.5);
  }
  EXPECT_NEAR(u.Ik_automaat, 10000, 0.5);
  EXPECT_EQ(u.mm2, gegeven.mm2);
  EXPECT_DOUBLE_EQ(u.Ikmin, gegeven.Ikmin);
  EXPECT_DOUBLE_EQ(u.Ikmax, gegeven.Ikmax);
  // What the project holds stays as it was read.
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 2);
  EXPECT_TRUE(trafo_gekoppeld_enkel);
}

// 200 kW at cos 0.9 on a gG 355 A, which needs 2500 A within 5 s (IEC 60269-2), from a supply stated at
// 1 / 0.5 kA: even at the supply at most 0.95 U0 / 0.439 ohm = 0.5 kA flows. Coupled, the run must say
// the supply is too weak just as with the supply given by its currents; with no source impedance the
// feeder would pass on its cable alone.
TEST_F(GekoppeldeVoeding, AWeakSupplyStaysTooWeakWhenCoupled) {
  const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, 300, 8, 1, 0.5, gekoppeld});
  EXPECT_TRUE(u.afbreken);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Supply too weak for the device"));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[1][0].contains(
      QStringLiteral(", while the device needs 2500 A to trip within 5.0 s.")));
  test_presenter().meldingen.clear();
}

// Stated currents of zero with an empty link: the supply has no strength, said as for a supply given by
// its currents, and the calculation stops rather than going on with a source without impedance.
TEST_F(GekoppeldeVoeding, ZeroStatedCurrentsStop) {
  lijst1 c = enkel_circuit;
  c.keuze_kortsluitvermogen_voeding = 2;
  c.kortsluitvermogen_voeding_max_onbegrensd = c.kortsluitvermogen_voeding_min_onbegrensd = 0;
  trafo_gekoppeld_enkel = true;
  for (bool maximum : {false, true}) {
    double R = 0, X = 0, du = 0, rx = 0;
    bool rx_std = false, fout = false;
    bereken_voedingsimpedantie(1, 0, QString(), 0, 0, false, maximum, R, X, c, enkel_kabel, enkel_veiligheid,
                               du, du, du, du, du, du, du, du, du, rx_std, rx, false, false, true, fout);
    EXPECT_TRUE(fout);
    ASSERT_EQ(test_presenter().meldingen.size(), 1u);
    EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[1][0].startsWith(
        QStringLiteral("The short circuit strength is zero: (max/min = ")));
    test_presenter().meldingen.clear();
  }
}

// A link whose transformer calculation gave both impedance pairs keeps them: the minimum from voeding_R/X,
// the maximum from voeding_R_b/X_b, whatever the stated currents. With 0.004 + j0.015 ohm (minimum) and
// 0.003 + j0.012 ohm (maximum) the supply alone gives 0.95 U0 / 0.015524 = 14132 A and 1.1 U0 / 0.012369 =
// 20537 A. A link that kept only its first resistance (all a project file holds) is no transformer: the
// stated currents stand in.
TEST_F(GekoppeldeVoeding, OnlyALinkWithBothImpedancePairsIsATransformer) {
  lijst1 c = enkel_circuit;
  c.kortsluitvermogen_voeding_max_onbegrensd = 10;
  c.kortsluitvermogen_voeding_min_onbegrensd = 5;
  c.RX_is_standaard = false;
  c.RX = 1.0;
  c.keuze_kortsluitvermogen_voeding = 2;
  trafo_gekoppeld_enkel = true;
  const auto bron = [&](bool maximum) {
    double R = 0, X = 0, du = 0, rx = 0;
    bool rx_std = false, fout = false;
    bereken_voedingsimpedantie(1, 0, QString(), 0, 0, false, maximum, R, X, c, enkel_kabel, enkel_veiligheid,
                               du, du, du, du, du, du, du, du, du, rx_std, rx, false, false, true, fout);
    EXPECT_FALSE(fout);
    return cplx(R, X);
  };
  zet_transformatorimpedanties(0.004, 0.015, 0.003, 0.012);
  EXPECT_EQ(bron(false), cplx(0.004, 0.015));
  EXPECT_EQ(bron(true), cplx(0.003, 0.012));
  EXPECT_NEAR(0.95 * U0 / std::abs(bron(false)), 14132, 1);
  EXPECT_NEAR(1.1 * U0 / std::abs(bron(true)), 20537, 1);

  for (const cplx leeg : {cplx(0, 0), cplx(0.004, 0)}) {
    zet_transformatorimpedanties(leeg.real(), leeg.imag(), 0, 0);
    EXPECT_NEAR(std::abs(bron(false) - Zq(0.95, 5)), 0, 1e-12);
    EXPECT_NEAR(std::abs(bron(true) - Zq(1.1, 10)), 0, 1e-12);
  }
  // Stated currents the input check leaves alone on a coupled supply: a minimum above the maximum is
  // taken as the maximum, never a stronger supply for the smallest current than for the largest.
  c.kortsluitvermogen_voeding_min_onbegrensd = 20;
  EXPECT_NEAR(std::abs(bron(false) - Zq(0.95, 10)), 0, 1e-12);
  c.kortsluitvermogen_voeding_min_onbegrensd = 5;
  // Without the link the choice alone brings no transformer either.
  trafo_gekoppeld_enkel = false;
  zet_transformatorimpedanties(0.004, 0.015, 0.003, 0.012);
  EXPECT_NEAR(std::abs(bron(false) - Zq(0.95, 5)), 0, 1e-12);
  // A supply given by its currents keeps them when a file left the link on.
  trafo_gekoppeld_enkel = true;
  c.keuze_kortsluitvermogen_voeding = 1;
  EXPECT_NEAR(std::abs(bron(false) - Zq(0.95, 5)), 0, 1e-12);
  EXPECT_NEAR(std::abs(bron(true) - Zq(1.1, 10)), 0, 1e-12);
}

}  // namespace
