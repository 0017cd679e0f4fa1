// Cyclic load of cables in the ground against IEC 60853-1: the capacity is raised by 1/f, and 1/f may
// not exceed the cyclic rating factor
//   M = 1 / sqrt( sum_{i=0..5} Y_i [theta(i+1) - theta(i)] + mu [1 - theta(6)] ),
// theta(t) the conductor's rise to a step of load over its final value, Y_i the squared load i hours
// before the hottest hour, mu the mean of the squared loads.
//
// Worked by hand for the fastest-responding cable the program allows for (outer diameter 12 mm, own
// thermal resistance a quarter of the soil's at 2.5 K·m/W and in its final state at once), soil
// diffusivity 0.5e-6 m²/s, depth 0.7 m: theta(t) = (0.25 + g(t)) / 1.25 with
// g(t) = [E1(De²/16 delta t) - E1(L²/delta t)] / ln(16 L²/De²), ln(16 x 0.49 / 0.000144) = 10.905.
//   t = 4 h: delta t = 0.0072 m², E1(0.00125) = -0.5772 + 6.6846 + 0.0013 = 6.1086, E1(68) = 0,
//            g = 0.5602, theta = 0.6481; the same way theta(5) = 0.6645, theta(6) = 0.6779.
#include <array>
#include <cmath>

#include "engine/belastbaarheid.h"
#include "model/bodemfactoren.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

constexpr int D = 6, EF = 7;

using Dag = std::array<int, 24>;

Dag piek_en_rest(int piekuren, int rest_procent) {
  Dag d{};
  for (int uur = 0; uur < 24; ++uur) d[uur] = uur < piekuren ? 100 : rest_procent;
  return d;
}

lijst2 grondkabel(const Dag& dag, double rho, double diepte) {
  lijst2 k{};
  k.grond_intermittend_keuze = 2;
  for (int uur = 0; uur < 24; ++uur) k.grond_intermittend_array[uur + 1] = dag[uur];
  k.grondweerstand_d = rho;
  k.grondkabeldiepte = diepte;
  return k;
}

double factor_van(const lijst2& k) {
  double f = 0;
  bereken_factor_grondcyclus(k, f, false);
  return f;
}

}  // namespace

// 4 h at 100 % and 20 h at 50 %: mean 0.583, the mean-load line gave 0.767 (x 1.304). By hand:
// mu = (4 + 20 x 0.25)/24 = 0.375; ending on the fourth peak hour
// sum = theta(4) + 0.25 [theta(6) - theta(4)] + 0.375 [1 - theta(6)]
//     = 0.6481 + 0.0074 + 0.1208 = 0.7764, 1/M = 0.8811 (M = 1.135).
// The other rows the same way; where the mean-load line gives less credit it stays.
TEST(CyclischeBelastingNorm, FactorIsNeverBelowOneOverTheCyclicRatingFactor) {
  lijst2 standaard{};
  zet_standaard_belastingcyclus(standaard, 100);
  Dag standaard_dag{};
  for (int uur = 0; uur < 24; ++uur) standaard_dag[uur] = standaard.grond_intermittend_array[uur + 1];
  const struct {
    const char* naam;
    Dag dag;
    double rho, diepte, f;
  } gevallen[] = {
      {"4 h 100 %, 20 h 50 %", piek_en_rest(4, 50), 2.5, 0.7, 0.8811},
      // Two peaks of 4 h (mean-load line 0.749, x 1.335): mu = 0.414, 1/M = 0.8868.
      {"standard day", standaard_dag, 2.5, 0.7, 0.8868},
      // 6 h full, nothing else (line 0.72, x 1.389): sum = theta(6) + 0.25 x [1 - theta(6)] = 0.7584.
      {"6 h 100 %, 18 h 0 %", piek_en_rest(6, 0), 2.5, 0.7, 0.8709},
      // Wetter soil: the cable's own share is larger (r = 0.625), the response faster, M lower.
      {"standard day, 1 K·m/W", standaard_dag, 1.0, 0.7, 0.9142},
      // Mean 0.93 takes the line's upper branch, 0.93 (x 1.075); the last 6 h are full, mu = 0.889:
      // sum = theta(6) + 0.889 x [1 - theta(6)] = 0.9643.
      {"20 h 100 %, 4 h 58 %", piek_en_rest(20, 58), 2.5, 0.7, 0.9820},
      // A steady load: M = 1/0.92 = 1.087, but the line gives 0.9552 (less credit), which stays.
      {"92 % all day", piek_en_rest(0, 92), 2.5, 0.7, 0.9552},
      {"100 % all day", piek_en_rest(24, 0), 2.5, 0.7, 1.0},
      // No load at all has no peak to protect: the line's lowest value 0.72 stays.
      {"0 % all day", piek_en_rest(0, 0), 2.5, 0.7, 0.72},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_NEAR(factor_van(grondkabel(g.dag, g.rho, g.diepte)), g.f, 5e-4);
  }
}

