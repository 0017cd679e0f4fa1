// The neutral of whole low-voltage circuits under an unbalanced load (400/230 V AC, TN) through the
// calculation run on the shipped data, worked by hand:
//  - the current in the neutral: the phasor sum of the phase currents. With one phase carrying (1 - a) Ib
//    and the other two Ib that is a Ib; a single-phase circuit returns its whole current there;
//  - the voltage on the neutral: that current times the neutral's own impedance, R20 of IEC 60228 at the
//    conductor temperature Ta + (Tmax - Ta) (Ib / Iz)² (alpha 0.00393), X 0.08 ohm/km;
//  - Iz: IEC 60364-5-52 Table B.52.4 (PVC Cu, method C: three loaded 6 mm² 41 A, 95 mm² 223 A; two
//    loaded 2.5 mm² 27 A).
// A three-phase circuit's voltage comes out sqrt(3) above I |Z| (it is never below it).
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

constexpr int C = 5;
constexpr double X_km = 0.08;  // [ohm/km]

using HandMeer = VolledigeRun;

// |Z| of L m of a conductor of R20 ohm/km at T °C.
double Z_hand(double R20_km, double T, double L) {
  return std::abs(std::complex<double>(R20_km * hand::heet(T), X_km) * L / 1000.0);
}

// Four-core PVC Cu on a tray (C), 30 °C, alone, 40 % unbalance, cos 0.95, 400 V, supply 6 / 3 kA:
//   39 A on a B40, 40 m: 6 mm² (41 A), T = 30 + 40 (39 / 41)² = 66.2 °C, a full neutral:
//     I_N = 15.6 A, |Z_N| = |3.08 x 1.1815 + j0.08| x 0.04 = 0.1456 ohm: 2.27 V.
//   190 A on a gG 200 (I2 320 A, Iz >= 220.7 A), 100 m: 95 mm² (223 A), T = 30 + 40 (190 / 223)² =
//     59.0 °C, a half neutral of 50 mm²: I_N = 76 A, |Z_N| = |0.387 x 1.1534 + j0.08| x 0.1 = 0.0454 ohm:
//     3.45 V. Taken over the 95 mm² line it came out 3.11 V even with the sqrt(3).
//   The B40 circuit on a three-core cable without a neutral: the phase currents sum to nothing (19.2 A
//     was shown in a neutral that is not there).
TEST_F(HandMeer, TheThreePhaseNeutralCarriesTheUnbalanceAndItsVoltageIsAtLeastThatOverItsOwnImpedance) {
  struct Geval {
    int type;
    double Ib, L, mm2, Iz0;
    int nul;
    double mm2_nul, R20_nul;
  };
  for (const Geval g :
       {Geval{mcb_B, 39, 40, 6, 41, 1, 6, 3.08}, Geval{gG_NH, 190, 100, 95, 223, 2, 50, 0.387},
        Geval{mcb_B, 39, 40, 6, 41, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << g.mm2 << " mm², neutral " << g.nul);
    const double cosphi = 0.95;
    const double kW = std::sqrt(3.0) * 0.4 * g.Ib * cosphi;
    const Runuitkomst u =
        bereken_volledig({g.type, kW, cosphi, g.L, 0, 6, 3, [&](lijst1& c, lijst2& k, lijst5&) {
                            zet_kabeltype(k, pvc_koper);
                            k.legwijze = C;
                            k.stroomvoerendeaders = 3;
                            k.nul = g.nul;
                            k.aarde = 1;
                            k.temp_amb = 30;
                            k.naast_elkaar = 1;
                            c.asymmetrie = 40;
                          }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    ASSERT_NEAR(enkel_circuit.nom_stroom, g.Ib, 0.01);
    ASSERT_EQ(u.mm2, g.mm2);
    ASSERT_EQ(u.parallel, 1);
    const double T = 30 + 40 * std::pow(g.Ib / g.Iz0, 2);
    EXPECT_NEAR(k.kbl_adertemp, T, 1.0);
    const double I_N = g.nul >= 1 ? 0.4 * g.Ib : 0.0;
    EXPECT_NEAR(k.Stroom_door_de_nul, I_N, 0.01);
    const double U_N = I_N * Z_hand(g.R20_nul, T, g.L);
    EXPECT_GE(k.Spanning_op_de_nul, 0.99 * U_N);
    EXPECT_LE(k.Spanning_op_de_nul, std::sqrt(3.0) * 1.03 * U_N);
  }
}

// Parallel cables with one 16 mm² neutral between them (the 16/25 mm² choice): 150 A at cos 0.95 with 10 %
// unbalance, PVC Cu on a tray (C), 20 m, at most 35 mm² a cable: I_N = 15 A over one 16 mm² conductor,
// |Z_N| = |1.15 x (1 + 0.00393 (T - 20)) + j0.08| x 0.02 ohm. Taken as one 16 mm² per cable, the
// neutral's impedance was halved.
TEST_F(HandMeer, ASharedNeutralOfParallelCablesIsOneConductor) {
  const double Ib = 150, cosphi = 0.95, L = 20;
  const Runuitkomst u = bereken_volledig(
      {gG_NH, std::sqrt(3.0) * 0.4 * Ib * cosphi, cosphi, L, 0, 6, 3, [](lijst1& c, lijst2& k, lijst5&) {
         zet_kabeltype(k, pvc_koper);
         k.legwijze = C;
         k.stroomvoerendeaders = 3;
         k.nul = 3;
         k.aarde = 1;
         k.temp_amb = 30;
         k.naast_elkaar = 1;
         k.doorsnedemax_gekozen = nr_van(35);
         c.asymmetrie = 10;
       }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  ASSERT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
  ASSERT_GE(u.parallel, 2);
  ASSERT_EQ(bepaal_nulgeleider_doorsnede(1, 0, QString(), 3, k.kabeltype_volgnr, k.doorsnedenr, 0, true), 16);
  const double I_N = 0.1 * Ib;
  EXPECT_NEAR(k.Stroom_door_de_nul, I_N, 0.01);
  const double U_N = I_N * Z_hand(1.15, k.kbl_adertemp, L);
  EXPECT_GE(k.Spanning_op_de_nul, 0.99 * U_N);
  EXPECT_LE(k.Spanning_op_de_nul, std::sqrt(3.0) * 1.03 * U_N);
}

// Single-phase 4.4 kW at cos 0.99 on 230 V (Ib 19.32 A), C20, three-core PVC Cu on a tray (C, two
// loaded), 20 m, supply 3 / 1.5 kA: 2.5 mm² (27 A), T = 30 + 40 (19.32 / 27)² = 50.5 °C. The neutral returns
// the whole current:
//   a full neutral: |Z_N| = |7.41 x 1.1198 + j0.08| x 0.02 = 0.1660 ohm: 3.21 V, shown as 3 V;
//   a neutral of 1.5 mm² (12.1 ohm/km): 0.2710 ohm: 5.24 V, shown as 5 V. It showed 3 V, the line's.
TEST_F(HandMeer, ASinglePhaseNeutralCarriesTheLoadCurrentOverItsOwnSize) {
  struct Geval {
    int nul;
    double mm2_nul, R20_nul;
  };
  for (const Geval g : {Geval{1, 2.5, 7.41}, Geval{5, 1.5, 12.1}}) {
    SCOPED_TRACE(g.mm2_nul);
    const double Ib = 4400 / (230 * 0.99), L = 20;
    const Runuitkomst u =
        bereken_volledig({mcb_C, 4.4, 0.99, L, 0, 3, 1.5, [&](lijst1& c, lijst2& k, lijst5&) {
                            c.fasen_is_3 = false;
                            c.Unet = 230;
                            zet_kabeltype(k, pvc_koper);
                            k.legwijze = C;
                            k.stroomvoerendeaders = 2;
                            k.nul = g.nul;
                            k.nulvastedoorsnedenr = nr_van(g.mm2_nul);
                            k.aarde = 1;
                            k.temp_amb = 30;
                            k.naast_elkaar = 1;
                          }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    ASSERT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
    ASSERT_EQ(u.mm2, 2.5);
    ASSERT_EQ(k.nul, g.nul);
    const double T = 30 + 40 * std::pow(Ib / 27, 2);
    EXPECT_NEAR(k.kbl_adertemp, T, 1.0);
    EXPECT_NEAR(k.Stroom_door_de_nul, Ib, 0.01);
    EXPECT_EQ(k.Spanning_op_de_nul, std::round(Ib * Z_hand(g.R20_nul, T, L)));
  }
}

}  // namespace
