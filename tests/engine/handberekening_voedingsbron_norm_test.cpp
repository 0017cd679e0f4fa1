// The supply side of whole circuits, worked by hand: a 500 kVA generator, a single-phase UPS on its
// inverter and a single-phase 230/400 V isolating step-up, through the calculation run's order on the
// shipped data.
//  - IEC 60909-0: c max 1.1 and c min 0.95 (defaults file); generator KG = c / (1 + x"d sin phi), its
//    smallest current the sustained 3 IrG, two-phase √3/2 of it; transformer KT = 0.95 c / (1 + 0.6 xT);
//  - IEC 60364-4-43 433.1 for the device (a device ahead of the step-up carries the referred current);
//  - IEC 60269-1 gG gates and IEC 60898-1 (B: 5 In instantaneous) for the disconnection.
#include <cmath>

#include "helpers/transformatoren.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using HandVoedingsbron = VolledigeRun;

// 500 kVA (400 kW at cos 0.8) at 400 V, x"d 12 %: X"d = 0.12 x 400² / 500 kVA = 0.0384 ohm, R/X by the
// program's rule for its size 0.0888, |ZG| = 0.038551 ohm, U0 / |ZG| = 5990.5 A.
//   Largest at its terminals U0 (1 + 0.12 x 0.6) / |ZG| = 6421.8 A three-phase; phase to earth with
//   Z(0)G = 0: 3/2 of it, 9632.7 A.
//   IrG = 721.69 A -> gG 800, I2 1280 A, Iz >= 882.8 A: 2 x 240 mm² (2 x 514 x 0.85 = 873.8 A) is short,
//   2 x 300 mm² carries it (B.52.5 C, B.52.17).
//   Smallest: 3 IrG = 2165.1 A, two-phase 1875 A; no gG 800 clears that within 5 s, and the run says so.
TEST_F(HandVoedingsbron, GeneratorOf500kVA) {
  const double ZG = 0.0384 * std::hypot(1, 0.0888);
  const double niveau_kA = 400 / std::sqrt(3.0) / ZG / 1000;
  const Runuitkomst u = bereken_volledig(
      Runinvoer(gG_NH, 400, 0.8, 100, 0, niveau_kA, niveau_kA, [](lijst1& c, lijst2&, lijst5& v) {
        v.circuit = circuit_generator;
        c.keuze_kortsluitvermogen_voeding = 1;
        c.generatorXd_door_programma_berekend = false;
        c.generatorXd = 0.0384;
      }));
  EXPECT_NEAR(enkel_circuit.nom_stroom, 721.69, 0.05);
  EXPECT_EQ(u.In, 800);
  EXPECT_NEAR(u.I2, 1280, 1);
  EXPECT_EQ(u.mm2, 300);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_NEAR(u.Ik_automaat, 9632.7, 0.005 * 9632.7);
  EXPECT_TRUE(u.afbreken);
  EXPECT_TRUE(enige_melding().contains(QStringLiteral("smallest short-circuit current is 1875 A")));
}

// A single-phase 10 kVA UPS at 230 V (rated 43.5 A) that holds a fault at 3 In = 130.4 A, on a
// 10 / 5 kA supply, feeding 6.9 kW at cos 0.95: Ib = 31.58 A -> 32 A devices. The largest current comes
// over the bypass, 10 kA at the device; the smallest is the inverter's 130 A, less than a B32 needs
// (5 In = 160 A) and less than a gG 32 needs within 5 s (its gate Imax(5 s) = 150 A): no cable mends it.
TEST_F(HandVoedingsbron, SinglePhaseUpsOnItsInverter) {
  struct Geval {
    int type;
    const char* nodig;
  };
  for (const Geval g : {Geval{mcb_B, "needs 160 A"}, Geval{gG_D, "needs 150 A"}, Geval{mcb_C, nullptr}}) {
    SCOPED_TRACE(g.type);
    const Runuitkomst u =
        bereken_volledig(Runinvoer(g.type, 6.9, 0.95, 20, 0, 10, 5, [](lijst1& c, lijst2&, lijst5& v) {
          c.fasen_is_3 = false;
          c.Unet = 230;
          v.UPS.soort = 1;
          v.UPS.Inom = 10000.0 / 230;
          v.UPS.Ik = 3 * 10000.0 / 230;
        }));
    EXPECT_NEAR(enkel_circuit.nom_stroom, 31.58, 0.01);
    EXPECT_EQ(u.In, 32);
    EXPECT_NEAR(u.Ik_automaat, 10000, 0.01 * 10000);
    EXPECT_TRUE(u.afbreken);
    const QString tekst = enige_melding();
    EXPECT_TRUE(tekst.contains(QStringLiteral("smallest short-circuit current is 130 A")))
        << tekst.toStdString();
    if (g.nodig) { EXPECT_TRUE(tekst.contains(QString::fromLatin1(g.nodig))) << tekst.toStdString(); }
  }
}

// A single-phase 5 kVA isolating step-up from 230 V to 400 V (ratio 0.575), uk 4 %, 150 W, taken
// single-phase at 400 V: ZT = 0.04 x 400² / 5000 = 1.28, RT = 150 x 400² / 5000² = 0.96, XT = 0.8466 ohm;
// xT = 0.8466 x 5000 / 400² = 0.02646, KT = 1.045 / 1.015876 = 1.02867. The 10 kA supply at 230 V is a
// loop of 1.1 x 230 / 10 kA = 0.0253 ohm, x (400 / 230)² = 0.0765 ohm at R/X 0.7. The loop at the
// secondary terminals: 1.0314 + j0.9337 ohm, 1.1 x 400 / 1.3912 = 316.3 A.
// 3 kW at cos 0.99 draws 7.58 A at 400 V, 13.18 A at 230 V: a C8 on the 400 V side, a C16 on the 230 V
// side with its I2 referred, 1.45 x 16 x 0.575 = 13.34 A.
TEST_F(HandVoedingsbron, SinglePhaseIsolatingStepUp) {
  struct Geval {
    bool primair;
    double In, I2;
  };
  for (const Geval g : {Geval{false, 8, 11.6}, Geval{true, 16, 13.34}}) {
    SCOPED_TRACE(g.primair);
    const Runuitkomst u =
        bereken_volledig(Runinvoer(mcb_C, 3, 0.99, 10, 0, 10, 5, [g](lijst1& c, lijst2&, lijst5& v) {
          c.fasen_is_3 = false;
          c.Unet = 400;
          c.RX_is_standaard = false;
          c.RX = 0.7;
          lijst510& s = v.stepup;
          s.kVA = 5;
          s.overzet = 0.575;
          s.keuze_RX_opgegeven = false;
          s.keuze_RX_berekenen_uitUK = true;
          s.uk = 4;
          s.kortsluitverlies = 150;
          s.bevlgng_is_prim_op_stepup = g.primair;
          bool fout = false;
          bereken_impedantie_stepup(1, 0, QString(), c, v, fout);
          ASSERT_FALSE(fout);
        }));
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_veiligheid.stepup.X_stepup, 0.8466, 1e-4);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, g.I2, 0.01 * g.I2);
    EXPECT_NEAR(u.Ik_automaat, 316.3, 0.005 * 316.3);
    // The transformer drops |Z| I / U = 1.28 x 7.576 / 400.
    EXPECT_NEAR(enkel_kabel.du_over_stepup, 2.424, 0.005);
  }
}

}  // namespace
