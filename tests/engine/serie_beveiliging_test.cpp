// A second protective device in series: the cable is protected against a fault when one of the two
// clears every fault on it in time (IEC 60364-4-43, 434.5.2), so the cable laid is the smaller of the
// two the devices need, and every fault figure must be that cable's with the device that clears it.
//
// Circuit: 30 kW at cos 0.85 on 400 V (Ib = 50.94 A), 300 m of copper XLPE multicore, method C, a
// voltage drop of up to 30 % allowed, so only the fault decides above the thermal 10 mm². Supply 10 kA
// maximum / 5 kA minimum at R/X 0.7, no motor contribution. Hand values, IEC 60909-0:
//  - Supply: Zq = c U0 / Ik, c max 1.10 (0.02540 ohm), c min 0.95 (0.04388 ohm), split at R/X 0.7.
//  - Maximum at the far end, conductors at 20 °C (IEC 60228 class 2: 25 mm² 0.727, 50 mm² 0.387
//    ohm/km), X 0.08 ohm/km: 25 mm²: 254.03 V / |0.2187 + 0.0146 + j(0.024 + 0.0208)| = 1069 A;
//    50 mm²: 1832 A.
//  - Minimum, phase to protective conductor (same size) at the highest operating temperature 90 °C:
//    25 mm²: R = 2 x 0.727 x 1.2751 x 0.3 = 0.5562 ohm, 219.39 V / |0.5568 + 0.0252 + j(0.048 +
//    0.0360)| = 373 A; 35 mm²: 505 A; 50 mm²: 660 A.
//  - gG 63 A, upper edge of its curve (Imax 5 s = 320 A, the IEC 60269-2 gate, and 1 s at 471.3 A,
//    log-log between): at 373 A it clears in 2.64 s, a little later as the conductors heat; the 25 mm²
//    conductors stay far below the 250 °C of XLPE, adiabatically (K 226, beta 234.5) from 90 °C to
//    about 94 °C. Against touch voltage a 63 A distribution circuit may take 5 s (IEC 60364-4-41,
//    411.3.2.3).
//  - C 63 A breaker (IEC 60898-1): instantaneous at most at 10 In = 630 A: 35 mm² (505 A) is not
//    enough, 50 mm² (660 A) is.
// Two routes of 150 m laid alike make the same loop, so the same hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <utility>

#include "engine/kortsluitselectie.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "volledige_run.h"

namespace {

constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double L = 300.0;
constexpr double X_m = 0.08e-3;                              // multicore reactance [ohm/m]
constexpr double R_apparaten = 0.5e-3 + 0.05e-3 + 0.025e-3;  // fuse, upstream device, terminations

// IEC 60228 class 2 copper at 20 °C [ohm/m].
double R20(double mm2) {
  return mm2 == 25 ? 0.727e-3 : mm2 == 35 ? 0.524e-3 : 0.387e-3;
}

std::complex<double> Zq(double kA, double c) {
  const double Z = c * U0 / (kA * 1000.0);
  const double X = Z / std::sqrt(0.7 * 0.7 + 1);
  return {0.7 * X, X};
}

double Ik_max_hand(double mm2) {
  return 1.10 * U0 / std::abs(std::complex<double>(R20(mm2) * L + R_apparaten, X_m * L) + Zq(10, 1.10));
}

double Ik_min_hand(double mm2, double T) {
  const double R = 2 * R20(mm2) * (1 + 0.00393 * (T - 20)) * L + R_apparaten;
  return 0.95 * U0 / std::abs(std::complex<double>(R, 2 * X_m * L) + Zq(5, 0.95));
}

// gG 63 A upper edge between 1 s / 471.3 A and 5 s / 320 A, straight in log-log.
double t_gG63(double I) {
  return std::exp(std::log(5.0) * std::log(I / 471.3) / std::log(320.0 / 471.3));
}

// Adiabatic end temperature of copper (IEC 60949): ln((T + 234.5) / (T0 + 234.5)) = I²t / (K² S²).
double T_eind_hand(double I, double t, double mm2) {
  return (90 + 234.5) * std::exp(I * I * t / (226.0 * 226.0 * mm2 * mm2)) - 234.5;
}

class SerieBeveiliging : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    beginstand_serie = enkel_veiligheid_serie;
    beginstand_route2 = enkel_kabel_route2;
  }

  // The circuit on `hoofd`, with `serie` (a C 63 A or a gG 63 A) in series when it is not 0. With
  // `twee_routes` the 300 m run through two routes of 150 m laid alike; `grootste_mm2` bounds the size.
  Runuitkomst reken(int hoofd, int serie, bool twee_routes = false, double grootste_mm2 = 0) {
    enkel_veiligheid_serie = beginstand_serie;
    enkel_kabel_route2 = beginstand_route2;
    return bereken_volledig({hoofd, 30, 0.85, L, 30, 10, 5, [=](lijst1& c, lijst2& k, lijst5& v) {
                               c.RX_is_standaard = false;
                               c.RX = 0.7;
                               c.incl_terugwerking_en_nauwkeurigheidspanning = false;
                               v.fuse_in_serie = serie != 0;
                               if (serie != 0) {
                                 lijst5& s = enkel_veiligheid_serie;
                                 s.veiligheidtype_volgnr = serie;
                                 s.veiligheidtype_serienr = veiligheidstypen.serienr[serie];
                                 s.zekering = 63;
                               }
                               if (grootste_mm2 > 0) k.doorsnedemax_gekozen = nr_van(grootste_mm2);
                               if (twee_routes) {
                                 k.lengte = L / 2;
                                 k.dubbele_legwijze = true;
                                 enkel_kabel_route2 = k;
                               }
                             }});
  }

  lijst5 beginstand_serie;
  lijst2 beginstand_route2;
};

