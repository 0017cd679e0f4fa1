// Medium-voltage circuits (10 and 20 kV, XLPE single cores with copper wire screens) through the
// calculation run on the shipped data, worked by hand:
//  - design current S / (√3 U);
//  - capacity at most IEC 60502-2 Annex B (Table B.2, copper XLPE single cores, screens bonded at both
//    ends: in the ground 20 °C, 1.5 K·m/W, 0.8 m; in air 30 °C);
//  - the network feeder of IEC 60909-0, 6.2: ZQ = c Un / (√3 I"kQ), XQ = 0.995 ZQ, RQ = 0.1 XQ, c max
//    1.10 above 1 kV, the cable at 20 °C;
//  - the cable's resistance of IEC 60228 (copper 25 mm² 0.727, 150 mm² 0.124, 240 mm² 0.0754 ohm/km),
//    with the skin effect of IEC 60287-1-1 (ks 1) for the drops;
//  - reactance per conductor ω 2·10⁻⁷ (0.25 + ln(2 s / d)), d the round conductor of the area, s the
//    distance between axes: the diameter over the sheath De in trefoil, 2^(1/3) De flat touching,
//    2^(4/3) De flat spaced one diameter. De from the IEC 60502-2 insulation wall (3.4 mm at 6/10 kV,
//    5.5 mm at 12/20 kV), semiconducting screens of 0.5 mm over the conductor and over the insulation,
//    a copper wire screen of 0.5 mm and a sheath of 0.035 D + 1.0 mm;
//  - the drop (IEC 60364-5-52 Annex G) √3 Ib L (R cos φ + X sin φ) / U, R at the operating temperature
//    Ta + (90 - Ta) (Ib / Iz)².
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "middenspanning_hand.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double pi = 3.14159265358979;
constexpr double wortel3 = 1.7320508075688772;

// Catalogue serial numbers: N2XSY 6/10 kV and 12/20 kV, the general XLPE medium-voltage type, the IEC
// normal-inverse relay and the 12 kV back-up fuse.
constexpr int n2xsy_10kV = 2100;
constexpr int n2xsy_20kV = 2101;
constexpr int mv_xlpe = 200;
constexpr int relais_normaal_invers = 2500;
constexpr int hs_backup_12kV = 1390;

// Diameter over the sheath [mm] of a single core of S mm² with an insulation wall of t mm.
double De(double S, double t) {
  const double d = std::sqrt(4 * S / pi);
  const double onder_mantel = d + 2 * (0.5 + t + 0.5 + 0.5);
  return onder_mantel + 2 * (0.035 * onder_mantel + 1.0);
}

// Reactance [ohm/km] per conductor.
double X_km(double S, double t, Opstelling o) {
  double s = De(S, t);
  if (o == Opstelling::plat_op_afstand) s *= 2;
  if (o != Opstelling::drie_hoek) s *= std::cbrt(2.0);
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / std::sqrt(4 * S / pi))) * 1000;
}

// AC resistance [ohm/km] at T of a copper conductor of R20 ohm/km: the skin effect of IEC 60287-1-1.
double R_ac_km(double R20, double T) {
  const double R = R20 * hand::heet(T);
  const double xs4 = std::pow(8 * pi * 50 / (R * 1e-3) * 1e-7, 2);
  return R * (1 + xs4 / (192 + 0.8 * xs4));
}

class HandMiddenspanning : public MiddenspanningRun {
 protected:
  // The network feeder's impedance of IEC 60909-0, 6.2 for the largest currents [ohm].
  static cplx Zq_max(double U, double kA) {
    const double Z = 1.10 * U / (wortel3 * kA * 1000);
    return {0.1 * 0.995 * Z, 0.995 * Z};
  }
};

// 1. A 1000 kVA transformer (900 kW at 0.9) on 10 kV behind the 12 kV back-up fuse, 2 km of N2XSY 6/10 kV
// in trefoil in the ground, a 250 MVA network (14.434 kA, smallest 10 kA). Ib = 1000 / (√3 x 10) =
// 57.7 A, its inrush 12 Ib = 692.8 A for 0.1 s (IEC 60787), above the 63 A link's least melting current
// at 0.1 s (623.7 A): an 80 A link (792 A). The cable is sized on the fuse's doubled conventional
// current, 95 mm²: at most B.2's 285 A. At the far end ZQ = 0.0438 + j0.4378 ohm, the cable
// 2 x (0.193 + j0.1090) ohm (De 24.3 mm): I"k3 = 1.10 x 5773.5 / |0.4298 + j0.6558| = 8101 A. The drop
// √3 x 57.7 x 2 (R x 0.9 + 0.1090 x 0.436) / 10000, R at the operating temperature.
TEST_F(HandMiddenspanning, TransformerOnAFuseInTrefoilInTheGround) {
  const Runuitkomst u = bereken_volledig({hand::volgnr_van(hs_backup_12kV), 900, 0.9, 2000, 5, 14.434, 10.0,
                                          mv(10000, n2xsy_10kV, true, Opstelling::drie_hoek,
                                             circuit_inschakelstroom, [](lijst1& c, lijst2&, lijst5&) {
                                               c.aanloopstroom = 12;
                                               c.aanlooptijd = 0.1;
                                             })});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  const double Ib = 1000e3 / (wortel3 * 10000);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 1e-3 * Ib);
  EXPECT_EQ(u.In, 80);
  ASSERT_EQ(u.mm2, 95);
  const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_LE(Iz, 285 + 1e-9);
  EXPECT_GE(1.45 * Iz * 1.001, u.I2);
  const double X = X_km(95, 3.4, Opstelling::drie_hoek);
  EXPECT_NEAR(X, 0.1090, 5e-4);
  const double Ikmax = 1.10 * 10000 / wortel3 / std::abs(Zq_max(10000, 14.434) + 2.0 * cplx(0.193, X));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  const double T = 20 + 70 * std::pow(Ib / Iz, 2);
  const double du = wortel3 * Ib * 2 * (R_ac_km(0.193, T) * 0.9 + X * std::sqrt(1 - 0.81)) / 10000 * 100;
  EXPECT_NEAR(k.du_over_kabel, du, 0.015 * du);
}

