// Whole circuits through the calculation run's order on the shipped data: design current, device
// rating, tripping current I2, the sizing with the short-circuit selection on (real characteristics),
// then the fault current at the device. Expected values worked out by hand:
//  - sizes: IEC 60364-5-52 table B.52.5 (Cu XLPE multicore, method C, 3 loaded), Iz >= I2 / 1.45;
//  - voltage drop 3-phase: sqrt(3) x Ib x L x rho(hot) x cos phi / (S x U);
//  - fault currents at the cable end (IEC 60909-0): c U0 / |Zq + Zloop|, Zq = c U0 / I"kQ of the
//    supply's stated maximum or minimum 3-phase current, c max 1.1 and c min 0.95; the minimum over phase
//    and protective conductor, the maximum three-phase with the conductors at 20 °C; bounded between a
//    purely reactive supply (the largest current for any supply R/X) and the impedances added
//    arithmetically (the smallest), the minimum between 20 °C and 250 °C;
//  - the disconnection a final circuit needs (IEC 60364-4-41, 411.3.2): a C breaker trips
//    instantaneously at 10 x In, so Ik,min at the chosen size must reach it;
//  - the withstand at the origin (IEC 60364-4-43, 434.5.2): a C16 on 10 kA lets through about 71 kA²s
//    (EN 60898-1 Annex ZA, class 3), more than 1.5 mm² of XLPE takes (46 kA²s).
#include <cmath>
#include <complex>

#include "model/doorsneden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double rho20 = 0.0175;  // Cu [ohm mm²/m]
constexpr double alfa = 0.00393;
// Reactance of a multicore conductor [ohm/m], 0.07 to 0.09 mOhm/m over the sizes at 50 Hz.
constexpr double X_per_m_laag = 0.07e-3, X_per_m_hoog = 0.09e-3;

// Fault current U0 / |Zq + Zc| for a supply of kA [kA] and a cable loop R, X: at the cold end the supply
// taken purely reactive, at the hot end added arithmetically, so that any supply R/X lies between.
double Ik_hand(double kA, double R, double X, bool koud, double c) {
  const double Zq = c * U0 / (kA * 1000.0);
  return c * U0 / (koud ? std::abs(std::complex<double>(R, X + Zq)) : std::hypot(R, X) + Zq);
}

// Minimum phase-to-protective-conductor fault current with both conductors at temperature T; the
// protective conductor is pe_mm2 (the phase size when 0).
double Ik_min_hand(double mm2, double L, double T, double supply_min_kA, double pe_mm2 = 0) {
  if (pe_mm2 <= 0) pe_mm2 = mm2;
  const double R = rho20 * (1 + alfa * (T - 20)) * L * (1 / mm2 + 1 / pe_mm2);
  return Ik_hand(supply_min_kA, R, 2 * (T <= 20 ? X_per_m_laag : X_per_m_hoog) * L, T <= 20, 0.95);
}

// Maximum (three-phase) fault current with the phase conductor at temperature T.
double Ik3_max_hand(double mm2, double L, double T, double supply_max_kA) {
  const double R = rho20 * (1 + alfa * (T - 20)) * L / mm2;
  return Ik_hand(supply_max_kA, R, (T <= 20 ? X_per_m_laag : X_per_m_hoog) * L, T <= 20, 1.1);
}

using VolledigeBerekening = VolledigeRun;

struct Geval {
  const char* naam;
  int type;
  double kW, cosphi, L, dumax, supply_max_kA, supply_min_kA;
  double In, I2;  // device rating and conventional tripping current (1.6 In fuse, 1.45 In breaker)
  double mm2;
  int parallel, keuze;
};

