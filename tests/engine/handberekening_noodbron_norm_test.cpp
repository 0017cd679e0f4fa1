// Standby and island supplies as whole circuits, worked by hand: a generator ahead of a step-up
// transformer, and the drop a UPS or a step-up leaves the cable, through the calculation run's order on the
// shipped data.
//  - IEC 60909-0: c max 1.1 and c min 0.95 (defaults file); generator KG = c / (1 + x"d sin phi), its
//    smallest current the sustained 3 IrG; transformer KT = 0.95 c / (1 + 0.6 xT); behind a Dyn
//    transformer the largest current is line to earth, everything ahead of it 2/3 of its Z(1) and the
//    transformer (2 Z(1)T + Z(0)T) / 3 with Z(0)T = RT + j0.95 XT.
//  - IEC 60269-1 gG gates for the disconnection;
//  - IEC 60364-5-52 Annex G: at most 5 % drop from the origin, the UPS and the step-up included; the drop
//    of a cable sqrt(3) I L (R cos phi + X sin phi) / U, IEC 60228 R20 (mOhm/m) 6: 3.08, 10: 1.83, at most
//    90 °C (x 1.2751), X of a core 0.08 mOhm/m.
#include <cmath>

#include "engine/spanningsval.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using HandNoodbron = VolledigeRun;

// A 100 kVA set (80 kW at cos 0.8), x"d 12 %, feeding a 690 V cable through a 400/690 V step-up of
// 250 kVA, 4 %, 3250 W: RT = 3250 x 690² / 250 kVA² = 0.02476, XT = 0.07204 ohm. The generator's data are
// those of the circuit's voltage: X"d = 0.12 x 690² / 100 kVA = 0.57132 ohm, R/X by the program's rule
// 0.11967, |ZG| = 0.57540 ohm, U0 / |ZG| = 398.37 / 0.57540 = 692.3 A; IrG = 83.67 A.
//   Largest, at the device: KG ZG = 1.1 / 1.072 ZG = 0.07016 + j0.58624; KT = 1.045 / (1 + 0.6 x 0.037828)
//   = 1.02181, KT ZT = 0.02530 + j0.07361. Line to earth: 2/3 KG ZG + KT (RT + j(3.05/3) XT) =
//   0.07207 + j0.46321, |Z| 0.46879: 1.1 x 690 / (√3 x 0.46879) = 934.8 A (three-phase 657.3 A).
//   Smallest: 3 IrG = 251.0 A, the equivalent c min U0 / 3 IrG = 1.50768 ohm at R/X 0.11967 =
//   0.17915 + j1.49700, with ZT 0.20391 + j1.56904, |Z| 1.58223: two-phase 0.95 x 690 / (2 x 1.58223)
//   = 207.1 A, below the 580 A a gG 100 needs within 5 s (its Imax(5 s)).
// The generator's level was referred once more through the ratio, as a stated primary level is: its
// impedance came out 1.725 times too large, 581.2 A the largest.
TEST_F(HandNoodbron, GeneratorAheadOfAStepUp) {
  const double Xd = 0.12 * 690 * 690 / 100e3;
  const double ZG = Xd * std::hypot(1, 0.11967);
  const double niveau_kA = 690 / std::sqrt(3.0) / ZG / 1000;
  EXPECT_NEAR(niveau_kA * 1000, 692.3, 0.1);
  const Runuitkomst u = bereken_volledig(
      Runinvoer(gG_NH, 80, 0.8, 20, 0, niveau_kA, niveau_kA, [Xd](lijst1& c, lijst2&, lijst5& v) {
        c.Unet = 690;
        v.circuit = circuit_generator;
        c.keuze_kortsluitvermogen_voeding = 1;
        c.generatorXd_door_programma_berekend = false;
        c.generatorXd = Xd;
        lijst510& s = v.stepup;
        s.kVA = 250;
        s.overzet = 400.0 / 690;
        s.keuze_RX_opgegeven = true;
        s.keuze_RX_berekenen_uitUK = false;
        s.R_stepup = 0.02476;
        s.X_stepup = 0.07204;
        s.bevlgng_is_prim_op_stepup = false;
      }));
  EXPECT_NEAR(enkel_circuit.nom_stroom, 83.67, 0.01);
  EXPECT_EQ(u.In, 100);
  EXPECT_NEAR(u.Ik_automaat, 934.8, 0.005 * 934.8);
  EXPECT_TRUE(u.afbreken);
  const QString tekst = enige_melding();
  EXPECT_TRUE(tekst.contains(QStringLiteral("smallest short-circuit current is 207 A")))
      << tekst.toStdString();
}

// Behind a UPS that drops 4 % of its voltage, or a step-up that drops |Z| I, the cable has what is left of
// the standard's 5 %: a larger size, not a run that ends on "the voltage drop is too large".
//  - 18 kW at cos 0.95 over 30 m behind a 100 kVA UPS (144 A, 2 In), B32: Ib = 27.35 A, 1 % left. 6 mm²
//    drops 1.05 % even at 20 °C, 10 mm² 0.80 % at 90 °C. Before: 4 mm², 5.8 % from the origin.
//  - 20 kW at cos 0.9 over 120 m behind a 100 kVA isolating step-up of 0.028 + j0.0575 ohm, gG: Ib = 32.08 A,
//    the step-up drops 0.06395 x 32.08 x sqrt(3) / 400 = 0.888 %, 4.112 % left. 6 mm² drops 4.68 % at 20 °C,
//    10 mm² 3.56 % at 90 °C. Before: the run ended on 6 mm²
//    (at 100 m 5.3 % from the origin), while 16 mm² passed at 200 m.
TEST_F(HandNoodbron, CableTakesWhatTheUpsOrStepUpLeavesOfTheDrop) {
  struct Geval {
    const char* naam;
    int type;
    double kW, cosphi, L;
    Aanpassing bron;
    double du_voor;
  };
  const Geval gevallen[] = {
      {"UPS", mcb_B, 18, 0.95, 30,
       [](lijst1&, lijst2&, lijst5& v) {
         v.UPS.soort = 1;
         v.UPS.Inom = 144;
         v.UPS.Ik = 288.7;
       },
       4.0},
      {"step-up", gG_D, 20, 0.9, 120,
       [](lijst1&, lijst2&, lijst5& v) {
         lijst510& s = v.stepup;
         s.kVA = 100;
         s.overzet = 1;
         s.keuze_RX_opgegeven = true;
         s.keuze_RX_berekenen_uitUK = false;
         s.R_stepup = 0.028;
         s.X_stepup = 0.0575;
       },
       0.888},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig(Runinvoer(g.type, g.kW, g.cosphi, g.L, 0, 20, 10, g.bron));
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.mm2, 10);
    EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
    EXPECT_NEAR(enkel_kabel.du_over_ups + enkel_kabel.du_over_stepup, g.du_voor, 0.001);
    EXPECT_LE(spanningsval_vanaf_oorsprong(enkel_kabel), 5.0);
  }
}

}  // namespace
