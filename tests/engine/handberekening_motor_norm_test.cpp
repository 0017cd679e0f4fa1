// Motor circuits (400 V, TN) through the calculation run on the shipped data, worked by hand:
//  - design current P / (sqrt(3) U eta cos), eta the IEC 60034-30-1 limit of the class (4 poles IE3:
//    30 kW 93.6 %, 45 kW 94.2 %, 75 kW 95.0 %), the program's power factors (4 poles: 30 kW 0.82,
//    45 kW 0.83) and its 1 % less for the star connection;
//  - starting current: direct the larger of the program's 9.5 In (IE3 up to 60 kW) and IEC 60034-12
//    design N, star-delta 0.42 of it (above the third of IEC practice, the safe side), a soft starter
//    its set limit; the locked-rotor cos 0.36 (30 to 50 kW), a converter's 0.95;
//  - drop (IEC 60364-5-52 Annex G) sqrt(3) I L (R cos + X sin) / U, R of IEC 60228 at the operating
//    temperature Ta + (Tmax - Ta) (I / Iz)² of the design current, Iz with the grouping of the parallel
//    cables (B.52.17), X 0.08 ohm/km (0.075 above 25 mm²);
//  - star-delta: the cables come in pairs, each carrying Ib / sqrt(3) running (433.1 on 1.16 In and
//    I2). In star each winding draws the star current Iy through its line cable and back through its
//    star-point cable, in series: the winding loses 2 Iy Z of its U0, Z that of one cable, which over
//    n / 2 pairs is 4 Iy times the impedance of the n cables in parallel; running, each winding takes
//    Ib / sqrt(3) out and back, 4/3 Ib over the n in parallel;
//  - fault currents (IEC 60909-0): c U0 / |Zq + Zc|, Zq = c U0 / I"kQ; the largest at c max 1.1 with
//    the conductors at 20 °C and the supply a network feeder of unknown resistance (6.2: R/X 0.1), the
//    smallest at c min 0.95 with the program's proposal for 20 kA, R/X 0.5.
#include <cmath>
#include <complex>

#include "engine/kortsluitlus.h"
#include "engine/kortsluitselectie.h"
#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int C = 5;
constexpr double U = 400.0, U0 = U / 1.7320508075688772, wortel3 = 1.7320508075688772;
// Reactance [ohm/km]: Annex G's 0.08 up to 25 mm², a 0.6/1 kV multicore's 0.075 above.
double X_km(double mm2) {
  return mm2 <= 25 ? 0.08 : 0.075;
}

// IEC 60228 class 2 copper, ohm/km at 20 °C.
double R20_koper(double mm2) {
  struct Rij {
    double mm2, R;
  };
  for (const Rij r : {Rij{6, 3.08}, Rij{10, 1.83}, Rij{16, 1.15}, Rij{25, 0.727}, Rij{35, 0.524},
                      Rij{50, 0.387}, Rij{70, 0.268}, Rij{95, 0.193}, Rij{120, 0.153}})
    if (r.mm2 == mm2) return r.R;
  ADD_FAILURE() << "no R20 for " << mm2;
  return 0;
}

// The supply's impedance: R/X 0.1 for the largest currents (c max), the proposal 0.5 for the smallest.
cplx Zq(double c, double kA) {
  return hand::bron(c, U0, kA, c > 1 ? 0.1 : 0.5);
}

// A three-phase drop [%] over L m of n cables of mm2 and R [ohm/km] in parallel.
double drop(double I, double L, int n, double mm2, double R, double cos) {
  const double sin = std::sqrt(1 - cos * cos);
  return wortel3 * I * L * 1e-3 * (R * cos + X_km(mm2) * sin) / n / U * 100;
}

class HandMotor : public VolledigeRun {
 protected:
  // A 4-pole IE3 motor on XLPE copper multicore clipped direct (method C), 30 °C, one circuit.
  static Aanpassing motor(int code, double dumax_start, std::function<void(lijst5&)> extra = {},
                          double aanlooptijd = 0) {
    return [=](lijst1& c, lijst2& k, lijst5& v) {
      c.aanlooptijd = aanlooptijd;
      hand::standaardmotor(c, v, code);
      zet_kabeltype(k, xlpe_koper);
      k.legwijze = C;
      k.naast_elkaar = 1;
      k.temp_amb = 30;
      k.dumax_motor_start = dumax_start;
      k.doeGeen_dumax_motor_start = false;
      if (extra) extra(v);
    };
  }
};