// 30 kW at cos 0.85: Ib = 50.9 A -> gG 63 A, I2 = 100.8 A, Iz >= 69.5 A -> 10 mm² (70 A). At 150 m the
// drop on 10 mm² is about 6.1 % > 4 %, 16 mm² gives 3.8 %.
// 10 kW at cos 0.99: Ib = 14.6 A -> C16, Iz >= 16 A -> 1.5 mm². At 20 m the withstand at the origin
// asks 2.5 mm². With 10 % drop allowed the C16 must see 160 A: 0.95 U0 / 160 A = 1.371 ohm of loop,
// of which the 5 kA supply takes 0.044 ohm once (IEC 60909-0, Z(0) = Z(1)). The conductors start at
// their highest operating temperature, 90 °C (x 1.2751), and a C16 clears within 0.1 s, so hardly
// heat: with IEC 60228 resistances the loop of 60 m of 2.5 mm² is 1.134 ohm, of 100 m of 4 mm² 1.176
// ohm, of 200 m of 6 mm² 1.571 ohm (too much: 10 mm² 0.933 ohm); 60 m -> 2.5, 100 m -> 4, 200 m ->
// 10 mm², each decided by the short-circuit length (the drop would allow 1.5, 2.5 and 4 mm²). Before:
// 6 mm² at 200 m, its conductors at their operating 44 °C.
const Geval gevallen[] = {
    {"30 kW gG63 NH 50 m", gG_NH, 30, 0.85, 50, 0, 0, 0, 63, 100.8, 10, 1, kriterium_thermisch},
    {"30 kW gG63 NH 150 m", gG_NH, 30, 0.85, 150, 0, 0, 0, 63, 100.8, 16, 1, kriterium_spanningsverlies},
    {"30 kW gG63 D 50 m", gG_D, 30, 0.85, 50, 0, 0, 0, 63, 100.8, 10, 1, kriterium_thermisch},
    {"C16 20 m", mcb_C, 10, 0.99, 20, 10, 0, 0, 16, 23.2, 2.5, 1, kriterium_kortsluitlengte},
    {"C16 60 m", mcb_C, 10, 0.99, 60, 10, 0, 0, 16, 23.2, 2.5, 1, kriterium_kortsluitlengte},
    {"C16 100 m", mcb_C, 10, 0.99, 100, 10, 0, 0, 16, 23.2, 4, 1, kriterium_kortsluitlengte},
    {"C16 200 m", mcb_C, 10, 0.99, 200, 10, 0, 0, 16, 23.2, 10, 1, kriterium_kortsluitlengte},
};

}  // namespace

TEST_F(VolledigeBerekening, WholeCircuitsSizeAndFaultCurrents) {
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u =
        bereken_volledig({g.type, g.kW, g.cosphi, g.L, g.dumax, g.supply_max_kA, g.supply_min_kA});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, g.I2, 0.01 * g.I2);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, g.parallel);
    EXPECT_EQ(u.keuze, g.keuze);
    const double smax = g.supply_max_kA > 0 ? g.supply_max_kA : 10.0;
    const double smin = g.supply_min_kA > 0 ? g.supply_min_kA : 5.0;
    // The breaker's limiting estimate lowers the minimum; a fuse does not limit currents this low.
    if (g.type != mcb_C) {
      EXPECT_GE(u.Ikmin, Ik_min_hand(u.mm2, g.L, 250, smin));
    }
    EXPECT_LE(u.Ikmin, Ik_min_hand(u.mm2, g.L, 20, smin));
    // The maximum is the prospective current at 20 °C: never above the cold three-phase value with a
    // purely reactive supply, never below the value of conductors at their end temperature.
    EXPECT_LE(u.Ikmax, Ik3_max_hand(u.mm2, g.L, 20, smax));
    EXPECT_GE(u.Ikmax, Ik3_max_hand(u.mm2, g.L, 250, smax));
    EXPECT_LE(u.Ikmin, u.Ikmax);
    // The device sees the supply's maximum fault current.
    EXPECT_NEAR(u.Ik_automaat, smax * 1000.0, 0.02 * smax * 1000.0);
    // A C breaker must trip instantaneously at the smallest fault current.
    if (g.keuze == kriterium_kortsluitlengte) {
      EXPECT_GE(u.Ikmin, 10 * g.In);
    }
  }
}

// 200 kW at cos 0.9: Ib = 320.8 A -> gG 355 A; I2 = 1.6 In = 568 A at 3 h (IEC 60269-1 Table 2),
// Iz >= 391.7 A.
// On a strong supply (25 / 20 kA) the capacity decides. On the default supply of 5 kA minimum the
// supply enters the phase-to-earth loop once: 0.95 U0 / 0.044 ohm = 5 kA at the supply, so 50 m of the
// feeder still bring the 2.5 kA the 355 A fuse-link needs within 5 s, and the capacity decides there
// too. Before: the supply twice (2.5 kA at the supply alone) and the feeder was refused.
TEST_F(VolledigeBerekening, FeederOf200kW) {
  for (double L : {50.0, 150.0}) {
    SCOPED_TRACE(L);
    const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, L, 0, 25, 20});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 355);
    EXPECT_NEAR(u.I2, 1.6 * 355, 1.0);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_GE(u.mm2 * u.parallel, 185);
    // Protective conductor at half the phase size above 35 mm² (IEC 60364-5-54 table 54.2); 10 % for
    // the fuse and the terminals, which the hand figure leaves out.
    EXPECT_GE(u.Ikmin, 0.9 * Ik_min_hand(u.mm2 * u.parallel, L, 250, 20, u.mm2 * u.parallel / 2));
    EXPECT_LE(u.Ikmin, Ik_min_hand(u.mm2 * u.parallel, L, 20, 20));
    EXPECT_LE(u.Ikmax, Ik3_max_hand(u.mm2 * u.parallel, L, 20, 25));
    EXPECT_GE(u.Ikmax, Ik3_max_hand(u.mm2 * u.parallel, L, 250, 25));
  }
  const Runuitkomst standaard = bereken_volledig({gG_NH, 200, 0.9, 50});
  ASSERT_FALSE(standaard.afbreken);
  EXPECT_EQ(standaard.In, 355);
  EXPECT_EQ(standaard.keuze, kriterium_thermisch);
  EXPECT_GE(standaard.Ikmin, 2500);
}

