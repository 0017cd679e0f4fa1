// Large currents on single-core cables run whole, as the Calculate button runs them, against hand
// calculations:
//  - design current P / (√3 U cos φ) or P / (U0 cos φ); gG NH (IEC 60269-2) the next rating at or above,
//    I2 = 1.6 In, so Iz >= I2 / 1.45 over the cables in parallel;
//  - Iz from IEC 60364-5-52 B.52.12 (XLPE copper, methods F and G): 35 mm² two touching 200 A, spaced
//    horizontal 226 A; 50 mm² two touching 242 A; 240 mm² trefoil 607 A, flat touching 634 A, spaced
//    horizontal 781 A; grouping on a ladder by B.52.21 (touching flat: 1.00, 0.97, 0.96 for one to three
//    circuits), trefoil circuits touching by B.52.17 item 5 (1.00, 0.87, 0.82), spaced circuits on a
//    ladder 1.00 (B.52.20);
//  - the conductor at T = 30 + 60 (I / Iz)² per cable, R20 of IEC 60228 (35 0.524, 50 0.387, 240 0.0754
//    ohm/km), α 0.00393, times 1 + ys + yp of IEC 60287-1-1 (ks = kp = 1, the cores touching through
//    their IEC 60502-1 insulation and sheath 0.035 D + 1 mm, at least 1.4 mm: the closest, so R is never
//    under-estimated);
//  - reactance per conductor ω 2·10⁻⁷ (0.25 + ln(2 s / d)), d the round conductor of the area, s the
//    distance between axes: the sheath diameter De touching in trefoil or on one phase, 2^(1/3) De flat
//    (geometric mean distance), and 2 De, 2^(4/3) De flat, spaced one diameter (method G);
//  - the drop (Annex G) √3 Ib L (R cos φ + X sin φ) / n / U, 2 Ib L (...) / U0 on one phase;
//  - fault currents (IEC 60909-0): the source c U / I"k at the stated R/X, the largest at c 1.1 with the
//    conductors at 20 °C, the cables in parallel; the smallest at c 0.95 over line and protective conductor
//    at 90 °C at the weakest place of k cables fed from both ends, x = k / (2 (k - 1)) of the length, loop
//    x (k - (k - 1) x) / k of one cable's (IEC 60364-4-43 434.4); a gG 1250 adds 0.025 mOhm per conductor;
//  - disconnection within 5 s (IEC 60364-4-41 Table 41.1, distribution circuit), withstand k² S² with
//    k 143 (IEC 60364-4-43 Table 43A, XLPE copper) per cable.
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double pi = 3.14159265358979;
constexpr double wortel3 = 1.7320508075688772;
constexpr double U0 = 400.0 / wortel3;

enum class Opstelling { drie_hoek, plat_tegen, plat_op_afstand };

struct Kern {
  double S, R20, t;  // mm², ohm/km, XLPE wall of IEC 60502-1 [mm]
};
constexpr Kern k35{35, 0.524, 0.9}, k50{50, 0.387, 1.0}, k240{240, 0.0754, 1.7};

double d_geleider(const Kern& k) {
  return std::sqrt(4 * k.S / pi);
}

// Axis distance of touching single-core cables: the diameter over the sheath.
double De(const Kern& k) {
  const double D = d_geleider(k) + 2 * k.t;
  return D + 2 * std::max(1.4, 0.035 * D + 1.0);
}

// Reactance [ohm/m] per conductor at 50 Hz.
double X(const Kern& k, Opstelling o, bool driefase = true) {
  double s = De(k);
  if (o == Opstelling::plat_op_afstand) s *= 2;
  if (driefase && o != Opstelling::drie_hoek) s *= std::cbrt(2.0);
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / d_geleider(k)));
}

// AC resistance [ohm/m] at T: IEC 60287-1-1 skin and proximity with the cores touching.
double R_ac(const Kern& k, double T, bool driefase = true) {
  const double R = k.R20 * 1e-3 * (1 + 0.00393 * (T - 20));
  const double x2 = 8 * pi * 50 / R * 1e-7, x4 = x2 * x2;
  const double F = x4 / (192 + 0.8 * x4);
  const double r2 = std::pow(d_geleider(k) / De(k), 2);
  const double yp = driefase ? F * r2 * (0.312 * r2 + 1.18 / (F + 0.27)) : F * r2 * 2.9;
  return R * (1 + F + yp);
}

using hand::bron;

class HandEnkeladerig : public VolledigeRun {
 protected:
  static Aanpassing opstelling(Opstelling o, double mm2, bool driefase) {
    return [o, mm2, driefase](lijst1& c, lijst2& k, lijst5& v) {
      if (!driefase) {
        c.fasen_is_3 = false;
        c.Unet = 230;
      }
      c.RX_is_standaard = false;
      c.RX = 0.2;
      zet_kabeltype(k, xlpe_koper);
      k.een_aderig = true;
      k.legwijze = legwijze_EF;
      k.configuratie = 5;  // ladder
      k.naast_elkaar = 1;
      k.temp_amb = 30;
      k.platvlakgelegd = o != Opstelling::drie_hoek;
      k.vertikaalgelegd = false;
      k.onderlinge_afstand = o == Opstelling::plat_op_afstand ? 1 : 0;
      k.aarde = 1;
      k.nul = driefase ? 0 : 1;
      k.extraAardedraadweerstand_R = 0;
      if (mm2 > 0) k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(mm2);
      v.limiterend = 0;
    };
  }
};

