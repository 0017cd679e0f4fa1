// Medium-voltage cables against IEC 60502-2:2005 Annex B (Tables B.2 and B.6: XLPE copper at 90 °C,
// calculated for 6/10 kV and holding from 3.6/6 to 18/30 kV; air 30 °C; ground 20 °C, 1.5 K·m/W,
// 0.8 m; single cores with their screens bonded at both ends), the voltage factor c of IEC 60909-0
// Table 1 above 1 kV, and the temperatures of IEC 60502-2 Table 3.
#include <cmath>
#include <complex>
#include <iterator>

#include "engine/belastbaarheid.h"
#include "engine/kortsluitstromen.h"
#include "engine/voedingsimpedantie.h"
#include "helpers/materialen.h"
#include "middenspanning_normtabel.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "volledige_run.h"

namespace {

using namespace middenspanning_norm;

// Catalogue serial numbers: N2XSY 6/10 kV (single-core), N2XSEY 6/10 kV (three-core), the general MV
// types XLPE, EPR and HEPR.
constexpr int enkelader_6_10kV = 2100;
constexpr int drieader_6_10kV = 2104;
constexpr int mv_xlpe = 200;
constexpr int mv_epr = 202;
constexpr int mv_hepr = 206;

class MiddenspanningNorm : public VolledigeRun {
 protected:
  // A cable of the standard's own conditions in the laying l, screens bonded at both ends.
  lijst2 kabel(Legging l) {
    lijst2 k = enkel_kabel;
    zet_kabeltype(k, l >= drie_grond ? drieader_6_10kV : enkelader_6_10kV);
    leg_als_norm(k, l);
    return k;
  }
  lijst1 circuit(int Unet) {
    lijst1 c = enkel_circuit;
    c.fasen_is_3 = true;
    c.acdc_is_ac = true;
    c.Unet = Unet;
    return c;
  }
  double Iz(const lijst2& k, double mm2, int Unet = 10000) {
    return middenspanning_norm::Iz(k, enkel_circuit, enkel_veiligheid, mm2, Unet);
  }
};

// Where the size factor over the low-voltage tables gave more than the standard's table, its value
// holds. Before: 16 mm² single cores in air 107 x 1.207 = 129.1 A in trefoil and 144.3 x 1.066 = 153.8 A
// flat spaced; three-core cables in air took the single-core factor, 95 mm² 298 x 1.091 = 325.1 A,
// 16 mm² 100 x 1.207 = 120.7 A; 25 mm² in trefoil at 20 kV 162.9 + 2 = 164.9 A; three-core 400 mm² in
// the ground 497 x 0.93 x 1.2127 x 0.988 = 553.8 A; the default screens (cross-bonded) did not change
// the 16 mm² trefoil, whose screen loss is nil.
TEST_F(MiddenspanningNorm, CapacityAtMostTheStandardsTable) {
  const struct {
    Legging l;
    double mm2;
    int Unet;
    bool beide_zijden;
    double I;
  } gevallen[] = {{lucht_driehoek, 16, 10000, true, 125},      {lucht_plat_afstand, 16, 10000, true, 150},
                  {lucht_driehoek, 16, 10000, false, 125},     {drie_lucht, 95, 10000, true, 307},
                  {drie_lucht_gewapend, 95, 10000, true, 304}, {drie_lucht, 16, 10000, true, 110},
                  {lucht_driehoek, 25, 20000, true, 163},      {drie_grond, 400, 10000, false, 541}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "laying " << g.l << ", " << g.mm2 << " mm², " << g.Unet << " V");
    lijst2 k = kabel(g.l);
    k.MS_afgeschermd_nietcrossbonding = g.beide_zijden;
    EXPECT_NEAR(Iz(k, g.mm2, g.Unet), g.I, 1e-9);
  }
}

// Every size and laying of the two tables, from 3.6/6 to 18/30 kV (the voltage steps included): never
// above the standard's value at its own conditions.
TEST_F(MiddenspanningNorm, NoLayingOrVoltageExceedsTheTable) {
  for (const int Unet : {6000, 10000, 20000, 30000}) {
    for (int l = grond_driehoek; l <= drie_lucht_gewapend; ++l) {
      for (const Normrij& r : norm) {
        SCOPED_TRACE(testing::Message() << "laying " << l << ", " << r.mm2 << " mm², " << Unet << " V");
        EXPECT_LE(Iz(kabel(Legging(l)), r.mm2, Unet), r.I[l] + 1e-9);
      }
    }
  }
}