// A main distributor fed by two 2000 kVA transformers in parallel (uk 6 %, 400 V): about 2 x 48 kA,
// and beside a large one up to 150 kA. The shipped defaults take such a supply as stated (the IEC 60947-2
// breakers of these distributors break up to 150 kA): its maximum is not reset to the default level.
TEST_F(VolledigeBerekening, ASupplyOf150kAIsTakenAsStated) {
  const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, 50, 0, 150, 90});
  ASSERT_FALSE(u.afbreken);
  EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitvermogen_voeding_max, 150);
  EXPECT_LE(u.Ikmax, Ik3_max_hand(u.mm2 * u.parallel, 50, 20, 150));
  EXPECT_GE(u.Ikmax, Ik3_max_hand(u.mm2 * u.parallel, 50, 250, 150));
}

// 150 kW at cos 0.85: Ib = 254.7 A, gG 300 A, which needs about 7 In, 2.1 kA, to clear within 5 s
// (IEC 60269-2: 2200 A at 315 A). Sizes up to 35 mm², 300 m. A fault on one of k parallel cables is fed
// from both ends: at k / (2 (k - 1)) of the length the device sees the loop k / (4 (k - 1)) Z of one
// cable's Z, never less than Z / 4 however many cables there are. One 35 mm² cable, phase and
// protective conductor, at 20 °C: Z = 2 x 300 x 0.0175 / 35 = 0.300 ohm; with the 5 kA supply once
// (0.044 ohm) at most 0.95 U0 / (0.075 + 0.044) = 1.84 kA, too little for any count. Before, only
// the far end was judged (Z / k): six cables of 35 mm² were accepted.
TEST_F(VolledigeBerekening, MoreParallelCablesCannotClearAFaultHalfWayAlongOneOfThem) {
  const double Z = 2 * 300 * rho20 / 35, Zq = 0.95 * U0 / 5000;
  EXPECT_LT(0.95 * U0 / (Z / 4 + Zq), 1900);
  test_presenter().meldingen.clear();
  const Runuitkomst u = bereken_volledig({gG_NH, 150, 0.85, 300, 20, 10, 5, [](lijst1&, lijst2& k, lijst5&) {
                                            k.doorsnedemax_gekozen = nr_van(35);
                                          }});
  EXPECT_EQ(u.In, 300);
  EXPECT_TRUE(u.afbreken);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("too small for switch-off"))) << u.s_keuze.toStdString();
  EXPECT_LT(u.Ikmin, 1900);
  // The advice for this case: a device per cable.
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("the relase is per cable")));
  test_presenter().meldingen.clear();
}

// A longer cable never gets a smaller size; at an unchanged size and count it never gets a larger fault
// current (with a new size the current may rise again).
TEST_F(VolledigeBerekening, LongerCableNeverSmallerNorStrongerFault) {
  struct Reeks {
    int type;
    double kW, cosphi, dumax;
  };
  for (const Reeks r : {Reeks{gG_NH, 30, 0.85, 0}, Reeks{mcb_C, 10, 0.99, 10}}) {
    SCOPED_TRACE(r.type);
    Runuitkomst vorige;
    for (double L = 10; L <= 400; L += 15) {
      SCOPED_TRACE(L);
      const Runuitkomst u = bereken_volledig({r.type, r.kW, r.cosphi, L, r.dumax});
      ASSERT_FALSE(u.afbreken);
      ASSERT_TRUE(std::isfinite(u.Ikmax) && std::isfinite(u.Ikmin));
      if (L > 10) {
        EXPECT_GE(u.mm2 * u.parallel, vorige.mm2 * vorige.parallel);
        if (u.mm2 == vorige.mm2 && u.parallel == vorige.parallel) {
          EXPECT_LE(u.Ikmax, vorige.Ikmax * (1 + 1e-9));
          EXPECT_LE(u.Ikmin, vorige.Ikmin * (1 + 1e-9));
        }
      }
      vorige = u;
    }
  }
}
