// Whole low-voltage circuits with third harmonics, a loaded neutral and an unbalance (400/230 V AC, TN)
// through the calculation run on the shipped data, every figure worked by hand:
//  - Iz: IEC 60364-5-52 Table B.52.4 (PVC Cu, three loaded, method C: 6 mm² 41 A, 10 mm² 57 A, 16 mm²
//    76 A), Table B.52.2 (two loaded, B2), ambient B.52.14; third harmonics in a four-core cable Table
//    E.52.1: 0-15 % 1.0, 15-33 % 0.86 on the phase current, 33-45 % 0.86 and above 45 % 1.0 on the
//    neutral current 3 h Ib, which is 0.86 / 3h and 1 / 3h as a factor on the phase current;
//  - neutral current: the unbalance a Ib and the third harmonics 3 h Ib, of different frequencies;
//  - voltage drop (Annex G) at Ta + (Tmax - Ta) (Ib / Iz)², R20 of IEC 60228, X 0.08 ohm/km; the
//    program adds a share for the harmonics on top (never less than Annex G);
//  - fault currents (IEC 60909-0) at the mains frequency: the load's harmonics do not enter the fault
//    impedance. Maximum c 1.1 at 20 °C, the supply 6 kA split as a network feeder of unknown resistance
//    (6.2: RQ = 0.1 XQ); smallest c 0.95 at 70 °C (PVC) over line and protective conductor, the supply
//    3 kA split at the program's proposal R/X 3 and a 16-49 A breaker's 5 mOhm per conductor;
//  - withstand k² S² with k = 115 (Table 43A, PVC Cu).
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "testcircuit.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int B2 = 4, C = 5;
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double X_km = 0.08;  // [ohm/km]

double R_hot(double R20_km, double T) {
  return R20_km * hand::heet(T);
}

constexpr auto Zq = hand::bron;

using HandHarm = VolledigeRun;