// Hours above the full load count as typed. 4 h at 150 %, 20 h at 0 %: ending on the fourth peak hour
// sum = 2.25 x theta(4) + mu [1 - theta(6)], mu = 4 x 2.25 / 24 = 0.375: 1.4582 + 0.1208 = 1.5790,
// 1/M = 1.2566. Check: the 100 % shape has M = 1/sqrt(0.7018) = 1.1937 and 1.5 / 1.1937 = 1.2566; the
// cable needs 1.26 times its continuous capacity, where counting the hours as 100 % credited 1/0.84.
TEST(CyclischeBelastingNorm, HoursAboveFullLoadCountAsTyped) {
  const Dag dag = piek_en_rest(4, 0);
  Dag hoog = dag;
  for (int uur = 0; uur < 4; ++uur) hoog[uur] = 150;
  EXPECT_NEAR(factor_van(grondkabel(hoog, 2.5, 0.7)), 1.2566, 5e-4);
  EXPECT_NEAR(factor_van(grondkabel(dag, 2.5, 0.7)), 0.8377, 5e-4) << "sqrt(0.7018)";
}

// The hottest hour is not known beforehand: a peak across midnight counts like one within the day.
TEST(CyclischeBelastingNorm, PeakAcrossMidnightCountsTheSame) {
  Dag over_middernacht{};
  for (int uur = 0; uur < 24; ++uur) over_middernacht[uur] = uur < 2 || uur >= 22 ? 100 : 50;
  EXPECT_NEAR(factor_van(grondkabel(over_middernacht, 2.5, 0.7)),
              factor_van(grondkabel(piek_en_rest(4, 50), 2.5, 0.7)), 1e-12);
}

class CyclischeBelastingLegging : public VolledigeRun {
 protected:
  lijst2 kabel(int legwijze, bool in_buis, int keuze) {
    lijst2 k = enkel_kabel;
    zet_kabeltype(k, xlpe_koper);
    k.legwijze = legwijze;
    k.naast_elkaar = 1;
    k.temp_amb = legwijze == D ? 20 : 30;
    k.grondweerstand_d = 2.5;
    k.grondkabeldiepte = 0.7;
    k.grondkabel_is_in_buis = in_buis;
    k.meerderebuizenindegrond = false;
    k.grond_intermittend_keuze = keuze;
    zet_standaard_belastingcyclus(k, 100);
    return k;
  }
  double legfactor(lijst2& k) {
    double f_naast = 0;
    bool stop = false;
    return bereken_legfactor(1, 0, QString(), nr_van(95), f_naast, enkel_circuit, k, enkel_veiligheid, false,
                             stop);
  }
};

// The standard day raises the laying factor by 1/0.8868 = 1.128 in the ground, laid direct or in a
// duct (IEC 60853-1 covers both), and not at all in air.
TEST_F(CyclischeBelastingLegging, CycleRaisesTheCapacityOnlyInTheGround) {
  const struct {
    const char* naam;
    int legwijze;
    bool in_buis;
    double verhouding;
  } gevallen[] = {{"direct in the ground", D, false, 1 / 0.8868},
                  {"in a buried duct", D, true, 1 / 0.8868},
                  {"in free air", EF, false, 1.0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    lijst2 zonder = kabel(g.legwijze, g.in_buis, 0);
    lijst2 met = kabel(g.legwijze, g.in_buis, 2);
    const double F0 = legfactor(zonder);
    const double F2 = legfactor(met);
    EXPECT_NEAR(F2 / F0, g.verhouding, 1e-3);
    if (g.legwijze != D) {
      EXPECT_EQ(met.f_grond_intermitterend, 1.0);
    }
  }
}

// Without a known cycle the shipped fixed factor gives no credit.
TEST_F(CyclischeBelastingLegging, ShippedFixedFactorGivesNoCredit) {
  lijst2 zonder = kabel(D, false, 0);
  lijst2 vast = kabel(D, false, 1);
  EXPECT_DOUBLE_EQ(legfactor(vast), legfactor(zonder));
  EXPECT_DOUBLE_EQ(vast.f_grond_intermitterend, factor_grond_intermitterend);
  EXPECT_GE(factor_grond_intermitterend, 1.0);
}
