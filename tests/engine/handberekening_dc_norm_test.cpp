// Whole DC circuits (two-wire, TN, one pole earthed) through the calculation run on the shipped data, every
// figure worked by hand:
//  - design current P / U (a motor P / (eta U)), no power factor; the conductors carry it out and back;
//  - Iz: IEC 60364-5-52 Table B.52.3 (XLPE copper, two loaded conductors, method C: 1.5 mm² 24 A, 4 mm²
//    45, 16 mm² 107, 25 mm² 138, 35 mm² 171, 50 mm² 209, 70 mm² 269), Iz >= In (breaker) or I2 / 1.45
//    (gG 1.6 In), for a reduced return as for the line;
//  - operating temperature Ta + (90 - Ta) (Ib / Iz)², R20 of IEC 60228, alpha 0.00393, no skin effect and
//    no reactance on DC: drop 2 Ib R L / U, a reduced return at its own size (Ib (Rl + Rr) L / U);
//  - fault currents (IEC 61660-1 with the factors of IEC 60909-0 Table 1): a source stated by its
//    currents is the resistance c Un / (2 Ik) in each conductor; the largest at c max 1.10 with the
//    conductors at 20 °C, the smallest at c min 0.95 from 90 °C; a supply unit delivers no more than its
//    limit for the time the fault lasts;
//  - disconnection: IEC 60364-4-41 Table 41.1 DC (TN 220 V 5 s; at 110 V it asks nothing for shock, 5 s
//    taken), gG gates of IEC 60269-1 (80 A: 1100 A within 0.1 s; 200 A: 1250 A within 5 s, 1891 A within
//    1 s), the DC breakers of IEC 60898-2 (instantaneous B 4-7 In, C 7-15 In; the catalogue's upper edge
//    of the thermal release through 2.55 In at 60 s, 6.246 In at 10 s and 19.75 In at 1 s);
//  - withstand k² S², k 143 (XLPE copper, Table 43A).
#include <cmath>

#include "handberekening.h"
#include "model/lijst5.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int pv_xlpo = 168;  // H1Z2Z2-K, 120 °C (EN 50618)
constexpr int C = 5;

// IEC 60228 class 2 copper, ohm/km at 20 °C.
double R20(double mm2) {
  struct Rij {
    double mm2, R;
  };
  for (const Rij r : {Rij{1.5, 12.1}, Rij{2.5, 7.41}, Rij{4, 4.61}, Rij{16, 1.15}, Rij{25, 0.727},
                      Rij{50, 0.387}, Rij{70, 0.268}, Rij{95, 0.193}})
    if (r.mm2 == mm2) return r.R;
  ADD_FAILURE() << "no R20 for " << mm2;
  return 0;
}

// Per conductor [ohm]: the source stated by its current Ik [kA] at the factor c.
double Rq(double c, double U, double kA) {
  return c * U / (2 * kA * 1000);
}

// The time [s] the catalogue's upper edge of a DC breaker's thermal release takes at m x In (1 to 10 s).
double t_thermisch_dc(double m) {
  return std::pow(10.0, std::log(19.75 / m) / std::log(19.75 / 6.246));
}

class HandDc : public VolledigeRun {
 protected:
  // A two-wire DC circuit of U volt on XLPE copper clipped direct (method C), 30 °C, one circuit, a
  // line-size return and protective core.
  static Aanpassing dc(int U, std::function<void(lijst1&, lijst2&, lijst5&)> extra = {}) {
    return [=](lijst1& c, lijst2& k, lijst5& v) {
      dc_op_c(c, k, v, U);
      if (extra) extra(c, k, v);
    };
  }
  // A PV string at 600 V carrying Ib on H1Z2Z2-K single cores (class 5, plain copper) touching on a wall at
  // 40 °C; with dc_automaat the breaker is marked for DC and the cable sized on Ib.
  static Aanpassing pv_snoer(double Ib, bool dc_automaat) {
    return dc(600, [=](lijst1& c, lijst2& k, lijst5& v) {
      v.circuit = circuit_statisch_stroom;
      c.nom_stroom = Ib;
      c.doeGeenKortsluitberekening = true;
      zet_kabeltype(k, pv_xlpo);
      k.een_aderig = true;
      k.flexibel = 5;
      k.configuratie = 1;
      k.temp_amb = 40;
      k.nul = 0;
      k.harmonischen = 0;
      if (dc_automaat) {
        v.th_bev = 1;
        v.automaat_is_DC_geschikt = true;
        v.berekenenopbasisIbipvI2 = true;
      }
    });
  }
};

