// Whole low-voltage TN circuits (400/230 V AC) through the calculation run on the shipped data, every
// figure worked by hand:
//  - Iz: IEC 60364-5-52 Tables B.52.2 to B.52.5, ambient B.52.14, soil B.52.16, grouping B.52.17,
//    B.52.18 and B.52.20; Iz >= In (breaker) or I2 / 1.45 (gG, I2 = 1.6 In, IEC 60269-1);
//  - operating temperature Ta + (Tmax - Ta) (Ib / Iz)², conductor R20 of IEC 60228 (class 2),
//    alpha 0.00393 (Cu) and 0.00403 (Al), reactance 0.08 ohm/km (Annex G's lambda);
//  - voltage drop (Annex G): b Ib L (R cos + X sin) / U0 with b = 2 on one phase, sqrt(3) Ib ... / U
//    on three;
//  - fault currents (IEC 60909-0): c U0 / |Zq + Zc|, Zq = c U0 / I"kQ of the stated supply (on one
//    phase the loop U0 / I"kQ); the maximum at c max 1.1 (the defaults file, Table 1 LV +10 %) with
//    the supply split as a network feeder of unknown resistance (6.2: RQ = 0.1 XQ), the phase
//    conductors at 20 °C, three-phase on three phases and line-neutral on one; the smallest at c min
//    0.95, the supply split by the R/X the program proposes when none is given (3 below 6 kA, 0.5
//    from 12 to 25 kA), over line and protective conductor at the insulation's highest operating
//    temperature. The device's own resistance in each conductor is the program's estimate
//    (a 16 to 49 A breaker 5 mOhm, a 50 to 99 A one 1 mOhm, a 100 to 199 A fuse 0.2 mOhm);
//  - disconnection: IEC 60364-4-41 Table 41.1, 0.4 s for a TN final circuit at 230 V, 5 s otherwise;
//  - withstand k² S² (IEC 60364-4-43 Table 43A: PVC Cu 115, XLPE Cu 143, XLPE Al 94).
#include <cmath>
#include <complex>

#include "engine/kortsluitlus.h"
#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int mpcb_klasse10 = 39;  // MPCB class 10 (IEC 60947-4-1) of the shipped catalogue
constexpr int B2 = 4, C = 5, D = 6, EF = 7;

constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double X_km = 0.08;  // [ohm/km]

double R_hot(double R20_km, double alfa, double T) {
  return R20_km * 1e-3 * hand::heet(T, alfa);
}

constexpr auto Zq = hand::bron;

using HandLs = VolledigeRun;