// Away from the reference ambient the table holds with the factors of IEC 60502-2 Tables B.10 (air) and
// B.11 (ground), for 90 °C the square root of (90 - θ) / (90 - θref): air 20 °C 1.08, 40 °C 0.91, 50 °C
// 0.82; ground 10 °C 1.07, 25 °C 0.96, 30 °C 0.93.
TEST_F(MiddenspanningNorm, AmbientTemperatureFactorsOfTheStandard) {
  constexpr int grond_T[] = {10, 25, 30}, lucht_T[] = {20, 40, 50};
  for (int l = grond_driehoek; l <= drie_lucht_gewapend; ++l) {
    lijst2 k = kabel(Legging(l));
    const bool grond = k.legwijze == D;
    for (int n = 0; n < 3; ++n) {
      const int T = grond ? grond_T[n] : lucht_T[n];
      k.temp_amb = T;
      const double f = std::sqrt((90.0 - T) / (90.0 - (grond ? 20 : 30)));
      for (const Normrij& r : norm) {
        SCOPED_TRACE(testing::Message() << "laying " << l << ", " << T << " °C, " << r.mm2 << " mm²");
        EXPECT_LE(Iz(k, r.mm2), r.I[l] * f + 1e-9);
      }
    }
  }
}

// Away from 0.8 m the table holds with the depth factors of IEC 60502-2 Table B.12 (direct burial; single
// cores up to 185 mm², above, three-core cables). The program's own curve, (0.946917 - 0.087470 ln d) /
// (0.946917 - 0.087470 ln 0.8), gives 1.026 at 0.6 m (the depth the ground defaults set) and 1.043 at
// 0.5 m: 16 mm² single cores laid flat at 30 kV, at the table's 113 A at 0.8 m, got 115.9 A at 0.6 m
// where 113 x 1.02 = 115.3 A.
TEST_F(MiddenspanningNorm, DepthFactorsOfTheStandard) {
  constexpr double diepte[] = {0.5, 0.6, 0.7, 1.0, 1.5, 1.75, 2.0, 3.0};
  constexpr double tot_185[] = {1.04, 1.02, 1.01, 0.98, 0.95, 0.94, 0.93, 0.90};
  constexpr double boven_185[] = {1.06, 1.04, 1.02, 0.97, 0.93, 0.91, 0.90, 0.86};
  constexpr double drieaderig[] = {1.04, 1.03, 1.015, 0.98, 0.95, 0.94, 0.93, 0.90};
  for (const int Unet : {6000, 10000, 20000, 30000}) {
    for (const Legging l : {grond_driehoek, grond_plat, drie_grond, drie_grond_gewapend}) {
      lijst2 k = kabel(l);
      for (int n = 0; n < int(std::size(diepte)); ++n) {
        k.grondkabeldiepte = diepte[n];
        for (const Normrij& r : norm) {
          const double f = l >= drie_grond ? drieaderig[n] : r.mm2 > 185 ? boven_185[n] : tot_185[n];
          SCOPED_TRACE(testing::Message()
                       << "laying " << l << ", " << diepte[n] << " m, " << r.mm2 << " mm², " << Unet << " V");
          EXPECT_LE(Iz(k, r.mm2, Unet), r.I[l] * f + 1e-9);
        }
      }
    }
  }
  lijst2 k = kabel(grond_plat);
  k.grondkabeldiepte = 0.6;
  EXPECT_NEAR(Iz(k, 16, 30000), 113 * 1.02, 1e-6);
}