// 700 kW at cos 0.9 on 3 x 400 V: Ib = 1122.6 A, gG 1250, I2 = 2000 A, Iz >= 1379.3 A over the cables,
// 240 mm² single cores on a ladder, 50 m, supply 40 / 30 kA at R/X 0.2.
//  - trefoil, the circuits touching each other (B.52.17 item 5; B.52.21's touching rows are flat): two
//    circuits 2 x 607 x 0.87 = 1056 A < 1379, three 3 x 607 x 0.82 = 497.7 A each (1493 A);
//    T = 30 + 60 (374.2 / 497.7)² = 63.9 °C; X = 0.0801 ohm/km;
//  - flat touching: 634 x 0.97 x 2 = 1230 A < 1379, three at 634 x 0.96 = 608.6 A; T = 52.7 °C;
//    X = 0.0946 ohm/km;
//  - flat spaced one diameter: 781 x 2 = 1562 A, two cables; T = 30 + 60 (561.3 / 781)² = 61.0 °C;
//    X at 2^(4/3) De = 0.1381 ohm/km (the touching 0.0946 made the drop 13 % less: 1.49 against 1.72 %).
// R_ac = R(T) (1 + 0.011 + 0.025). Drop √3 Ib 50 (R_ac cos + X sin) / n / 400: 0.93, 0.98 and 1.72 %.
// Largest at the end 1.1 U0 / |Zq(40 kA) + 50 (R20_ac + jX) / n|: 31.8, 30.9 and 24.9 kA; smallest at 3/4
// of the length for three cables (0.375 of one cable's loop), at the end for two, over line and protective
// core (240 mm²) at 90 °C, 0.95 U0 / |Zq(30 kA) + loop|: 19.2, 18.4 and 14.2 kA. k² S² = 143² x 240² =
// 1.18E+9 A²s per cable.
TEST_F(HandEnkeladerig, ThreePhaseFeederOfSingleCoresOnALadder) {
  const double Ib = 700000 / (wortel3 * 400 * 0.9), sin = std::sqrt(1 - 0.81);
  struct Geval {
    Opstelling o;
    int n;
    double Iz0, f;
  };
  const Geval gevallen[] = {{Opstelling::drie_hoek, 3, 607, 0.82},
                            {Opstelling::plat_tegen, 3, 634, 0.96},
                            {Opstelling::plat_op_afstand, 2, 781, 1.0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(static_cast<int>(g.o));
    const Runuitkomst u = bereken_volledig({gG_NH, 700, 0.9, 50, 0, 40, 30, opstelling(g.o, 240, true)});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    const double n = g.n;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.1);
    EXPECT_EQ(u.In, 1250);
    EXPECT_NEAR(u.I2, 2000, 5);
    EXPECT_EQ(u.mm2, 240);
    EXPECT_EQ(u.parallel, g.n);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_LE(Iz, g.Iz0 * g.f + 0.01);
    EXPECT_NEAR(Iz, g.Iz0 * g.f, 0.01 * g.Iz0);
    EXPECT_GE(n * Iz, 2000 / 1.45);
    const double T = 30 + 60 * std::pow(Ib / n / Iz, 2);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double Xm = X(k240, g.o);
    const double du = wortel3 * Ib * 50 * (R_ac(k240, T) * 0.9 + Xm * sin) / n / 400 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);

    const double Zd = 0.025e-3;
    const cplx Zc(50 * R_ac(k240, 20), 50 * Xm);
    const double Ikmax = 1.1 * U0 / std::abs(bron(1.1, U0, 40, 0.2) + Zd + Zc / n);
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
    const double x = n / (2 * (n - 1));
    const cplx lus = x * (n - (n - 1) * x) / n * cplx(2 * 50 * R_ac(k240, 90), 2 * 50 * Xm);
    const double Ikmin = 0.95 * U0 / std::abs(bron(0.95, U0, 30, 0.2) + 2.0 * Zd + lus);
    EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5);
    EXPECT_GT(enkel_circuit.kortsluitstroom_afschakeltijd, 0);
    EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
    EXPECT_LT(enkel_circuit.kortsluitstroom_afschakeltemp, 250);
    EXPECT_EQ(k.K2S2, QStringLiteral("1.2E+9"));
  }
}