// Battery feeders, the battery stated by its currents at its terminals (4 / 3.6 kA, 2 / 1.8 kA: E / RB):
// 1. 220 V, 15 kW: Ib = 68.18 A, gG 80 (I2 128 A, Iz >= 88.3 A: 16 mm², 107 A), 50 m, 3 % drop allowed.
//    16 mm²: T = 30 + 60 (68.18 / 107)² = 54.4 °C, 2 x 68.18 x 0.05 x 1.15 x 1.1350 / 220 = 4.05 %;
//    25 mm²: T = 44.6 °C, 2 x 68.18 x 0.05 x 0.727 x 1.0969 / 220 = 2.47 %: 25 mm² by the drop.
//    Rq max = 1.1 x 220 / 8000 = 0.03025, Rq min = 0.95 x 220 / 7200 = 0.029028 ohm;
//    largest at the end 242 / (0.0605 + 2 x 0.05 x 0.727) = 1817 A, smallest 209 / (0.058056 + 0.0727 x
//    1.2751) = 1386 A (the fuse's and terminals' milliohm take about 1 % off it, none off the largest): above
//    the 1100 A that melt the gG 80 within 0.1 s; its I²t there 1100² x 0.1 = 0.121 MA²s, k² S² = 143² x 25²
//    = 12.8 MA²s.
// 2. The same at 150 m: 50 mm² drops 2 x 68.18 x 0.15 x 0.387 x 1.0645 / 220 = 3.83 %; 70 mm² (T 33.9 °C)
//    2.63 %. Largest 242 / (0.0605 + 0.0804) = 1718 A, smallest 209 / (0.058056 + 0.1025) = 1302 A.
// 3. 110 V, 1.5 kW on a DC C16 (IEC 60898-2, serial 2421) of a final circuit, 40 m, 5 %: Ib = 13.64 A,
//    Iz >= 16 A (1.5 mm² 24 A) but 1.5 mm² drops 13.4 %, 2.5 mm² 7.9 %, 4 mm² (T 35.5 °C)
//    2 x 13.64 x 0.04 x 4.61 x 1.0609 / 110 = 4.85 %: 4 mm² by the drop. Rq min = 0.95 x 110 / 3600 =
//    0.029028 ohm, the C16 5 mOhm each way: smallest 104.5 / (0.058056 + 0.01 + 0.3688 x 1.2751) = 193.9 A,
//    12.1 In, below the 15 In = 240 A of the instantaneous release: the thermal release clears it, at
//    12.1 In in 2.66 s; the conductor warms (to about 142 °C, I² t about 0.12 MA²s from 90 °C, IEC 60949
//    K 226) and the current falls to some 169 A, cleared in 3.5 s: within the 5 s of Table 41.1.
TEST_F(HandDc, BatteryFeedersAt220And110Volt) {
  struct Geval {
    int U, type;
    double kW, L, dumax, kA_max, kA_min, In, I2, mm2, Iz;
    const char* K2S2;
  };
  const Geval gevallen[] = {
      {220, gG_NH, 15, 50, 3, 4, 3.6, 80, 128, 25, 138, "1.3E+7"},
      {220, gG_NH, 15, 150, 3, 4, 3.6, 80, 128, 70, 269, "1.0E+8"},
      {110, hand::volgnr_van(2421), 1.5, 40, 5, 2, 1.8, 16, 23.2, 4, 45, "3.3E+5"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << g.U << " V, " << g.L << " m");
    const bool eind = g.U == 110;
    const Runuitkomst u = bereken_volledig(
        {g.type, g.kW, 1.0, g.L, g.dumax, g.kA_max, g.kA_min, dc(g.U, [=](lijst1&, lijst2&, lijst5& v) {
           if (eind) v.is_eindgroep = eindgroep_vast;
         })});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    const double Ib = g.kW * 1000 / g.U;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 1e-6);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, g.I2, 0.01);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
    EXPECT_DOUBLE_EQ(k.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz);
    const double T = 30 + 60 * (Ib / g.Iz) * (Ib / g.Iz);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double du = 2 * Ib * g.L * 1e-3 * R20(g.mm2) * hand::heet(T) / g.U * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
    EXPECT_LE(k.du_over_kabel, g.dumax);

    // At the device the battery's own current; along the cable its loop, purely resistive.
    EXPECT_NEAR(u.Ik_automaat, g.kA_max * 1000, 1e-6);
    const double Rc = 2 * g.L * 1e-3 * R20(g.mm2);
    const double R_bev = eind ? 2 * 0.005 : 0;
    // Neither the device nor its terminals, nor a device assumed ahead of the battery, lower the largest
    // current (IEC 60909-0).
    const double Ikmax = 1.1 * g.U / (2 * Rq(1.1, g.U, g.kA_max) + Rc);
    EXPECT_NEAR(u.Ikmax, Ikmax, 1e-4 * Ikmax);
    const double Ikmin = 0.95 * g.U / (2 * Rq(0.95, g.U, g.kA_min) + R_bev + Rc * hand::heet(90));
    EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5);
    const double t = enkel_circuit.kortsluitstroom_afschakeltijd;
    if (eind) {
      // The thermal release at the current of the cold start and at that of the warmed conductor.
      EXPECT_GT(Ikmin, 12 * 16);
      EXPECT_LT(Ikmin, 15 * 16);
      EXPECT_GE(t, t_thermisch_dc(Ikmin / 16));
      EXPECT_LE(t, 1.05 * t_thermisch_dc(169.0 / 16));
      EXPECT_LE(t, 5);
      EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltemp, 142, 5);
    } else {
      EXPECT_GE(u.Ikmin, 1100);
      EXPECT_NEAR(enkel_veiligheid.Ikafschakel, 1100, 1);
      EXPECT_NEAR(t, 0.1, 1e-9);
    }
    // k² S² = 143² S².
    EXPECT_EQ(k.K2S2, QString::fromLatin1(g.K2S2));
  }
}