// 1. Four-core PVC Cu on a tray (C) feeding lighting and IT loads, Ib = 39 A at cos 0.95, B40, 40 m,
// supply 6 / 3 kA. The example of IEC 60364-5-52 Annex E:
//   h  0 %: 6 mm², 41 A >= 40.
//   h 20 %: 0.86 on the phase: 6 mm² 35.3 A < 40, 10 mm² 49.0 A; neutral 3 x 0.2 x 39 = 23.4 A, with
//           an unbalance of 30 % (11.7 A) sqrt(11.7² + 23.4²) = 26.2 A.
//   h 40 %: neutral 46.8 A, sized on it with 0.86: 10 mm² 57 x 0.86 / 1.2 = 40.85 A.
//   h 50 %: neutral 58.5 A, with 1.0: 10 mm² 57 / 1.5 = 38 A < 40, 16 mm² 76 / 1.5 = 50.7 A.
// The cable type follows the standard's bands, which lie below the table above 33 % (0.64 up to 45 %,
// 0.33 above, the safe side): 16 mm² 76 x 0.64 = 48.6 A and 50 mm² 144 x 0.33 = 47.5 A.
// Maximum at the far end (three-phase, 20 °C), Zq 4.21 + j42.1 mOhm and the cable's 40 m (no device,
// as IEC 60909-0): 6 mm² 1.88 kA, 10 mm² 2.83 kA, 16 mm² 3.76 kA (1.1 x 230.9 / |50.2 + j45.3| mOhm).
// With the harmonics in the fault impedance (R / (1 - 0.0017 h), X (1 + h)) it came out lower (2.08,
// 2.03 and 2.62 kA on the supply's R/X 3 then taken). Smallest over line and protective core at 70 °C
// (6 mm²: 584 A), at least what clears the B40 within 5 s. k² S²: 115² S².
TEST_F(HandHarm, FourCoreCableWithThirdHarmonics) {
  const double Ib = 39.0, cosphi = 0.95, L = 40;
  const double sinphi = std::sqrt(1 - cosphi * cosphi);
  const double kW = std::sqrt(3.0) * 0.4 * Ib * cosphi;
  struct Geval {
    int h, asym;
    double mm2, R20, Iz0, f;
    const char* k2s2;
  };
  for (const Geval g :
       {Geval{0, 0, 6, 3.08, 41, 1.0, "4.8E+5"}, Geval{20, 30, 10, 1.83, 57, 0.86, "1.3E+6"},
        Geval{40, 0, 16, 1.15, 76, 0.86 / 1.2, "3.4E+6"}, Geval{50, 0, 50, 0.387, 144, 1 / 1.5, "3.3E+7"}}) {
    SCOPED_TRACE(g.h);
    const Runuitkomst u =
        bereken_volledig({mcb_B, kW, cosphi, L, 0, 6, 3, [&](lijst1& c, lijst2& k, lijst5&) {
                            zet_kabeltype(k, pvc_koper);
                            k.legwijze = C;
                            k.stroomvoerendeaders = 3;
                            k.nul = 1;
                            k.aarde = 1;
                            k.temp_amb = 30;
                            k.naast_elkaar = 1;
                            k.harmonischen = g.h;
                            c.asymmetrie = g.asym;
                          }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
    EXPECT_EQ(u.In, 40);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    // The standard's bands may lie below the table (safe side), never above it.
    EXPECT_LE(k.f_harmonischen, g.f + 1e-9);
    if (g.h <= 33) {
      EXPECT_NEAR(k.f_harmonischen, g.f, 0.015);
    }
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_LE(Iz, g.Iz0 * g.f + 1e-6);
    EXPECT_GE(Iz, 40);
    EXPECT_NEAR(k.Stroom_door_de_nul, std::hypot(g.asym / 100.0 * Ib, 3 * g.h / 100.0 * Ib), 0.01);

    const double T = 30 + 40 * (Ib / Iz) * (Ib / Iz);
    const double du = std::sqrt(3.0) * Ib * L * (R_hot(g.R20, T) * cosphi + X_km * sinphi) / 1000 / 400 * 100;
    if (g.h == 0) {
      EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
    } else {
      EXPECT_GE(k.du_over_kabel, 0.99 * du);
    }

    const double R = L * g.R20 * 1e-3, X = L * X_km * 1e-3;
    const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, U0, 6, 0.1) + cplx(R, X));
    EXPECT_GE(u.Ikmax, 0.985 * Ikmax);
    EXPECT_LE(u.Ikmax, 1.05 * Ikmax);  // a lower reactance than taken here
    EXPECT_NEAR(u.Ik_automaat, 6000, 60);
    // The smallest keeps the harmonics' share in the loop (lower, the safe side).
    const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, U0, 3, 3) + cplx(2 * R * 1.1965 + 0.01, 2 * X));
    const double Ik_fout = enkel_circuit.kortsluitstroom_foutstroom;
    EXPECT_LE(Ik_fout, 1.015 * Ikmin);
    if (g.h == 0) {
      EXPECT_NEAR(Ik_fout, Ikmin, 0.015 * Ikmin);
    }
    EXPECT_LE(u.Ikmin, Ik_fout + 0.5);
    // Table 41.1: within 5 s (a 39 A circuit), at most at the B40's instantaneous release (5 In).
    EXPECT_GT(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0);
    EXPECT_LE(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5);
    EXPECT_LE(enkel_veiligheid.Ikafschakel, 200 + 1);
    EXPECT_GE(u.Ikmin, enkel_veiligheid.Ikafschakel);
    EXPECT_EQ(k.K2S2, QString::fromLatin1(g.k2s2));
  }
}

