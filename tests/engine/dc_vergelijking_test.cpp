// Two-wire DC circuits drawn with a fixed seed, run whole as the Calculate button runs them, against figures
// worked out here from the standards alone (no routine of the program): 12 to 1500 V, a battery stated by its
// currents or a supply unit that limits its own, copper and aluminium PVC and XLPE cables clipped direct (C)
// or on a perforated tray (E), gG fuses, DC breakers (IEC 60898-2) and AC breakers on DC, TN with one pole
// earthed and IT with the exposed parts bonded. For each circuit with a result:
//  - Ib = P / U; Iz at most IEC 60364-5-52 B.52.2-B.52.5 (C) or B.52.10-B.52.13 (E), two loaded conductors,
//    times B.52.14 (parallel cables: B.52.17 rows 2 and 4); the size carries max(In, I2 / 1.45);
//  - the drop 2 Ib L R / U, R of IEC 60228 at θa + (θmax - θa) (Ib / Iz)², no reactance;
//  - the largest current at the far end c U / (c U / Ik + 2 L R20) with c between 1.05 and 1.10, the
//    smallest no more than 0.95 U / (0.95 U / Ik min + 2 L R at θmax), the second fault of an unearthed
//    system over two circuits (4 L R); a supply unit no more than its highest level;
//  - the permitted time no longer than IEC 60364-4-41 Table 41.1 (DC, TN, U0 = U; 5 s for distribution);
//    the current the device is taken to need no less than the standards' edge: a breaker's instantaneous
//    top on DC (B 7, C 15, D 20 In) below 5 s, a gG fuse's gate of IEC 60269-1 (Imax at 5 s and 0.1 s);
//  - a supply unit gives 3 I0 for 20 ms, 1.5 I0 for its short time and 1.1 I0 after: a circuit that passes
//    has a level that lasts until the device clears at it (a breaker's instantaneous release is not taken
//    to act within less than 0.1 s).
#include <cmath>
#include <random>
#include <string>

#include "common/melding.h"
#include "engine/invoercontrole.h"
#include "handberekening.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int mcb_D = 24;

struct Rij {
  double mm2;
  double r_cu, r_al;                                // IEC 60228 class 2, ohm/km at 20 °C
  double pvc_cu_c, pvc_al_c, xlpe_cu_c, xlpe_al_c;  // B.52.2-B.52.5, two loaded, method C
  double pvc_cu_e, pvc_al_e, xlpe_cu_e, xlpe_al_e;  // B.52.10-B.52.13, two loaded, multi-core, E
};
constexpr Rij tabel[] = {
    {1.5, 12.1, 0, 19.5, 0, 24, 0, 22, 0, 26, 0},
    {2.5, 7.41, 0, 27, 21, 33, 26, 30, 23, 36, 28},
    {4, 4.61, 0, 36, 28, 45, 35, 40, 31, 49, 38},
    {6, 3.08, 0, 46, 36, 58, 45, 51, 39, 63, 49},
    {10, 1.83, 3.08, 63, 49, 80, 62, 70, 54, 86, 67},
    {16, 1.15, 1.91, 85, 66, 107, 84, 94, 73, 115, 91},
    {25, 0.727, 1.20, 112, 83, 138, 101, 119, 89, 149, 108},
    {35, 0.524, 0.868, 138, 103, 171, 126, 148, 111, 185, 135},
    {50, 0.387, 0.641, 168, 125, 209, 154, 180, 135, 225, 164},
    {70, 0.268, 0.443, 213, 160, 269, 198, 232, 173, 289, 211},
    {95, 0.193, 0.320, 258, 195, 328, 241, 282, 210, 352, 257},
    {120, 0.153, 0.253, 299, 226, 382, 280, 328, 244, 410, 300},
    {150, 0.124, 0.206, 344, 261, 441, 324, 379, 282, 473, 346},
    {185, 0.0991, 0.164, 392, 298, 506, 371, 434, 322, 542, 397},
    {240, 0.0754, 0.125, 461, 352, 599, 439, 514, 380, 641, 470},
    {300, 0.0601, 0.100, 530, 406, 693, 508, 593, 439, 741, 543},
};

