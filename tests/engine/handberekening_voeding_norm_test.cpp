// Whole circuits behind a transformer, a generator, a step-up transformer and a UPS, through the
// calculation run's order on the shipped data, every figure worked by hand:
//  - sizes: IEC 60364-5-52 table B.52.5 (Cu XLPE multicore, method C, 3 loaded), Iz >= I2 / 1.45;
//  - conductors: IEC 60228 (95 mm² 0.193, 4 mm² 4.61, 2.5 mm² 7.41 ohm/km at 20 °C), alpha 0.00393;
//    the largest fault current with them at 20 °C, the smallest from 90 °C (a breaker clears it within
//    0.1 s); reactance 0.0707 ohm/km for 95 mm², 0.1 ohm/km for the small sizes;
//  - IEC 60909-0 with the defaults file's c max 1.1 and c min 0.95: network feeder ZQ = c UnQ² / S"kQ,
//    R/X 0.1; transformer KT = 0.95 c max / (1 + 0.6 xT) for the largest currents; generator
//    KG = c max / (1 + x"d sin phi), its smallest current the sustained 3 IrG (as decided for this
//    program); the source enters the phase-to-earth loop once (Z(0) = Z(1));
//  - disconnection (IEC 60364-4-41 Table 41.1): a C breaker trips instantaneously at 10 In, a B at 5 In.
#include <cmath>
#include <complex>

#include "helpers/transformatoren.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/veiligheid_opzoeken.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double U0 = 400.0 / 1.7320508075688772;

class HandVoeding : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    ASSERT_DOUBLE_EQ(rekenparameters.spanningsfactor_c_max, 1.1);
    ASSERT_DOUBLE_EQ(rekenparameters.spanningsfactor_c_min_ls, 0.95);
  }
  void TearDown() override {
    trafo_gekoppeld_enkel = false;
    voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
    VolledigeRun::TearDown();
  }
};

// 630 kVA 10/0.4 kV Dyn11, uk 6 %, Pk 6.5 kW, on a 250 MVA network:
//   ZT = 0.06 x 400² / 630 kVA = 0.015238, RT = 6500 x 400² / 630 kVA² = 0.0026203, XT = 0.0150111 ohm;
//   xT = 0.059106, KT = 0.95 x 1.1 / 1.035464 = 1.009210;
//   ZQ = 1.1 x 400² / 250 MVA = 0.000704 ohm (XQ 0.0007005, RQ 0.00007005); for the minimum c = 1.0 on
//   the medium-voltage side (0.00064 ohm) and no KT.
//   Largest: 0.0027145 + j0.0158498 ohm, at the LV terminals 1.1 U0 / 0.016081 = 15797.5 A.
//   Smallest: 0.0026840 + j0.0156479 ohm.
// Sub-main 150 kW at cos 0.9: Ib = 240.56 A -> gG 250, I2 = 400 A, Iz >= 275.9 A -> 95 mm² (282 A).
//   30 m at 20 °C: 0.00579 + j0.00212 ohm; far end largest 1.1 U0 / |Zmax + Zc| = 12777 A;
//   smallest, phase and protective conductor 95 mm² from 90 °C (x 1.2751):
//   0.95 U0 / |Zmin + 2 x 1.2751 Rc + j2 Xc| = 8292 A (terminals and fuse some tenths of a per cent).
//   Drop at the operating 30 + 60 (240.56 / 282)² = 73.7 °C, R' = 0.2337 ohm/km:
//   √3 x 240.56 x 0.03 (0.2337 x 0.9 + 0.0707 x 0.436) / 400 = 0.754 % (the AC resistance adds a little).
// Final circuit 10 kW at cos 0.99: Ib = 14.58 A -> C16, I2 = 23.2 A. 25 m: the C16 must see 160 A at
//   the far end; with 0.0025 ohm each of the breaker and the terminals per conductor the smallest current
//   is 452 A on 2.5 mm², 714 A on 4 mm²; the largest, without them (IEC 60909-0), 1.1 U0 / |Zmax + 25 m
//   (7.41 + j0.1 or 4.61 + j0.094) mOhm/m| = 1345 A and 2128 A.
TEST_F(HandVoeding, TransformerFeedsASubMainAndAFinalCircuit) {
  voeding_R_b = 0.0027145;
  voeding_X_b = 0.0158498;
  voeding_R = 0.0026840;
  voeding_X = 0.0156479;
  trafo_gekoppeld_enkel = true;
  const auto gekoppeld = [](lijst1& c, lijst2&, lijst5&) { c.keuze_kortsluitvermogen_voeding = 2; };

  Runinvoer hoofd{gG_NH, 150, 0.9, 30, 0, 0, 0, gekoppeld};
  hoofd.trafo_gekoppeld = true;
  const Runuitkomst u = bereken_volledig(hoofd);
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 240.56, 0.05);
  EXPECT_EQ(u.In, 250);
  EXPECT_NEAR(u.I2, 400, 1);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_NEAR(u.Ik_automaat, 15797.5, 0.01 * 15797.5);
  EXPECT_NEAR(u.Ikmax, 12777, 0.01 * 12777);
  EXPECT_NEAR(u.Ikmin, 8292, 0.01 * 8292);
  EXPECT_NEAR(enkel_kabel.du_over_kabel, 0.754, 0.015 * 0.754);

  Runinvoer eind{mcb_C, 10, 0.99, 25, 0, 0, 0, gekoppeld};
  eind.trafo_gekoppeld = true;
  const Runuitkomst e = bereken_volledig(eind);
  ASSERT_FALSE(e.afbreken);
  EXPECT_EQ(e.In, 16);
  EXPECT_NEAR(e.I2, 23.2, 0.1);
  EXPECT_NEAR(e.Ik_automaat, 15797.5, 0.01 * 15797.5);
  ASSERT_TRUE(e.mm2 == 2.5 || e.mm2 == 4) << e.mm2;
  const bool klein = e.mm2 == 2.5;
  EXPECT_NEAR(e.Ikmax, klein ? 1345 : 2128, 0.01 * (klein ? 1345 : 2128));
  // The phase-to-earth current before the breaker's limiting estimate, which lowers the minimum.
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, klein ? 452 : 714, 0.02 * (klein ? 452 : 714));
  EXPECT_GE(e.Ikmin, 160);
}

