// What must hold for every low-voltage AC circuit the input check lets through, over a few thousand circuits
// drawn with a fixed seed and run whole as the Calculate button runs them. For each circuit that ends with a
// result (no abort, no message of the program's own):
//  - IEC 60364-4-43, 433.1: Ib <= In <= n Iz and I2 <= 1.45 n Iz, I2 1.6 In of a gG fuse-link from 16 A
//    (IEC 60269-1 Table 2: 1.9 In from 4 A), 1.45 In of a breaker (IEC 60898-1); Iz the table current times
//    the factors the results show;
//  - the drop within the limit and equal to IEC 60364-5-52 Annex G, √3 Ib L (R cos φ + X sin φ) / n / U on
//    three phases, 2 Ib L (...) / n / U0 on one, R of IEC 60228 at the shown conductor temperature θa +
//    (θmax - θa) (Ib / n Iz)² (copper α 0.00393, aluminium 0.00403), X 0.05 to 0.25 mOhm/m;
//  - the withstand at the origin's largest current, k² S² >= I² t (434.5.2, k of Table 43A: copper PVC 115,
//    XLPE 143, aluminium PVC 76, XLPE 94), and the disconnection at the far end's smallest current (Table
//    41.1, 411.3.2): a breaker's upper magnetic edge 5, 10 or 20 In where 0.4 s is asked;
//  - the smallest size: the next smaller one forced at the same count does not do;
//  - no figure not a number, infinite or negative; a second run gives the same records, and so does a run
//    after the project was saved and opened again (the file keeps the inputs, not the results).
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/melding.h"
#include "engine/belastbaarheid.h"
#include "engine/invoercontrole.h"
#include "engine/kortsluitvastheid.h"
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"
#include "rekenrun.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double wortel3 = 1.7320508075688772;
constexpr int mcb_D = 24;
constexpr int xlpe_koper = 100, xlpe_aluminium = 102, pvc_koper = 118, pvc_aluminium = 120;

double r20(double mm2, bool koper) {
  return hand::r20_ohm_km(mm2, koper);
}

struct Kring {
  bool driefase;
  int kabeltype;
  bool een_aderig;
  int legwijze, configuratie;
  bool plat, op_afstand;
  int naast;
  int temp;
  double rho_grond, diepte;
  double L, kW, cosphi;
  int type;
  int eindgroep;
  double kA_max, kA_min, RX;
  double dumax;

  bool koper() const { return kabeltype == xlpe_koper || kabeltype == pvc_koper; }
  bool xlpe() const { return kabeltype == xlpe_koper || kabeltype == xlpe_aluminium; }
  bool automaat() const { return type == mcb_B || type == mcb_C || type == mcb_D; }
  std::string tekst() const {
    char b[512];
    std::snprintf(
        b, sizeof b,
        "%s %s %s %s method %d config %d flat %d spaced %d, %d side by side, %d °C (soil %.1f K·m/W, "
        "%.2f m), %.1f m, %.3f kW cos %.2f, device %d final %d, supply %.2f / %.2f kA R/X %.2f, "
        "drop %.1f %%",
        driefase ? "400 V 3-phase" : "230 V 1-phase", koper() ? "Cu" : "Al", xlpe() ? "XLPE" : "PVC",
        een_aderig ? "single cores" : "multicore", legwijze, configuratie, plat, op_afstand, naast, temp,
        rho_grond, diepte, L, kW, cosphi, type, eindgroep, kA_max, kA_min, RX, dumax);
    return b;
  }
};