TEST_F(SerieBeveiliging, HandValuesOfTheCircuit) {
  EXPECT_NEAR(Ik_max_hand(25), 1069, 2);
  EXPECT_NEAR(Ik_max_hand(50), 1832, 2);
  EXPECT_NEAR(Ik_min_hand(25, 90), 373, 1);
  EXPECT_NEAR(Ik_min_hand(35, 90), 505, 1);
  EXPECT_NEAR(Ik_min_hand(50, 90), 660, 1);
  EXPECT_NEAR(t_gG63(373.1), 2.64, 0.01);
}

// Each device alone, and both in series either way round: the cable laid is the smaller of the two
// and its figures are those of that cable with the fuse that clears the fault on it.
TEST_F(SerieBeveiliging, TheCableLaidShowsTheFiguresOfTheDeviceThatProtectsIt) {
  struct Geval {
    const char* naam;
    int hoofd, serie;
    bool twee_routes;
    double mm2;
    bool zekering_schakelt;  // the gG fuse clears the fault, else the breaker at once
  };
  const Geval gevallen[] = {
      {"gG 63 A alone", gG_NH, 0, false, 25, true},
      {"C 63 A alone", mcb_C, 0, false, 50, false},
      {"gG 63 A with C 63 A in series", gG_NH, mcb_C, false, 25, true},
      {"C 63 A with gG 63 A in series", mcb_C, gG_NH, false, 25, true},
      {"gG 63 A with C 63 A in series, two routes", gG_NH, mcb_C, true, 25, true},
      {"C 63 A with gG 63 A in series, two routes", mcb_C, gG_NH, true, 25, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = reken(g.hoofd, g.serie, g.twee_routes);
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 63);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    if (g.twee_routes) {
      EXPECT_EQ(enkel_kabel_route2.doorsnedenr, enkel_kabel.doorsnedenr);
      EXPECT_EQ(enkel_kabel_route2.parallel, 1);
    }

    const lijst1& c = enkel_circuit;
    EXPECT_NEAR(u.Ikmax, Ik_max_hand(g.mm2), 0.01 * Ik_max_hand(g.mm2));
    EXPECT_NEAR(u.Ikmin, Ik_min_hand(g.mm2, 90), 0.01 * Ik_min_hand(g.mm2, 90));
    if (g.zekering_schakelt) {
      // From the time at the fault's first current to that at its last (the conductors at the end
      // temperature), one time step (2^(1/32)) later; 1 % on the current for the devices' impedance.
      // Over two routes the heating is judged on route 1's conductors alone, which errs long: only
      // the lower bound there.
      const double I_begin = Ik_min_hand(25, 90);
      const double T = T_eind_hand(I_begin, t_gG63(I_begin), 25);
      EXPECT_GE(c.kortsluitstroom_afschakeltijd, t_gG63(1.01 * I_begin));
      EXPECT_GE(c.kortsluitstroom_afschakeltemp, T - 1.5);
      if (!g.twee_routes) {
        EXPECT_LE(c.kortsluitstroom_afschakeltijd, t_gG63(0.99 * Ik_min_hand(25, T)) * 1.022);
        EXPECT_LE(c.kortsluitstroom_afschakeltemp, T + 1.5);
      }
    } else {
      EXPECT_LE(c.kortsluitstroom_afschakeltijd, 0.1 + 1e-9);
      EXPECT_LT(c.kortsluitstroom_afschakeltemp, 91);
    }
    if (g.twee_routes) {
      EXPECT_NEAR(c.kortsluitstroom_afschakeltemp_r2, c.kortsluitstroom_afschakeltemp, 0.5);
    }
  }
}