// 2. 6 MW at 0.9 on 20 kV over 5 km of N2XSY 12/20 kV, 240 mm² single cores spaced one diameter flat in
// free air, a relay, 7 kA. Ib = 192.5 A. De = 35.7 mm: the phases lie 2^(4/3) De apart on average, X =
// 0.1622 ohm/km, and the drop √3 x 192.5 x 5 (R 0.9 + 0.1622 x 0.436) / 20000 at the operating
// temperature. The voltage factors over the low-voltage table took 0.103 ohm/km whatever the formation
// (0.072 above 240 mm²): 17 % less drop. A flat formation touching in the ground, 3 km: X = 0.1186.
TEST_F(HandMiddenspanning, FlatFormationsTakeTheirReactanceInTheDrop) {
  struct Geval {
    bool grond;
    Opstelling o;
    double L;
  };
  for (const Geval g :
       {Geval{false, Opstelling::plat_op_afstand, 5000}, Geval{true, Opstelling::plat_tegen, 3000}}) {
    SCOPED_TRACE(g.grond);
    const Runuitkomst u = bereken_volledig(
        {hand::volgnr_van(relais_normaal_invers), 6000, 0.9, g.L, 10, 7, 4.9,
         mv(20000, n2xsy_20kV, g.grond, g.o, circuit_statisch_kw, [](lijst1&, lijst2& k, lijst5&) {
           k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(240);
         })});
    ASSERT_FALSE(u.afbreken);
    ASSERT_EQ(u.mm2, 240);
    ASSERT_EQ(u.parallel, 1);
    const lijst2& k = enkel_kabel;
    const double Ib = 6000e3 / (wortel3 * 20000 * 0.9);
    const double X = X_km(240, 5.5, g.o);
    if (!g.grond) {
      EXPECT_NEAR(X, 0.1622, 5e-4);
    }
    const double Ta = g.grond ? 20 : 30;
    const double T = Ta + (90 - Ta) * std::pow(Ib / k.iz_kabel_tabelA52_config_en_legfaktoren, 2);
    const double du =
        wortel3 * Ib * g.L * 1e-3 * (R_ac_km(0.0754, T) * 0.9 + X * std::sqrt(1 - 0.81)) / 20000 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.02 * du);
  }
}

// 3. A general XLPE medium-voltage type has no screen sizes of its own, but the cable data window offers
// "per cable type" for its screen: the run stopped with "program error 97657" when the screen's fault
// loop was made. The run now restores the normal screen range with its warning and sizes the cable:
// 1000 kVA on 10 kV, 2 km in the ground on the back-up fuse, 95 mm² as with the type's own range.
TEST_F(HandMiddenspanning, GeneralTypeWithoutAScreenRangeStillRuns) {
  const Runuitkomst u = bereken_volledig({hand::volgnr_van(hs_backup_12kV), 900, 0.9, 2000, 5, 14.434, 10.0,
                                          mv(10000, mv_xlpe, true, Opstelling::drie_hoek,
                                             circuit_inschakelstroom, [](lijst1& c, lijst2&, lijst5&) {
                                               c.aanloopstroom = 12;
                                               c.aanlooptijd = 0.1;
                                             })});
  auto& m = test_presenter().meldingen;
  int gezien = 0;
  for (auto it = m.begin(); it != m.end();) {
    const bool deze = it->args.tekst[1][0].contains("manufacturer-type specific");
    gezien += deze;
    it = deze ? m.erase(it) : it + 1;
  }
  EXPECT_EQ(gezien, 1);
  ASSERT_FALSE(u.afbreken);
  EXPECT_NE(enkel_kabel.afgeschermd, afscherming_per_kabeltype);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_GT(enkel_circuit.kortsluitstroom_foutstroom, 0);
}

}  // namespace
