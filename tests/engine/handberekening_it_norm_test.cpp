// IT systems run whole, as the Calculate button runs them, against hand calculations:
//  - the second fault (IEC 60364-4-41, 411.6.4) on another line of a circuit alike: Zs <= U / (2 Ia)
//    without the neutral, Z's <= U0 / (2 Ia) with it, the loop over the line (neutral) and protective
//    conductor of both circuits and both lines of the supply: I = c min U / (2 |Zq + Zd + Zs|), the
//    conductors at 90 °C, c min 0.95 (IEC 60909-0 Table 1), Zq = c U0 / I"k at R/X 1, Zd the devices and
//    terminals per conductor; IEC 60228 R20 (mOhm/m): 2.5 7.41, 4 4.61, 6 3.08; X of a core 0.08 mOhm/m;
//  - the largest current three-phase at 20 °C with c max 1.10: a double earth fault is not larger;
//  - the permitted time: Table 41.1 by U0 for a final circuit, the TN column with the exposed parts
//    earthed together (411.6.4), the TT column without (411.6.5); 5 s for a distribution circuit.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engine/impedantie.h"
#include "engine/kortsluitlus.h"
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double wortel3 = 1.7320508075688772;
constexpr double X_kern = 0.08e-3;  // ohm/m

using hand::heet;

// The source of a stated current at R/X 1, per conductor.
cplx bron(double c, double U0, double kA) {
  return hand::bron(c, U0, kA, 1.0);
}

Aanpassing it_stelsel(double U, int nul, double R_extra) {
  return [U, nul, R_extra](lijst1& c, lijst2& k, lijst5& v) {
    c.stelsel = 3;
    c.Unet = U;
    c.TT_IT_vreemde_delengeaard = true;
    c.RX_is_standaard = false;
    c.RX = 1.0;
    k.nul = nul;
    k.extraAardedraadweerstand_R = R_extra;
    v.limiterend = 0;
  };
}

using HandIt = VolledigeRun;

// An extra earth wire in the protective conductors lies in the second fault's loop of each circuit, as
// in the earth-fault loop of TN. C16, 10 kW at cos 0.99, 2.5 mm², 20 m, 0.1 ohm extra (X R/6), 5 kA:
// Zs = 2 x 20 x 7.41e-3 x 1.2751 = 0.3779 ohm, Zq = 0.0310 + j 0.0310, Zd 0.00525:
// |Z| = |0.5142 + j 0.0509| = 0.5167 ohm; 0.95 x 400 / (2 x 0.5167) = 368 A without the neutral,
// 0.95 x 230.9 / (2 x 0.5167) = 212 A with it. Before, the wire was left out: 456 and 263 A.
// With 0.8 ohm and no neutral 2.5 mm² gives |1.2143 + j 0.1675| = 1.2258 ohm, 155 A, short of the
// C16's 160 A (10 In, IEC 60898-1) within Table 41.1's 0.4 s; 4 mm² (Zs 0.2351) gives 175 A.
TEST_F(HandIt, SecondFaultLoopTakesTheExtraEarthWire) {
  for (const int nul : {0, 1}) {
    SCOPED_TRACE(nul ? "neutral distributed" : "no neutral");
    const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 10, 5, it_stelsel(400, nul, 0.1)});
    ASSERT_FALSE(u.afbreken);
    ASSERT_EQ(u.mm2, 2.5);
    KortsluitStaat s = staat();
    const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, nr_van(2.5), 1, 90, 90, 0.1);
    const cplx Z = bron(0.95, 400 / wortel3, 5) + 0.00525 +
                   cplx(2 * 20 * 7.41e-3 * heet(90), 2 * 20 * X_kern) + cplx(0.1, 0.1 / 6);
    const double hand = 0.95 * (nul ? 400 / wortel3 : 400.0) / (2 * std::abs(Z));
    EXPECT_NEAR(Ik, hand, 0.01 * hand);
    EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitstroom_foutstroom, Ik);  // the fault current reported
    EXPECT_FALSE(afbreken);
  }

  const Runuitkomst u =
      bereken_volledig({mcb_C, 10, 0.99, 20, 10, 10, 5, [](lijst1& c, lijst2& k, lijst5& v) {
                          it_stelsel(400, 0, 0.8)(c, k, v);
                          v.is_eindgroep = eindgroep_vast;
                        }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 16);
  EXPECT_EQ(u.mm2, 4);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_LE(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.4);
  const cplx Z4 = bron(0.95, 400 / wortel3, 5) + 0.00525 +
                  cplx(2 * 20 * 4.61e-3 * heet(90), 2 * 20 * X_kern) + cplx(0.8, 0.8 / 6);
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, 0.95 * 400 / (2 * std::abs(Z4)), 3);
  EXPECT_FALSE(afbreken);
}