// 2. Single-phase final circuit with 40 % harmonics, 3.2 kW at cos 0.99 (Ib 14.05 A), C16, PVC Cu
// three-core in conduit (B2) bunched with three others (0.65) at 35 °C: 4 mm² (30 x 0.935 x 0.65 =
// 18.2 A), 30 m, supply 6 / 3 kA. The neutral carries the whole load current. Maximum line to neutral
// at 20 °C: 1.1 x 230 / |Zq (R/X 0.1) + 2 x 30 x 4.61 mOhm + j 2 x 30 x 0.08| = 889 A, the same
// as without harmonics (the harmonics in the fault impedance gave 5 % less).
TEST_F(HandHarm, SinglePhaseFinalCircuitWithHarmonics) {
  const double Ib = 3200 / (230 * 0.99), L = 30;
  const Runuitkomst u = bereken_volledig({mcb_C, 3.2, 0.99, L, 0, 6, 3, [](lijst1& c, lijst2& k, lijst5& v) {
                                            c.fasen_is_3 = false;
                                            c.Unet = 230;
                                            v.is_eindgroep = eindgroep_vast;
                                            zet_kabeltype(k, pvc_koper);
                                            k.legwijze = B2;
                                            k.stroomvoerendeaders = 3;
                                            k.aarde = 1;
                                            k.temp_amb = 35;
                                            k.naast_elkaar = 4;
                                            k.configuratie = 1;
                                            k.onderlinge_afstand = 0;
                                            k.harmonischen = 40;
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
  EXPECT_EQ(u.In, 16);
  EXPECT_EQ(u.mm2, 4);
  EXPECT_NEAR(k.Stroom_door_de_nul, Ib, 0.01);
  const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_GE(Iz, 16);
  const double T = 35 + 35 * (Ib / Iz) * (Ib / Iz);
  const double du = 2 * Ib * L * (R_hot(4.61, T) * 0.99 + X_km * 0.1411) / 1000 / 230 * 100;
  EXPECT_GE(k.du_over_kabel, 0.99 * du);

  const double R20 = 2 * L * 4.61e-3, X = 2 * L * X_km * 1e-3;
  const double Ikmax = 1.1 * 230 / std::abs(Zq(1.1, 230, 6, 0.1) + cplx(R20, X));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  const double Ikmin = 0.95 * 230 / std::abs(Zq(0.95, 230, 3, 3) + cplx(R20 * 1.1965 + 0.01, X));
  EXPECT_LE(u.Ikmin, 1.015 * Ikmin);
  EXPECT_GE(u.Ikmin, 10 * 16);
  EXPECT_GT(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0);
  EXPECT_LE(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.4);
  EXPECT_EQ(k.K2S2, QStringLiteral("2.1E+5"));
}

// 3. A three-phase 80 kW (cos 0.85) load with 40 % harmonics on a gG 160, XLPE Cu clipped direct (C), 60 m,
// behind an extra supply cable of 50 m 95 mm² Cu multicore entered at 70 °C, supply 20 / 10 kA (R/X 0.1
// for the largest currents). The largest current at the device takes the extra cable at 20 °C and 50 Hz:
// 1.1 x 230.9 / |1.26 + j12.64 + 50 m (0.193 + j0.0707) mOhm| = 13.0 kA (the harmonics' share in its
// impedance took 7 % off it);
// at the end the cable's 60 m (50 mm²: 0.387, 70 mm²: 0.268 ohm/km) adds.
TEST_F(HandHarm, LargestFaultCurrentBehindAnExtraCableIgnoresTheHarmonics) {
  const Runuitkomst u = bereken_volledig({gG_NH, 80, 0.85, 60, 0, 20, 10, [](lijst1&, lijst2& k, lijst5& v) {
                                            VolledigeRun::zet_kabeltype(k, 100);  // XLPE Cu
                                            k.legwijze = C;
                                            k.naast_elkaar = 1;
                                            k.temp_amb = 30;
                                            k.nul = 0;
                                            k.harmonischen = 40;
                                            zet_voedingskabel_koper(v.extrakabel[1], 50, nr_van(95), 70);
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 160);
  ASSERT_TRUE(u.mm2 == 50 || u.mm2 == 70) << u.mm2;
  // Reactance of the construction (XLPE wall 1.0 mm at 50 mm², 1.1 mm at 70 and 95 mm²).
  auto X_bouw = [](double S, double wand) {
    const double d = std::sqrt(4 * S / M_PI), a = d + 2 * wand;
    return 2 * M_PI * 50 * 2e-7 * (0.25 + std::log(2 * a / d));
  };
  const cplx Zq20 = Zq(1.1, U0, 20, 0.1);
  const cplx Ze(50 * 0.193e-3, 50 * X_bouw(95, 1.1));
  const double Ik_dev = 1.1 * U0 / std::abs(Zq20 + Ze);
  EXPECT_NEAR(u.Ik_automaat, Ik_dev, 0.015 * Ik_dev);
  const cplx Zc =
      u.mm2 == 50 ? cplx(60 * 0.387e-3, 60 * X_bouw(50, 1.0)) : cplx(60 * 0.268e-3, 60 * X_bouw(70, 1.1));
  const double Ikmax = 1.1 * U0 / std::abs(Zq20 + Ze + Zc);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
}

}  // namespace
