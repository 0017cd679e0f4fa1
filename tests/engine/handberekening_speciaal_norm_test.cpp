// Whole circuits under special conditions, run as the Calculate button runs them, against hand
// calculations.
//
// Third harmonics in a four-core cable (IEC 60364-5-52 Annex E, Table E.52.1): up to 15 % no reduction,
// 15-33 % 0.86 on the phase current, above 33 % the cable is chosen on the neutral current 3 h Ib with
// 0.86 up to 45 %: as a factor on the phase current 0.86 / 3h. PVC Cu, three loaded, method C (Table
// B.52.4): 35 mm² 119 A, 50 mm² 144 A, 70 mm² 184 A.
//
// Parallel cables with one protective conductor laid for all of them (code 3): a fault on one of k cables is
// fed from both ends (IEC 60364-4-43 434.4), so at a fraction x of the length the device sees the phase
// conductors' loop x (k - (k - 1) x) / k of one cable's, but the single protective conductor's x of its own.
// That loop grows all the way to the far end, where the device sees the least current; k / (2 (k - 1)) of the
// length is the weakest place only where every cable has its own.
//  - the smallest current at c 0.95 (IEC 60909-0), the conductors at 90 °C (XLPE), R20 of IEC 60228
//    (10 mm² 1.83 ohm/km), X of a core 0.08 ohm/km, the supply's impedance c U0 / I"k at R/X 0.5.
//
// A cable that keeps its function in a fire, the short-circuit length kept during the fire: the part in
// the fire at the standard fire curve's temperature (E30 in 30 °C: 30 + 345 log10(241) = 852 °C, copper
// 1 + 0.00393 x 832 = 4.270 R20), the rest at 90 °C (1.2751 R20).
#include <cmath>
#include <complex>

#include "engine/kortsluitlus.h"
#include "handberekening.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
const double U0 = 400 / std::sqrt(3.0);

using HandSpeciaal = VolledigeRun;

