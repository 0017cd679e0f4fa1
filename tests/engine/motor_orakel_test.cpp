// Three-phase motor circuits drawn with a fixed seed (0.37-250 kW at 230, 400 and 690 V, IE1-IE3, the
// user's or the standard power factor, an efficiency correction, direct on line, star-delta or a soft
// starter, gG, C, D or a motor-protective breaker, copper and aluminium PVC and XLPE on B2, C or E, 5-300 m,
// 2-50 kA), run as the Calculate button runs them and compared with an own calculation:
//  - Ib = P / (sqrt 3 U eta cos phi), eta of IEC 60034-30-1 (4 poles) plus the correction;
//  - the starting current: the user's ratio, else the larger of the program's ratio (IE3 8 In to 1 kW, 9.5 In
//    to 60 kW, 8 In above; IE1 and IE2 0.636 P + 2.5 to 5.4 kW, 7.5 In above) and IEC 60034-12 design N,
//    whose locked-rotor apparent power does not depend on the power factor or efficiency; star-delta 0.42
//    of it, a soft starter its limit;
//  - Iz of IEC 60364-5-52 (B.52.4, B.52.5, B.52.10 to B.52.13, B.52.14, B.52.17 for the circuit's own
//    cables), 433.1 on the current each cable carries (a star-delta pair 2 / sqrt 3 of the line's);
//  - the drops of Annex G at the operating temperature of the design current, at the start with the
//    locked-rotor power factor the program documents, a star-delta winding over its two cables (4/3 of
//    the line current running, 4 times the star current at the start);
//  - IEC 60909-0 at the far end: the largest at 20 °C (c 1.1), the smallest line to earth and line to line
//    at the conductors' highest operating temperature (c 0.95), a star-delta winding's loop 3 Zc / n;
//  - the devices: gG gates of IEC 60269 (no melting in 10 s below Imin(10 s), melting within 5 s above
//    Imax(5 s)), a breaker's instantaneous band (C 5-10 In, D 10-20 In, a motor-protective breaker 13 In
//    +-20 %), the first peak of a direct start kappa sqrt 2 Is against the band's lower edge, a class-10
//    release tripping within 10 s at 7.2 Ir, Table 41.1 for a final circuit up to 32 A.
// The program may lie on the safe side of each figure, not beyond it. It follows the program's documented
// choices: 0.85 of the starting current against a device, star-delta's lowered efficiency (up to 1.5 %
// more current), the rating's rounding room above the design current.
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "engine/invoercontrole.h"
#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double wortel3 = 1.7320508075688772;
constexpr int B2 = 4, C = 5, EF = 7;
constexpr int mcb_D = 24;

const double maten[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};
int rij_van(double mm2) {
  for (int i = 0; i < 16; ++i)
    if (std::fabs(maten[i] - mm2) < 1e-6) return i;
  return -1;
}
// Three loaded conductors, multicore, 30 °C: B2, C and E; 0 where not judged (B2 above 120 mm²).
const double cu_pvc[3][16] = {{15, 20, 27, 34, 46, 62, 80, 99, 118, 149, 179, 206, 0, 0, 0, 0},
                              {17.5, 24, 32, 41, 57, 76, 96, 119, 144, 184, 223, 259, 299, 341, 403, 464},
                              {18.5, 25, 34, 43, 60, 80, 101, 126, 153, 196, 238, 276, 319, 364, 430, 497}};
const double cu_xlpe[3][16] = {{19.5, 26, 35, 44, 60, 80, 105, 128, 154, 194, 233, 268, 0, 0, 0, 0},
                               {22, 30, 40, 52, 71, 96, 119, 147, 179, 229, 278, 322, 371, 424, 500, 576},
                               {23, 32, 42, 54, 75, 100, 127, 158, 192, 246, 298, 346, 399, 456, 538, 621}};
const double al_pvc[3][16] = {{0, 15.5, 21, 27, 36, 48, 62, 77, 92, 116, 139, 160, 0, 0, 0, 0},
                              {0, 18.5, 25, 32, 44, 59, 73, 90, 110, 140, 170, 197, 227, 259, 305, 351},
                              {0, 19.5, 26, 33, 46, 61, 78, 96, 117, 150, 183, 212, 245, 280, 330, 381}};
const double al_xlpe[3][16] = {{0, 21, 28, 35, 48, 64, 84, 103, 124, 156, 188, 216, 0, 0, 0, 0},
                               {0, 24, 32, 41, 57, 76, 90, 112, 136, 174, 211, 245, 283, 323, 382, 440},
                               {0, 24, 32, 42, 58, 77, 97, 120, 146, 187, 227, 263, 304, 347, 409, 471}};
