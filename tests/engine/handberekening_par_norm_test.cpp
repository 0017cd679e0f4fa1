// Devices side by side on parallel cables, run whole as the Calculate button runs them, against hand
// calculations (IEC 60364-4-43, 433.1 and 433.4.1):
//  - design current P / (√3 U cos φ); each of n devices side by side the next of its series at or above
//    Ib / n; together they pass n In, and their conventional current is n I2 (gG 1.6 In, IEC 60269-1;
//    an adjustable release 1.30 Ir, IEC 60947-2, with the settings together at Ib);
//  - k alike cables carry k Iz with Iz from IEC 60364-5-52 B.52.12 (method E, XLPE Cu, three loaded:
//    25 mm² 127 A, 35 mm² 158 A, 70 mm² 246 A, 95 mm² 298 A, 120 mm² 346 A) times B.52.20 (ladder,
//    two cables, 0.87); Ib <= n In (or Ir) <= k Iz and n I2 <= 1.45 k Iz;
//  - a fault far down the cables is cleared when the current reaches the devices together: each carries
//    its share, so the magnetic pick-up of n breakers is n times that of one.
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "volledige_run.h"

namespace {

constexpr double wortel3 = 1.7320508075688772;

using hand::volgnr_van;

class HandPar : public VolledigeRun {
 protected:
  // XLPE copper multicores on a ladder (E) in 30 °C air, grouped with each other, at most `mm2_max`, two
  // devices side by side ahead of them.
  static Aanpassing op_ladder(double mm2_max, const Aanpassing& extra = {}) {
    return [=](lijst1& c, lijst2& k, lijst5& v) {
      c.RX_is_standaard = false;
      c.RX = 1.0;
      leg_in_groep(k, xlpe_koper, legwijze_EF, 5, 1, 30);
      k.aarde = 1;
      k.extraAardedraadweerstand_R = 0;
      k.doorsnedemax_gekozen = nr_van(mm2_max);
      v.is_eindgroep = eindgroep_niet;
      v.limiterend = 0;
      v.fuse_parallel_ingesteld_door_gebruiker = 2;
      if (extra) extra(c, k, v);
    };
  }
};

// Two gG fuses side by side. 230 kW at cos 0.9: Ib = 368.9 A, each fuse >= 184.4 A: gG 200, together
// 400 A and I2 = 2 x 1.6 x 200 = 640 A, so k Iz >= 640 / 1.45 = 441.4 A (In alone asks 400 A). At most
// 120 mm² one cable is too little (346 A); two: 70 mm² gives 2 x 246 x 0.87 = 428.0 A, below 441.4 A;
// 95 mm² 2 x 298 x 0.87 = 518.5 A. I2 decides, each cable's share 320 A <= 1.45 x 259.3 = 376 A.
TEST_F(HandPar, TwoFusesSideBySideOnTwoCables) {
  const Runuitkomst u = bereken_volledig({gG_NH, 230, 0.9, 30, 0, 25, 20, op_ladder(120)});
  ASSERT_FALSE(u.afbreken);
  const double Ib = 230000 / (wortel3 * 400 * 0.9);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.1);
  EXPECT_EQ(u.In, 200);
  EXPECT_NEAR(u.I2, 640, 8);
  EXPECT_NEAR(enkel_veiligheid.I2_div_145, 640 / 1.45, 6);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_EQ(u.keuze, kriterium_thermisch) << u.s_keuze.toStdString();
  const double Iz = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_NEAR(Iz, 298 * 0.87, 0.01);
  EXPECT_LE(u.I2 / 2, 1.45 * Iz);
}

// Two 160 A thermal-magnetic breakers side by side, thermal releases adjustable and set together to the
// design current, magnetic releases 10 In ±20 %. 160 kW at cos 0.9: Ib = 256.6 A, each >= 128.3 A: 160 A
// (125 A is below). Together Ir = Ib = 256.6 A and I2 = 1.30 x 256.6 = 333.6 A, so k Iz >= Ir = 256.6 A
// (I2 asks 230.1 A). At most 70 mm² one cable is too little (246 A); two: 25 mm² 2 x 127 x 0.87 = 221.0 A,
// 35 mm² 2 x 158 x 0.87 = 274.9 A. A fault is cleared at once from 2 x 160 x 10 x 1.2 = 3840 A, each
// breaker carrying its half.
TEST_F(HandPar, AdjustableBreakersSideBySideAreSetTogetherToTheDesignCurrent) {
  const Runuitkomst u = bereken_volledig(
      {volgnr_van(240), 160, 0.9, 30, 0, 25, 20, op_ladder(70, [](lijst1&, lijst2&, lijst5& v) {
         v.th_bev = 1;
         v.instantaneous = 0;
         v.magnetische_instelling = 10;
         v.automaat_tolerantie_magnetisch = 20;
       })});
  ASSERT_FALSE(u.afbreken);
  const double Ib = 160000 / (wortel3 * 400 * 0.9);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.1);
  EXPECT_EQ(u.In, 160);
  EXPECT_NEAR(enkel_veiligheid.I2_div_145, Ib, 0.1);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.mm2, 35);
  EXPECT_EQ(u.keuze, kriterium_thermisch) << u.s_keuze.toStdString();
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 158 * 0.87, 0.01);
  EXPECT_NEAR(enkel_veiligheid.Ikafschakel, 2 * 160 * 10 * 1.2, 0.5);
}

}  // namespace