// 400/690 V, 30 kW at cos 0.9: Ib = 30000 / (√3 x 690 x 0.9) = 27.9 A, gG 32; 6 mm², 50 m, 10 / 5 kA.
// Second fault: Zs = 2 x 50 x 3.08e-3 x 1.2751 = 0.3927 ohm, Zq = 0.95 x 398.4 / 5000 = 0.0757 ohm:
// 0.95 x 690 / (2 |0.449 + j 0.062|) = 723 A without the neutral, U0 = 398.4 V with it: 417 A.
// Largest at the far end three-phase: 1.1 x 398.4 / |Zq max + 50 (3.08e-3 + j 0.08e-3)| = 2.33 kA.
// Permitted times, U0 = 398.4 V (the row 230 < U0 <= 400 of Table 41.1): a final circuit 0.2 s with the
// exposed parts earthed together, 0.07 s earthed apart; a distribution circuit earthed together 5 s.
TEST_F(HandIt, FourHundredNinetyVoltSecondFaultAndPermittedTimes) {
  for (const int nul : {0, 1}) {
    SCOPED_TRACE(nul ? "neutral distributed" : "no neutral");
    const Runuitkomst u =
        bereken_volledig({gG_NH, 30, 0.9, 50, 10, 10, 5, [nul](lijst1& c, lijst2& k, lijst5& v) {
                            it_stelsel(690, nul, 0)(c, k, v);
                            k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(6);
                            v.is_eindgroep = eindgroep_niet;
                          }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, 30000 / (wortel3 * 690 * 0.9), 0.01);
    EXPECT_EQ(u.In, 32);
    ASSERT_EQ(u.mm2, 6);
    const double U0 = 690 / wortel3;
    const double Ikmax = 1.1 * U0 / std::abs(bron(1.1, U0, 10) + cplx(50 * 3.08e-3, 50 * X_kern));
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.03 * Ikmax);

    KortsluitStaat s = staat();
    const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, nr_van(6), 1, 90, 90, 0.1);
    const cplx Z = bron(0.95, U0, 5) + 0.003 + cplx(2 * 50 * 3.08e-3 * heet(90), 2 * 50 * X_kern);
    const double hand = 0.95 * (nul ? U0 : 690.0) / (2 * std::abs(Z));
    EXPECT_NEAR(Ik, hand, 0.015 * hand);

    struct Geval {
      const char* naam;
      int eindgroep;
      bool samen_geaard;
      double t;
    };
    const Geval gevallen[] = {
        {"final circuit, exposed parts earthed together", eindgroep_vast, true, 0.2},
        {"final circuit, exposed parts earthed apart", eindgroep_vast, false, 0.07},
        {"distribution circuit, exposed parts earthed together", eindgroep_niet, true, 5.0},
    };
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(g.naam);
      enkel_veiligheid.is_eindgroep = g.eindgroep;
      enkel_circuit.TT_IT_vreemde_delengeaard = g.samen_geaard;
      KortsluitStaat st = staat();
      EXPECT_NEAR(bepaal_toegestane_afschakeltijd(st, nr_van(6), 1, 90, 90), g.t, 1e-9);
    }
    EXPECT_FALSE(afbreken);
  }
}