// IEC 60228 class 2 at 20 °C [ohm/km].
const double r_cu[16] = {12.1,  7.41,  4.61,  3.08,  1.83,  1.15,   0.727,  0.524,
                         0.387, 0.268, 0.193, 0.153, 0.124, 0.0991, 0.0754, 0.0601};
const double r_al[16] = {0,     0,     0,     0,     3.08,  1.91,  1.20,  0.868,
                         0.641, 0.443, 0.320, 0.253, 0.206, 0.164, 0.125, 0.100};

// B.52.14, 25 to 40 °C.
double f_temp(bool xlpe, int T) {
  static const double p[] = {1.06, 1.00, 0.94, 0.87}, x[] = {1.04, 1.00, 0.96, 0.91};
  return (xlpe ? x : p)[(T - 25) / 5];
}

// B.52.17 for the circuit's own n cables: item 1 (B2, bunched in a conduit), 2 (C, one layer on a wall),
// 4 (E, one perforated tray).
double f_groep(int methode, int n) {
  static const double i1[] = {1, 0.80, 0.70, 0.65, 0.60, 0.57, 0.54, 0.52, 0.50};
  static const double i2[] = {1, 0.85, 0.79, 0.75, 0.73, 0.72, 0.72, 0.71, 0.70};
  static const double i4[] = {1, 0.88, 0.82, 0.77, 0.75, 0.73, 0.73, 0.72, 0.72};
  const int j = std::min(n, 9) - 1;
  return methode == B2 ? i1[j] : methode == C ? i2[j] : i4[j];
}

// IEC 60034-30-1, 4 poles, 50 Hz (IE1 from 0.75 kW).
double eta_klasse(int IE, double kW) {
  static const std::map<double, double> t[3] = {
      {{0.75, 72.1}, {1.1, 75.0}, {1.5, 77.2}, {2.2, 79.7}, {3, 81.5},    {4, 83.1},
       {5.5, 84.7},  {7.5, 86.0}, {11, 87.6},  {15, 88.7},  {18.5, 89.3}, {22, 89.9},
       {30, 90.7},   {37, 91.2},  {45, 91.7},  {55, 92.1},  {75, 92.7},   {90, 93.0},
       {110, 93.3},  {132, 93.5}, {160, 93.8}, {200, 94.0}, {250, 94.0}},
      {{0.37, 72.7}, {0.55, 77.1}, {0.75, 79.6}, {1.1, 81.4}, {1.5, 82.8}, {2.2, 84.3},  {3, 85.5},
       {4, 86.6},    {5.5, 87.7},  {7.5, 88.7},  {11, 89.8},  {15, 90.6},  {18.5, 91.2}, {22, 91.6},
       {30, 92.3},   {37, 92.7},   {45, 93.1},   {55, 93.5},  {75, 94.0},  {90, 94.2},   {110, 94.5},
       {132, 94.7},  {160, 94.9},  {200, 95.1},  {250, 95.1}},
      {{0.37, 77.3}, {0.55, 80.8}, {0.75, 82.5}, {1.1, 84.1}, {1.5, 85.3}, {2.2, 86.7},  {3, 87.7},
       {4, 88.6},    {5.5, 89.6},  {7.5, 90.4},  {11, 91.4},  {15, 92.1},  {18.5, 92.6}, {22, 93.0},
       {30, 93.6},   {37, 93.9},   {45, 94.2},   {55, 94.6},  {75, 95.0},  {90, 95.2},   {110, 95.4},
       {132, 95.6},  {160, 95.8},  {200, 96.0},  {250, 96.0}}};
  return t[IE - 1].at(kW) / 100;
}

// IEC 60034-12 design N: the largest locked-rotor apparent power per kW of output.
double ontwerp_N(double kW) {
  if (kW <= 0.4) return 0;
  if (kW <= 0.63) return 13;
  if (kW <= 1.0) return 12;
  if (kW <= 1.8) return 11;
  if (kW <= 4.0) return 10;
  if (kW <= 6.3) return 9;
  if (kW <= 10) return 8.5;
  if (kW <= 25) return 8;
  if (kW <= 63) return 7.5;
  return 7;
}

// The locked-rotor power factor the program documents.
double cos_aanloop(double kW) {
  if (kW < 0.5) return 0.7;
  if (kW < 1) return 0.67;
  if (kW < 5) return 0.62;
  if (kW < 10) return 0.51;
  if (kW < 30) return 0.41;
  if (kW < 50) return 0.36;
  if (kW < 100) return 0.3;
  if (kW < 200) return 0.22;
  return 0.19;
}