Kring trek(std::mt19937& g) {
  auto uit = [&g](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(g)); };
  auto tussen = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  auto log_tussen = [&](double a, double b) { return std::exp(tussen(std::log(a), std::log(b))); };
  Kring k{};
  k.driefase = uit(3) != 0;
  const int typen[] = {xlpe_koper, pvc_koper, xlpe_aluminium, pvc_aluminium};
  k.kabeltype = typen[uit(4)];
  k.een_aderig = uit(4) == 0;
  k.configuratie = 1;
  if (k.een_aderig) {
    // B1 in a conduit, C clipped, D in the ground, F touching (trefoil or flat), G spaced.
    switch (uit(5)) {
      case 0:
        k.legwijze = legwijze_B1;
        break;
      case 1:
        k.legwijze = legwijze_C;
        break;
      case 2:
        k.legwijze = legwijze_D_grond;
        break;
      case 3:
        k.legwijze = legwijze_EF;
        k.configuratie = 5;
        k.plat = uit(2) == 0;
        break;
      default:
        k.legwijze = legwijze_EF;
        k.configuratie = 5;
        k.plat = true;
        k.op_afstand = true;
        break;
    }
  } else {
    const int methoden[] = {legwijze_A1, legwijze_A2,      legwijze_B1, legwijze_B2,
                            legwijze_C,  legwijze_D_grond, legwijze_EF};
    k.legwijze = methoden[uit(7)];
    if (k.legwijze == legwijze_EF) k.configuratie = 4 + uit(2);
  }
  k.naast = 1 + uit(9);
  const bool grond = k.legwijze == legwijze_D_grond;
  k.temp = grond ? 10 + 5 * uit(5) : 10 + 5 * uit(9);
  k.rho_grond = grond ? 1.0 + 0.5 * uit(5) : 2.5;
  k.diepte = grond ? 0.5 + 0.25 * uit(4) : 0.7;
  k.L = std::round(log_tussen(1, 500) * 10) / 10;
  k.kW = std::round(log_tussen(0.3, k.driefase ? 300 : 30) * 1000) / 1000;
  k.cosphi = std::round(tussen(0.7, 1.0) * 100) / 100;
  const double U = k.driefase ? wortel3 * 400 : 230;
  const double Ib = k.kW * 1000 / (U * k.cosphi);
  const int typen_klein[] = {mcb_B, mcb_C, mcb_D, gG_D, gG_NH};
  k.type = Ib < 55 ? typen_klein[uit(5)] : gG_NH;
  k.eindgroep = k.automaat() || Ib < 32 ? uit(3) : 0;
  const double sterkte[] = {3.6, 6, 10, 16, 25, 50};
  k.kA_max = sterkte[uit(6)];
  k.kA_min = std::round(k.kA_max * tussen(0.5, 0.9) * 100) / 100;
  k.RX = uit(2) == 0 ? 0 : std::round(tussen(0.1, 0.6) * 100) / 100;
  k.dumax = 3 + uit(11) * 0.5;
  return k;
}

// IEC 60364-5-52 Table B.52.14 (air, 10 to 50 °C) and B.52.15 (ground, 10 to 30 °C) by 5 K steps.
double f_temp_norm(bool grond, bool xlpe, int T) {
  static const double lucht_pvc[] = {1.22, 1.17, 1.12, 1.06, 1.00, 0.94, 0.87, 0.79, 0.71};
  static const double lucht_xlpe[] = {1.15, 1.12, 1.08, 1.04, 1.00, 0.96, 0.91, 0.87, 0.82};
  static const double grond_pvc[] = {1.10, 1.05, 1.00, 0.95, 0.89};
  static const double grond_xlpe[] = {1.07, 1.04, 1.00, 0.96, 0.93};
  const int i = (T - 10) / 5;
  return grond ? (xlpe ? grond_xlpe : grond_pvc)[i] : (xlpe ? lucht_xlpe : lucht_pvc)[i];
}

// The largest grouping factor of n circuits as drawn (n 1..9): multicore bunched (B.52.17 row 1), on a
// perforated tray or a ladder (rows 4 and 5), touching in the ground (B.52.18, nil clearance); single
// cores no more than 1.
double f_groep_norm(const Kring& k) {
  static const double gebundeld[] = {1.00, 0.80, 0.70, 0.65, 0.60, 0.57, 0.54, 0.52, 0.50};
  static const double geperforeerd[] = {1.00, 0.88, 0.82, 0.77, 0.75, 0.73, 0.73, 0.72, 0.72};
  static const double ladder[] = {1.00, 0.87, 0.82, 0.80, 0.80, 0.79, 0.79, 0.78, 0.78};
  static const double grond[] = {1.00, 0.75, 0.65, 0.60, 0.55, 0.50, 0.45, 0.43, 0.41};
  if (k.een_aderig) return 1.0;
  const int i = k.naast - 1;
  if (k.legwijze == legwijze_D_grond) return grond[i];
  if (k.legwijze == legwijze_EF) return (k.configuratie == 4 ? geperforeerd : ladder)[i];
  return gebundeld[i];
}

// B.52.16, buried direct: the factor of a soil resistivity 1 to 3 K·m/W.
double f_grond_norm(double rho) {
  if (rho <= 1.0) return 1.5;
  if (rho <= 1.5) return 1.28;
  if (rho <= 2.0) return 1.12;
  if (rho <= 2.5) return 1.0;
  return 0.90;
}

bool eindig_niet_negatief(double x) {
  return std::isfinite(x) && x >= 0;
}