// A 48 V supply unit (rated 60 A, 1.1 x long-term, 1.5 x for 5 s, 3 x for 20 ms) feeds 400 W (Ib = 8.33 A)
// over 25 m: 1.5 mm² drops 11.2 %, 2.5 mm² 6.8 %, 4 mm² (T 32 °C) 2 x 8.33 x 0.025 x 4.61 x 1.0472 / 48 =
// 4.19 %: 4 mm² by the drop. The unit adds no impedance: at the device, where the device's own resistance
// is not counted, the loop has none, and the current is the unit's limit for the time the release takes
// (0.1 s, longer than its 20 ms): 1.5 x 60 = 90 A (before: "impedance zero" and the run stopped).
// Along the cable the loop alone (2 x 25 m of 4 mm² from 90 °C, 0.294 ohm, with the breaker and terminals)
// would carry some 140 A; the unit still gives 90 A:
//  - a DC B10 trips instantaneously at 7 In = 70 A at the latest;
//  - a DC C10 needs 15 In instantaneously; its thermal release clears 9 In in 4.8 s, within the 5 s the
//    unit keeps up 90 A and within Table 41.1's 5 s;
//  - the same C10 on a unit that keeps up 90 A for 4 s only: after that 66 A (6.6 In, 9 s), too late.
TEST_F(HandDc, SupplyUnitLimitsTheFaultCurrentByTime) {
  struct Geval {
    int serienr;
    double time_short, t_min, t_max;
    bool stopt;
  };
  const Geval gevallen[] = {
      {2420, 5, 0.1, 0.1, false},
      {2421, 5, t_thermisch_dc(9.0), 5, false},
      {2421, 4, 0, 0, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << g.serienr << ", " << g.time_short << " s");
    test_presenter().meldingen.clear();
    const Runuitkomst u = bereken_volledig(
        {hand::volgnr_van(g.serienr), 0.4, 1.0, 25, 5, 0, 0, dc(48, [=](lijst1& c, lijst2&, lijst5&) {
           c.keuze_kortsluitvermogen_voeding = 3;
           c.DCvoeding.stroom_nom = 60;
           c.DCvoeding.stroom_long = 1.1;
           c.DCvoeding.stroom_short = 1.5;
           c.DCvoeding.time_short = g.time_short;
           c.DCvoeding.stroom_veryshort = 3;
           c.DCvoeding.time_veryshort = 0.02;
         })});
    const Runuitkomst& r = u;
    EXPECT_NEAR(enkel_circuit.nom_stroom, 400.0 / 48, 1e-9);
    EXPECT_EQ(r.In, 10);
    EXPECT_EQ(r.mm2, 4);
    const double T = 30 + 60 * std::pow(400.0 / 48 / 45, 2);
    const double du = 2 * 400.0 / 48 * 0.025 * 4.61 * hand::heet(T) / 48 * 100;
    EXPECT_NEAR(enkel_kabel.du_over_kabel, du, 0.005 * du);
    EXPECT_NEAR(r.Ik_automaat, 90, 1e-9);
    if (g.stopt) {
      EXPECT_TRUE(r.afbreken);
      EXPECT_EQ(r.keuze, kriterium_kortsluitlengte);
      ASSERT_EQ(test_presenter().meldingen.size(), 1u);
      // The unit's 66 A at 5 s against the C10's 88 A.
      const QString tekst = test_presenter().meldingen[0].args.tekst[1][1];
      EXPECT_TRUE(tekst.contains(QStringLiteral("= 66 A at t = 5.0 sec"))) << tekst.toStdString();
      test_presenter().meldingen.clear();
      continue;
    }
    ASSERT_FALSE(r.afbreken);
    EXPECT_EQ(r.keuze, kriterium_spanningsverlies);
    EXPECT_NEAR(r.Ikmax, 90, 1e-9);
    EXPECT_NEAR(r.Ikmin, 90, 1e-9);
    const double t = enkel_circuit.kortsluitstroom_afschakeltijd;
    EXPECT_GE(t, g.t_min - 1e-9);
    EXPECT_LE(t, g.t_max + 1e-9);
  }
}