// 40 kW at cos 0.95 on 230 V: Ib = 183.1 A, gG 200, I2 = 320 A, Iz >= 220.7 A; a pair of XLPE copper single
// cores on a ladder, 40 m, supply (loop) 10 / 6 kA at R/X 0.2. Touching (B.52.12 two loaded): 35 mm² 200 A
// is too little, 50 mm² 242 A, T = 30 + 60 (183.1 / 242)² = 64.3 °C, X 0.0889 ohm/km (s = De); spaced
// horizontal (G): 35 mm² 226 A, T = 69.4 °C, X at 2 De 0.1357 ohm/km (the touching 0.0922 gave 3.97 %
// against 4.06 %). Drop 2 Ib 40 (R_ac cos + X sin) / 230: 2.93 and 4.06 %. Largest line to neutral at 20
// °C 1.1 x 230 / |Zq + 2 x 40 (R + jX)|, smallest over line and protective core at 90 °C; k² S² 143² S².
TEST_F(HandEnkeladerig, SinglePhasePairTouchingAndSpaced) {
  const double Ib = 40000 / (230 * 0.95), sin = std::sqrt(1 - 0.95 * 0.95);
  struct Geval {
    Opstelling o;
    Kern kern;
    double Iz0;
    const char* K2S2;
  };
  const Geval gevallen[] = {{Opstelling::plat_tegen, k50, 242, "5.1E+7"},
                            {Opstelling::plat_op_afstand, k35, 226, "2.5E+7"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(static_cast<int>(g.o));
    const Runuitkomst u = bereken_volledig({gG_NH, 40, 0.95, 40, 0, 10, 6, opstelling(g.o, 0, false)});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.05);
    EXPECT_EQ(u.In, 200);
    EXPECT_NEAR(u.I2, 320, 1);
    EXPECT_EQ(u.mm2, g.kern.S);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_NEAR(Iz, g.Iz0, 1e-6);
    const double T = 30 + 60 * std::pow(Ib / Iz, 2);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double Xm = X(g.kern, g.o, false);
    const double du = 2 * Ib * 40 * (R_ac(g.kern, T, false) * 0.95 + Xm * sin) / 230 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);

    const double Zd = 0.05e-3;
    const cplx Zc(2 * 40 * R_ac(g.kern, 20, false), 2 * 40 * Xm);
    const double Ikmax = 1.1 * 230 / std::abs(bron(1.1, 230, 10, 0.2) + 2.0 * Zd + Zc);
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
    const cplx lus(2 * 40 * R_ac(g.kern, 90, false), 2 * 40 * Xm);
    const double Ikmin = 0.95 * 230 / std::abs(bron(0.95, 230, 6, 0.2) + 2.0 * Zd + lus);
    EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
    EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
    EXPECT_EQ(k.K2S2, QString::fromLatin1(g.K2S2));
  }
}

// One circuit alone on perforated trays or ladders, 300 kW at cos 0.9 (Ib 481.1 A, gG 500, Iz >= 800 / 1.45
// = 551.7 A) on 240 mm² XLPE copper single cores, 1 to 3 trays or ladders one above the other. B.52.21's
// touching rows are flat formations (perforated 0.98, 0.96 and 0.95; vertical 0.96 and 0.95; ladders 1.00,
// 0.98 and 0.97); three cores in trefoil take its trefoil row: perforated trays and ladders 1.00, 0.97 and
// 0.96, vertical trays 1.00. Trefoil 607 A (B.52.12): 607, 588.8 and 582.7 A; vertical 607 A; flat on one
// tray 634 x 0.98 = 621.3 A.
TEST_F(HandEnkeladerig, OneTrefoilCircuitOnTraysTakesTheTrefoilRow) {
  struct Geval {
    const char* naam;
    Opstelling o;
    int configuratie, banen;
    bool verticaal;
    double Iz;
  };
  const Geval gevallen[] = {
      {"trefoil, perforated tray", Opstelling::drie_hoek, 4, 1, false, 607},
      {"trefoil, two perforated trays", Opstelling::drie_hoek, 4, 2, false, 607 * 0.97},
      {"trefoil, three perforated trays", Opstelling::drie_hoek, 4, 3, false, 607 * 0.96},
      {"trefoil, vertical tray", Opstelling::drie_hoek, 4, 1, true, 607},
      {"trefoil, two vertical trays", Opstelling::drie_hoek, 4, 2, true, 607},
      {"trefoil, two ladders", Opstelling::drie_hoek, 5, 2, false, 607 * 0.97},
      {"trefoil, three ladders", Opstelling::drie_hoek, 5, 3, false, 607 * 0.96},
      {"flat, perforated tray", Opstelling::plat_tegen, 4, 1, false, 634 * 0.98}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Aanpassing leg = opstelling(g.o, 240, true);
    const Runuitkomst u =
        bereken_volledig({gG_NH, 300, 0.9, 50, 0, 40, 30, [&](lijst1& c, lijst2& k, lijst5& v) {
                            leg(c, k, v);
                            k.configuratie = g.configuratie;
                            k.aantalbanen_eronder = g.banen - 1;
                            k.vertikaalgelegd = g.verticaal;
                          }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 500);
    EXPECT_EQ(u.mm2, 240);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.01);
  }
}

}  // namespace
