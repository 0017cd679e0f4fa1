// The fault currents of whole circuits in every fault kind, at the origin and at the far end, through the
// calculation run on the shipped data, worked by hand after IEC 60909-0:
//  - equivalent source c U0 at the fault, c max 1.1 (the defaults file, Table 1 LV +10 %), c min 0.95;
//    network feeder ZQ = c U0 / I"kQ split by its R/X (6.2); a transformer's ZT from uk and the load
//    loss with KT = 0.95 c max / (1 + 0.6 xT) for the largest currents (6.3.3);
//  - three-phase I"k3 = c U0 / |Z(1)|, two-phase I"k2 = c Un / |2 Z(1)| (Z(2) = Z(1)); line to neutral
//    or earth with the source's Z(0) = Z(1): c U0 / |ZQ + Z line + Z return| (the source once);
//  - the largest currents with the conductors at 20 °C, the smallest from 90 °C (XLPE, alpha 0.00393);
//    IEC 60228 R20: 10 mm² 1.83, 95 mm² 0.193 ohm/km; reactance of a multicore 0.08 ohm/km (95 mm²
//    0.0707); the devices and terminations at the program's own estimate per conductor;
//  - motors feed the largest currents only (7.1.2: the smallest leave them out);
//  - peak ip = kappa √2 I"k, kappa = 1.02 + 0.98 e^(-3 R/X) of the loop to the fault (4.3.1.1).
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "helpers/transformatoren.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int C = 5;
constexpr int mcb_D = 24;
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double heet_90 = 1.2751;  // copper from 20 to 90 °C

class HandFoutsoort : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    ASSERT_DOUBLE_EQ(rekenparameters.spanningsfactor_c_max, 1.1);
    ASSERT_DOUBLE_EQ(rekenparameters.spanningsfactor_c_min_ls, 0.95);
    keuze_was = keuze_drie_twee_fasen_kortsluiting;
    terugwerking_was = terugwerking_factor;
    piek_factor_was = kortsluitlengte_factor;
    korrektie_was = rekenparameters.impedantiekorrektie;
    keuze_drie_twee_fasen_kortsluiting = 0;
    terugwerking_factor = 0;
    kortsluitlengte_factor = 0;
  }
  void TearDown() override {
    keuze_drie_twee_fasen_kortsluiting = keuze_was;
    terugwerking_factor = terugwerking_was;
    kortsluitlengte_factor = piek_factor_was;
    rekenparameters.impedantiekorrektie = korrektie_was;
    VolledigeRun::TearDown();
  }
  // A sub-main of 30 kW at cos 0.9 on a network feeder of 25 / 12.5 kA with R/X 0.2 as given:
  // Ib = 48.11 A -> gG 50, I2 80 A, Iz >= 55.2 A: XLPE Cu multicore clipped direct (C), 10 mm², 80 m,
  // with a neutral and a protective conductor of the phase size.
  static Runinvoer onderverdeler(bool terugwerking) { return onderverdeler_30kW(terugwerking); }
  int keuze_was = 0, piek_factor_was = 0;
  double terugwerking_was = 0;
  bool korrektie_was = false;
};