// A PV string of modules with Isc STC 11.5 A at 600 V DC, as the PV wizard hands it on: the design current
// 1.25 x 11.5 = 14.375 A (IEC 60364-7-712, 712.433.1). H1Z2Z2-K single cores (XLPO, 120 °C, class 5
// plain copper here) touching on a wall at 40 °C. 1.5 mm²: EN 50618 Table A.3 gives the pair on a surface
// 24 A at 60 °C and Table A.4 no more below (1.00), B.52.3's 24 A for XLPE at 30 °C. The conductor runs
// as the cable's heat balance has it: 120 °C would take 24 x 1.1702 (XLPO's 90 K over XLPE's 60 K, the
// resistance at 120 against 90 °C) x sqrt(80 / 90) = 26.48 A, so T = 40 + 80 (14.375 / 26.48)² = 63.6 °C.
// R20 13.3 ohm/km (IEC 60228 Table 3, class 5): 2 x 14.375 x 0.040 x 13.3 x (1 + 0.00393 (T - 20)) / 600,
// just under the wizard's 3 %.
//  - the wizard's B16 marked for DC, the cable sized on Ib (a string delivers no more than the sun
//    gives): Iz >= 14.375 A;
//  - a gPV 16 A string fuse (IEC 60269-6: I2 = 1.45 In within 1 h): Iz >= 23.2 / 1.45 = 16 A.
// Either way 1.5 mm².
TEST_F(HandDc, PvStringCableCarriesOneAndAQuarterIsc) {
  const double Ib = 1.25 * 11.5;
  for (const bool op_Ib : {true, false}) {
    SCOPED_TRACE(op_Ib ? "B16 on Ib" : "gPV 16");
    const int type = op_Ib ? mcb_B : hand::volgnr_van(1380);
    const Runuitkomst u = bereken_volledig({type, 0, 1.0, 40, 3, 0, 0, pv_snoer(Ib, op_Ib)});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, 14.375, 1e-9);
    EXPECT_EQ(u.In, 16);
    EXPECT_NEAR(u.I2, 1.45 * 16, 0.01);
    EXPECT_EQ(u.mm2, 1.5);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_GE(Iz, op_Ib ? Ib : 16);
    EXPECT_NEAR(Iz, 24, 1e-6);
    const double Iz_120 =
        24 * std::sqrt(1.5 * (1 + 0.00393 * 60) / (1 + 0.00393 * 90)) * std::sqrt(80.0 / 90.0);
    const double T = 40 + 80 * (Ib / Iz_120) * (Ib / Iz_120);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double du = 2 * Ib * 0.040 * 13.3 * hand::heet(T) / 600 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
    EXPECT_LE(k.du_over_kabel, 3);
  }
}

