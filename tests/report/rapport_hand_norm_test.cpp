// Whole circuits through the calculation run with its printout, the report's figures against a hand
// calculation: the design current, the device's I2, the conductor temperature θa + (θmax - θa)(I/Iz)²,
// the losses I²R at the temperature the report names, the drop of IEC 60364-5-52 Annex G, the currents
// of IEC 60909-0 and the k²S² of IEC 60364-4-43 434.5.2.
#include <cmath>
#include <complex>
#include <functional>

#include "app/berekening.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

const double wortel3 = std::sqrt(3.0);

using RapportHand = RapportRun;

}  // namespace

// 2 MW at cos 0.9 on 10 kV over 1.5 km of N2XSY 6/10 kV single cores in trefoil in the ground (20 °C,
// 1.5 K·m/W, 0.8 m), on an IEC normal-inverse relay, a network of 7 / 5 kA. Ib = 2 MW / (√3 10 kV 0.9) =
// 128.3 A. IEC 60909-0, 6.2: the feeder above 1 kV takes RQ = 0.1 XQ, so the supply's R/X of the largest
// currents is 0.10: ZQ = 1.1 x 10 kV / (√3 7 kA) = 0.9073 Ω, XQ = 0.995 ZQ = 0.9027, RQ = 0.0903 Ω;
// the cable at 20 °C 1.5 x (0.124 + j0.102) Ω (IEC 60228; trefoil reactance): I"k = 1.1 x 5773.5 / |0.276 +
// j1.056| = 5.82 kA. The drop at 31 °C, 20 + 70 (128.3 / 324)², with the skin effect: R = 0.131 Ω/km, √3 x
// 128.3 x 1.5 (0.131 x 0.9 + 0.102 x 0.436) / 10 kV = 0.54 %; the loss at the 80 % average load 3 x (0.8 x
// 128.3)² x 0.197 Ω = 6.2 kW. Without a protective core the 25 mm² copper screen carries the earth fault
// (IEC 60364-5-54 543.1.2) and withstands the least: k of Table A.54.5 (a copper layer of an XLPE cable, 80
// to 200 °C) 226 sqrt(ln(1 + 120 / 314.5)) = 128.5, k²S² = 128.5² x 25² = 1.0E+7 A²s, k S = 3.2 kA for 1 s
// (the phase's 143² x 150² = 4.6E+8 A²s and 21 kA were printed). Before: the supply's R/X printed was the
// low-voltage proposal by level, 1.00, which the largest currents do not take.
TEST_F(RapportHand, MediumVoltageFeederPrintsTheFiguresOfItsRun) {
  zet_circuit(circuit_statisch_kw, 2500, 2000, 0.9, 1500);
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  c.Unet = 10000;
  c.RX_is_standaard = true;
  c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 7;
  c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 5;
  k.kabeltype_serienr = 2100;
  kabeltype_serienr_naar_volgnr(1, 0, QString(), k, false);
  k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
  k.een_aderig = true;
  k.isolatie_extra = true;
  k.afgeschermd = afscherming_per_kabeltype;
  k.MS_afgeschermd_nietcrossbonding = true;
  k.gearmeerd = 0;
  k.aarde = k.nul = 0;
  k.legwijze = legwijze_D_grond;
  k.platvlakgelegd = false;
  k.onderlinge_afstand = 0;
  k.vertikaalgelegd = false;
  k.naast_elkaar = 1;
  k.temp_amb = 20;
  k.grondweerstand_d = 1.5;
  k.grondkabeldiepte = 0.8;
  k.grondkabel_is_in_buis = k.meerderebuizenindegrond = false;
  k.is_IEC60364 = false;
  k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section  "), QStringLiteral("3x150/25 mm²"));

  EXPECT_EQ(rij(r, "R/X main supply"),
            QStringLiteral("R/X main supply (program proposal)       :                 0.10"));
  const double Ib = 2e6 / (wortel3 * 10000 * 0.9);
  EXPECT_NEAR(getal(waarde(r, "Design current (Ib)")), Ib, 0.5);
  const double ZQ = 1.1 * 10000 / (wortel3 * 7000);
  const std::complex<double> Z(0.1 * 0.995 * ZQ + 1.5 * 0.124, 0.995 * ZQ + 1.5 * 0.102);
  const double Ik = 1.1 * 10000 / wortel3 / std::abs(Z);
  EXPECT_NEAR(Ik, 5820, 1);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), Ik / 1000, 0.05);
  // Iz stays below IEC 60502-2 Table B.2's 361 A.
  const double Iz = getal(waarde(r, "Current max. allowed (Iz)"));
  EXPECT_LE(Iz, 361);
  const double T = 20 + 70 * std::pow(Ib / Iz, 2);
  EXPECT_NEAR(getal(waarde(r, "Temperature conductor")), T, 0.5);
  const double R = 0.124 * (1 + 0.00393 * (T - 20)) * 150 / 148;  // the net section the report names
  EXPECT_EQ(waarde(r, "Net cross section due skin effect"), QStringLiteral("148   [mm²]"));
  const double du = wortel3 * Ib * 1.5 * (R * 0.9 + 0.102 * std::sqrt(1 - 0.81)) / 10000 * 100;
  EXPECT_NEAR(getal(waarde(r, "Voltagedrop cable at design current")), du, 0.01);
  EXPECT_NEAR(getal(waarde(r, "Powerloss in the cable")), 3 * std::pow(0.8 * Ib, 2) * R * 1.5, 100);
  ASSERT_EQ(getal(waarde(r, "Screen net cross section")), 25);
  const double k_scherm = 226 * std::sqrt(std::log(1 + 120.0 / 314.5));
  EXPECT_NEAR(k_scherm, 128.5, 0.05);
  EXPECT_EQ(waarde(r, "Short circuit strength thermal (434.5.2)"), QStringLiteral("1.0E+7   A²s"));
  EXPECT_NEAR(k_scherm * k_scherm * 25 * 25, 1.0e7, 0.05e7);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit resistance dynamic 1 sec")), k_scherm * 25 / 1000, 0.05);
}