// A 100 A load (62.35 kW at cos 0.9) on a gG 100 (I2 160 A, so Iz >= 110.3 A), four-core PVC Cu clipped to
// a wall in 30 °C, 40 m:
//   h 15 %: 1.0, 35 mm² 119 A (25 mm² 96 A short); neutral 45 A;
//   h 35 %: neutral 105 A, 0.86 / 1.05 = 0.819: 50 mm² 117.9 A; the standard's band the cable type
//           follows lies below (0.64: 70 mm² 117.8 A), the safe side;
//   h 45 %: neutral 135 A, 0.86 / 1.35 = 0.637: 70 mm² 117.2 A (50 mm² 91.7 A short); the neutral
//           135 A within 0.86 x 184 = 158 A.
// The drop (Annex G) at T = 30 + 40 (Ib / Iz)², R20 35 mm² 0.524, 50 mm² 0.387, 70 mm² 0.268 ohm/km, X
// 0.08 ohm/km; the program adds a share for the harmonics, never less.
TEST_F(HandSpeciaal, FourCoreCableAt100AWithThirdHarmonicsAroundTheBands) {
  struct Geval {
    int h;
    double mm2_tabel, mm2_band, f;
  };
  const auto Iz0 = [](double mm2) { return mm2 == 35 ? 119.0 : mm2 == 50 ? 144.0 : 184.0; };
  const auto R20 = [](double mm2) { return mm2 == 35 ? 0.524 : mm2 == 50 ? 0.387 : 0.268; };
  const double Ib = 100, cosphi = 0.9, L = 40;
  for (const Geval g :
       {Geval{15, 35, 35, 1.0}, Geval{35, 50, 70, 0.86 / 1.05}, Geval{45, 70, 70, 0.86 / 1.35}}) {
    SCOPED_TRACE(g.h);
    const Runuitkomst u = bereken_volledig(
        {gG_NH, std::sqrt(3.0) * 0.4 * Ib * cosphi, cosphi, L, 0, 10, 5, [&](lijst1&, lijst2& k, lijst5&) {
           zet_kabeltype(k, 118);  // PVC Cu
           k.legwijze = legwijze_C;
           k.stroomvoerendeaders = 3;
           k.nul = 1;
           k.aarde = 1;
           k.temp_amb = 30;
           k.naast_elkaar = 1;
           k.harmonischen = g.h;
         }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
    EXPECT_EQ(u.In, 100);
    EXPECT_NEAR(u.I2, 160, 0.5);
    EXPECT_TRUE(u.mm2 == g.mm2_tabel || u.mm2 == g.mm2_band) << u.mm2;
    EXPECT_EQ(u.parallel, 1);
    EXPECT_LE(k.f_harmonischen, g.f + 1e-9);
    if (g.h == 15) {
      EXPECT_NEAR(k.f_harmonischen, 1.0, 1e-9);
    }
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_LE(Iz, Iz0(u.mm2) * g.f + 1e-6);
    EXPECT_GE(1.45 * Iz, 160);
    const double I_nul = 3 * g.h / 100.0 * Ib;
    EXPECT_NEAR(k.Stroom_door_de_nul, I_nul, 0.01);
    if (g.h > 33) {
      EXPECT_LE(I_nul, 0.86 * Iz0(u.mm2));
    }
    const double T = 30 + 40 * (Ib / Iz) * (Ib / Iz);
    const double du =
        std::sqrt(3.0) * Ib * L * (R20(u.mm2) * hand::heet(T) * cosphi + 0.08 * 0.4359) / 1000 / 400 * 100;
    EXPECT_GE(k.du_over_kabel, 0.99 * du);
  }
}

// 30 kW at cos 0.9 (Ib 48.1 A) on a C50, XLPE Cu multicore clipped to a wall, 10 mm² with two extra
// cables (3 x 10 mm²) and one 10 mm² protective conductor for the three, 80 m, supply 10 / 5 kA.
// Zq = 0.95 x 230.9 / 5 kA = 43.9 mOhm; one conductor 80 m (1.83 x 1.2751 + j0.08) mOhm/m = 186.7 +
// j6.4 mOhm. Far end: Zq + (1/3 + 1) x 186.7 mOhm: |Z| = 272.7 mOhm, 804 A. At 3/4 of the length (the
// weakest place of three cables each with their own conductor): 0.375 + 0.75 of it, 936 A, which was
// kept as the smallest current: 16 % high. The C50 needs 500 A (10 In) either way.
TEST_F(HandSpeciaal, OneSharedProtectiveConductorPutsTheWeakestPlaceAtTheFarEnd) {
  const double L = 80;
  const Runuitkomst u = bereken_volledig({mcb_C, 30, 0.9, L, 5, 10, 5, [](lijst1& c, lijst2& k, lijst5& v) {
                                            c.RX_is_standaard = false;
                                            c.RX = 0.5;
                                            zet_kabeltype(k, xlpe_koper);
                                            k.legwijze = legwijze_C;
                                            k.naast_elkaar = 1;
                                            k.temp_amb = 30;
                                            k.nul = 1;
                                            k.aarde = 3;
                                            k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(10);
                                            k.parallel_plus = 2;
                                            v.limiterend = 0;
                                          }});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.parallel, 3);
  ASSERT_EQ(u.mm2, 10);
  EXPECT_EQ(u.In, 50);
  const cplx z1 = L * cplx(1.83e-3 * hand::heet(90), 0.08e-3);
  const cplx Zq = hand::bron(0.95, U0, 5, 0.5);
  const double eind = 0.95 * U0 / std::abs(Zq + (1.0 / 3 + 1) * z1);
  const double driekwart = 0.95 * U0 / std::abs(Zq + (0.375 + 0.75) * z1);
  ASSERT_GT(driekwart, 1.1 * eind);
  // The breaker's own few milliohms keep the program's figure a little lower.
  EXPECT_LE(u.Ikmin, 1.005 * eind);
  EXPECT_GE(u.Ikmin, 0.97 * eind);
  EXPECT_GE(u.Ikmin, 500);
  EXPECT_GT(enkel_circuit.kortsluitstroom_afschakeltijd, 0);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
}

// The fault loop of a 2.5 mm² cable with its protective core, against the same loop at 90 °C without the
// fire (the same R20): 9 m at 50 % is 4.5 m at 4.270 / 1.2751 = 3.349 times and 4.5 m at 1, 2.174 times
// the loop without the fire; 5 m at 30 % is 1.5 m and 3.5 m, 1.705 times. In whole metres, halves to the
// even, the parts were 4 + 4 m (1.933 times: the smallest current 12 % high) and 2 + 4 m (2.139 times).
TEST_F(HandSpeciaal, TheFireSplitKeepsTheWholeLength) {
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 50, 10});
  ASSERT_FALSE(u.afbreken);
  lijst2& k = enkel_kabel;
  k.aarde = 1;
  k.nul = 1;
  k.temp_amb = 30;
  k.is_fb = 30;
  k.fb_spanningsverlieshandhaventijdensbrand = false;
  ASSERT_NEAR(geef_brandtemperatuur(k), 852, 0.5);
  const int i = nr_van(2.5);
  struct Geval {
    double L, deel, verhouding;
  };
  for (const Geval g : {Geval{9, 50, 2.174}, Geval{5, 30, 1.705}}) {
    SCOPED_TRACE(g.L);
    k.lengte = g.L;
    k.fb_deel = g.deel;
    KortsluitStaat s = staat();
    k.fb_kortsluitlengtehandhaventijdensbrand = false;
    bereken_kortsluitstroom_kabeleinde(s, false, i, 1, 90, 90, 0.1);
    const double R_koud = s.R_lus;
    k.fb_kortsluitlengtehandhaventijdensbrand = true;
    bereken_kortsluitstroom_kabeleinde(s, false, i, 1, 90, 90, 0.1);
    const double f = g.deel / 100;
    EXPECT_NEAR(f * hand::heet(852) / hand::heet(90) + (1 - f), g.verhouding, 0.001);
    EXPECT_NEAR(s.R_lus / R_koud, g.verhouding, 0.01);
  }
  EXPECT_FALSE(afbreken);
}

}  // namespace