// The same string cable on a surface carrying more: EN 50618 Table A.3 gives the pair 4 mm² 44 A and 6 mm²
// 57 A, 1 A under B.52.5's 45 and 58 A that its capacity starts from. Ib 44.5 A took 4 mm² (45 A); it
// needs 6 mm². The conductor still runs at its heat balance: 120 °C at 40 °C would take the table's own
// figure x 1.1702 x sqrt(80 / 90), so T = 40 + 80 (Ib / that)². R20 class 5 plain copper (IEC 60228
// Table 3): 4.95 and 3.30 ohm/km; 40 m, 5 % allowed (4 mm² at 40 A drops 3.4 %).
TEST_F(HandDc, SolarCableOnASurfaceCarriesNoMoreThanItsStandard) {
  struct Geval {
    double Ib, mm2, Iz, tabel, R20;
  };
  for (const Geval g : {Geval{40, 4, 44, 45, 4.95}, Geval{44.5, 6, 57, 58, 3.30}}) {
    SCOPED_TRACE(g.Ib);
    const Runuitkomst u = bereken_volledig({mcb_B, 0, 1.0, 40, 5, 0, 0, pv_snoer(g.Ib, true)});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 1e-6);
    const double Iz_120 =
        g.tabel * std::sqrt(1.5 * (1 + 0.00393 * 60) / (1 + 0.00393 * 90)) * std::sqrt(80.0 / 90.0);
    const double T = 40 + 80 * (g.Ib / Iz_120) * (g.Ib / Iz_120);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double du = 2 * g.Ib * 0.040 * g.R20 * hand::heet(T) / 600 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
  }
}