// 1. 45 kW star-delta, gG line fuses, 40 m, supply 20 / 10 kA. Ib = 45000 / (692.8 x 0.942 x 0.99 x
// 0.83) = 83.9 A; direct start 9.5 In (design N 7.5 x 0.933 x 0.83 = 5.8 In is less), star 0.42 x 9.5 =
// 3.99 In = 335 A. The pair carries 1.16 Ib, 1.16 In and 1.16 I2 (I2 = 1.6 In, IEC 60269-1). Starting
// drop: each winding loses 2 x 335 A over one cable's conductor, 4 x 335 A over the pair in parallel,
// at cos 0.36 with R at the temperature of 1.16 Ib / 2 per cable, Iz with the pair's grouping 0.85:
// 2 x 16 mm² (81.6 A, 51 °C) 6.3 %, 2 x 25 mm² 4.2 %, 2 x 35 mm² 3.2 %. Taking the pair as parallel
// cables for 1.16 x 335 A gave 1.8 % for 2 x 16 mm². With 4 % allowed the pair becomes 2 x 35 mm².
// The smallest fault current at the motor runs over one cable's line conductor and both protective
// conductors, 3 Zc / 2 for the pair: 2 x 16 mm² 2.18 kA, where the pair in parallel gave 3.02 kA.
TEST_F(HandMotor, StarDeltaPairTakesTheStarCurrentThroughBothCables) {
  const double Ib = 45000 / (wortel3 * U * 0.942 * 0.99 * 0.83);
  const double Iy = 0.42 * 9.5 * Ib, cos_a = 0.36;
  for (const double dumax_start : {15.0, 4.0}) {
    SCOPED_TRACE(dumax_start);
    const Runuitkomst u =
        bereken_volledig({gG_NH, 45, 0.85, 40, 0, 20, 10, motor(circuit_ster_driehoek, dumax_start)});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.005 * Ib);
    EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), Iy, 0.005 * Iy);
    EXPECT_EQ(u.parallel % 2, 0);
    EXPECT_NEAR(u.I2, 1.6 * u.In, 0.01 * u.In);
    // Each cable Ib / sqrt(3) and its share of In and I2 (433.1).
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_GE(u.parallel * Iz * 1.01, 1.16 * u.In);
    EXPECT_GE(u.parallel * 1.45 * Iz * 1.01, 1.16 * u.I2);
    const double T = 30 + 60 * std::pow(1.16 * Ib / u.parallel / Iz, 2);
    const double R = R20_koper(u.mm2) * (1 + 0.00393 * (T - 20));
    const double du_start = 4 * drop(Iy, 40, u.parallel, u.mm2, R, cos_a);
    EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, du_start, 0.015 * du_start);
    EXPECT_LE(k.du_over_kabel_tijdens_motor_start, dumax_start);
    // Running, each winding takes Ib / sqrt(3) out over its line cable and back over its delta cable:
    // 2 Ib Z / sqrt(3) of U, which is 4/3 Ib over the pair in parallel (1.16 Ib gave 13 % less).
    const double du_bedrijf = 4.0 / 3.0 * drop(Ib, 40, u.parallel, u.mm2, R, 0.83);
    EXPECT_NEAR(k.du_over_kabel, du_bedrijf, 0.015 * du_bedrijf);
    if (dumax_start < 5) {
      EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
      EXPECT_EQ(u.parallel, 2);
      EXPECT_EQ(u.mm2, 35);
    }
    // The largest current at the motor: the pair in parallel, 20 °C.
    const double Rc = 40e-3 * R20_koper(u.mm2) / u.parallel, Xc = 40e-3 * X_km(u.mm2) / u.parallel;
    const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, 20) + cplx(Rc, Xc));
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
    // The smallest (90 °C): a fault at a winding's terminal is fed over that end's own conductor, in
    // n / 2 cables, and returns over all n protective conductors joined at the frame: 3 Zc / n.
    const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, 10) + cplx(3 * Rc * 1.2751, 3 * Xc));
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, Ikmin, 0.015 * Ikmin);
    EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
  }
}

