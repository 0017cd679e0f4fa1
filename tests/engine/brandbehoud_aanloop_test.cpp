// A fire pump on a cable that keeps its function in a fire starts during the fire, whether or not the
// drop at its rated current is to hold then ("No = just check the voltage drop during motor starting").
// Worked by hand as in the fire-pump circuit of the whole-run tests:
//  - the part in the fire at the standard fire curve of ISO 834-1 / EN 1363-1, E90 in 30 °C air
//    30 + 345 log10(721) = 1016 °C, copper R20 (1 + 0.00393 (T - 20)) = 4.914 R20;
//  - the rest at its operating temperature Ta + (Tmax - Ta) (Ib / Iz)², Iz of IEC 60364-5-52 B.52.5 less
//    the 5 % the program takes off a fire-resistant type; R20 of IEC 60228 class 2;
//  - the drop (IEC 60364-5-52 Annex G) sqrt(3) I (R cos + X sin) / U.
#include <cmath>

#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {
constexpr int C = 5;
constexpr double pi = 3.14159265358979;

// Reactance [ohm/m] of a multicore cable from its construction: round conductors of the area, axis
// distance d + 2 x the wall.
double X_bouw(double S, double wand) {
  const double d = std::sqrt(4 * S / pi), s = d + 2 * wand;
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / d));
}

using BrandbehoudAanloop = VolledigeRun;

// 30 kW, 4-pole IE3 started direct on gG, XLPE Cu multicore clipped direct, 40 m, E90 with half of it in
// the fire, 3 % allowed at the start. Ib = 56.42 A, the start 9.5 Ib = 536 A at cos 0.36. On 70 mm²
// (0.268 ohm/km, the size the device asks) the start drops sqrt(3) 536 (0.0138 x 0.36 + 0.00294 x 0.933)
// / 400 = 3.30 % with the fire, 1.57 % without: too much. 95 mm² (0.193 ohm/km, 282 A, 32.6 °C): R =
// 0.193 x 0.020 (4.914 + 1.050) = 0.0230 ohm, X = 40 x 0.0707 mOhm = 0.00283 ohm: 2.54 %. With the
// running drop not kept during the fire the start was taken wholly at the operating temperature and
// 70 mm² passed, although the form says the starting drop "still" holds during the fire.
TEST_F(BrandbehoudAanloop, AFirePumpStartsInTheFireAlsoWhenTheRunningDropIsNotKept) {
  const double Ib = 30000 / (std::sqrt(3.0) * 400 * 0.936 * 0.82), Ia = 9.5 * Ib;
  const double T = 30 + 60 * std::pow(Ib / (282 * 0.95), 2);
  const double R_brand = 0.193e-3 * 20 * (hand::heet(1016) + hand::heet(T));
  const double R_bedrijf = 0.193e-3 * 40 * hand::heet(T), X = 40 * X_bouw(95, 1.1);
  const double du_start = std::sqrt(3.0) * Ia * (R_brand * 0.36 + X * 0.9330) / 400 * 100;
  for (const bool in_bedrijf : {false, true}) {
    SCOPED_TRACE(in_bedrijf ? "running drop kept during the fire" : "only the start");
    const Runuitkomst u =
        bereken_volledig({gG_NH, 30, 0.82, 40, 0, 10, 5, [&](lijst1& c, lijst2& k, lijst5& v) {
                            hand::standaardmotor(c, v, circuit_motor_direct);
                            zet_kabeltype(k, xlpe_koper);
                            k.legwijze = C;
                            k.naast_elkaar = 1;
                            k.temp_amb = 30;
                            k.dumax_motor_start = 3;
                            k.doeGeen_dumax_motor_start = false;
                            k.is_fb = 90;
                            k.fb_deel = 50;
                            k.fb_spanningsverlieshandhaventijdensbrand = in_bedrijf;
                          }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), Ia, 0.005 * Ia);
    EXPECT_EQ(u.mm2, 95);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.s_keuze, QStringLiteral("dU while starting>  3%"));
    EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, du_start, 0.015 * du_start);
    // The drop at the rated current takes the fire only where it is to hold then.
    const double R = in_bedrijf ? R_brand : R_bedrijf;
    const double du = std::sqrt(3.0) * Ib * (R * 0.82 + X * 0.5724) / 400 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.015 * du);
  }
}

}  // namespace