// A 220 V DC motor of 11 kW direct on the battery of the first test, gG, 60 m, 5 %: the program's own
// efficiency for DC motors (87 % from 10 kW; IEC 60034-30-1 covers AC motors only), Ib = 11000 / (0.87 x
// 220) = 57.47 A, gG 63 (I2 100.8 A, Iz >= 69.5 A: 10 mm², 80 A). 10 mm²: T = 61.0 °C,
// 2 x 57.47 x 0.06 x 1.83 x 1.1610 / 220 = 6.66 %; 16 mm²: T = 47.3 °C, 3.99 %: 16 mm² by the drop. The
// start draws 1.5 In (the defaults file's starting current on DC): 5.98 % at the same temperature.
// Largest 242 / (0.0605 + 0.138) = 1219 A, smallest 209 / (0.058056 + 0.138 x 1.2751) = 889 A: the gG 63
// melts within 0.1 s above 820 A.
TEST_F(HandDc, DcMotorFeeder) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 11, 1.0, 60, 5, 4, 3.6, dc(220, [](lijst1& c, lijst2&, lijst5& v) {
                          c.aanlooptijd = 0;
                          hand::standaardmotor(c, v, circuit_motor_direct);
                        })});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  const double Ib = 11000 / (0.87 * 220);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 1e-6);
  EXPECT_EQ(u.In, 63);
  EXPECT_NEAR(u.I2, 100.8, 0.01);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
  const double T = 30 + 60 * (Ib / 107) * (Ib / 107);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const double du = 2 * Ib * 0.06 * 1.15 * hand::heet(T) / 220 * 100;
  EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
  EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, 1.5 * du, 0.01 * du);
  const double Ikmax = 242 / (2 * Rq(1.1, 220, 4) + 0.138);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.001 * Ikmax);
  const double Ikmin = 209 / (2 * Rq(0.95, 220, 3.6) + 0.138 * hand::heet(90));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltijd, 0.1, 1e-9);
}

// A 110 V DC feeder of 20 kW (Ib = 181.8 A, gG 200: I2 320 A, Iz >= 220.7 A), 40 m, 5 %, whose record
// gives a reduced return (half the line, IEC 60502-1: 35 mm² beside 70, 50 beside 95, 70 beside 120). The
// return carries the whole current and must carry I2 / 1.45 itself (IEC 60364-4-43 433.1): a 35 mm²
// return holds 171 A and a 50 mm² one 209 A, so 70 + 35 and 95 + 50 fall short; 120 + 70 mm² (269 A).
// Before, the line's capacity alone was asked: 95 + 50 mm² passed, its return 11.7 A short.
// Drop Ib L (Rl + Rr) / U at the return's temperature, the hotter conductor:
//   T = 30 + 60 (181.8 / 269)² = 57.4 °C, 181.8 x 0.04 x (0.153 + 0.268) x 1.1470 / 110 = 3.19 %.
// The short circuit closes over line and return: smallest 0.95 x 110 / (2 x 0.014514 + 0.04 x 0.421 x
// 1.2751) = 2069 A, which the gG 200 clears between 0.1 s (3420 A) and 1 s (1891 A): in 0.705 s, a little
// longer as the conductors warm and the current falls (IEC 60949). The largest is taken over the line
// both ways, 121 / (0.03025 + 0.08 x 0.153) = 2848 A (the loop itself gives 2570 A).
TEST_F(HandDc, TwoWireFeederWithAReducedReturn) {
  const Runuitkomst u = bereken_volledig(
      {gG_NH, 20, 1.0, 40, 5, 4, 3.6, dc(110, [](lijst1&, lijst2& k, lijst5&) { k.nul = 2; })});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  const double Ib = 20000.0 / 110;
  EXPECT_EQ(u.In, 200);
  EXPECT_NEAR(u.I2, 320, 0.01);
  EXPECT_EQ(u.mm2, 120);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_DOUBLE_EQ(k.iz_kabel_tabelA52_config_en_legfaktoren, 269);
  const double T = 30 + 60 * (Ib / 269) * (Ib / 269);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const double du = Ib * 0.04 * (0.153 + 0.268) * hand::heet(T) / 110 * 100;
  EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
  const double Ikmin = 0.95 * 110 / (2 * Rq(0.95, 110, 3.6) + 0.04 * 0.421 * hand::heet(90));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.01 * Ikmin);
  const double t = std::pow(10.0, -std::log(Ikmin / 1891) / std::log(3420.0 / 1891));
  EXPECT_GE(enkel_circuit.kortsluitstroom_afschakeltijd, t);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 1.05 * t);
  const double Ikmax = 121 / (2 * Rq(1.1, 110, 4) + 0.08 * 0.153);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  EXPECT_GT(u.Ikmax, 121 / (2 * Rq(1.1, 110, 4) + 0.04 * 0.421));
}