// The same motor 250 m away (a drop of up to 15 % allowed): the gG line fuses clear the smallest fault at
// the motor only after a while, and the conductors heat meanwhile. The fault at a winding's terminal runs
// through one line conductor of the pair, which carries the whole current Ik. Adiabatically (IEC 60949)
// it ends at (Ti + 234.5) exp(∫Ik² dt / (K² S²)) - 234.5, the integral over the run's own points, K from
// copper's 3.45e6 J/(m³ K) and the conductor's IEC 60228 resistance: sqrt(3.45e6 x 254.5 / ρ20), 219.8
// for 25 mm², 218.8 for 35 mm². The run spread the loop's heat over a line and a protective conductor
// in each of the two cables, 3/8 of the line's own heating: 2 x 25 mm² ended at 96.7 °C where its line
// conductor reaches 108.1 °C; heated at its own rate it no longer clears within 5 s, and 2 x 35 mm² does.
TEST_F(HandMotor, StarDeltaLineConductorHeatsAtItsOwnRate) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 45, 0.85, 250, 15, 20, 10, motor(circuit_ster_driehoek, 30)});
  ASSERT_FALSE(u.afbreken) << u.s_keuze.toStdString();
  ASSERT_EQ(u.parallel, 2);
  const auto& p = kortsluit_curvepunten;
  const int n = static_cast<int>(p[0][kortsluit_index_aantal]);
  ASSERT_GT(n, 10);
  double Q = p[0][0] * p[0][0] * p[1][0];
  for (int j = 1; j <= n; ++j) {
    const double I = 0.5 * (p[0][j - 1] + p[0][j]);
    Q += I * I * (p[1][j] - p[1][j - 1]);
  }
  // K from the conductor's own resistance (IEC 60228) and copper's 3.45e6 J/(m³ K): c (β + 20) / ρ20.
  const double S = u.mm2, rho20 = R20_koper(S) * 1e-3 * S * 1e-6;
  const double K = std::sqrt(3.45e6 * 254.5 / rho20 * 1e-12);
  const double Ti = p[0][kortsluit_index_T1_start];
  const double Te = (Ti + 234.5) * std::exp(Q / (K * K * S * S)) - 234.5;
  ASSERT_GT(Te - Ti, 2.0);
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltemp - Ti, Te - Ti, 0.05 * (Te - Ti)) << Q;
}

// The same motor in an IT system, the pair with one protective conductor of the line's size beside it: a
// second fault at two such motors (IEC 60364-4-41, 411.6.4 a) runs over each one's line conductor, in one
// cable of the pair, and the protective conductor: Zs = 2 Zc hot, Zc one cable's conductor, I = 0.95 U /
// (2 |Zq + Zs|) = 1.46 kA. Taking the line conductors of the pair in parallel gave 1.88 kA.
TEST_F(HandMotor, StarDeltaSecondFaultInItRunsOverOneCableOfThePair) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 45, 0.85, 40, 0, 20, 10,
                        motor(circuit_ster_driehoek, 15, [](lijst5& v) { v.limiterend = 0; })});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.parallel, 2);
  enkel_circuit.stelsel = 3;
  enkel_kabel.extraAardedraadweerstand_R = 0;
  enkel_kabel.nul = 0;    // a motor cable: the voltage between the lines
  enkel_kabel.aarde = 3;  // one protective conductor for the pair
  KortsluitStaat s = staat();
  const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, enkel_kabel.doorsnedenr, 2, 90, 90, 0.1);
  const double Rc = 40e-3 * R20_koper(u.mm2) * 1.2751, Xc = 40e-3 * X_km(u.mm2);
  const double hand = 0.95 * U / (2 * std::abs(Zq(0.95, 10) + cplx(2 * Rc, 2 * Xc)));
  EXPECT_NEAR(Ik, hand, 0.02 * hand);
}

