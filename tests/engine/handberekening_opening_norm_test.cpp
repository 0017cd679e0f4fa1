// Medium-voltage feeders on a relay through the calculation run on the shipped data, worked by hand: the
// relay trips a circuit breaker, and the fault lasts until that breaker has opened (IEC 60909-0: Tk, the
// relay's time and the breaker's break time; IEEE 1584-2002 Table 1: 5 cycles, 0.080 s, from 1 to 35 kV):
//  - the largest current at the origin: the network feeder's own I"kQ (IEC 60909-0, 6.2, c max 1.10);
//  - the relay (IEC 60255-151 normal inverse, Tr 0.1 s at 10 x the setting, +10 % on the current of its
//    upper edge): t = (0.1 / 2.97) x 0.14 / ((I / 1.1 Is)^0.02 - 1);
//  - the withstand of 434.5.2 (IEC 60364-4-43, in IEC 60949's adiabatic form): I² (t_relay + 0.080) at most
//    k² S², k = 143 for copper XLPE (90 -> 250 °C, Table 43A);
//  - IEC 60228 sizes.
#include <cmath>

#include "engine/kortsluitvastheid.h"
#include "handberekening.h"
#include "middenspanning_hand.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double wortel3 = 1.7320508075688772;

// Catalogue serial numbers: N2XSY 6/10 kV and 12/20 kV single cores, the IEC normal-inverse relay.
constexpr int n2xsy_10kV = 2100;
constexpr int n2xsy_20kV = 2101;
constexpr int relais_normaal_invers = 2500;

// The relay's upper edge at I [A] for setting Is [A] and time multiplier Tr [s].
double t_relais(double I, double Is, double Tr = 0.1) {
  return Tr / 2.97 * 0.14 / (std::pow(I / (1.1 * Is), 0.02) - 1);
}

using HandOpeningstijd = MiddenspanningRun;

// 1. A 20 kV and a 10 kV feeder from a 500 and a 250 MVA network (14.434 kA both), 200 m of N2XSY single
// cores in trefoil in air, TT: the earth fault closes over the electrodes, so the screens are no protective
// conductor and the line conductor's withstand decides. 4500 kW and 2200 kW at 0.9: Ib = 144.3 and 141.1 A,
// relay 160 A. At the origin M = 14434 / 176 = 82.0, t = 0.03367 x 0.14 / (82.0^0.02 - 1) = 0.0512 s; the
// fault lasts 0.1312 s: I²t = 14434² x 0.1312 = 2.733e7 A²s, S >= sqrt(2.733e7) / 143 = 36.6 mm²: 50 mm²
// (35 mm²: 143² x 35² = 2.505e7). The relay's time alone gave 1.066e7 A²s and 22.8 mm²: 25 mm², which
// carries the load (163 A in air). At the far end the relay is read at its start time or later; the
// cleared time adds the breaker's 0.080 s.
TEST_F(HandOpeningstijd, WithstandAtTheOriginTakesTheBreakersOpeningTime) {
  struct Geval {
    int Unet, serienr;
    double kW;
  };
  for (const Geval& g : {Geval{20000, n2xsy_20kV, 4500}, Geval{10000, n2xsy_10kV, 2200}}) {
    SCOPED_TRACE(g.Unet);
    auto basis = mv(g.Unet, g.serienr, false, Opstelling::drie_hoek, circuit_statisch_kw);
    const Runuitkomst u = bereken_volledig({hand::volgnr_van(relais_normaal_invers), g.kW, 0.9, 200, 5,
                                            14.434, 10.0, [&](lijst1& c, lijst2& k, lijst5& v) {
                                              basis(c, k, v);
                                              c.stelsel = 2;
                                            }});
    ASSERT_FALSE(u.afbreken);
    const double Ib = g.kW * 1e3 / (wortel3 * g.Unet * 0.9);
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 1e-3 * Ib);
    ASSERT_EQ(u.In, 160);
    // The network feeder alone: c U / (√3 ZQ) with ZQ = c U / (√3 I"kQ).
    EXPECT_NEAR(u.Ik_automaat, 14434, 0.002 * 14434);
    const double t = t_relais(u.Ik_automaat, 160) + 0.080;
    EXPECT_NEAR(t, 0.1312, 5e-4);
    const double S_min = std::sqrt(u.Ik_automaat * u.Ik_automaat * t) / 143;
    double S = 0;
    for (const double s : {25.0, 35.0, 50.0, 70.0, 95.0})
      if (S == 0 && s >= S_min) S = s;
    EXPECT_EQ(u.mm2, S);
    EXPECT_EQ(u.mm2, 50);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("withstand"))) << qPrintable(u.s_keuze);
    // The far end, at the run's smallest current: the relay's time (its start time at the least) and the
    // breaker's.
    const double t_eind = std::max(0.1, t_relais(u.Ikmin, 160)) + 0.080;
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltijd, t_eind, 0.01 * t_eind);
  }
}

// 2. The 10 kV feeder of 1 with the relay slowed down (Tr 0.40 and 0.47 s): the smallest fault at the far end
// (about 0.55 kA over the electrodes) lies 3.1 times above the relay's upper edge of 176 A, where it takes
// about 0.83 and 0.95 s. The cable end may see the fault for 1 s above low voltage; with the breaker's
// 0.080 s the slower setting takes 1.03 s, and no size brings the current over the electrodes up enough: the
// run stops and says the time is too long. At Tr 0.40 the fault is cleared in 0.91 s.
TEST_F(HandOpeningstijd, FarEndClearingTimeTakesTheOpeningTimeAgainstThePermittedTime) {
  struct Geval {
    double Tr;
    bool gaat;
  };
  for (const Geval& g : {Geval{0.40, true}, Geval{0.47, false}}) {
    SCOPED_TRACE(g.Tr);
    auto basis = mv(10000, n2xsy_10kV, false, Opstelling::drie_hoek, circuit_statisch_kw);
    const Runuitkomst u = bereken_volledig({hand::volgnr_van(relais_normaal_invers), 2200, 0.9, 200, 5,
                                            14.434, 10.0, [&](lijst1& c, lijst2& k, lijst5& v) {
                                              basis(c, k, v);
                                              c.stelsel = 2;
                                              v.Tr_timeshift = g.Tr;
                                            }});
    EXPECT_NEAR(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 1.0, 1e-9);
    // The relay read at the run's smallest current, which lies well below its setting's 10 times.
    const double t_relay = t_relais(u.Ikmin, 160, g.Tr);
    EXPECT_GT(u.Ikmin, 500);
    EXPECT_LT(u.Ikmin, 600);
    EXPECT_LT(t_relay, 1.0);
    if (g.gaat) {
      ASSERT_FALSE(u.afbreken);
      EXPECT_LT(t_relay + 0.080, 1.0);
      EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltijd, t_relay + 0.080, 0.01 * (t_relay + 0.080));
      continue;
    }
    EXPECT_GT(t_relay + 0.080, 1.0);
    EXPECT_TRUE(u.afbreken);
    EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("t ("))) << qPrintable(u.s_keuze);
    auto& m = test_presenter().meldingen;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(m[0].regel(0).startsWith(QLatin1String("Cannot calculate a cable for the short circuit")));
    EXPECT_TRUE(m[1].regel(1).contains(QLatin1String("TT system")));
    m.clear();
  }
}

}  // namespace