// An unearthed (IT) 220 V DC system whose exposed parts are bonded, 15 kW on gG 80 (Ib = 68.18 A, 425 A
// within 5 s), 80 m, a reduced return (16 mm² beside 35, 25 beside 50) and a protective core of the line's
// size, a battery of 1 / 0.9 kA. The second fault joins the two poles through two circuits alike
// (IEC 60364-4-41 411.6.4): one faults on its line, the other on its return, so the loop is line + PE of
// the one and return + PE of the other, and the battery's whole 2 x 0.95 x 220 / 1800 = 0.23222 ohm:
//   35 + 16 mm²: 0.08 x 1.2751 x ((0.524 + 0.524) + (1.15 + 0.524)) = 0.27767 ohm,
//                209 / (0.27767 + 0.23222) = 409.9 A, below the 425 A: too little;
//   50 + 25 mm²: 0.08 x 1.2751 x ((0.387 + 0.387) + (0.727 + 0.387)) = 0.19259 ohm, 492.0 A, which the
//                gG 80 clears in 5^(ln(628.5 / 492) / ln(628.5 / 425)) = 2.74 s (1 s at 628.5 A), a little
//                longer as the conductors warm.
// Before, both circuits were taken to fault on the line: 467 A shown for 35 mm², which was kept.
TEST_F(HandDc, SecondFaultInAnUnearthedSystemJoinsLineAndReturn) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 15, 1.0, 80, 5, 1, 0.9, dc(220, [](lijst1& c, lijst2& k, lijst5&) {
                          c.stelsel = 3;
                          c.TT_IT_vreemde_delengeaard = true;
                          k.nul = 2;
                        })});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 80);
  EXPECT_EQ(u.mm2, 50);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  const double R_bron = 2 * Rq(0.95, 220, 0.9);
  const double lus = 0.08 * hand::heet(90) * ((0.387 + 0.387) + (0.727 + 0.387));
  const double Ikmin = 209 / (lus + R_bron);
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.01 * Ikmin);
  EXPECT_LT(209 / (0.08 * hand::heet(90) * (0.524 + 0.524 + 1.15 + 0.524) + R_bron), 425);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5);
  const double t = std::pow(5.0, std::log(628.5 / Ikmin) / std::log(628.5 / 425));
  EXPECT_GE(enkel_circuit.kortsluitstroom_afschakeltijd, t);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 1.05 * t);
}

