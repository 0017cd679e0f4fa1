// Motor circuits that combine a starting method with a supply of their own, through the calculation run
// on the shipped data, worked by hand:
//  - a 4-pole IE3 motor of 45 kW at 400 V: Ib = 45000 / (√3 x 400 x 0.942 x 0.99 x 0.83) = 83.9 A
//    (IEC 60034-30-1 94.2 %, the program's cos 0.83 and its 1 % less for the star connection), star
//    current 0.42 x 9.5 Ib = 335 A;
//  - star-delta: the pair of cables carries 1.16 Ib, 1.16 In and 1.16 I2 (IEC 60364-4-43, 433.1); the
//    line ahead of the starter carries Ib and, in star, the star current;
//  - a step-up (or isolating) transformer given by R and X on the circuit's side drops √3 I |Z| / U; a
//    device on its primary side carries the circuit's current over the ratio ü.
#include <cmath>

#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int C = 5;

using CombiMotor = VolledigeRun;

// 45 kW star-delta, gG line fuses ahead of a step-up of 100 kVA (R 0.016, X 0.062 ohm on the circuit's
// side, ü = 2), 40 m of XLPE Cu multicore clipped direct, 10 % allowed at the start, supply 20 / 10 kA.
// The transformer carries the line current: |Z| = 0.06403 ohm, running √3 x 83.9 x 0.06403 / 400 =
// 2.33 %, in star √3 x 335 x 0.06403 / 400 = 9.28 %, within the 10 %. The run took the pair's 1.16 for
// the transformer as well: 2.70 % and 10.77 %, and stopped with "Voltagedrop during motorstart to large".
// The fuse carries Ib / 2 on its side; seen from the circuit I2 = 1.6 In ü, and each cable of the pair
// needs Iz >= 1.16 I2 / 1.45 / 2 (16 mm², 96 x 0.85 for the pair's grouping = 81.6 A).
TEST_F(CombiMotor, StarDeltaBehindAStepUpDropsTheLineCurrentInTheTransformer) {
  const double Ib = 45000 / (std::sqrt(3.0) * 400 * 0.942 * 0.99 * 0.83), Iy = 0.42 * 9.5 * Ib;
  const Runuitkomst u =
      bereken_volledig({gG_NH, 45, 0.85, 40, 0, 20, 10, [](lijst1& c, lijst2& k, lijst5& v) {
                          c.aanlooptijd = 0;
                          hand::standaardmotor(c, v, circuit_ster_driehoek);
                          zet_kabeltype(k, xlpe_koper);
                          k.legwijze = C;
                          k.naast_elkaar = 1;
                          k.temp_amb = 30;
                          k.dumax_motor_start = 10;
                          k.doeGeen_dumax_motor_start = false;
                          lijst510& s = v.stepup;
                          s.kVA = 100;
                          s.overzet = 2;
                          s.keuze_RX_opgegeven = true;
                          s.keuze_RX_berekenen_uitUK = false;
                          s.R_stepup = 0.016;
                          s.X_stepup = 0.062;
                          s.bevlgng_is_prim_op_stepup = true;
                        }});
  // The run asks to check the transformer's primary voltage (800 V against the circuit's 400 V), nothing
  // else.
  auto& meldingen = test_presenter().meldingen;
  ASSERT_EQ(meldingen.size(), 1u);
  EXPECT_TRUE(meldingen[0].regel(0).contains(QStringLiteral("primary voltage of the stepup")));
  meldingen.clear();
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.005 * Ib);
  EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), Iy, 0.005 * Iy);
  const double Z = std::hypot(0.016, 0.062);
  EXPECT_NEAR(k.du_over_stepup, std::sqrt(3.0) * Ib * Z / 400 * 100, 0.01);
  EXPECT_NEAR(k.du_over_stepup_tijdens_motor_start, std::sqrt(3.0) * Iy * Z / 400 * 100, 0.03);
  EXPECT_NEAR(u.I2, 1.6 * u.In * 2, 0.01);
  EXPECT_EQ(u.parallel % 2, 0);
  EXPECT_GE(u.parallel * k.iz_kabel_tabelA52_config_en_legfaktoren * 1.005, 1.16 * u.I2 / 1.45);
}

}  // namespace