// In soil drier than 1.5 K·m/W the table holds with the soil factor of the standard's single cores, worked
// by IEC 60287-1-1 / 60287-2-1 for its 6/10 kV model cable at 0.8 m (no dielectric loss at 10 kV):
// I(rho)/I(1.5) = sqrt((T1 + (1 + λ1)(T3 + T4(1.5))) / (T1 + (1 + λ1)(T3 + T4(rho)))), T1 the XLPE wall with
// its semiconducting layers (3.5 K·m/W), T3 the sheath 0.035 D + 1 mm, T4 of three single cores flat and
// touching rho (0.475 ln 2u - 0.346). 16 mm² flat: T1 0.611, T3 0.107, T4(1.5) 3.211 K·m/W (the rating
// √(70 / (R90 ΣT)) = 112.7 A against the table's 113 A); 0.887 at 2 K·m/W and 0.805 at 2.5, where the
// program's own curve kept 0.900 and 0.824 of its value at 1.5 (at 2.5 K·m/W 92.5 A against 113 x 0.805 =
// 90.9 A).
TEST_F(MiddenspanningNorm, DrySoilTakesTheSoilFactorOfTheStandardsSingleCores) {
  const struct {
    double mm2, rho, f;
  } gevallen[] = {
      {16, 2.0, 0.8865}, {16, 2.5, 0.8045}, {16, 3.0, 0.7418}, {50, 2.5, 0.7977}, {240, 2.5, 0.7898}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.mm2 << " mm², " << g.rho << " K·m/W");
    const double tabel = [&] {
      for (const Normrij& r : norm)
        if (r.mm2 == g.mm2) return r.I[grond_plat];
      return 0.0;
    }();
    lijst2 k = kabel(grond_plat);
    const double I_ref = Iz(k, g.mm2);
    k.grondweerstand_d = g.rho;
    const double I = Iz(k, g.mm2);
    // The hand figures to four places.
    EXPECT_LE(I, tabel * (g.f + 5e-5));
    // Not crudely below it either.
    EXPECT_GE(I / I_ref, 0.97 * g.f);
  }
}

// Circuits side by side in the ground hold the table with the grouping of the standard's cables, worked
// by IEC 60287-2-1 for its 6/10 kV model cables at 0.8 m and 1.5 K·m/W: each cable of the other circuits
// adds its loss times rho / 2π ln(d' / d) (d' the distance to its image above the ground) to the hottest
// cable, F = √(T / (T + (1 + λ1) ΣΔT4)), T = T1 + (1 + λ1)(T3 + T4). 16 mm² flat (De 17.3 mm; T 0.611 +
// 0.107 + 3.211 = 3.929 K·m/W), three circuits 0.25 m apart: the middle one's outer cable sees Σ ln(d'/d)
// = 10.130, ΣΔT4 = 1.5 / 2π x 10.130 x 1.003 = 2.425, F = √(3.929 / 6.354) = 0.786, where the ground
// table's 0.80 kept 0.794 of the table's 113 A. Touching circuits keep the ground table (under these).
TEST_F(MiddenspanningNorm, CircuitsSideBySideInTheGroundTakeTheStandardsCables) {
  const struct {
    Legging l;
    double mm2;
    int n, afstand;
    double F;
  } gevallen[] = {{grond_plat, 16, 3, 3, 0.7863},  {grond_plat, 16, 3, 4, 0.8421},
                  {grond_plat, 50, 3, 2, 0.7323},  {drie_grond, 50, 3, 3, 0.7754},
                  {drie_grond, 240, 3, 4, 0.8181}, {grond_plat, 16, 2, 0, 0.7627}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "laying " << g.l << ", " << g.mm2 << " mm², " << g.n
                                    << " circuits, spacing " << g.afstand);
    const double tabel = [&] {
      for (const Normrij& r : norm)
        if (r.mm2 == g.mm2) return r.I[g.l];
      return 0.0;
    }();
    lijst2 k = kabel(g.l);
    k.naast_elkaar = g.n;
    k.onderlinge_afstand = g.afstand;
    const double I = Iz(k, g.mm2);
    // The hand figures to four places.
    EXPECT_LE(I, tabel * (g.F + 5e-5));
    EXPECT_GE(I, 0.97 * tabel * g.F);
  }
}