// 1. Final circuit, 230 V one phase, 3.2 kW at cos 0.99: Ib = 3200 / (230 x 0.99) = 14.05 A, C16,
// Iz >= 16 A. PVC Cu 3-core in conduit on a wall (B2, two loaded: B.52.2
// 2.5 mm² 23 A, 4 mm² 30 A, 6 mm² 38 A), 35 °C (B.52.14 0.94; the program's sqrt(35/40) = 0.935),
// bunched with three other circuits (B.52.17 0.65): 2.5 mm² 23 x 0.94 x 0.65 = 14.1 A < 16, 4 mm²
// 30 x 0.935 x 0.65 = 18.24 A. T = 35 + 35 (14.05 / 18.24)² = 55.8 °C, R = 4.61 x 1.1415 = 5.262 ohm/km:
// dU = 2 x 14.05 x 30 x (5.262 x 0.99 + 0.08 x 0.141) / 1000 = 4.40 V = 1.91 %.
// Supply 6 / 3 kA: max 1.1 x 230 / |Zq (R/X 0.1) + 2 x 30 m x 4.61| = 889 A (no device resistance, as
// IEC 60909-0); smallest (R/X 3) with the C16's 2 x 5 mOhm, 0.95 x 230 / |Zq + 2 x 30 m x 4.61 x 1.1965
// (70 °C)| = 532 A, above the 160 A (10 In) of the C16's instantaneous release. k² S² = 115² x 4² =
// 211.6 kA²s. At 80 m the 4 mm² drops 5.1 % > 5 %; 6 mm² (Iz 23.1 A, 48 °C, 3.08 x 1.110 ohm/km) drops
// 2 x 14.05 x 80 x (3.419 x 0.99 + 0.08 x 0.141) / 1000 = 7.64 V = 3.32 %.
TEST_F(HandLs, FinalCircuitC16OnPvcInConduit) {
  const double Ib = 3200 / (230 * 0.99);
  const double f_amb_tabel = 0.94, f_groep = 0.65;
  struct Geval {
    double L, mm2, R20, Iz0;
    int keuze;
  };
  for (const Geval g : {Geval{30, 4, 4.61, 30, kriterium_thermisch}, Geval{80, 6, 3.08, 38, 0}}) {
    SCOPED_TRACE(g.L);
    const Runuitkomst u =
        bereken_volledig({mcb_C, 3.2, 0.99, g.L, 0, 6, 3, [](lijst1& c, lijst2& k, lijst5& v) {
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
                          }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
    EXPECT_EQ(u.In, 16);
    EXPECT_NEAR(u.I2, 1.45 * 16, 0.01);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    if (g.keuze) {
      EXPECT_EQ(u.keuze, g.keuze);
    } else {
      EXPECT_NE(u.keuze, kriterium_thermisch);
    }
    EXPECT_DOUBLE_EQ(k.f_naastelkaar, f_groep);
    EXPECT_LE(k.f_omgevingstemp, f_amb_tabel);
    EXPECT_NEAR(k.f_omgevingstemp, f_amb_tabel, 0.01);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_LE(Iz, g.Iz0 * f_amb_tabel * f_groep + 1e-9);
    EXPECT_GE(Iz, 16);
    const double T = 35 + 35 * (Ib / Iz) * (Ib / Iz);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double du = 2 * Ib * g.L * (R_hot(g.R20, 0.00393, T) * 0.99 + X_km * 1e-3 * 0.1411) / 230 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
    if (g.L == 80) {
      EXPECT_LE(k.du_over_kabel, 5.0);
      // The 4 mm² drops more than 5 %.
      const double du4 = 2 * Ib * 80 * (R_hot(4.61, 0.00393, 35 + 35 * std::pow(Ib / 18.24, 2)) * 0.99) / 230;
      EXPECT_GT(du4 * 100, 5.0);
    }
    // Maximum: line to neutral at 20 °C.
    const double R20 = 2 * g.L * g.R20 * 1e-3, X = 2 * g.L * X_km * 1e-3;
    const double Ikmax = 1.1 * 230 / std::abs(Zq(1.1, 230, 6, 0.1) + cplx(R20, X));
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
    EXPECT_NEAR(u.Ik_automaat, 6000, 60);
    // Smallest: line and protective conductor at 70 °C.
    const double Ikmin = 0.95 * 230 / std::abs(Zq(0.95, 230, 3, 3) + cplx(R20 * 1.1965 + 0.01, X));
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, Ikmin, 0.015 * Ikmin);
    EXPECT_LE(u.Ikmin, enkel_circuit.kortsluitstroom_foutstroom + 0.5);
    EXPECT_GE(u.Ikmin, 10 * 16);
    // Table 41.1: at most 0.4 s; the C16 clears at its instantaneous release.
    EXPECT_GT(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0);
    EXPECT_LE(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.4);
    EXPECT_NEAR(enkel_veiligheid.Ikafschakel, 160, 1);
    EXPECT_EQ(k.K2S2, g.mm2 == 4 ? QStringLiteral("2.1E+5") : QStringLiteral("4.8E+5"));
  }
}

// 2. Sub-main, 60 kW at cos 0.9: Ib = 96.23 A, gG 100 A NH, I2 = 160 A, Iz >= 110.3 A. XLPE Cu multicore
// on a perforated tray with five other cables touching (E): B.52.20 one tray six cables 0.76 (the
// program takes B.52.17's single layer on a perforated tray, 0.73); B.52.12 E three loaded 25 mm²
// 127 A, 35 mm² 158 A, 50 mm² 192 A: 25 mm² 127 x 0.76 = 96.5 A < 110.3, 35 mm² 158 x 0.73 = 115.3 A.
// T = 30 + 60 (96.23 / 115.3)² = 71.8 °C, R = 0.524 x 1.2035 = 0.6306 ohm/km, 80 m:
// dU = sqrt(3) x 96.23 x 80 x (0.6306 x 0.9 + 0.08 x 0.436) / 400 / 1000 = 2.01 %.
// Supply 20 / 10 kA: Zq max 1.1 x 230.9 / 20 kA = 12.70 mOhm at R/X 0.1, cable 80 x 0.524 = 41.9 mOhm at
// 20 °C and the fuse's 0.2 mOhm: 5.36 kA; smallest over line and protective core (35 mm²) at 90 °C:
// 2 x 80 x 0.524 x 1.2751 = 106.9 mOhm and Zq min 21.9 mOhm (R/X 0.5) once: 1.81 kA, far above what a
// gG 100 needs within 5 s. k² S² = 143² x 35² = 25.0 MA²s.
// At 250 m the 35 mm² drops 6.3 %; 50 mm² (140.2 A, 58.3 °C, 0.387 x 1.1504 ohm/km) 4.5 %, and its
// smallest fault current, 2 x 250 x 0.387 x 1.2751 = 246.7 mOhm of loop, is 832 A: the gG 100 clears it
// within 5 s (IEC 60269-2: 580 A at most), heating the cores from 90 °C by IEC 60949 (K 226,
// beta 234.5): (90 + 234.5) exp(I² t / (K² S²)) - 234.5.
TEST_F(HandLs, SubMainOnAPerforatedTray) {
  const double Ib = 60000 / (std::sqrt(3.0) * 400 * 0.9);
  struct Geval {
    double L, mm2, R20, Iz0;
    int keuze;
  };
  for (const Geval g : {Geval{80, 35, 0.524, 158, kriterium_thermisch},
                        Geval{250, 50, 0.387, 192, kriterium_spanningsverlies}}) {
    SCOPED_TRACE(g.L);
    const Runuitkomst u = bereken_volledig({gG_NH, 60, 0.9, g.L, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                              zet_kabeltype(k, xlpe_koper);
                                              k.legwijze = EF;
                                              k.configuratie = 4;
                                              k.naast_elkaar = 6;
                                              k.onderlinge_afstand = 0;
                                              k.aantalbanen_eronder = 0;
                                              k.temp_amb = 30;
                                            }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
    EXPECT_EQ(u.In, 100);
    EXPECT_NEAR(u.I2, 160, 0.5);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, g.keuze);
    EXPECT_LE(k.f_naastelkaar, 0.76);
    EXPECT_GE(k.f_naastelkaar, 0.73);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_NEAR(Iz, g.Iz0 * k.f_naastelkaar, 1e-6);
    EXPECT_GE(Iz, 160 / 1.45);
    const double T = 30 + 60 * (Ib / Iz) * (Ib / Iz);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double du = std::sqrt(3.0) * Ib * g.L * (R_hot(g.R20, 0.00393, T) * 0.9 + X_km * 1e-3 * 0.4359) / 4;
    EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
    EXPECT_LE(k.du_over_kabel, 5);

    const double R = g.L * g.R20 * 1e-3, X = g.L * X_km * 1e-3;
    const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, U0, 20, 0.1) + cplx(R + 0.0002, X));
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
    EXPECT_NEAR(u.Ik_automaat, 20000, 200);
    const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, U0, 10, 0.5) + cplx(2 * R * 1.2751 + 0.0004, 2 * X));
    EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5);
    const double t = enkel_circuit.kortsluitstroom_afschakeltijd;
    EXPECT_LE(t, 5);
    if (t > 0.1) {
      const double S = g.mm2;
      const double T_eind = (90 + 234.5) * std::exp(u.Ikmin * u.Ikmin * t / (226.0 * 226 * S * S)) - 234.5;
      EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltemp, T_eind, 0.5);
    }
    EXPECT_EQ(k.K2S2, g.mm2 == 35 ? QStringLiteral("2.5E+7") : QStringLiteral("5.1E+7"));
    EXPECT_EQ(k.k_kabelfaktor, QStringLiteral("143"));
  }
}