// Fewer cables make the smaller cable, whatever their size. Up to 35 mm² the C 63 A needs two cables:
// 35 mm² gives 505 A below its 630 A, and two of 25 mm² meet at the far end as one of 50 mm² would
// (R = 0.727 x 1.2751 x 0.3 = 0.278 ohm, about 700 A), two of 16 mm² give about 470 A. The gG 63 A
// needs one of 25 mm² (2.64 s at 373 A; 16 mm² gives about 240 A, below its 320 A at 5 s). Either way
// round the single 25 mm² is laid, protected by the fuse; with the fuse first 2 x 25 mm² was kept.
TEST_F(SerieBeveiliging, OneCableIsSmallerThanTwo) {
  Runuitkomst u = reken(mcb_C, 0, false, 35);
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 25);
  EXPECT_EQ(u.parallel, 2);

  for (const auto& [hoofd, serie] : {std::pair{gG_NH, mcb_C}, std::pair{mcb_C, gG_NH}}) {
    SCOPED_TRACE(hoofd);
    u = reken(hoofd, serie, false, 35);
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.mm2, 25);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    EXPECT_NEAR(u.Ikmin, Ik_min_hand(25, 90), 0.01 * Ik_min_hand(25, 90));
  }
}

// With the fuse first, every fault figure is the fuse's at the cable laid, those without a hand value
// here included: as with the fuse alone, but for the breaker's own impedance in the loop (a few tenths
// of a per cent; the 50 mm² the breaker alone needs differs by 40 to 70 %).
TEST_F(SerieBeveiliging, TheBreakerInSeriesLeavesTheFusesFaultFigures) {
  const Runuitkomst alleen = reken(gG_NH, 0);
  ASSERT_FALSE(alleen.afbreken);
  const lijst1 a = enkel_circuit;
  const lijst2 ka = enkel_kabel;
  const lijst5 va = enkel_veiligheid;

  const Runuitkomst u = reken(gG_NH, mcb_C);
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, alleen.mm2);
  const lijst1& c = enkel_circuit;
  const auto dichtbij = [](const char* naam, double x, double y, double tol = 0.005) {
    EXPECT_NEAR(x, y, tol * std::fabs(y)) << naam;
  };
  dichtbij("Ik max", c.kortsluitstroom_max, a.kortsluitstroom_max);
  dichtbij("Ik min", c.kortsluitstroom_min, a.kortsluitstroom_min);
  dichtbij("Ik max unlimited", c.kortsluitstroom_max_onbegrensd, a.kortsluitstroom_max_onbegrensd);
  dichtbij("Ik min unlimited", c.kortsluitstroom_min_onbegrensd, a.kortsluitstroom_min_onbegrensd);
  dichtbij("peak", c.kortsluitstroom_piek, a.kortsluitstroom_piek);
  dichtbij("peak unlimited", c.kortsluitstroom_piek_onbegrensd, a.kortsluitstroom_piek_onbegrensd);
  dichtbij("symmetrical", c.kortsluitstroom_max_symmetrisch, a.kortsluitstroom_max_symmetrisch);
  dichtbij("asymmetrical 1", c.kortsluitstroom_max_asymmetrisch_1, a.kortsluitstroom_max_asymmetrisch_1);
  dichtbij("asymmetrical 2", c.kortsluitstroom_max_asymmetrisch_2, a.kortsluitstroom_max_asymmetrisch_2);
  dichtbij("fault current", c.kortsluitstroom_foutstroom, a.kortsluitstroom_foutstroom);
  // The fuse's time is steep (t ~ I^-4 here): one time step more or less.
  dichtbij("disconnection time", c.kortsluitstroom_afschakeltijd, a.kortsluitstroom_afschakeltijd, 0.025);
  dichtbij("end temperature", c.kortsluitstroom_afschakeltemp, a.kortsluitstroom_afschakeltemp);
  dichtbij("device's time", enkel_veiligheid.aanraak_veilig_afschakeltijd_berekend,
           va.aanraak_veilig_afschakeltijd_berekend, 0.025);
  dichtbij("device's end temperature", enkel_veiligheid.aanraak_veilig_afschakeltemp_berekend,
           va.aanraak_veilig_afschakeltemp_berekend);
  dichtbij("drop during the fault", enkel_kabel.du_over_kabel_tijdens_kortsluiting,
           ka.du_over_kabel_tijdens_kortsluiting);
  // The fuse's let-through estimate follows the largest current (printed to 0.001 kA²s; 50 mm² would
  // give three times as much).
  dichtbij("I²t in 0.1 s", enkel_kabel.i2t01.toDouble(), ka.i2t01.toDouble(), 0.02);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.s_keuze, alleen.s_keuze);
  EXPECT_EQ(kortsluit_curvepunten[0][0], c.kortsluitstroom_min);
}

}  // namespace