class ZwerfInvarianten : public VolledigeRun {
 protected:
  void TearDown() override {
    kabel_parallel_max = parallel_max;
    test_presenter().meldingen.clear();
    VolledigeRun::TearDown();
  }
  void SetUp() override {
    VolledigeRun::SetUp();
    parallel_max = kabel_parallel_max;
    zonder_aardlek_tip();
  }

  // The run of circuit `k`; `dwing_nr` above 0 forces that size. False when the input check or the run
  // stopped, or the run spoke: the circuit has no result of its own.
  bool reken(const Kring& kr, int dwing_nr = 0) {
    test_presenter().meldingen.clear();
    bool invoer_goed = true;
    const Runinvoer in{kr.type,
                       kr.kW,
                       kr.cosphi,
                       kr.L,
                       kr.dumax,
                       kr.kA_max,
                       kr.kA_min,
                       [&kr, dwing_nr, &invoer_goed](lijst1& c, lijst2& k, lijst5& v) {
                         if (!kr.driefase) {
                           c.fasen_is_3 = false;
                           c.Unet = 230;
                         }
                         c.stelsel = 1;
                         c.RX_is_standaard = kr.RX == 0;
                         if (kr.RX > 0) c.RX = kr.RX;
                         leg_in_groep(k, kr.kabeltype, kr.legwijze, kr.configuratie, kr.naast, kr.temp);
                         k.een_aderig = kr.een_aderig;
                         k.platvlakgelegd = kr.plat;
                         k.onderlinge_afstand = kr.op_afstand ? 1 : 0;
                         k.grondweerstand_d = kr.rho_grond;
                         k.grondkabeldiepte = kr.diepte;
                         k.nul = 1;
                         k.aarde = 1;
                         k.extraAardedraadweerstand_R = 0;
                         v.is_eindgroep = kr.eindgroep;
                         if (dwing_nr > 0) k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = dwing_nr;
                         invoer_goed = check_invoer(1, 0, QString(), c, k, enkel_kabel_route2, v,
                                                    enkel_veiligheid_serie, false, true);
                       }};
    uitkomst = bereken_volledig(in);
    const bool stil = alleen_tips();
    return invoer_goed && !uitkomst.afbreken && stil;
  }

  // The figures the results show, for comparing two runs.
  static std::vector<double> figuren() {
    const lijst1& c = enkel_circuit;
    const lijst2& k = enkel_kabel;
    const lijst5& v = enkel_veiligheid;
    return {c.nom_stroom,
            v.zekering,
            v.I2,
            v.Ikafschakel,
            static_cast<double>(k.doorsnedenr),
            static_cast<double>(k.parallel),
            static_cast<double>(k.kriteriumgrens.i_keuze),
            k.iz_kabel_tabelA52_config_en_legfaktoren,
            k.du_over_kabel,
            k.kbl_adertemp,
            k.kbl_R,
            k.kbl_XL,
            c.kortsluitstroom_max,
            c.kortsluitstroom_min,
            c.kortsluitstroom_piek};
  }

  Runuitkomst uitkomst;
  int parallel_max = 0;
};