// Both together, in dry soil and beside other circuits: the other circuits' losses heat the hottest cable
// through the same soil, so their ΔT4 grows with rho as the cable's own T4 does (IEC 60287-2-1), F =
// √(T / (T1 + T3 + (T4 + ΣΔT4) rho / 1.5)) with the figures above. 16 mm² flat, three circuits 0.25 m apart,
// 2.5 K·m/W: √(3.929 / (0.611 + 0.107 + (3.211 + 2.425) x 2.5 / 1.5)) = 0.6233, where the two bounds apart
// (0.786 at 1.5 K·m/W times 0.805) kept 0.6326: 71.5 A of the table's 113 A where 70.4 A holds.
TEST_F(MiddenspanningNorm, DrySoilAndCircuitsSideBySideTogether) {
  const struct {
    double mm2;
    int n, afstand;
    double rho, F;
  } gevallen[] = {{16, 3, 3, 2.5, 0.6233}, {16, 3, 4, 2.0, 0.7414}, {50, 3, 2, 3.0, 0.5280},
                  {16, 2, 0, 2.5, 0.6038}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.mm2 << " mm², " << g.n << " circuits, spacing " << g.afstand << ", "
                                    << g.rho << " K·m/W");
    const double tabel = [&] {
      for (const Normrij& r : norm)
        if (r.mm2 == g.mm2) return r.I[grond_plat];
      return 0.0;
    }();
    lijst2 k = kabel(grond_plat);
    k.naast_elkaar = g.n;
    k.onderlinge_afstand = g.afstand;
    k.grondweerstand_d = g.rho;
    const double I = Iz(k, g.mm2);
    EXPECT_LE(I, tabel * (g.F + 5e-5));
    EXPECT_GE(I, 0.97 * tabel * g.F);
  }
}

// A medium-voltage cable in any other method in air takes no more than in free air: three-core 50 mm²
// on a wall (method C) at 20 kV had 179 x 1.14 + 2 = 206.1 A, above the 205 A of B.6 in free air.
TEST_F(MiddenspanningNorm, OtherMethodsInAirStayBelowFreeAir) {
  lijst2 k = kabel(drie_lucht);
  for (const int methode : {1, 3, 5}) {
    k.legwijze = methode;
    EXPECT_LE(Iz(k, 50, 20000), 205 + 1e-9) << "method " << methode;
  }
}

// IEC 60502-2 Table 3: XLPE, EPR and HEPR at most 90 °C in service and 250 °C in a short circuit. The
// general HEPR type ran at 120 °C before, its capacity that of a 120 °C insulation. At 90 °C its table
// capacity is XLPE's: B.2 in trefoil in air, 95 mm² 361 A.
TEST_F(MiddenspanningNorm, MediumVoltageInsulationsAtNinetyDegrees) {
  for (const int serienr : {mv_xlpe, mv_epr, mv_hepr}) {
    lijst2 k = kabel(lucht_driehoek);
    zet_kabeltype(k, serienr);
    const int type = k.kabeltype_volgnr;
    EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[type], 90) << serienr;
    EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[type], 250) << serienr;
    EXPECT_LE(Iz(k, 95), 361 + 1e-9) << serienr;
    // IEC 60364-4-43 Table 43A, thermosetting copper (90 °C to 250 °C).
    EXPECT_EQ(geef_k_factor_norm(type, 95), 143) << serienr;
  }
}

