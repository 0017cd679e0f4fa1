// Circuits that combine a second cable route with other options, through the calculation run on the
// shipped data, worked by hand:
//  - design current P / (√3 400 cos φ); XLPE Cu multicore, R20 of IEC 60228 (25 mm² 0.727 ohm/km),
//    alpha 0.00393, about 0.08 ohm/km reactance;
//  - the drop (IEC 60364-5-52 Annex G) √3 Ib L (R cos φ + X sin φ) / U over each route at its own
//    temperature Ta + (90 - Ta) (Ib / Iz)²;
//  - the smallest fault current c min U0 / |Zq + Zloop| (IEC 60909-0, c min 0.95) from 90 °C, the
//    largest c max U0 / |Zq + Zc| at 20 °C; a part in a fire at T = Ta + 345 log10(8 t + 1).
#include <cmath>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

class CombiRoutes : public VolledigeRun {
 protected:
  // 25 mm², 60 m on a perforated tray in 30 °C air, then `L2` m direct in the ground at 20 °C
  // (2.5 K·m/W, 0.7 m); fire flags set on half of route 1 with the fire duration `is_fb`.
  static Aanpassing goot_dan_grond(int is_fb, double L2) {
    return [=](lijst1&, lijst2& k, lijst5&) {
      leg_in_groep(k, xlpe_koper, legwijze_EF, 4, 1, 30);
      k.nul = 1;
      k.aarde = 1;
      k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(25);
      k.is_fb = is_fb;
      k.fb_deel = 50;
      k.fb_kortsluitlengtehandhaventijdensbrand = true;
      k.fb_spanningsverlieshandhaventijdensbrand = true;
      k.dubbele_legwijze = L2 > 0;
      leg_route2_in_grond(L2);
    };
  }
};

// A record whose fire flags stay set with "not applicable" (99) takes its fire part hot, and a second
// route is allowed beside it. 30 kW at cos 0.9: Ib = 48.11 A, gG, 25 mm² fixed, supply 10 / 5 kA.
// Route 1: 30 m at 30 + 345 log10(793) = 1030 °C (R x 4.970) and 30 m at 39 °C (x 1.0747); route 2:
// 60 m in the ground at 20 + 70 (48.11 / 106.9)² = 34 °C (x 1.0550).
//   drop route 1: √3 x 48.11 x (0.727e-3 (30 x 4.970 + 30 x 1.0747) 0.9 + 0.0048 x 0.436) / 400 = 2.51 %,
//   route 2: √3 x 48.11 x 0.06 (0.727 x 1.0550 x 0.9 + 0.08 x 0.436) / 400 = 0.91 %; together 3.42 %.
//   smallest: the loop (line and protective core alike) 2 x 0.727e-3 (30 x 4.970 + 90 x 1.2751) =
//   0.3837 + j0.0192 ohm, Zq 0.95 x 230.9 / 5000 = 0.0439 ohm: about 0.95 x 230.9 / 0.404 = 543 A.
//   largest: 120 m at 20 °C, 0.0872 + j0.0092 ohm (reactance ω 2·10⁻⁷ (0.25 + ln(2 a / d)), d 5.64 mm,
//   a = d + 2 x 0.9 mm of XLPE: 0.0767 ohm/km), Zq 1.1 x 230.9 / 10000 = 0.0254 ohm split at R/X 0.1
//   (IEC 60909-0, 6.2): 1.1 x 230.9 / |0.0898 + j0.0345| = 2642 A.
// The fire split took route 1 alone: route 2's drop was 0 (2.51 % shown), the smallest current 726 A and
// the largest 3967 A, as if the second route were not there.
TEST_F(CombiRoutes, FireFlagsWithoutARatingKeepTheSecondRoute) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.9, 60, 5, 10, 5, goot_dan_grond(99, 60)});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  const double Ib = 30000 / (std::sqrt(3.0) * 400 * 0.9);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
  EXPECT_EQ(u.mm2, 25);
  EXPECT_EQ(u.parallel, 1);
  const double T_brand = 30 + 345 * std::log10(8 * 99 + 1.0);
  const double T1 = 30 + 60 * std::pow(Ib / 127, 2);
  const double R1 = 0.727e-3 * 30 * (hand::heet(T_brand) + hand::heet(T1));
  const double du1 = std::sqrt(3.0) * Ib * (R1 * 0.9 + 0.06 * 0.08e-3 * 0.436 * 1000) / 400 * 100;
  const double T2 = 20 + 70 * std::pow(Ib / enkel_kabel_route2.iz_kabel_tabelA52_config_en_legfaktoren, 2);
  const double du2 = std::sqrt(3.0) * Ib * 0.06 * (0.727 * hand::heet(T2) * 0.9 + 0.08 * 0.436) / 400 * 100;
  EXPECT_NEAR(k.du_over_kabel2, du2, 0.02 * du2);
  EXPECT_NEAR(k.du_over_kabel, du1 + du2, 0.02 * (du1 + du2));

  const double U0 = 400 / std::sqrt(3.0);
  const std::complex<double> lus(2 * 0.727e-3 * (30 * hand::heet(T_brand) + 90 * hand::heet(90)), 0.0192);
  const double Ikmin = 0.95 * U0 / std::abs(lus + hand::bron(0.95, U0, 5, 0.3));
  EXPECT_LE(u.Ikmin, Ikmin);
  EXPECT_GE(u.Ikmin, 0.96 * Ikmin);
  const std::complex<double> Zc(0.727e-3 * 120, 0.0767e-3 * 120);
  const double Ikmax = 1.1 * U0 / std::abs(Zc + hand::bron(1.1, U0, 10, 0.1));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.01 * Ikmax);
}

}  // namespace