// 250 kVA generator at 400 V (200 kW at cos 0.8), x"d 12 %: X"d = 0.0768 ohm, R/X 0.107 (the program's
// rule by size), |ZG| = 0.077238 ohm. Largest three-phase at its terminals c U0 / (KG |ZG|) =
// U0 (1 + 0.12 x 0.6) / |ZG| = 3205 A; phase to earth, with the generator's Z(0) taken as nothing (a few
// per cent of X"d in such machines), √3 c U / |2 Z(1) + Z(0)| = 3/2 x 3205 = 4808 A. Its own cable carries
// IrG = 360.8 A: a 400 A thermal-magnetic moulded-case breaker (miniature breakers end at 125 A;
// I2 1.30 In = 520 A of IEC 60947-2, Iz >= In = 400 A -> 185 mm², 434 A) or gG 400 (I2 640 A,
// Iz >= 441 A -> 240 mm²). The generator keeps up 3 IrG = 1082.5 A, two-phase √3/2 of it, 937.5 A:
// neither device clears that within 5 s (the breaker's instantaneous release is set at 10 In ±20 %,
// 3200 to 4800 A), whatever the cable, and the run says so.
TEST_F(HandVoeding, GeneratorOf250kVAFeedingItsOwnCable) {
  const double niveau_kA = U0 / (0.0768 * std::hypot(1, 0.107)) / 1000;
  struct Geval {
    int type;
    double I2, mm2;
    const char* nodig;
  };
  const int mccb = zoek_veiligheidtype_volgnr(2401);
  for (const Geval g : {Geval{mccb, 520, 185, nullptr}, Geval{gG_NH, 640, 240, nullptr}}) {
    SCOPED_TRACE(g.type);
    test_presenter().meldingen.clear();
    const Runuitkomst u = bereken_volledig(
        Runinvoer(g.type, 200, 0.8, 50, 0, niveau_kA, niveau_kA, [](lijst1& c, lijst2&, lijst5& v) {
          v.circuit = circuit_generator;
          c.keuze_kortsluitvermogen_voeding = 1;
          c.generatorXd_door_programma_berekend = false;
          c.generatorXd = 0.0768;
        }));
    EXPECT_NEAR(enkel_circuit.nom_stroom, 360.84, 0.05);
    EXPECT_EQ(u.In, 400);
    EXPECT_NEAR(u.I2, g.I2, 1);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_NEAR(u.Ik_automaat, 4808, 0.01 * 4808);
    EXPECT_TRUE(u.afbreken);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    ASSERT_EQ(test_presenter().meldingen.size(), 1u);
    const QString tekst = test_presenter().meldingen[0].args.tekst[1][0];
    EXPECT_TRUE(tekst.contains(QStringLiteral(" 937 A"))) << tekst.toStdString();
    if (g.nodig) {
      EXPECT_TRUE(tekst.contains(QString::fromLatin1(g.nodig))) << tekst.toStdString();
    }
    test_presenter().meldingen.clear();
  }
}