// ZQ max = 1.1 U0 / 25 kA = 0.010161 ohm (0.001993 + j0.009964), ZQ min = 0.95 U0 / 12.5 kA = 0.017551
// ohm (0.003442 + j0.017211). Each conductor takes the gG 50's 0.5 mOhm, the terminations' 0.25 mOhm and
// the upstream fuse's 0.05 mOhm. The cable per conductor: 0.1464 + j0.0064 ohm at 20 °C, 0.18668 at 90 °C.
//   At the origin: c U0 / |ZQ| = 25 kA for every fault kind, the source alone.
//   Far end, largest: |ZQ + Zd + Zc| = 0.15009 ohm: three-phase 1.1 U0 / 0.15009 = 1692.6 A, two-phase
//   1.1 x 400 / (2 x 0.15009) = 1465.8 A, line to neutral 1.1 U0 / |ZQ + 2 (Zd + Zc)| = 854.6 A.
//   Far end, smallest from 90 °C (line with neutral or protective conductor, both of the phase size):
//   three-phase 0.95 U0 / 0.19237 = 1140.5 A, two-phase 987.7 A, line to earth 0.95 U0 / |ZQ + 2 (Zd +
//   Zc)| = 578.0 A. The fault kind the user sets for the smallest current gives what it names; "the
//   program decides" takes the least, the line-to-earth loop. The gG 50 clears each well within 5 s
//   (IEC 60269-2: about 250 A at 5 s); the 578 A in some 0.13 s, warming the conductors a few degrees.
//   The peak at the far end: R/X 9.1, kappa 1.02, ip = 1.02 √2 x 1692.6 = 2441 A.
TEST_F(HandFoutsoort, NetworkFeederEveryFaultKindAtBothEnds) {
  const cplx Zq_max = hand::bron(1.1, U0, 25, 0.2), Zq_min = hand::bron(0.95, U0, 12.5, 0.2);
  const double Zd = 0.0005 + 0.00025 + 0.00005;
  const cplx Zc(0.08 * 1.83, 0.08 * 0.08);
  const cplx Zc_heet(Zc.real() * heet_90, Zc.imag());
  const double I3 = 1.1 * U0 / std::abs(Zq_max + Zd + Zc);
  const double I2 = 1.1 * 400 / (2 * std::abs(Zq_max + Zd + Zc));
  const double I1 = 1.1 * U0 / std::abs(Zq_max + 2.0 * (Zd + Zc));
  const double i3 = 0.95 * U0 / std::abs(Zq_min + Zd + Zc_heet);
  const double i2 = 0.95 * 400 / (2 * std::abs(Zq_min + Zd + Zc_heet));
  const double i1 = 0.95 * U0 / std::abs(Zq_min + 2.0 * (Zd + Zc_heet));
  ASSERT_LT(i1, i2);

  struct Geval {
    int keuze;
    double Ikmin;
  };
  for (const Geval g : {Geval{0, i1}, Geval{1, i1}, Geval{2, i2}, Geval{3, i3}}) {
    SCOPED_TRACE(g.keuze);
    keuze_drie_twee_fasen_kortsluiting = g.keuze;
    const Runuitkomst u = bereken_volledig(onderverdeler(false));
    ASSERT_FALSE(u.afbreken);
    const lijst1& c = enkel_circuit;
    EXPECT_NEAR(c.nom_stroom, 48.11, 0.01);
    EXPECT_EQ(u.In, 50);
    EXPECT_NEAR(u.I2, 80, 0.5);
    ASSERT_EQ(u.mm2, 10);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_NEAR(u.Ik_automaat, 25000, 0.001 * 25000);
    // The largest current is the largest fault kind whatever the setting.
    EXPECT_NEAR(u.Ikmax, I3, 0.01 * I3);
    EXPECT_NEAR(c.kortsluitstroom_max_symmetrisch, I3, 0.01 * I3);
    EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_2, I2, 0.01 * I2);
    EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_1, I1, 0.01 * I1);
    EXPECT_NEAR(c.kortsluitstroom_piek, 1.02 * std::sqrt(2.0) * u.Ikmax, 0.005 * 1.02 * std::sqrt(2.0) * I3);
    EXPECT_NEAR(u.Ikmin, g.Ikmin, 0.01 * g.Ikmin);
    EXPECT_NEAR(c.kortsluitstroom_foutstroom, i1, 0.01 * i1);
    EXPECT_LE(c.kortsluitstroom_afschakeltijd, 5);
  }
}