// IEC 60909-0 Table 1 above 1 kV: c max 1.10 and c min 1.00, whatever the low-voltage settings say.
// 10 kV over 0.5 + j1 ohm: I"k3 max = 1.10 x 10000 / (√3 x 1.118) = 5680.3 A, I"k3 min 5163.9 A.
TEST_F(MiddenspanningNorm, VoltageFactorAboveOneKilovolt) {
  // The settings and the fault kind are shared: put back as found.
  struct Bewaard {
    decltype(rekenparameters) parameters = rekenparameters;
    int keuze = keuze_drie_twee_fasen_kortsluiting;
    ~Bewaard() {
      rekenparameters = parameters;
      keuze_drie_twee_fasen_kortsluiting = keuze;
    }
  } bewaard;
  rekenparameters.spanningsfactor_c_max = 1.05;
  rekenparameters.spanningsfactor_c_min_ls = 0.95;
  lijst1 c = circuit(10000);
  c.keuze_kortsluitvermogen_voeding = 0;
  c.kortsluit_spanningsdaling_voeding = 0;
  c.incl_terugwerking_en_nauwkeurigheidspanning = false;
  const double Z = std::hypot(0.5, 1.0);
  const double Ik3 = 10000 / (std::sqrt(3.0) * Z);
  bereken_kortsluitstromen(1, 0, QString(), 0.5, 1.0, true, 0, c, enkel_kabel, enkel_veiligheid, false, 1);
  EXPECT_NEAR(c.kortsluitstroom_max_symmetrisch, 1.10 * Ik3, 1e-6);
  EXPECT_NEAR(c.kortsluitstroom_max_asymmetrisch_2, 1.10 * 10000 / (2 * Z), 1e-6);
  keuze_drie_twee_fasen_kortsluiting = 3;
  EXPECT_NEAR(bereken_kortsluitstromen(1, 0, QString(), 0.5, 1.0, false, 0, c, enkel_kabel, enkel_veiligheid,
                                       false, 1),
              Ik3, 1e-6);
}

// IEC 60909-0, 6.2: a network feeder whose resistance is not known takes RQ = 0.1 XQ, XQ = 0.995 ZQ, for the
// largest currents. 10 kV, I"kQ 14.434 kA (250 MVA): ZQ = 1.10 x 10000 / (√3 x 14434) = 0.4400 ohm, XQ
// 0.4378, RQ 0.0438; over 1.5 km of 0.5805 + j0.1875 ohm the far end gets 1.10 x 5773.5 / |0.6243 +
// j0.6253| = 7188 A, where the proposal by level R/X 0.5 gave 6.5 kA. A low-voltage feeder takes the same
// ratio: 400 V, 20 kA, ZQ = 1.1 x 230.94 / 20000 = 12.70 mOhm, XQ 12.64, RQ 1.26 mOhm. The smallest keep
// the proposal (the safe side) at either voltage.
TEST_F(MiddenspanningNorm, NetworkFeederTakesTheStandardsRatioForTheLargestCurrents) {
  auto bron = [this](int Unet, double kA, bool maximum) {
    lijst1 c = circuit(Unet);
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max_onbegrensd = c.kortsluitvermogen_voeding_min_onbegrensd = kA;
    c.RX_is_standaard = true;
    double R = 0, X = 0, du = 0, rx = 0;
    bool rx_std = false, afbreken = false;
    bereken_voedingsimpedantie(1, 0, QString(), 0, 0, false, maximum, R, X, c, enkel_kabel, enkel_veiligheid,
                               du, du, du, du, du, du, du, du, du, rx_std, rx, false, false, true, afbreken);
    EXPECT_FALSE(afbreken);
    return std::complex<double>(R, X);
  };
  const std::complex<double> Zq = bron(10000, 14.434, true);
  const double Z = 1.10 * 10000 / (std::sqrt(3.0) * 14434);
  EXPECT_NEAR(std::abs(Zq), Z, 1e-4);
  EXPECT_NEAR(Zq.imag(), 0.995 * Z, 1e-4);
  EXPECT_NEAR(Zq.real(), 0.1 * Zq.imag(), 1e-6);
  const double Ik = 1.10 * 10000 / std::sqrt(3.0) / std::abs(Zq + std::complex<double>(0.5805, 0.1875));
  EXPECT_NEAR(Ik, 7188, 5);
  const std::complex<double> Zq_min = bron(10000, 14.434, false);
  EXPECT_GT(Zq_min.real(), 0.1 * Zq_min.imag());
  const std::complex<double> Zq_ls = bron(400, 20, true);
  EXPECT_NEAR(std::abs(Zq_ls), 1.1 * 400 / std::sqrt(3.0) / 20000, 1e-7);
  EXPECT_NEAR(Zq_ls.imag(), 0.995 * std::abs(Zq_ls), 1e-6);
  EXPECT_NEAR(Zq_ls.real(), 0.1 * Zq_ls.imag(), 1e-8);
  const std::complex<double> Zq_ls_min = bron(400, 20, false);
  EXPECT_GT(Zq_ls_min.real(), 0.1 * Zq_ls_min.imag());
}

}  // namespace
