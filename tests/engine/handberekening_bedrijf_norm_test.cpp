// Cables whose capacity follows their duty, whole circuits through the calculation run against hand
// figures. One load throughout: 110 kW at cos 0.85 on 400 V, Ib = 110000 / (sqrt 3 x 400 x 0.85) = 186.8 A,
// gG 200 (I2 = 1.6 In = 320 A), so Iz >= 320 / 1.45 = 220.7 A; XLPE copper multi-core alone on a
// perforated tray (E) at 30 °C, IEC 60364-5-52 B.52.12: 35 mm² 158 A, 50 mm² 192 A, 70 mm² 246 A.
// The ship-cable rules (IEC 60092-352) rate duty by the cable's thermal time constant
// tau = 0.245 d^1.35 min, d the outer diameter in mm: a short-time load of t minutes by
// sqrt(1.12 / (1 - e^(-t / tau))), an intermittent one (ts minutes on in a period tc) by
// sqrt((1 - e^(-tc / tau)) / (1 - e^(-ts / tau))).
#include <cmath>

#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int EF = 7;
constexpr int geperforeerd = 4;
// The program's outer diameters of the four-core XLPE cables [mm].
constexpr double d50 = 30.24;

double tau(double d) {
  return 0.245 * std::pow(d, 1.35);
}

class HandBedrijf : public VolledigeRun {
 protected:
  Runuitkomst reken(const Aanpassing& duty) {
    return bereken_volledig({gG_NH, 110, 0.85, 60, 0, 10, 5, [&](lijst1& c, lijst2& k, lijst5& v) {
                               leg_in_groep(k, xlpe_koper, EF, geperforeerd, 1, 30);
                               duty(c, k, v);
                             }});
  }
};

// Duty credits and debits on the table value, each case against the steady 70 mm² (246 A):
//  a. bow thruster, 30 min: 50 mm² (tau = 0.245 x 30.24^1.35 = 24.43 min) 192 x sqrt(1.12 / (1 - e^-1.228))
//     = 192 x 1.2586 = 241.6 A carries 220.7 A, so 50 mm²;
//  b. ship intermittent, 4 min on and 6 min waiting: the program puts the waiting time where the rule has
//     the period, sqrt((1 - e^(-6 / 24.43)) / (1 - e^(-4 / 24.43))) = 1.2010 (the rule's period of 10 min
//     gives 1.4915; the lower figure is the safe side): 192 x 1.2010 = 230.6 A, 50 mm²;
//  c. a shorter life: the defaults file's 1.05 on the table value, 246 x 1.05 = 258.3 A (50 mm² 201.6 A
//     too little); d. a longer life: 246 / 1.05 = 234.3 A, still enough;
//  e. continuous at its maximum: the defaults file's 0.9, 246 x 0.9 = 221.4 A, still carries 220.7 A.
TEST_F(HandBedrijf, DutyRaisesOrLowersTheTableValueByItsOwnFactor) {
  struct Geval {
    const char* naam;
    Aanpassing duty;
    double mm2, Iz, f_boeg, f_schip;
  };
  const double f_boeg = std::sqrt(1.12 / (1 - std::exp(-30 / tau(d50))));
  const double f_schip = std::sqrt((1 - std::exp(-6 / tau(d50))) / (1 - std::exp(-4 / tau(d50))));
  const Geval gevallen[] = {
      {"steady", [](lijst1&, lijst2&, lijst5&) {}, 70, 246, 1, 1},
      {"a: bow thruster 30 min",
       [](lijst1&, lijst2& k, lijst5&) {
         k.isboegschroef = true;
         k.isboegschroef_tijd = 30;
       },
       50, 192 * f_boeg, f_boeg, 1},
      {"b: ship 4 on, 6 waiting",
       [](lijst1&, lijst2& k, lijst5&) {
         k.schip_intermittend = true;
         k.schip_intermittend_ts = 4;
         k.schip_intermittend_tp = 6;
       },
       50, 192 * f_schip, 1, f_schip},
      {"c: shorter life", [](lijst1&, lijst2& k, lijst5&) { k.korterelevensduur = 1; }, 70, 246 * 1.05, 1, 1},
      {"d: longer life", [](lijst1&, lijst2& k, lijst5&) { k.korterelevensduur = 2; }, 70, 246 / 1.05, 1, 1},
      {"e: continuous at maximum",
       [](lijst1&, lijst2& k, lijst5&) {
         k.kontinuebelasting_enmaximaal = 1;
         k.kontinuebelasting_enmaximaal_perc = 0.9;
       },
       70, 246 * 0.9, 1, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = reken(g.duty);
    ASSERT_FALSE(u.afbreken);
    // A waiting time under 3 tau is told about, and the run goes on with the credit.
    auto& m = test_presenter().meldingen;
    const auto n = std::erase_if(
        m, [](const auto& x) { return x.regel(0).contains(QStringLiteral("3x the time constant")); });
    EXPECT_EQ(n, g.f_schip != 1 ? 1u : 0u);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, 186.8, 0.05);
    EXPECT_EQ(u.In, 200);
    EXPECT_NEAR(u.I2, 320, 3.2);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.002 * g.Iz);
    EXPECT_NEAR(k.f_isboegschroef, g.f_boeg, 0.002);
    EXPECT_NEAR(k.f_schip_intermittend, g.f_schip, 0.002);
  }
  // The intermittent credit stays under the rule's own, with the period ts + tp.
  EXPECT_LT(f_schip, std::sqrt((1 - std::exp(-10 / tau(d50))) / (1 - std::exp(-4 / tau(d50)))));
}

// The drop asked at Iz instead of Ib: the steady 70 mm² at 246 A, the conductor then at its 90 °C,
// R = 0.268 x (1 + 0.00393 x 70) = 0.342 ohm/km (IEC 60228), X about 0.08 ohm/km, 60 m:
// sqrt 3 x 246 x 0.06 x (0.342 x 0.85 + 0.08 x 0.527) / 400 = 2.13 %; at Ib (186.8 A, the conductor at
// 30 + 60 x (186.8 / 246)² = 65 °C) it is 1.50 %.
TEST_F(HandBedrijf, TheDropAtIzTakesIzAndTheConductorAtItsLimit) {
  for (const bool bij_iz : {false, true}) {
    SCOPED_TRACE(bij_iz ? "at Iz" : "at Ib");
    const Runuitkomst u =
        reken([&](lijst1&, lijst2& k, lijst5&) { k.spanningsverlies_bij_stroom_iz = bij_iz; });
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.mm2, 70);
    EXPECT_NEAR(enkel_kabel.du_over_kabel, bij_iz ? 2.13 : 1.50, 0.03);
  }
}

}  // namespace