// 2. 30 kW behind a soft starter set to 3.5 In, 80 m, supply 20 / 10 kA: Ib = 30000 / (692.8 x 0.936 x
// 0.82) = 56.4 A, Ia = 197.5 A at cos 0.36; the starting drop sqrt(3) x 197.5 x 80 (R 0.36 + 0.08 x
// 0.933) / 400 over the cable laid.
TEST_F(HandMotor, SoftStarterStartsAtItsSetLimit) {
  const double Ib = 30000 / (wortel3 * U * 0.936 * 0.82), Ia = 3.5 * Ib;
  const Runuitkomst u =
      bereken_volledig({gG_NH, 30, 0.85, 80, 0, 20, 10,
                        motor(circuit_softstarter, 15, [](lijst5& v) { v.softst.ss_aanloopstroom = 3.5; })});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.005 * Ib);
  EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), Ia, 0.005 * Ia);
  EXPECT_EQ(u.parallel, 1);
  const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_GE(Iz * 1.01, u.In);
  EXPECT_GE(1.45 * Iz * 1.01, u.I2);
  const double T = 30 + 60 * std::pow(Ib / Iz, 2);
  const double R = R20_koper(u.mm2) * (1 + 0.00393 * (T - 20));
  EXPECT_NEAR(k.du_over_kabel, drop(Ib, 80, 1, u.mm2, R, 0.82), 0.01 * drop(Ib, 80, 1, u.mm2, R, 0.82));
  const double du_start = drop(Ia, 80, 1, u.mm2, R, 0.36);
  EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, du_start, 0.015 * du_start);
}

// 3. 75 kW on a converter, 100 m, supply 20 / 10 kA; motor eta 95.0 % less the program's 1.5 % for a
// converter's supply, the converter's efficiency 0.97 and input power factor 0.95, THD 35 % in, 5 % out.
// Beside the motor the cable feeds the converter: I1 = 75000 / (692.8 x 0.950 x 0.985 x 0.97 x 0.95)
// x sqrt(1 + 0.35²) = 133.0 A. In the panel the cable is the motor's: 75000 / (692.8 x 0.950 x 0.985 x
// 0.83) x sqrt(1 + 0.05²) = 139.6 A. gG 160 (I2 256 A) and 50 mm² either way. The converter draws its
// starting current (1.5 times here) at its own power factor 0.95 on either side, never at the motor's
// locked-rotor 0.30: sqrt(3) 1.5 I1 L (R 0.95 + X 0.31) / U, beside the motor 3.9 % (it gave 1.8 %).
TEST_F(HandMotor, ConverterCableStartsAtTheConvertersPowerFactor) {
  struct Geval {
    int code;
    double I1;
  };
  const double P = 75000 / (wortel3 * U * 0.950 * 0.985);
  for (const Geval g : {Geval{circuit_freqomv_naast_motor, P / (0.97 * 0.95) * std::sqrt(1 + 0.35 * 0.35)},
                        Geval{circuit_freqomv_in_verdeler, P / 0.83 * std::sqrt(1 + 0.05 * 0.05)}}) {
    SCOPED_TRACE(g.code);
    const Runuitkomst u = bereken_volledig({gG_NH, 75, 0.85, 100, 0, 20, 10, motor(g.code, 15, [](lijst5& v) {
                                              v.freqomv.fo_aanloopstroom = 1.5;
                                              v.freqomv.fo_rendement = 0.97;
                                              v.freqomv.fo_arbeidsfactor = 0.95;
                                              v.freqomv.fo_ingangsharmonischen = 35;
                                              v.freqomv.fo_uitgangsharmonischen = 5;
                                            })});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, g.I1, 0.005 * g.I1);
    const double Ia = 1.5 * g.I1;
    EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), Ia, 0.005 * Ia);
    EXPECT_EQ(u.In, 160);
    EXPECT_NEAR(u.I2, 256, 1);
    EXPECT_EQ(u.mm2, 50);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_GE(1.45 * Iz * 1.01, u.I2);
    const double T = 30 + 60 * std::pow(g.I1 / Iz, 2);
    const double R = R20_koper(50) * (1 + 0.00393 * (T - 20));
    const double du_start = drop(Ia, 100, 1, 50, R, 0.95);
    EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, du_start, 0.015 * du_start);
  }
}