// A three-core 2.5 mm² XLPE cable (no neutral) with a 25 mm² protective conductor beside it, 400 V TN, a D16
// on a fixed-equipment final circuit (0.4 s: 20 In = 320 A), 3 / 1.5 kA at R/X 0.5, 56 m. Per conductor from
// 90 °C: line 56 x 7.41e-3 x 1.2751 = 0.52912 + j0.00448 ohm, protective conductor 56 x 0.727e-3 x 1.2751 =
// 0.05191 ohm; ZQ min = 0.95 U0 / 1.5 kA = 0.065410 + j0.130821 ohm; the D16 and its terminations 5 mOhm.
//   between two lines 0.95 x 400 / (2 |ZQ + Zd + Zl|) = 309.1 A, below the 320 A;
//   line to earth 0.95 U0 / |ZQ + 2 Zd + Zl + Zpe| = 326.9 A.
// The fault between two lines closes over two line conductors whatever the return: the two-phase current
// was worked out on the loop of line and protective conductor, (Zl + Zpe) / 2 per conductor, 492.9 A, so
// the earth fault decided and 2.5 mm² passed. On 4 mm² (0.32918 ohm) 450.4 A between lines and 459.5 A
// to earth.
TEST_F(HandFoutsoort, LineToLineFaultOverTwoLinesBesideALargeProtectiveConductor) {
  const cplx Zq = hand::bron(0.95, U0, 1.5, 0.5);
  const double Zd = 0.005;
  auto lijn = [](double r20) { return cplx(56 * r20 * heet_90, 56 * 0.08e-3); };
  const cplx Zpe = lijn(0.727e-3);
  auto lijn_lijn = [&](double r20) { return 0.95 * 400 / (2 * std::abs(Zq + Zd + lijn(r20))); };
  auto lijn_aarde = [&](double r20) { return 0.95 * U0 / std::abs(Zq + 2 * Zd + lijn(r20) + Zpe); };
  ASSERT_LT(lijn_lijn(7.41e-3), 320);
  ASSERT_GT(lijn_aarde(7.41e-3), 320);
  const auto circuit = [](lijst1& c, lijst2& k, lijst5& v) {
    c.stelsel = 1;
    c.RX_is_standaard = false;
    c.RX = 0.5;
    v.is_eindgroep = eindgroep_vast;
    xlpe_koper_op_c(k);
    k.nul = 0;
    k.aarde = 5;
    k.aardevastedoorsnedenr = nr_van(25);
    k.doorsnedemin_gekozen = nr_van(2.5);
  };
  // "The program decides" and "two phases" alike.
  for (const int keuze : {0, 2}) {
    SCOPED_TRACE(keuze);
    keuze_drie_twee_fasen_kortsluiting = keuze;
    const Runuitkomst u = bereken_volledig({mcb_D, 8.7, 0.9, 56, 10, 3, 1.5, circuit});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 16);
    EXPECT_EQ(u.mm2, 4);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    EXPECT_NEAR(u.Ikmin, lijn_lijn(4.61e-3), 0.005 * lijn_lijn(4.61e-3));
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, lijn_aarde(4.61e-3), 0.005 * lijn_aarde(4.61e-3));
    // The largest current to earth takes the protective conductor as well: 1.1 U0 / |ZQ max + Zl + Zpe| at
    // 20 °C = 731.6 A (over a line-size return 1.1 U0 / |ZQ max + 2 Zl| = 453.1 A); the three-phase 828.3 A
    // stays the largest.
    const cplx Zq_max = hand::bron(1.1, U0, 3, 0.5);
    const cplx Zl20(56 * 4.61e-3, 56 * 0.08e-3), Zpe20(56 * 0.727e-3, 56 * 0.08e-3);
    const double I1 = 1.1 * U0 / std::abs(Zq_max + Zl20 + Zpe20), I3 = 1.1 * U0 / std::abs(Zq_max + Zl20);
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_max_asymmetrisch_1, I1, 0.005 * I1);
    EXPECT_NEAR(u.Ikmax, I3, 0.005 * I3);
    // The 2.5 mm² cable's own smallest current, as the selection judged it.
    KortsluitStaat s = staat();
    const double I = bereken_kortsluitstroom_kabeleinde(s, false, nr_van(2.5), 1, 90, 90, 0.01);
    EXPECT_NEAR(I, lijn_lijn(7.41e-3), 0.005 * lijn_lijn(7.41e-3));
  }
}