// A 20 kVA transformer from a 3 x 230 V network up to 400 V (ratio 0.575), uk 4 %, 500 W: ZT = 0.32,
// RT = 0.2, XT = 0.2498 ohm at 400 V. 8 kW at cos 0.95 behind it: Ib = 12.15 A at 400 V, 21.14 A at
// 230 V. A device on the 400 V side is a C13 (I2 18.85 A); one on the 230 V side carries 21.14 A and
// must be a C25 (IEC 60364-4-43, 433.1: Ib <= In), its I2 referred to the 400 V side 1.45 x 25 x 0.575
// = 20.8 A. Before, the 230 V side took the 400 V current: a C13 that trips under the load, its I2 10.8 A
// on the cable's side below Ib.
TEST_F(HandVoeding, DeviceAheadOfAStepUpCarriesTheReferredCurrent) {
  struct Geval {
    bool primair;
    double In, I2, mm2, Ikmin;
  };
  for (const Geval g : {Geval{false, 13, 18.85, 1.5, 177.7}, Geval{true, 25, 20.84, 2.5, 215.3}}) {
    SCOPED_TRACE(g.primair);
    const Runuitkomst u =
        bereken_volledig(Runinvoer(mcb_C, 8, 0.95, 20, 0, 10, 5, [g](lijst1& c, lijst2&, lijst5& v) {
          lijst510& s = v.stepup;
          s.kVA = 20;
          s.overzet = 0.575;
          s.keuze_RX_opgegeven = false;
          s.keuze_RX_berekenen_uitUK = true;
          s.uk = 4;
          s.kortsluitverlies = 500;
          s.bevlgng_is_prim_op_stepup = g.primair;
          bool fout = false;
          bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
          ASSERT_FALSE(fout);
        }));
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_veiligheid.stepup.R_stepup, 0.2, 1e-9);
    EXPECT_NEAR(enkel_veiligheid.stepup.X_stepup, 0.2498, 1e-4);
    EXPECT_NEAR(enkel_circuit.nom_stroom, 12.155, 0.01);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, g.I2, 0.01 * g.I2);
    EXPECT_GE(u.I2, enkel_circuit.nom_stroom * 1.45);
    // 1.5 mm² by the capacity; the smallest current at 20 m: the 5 kA supply at 230 V referred by 0.575²
    // (0.072396 + j0.024132, R/X 3) once, the transformer, breakers, terminals and 1.5 mm² from 90 °C in
    // both conductors: 178 A, more than the 130 A of the C13. The C25 on the 230 V side needs 250 A x
    // 0.575 = 143.75 A and carries an earth fault as the transformer (taken as Dyn) passes it: 1/√3 of
    // 0.95 U0 / |2/3 (ZQ + C25 0.00756) + (2 ZT + Z(0)T) / 3 + terminals + cable|. With 1.5 mm²
    // (2 x 0.30857 ohm) |0.8755 + j0.2657|: 138.4 A, too little; with 2.5 mm² (2 x 0.18897) |0.6363 +
    // j0.2657|: 183.7 A. The current shown at 2.5 mm², the transformer twice: |0.8716 + j0.5277|, 215.3 A.
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_NEAR(u.Ikmin, g.Ikmin, 0.015 * g.Ikmin);
    EXPECT_GE(u.Ikmin, 10 * g.In * (g.primair ? 0.575 : 1.0));
    // At a device on the 400 V side: the 10 kA supply referred, at R/X 0.1 for the largest currents (a
    // network feeder of unknown resistance, IEC 60909-0, 6.2), ZQ = 0.0043961 + j0.043961, and KT ZT
    // with xT = 0.2498 x 20 kVA / 400² = 0.031225, KT = 1.045 / 1.018735 = 1.025782: three-phase
    // 1.1 U0 / 0.36610 ohm = 693.9 A; line to earth (Dyn: the network without Z(0), Z(0)T = RT +
    // j0.95 XT) 1.1 U0 / |2/3 ZQ + KT (RT + j0.98333 XT)| = 1.1 U0 / |0.20809 + j0.28128| = 726.1 A, the
    // largest.
    if (!g.primair) {
      EXPECT_NEAR(u.Ik_automaat, 726.1, 0.01 * 726.1);
    }
  }
}