// The same system on a supply unit that holds 3.2 x 100 = 320 A at every time, the fault allowed to last up
// to 200 s (the user's setting): 20 kW (90.91 A) on gG 100 (Iz >= 110.3 A), 20 m. The loop of the two
// circuits carries far more (50 + 25 mm² at 250 °C: 209 / (0.02 x 1.888 x 1.9039) = 2.9 kA), so 320 A flows
// in the other circuit's return as in the line until the fuse clears: its upper edge 341.2 A at 100 s,
// 227 A at 1000 s, at 320 A 100 x 10^(ln(341.2 / 320) / ln(341.2 / 227)) = 143.7 s, I²t = 320² x 143.7 =
// 14.7 MA²s. A 25 mm² return takes 143² x 25² = 12.8 MA²s (its 138 A carry the current: 50 + 25 mm² is
// the thermal size), a 35 mm² one 25.0 MA²s: 70 + 35 mm². Before, the second fault's return was judged
// nowhere and 50 + 25 mm² was kept.
TEST_F(HandDc, SecondFaultHeatsTheOtherCircuitsReturnToo) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 20, 1.0, 20, 5, 0, 0, dc(220, [](lijst1& c, lijst2& k, lijst5&) {
                          c.stelsel = 3;
                          c.TT_IT_vreemde_delengeaard = true;
                          k.nul = 2;
                          c.kortsluitingmaglangerduren = true;
                          c.kortsluitingmaglangerduren_tijd = 200;
                          c.keuze_kortsluitvermogen_voeding = 3;
                          c.DCvoeding.stroom_nom = 100;
                          lijst105& e = c.DCvoeding;
                          e.stroom_veryshort = e.stroom_short = e.stroom_long = 3.2;
                          c.DCvoeding.time_veryshort = 0.02;
                          c.DCvoeding.time_short = 1;
                        })});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 100);
  EXPECT_EQ(u.mm2, 70);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_NEAR(u.Ikmin, 320, 1e-6);
  const double t = 100 * std::pow(10.0, std::log(341.2 / 320) / std::log(341.2 / 227));
  EXPECT_GE(enkel_circuit.kortsluitstroom_afschakeltijd, t);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 1.02 * t);
}

// A 750 V DC supply unit feeds a final circuit for fixed equipment, 7 kW (9.33 A) on a DC B10 over 10 m; the
// permitted time there is 0.05 s, below the 0.1 s at which the program takes a magnetic release to act.
// The unit gives 3 x its rating for 60 ms (the user's setting), 1.5 x for 5 s and 1.1 x after; the loop
// of 2 x 10 m of 1.5 mm² (0.29 ohm hot) would carry 2.4 kA, so the unit's limit is the current. The B10
// trips at once from 7 In = 70 A at the latest (IEC 60898-2), so its release is read at 0.1 s, and the
// unit's limit must be read then too:
//  - a 25 A unit: 75 A only for 60 ms, then 37.5 A (3.75 In, the thermal release takes tens of seconds):
//    no cable clears this fault in time. It was judged on the 75 A of the 60 ms and passed at 0.05 s;
//  - a 50 A unit: 75 A for 5 s, cleared by the instantaneous release: passes (its 150 A of the 60 ms were
//    shown as the smallest current).
TEST_F(HandDc, SupplyUnitLimitIsReadWhenTheReleaseActs) {
  for (const double I0 : {25.0, 50.0}) {
    SCOPED_TRACE(I0);
    test_presenter().meldingen.clear();
    const Runuitkomst u = bereken_volledig(
        {hand::volgnr_van(2420), 7, 1.0, 10, 5, 0, 0, dc(750, [=](lijst1& c, lijst2&, lijst5& v) {
           v.is_eindgroep = eindgroep_vast;
           c.keuze_kortsluitvermogen_voeding = 3;
           c.DCvoeding.stroom_nom = I0;
           c.DCvoeding.stroom_long = 1.1;
           c.DCvoeding.stroom_short = 1.5;
           c.DCvoeding.time_short = 5;
           c.DCvoeding.stroom_veryshort = 3;
           c.DCvoeding.time_veryshort = 0.06;
         })});
    EXPECT_EQ(u.In, 10);
    EXPECT_NEAR(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.05, 1e-9);
    if (I0 < 30) {
      EXPECT_TRUE(u.afbreken);
      EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
      ASSERT_EQ(test_presenter().meldingen.size(), 1u);
      // The B10's 70 A against the unit's 37.5 A once its peak is over.
      const QString tekst = test_presenter().meldingen[0].args.tekst[1][1];
      EXPECT_TRUE(tekst.contains(QStringLiteral("is 70 A, short.circ.c. = 38 A"))) << tekst.toStdString();
      test_presenter().meldingen.clear();
      continue;
    }
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(u.Ikmin, 75, 1e-9);
    EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 0.05 + 1e-9);
  }
}

}  // namespace
