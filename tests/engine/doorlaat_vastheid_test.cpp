// The withstand of small PVC copper final circuits at their origin (IEC 60364-4-43 434.5.2: k² S² >= I² t)
// and the let-through figure the report prints beside it. Worked by hand:
//  - k of Table 43A for PVC copper up to 300 mm², 70 °C to 160 °C: 115; k² S² = 29756 A²s for 1.5 mm²,
//    82656 A²s for 2.5 mm², 211600 A²s for 4 mm²;
//  - 16 A miniature breakers of energy-limiting class 3 (IEC 60898-1 Table ZA.1) at 3 / 6 / 10 kA:
//    type B 15000 / 35000 / 70000 A²s, type C 18000 / 42000 / 84000 A²s;
//  - gG 16 A: Imax 0.1 s = 150 A (IEC 60269-2), 150² x 0.1 s = 2250 A²s whatever the current above it.
// 3.1 kW at cos 0.99 on 230 V: Ib 13.6 A, In 16 A; 1.5 mm² carries it (B.52.4 method C, two loaded: 19.5 A;
// I2 1.45 x 16 = 23.2 A, gG 1.6 x 16 = 25.6 A, both within 1.45 x 19.5 = 28.3 A).
#include "common/getallen.h"
#include "engine/kortsluitvastheid.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

class DoorlaatVastheid : public VolledigeRun {
 protected:
  Runuitkomst eindgroep(int type, double kA, double L) {
    return bereken_volledig({type, 3.1, 0.99, L, 0, kA, kA / 2, [](lijst1& c, lijst2& k, lijst5&) {
                               c.fasen_is_3 = false;
                               c.Unet = 230;
                               zet_kabeltype(k, 118);  // PVC copper
                               k.legwijze = 5;         // C
                               k.naast_elkaar = 1;
                               k.temp_amb = 30;
                               k.nul = 1;
                               k.aarde = 1;
                             }});
  }
};

// 20 m: the far end still trips each device at once, so the origin decides above the capacity.
TEST_F(DoorlaatVastheid, PvcFinalCircuitsTakeTheSizeThatWithstandsTheOrigin) {
  const QString capaciteit = QStringLiteral("Max. thermic cable load.");
  const QString vastheid = QStringLiteral("Short-circuit withstand");
  const struct {
    int type;
    double kA;
    double mm2;
    const QString& criterium;
  } gevallen[] = {
      {mcb_B, 3, 1.5, capaciteit}, {mcb_B, 6, 2.5, vastheid},  {mcb_B, 10, 2.5, vastheid},
      {mcb_C, 3, 1.5, capaciteit}, {mcb_C, 6, 2.5, vastheid},  {mcb_C, 10, 4, vastheid},
      {gG_D, 3, 1.5, capaciteit},  {gG_D, 6, 1.5, capaciteit}, {gG_D, 10, 1.5, capaciteit},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "type " << g.type << " at " << g.kA << " kA");
    const Runuitkomst u = eindgroep(g.type, g.kA, 20);
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 16);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.s_keuze, g.criterium);
  }
}

// The report's let-through at 0.01 s of a fuse never exceeds what the fuse-link lets through. A gG 16 A
// 1 m from a 6 or 10 kA board: the prospective energy over 10 ms ((κ Ik)² x 0.2461 x 1.00218^230 x
// 0.01 s, 200,000 and 410,000 A²s) was printed beside the cable's 29756 A²s, as if 1.5 mm² could not take
// it; the fuse-link lets through 2250 A²s.
TEST_F(DoorlaatVastheid, ReportedLetThroughOfAFuseIsNoMoreThanItsOwn) {
  for (const double kA : {6.0, 10.0}) {
    SCOPED_TRACE(kA);
    const Runuitkomst u = eindgroep(gG_D, kA, 1);
    ASSERT_FALSE(u.afbreken);
    ASSERT_EQ(u.mm2, 1.5);
    EXPECT_EQ(enkel_kabel.K2S2, formatteer_waarde(29756, true));
    EXPECT_EQ(enkel_kabel.i2t001, formatteer_waarde(2250 / 1e3));
  }
}

}  // namespace