// IEC 60269-1 Table 3, gG: In, Imax at 5 s, Imax at 0.1 s.
struct Poort {
  double In, max5, max01;
};
constexpr Poort poorten[] = {{16, 65, 150},     {20, 85, 200},     {25, 110, 260},   {32, 150, 350},
                             {40, 190, 450},    {50, 250, 610},    {63, 320, 820},   {80, 425, 1100},
                             {100, 580, 1450},  {125, 715, 1910},  {160, 950, 2590}, {200, 1250, 3420},
                             {250, 1650, 4500}, {315, 2200, 6000}, {400, 2840, 8060}};

struct Kring {
  int U, kabel;
  bool methode_e, it, eind;
  int temp, type;
  double L, I, dumax, kA_max, kA_min;
  double I0, ts;  // a supply unit of I0 A with 1.5 I0 for ts s; I0 0: the battery
  bool koper() const { return kabel == xlpe_koper || kabel == pvc_koper; }
  bool xlpe() const { return kabel == xlpe_koper || kabel == xlpe_aluminium; }
  std::string tekst() const {
    char b[300];
    std::snprintf(b, sizeof b,
                  "%d V %s %s %s %d °C %.1f m %.2f A drop %.0f %% device %d final %d %s, "
                  "%.2f / %.2f kA, unit %.0f A (%.0f s)",
                  U, koper() ? "Cu" : "Al", xlpe() ? "XLPE" : "PVC", methode_e ? "E" : "C", temp, L, I, dumax,
                  type, eind, it ? "IT" : "TN", kA_max, kA_min, I0, ts);
    return b;
  }
};

double iz_tabel(const Kring& k, const Rij& r) {
  if (k.methode_e)
    return k.kabel == pvc_koper       ? r.pvc_cu_e
           : k.kabel == pvc_aluminium ? r.pvc_al_e
           : k.kabel == xlpe_koper    ? r.xlpe_cu_e
                                      : r.xlpe_al_e;
  return k.kabel == pvc_koper       ? r.pvc_cu_c
         : k.kabel == pvc_aluminium ? r.pvc_al_c
         : k.kabel == xlpe_koper    ? r.xlpe_cu_c
                                    : r.xlpe_al_c;
}

// B.52.14 by 5 K from 10 °C.
double f_temp(bool xlpe, int T) {
  static const double pvc[] = {1.22, 1.17, 1.12, 1.06, 1.00, 0.94, 0.87, 0.79, 0.71};
  static const double x[] = {1.15, 1.12, 1.08, 1.04, 1.00, 0.96, 0.91, 0.87, 0.82};
  return (xlpe ? x : pvc)[(T - 10) / 5];
}

class DcVergelijking : public ZwerfRun {
 protected:
  // The run of the circuit; false when the input check or the run stopped or spoke.
  bool reken(const Kring& kr) {
    test_presenter().meldingen.clear();
    bool invoer_goed = true;
    uitkomst = bereken_volledig({kr.type, kr.I * kr.U / 1000.0, 1.0, kr.L, kr.dumax, kr.kA_max, kr.kA_min,
                                 [&](lijst1& c, lijst2& k, lijst5& v) {
                                   dc_op_c(c, k, v, kr.U);
                                   c.stelsel = kr.it ? 3 : 1;
                                   c.TT_IT_vreemde_delengeaard = kr.it;
                                   if (kr.I0 > 0) {
                                     c.keuze_kortsluitvermogen_voeding = 3;
                                     lijst105& e = c.DCvoeding;
                                     e.stroom_nom = kr.I0;
                                     e.stroom_long = 1.1;
                                     e.stroom_short = 1.5;
                                     e.time_short = kr.ts;
                                     e.stroom_veryshort = 3;
                                     e.time_veryshort = 0.02;
                                   }
                                   zet_kabeltype(k, kr.kabel);
                                   k.legwijze = kr.methode_e ? legwijze_EF : legwijze_C;
                                   k.configuratie = kr.methode_e ? 4 : 1;
                                   k.temp_amb = kr.temp;
                                   v.is_eindgroep = kr.eind ? eindgroep_vast : 0;
                                   invoer_goed = check_invoer(1, 0, QString(), c, k, enkel_kabel_route2, v,
                                                              enkel_veiligheid_serie, false, true);
                                 }});
    // The input check's notice that a unit's 20 ms are too short for a release (shown once) leaves that
    // circuit without a result here.
    const bool stil = alleen_tips();
    return invoer_goed && !uitkomst.afbreken && stil;
  }
  // Compares one circuit with a result; false where it has none.
  bool vergelijk(const Kring& kr);