// 3. Buried feeder, 130 kW at cos 0.85: Ib = 220.75 A, gG 224 A NH, I2 = 358.4 A, Iz >= 247.2 A. XLPE Al
// multicore direct in the ground (D2, B.52.5 three loaded Al: 185 mm² 250 A, 240 mm² 290 A) at 20 °C,
// 0.7 m, 1.5 K·m/W (B.52.16 1.28; the program's ratio of the cable's to the soil's resistance gives
// less), beside one other circuit touching (B.52.18 0.75): 185 mm² 250 x 0.75 x 1.28 = 240 A < 247.2,
// 240 mm². T = 20 + 70 (220.75 / Iz)², 120 m, R20 0.125 ohm/km, X of a 240 mm² multicore 0.075 ohm/km:
// dU = sqrt(3) x 220.75 x 120 x (R x 0.85 + 0.075 x 0.527) / 400 = about 1.9 %.
// The fault currents, on a supply that is mostly reactance, take the construction's reactance,
// ω 2·10⁻⁷ (0.25 + ln(2 s / d)) with d = 17.48 mm (round) and s = d + 2 x 1.7 mm of insulation
// (IEC 60502-1) = 20.88 mm: 0.0704 ohm/km.
// Supply 20 / 10 kA: max at R/X 0.1 1.1 x 230.9 / |Zq + 120 m x (0.125 + j0.0704)| = 9.54 kA; smallest
// (R/X 0.5) over line and protective core at 90 °C (x 1.2821): 3.62 kA. k² S² = 94² x 240² = 509 MA²s;
// the end temperature by IEC 60949 (K 148, beta 228) after 3.62 kA for the fuse's time.
TEST_F(HandLs, BuriedAluminiumFeeder) {
  const double Ib = 130000 / (std::sqrt(3.0) * 400 * 0.85);
  const Runuitkomst u = bereken_volledig({gG_NH, 130, 0.85, 120, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            zet_kabeltype(k, xlpe_aluminium);
                                            k.legwijze = D;
                                            k.grondkabel_is_in_buis = false;
                                            k.meerderebuizenindegrond = false;
                                            k.temp_amb = 20;
                                            k.grondweerstand_d = 1.5;
                                            k.grondkabeldiepte = 0.7;
                                            k.naast_elkaar = 2;
                                            k.onderlinge_afstand = 0;
                                            k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
                                          }});
  ASSERT_FALSE(u.afbreken);
  // The tip to lay the cables apart.
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("rather large cable size")));
  test_presenter().meldingen.clear();
  const lijst2& k = enkel_kabel;
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
  EXPECT_EQ(u.In, 224);
  EXPECT_NEAR(u.I2, 1.6 * 224, 0.5);
  EXPECT_EQ(u.mm2, 240);
  EXPECT_EQ(u.parallel, 1);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_DOUBLE_EQ(k.f_naastelkaar, 0.75);
  EXPECT_LE(k.f_grondweerstand, 1.28);
  EXPECT_DOUBLE_EQ(k.f_gronddiepte, 1.0);
  EXPECT_DOUBLE_EQ(k.f_omgevingstemp, 1.0);
  const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_NEAR(Iz, 290 * 0.75 * k.f_grondweerstand, 1e-6);
  EXPECT_GE(Iz, 358.4 / 1.45);
  const double T = 20 + 70 * (Ib / Iz) * (Ib / Iz);
  EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
  const double sin = std::sqrt(1 - 0.85 * 0.85);
  const double X_240 = 0.075e-3;
  const double du = std::sqrt(3.0) * Ib * 120 * (R_hot(0.125, 0.00403, T) * 0.85 + X_240 * sin) / 4;
  EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);

  const double R = 120 * 0.125e-3, X = 120 * 0.0704e-3;
  const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, U0, 20, 0.1) + cplx(R, X));
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
  const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, U0, 10, 0.5) + cplx(2 * R * 1.2821, 2 * X));
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.015 * Ikmin);
  const double t = enkel_circuit.kortsluitstroom_afschakeltijd;
  EXPECT_GT(t, 0);
  EXPECT_LE(t, 5);
  EXPECT_EQ(k.K2S2, QStringLiteral("5.1E+8"));
  EXPECT_EQ(k.k_kabelfaktor, QStringLiteral("94"));
  const double T_eind = (90 + 228) * std::exp(u.Ikmin * u.Ikmin * t / (148.0 * 148 * 240 * 240)) - 228;
  EXPECT_NEAR(enkel_circuit.kortsluitstroom_afschakeltemp, T_eind, 0.5);
}