// The other way, a 20 kVA transformer from 690 V down to 400 V (ratio 1.725), the breaker on the 690 V
// side: 10 kW at cos 0.99 draws 14.58 A at 400 V, 8.45 A at 690 V -> a C10 (a C8 is below the load), its
// I2 referred 1.45 x 10 x 1.725 = 25.0 A. Before, a C16 was taken on the 400 V current.
TEST_F(HandVoeding, DeviceAheadOfAStepDownCarriesTheReferredCurrent) {
  const Runuitkomst u =
      bereken_volledig(Runinvoer(mcb_C, 10, 0.99, 20, 0, 10, 5, [](lijst1& c, lijst2&, lijst5& v) {
        lijst510& s = v.stepup;
        s.kVA = 20;
        s.overzet = 1.725;
        s.keuze_RX_opgegeven = false;
        s.keuze_RX_berekenen_uitUK = true;
        s.uk = 4;
        s.kortsluitverlies = 500;
        s.bevlgng_is_prim_op_stepup = true;
        bool fout = false;
        bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
        ASSERT_FALSE(fout);
      }));
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 14.58, 0.01);
  EXPECT_EQ(u.In, 10);
  EXPECT_NEAR(u.I2, 25.0, 0.25);
}

// A 20 kVA UPS (kind 1, 4 %) of rated 28.87 A that holds a fault at 90 A, on a 10 / 5 kA supply; 8 kW at
// cos 0.95 behind it, 10 m: Ib = 12.15 A -> a 13 A breaker, I2 18.85 A. The largest current comes over
// the bypass (IEC 62040-3): 10 kA at the breaker, whose let-through (about 70 kA²s, EN 60898-1 Annex ZA,
// class 3) 1.5 mm² of XLPE does not withstand (46 kA²s) and 2.5 mm² does (128 kA²s). The smallest is
// the UPS's 90 A: its loop alone would give 0.95 U0 / 0.896 ohm = 245 A (the 5 kA supply at R/X 3 once,
// the UPS's 400 V x 4 % / (√3 x 28.87 A) = 0.320 ohm, the breakers, terminals and 2 x 10 m of 2.5 mm² from
// 90 °C in both conductors). A B13 trips at 5 In = 65 A within 0.1 s. A C13 is sure to trip
// instantaneously only from 10 In = 130 A (IEC 60898-1); below that its thermal release, slow at
// 90 A = 6.9 In, must do it within 5 s, and does not: the UPS never clears it, and the run says so.
TEST_F(HandVoeding, UpsCurrentLimitDecidesTheDisconnection) {
  const auto ups = [](lijst1&, lijst2&, lijst5& v) {
    v.UPS.soort = 1;
    v.UPS.Inom = 28.87;
    v.UPS.Ik = 90;
  };
  const Runuitkomst b = bereken_volledig(Runinvoer(mcb_B, 8, 0.95, 10, 0, 10, 5, ups));
  ASSERT_FALSE(b.afbreken);
  EXPECT_EQ(b.In, 13);
  EXPECT_NEAR(b.I2, 18.85, 0.1);
  EXPECT_EQ(b.mm2, 2.5);
  EXPECT_EQ(b.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(b.s_keuze, QStringLiteral("Short-circuit withstand"));
  EXPECT_NEAR(b.Ik_automaat, 10000, 0.01 * 10000);
  EXPECT_DOUBLE_EQ(enkel_kabel.du_over_ups, 4);
  // The loop alone would carry 245 A; the fault current the report and hint show is what flows.
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, 90, 0.5);
  EXPECT_NEAR(b.Ikmin, 90, 0.5);

  test_presenter().meldingen.clear();
  const Runuitkomst c = bereken_volledig(Runinvoer(mcb_C, 8, 0.95, 10, 0, 10, 5, ups));
  EXPECT_TRUE(c.afbreken);
  EXPECT_EQ(c.keuze, kriterium_kortsluitlengte);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const QString tekst = test_presenter().meldingen[0].args.tekst[1][0];
  EXPECT_TRUE(tekst.contains(QStringLiteral("smallest short-circuit current is 90 A")))
      << tekst.toStdString();
  test_presenter().meldingen.clear();
}

}  // namespace