  Runuitkomst uitkomst;
};

bool DcVergelijking::vergelijk(const Kring& kr) {
  if (!reken(kr)) return false;
  SCOPED_TRACE(kr.tekst());
  const lijst1& c = enkel_circuit;
  const lijst2& k = enkel_kabel;
  const lijst5& v = enkel_veiligheid;
  const Runuitkomst& u = uitkomst;
  const Rij* r = nullptr;
  for (const Rij& q : tabel)
    if (std::abs(q.mm2 - u.mm2) < 1e-6) r = &q;
  if (!r || u.parallel > 9) {
    ADD_FAILURE() << u.mm2 << " mm² x " << u.parallel;
    return true;
  }
  const int n = u.parallel;
  const double Ib = kr.I;
  EXPECT_NEAR(c.nom_stroom, Ib, 1e-9 * Ib);
  const bool automaat = kr.type != gG_NH && kr.type != gG_D;

  // Capacity: the table's, cables in parallel touching.
  static const double f_c[] = {1.00, 0.85, 0.79, 0.75, 0.73, 0.72, 0.72, 0.71, 0.70};
  static const double f_e[] = {1.00, 0.88, 0.82, 0.77, 0.75, 0.73, 0.73, 0.72, 0.72};
  const double Iz = iz_tabel(kr, *r) * f_temp(kr.xlpe(), kr.temp) * (kr.methode_e ? f_e : f_c)[n - 1];
  EXPECT_LE(k.iz_kabel_tabelA52_config_en_legfaktoren, Iz * 1.002);
  EXPECT_LE(std::max(u.In, u.I2 / 1.45), n * Iz * 1.001) << "Iz " << Iz;

  // The drop at the conductor's temperature (shown in whole degrees), at least that of the table's Iz.
  const double Tmax = kr.xlpe() ? 90 : 70, alfa = kr.koper() ? 0.00393 : 0.00403;
  const double R20 = (kr.koper() ? r->r_cu : r->r_al) * 1e-3 / n;
  const double T = kr.temp + (Tmax - kr.temp) * std::pow(Ib / (n * Iz), 2);
  const double du = 2 * Ib * kr.L * R20 * (1 + alfa * (T - 20)) / kr.U * 100;
  EXPECT_GE(k.du_over_kabel, du * 0.997);
  EXPECT_LE(k.du_over_kabel, du * 1.02);
  EXPECT_LE(du, kr.dumax * 1.002);

  // Fault currents.
  const bool eenheid = kr.I0 > 0;
  const double R_heet = R20 * (1 + alfa * (Tmax - 20)) * (kr.it ? 4 : 2) * kr.L;
  const double Ikmin = 0.95 * kr.U / ((eenheid ? 0 : 0.95 * kr.U / (kr.kA_min * 1000)) + R_heet);
  if (!eenheid) {
    EXPECT_NEAR(u.Ik_automaat, kr.kA_max * 1000, 1);
    const double Ikmax = 1.1 * kr.U / (1.1 * kr.U / (kr.kA_max * 1000) + 2 * kr.L * R20);
    const double Ikmax_105 = 1.05 * kr.U / (1.05 * kr.U / (kr.kA_max * 1000) + 2 * kr.L * R20);
    EXPECT_GE(u.Ikmax, Ikmax_105 * 0.999);
    EXPECT_LE(u.Ikmax, Ikmax * 1.002);
    EXPECT_LE(u.Ikmin, Ikmin * 1.002);
  }

  // Disconnection.
  const double t_41 = !kr.eind || kr.U <= 230 ? 5 : kr.U <= 400 ? 0.4 : 0.1;
  EXPECT_LE(v.aanraak_veilig_toegestanetijd_berekend, t_41 + 1e-9);
  const double t_toe = v.aanraak_veilig_toegestanetijd_berekend;
  const double magn = kr.type == mcb_D ? 20 : kr.type == mcb_B || kr.type == hand::volgnr_van(2420) ? 7 : 15;
  // The least current that clears within t by the standards' edges (infinite where they say nothing).
  auto nodig = [&](double t) {
    if (automaat) return t >= 0.1 && t < 5 ? magn * u.In : t >= 5 ? 2.55 * u.In : 1e99;
    for (const Poort& p : poorten)
      if (p.In == u.In) {
        if (t >= 5) return p.max5;
        if (t < 0.1) return 1e99;
        return p.max5 * std::pow(p.max01 / p.max5, std::log(5 / t) / std::log(50.0));
      }
    return 0.0;
  };
  if (t_toe < 5) {
    EXPECT_GE(v.Ikafschakel, std::min(nodig(std::max(t_toe, 0.1)), 1e98) * 0.98);
  }
  if (eenheid) {
    // A level that lasts until the device clears at it.
    const double niveaus[][2] = {{3 * kr.I0, 0.02}, {1.5 * kr.I0, kr.ts}, {1.1 * kr.I0, 1e9}};
    bool gaat = false;
    double hoogst = 0;
    for (const auto& nv : niveaus) {
      const double I = std::min(Ikmin, nv[0]);
      hoogst = std::max(hoogst, I);
      gaat = gaat || I >= nodig(std::min(nv[1], std::max(t_toe, automaat ? 0.1 : 0.0))) * 0.99;
    }
    EXPECT_LE(u.Ikmin, hoogst * 1.002);
    EXPECT_TRUE(gaat) << "smallest " << u.Ikmin << " A, device needs " << v.Ikafschakel << " A, cleared in "
                      << c.kortsluitstroom_afschakeltijd << " s";
  }
  return true;
}