// The same sub-main with the motors' back-feed switched on at 5 times the design current: 5 x 48.11 =
// 240.6 A more in every largest current (at the origin 25240.6 A, at the far end three-phase 1933.1 A),
// none in the smallest (IEC 60909-0 leaves motors out of the minimum currents): the line-to-earth
// current at the far end stays 578.0 A. Before, the report's phase-earth fault current took the
// back-feed too, 813 A.
TEST_F(HandFoutsoort, MotorBackFeedRaisesTheLargestCurrentsOnly) {
  terugwerking_factor = 5;
  const cplx Zq_max = hand::bron(1.1, U0, 25, 0.2), Zq_min = hand::bron(0.95, U0, 12.5, 0.2);
  const double Zd = 0.0005 + 0.00025 + 0.00005;
  const cplx Zc(0.08 * 1.83, 0.08 * 0.08);
  const cplx Zc_heet(Zc.real() * heet_90, Zc.imag());
  const double Ib = 30000 / (std::sqrt(3.0) * 400 * 0.9), IM = 5 * Ib;
  const double I3 = 1.1 * U0 / std::abs(Zq_max + Zd + Zc) + IM;
  const double I2 = 1.1 * 400 / (2 * std::abs(Zq_max + Zd + Zc)) + IM;
  const double I1 = 1.1 * U0 / std::abs(Zq_max + 2.0 * (Zd + Zc)) + IM;
  const double i1 = 0.95 * U0 / std::abs(Zq_min + 2.0 * (Zd + Zc_heet));

  const Runuitkomst u = bereken_volledig(onderverdeler(true));
  ASSERT_FALSE(u.afbreken);
  const lijst1& c = enkel_circuit;
  ASSERT_EQ(u.mm2, 10);
  EXPECT_NEAR(u.Ik_automaat, 25000 + IM, 0.001 * 25000);
  EXPECT_NEAR(u.Ikmax, I3, 0.01 * I3);
  EXPECT_NEAR(c.kortsluitstroom_max_symmetrisch, I3, 0.01 * I3);
  EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_2, I2, 0.01 * I2);
  EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_1, I1, 0.01 * I1);
  EXPECT_NEAR(c.kortsluitstroom_foutstroom, i1, 0.01 * i1);
  EXPECT_NEAR(u.Ikmin, i1, 0.01 * i1);
}

