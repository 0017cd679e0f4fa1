// Loads other than motors (400/230 V AC, TN) through the calculation run on the shipped data, worked by
// hand:
//  - design current P / (sqrt(3) U cos) three-phase and P / (U cos) single-phase; a load given by its
//    current keeps it, its power U I cos; the AC side of a PV inverter carries its output P eta
//    (IEC 60364-7-712);
//  - 433.1 of IEC 60364-4-43: Ib <= In <= Iz and I2 <= 1.45 Iz, I2 1.45 In for a breaker (IEC 60898-1)
//    and 1.6 In for a gG fuse (IEC 60269-1);
//  - a load switched on with an inrush current of k Ib for t seconds must not trip its device: a breaker
//    holds the lower edge of its instantaneous band (B 3 In, C 5 In, IEC 60898-1 Table 7) for up to
//    0.1 s; a gG fuse does not melt within 0.1 s below its gate Imin(0.1 s) (IEC 60269-1 Table 3: 32 A
//    200 A, 40 A 260 A, 50 A 350 A, 63 A 450 A);
//  - Iz of IEC 60364-5-52 Table B.52.5 (XLPE copper, three loaded, method C);
//  - drop (Annex G) sqrt(3) I L (R cos + X sin) / U, R of IEC 60228 at Ta + (Tmax - Ta) (Ib / Iz)²;
//  - fault currents (IEC 60909-0): c U0 / |Zq + Zc|, Zq = c U0 / I"kQ split at R/X 0.5, c max 1.1 with
//    the conductors at 20 °C, c min 0.95 over line and protective conductor at 90 °C.
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int C = 5;
constexpr double U = 400.0, wortel3 = 1.7320508075688772, U0 = U / wortel3;

class HandLast : public VolledigeRun {
 protected:
  // The load kind `code` on XLPE copper multicore clipped direct (method C), 30 °C, alone, supply R/X 0.5.
  static Aanpassing last(int code, std::function<void(lijst1&, lijst2&, lijst5&)> extra = {}) {
    return [=](lijst1& c, lijst2& k, lijst5& v) {
      v.circuit = code;
      c.RX_is_standaard = false;
      c.RX = 0.5;
      zet_kabeltype(k, xlpe_koper);
      k.legwijze = C;
      k.naast_elkaar = 1;
      k.temp_amb = 30;
      k.harmonischen = 0;
      if (extra) extra(c, k, v);
    };
  }
  // 433.1 for the device and the cable chosen.
  void verwacht_433(const Runuitkomst& u, double Ib, double I2_per_In) {
    const double Iz = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren * u.parallel;
    EXPECT_LE(Ib, u.In);
    EXPECT_GE(Iz * 1.001, u.In);
    EXPECT_NEAR(u.I2, I2_per_In * u.In, 0.01 * u.In);
    EXPECT_GE(1.45 * Iz * 1.001, u.I2);
  }
};

// 1. The design current of each load kind, and the device it gets (30 m, supply 10 / 5 kA):
//  a. static 3-phase 20 kW at cos 0.9: 20000 / (692.82 x 0.9) = 32.08 A, C40;
//  b. static single-phase given by its 16 A at cos 0.95: 230 x 16 x 0.95 = 3.496 kW, C16;
//  c. lighting single-phase 3 kW at cos 0.95, 3000 / (230 x 0.95) = 13.73 A, its drivers' inrush 5 Ib
//     for 10 ms = 68.6 A within the C16's 80 A;
//  d. PV single-phase, 5 kW peak through an inverter of 96 % at its cos 0.99 (1 is refused): 4800 /
//     (230 x 0.99) = 21.08 A;
//  e. PV three-phase, 50 kW peak, 97 %: 48500 / (692.82 x 0.99) = 70.71 A, gG 80 (I2 128 A, Iz >= 88.3 A);
//  f. a generator of 100 kW at cos 0.8 at the cable's end, X"d 0.2 ohm typed: its rated current
//     100000 / (692.82 x 0.8) = 180.4 A, gG 200 (the fault check is off here: no fuse at IrG clears the
//     3 IrG a generator holds up, which the generator tests show).
TEST_F(HandLast, DesignCurrentOfEachLoadKind) {
  struct Geval {
    const char* naam;
    int type, code;
    bool driefase;
    double kW, cos, eta, I_gegeven, Ib, kW_na, In, I2_per_In;
    bool zonder_kortsluiting = false;
  };
  const Geval gevallen[] = {
      {"a. static kW", mcb_C, circuit_statisch_kw, true, 20, 0.9, 1, 0, 32.075, 20, 40, 1.45},
      {"b. static by current", mcb_C, circuit_statisch_stroom, false, 0, 0.95, 1, 16, 16, 3.496, 16, 1.45},
      {"c. lighting", mcb_C, circuit_designverlichting, false, 3, 0.95, 1, 0, 13.730, 3, 16, 1.45},
      {"d. PV 1-phase", mcb_C, circuit_pv, false, 5, 0.99, 0.96, 0, 21.080, 5, 25, 1.45},
      {"e. PV 3-phase", gG_NH, circuit_pv, true, 50, 0.99, 0.97, 0, 70.711, 50, 80, 1.6},
      {"f. generator", gG_NH, circuit_generator, true, 100, 0.8, 1, 0, 180.422, 100, 200, 1.6, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u =
        bereken_volledig({g.type, g.kW, g.cos, 30, 0, 10, 5, last(g.code, [&](lijst1& c, lijst2& k, lijst5&) {
                            if (!g.driefase) {
                              c.fasen_is_3 = false;
                              c.Unet = 230;
                              k.nul = 1;
                            }
                            if (g.I_gegeven > 0) c.nom_stroom = g.I_gegeven;
                            if (g.code == circuit_designverlichting) {
                              c.aanloopstroom = 5;
                              c.aanlooptijd = 0.01;
                            }
                            c.zonnepaneelomv.rendementomvormer = g.eta;
                            c.generatorXd_door_programma_berekend = false;
                            c.generatorXd = 0.2;
                            c.doeGeenKortsluitberekening = g.zonder_kortsluiting;
                          })});
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, g.Ib, 0.001 * g.Ib);
    EXPECT_NEAR(enkel_circuit.kW, g.kW_na, 0.001 * g.kW_na);
    EXPECT_EQ(u.In, g.In);
    verwacht_433(u, g.Ib, g.I2_per_In);
  }
}