// Three low-voltage circuits on the defaults' copper XLPE cable on a tray at 30 °C, by hand:
//  - a 55 kW direct-on-line motor over 100 m on gG: started on gG 250 A, I2 = 1.6 In = 400 A (IEC 60269-1),
//    I2 / 1.45 = 276 A: 95 mm², Table B.52.5 method C 278 A;
//  - a 400 kW sub-main at 0.9 over 120 m on gG, a 30 / 20 kA supply: Ib = 641.5 A, gG 800 A, I2 = 1280 A,
//    883 A over two cables of 300 mm² touching, 576 x 0.85 (B.52.17) = 489.6 A each at most;
//  - a 3.49 kW final circuit at 230 V, 0.95, over 40 m in TT (electrode 0.5 Ω) on a C16 breaker: Ib =
//    15.97 A, I2 = 1.45 In = 23.2 A (IEC 60898-1), 2.5 mm² on the 5 % drop, Table B.52.5 method C two
//    loaded conductors 33 A.
// The conductor θ = 30 + 60 (I / Iz)² at Ib and at I2. The conductor at θ from IEC 60228 (0.193, 0.0601,
// 7.41 Ω/km) over the net section the report names; the loss n (0.8 Ib)² R at the 80 % average load
// (n = 3, or 2 conductors of a single-phase circuit); the drop of Annex G with the reactance of the
// construction (XLPE walls of IEC 60502-1: 0.070 Ω/km at 300 mm², 0.071 at 95, 0.096 at 2.5). I"k max
// with c 1.1 on the supply, a network feeder of unknown resistance at R/X 0.1 (IEC 60909-0 6.2), and the
// cable at 20 °C as rho / qn of IEC 60909-0 6.3.2 (no skin effect), neither device nor connections in the
// loop. k²S² = 143² S² per cable. The
// protective conductor of Table 54.2: S/2 above 35 mm² (47.5, the 50 of the series), per cable of a parallel
// set.
TEST_F(RapportHand, LowVoltageCircuitsPrintTheirFiguresByHand) {
  struct Geval {
    const char* naam;
    std::function<void()> zet;
    const char* doorsnede;
    int n;                            // cables in parallel
    double Ib, In, I2, Iz_max;        // Ib 0: the motor's own (not worked by hand here)
    double U, cosphi, L, S, R20, rx;  // R20 [Ω/km]; rx: the supply's R/X for I"k max; cos φ as printed
    double kA_max;                    // supply's largest current
    bool drie_fasen;
    const char* pe;
    double iso_mm;  // XLPE wall of IEC 60502-1, for the reactance of the construction
  };
  const Geval gevallen[] = {
      {"motor", [] { zet_motor_55kW(veiligheidstypen.serienr[12]); }, "5x95 mm²", 1, 0, 250, 400, 278, 400,
       0.83, 100, 95, 0.193, 0.1, 10, true, "50   [mm²] Cu", 1.1},
      {"sub-main",
       [] {
         zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[12], 400, 0.9, 120);
         lijst1& c = enkel_circuit;
         c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 30;
         c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 20;
       },
       "2x(5x300) mm²", 2, 641.5, 800, 1280, 489.6, 400, 0.9, 120, 300, 0.0601, 0.1, 30, true,
       "2x150   [mm²] Cu", 1.8},
      {"TT final circuit",
       [] {
         zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[23], 3.49, 0.95, 40);
         lijst1& c = enkel_circuit;
         c.fasen_is_3 = false;
         c.Unet = 230;
         c.stelsel = 2;
         c.aanraak_veilig = 2;
         enkel_kabel.aardverspreidingsweerstand = 0.5;
       },
       "3x2.5 mm²", 1, 15.97, 16, 23.2, 33, 230, 0.95, 40, 2.5, 7.41, 0.1, 10, false, "2.5   [mm²] Cu", 0.7},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    g.zet();
    const QStringList r = bereken_en_druk_af();
    ASSERT_EQ(waarde(r, g.n == 1 ? "Cross Section  " : "Cross Section (incl. parallel)"),
              QString::fromUtf8(g.doorsnede));
    const double Ib = g.Ib > 0 ? g.Ib : getal(waarde(r, "Design current (Ib)"));
    EXPECT_NEAR(getal(waarde(r, "Design current (Ib)")), Ib, 0.005 * Ib + 0.05);
    EXPECT_EQ(getal(waarde(r, "Nominal current (In)")), g.In);
    EXPECT_NEAR(getal(waarde(r, "Tripping value overload I2  ")), g.I2, 0.5);
    // "2 x 487" of a parallel set: the capacity of one cable.
    const double Iz = getal(waarde(r, "Current max. allowed (Iz)").section(QLatin1Char('x'), -1));
    EXPECT_LE(Iz, g.Iz_max);
    EXPECT_GE(g.n * Iz * 1.45, g.I2);
    const double I = Ib / g.n;
    const double T = 30 + 60 * std::pow(I / Iz, 2);
    EXPECT_NEAR(getal(waarde(r, "Temperature conductor")), T, 0.5);
    EXPECT_NEAR(getal(waarde(r, "Conductor temperature at overload")), 30 + 60 * std::pow(g.I2 / g.n / Iz, 2),
                0.5);
    EXPECT_NEAR(getal(waarde(r, "  Voltage loss is calculated at")), T, 0.5);

    const double Snet = getal(waarde(r, "Net cross section due skin effect"));
    const double R20 = g.R20 * g.S / Snet * g.L / 1000;  // one conductor of one cable
    const double R = R20 * (1 + 0.00393 * (T - 20));
    // ω 2e-7 (0.25 + ln(2 s / d)) per metre, s = d + 2 x the insulation wall.
    const double d = std::sqrt(4 * g.S / 3.14159265358979);
    const double X = 2 * 3.14159265358979 * 50 * 2e-7 * (0.25 + std::log(2 * (d + 2 * g.iso_mm) / d)) * g.L;
    const double geleiders = g.drie_fasen ? 3 : 2;
    const double sin = std::sqrt(1 - g.cosphi * g.cosphi);
    const double du = (g.drie_fasen ? wortel3 : 2.0) * I * (R * g.cosphi + X * sin) / g.U * 100;
    EXPECT_NEAR(getal(waarde(r, "Voltagedrop cable at design current")), du, 0.04 * du);
    const double P = geleiders * g.n * std::pow(0.8 * I, 2) * R;
    EXPECT_NEAR(getal(waarde(r, "Powerloss in the cable")), P, 0.05 * P);

    const double U0 = g.drie_fasen ? g.U / wortel3 : g.U;
    // The supply's share of the loop: c U / I"k, for a single-phase loop both ways.
    const double Zq = 1.1 * (g.drie_fasen ? U0 : g.U) / (g.kA_max * 1000);
    const double Xq = Zq / std::sqrt(1 + g.rx * g.rx);
    const double lus = g.drie_fasen ? 1.0 / g.n : 2.0;
    // The largest current takes the conductor at 20 °C as rho / qn (IEC 60909-0 6.3.2), without the skin
    // effect the drop takes.
    const double R20_dc = g.R20 * g.L / 1000;
    const std::complex<double> Z(g.rx * Xq + lus * R20_dc, Xq + lus * X);
    const double Ik = 1.1 * U0 / std::abs(Z);
    EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), Ik / 1000, 0.015 * Ik / 1000 + 0.005);
    const double k2S2 = 143.0 * 143 * g.S * g.S / 1e6;
    EXPECT_NEAR(getal(waarde(r, "Cable pass energy at 0-1 sec")), k2S2, 0.01 * k2S2 + 0.005);
    EXPECT_EQ(waarde(r, "Protective conductor, motor cable"), QString::fromUtf8(g.pe));
  }
}