// IEC 60269-1 gG gates: In, Imin(10 s), Imax(5 s).
struct Poort {
  double In, min10, max5;
};
const Poort* poort(double In) {
  static const Poort poorten[] = {
      {16, 33, 65},      {20, 42, 85},      {25, 52, 110},     {32, 75, 150},      {40, 95, 190},
      {50, 125, 250},    {63, 160, 320},    {80, 215, 425},    {100, 290, 580},    {125, 355, 715},
      {160, 460, 950},   {200, 610, 1250},  {250, 750, 1650},  {315, 1050, 2200},  {400, 1420, 2840},
      {500, 1780, 3800}, {630, 2200, 5100}, {800, 3060, 7000}, {1000, 4000, 9500}, {1250, 5000, 13000}};
  for (const Poort& p : poorten)
    if (std::fabs(p.In - In) < 1e-6) return &p;
  return nullptr;
}

enum Apparaat { gG, C_kar, D_kar, motorschakelaar };
enum Aanloop { direct, ster_driehoek, softstarter };

struct Motorkring {
  double kW, U;
  Aanloop start;
  double verhouding, ss, ts;
  Apparaat type;
  int kabel;  // 0 Cu PVC, 1 Cu XLPE, 2 Al PVC, 3 Al XLPE
  int methode, T;
  double L, kA_max, kA_min, RX, cosphi, dumax, dustart;
  int IE;
  bool standaard_cos;
  int plus;
  bool eindgroep;
  std::string tekst() const {
    char b[400];
    std::snprintf(b, sizeof b,
                  "%.2f kW IE%d %g V start %d (ratio %g, soft %g, %g s) device %d cable %d method %d %d °C "
                  "%.0f m %.1f/%.2f kA R/X %.2f cos %.2f%s plus %d drops %g/%g final %d",
                  kW, IE, U, start, verhouding, ss, ts, type, kabel, methode, T, L, kA_max, kA_min, RX,
                  cosphi, standaard_cos ? " (standard)" : "", plus, dumax, dustart, eindgroep);
    return b;
  }
};