// 4. Motor, 22 kW IE3 4-pole direct on line: eta 93.0 % (IEC 60034-30-1), the program's cos 0.82:
// Ib = 22000 / (0.930 x 0.82 x 692.8) = 41.64 A; started at 7 In = 291.5 A with the locked-rotor cos
// 0.41. MPCB class 10 of 50 A, I2 = 1.2 x 50 = 60 A (IEC 60947-4-1), Iz >= 50 A. XLPE Cu multicore
// clipped direct (C, B.52.5: 6 mm² 52 A, 16 mm² 96 A, 25 mm² 119 A), 60 m, supply 20 / 10 kA.
// Starting drop of 16 mm² at T = 30 + 60 (41.64 / 96)² = 41.3 °C (R 1.15 x 1.0836 = 1.2461 ohm/km):
// sqrt(3) x 291.5 x 60 x (1.2461 x 0.41 + 0.08 x 0.912) / 400 / 1000 = 4.42 %. With 4 % allowed,
// 25 mm² (T 37.4 °C, 0.727 x 1.0683 ohm/km): 2.96 %, the starting drop decides.
// Fault currents of the cable laid: 16 mm² max (R/X 0.1) 1.1 x 230.9 / |Zq + 60 m x (1.15 + j0.08)| =
// 3.51 kA, smallest (R/X 0.5, 90 °C, with the MPCB's 2 x 1 mOhm) 1.15 kA; 25 mm² 5.28 kA and 1.73 kA.
// Before, the 25 mm² the starting drop chose kept the 16 mm²'s largest and smallest currents: a largest
// current at the end a third below IEC 60909-0's, which the cable and whatever is fed from its end must
// withstand.
TEST_F(HandLs, DirectOnLineMotorStartingDrop) {
  const double Ib = 22000 / (0.930 * 0.82 * std::sqrt(3.0) * 400), Ia = 7 * Ib;
  const double sin_a = std::sqrt(1 - 0.41 * 0.41);
  auto motor = [](double dumax_start) {
    return [dumax_start](lijst1& c, lijst2& k, lijst5& v) {
      hand::standaardmotor(c, v, circuit_motor_direct, 7);
      zet_kabeltype(k, xlpe_koper);
      k.legwijze = C;
      k.naast_elkaar = 1;
      k.temp_amb = 30;
      k.dumax_motor_start = dumax_start;
      k.doeGeen_dumax_motor_start = false;
    };
  };
  struct Geval {
    double dumax_start, mm2, R20, Iz0;
  };
  for (const Geval g : {Geval{15, 16, 1.15, 96}, Geval{4, 25, 0.727, 119}}) {
    SCOPED_TRACE(g.dumax_start);
    const Runuitkomst u = bereken_volledig({mpcb_klasse10, 22, 0.85, 60, 0, 20, 10, motor(g.dumax_start)});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.005 * Ib);
    EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), Ia, 0.005 * Ia);
    EXPECT_EQ(u.In, 50);
    EXPECT_NEAR(u.I2, 60, 0.5);
    EXPECT_EQ(u.mm2, g.mm2);
    if (g.dumax_start < 5) {
      EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
      EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("dU while starting"))) << u.s_keuze.toStdString();
    }
    EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz0, 1e-6);
    const double T = 30 + 60 * (Ib / g.Iz0) * (Ib / g.Iz0);
    EXPECT_NEAR(k.kbl_adertemp, T, 0.6);
    const double R = R_hot(g.R20, 0.00393, T), X = X_km * 1e-3;
    const double du = std::sqrt(3.0) * Ib * 60 * (R * 0.82 + X * std::sqrt(1 - 0.82 * 0.82)) / 4;
    EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);
    const double du_start = std::sqrt(3.0) * Ia * 60 * (R * 0.41 + X * sin_a) / 4;
    EXPECT_NEAR(k.du_over_kabel_tijdens_motor_start, du_start, 0.015 * du_start);
    EXPECT_LE(k.du_over_kabel_tijdens_motor_start, g.dumax_start);

    const double Rc = 60 * g.R20 * 1e-3, Xc = 60 * X;
    const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, U0, 20, 0.1) + cplx(Rc, Xc));
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
    const double Ikmin = 0.95 * U0 / std::abs(Zq(0.95, U0, 10, 0.5) + cplx(2 * Rc * 1.2751 + 0.002, 2 * Xc));
    EXPECT_NEAR(enkel_circuit.kortsluitstroom_foutstroom, Ikmin, 0.015 * Ikmin);
    EXPECT_LE(u.Ikmin, enkel_circuit.kortsluitstroom_foutstroom + 0.5);
    // Not a final circuit of 32 A or less: 5 s.
    EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5);
    EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 5);
  }
}