Kring trek(std::mt19937& g, bool eenheid) {
  auto uit = [&g](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
  auto tussen = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  static const int spanningen[] = {12, 24, 48, 60, 110, 125, 220, 250, 400, 440, 600, 750, 1000, 1500};
  static const int kabels[] = {xlpe_koper, pvc_koper, xlpe_aluminium, pvc_aluminium};
  static const double kA[] = {0.5, 1, 2, 4, 8, 15, 30};
  Kring kr{};
  // Supply units where the permitted time is short: final circuits above 400 V.
  kr.U = eenheid ? spanningen[10 + uit(4)] : spanningen[uit(14)];
  kr.kabel = kabels[uit(4)];
  kr.methode_e = uit(2) == 0;
  kr.it = uit(3) == 0;
  kr.temp = 10 + 5 * uit(9);
  kr.L = std::round(std::exp(tussen(std::log(2), std::log(300))) * 10) / 10;
  kr.I = std::round(std::exp(tussen(0, std::log(eenheid ? 30 : 400))) * 100) / 100;
  kr.dumax = 3 + uit(5);
  const int klein[] = {gG_NH, gG_D, hand::volgnr_van(2420), hand::volgnr_van(2421), mcb_B, mcb_C, mcb_D};
  kr.type = kr.I < 60 ? klein[eenheid ? 2 + uit(5) : uit(7)] : gG_NH;
  kr.eind = eenheid || (kr.I < 32 && uit(2) == 0);
  kr.kA_max = kA[uit(7)];
  kr.kA_min = std::round(kr.kA_max * tussen(0.8, 0.95) * 100) / 100;
  if (eenheid) {
    kr.I0 = std::round(kr.I * tussen(3, 15));
    kr.ts = uit(2) == 0 ? 5 : 1;
    kr.kA_max = kr.kA_min = 0;
  }
  return kr;
}

TEST_F(DcVergelijking, BatteryCircuitsMatchTheHandFigures) {
  std::mt19937 g(20261218u);
  int met = 0;
  for (int i = 0; i < 800; ++i) met += vergelijk(trek(g, false)) ? 1 : 0;
  EXPECT_GT(met, 400);
}

// Before, a breaker was credited with a unit's 20 ms peak where the permitted time lay below the 0.1 s its
// instantaneous release is taken to need.
TEST_F(DcVergelijking, SupplyUnitCircuitsClearOnTheLevelThatLasts) {
  std::mt19937 g(20261219u);
  int met = 0;
  for (int i = 0; i < 250; ++i) met += vergelijk(trek(g, true)) ? 1 : 0;
  EXPECT_GT(met, 60);
}

}  // namespace