// 150 kW at cos 0.9 behind a Dyn11 10/0.4 kV transformer (ratio 25) on a 250 MVA network (14.43 kA at
// 10 kV, R/X 0.1): Ib = 240.56 A -> gG 250, 95 mm², 30 m. ZQ = 1.1 U0 / (25 x 14.43 kA) = 0.000704 ohm.
//   630 kVA, uk 6 %, 6.5 kW: ZT = 0.0026203 + j0.0150111 ohm, xT 0.059106, KT = 1.045 / 1.035464 =
//   1.009210; at the transformer's terminals 1.1 U0 / |ZQ + KT ZT| = 15797.5 A three-phase, and line to
//   earth, the network without Z(0) behind the delta winding and Z(0)T = RT + j0.95 XT,
//   1.1 U0 / |2/3 ZQ + KT (RT + j0.98333 XT)| = 16286.6 A, the largest there.
//   1000 kVA, uk 6 %, 10.5 kW: ZT = 0.00168 + j0.0094519 ohm, xT 0.059074, KT 1.009228: 24448 A, line
//   to earth 25403 A.
//   Far end with 0.0001 ohm of fuses and terminations and 30 m of 95 mm² at 20 °C (0.00579 + j0.00212):
//   12750 A (R/X 0.479, kappa 1.253, ip 22593 A) and 17472 A (R/X 0.619, kappa 1.173, ip 28981 A).
//   The smallest, line to earth from 90 °C with the transformer once (Dyn: Z(0) = Z(1)) and the network
//   at c = 1.0 on its side, is 8250 A and 9967 A; the program's is no larger.
TEST_F(HandFoutsoort, DistributionTransformerAheadOfASubMain) {
  rekenparameters.impedantiekorrektie = true;
  const double kA_net = 250e6 / (std::sqrt(3.0) * 10000) / 1000;
  struct Geval {
    double kVA, Pk;
  };
  for (const Geval g : {Geval{630, 6500}, Geval{1000, 10500}}) {
    SCOPED_TRACE(g.kVA);
    const Runuitkomst u = bereken_volledig(
        Runinvoer(gG_NH, 150, 0.9, 30, 0, kA_net, kA_net, [g](lijst1& c, lijst2&, lijst5& v) {
          c.RX_is_standaard = false;
          c.RX = 0.1;
          lijst510& s = v.stepup;
          s.kVA = g.kVA;
          s.overzet = 25;
          s.keuze_RX_opgegeven = false;
          s.keuze_RX_berekenen_uitUK = true;
          s.uk = 6;
          s.kortsluitverlies = g.Pk;
          s.bevlgng_is_prim_op_stepup = false;
          bool fout = false;
          bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
          ASSERT_FALSE(fout);
        }));
    ASSERT_FALSE(u.afbreken);
    // The input check's question whether a 10 kV primary is meant.
    ASSERT_EQ(test_presenter().meldingen.size(), 1u);
    EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[1][0].contains(QStringLiteral("primary voltage")));
    test_presenter().meldingen.clear();
    const double S = g.kVA * 1000;
    const double ZT = 0.06 * 400 * 400 / S, RT = g.Pk * 400 * 400 / (S * S);
    const cplx ZT_c(RT, std::sqrt(ZT * ZT - RT * RT));
    EXPECT_NEAR(enkel_veiligheid.stepup.R_stepup, ZT_c.real(), 1e-7);
    EXPECT_NEAR(enkel_veiligheid.stepup.X_stepup, ZT_c.imag(), 1e-7);
    const double KT = 0.95 * 1.1 / (1 + 0.6 * ZT_c.imag() * S / (400 * 400));
    const cplx Zq = hand::bron(1.1, U0, 25 * kA_net, 0.1);
    const double Ik_klemmen = 1.1 * U0 / std::abs(2.0 / 3.0 * Zq + KT * cplx(RT, 2.95 / 3 * ZT_c.imag()));
    EXPECT_GT(Ik_klemmen, 1.1 * U0 / std::abs(Zq + KT * ZT_c));
    EXPECT_NEAR(u.Ik_automaat, Ik_klemmen, 0.005 * Ik_klemmen);

    EXPECT_EQ(u.In, 250);
    ASSERT_EQ(u.mm2, 95);
    const cplx Zc(0.03 * 0.193, 0.03 * 0.0707);
    const cplx Z = Zq + KT * ZT_c + 0.0001 + Zc;
    const double I3 = 1.1 * U0 / std::abs(Z);
    EXPECT_NEAR(u.Ikmax, I3, 0.01 * I3);
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_max_asymmetrisch_2, I3 * std::sqrt(3.0) / 2, 0.01 * I3);
    const double kappa = 1.02 + 0.98 * std::exp(-3 * Z.real() / Z.imag());
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_piek, kappa * std::sqrt(2.0) * I3, 0.015 * kappa * I3);

    const cplx Zc_heet(Zc.real() * heet_90, Zc.imag());
    const double Ikmin =
        0.95 * U0 / std::abs(hand::bron(1.0, U0, 25 * kA_net, 0.1) + ZT_c + 2.0 * Zc_heet + 0.0002);
    EXPECT_LE(u.Ikmin, Ikmin);
    EXPECT_LE(enkel_circuit.kortsluitstroom_foutstroom, Ikmin);
  }
}