// 5. A weak supply given by its short-circuit current, R/X left to the program: the largest currents take
// the network feeder of IEC 60909-0, 6.2, RQ = 0.1 XQ, XQ = 0.995 ZQ, whatever the voltage.
// 3 / 1.5 kA, 2 kW at cos 0.9 on a C10 (Ib 3.2 A), 7 m of 1.5 mm² Cu (12.1 ohm/km at 20 °C):
//   ZQ = 1.1 x 230.94 / 3000 = 84.68 mOhm, XQ 84.26, RQ 8.43 mOhm; cable 84.7 + j0.56 mOhm;
//   far end 1.1 U0 / |93.13 + j84.82 mOhm| = 254.03 / 0.12596 = 2017 A.
// The proposal by level (R/X 6 up to 3 kA) gave |168.2 + j14.5 mOhm|, 1504 A: a quarter low.
TEST_F(HandLs, WeakSupplyTakesTheNetworkFeedersRatioForTheLargestCurrent) {
  const Runuitkomst u = bereken_volledig({mcb_C, 2, 0.9, 7, 0, 3, 1.5, [](lijst1& c, lijst2& k, lijst5&) {
                                            c.RX_is_standaard = true;
                                            c.RX = 0;
                                            xlpe_koper_op_c(k);
                                          }});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, 1.5);
  EXPECT_NEAR(u.Ik_automaat, 3000, 30);
  const double Ikmax = 1.1 * U0 / std::abs(Zq(1.1, U0, 3, 0.1) + cplx(7 * 12.1e-3, 7 * X_km * 1e-3));
  EXPECT_NEAR(Ikmax, 2017, 1);
  EXPECT_NEAR(u.Ikmax, Ikmax, 0.015 * Ikmax);
}

}  // namespace