// 2. A transformer or power supply switched on, 20 kW at cos 0.9 (Ib 32.08 A), 30 m, supply 10 / 5 kA.
// The device must carry the inrush for its time without tripping:
//  - C, 12 Ib = 384.9 A for 0.1 s (and for 10 ms, in the same band): 5 In >= 384.9 A, C80 (C63 holds
//    315 A only); I2 116 A, Iz >= 80 A: 16 mm²;
//  - C, 6 Ib = 192.4 A for 0.1 s: C40 (200 A; C32 160 A);
//  - B, 6 Ib = 192.4 A: 3 In >= 192.4 A, B80 (B63 holds 189 A);
//  - gG, 10 Ib = 320.7 A for 0.1 s: the gG 40 may melt from 260 A, the gG 50 not below 350 A: gG 50
//    (also with the program's 0.85 of the inrush: 272.6 A > 260 A); I2 80 A, Iz >= 55.2 A: 10 mm².
TEST_F(HandLast, TheDeviceCarriesTheInrushForItsTime) {
  struct Geval {
    const char* naam;
    int type;
    double k, t, In, I2_per_In, mm2;
  };
  const double Ib = 20000 / (wortel3 * U * 0.9);
  for (const Geval g :
       {Geval{"C 12 Ib 0.1 s", mcb_C, 12, 0.1, 80, 1.45, 16},
        Geval{"C 12 Ib 10 ms", mcb_C, 12, 0.01, 80, 1.45, 16}, Geval{"C 6 Ib", mcb_C, 6, 0.1, 40, 1.45, 0},
        Geval{"B 6 Ib", mcb_B, 6, 0.1, 80, 1.45, 0}, Geval{"gG 10 Ib", gG_D, 10, 0.1, 50, 1.6, 10}}) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig(
        {g.type, 20, 0.9, 30, 0, 10, 5, last(circuit_inschakelstroom, [&](lijst1& c, lijst2&, lijst5&) {
           c.aanloopstroom = g.k;
           c.aanlooptijd = g.t;
         })});
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.001 * Ib);
    EXPECT_EQ(u.In, g.In);
    verwacht_433(u, Ib, g.I2_per_In);
    if (g.mm2 > 0) {
      EXPECT_EQ(u.mm2, g.mm2);
    }
  }
}

// 3. The PV case e. of 1 over 60 m at the inverter's cos 0.99 (1 is refused): Ib = 48500 / (692.82 x
// 0.99) = 70.71 A, gG 80, 16 mm² (Iz >= 128 / 1.45 = 88.3 A). Drop at T = 30 + 60 (Ib / Iz)² (about
// 63 °C), R = 1.15 (1 + 0.00393 (T - 20)) ohm/km: sqrt(3) x 70.71 x 0.06 (R 0.99 + 0.08 x 0.141) / 400,
// about 2.5 %. Supply 10 / 5 kA, R/X 0.5: Zq max 1.1 x 230.94 / 10 kA = 25.4 mOhm, the
// far end's largest 1.1 x 230.94 / |Zq + 0.06 (1.15 + j0.08)| = 2.99 kA; the smallest over line and
// protective core at 90 °C, 0.95 x 230.94 / |Zq(5 kA) + 2 x 0.06 (1.15 x 1.2751 + j0.08)| = 1.09 kA,
// far above the 425 A at which a gG 80 melts within 5 s (IEC 60269-1 gate Imax(5 s)).
TEST_F(HandLast, PvArrayOnItsAcSide) {
  const double Ib = 50000 * 0.97 / (wortel3 * U * 0.99), L = 60;
  const Runuitkomst u = bereken_volledig(
      {gG_NH, 50, 0.99, L, 0, 10, 5,
       last(circuit_pv, [](lijst1& c, lijst2&, lijst5&) { c.zonnepaneelomv.rendementomvormer = 0.97; })});
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.001 * Ib);
  EXPECT_EQ(u.In, 80);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  const double Iz = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_GE(Iz * 1.001, 128 / 1.45);
  const double T = 30 + 60 * (Ib / Iz) * (Ib / Iz);
  const double du =
      wortel3 * Ib * L * 1e-3 * (1.15 * hand::heet(T) * 0.99 + 0.08 * std::sqrt(1 - 0.99 * 0.99)) / U * 100;
  EXPECT_NEAR(enkel_kabel.du_over_kabel, du, 0.01 * du);
  const cplx Zc(L * 1e-3 * 1.15, L * 1e-3 * 0.08);
  const double Ikmax = 1.1 * U0 / std::abs(hand::bron(1.1, U0, 10, 0.5) + Zc);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.02 * Ikmax);
  const cplx Zlus(2 * Zc.real() * hand::heet(90), 2 * Zc.imag());
  const double Ikmin = 0.95 * U0 / std::abs(hand::bron(0.95, U0, 5, 0.5) + Zlus);
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, Ikmin, 0.02 * Ikmin);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
}

}  // namespace