// Near a Dyn transformer the largest current is the one to earth. 630 kVA, uk 6 %, 6.5 kW behind 250 MVA at
// 10 kV (as above: KT ZT = 0.0026444 + j0.0151494, ZQ = 0.0000700 + j0.0007005 ohm), 1 m of a three-core
// 25 mm² cable (no neutral) with a 95 mm² protective conductor, at 20 °C: line 0.000727, protective
// conductor 0.000193 ohm, each j0.00008. Over the protective conductor
//   1.1 U0 / |(2 ZQ + KT (2 ZT + Z(0)T)) / 3 + Zl + Zpe| = 1.1 U0 / |0.0036111 + j0.0155239| = 15939 A,
// above the three-phase 1.1 U0 / |ZQ + KT ZT + Zl| = 15588 A. The line-to-earth current was worked out
// with a line-size return, 1.1 U0 / |0.0041451 + j0.0155239| = 15810 A, and that was taken as the largest.
TEST_F(HandFoutsoort, LargestCurrentToEarthNearATransformerTakesTheLighterReturn) {
  rekenparameters.impedantiekorrektie = true;
  const double kA_net = 250e6 / (std::sqrt(3.0) * 10000) / 1000;
  const auto trafo = [](lijst1& c, lijst2&, lijst5& v) {
    c.RX_is_standaard = false;
    c.RX = 0.1;
    lijst510& s = v.stepup;
    s.kVA = 630;
    s.overzet = 25;
    s.keuze_RX_opgegeven = false;
    s.keuze_RX_berekenen_uitUK = true;
    s.uk = 6;
    s.kortsluitverlies = 6500;
    s.bevlgng_is_prim_op_stepup = false;
    bool fout = false;
    bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
    ASSERT_FALSE(fout);
  };
  const Runuitkomst u = bereken_volledig(Runinvoer(gG_NH, 150, 0.9, 30, 0, kA_net, kA_net, trafo));
  ASSERT_FALSE(u.afbreken);
  test_presenter().meldingen.clear();  // the input check's question on the 10 kV primary
  const double S = 630e3, RT = 6500 * 400 * 400 / (S * S), ZT = 0.06 * 400 * 400 / S;
  const cplx ZT_c(RT, std::sqrt(ZT * ZT - RT * RT));
  const double KT = 0.95 * 1.1 / (1 + 0.6 * ZT_c.imag() * S / (400 * 400));
  const cplx Zq = hand::bron(1.1, U0, 25 * kA_net, 0.1);
  const cplx Zl(0.727e-3, 0.08e-3), Zpe(0.193e-3, 0.08e-3);
  const cplx bron_aarde = (2.0 * Zq + KT * cplx(3 * RT, 2.95 * ZT_c.imag())) / 3.0;
  const double I1 = 1.1 * U0 / std::abs(bron_aarde + Zl + Zpe);
  const double I3 = 1.1 * U0 / std::abs(Zq + KT * ZT_c + Zl);
  ASSERT_GT(I1, I3);

  lijst2& k = enkel_kabel;
  k.lengte = 1;
  k.nul = 0;
  k.aarde = 5;
  k.aardevastedoorsnedenr = nr_van(95);
  KortsluitStaat s = staat();
  EXPECT_NEAR(bereken_kortsluitstroom_kabeleinde(s, true, nr_van(25), 1, 20, 20, 0.01), I1, 0.002 * I1);
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_max_asymmetrisch_1, I1, 0.002 * I1);
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_max_symmetrisch, I3, 0.002 * I3);
  EXPECT_FALSE(afbreken);
}

}  // namespace