// A single-phase load between two lines of 230/400 V (6 kW at cos 0.99 on 400 V: 15.2 A, C16), 2.5 mm²,
// 20 m, a weak supply of 10 / 1 kA at R/X 1. A fault between its two lines, and the second fault (line of
// this circuit, another line elsewhere), pass two lines of the supply: 2 Z(1) (IEC 60909-0, I"k2 = c U /
// |2 Z(1)|), Z(1) = 0.95 x 230.9 / 1000 = 0.2194 ohm = 0.1551 + j 0.1551, Zd 0.00525 per conductor:
//  - second fault, Zs = 2 x 20 x 7.41e-3 x 1.2751 = 0.3779 ohm: |0.5383 + j 0.1583| = 0.5611 ohm,
//    0.95 x 400 / (2 x 0.5611) = 338.6 A (the supply taken as √3 Z(1): 354.5 A);
//  - with an RCD (it clears the earth faults) the line-to-line loop, 0.1890 ohm a line:
//    |0.3494 + j 0.1567| = 0.3829 ohm, 496.2 A (before: 534.3 A).
TEST_F(HandIt, LoadBetweenTwoLinesTakesTheSupplyTwiceBetweenTheLines) {
  for (const bool rcd : {false, true}) {
    SCOPED_TRACE(rcd ? "RCD" : "no RCD");
    const Runuitkomst u =
        bereken_volledig({mcb_C, 6, 0.99, 20, 10, 10, 1, [rcd](lijst1& c, lijst2& k, lijst5& v) {
                            it_stelsel(400, 1, 0)(c, k, v);
                            c.fasen_is_3 = false;
                            k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(2.5);
                            v.aardlek = rcd;
                          }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 16);
    ASSERT_EQ(u.mm2, 2.5);
    KortsluitStaat s = staat();
    const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, nr_van(2.5), 1, 90, 90, 0.1);
    const double lijnen = rcd ? 1 : 2;  // the line alone, or the line and protective conductor
    const cplx Z =
        bron(0.95, 400 / wortel3, 1) + 0.00525 + cplx(lijnen * 20 * 7.41e-3 * heet(90), lijnen * 20 * X_kern);
    const double hand = 0.95 * 400 / (2 * std::abs(Z));
    EXPECT_NEAR(Ik, hand, 0.01 * hand);
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, hand, 0.01 * hand);  // the fault current reported
    // The current the lines' withstand is judged on between the two lines: the same loop.
    if (rcd) {
      EXPECT_NEAR(geef_retourpad_stroom(s, s.retourpaden, rol_fase), hand, 0.01 * hand);
    }
    EXPECT_FALSE(afbreken);
  }
}

// An unearthed 220 V DC system fed by a rectifier on the transformer module: the AC side's reactance
// stays in the second fault's loop, as it does in the line loop (IEC 61660-1 takes the AC side's
// impedance). 2 kW (9.09 A) on a C10, 2.5 mm², 20 m; per conductor the transformer's 0.005 + j 0.3 ohm
// (half of the single-phase loop's 0.01 + j 0.6), the C10 0.01 and the terminals 0.0025 ohm:
// |0.0175 + 2 x 20 x 7.41e-3 x 1.2751 + j 0.3| = |0.3954 + j 0.3| = 0.4964 ohm,
// 0.95 x 220 / (2 x 0.4964) = 210.5 A (before: the reactance left out, 264.3 A).
class HandItDc : public VolledigeRun {
 protected:
  void TearDown() override {
    voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
    trafo_gekoppeld_enkel = false;
    VolledigeRun::TearDown();
  }
};

TEST_F(HandItDc, SecondFaultKeepsTheReactanceOfTheRectifiersAcSide) {
  const Runuitkomst u = bereken_volledig({mcb_C, 2, 1, 20, 10, 2, 1.5, [](lijst1& c, lijst2& k, lijst5& v) {
                                            it_stelsel(220, 0, 0)(c, k, v);
                                            c.acdc_is_ac = false;
                                            c.fasen_is_3 = false;
                                            k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(2.5);
                                          }});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, 2.5);
  voeding_R = voeding_R_b = 0.01;
  voeding_X = voeding_X_b = 0.6;
  trafo_gekoppeld_enkel = true;
  enkel_circuit.keuze_kortsluitvermogen_voeding = 2;
  KortsluitStaat s = staat();
  s.trafo_gekoppeld = true;
  const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, nr_van(2.5), 1, 90, 90, 0.1);
  const cplx Z = cplx(0.005 + 0.01 + 0.0025 + 2 * 20 * 7.41e-3 * heet(90), 0.3);
  const double hand = 0.95 * 220 / (2 * std::abs(Z));
  EXPECT_NEAR(Ik, hand, 0.01 * hand);
  EXPECT_FALSE(afbreken);
}

}  // namespace