// 4. 7.5 kW direct on line with a long start (15 s) on a class 10 motor breaker, 50 m, 20 / 10 kA:
// Ib = 7500 / (692.8 x 0.904 x 0.81) = 14.78 A, Ia 9.5 Ib = 140.4 A (design N 8.5 x 0.904 x 0.81 = 6.2 In
// is less) at cos 0.51. Class 10 (IEC 60947-4-1 Table 3) may trip at 7.2 Ie from 4 s; its lower edge
// runs to 1.05 Ie at 2 h, at 15 s 5.13 Ie. A 20 A breaker holds 103 A there and a 25 A one 128 A,
// above 0.85 Ia = 119 A (the program's allowance for the current falling as the motor runs up): 25 A,
// I2 = 1.2 Ie = 30 A. 16 mm² from the withstand at the origin (I² over half a cycle for a breaker
// without let-through data). The starting drop sqrt(3) 140.4 x 50 (R 0.51 + 0.08 x 0.86) / 400 at
// 31.4 °C: 2.07 %. The smallest fault current with the breaker's 2 x 2.5 mOhm and the 16 mm² cable's
// terminations 2 x 0.25 mOhm: 1.33 kA, cleared by its instantaneous release within 0.1 s.
TEST_F(HandMotor, LongDirectStartOnAMotorBreaker) {
  constexpr int mpcb_klasse10 = 39;
  const double Ib = 7500 / (wortel3 * U * 0.904 * 0.81), Ia = 9.5 * Ib;
  const Runuitkomst u =
      bereken_volledig({mpcb_klasse10, 7.5, 0.85, 50, 0, 20, 10, motor(circuit_motor_direct, 15, {}, 15)});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.005 * Ib);
  EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), Ia, 0.005 * Ia);
  EXPECT_EQ(u.In, 25);
  EXPECT_NEAR(u.I2, 30, 0.3);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_GE(1.45 * k.iz_kabel_tabelA52_config_en_legfaktoren, u.I2);
  const double T = 30 + 60 * std::pow(Ib / 96, 2);
  const double R = R20_koper(16) * (1 + 0.00393 * (T - 20));
  const double du_start = drop(Ia, 50, 1, 16, R, 0.51);
  EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, du_start, 0.015 * du_start);
  const double Rc = 50e-3 * R20_koper(16), Xc = 50e-3 * X_km(16);
  const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, 10) + cplx(2 * Rc * 1.2751 + 0.0055, 2 * Xc));
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, Ikmin, 0.015 * Ikmin);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 0.1);
}

// The efficiency correction lowers the efficiency point for point: an IE1 4-pole 0.12 kW motor has 50.0 %
// (IEC 60034-30-1), at cos 0.8 Ib = 120 / (eta x 0.8 x 692.8). A correction of -30 leaves 20 % (1.08 A),
// -48 leaves 2 % (10.8 A); -50 leaves nothing, and the run stops where it took the input as the output
// and gave the least current of all (0.22 A, a result on 1.5 mm²).
TEST_F(HandMotor, EfficiencyCorrectionNeverLowersTheCurrent) {
  struct Geval {
    int plus;
    double eta;
  };
  for (const Geval g : {Geval{0, 0.50}, Geval{-30, 0.20}, Geval{-48, 0.02}, Geval{-50, 0}}) {
    SCOPED_TRACE(g.plus);
    const Runuitkomst u =
        bereken_volledig({gG_D, 0.12, 0.8, 20, 0, 20, 10, [g](lijst1& c, lijst2& k, lijst5& v) {
                            motor(circuit_motor_direct, 15)(c, k, v);
                            c.IE = 1;
                            c.motor_heeft_standaard_cos = false;
                            c.cosphi = 0.8;
                            c.motorrendement_plus = g.plus;
                          }});
    if (g.eta > 0) {
      ASSERT_FALSE(u.afbreken);
      const double Ib = 120 / (g.eta * 0.8 * wortel3 * U);
      EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.001 * Ib);
    } else {
      EXPECT_TRUE(u.afbreken);
      EXPECT_EQ(enkel_kabel.kriteriumgrens.s_keuze, "Motor");
      EXPECT_EQ(enige_melding(),
                "The motor efficiency with the correction of -50 % is below 1 %; set a "
                "smaller correction.");
    }
  }
}

}  // namespace