TEST_F(ZwerfInvarianten, EveryCircuitWithAResultMeetsTheStandard) {
  std::mt19937 g(20261216u);
  constexpr int aantal = 1500;
  int met_uitkomst = 0, fouten = 0, kleiner_geprobeerd = 0;
  for (int i = 0; i < aantal && fouten < 40; ++i) {
    const Kring kr = trek(g);
    if (!reken(kr)) continue;
    ++met_uitkomst;
    const std::string wie = "circuit " + std::to_string(i) + ": " + kr.tekst();
    SCOPED_TRACE(wie);
    const int fouten_voor =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const lijst1 c = enkel_circuit;
    const lijst2 k = enkel_kabel;
    const lijst5 v = enkel_veiligheid;
    const Runuitkomst u = uitkomst;
    const double n = u.parallel;
    const double Ib = c.nom_stroom;

    // No figure not a number, infinite or negative.
    const double waarden[] = {Ib,
                              v.zekering,
                              v.I2,
                              v.Ikafschakel,
                              k.iz_kabel_tabelA52_config_en_legfaktoren,
                              k.du_over_kabel,
                              k.kbl_adertemp,
                              k.kbl_R,
                              k.kbl_XL,
                              c.kortsluitstroom_max,
                              c.kortsluitstroom_min,
                              c.kortsluitstroom_piek,
                              u.Ik_automaat,
                              k.f_omgevingstemp,
                              k.f_naastelkaar};
    for (double x : waarden) EXPECT_TRUE(eindig_niet_negatief(x)) << x;

    // 433.1.
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    const double I2_norm = kr.automaat() ? 1.45 * u.In : (u.In >= 16 ? 1.6 : 1.9) * u.In;
    // The rating may lie below Ib by the small rounding room every device has (0.4 A above 120 A, 0.04 A
    // above 10 A, 0.004 A above 1 A): a recorded departure.
    const double ruimte = Ib > 120 ? 0.4 : Ib > 10 ? 0.04 : Ib > 1 ? 0.004 : 0.001;
    EXPECT_LE(Ib, u.In + ruimte + 1e-9);
    EXPECT_LE(u.In, n * Iz * 1.001) << "Iz " << Iz << " x " << n;
    EXPECT_GE(u.I2, I2_norm * 0.999);
    EXPECT_LE(u.I2, 1.45 * n * Iz * 1.001) << "Iz " << Iz << " x " << n;

    // The ambient factor never above the standard's; the operating temperature of the load,
    // θa + (θmax - θa) (Ib / n Iz)², whole degrees.
    const bool grond = kr.legwijze == legwijze_D_grond;
    EXPECT_LE(k.f_omgevingstemp, f_temp_norm(grond, kr.xlpe(), kr.temp) + 1e-9);
    lijst2 kopie = k;
    const double Iz0 = bepaal_tabelstroom(1, 0, QString(), k.doorsnedenr, c, kopie, v, 1);
    // A shallower bed than 0.7 m takes a little more (0.5 m: up to 5 %).
    const double f_bed = grond ? f_grond_norm(kr.rho_grond) * (kr.diepte < 0.7 ? 1.05 : 1.0) : 1.0;
    EXPECT_LE(Iz, Iz0 * f_temp_norm(grond, kr.xlpe(), kr.temp) * f_groep_norm(kr) * f_bed * 1.001)
        << "table " << Iz0 << ", ambient " << k.f_omgevingstemp << ", grouping " << k.f_naastelkaar;
    const double T_hand = kr.temp + ((kr.xlpe() ? 90 : 70) - kr.temp) * std::pow(Ib / (n * Iz), 2);
    EXPECT_NEAR(k.kbl_adertemp, T_hand, 1.5) << "Iz " << Iz << " x " << n;

    // The drop: within the limit and Annex G's.
    const double R20 = r20(u.mm2, kr.koper());
    EXPECT_LE(k.du_over_kabel, kr.dumax + 1e-6);
    if (R20 > 0) {
      // The line's resistance shown: IEC 60228's at the shown temperature over the length and the cables,
      // skin and proximity adding up to 15 % on the largest sizes; its reactance 0.05 to 0.25 mOhm/m.
      const double R = R20 * 1e-3 * (1 + (kr.koper() ? 0.00393 : 0.00403) * (k.kbl_adertemp - 20)) * kr.L / n;
      EXPECT_GE(k.kbl_R, R * 0.999) << "T " << k.kbl_adertemp;
      EXPECT_LE(k.kbl_R, R * 1.15) << "T " << k.kbl_adertemp;
      EXPECT_GE(k.kbl_XL, 0.05e-3 * kr.L / n);
      EXPECT_LE(k.kbl_XL, 0.25e-3 * kr.L / n);
      const double sin = std::sqrt(1 - kr.cosphi * kr.cosphi);
      const double U = kr.driefase ? 400 : 230, m = kr.driefase ? wortel3 : 2;
      const double du = m * Ib * (k.kbl_R * kr.cosphi + k.kbl_XL * sin) / U * 100;
      EXPECT_NEAR(k.du_over_kabel, du, 0.002 * du + 1e-4) << "R " << k.kbl_R << " X " << k.kbl_XL;
    }

    // The withstand at the origin: the device's let-through at the largest current there.
    const double kk = kr.koper() ? (kr.xlpe() ? 143 : 115) : (kr.xlpe() ? 94 : 76);
    bool stop = false;
    const double i2t = bepaal_doorgelaten_i2t(1, 0, QString(), v, c, u.Ik_automaat, stop);
    EXPECT_LE(i2t, kk * kk * u.mm2 * u.mm2 * 1.001) << "Ik at the origin " << u.Ik_automaat;

    // The disconnection at the far end.
    EXPECT_GE(u.Ikmin, v.Ikafschakel * 0.999);
    if (kr.automaat() && kr.eindgroep > 0 && u.In <= 32) {
      const double magn = kr.type == mcb_B ? 5 : kr.type == mcb_C ? 10 : 20;
      EXPECT_GE(v.Ikafschakel, magn * u.In * 0.999);
    }
    EXPECT_LE(u.Ikmin, u.Ikmax * 1.001);
    EXPECT_LE(u.Ikmax, kr.kA_max * 1000 * 1.001);
    EXPECT_LE(u.Ikmin, kr.kA_min * 1000 * 1.001);
    EXPECT_NEAR(u.Ik_automaat, kr.kA_max * 1000, 0.02 * kr.kA_max * 1000);
    const double U0 = 400 / wortel3;
    if (R20 > 0) {
      // IEC 60909-0: the largest at c 1.1 with the conductors at 20 °C, never below the impedances added
      // arithmetically (the line and, on one phase, the neutral); the smallest at c 0.95 never above
      // the loop of line and protective conductor at 20 °C alone.
      const double lus = (kr.driefase ? 1 : 2) * kr.L * (R20 * 1e-3 + 0.2e-3) / n;
      // A breaker's own resistance (its power loss, IEC 60898-1 Table 15: up to 0.75 ohm at 2 A) counts
      // too; a fuse's and the terminals' up to 10 mOhm.
      if (!kr.automaat()) {
        EXPECT_GE(c.kortsluitstroom_max_onbegrensd,
                  0.99 * 1.1 * U0 / (1.1 * U0 / (kr.kA_max * 1000) + lus + 0.01))
            << "loop " << lus << ", limited " << u.Ikmax;
      }
      // The smallest over line and protective conductor, |Zq + Z| >= sqrt(Zq² + R²) whatever the angles,
      // the conductors at 20 °C at least; behind a fuse no less than with the conductors at their limit
      // temperature, the protective conductor half the line above 35 mm², parallel cables fed from both
      // ends at their weakest place (at most half a cable's loop).
      const double Zq_min = 0.95 * U0 / (kr.kA_min * 1000);
      EXPECT_LE(u.Ikmin, 0.95 * U0 / std::hypot(Zq_min, 2 * kr.L * R20 * 1e-3 / n) * 1.001);
      if (!kr.automaat()) {
        const double heet = 1 + (kr.koper() ? 0.00393 : 0.00403) * ((kr.xlpe() ? 250 : 160) - 20);
        const double deel = n == 1 ? 1 : n / (4 * (n - 1));
        const double lus_heet = kr.L * deel * (R20 * 1e-3 * heet * (u.mm2 > 35 ? 3 : 2) + 2 * 0.25e-3);
        // A fuse-link's resistance from its power loss, at most about 5 W at In (IEC 60269-2, -3), and the
        // terminations.
        const double Rz = 0.01 + 5 / (u.In * u.In);
        double Ik_laag = 0.95 * U0 / (Zq_min + lus_heet + Rz);
        // On three phases the smallest may be the line-to-line fault, √3 / 2 of the three-phase one.
        const double lijn_heet = kr.L * deel * (R20 * 1e-3 * heet + 0.25e-3);
        if (kr.driefase) Ik_laag = std::min(Ik_laag, 0.95 * 400 / (2 * (Zq_min + lijn_heet + Rz)));
        EXPECT_GE(u.Ikmin, Ik_laag * 0.99) << "hot loop " << lus_heet;
      }
    }

    // The same circuit again: the same records.
    if (!reken(kr)) {
      ADD_FAILURE() << "the second run did not end with a result";
      ++fouten;
      continue;
    }
    EXPECT_TRUE(enkel_kabel == k) << "cable record differs";
    EXPECT_TRUE(enkel_circuit == c) << "circuit record differs";
    EXPECT_TRUE(enkel_veiligheid == v) << "device record differs";

    // The next smaller size at the same count does not do; aluminium below 16 mm² is no size of fixed
    // wiring.
    const bool kleiner_toegestaan = kr.koper() || doorsneden[std::max(1, k.doorsnedenr - 1)] >= 16;
    if (k.doorsnedenr > 1 && k.doorsnedenr - 1 >= beginstand_kabel.doorsnedemin_gekozen &&
        kleiner_toegestaan) {
      const bool gaat = reken(kr, k.doorsnedenr - 1);
      ++kleiner_geprobeerd;
      EXPECT_FALSE(gaat && uitkomst.parallel <= u.parallel && uitkomst.mm2 < u.mm2)
          << "the smaller size " << uitkomst.mm2 << " x " << uitkomst.parallel << " does as well as " << u.mm2
          << " x " << u.parallel << " (decided by " << u.keuze << ")";
      // The criterion named must be one the smaller size fails: its capacity below In or I2 / 1.45, its
      // drop above the limit even at its highest (the conductor at its limit temperature).
      const int kleiner = k.doorsnedenr - 1;
      const double S1 = doorsneden[kleiner], R20_1 = r20(S1, kr.koper());
      lijst2 k1 = k;
      k1.doorsnedenr = kleiner;
      // Cables in parallel lie in the group as well.
      if (k1.naast_elkaar_ivmparallberekend >= 1) k1.naast_elkaar = k1.naast_elkaar_ivmparallberekend;
      double f_naast = 0;
      bool stop1 = false;
      const double Iz1 = bepaal_tabelstroom(1, 0, QString(), kleiner, c, k1, v, 1) *
                         bereken_legfactor(1, 0, QString(), kleiner, f_naast, c, k1, v, false, stop1);
      const bool thermisch_faalt = u.In > n * Iz1 + 1e-9 || u.I2 > 1.45 * n * Iz1 + 1e-9;
      if (u.keuze == kriterium_thermisch) {
        EXPECT_TRUE(thermisch_faalt) << "the capacity decided, but " << S1 << " mm² carries " << Iz1;
      }
      if (u.keuze == kriterium_spanningsverlies && R20_1 > 0) {
        const double sin = std::sqrt(1 - kr.cosphi * kr.cosphi);
        const double U = kr.driefase ? 400 : 230, m = kr.driefase ? wortel3 : 2;
        const double Tmax = kr.xlpe() ? 90 : 70;
        const double R = R20_1 * 1e-3 * (1 + (kr.koper() ? 0.00393 : 0.00403) * (Tmax - 20)) * 1.15;
        const double du1 = m * Ib * kr.L * (R * kr.cosphi + 0.20e-3 * sin) / n / U * 100;
        EXPECT_GT(du1, kr.dumax * 0.999) << "the drop decided, but " << S1 << " mm² drops " << du1;
      }
    }
    // One cable fewer, whatever its size, does not do either.
    if (u.parallel > 1) {
      kabel_parallel_max = u.parallel - 1;
      const bool gaat = reken(kr);
      kabel_parallel_max = parallel_max;
      EXPECT_FALSE(gaat && uitkomst.parallel < u.parallel)
          << uitkomst.parallel << " x " << uitkomst.mm2 << " mm² does as well as " << u.parallel << " x "
          << u.mm2;
    }
    // Saved, opened again and calculated: the same figures.
    if (i % 100 == 0) {
      ASSERT_TRUE(reken(kr));
      const std::vector<double> voor = figuren();
      QTemporaryDir map;
      ASSERT_TRUE(do_opslaan_berekeningsbestand(map.filePath(QStringLiteral("zwerf")), QStringLiteral(".amx"),
                                                false));
      test_presenter().meldingen.clear();
      enkel_circuit = beginstand_circuit;
      enkel_kabel = beginstand_kabel;
      enkel_veiligheid = beginstand_veiligheid;
      ASSERT_TRUE(do_laad_berekeningsbestand(map.path(), QStringLiteral("zwerf"), -1));
      lijst2& kb = enkel_kabel;
      kb.kriteriumgrens.motor_niveau = kb.kriteriumgrens.thermisch_niveau = niveau_onbepaald;
      kb.kriteriumgrens.spanningsverlies_niveau = kb.kriteriumgrens.kortsluitlengte_niveau = niveau_onbepaald;
      bool afbr = false;
      reken_als_het_formulier(false, afbr);
      EXPECT_FALSE(afbr);
      const std::vector<double> opnieuw = figuren();
      for (size_t j = 0; j < voor.size(); ++j)
        EXPECT_NEAR(opnieuw[j], voor[j], 1e-9 * std::abs(voor[j])) << "recalculated figure " << j;
      for (const auto& m : test_presenter().meldingen)
        if (m.args.soort != melding_tip)
          ADD_FAILURE() << "after opening: " << m.regel(0).toStdString() << " " << m.regel(1).toStdString();
      test_presenter().meldingen.clear();
    }
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > fouten_voor)
      ++fouten;
  }
  std::printf("%d of %d circuits ended with a result, %d tried one size smaller\n", met_uitkomst, aantal,
              kleiner_geprobeerd);
  EXPECT_GT(met_uitkomst, aantal / 3);
}

}  // namespace