Motorkring trek(std::mt19937& g) {
  auto uit = [&g](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
  auto tussen = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  static const double reeks[] = {0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3,  4,   5.5, 7.5, 11,  15, 18.5,
                                 22,   30,   37,   45,  55,  75,  90, 110, 132, 160, 200, 250};
  static const double spanning[] = {400, 400, 400, 230, 690}, verhoudingen[] = {0, 6, 7, 8};
  static const double softs[] = {2.5, 3, 3.5, 4}, tijden[] = {2, 5, 10};
  static const int methoden[] = {B2, C, EF};
  static const double kA[] = {2, 4, 6, 10, 16, 25, 36, 50}, du[] = {3, 4, 5}, da[] = {8, 10, 15};
  static const int plussen[] = {0, 0, -4, 3};
  Motorkring m{};
  m.kW = reeks[uit(25)];
  m.U = spanning[uit(5)];
  const int s = uit(5);
  m.start = s <= 2 ? direct : s == 3 ? ster_driehoek : softstarter;
  m.verhouding = m.start == direct ? verhoudingen[uit(4)] : 0;
  m.ss = softs[uit(4)];
  m.ts = tijden[uit(3)];
  m.type = static_cast<Apparaat>(uit(4));
  m.kabel = uit(4);
  m.methode = methoden[uit(3)];
  m.T = 25 + 5 * uit(4);
  m.L = std::round(std::exp(tussen(std::log(5), std::log(300))));
  m.kA_max = kA[uit(8)];
  m.kA_min = std::round(m.kA_max * tussen(0.5, 0.9) * 100) / 100;
  m.RX = std::round(tussen(0.1, 0.5) * 100) / 100;
  m.cosphi = std::round(tussen(0.75, 0.9) * 100) / 100;
  m.dumax = du[uit(3)];
  m.dustart = da[uit(3)];
  m.IE = 1 + uit(3);
  if (m.IE == 1 && m.kW < 0.75) m.IE = 2;
  m.standaard_cos = uit(2) == 0;
  m.plus = plussen[uit(4)];
  m.eindgroep = uit(3) == 0;
  return m;
}

class MotorOrakel : public ZwerfRun {
 protected:
  // False when the input check or the run stopped or spoke: no result to compare.
  bool reken(const Motorkring& m) {
    test_presenter().meldingen.clear();
    bool goed = true;
    static const int kabels[] = {pvc_koper, xlpe_koper, pvc_aluminium, xlpe_aluminium};
    const int type = m.type == gG      ? gG_NH
                     : m.type == C_kar ? mcb_C
                     : m.type == D_kar ? mcb_D
                                       : hand::volgnr_van(2710);
    const Runinvoer in{
        type, m.kW, m.cosphi, m.L, m.dumax, m.kA_max, m.kA_min, [&](lijst1& c, lijst2& k, lijst5& v) {
          static const int codes[] = {circuit_motor_direct, circuit_ster_driehoek, circuit_softstarter};
          hand::standaardmotor(c, v, codes[m.start], m.verhouding);
          c.IE = m.IE;
          c.motor_heeft_standaard_cos = m.standaard_cos;
          c.motorrendement_plus = m.plus;
          c.Unet = static_cast<int>(m.U);
          c.aanlooptijd = m.ts;
          c.stelsel = 1;
          c.RX_is_standaard = false;
          c.RX = m.RX;
          v.softst.ss_aanloopstroom = m.ss;
          v.is_eindgroep = m.eindgroep ? 1 : 0;
          leg_in_groep(k, kabels[m.kabel], m.methode, m.methode == EF ? 4 : 1, 1, m.T);
          k.nul = 0;
          k.aarde = 1;
          k.extraAardedraadweerstand_R = 0;
          k.dumax_motor_start = m.dustart;
          k.doeGeen_dumax_motor_start = false;
          goed =
              check_invoer(1, 0, QString(), c, k, enkel_kabel_route2, v, enkel_veiligheid_serie, false, true);
        }};
    uitkomst = bereken_volledig(in);
    const bool stil = alleen_tips();
    return goed && !uitkomst.afbreken && stil;
  }
  Runuitkomst uitkomst;
};

TEST_F(MotorOrakel, SeededMotorCircuitsAgreeWithAnOwnCalculation) {
  std::mt19937 g(20261218u);
  constexpr int aantal = 2000;
  int vergeleken = 0;
  for (int i = 0; i < aantal; ++i) {
    const Motorkring m = trek(g);
    if (!reken(m)) continue;
    ++vergeleken;
    SCOPED_TRACE("circuit " + std::to_string(i) + ": " + m.tekst());
    const int fouten_voor =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const lijst1& c = enkel_circuit;
    const lijst2& k = enkel_kabel;
    const lijst5& v = enkel_veiligheid;
    const Runuitkomst& u = uitkomst;
    const bool sd = m.start == ster_driehoek, mb = m.type == motorschakelaar;
    const double n = u.parallel;
    const bool koper = m.kabel <= 1, xlpe = m.kabel % 2 == 1;
    const double U0 = m.U / wortel3;

    const double cosb = m.standaard_cos ? c.cosphi : m.cosphi, sinb = std::sqrt(1 - cosb * cosb);
    const double eta = std::min(1.0, eta_klasse(m.IE, m.kW) + m.plus * 0.01);
    const double Ib = m.kW * 1000 / (wortel3 * m.U * eta * cosb);
    EXPECT_GE(c.nom_stroom, 0.995 * Ib);
    EXPECT_LE(c.nom_stroom, (sd ? 1.015 : 1.005) * Ib);
    const double duim = m.IE >= 3 ? (m.kW <= 1    ? 8.0
                                     : m.kW <= 60 ? 9.5
                                                  : 8.0)
                                  : (m.kW <= 5.4 ? 0.636 * m.kW + 2.5 : 7.5);
    const double r0 = m.verhouding > 0 ? m.verhouding : std::max(duim, ontwerp_N(m.kW) * eta * cosb);
    const double Is = (m.start == direct ? r0 : sd ? 0.42 * r0 : m.ss) * Ib;
    EXPECT_GE(bereken_aanloopstroom(0, v, c), 0.995 * Is);
    EXPECT_GE(v.zekering, Ib - (Ib > 120 ? 0.4 : 0.04));

    const int ix = rij_van(u.mm2);
    ASSERT_GE(ix, 0) << u.mm2;
    const double* tab = (koper ? (xlpe ? cu_xlpe : cu_pvc) : (xlpe ? al_xlpe : al_pvc))[m.methode == B2  ? 0
                                                                                        : m.methode == C ? 1
                                                                                                         : 2];
    const double Iz_p = k.iz_kabel_tabelA52_config_en_legfaktoren;
    const double Iz =
        tab[ix] > 0 ? tab[ix] * f_temp(xlpe, m.T) * f_groep(m.methode, static_cast<int>(n)) : Iz_p;
    EXPECT_LE(Iz_p, 1.005 * Iz);
    // 433.1 for each cable; a release set to a star-delta circuit's design current is set to the pair's.
    const double deel = sd ? 2 / (wortel3 * n) : 1 / n;
    const double Ir = mb ? v.I2_div_145 : v.zekering, I2 = mb ? 1.2 * Ir : v.I2;
    const double deel_r = sd && mb && std::fabs(Ir - 2 / wortel3 * c.nom_stroom) < 0.02 * Ir ? 1 / n : deel;
    EXPECT_LE(Ir * deel_r, 1.005 * Iz);
    EXPECT_LE(I2 * deel_r, 1.005 * 1.45 * Iz);

    const double r20 = (koper ? r_cu : r_al)[ix] / 1000;
    ASSERT_GT(r20, 0);
    const double Tmax = xlpe ? 90 : 70, alfa = koper ? 0.00393 : 0.00403;
    const double T = m.T + (Tmax - m.T) * std::pow(Ib * deel / Iz, 2);
    const double R = r20 * (1 + alfa * (T - 20)), Rh = r20 * (1 + alfa * (Tmax - 20));
    const double X = k.kbl_XL / m.L * n;  // one cable, per metre
    EXPECT_GE(X, 0.05e-3);
    EXPECT_LE(X, 0.12e-3);
    const double ca = cos_aanloop(m.kW), sa = std::sqrt(1 - ca * ca);
    const double du = wortel3 * (sd ? 4.0 / 3 : 1.0) * Ib * m.L * (R * cosb + X * sinb) / n / m.U * 100;
    const double dus = wortel3 * (sd ? 4.0 : 1.0) * Is * m.L * (R * ca + X * sa) / n / m.U * 100;
    EXPECT_GE(k.du_over_kabel, 0.98 * du);
    EXPECT_GE(k.du_over_kabel_tijdens_motor_start, 0.98 * dus);
    EXPECT_LE(du, 1.005 * m.dumax);
    EXPECT_LE(dus, 1.005 * m.dustart);

    const cplx Zc20(r20 * m.L, X * m.L), Zch(Rh * m.L, X * m.L);
    const cplx Zq_min = hand::bron(0.95, U0, m.kA_min, m.RX);
    const double Ikmax = 1.1 * U0 / std::abs(hand::bron(1.1, U0, m.kA_max, m.RX) + Zc20 / n);
    const double Ik1 = 0.95 * U0 / std::abs(Zq_min + (sd ? 3 : 2) / n * Zch);
    EXPECT_GE(u.Ikmax, 0.99 * Ikmax);
    EXPECT_LE(c.kortsluitstroom_foutstroom, 1.01 * Ik1);
    if (!sd) {
      EXPECT_LE(u.Ikmin, 1.01 * std::min(Ik1, 0.95 * m.U / std::abs(2.0 * (Zq_min + Zch / n))));
    }
    const double t = c.kortsluitstroom_afschakeltijd;
    const double kk = koper ? (xlpe ? 143 : 115) : (xlpe ? 94 : 76);
    if (t > 0.1 + 1e-9) {
      EXPECT_LE(std::pow(c.kortsluitstroom_foutstroom / n * (sd ? 2 : 1), 2) * t,
                1.01 * std::pow(kk * u.mm2, 2));
    }

    const double In = v.zekering;
    if (m.type == gG) {
      if (const Poort* p = poort(In)) {
        EXPECT_GE(Ik1, p->min10);
        if (m.ts >= 5) {
          EXPECT_LT(0.85 * Is, p->max5);
        }
      }
    } else {
      const double onder = (m.type == C_kar ? 5 : m.type == D_kar ? 10 : 10.4) * In;
      const double boven = (m.type == C_kar ? 10 : m.type == D_kar ? 20 : 15.6) * In;
      if (!mb) {
        EXPECT_LT(0.85 * Is, onder);
      }
      if (mb && m.ts >= 10) {
        EXPECT_LT(0.85 * Is, 7.2 * Ir);
      }
      if (m.start == direct) {
        EXPECT_LE((1.02 + 0.98 * std::exp(-3 * ca / sa)) * Is, 1.001 * onder);
      }
      if ((m.eindgroep && In <= 32) || t <= 0.1 + 1e-9) {
        EXPECT_GE(Ik1, 0.995 * boven);
      }
    }
    const int fouten_na =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    if (fouten_na - fouten_voor > 0 && fouten_na > 40) break;
  }
  EXPECT_GE(vergeleken, aantal * 2 / 3);
}

}  // namespace
