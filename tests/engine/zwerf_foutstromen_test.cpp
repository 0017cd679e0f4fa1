// The fault currents of the cable laid, over circuits drawn with a fixed seed and run whole as the Calculate
// button runs them, against a calculation of their own for the size and count the run laid:
//  - IEC 60909-0: equivalent source c U0 at the fault, c max of the defaults file (at least 1.05, Table 1), c
//    min 0.95; network feeder ZQ = c U0 / I"kQ split by its R/X; three-phase c U0 / |Z(1)|, two-phase
//    c Un / |2 Z(1)|, line to neutral or earth with the source's Z(0) = Z(1), c U0 / |ZQ + Zline + Zreturn|;
//    behind a Dyn transformer KT = 0.95 c max / (1 + 0.6 xT) and Z(0)T = RT + j0.95 XT, the network
//    without Z(0); the largest currents with the conductors at 20 °C, IEC 60228 class 2, peak kappa √2 I"k
//    with kappa = 1.02 + 0.98 e^(-3 R/X) of the loop;
//  - the smallest currents from the conductors' highest operating temperature (70 °C PVC, 90 °C XLPE, as
//    the program takes them), the least of the loops to earth, neutral and between lines, a TT loop over
//    the electrode, an IT second fault U / (2 Zs) (U0 with a neutral); parallel cables at their weakest
//    place, k / (4 (k - 1)) of one cable's loop (IEC 60364-4-43, 434.4). The program adds the devices,
//    terminations and AC resistance, so its figure is no larger;
//  - the touch voltage U0 Rpe / (Rline + Rpe) without the supply (TN; in TT the electrode with the
//    protective conductor), the program's by design 1 V lower; the permitted time of IEC 60364-4-41
//    Table 41.1 for final circuits, 5 s (TN) and 1 s (TT) for the others; a breaker asked to clear within
//    0.4 s needs its upper instantaneous edge (IEC 60898-1: 5, 10, 20 In), a gG fuse within 5 s its
//    Imax(5 s) gate (IEC 60269-2);
//  - reactances are the cable's own as the results show them (they are checked elsewhere).
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/invoercontrole.h"
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "rekenrun.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double wortel3 = 1.7320508075688772;
constexpr int mcb_D = 24;

using hand::r20_tabel;
using hand::R20rij;

// [ohm/m]
double r20(double mm2, bool koper) {
  return hand::r20_ohm_km(mm2, koper) * 1e-3;
}

// IEC 60364-5-54 Table 54.2: the line's size up to 16 mm², 16 mm² up to 35, above that the standard size at
// or above half the line's.
double halve_pe(double mm2) {
  if (mm2 <= 16) return mm2;
  if (mm2 <= 35) return 16;
  for (const R20rij& r : r20_tabel)
    if (r.mm2 >= mm2 / 2 - 1e-9) return r.mm2;
  return mm2 / 2;
}

// IEC 60269-2 gG gates from 16 A: the current that clears within 5 s.
double gG_imax_5s(double In) {
  struct Poort {
    double In, I;
  };
  static const Poort poorten[] = {{16, 65},    {20, 85},    {25, 110},   {32, 150},   {40, 190},  {50, 250},
                                  {63, 320},   {80, 425},   {100, 580},  {125, 715},  {160, 950}, {200, 1250},
                                  {250, 1650}, {315, 2200}, {400, 2840}, {500, 3800}, {630, 5100}};
  for (const Poort& p : poorten)
    if (std::abs(p.In - In) < 1e-6) return p.I;
  return 0;
}

// The supply's impedance c U0 / I"k [ohm] for a current of kA, split by its R/X; `u` refers a level given on
// a transformer's primary to the circuit's side.
cplx bron(double c, double U0, double kA, double rx, double u = 1) {
  const double Z = c * U0 / (kA * 1000 * u);
  const double X = Z / std::sqrt(1 + rx * rx);
  return {rx * X, X};
}

double kappa(cplx Z) {
  return 1.02 + 0.98 * std::exp(-3 * Z.real() / Z.imag());
}

struct Kring {
  int U = 400;
  bool driefase = true;
  int stelsel = 1;  // 1 TN, 2 TT, 3 IT
  double RA = 0;
  int kabeltype = xlpe_koper;
  int min_nr = 0, max_nr = 0;
  int nul = 1, aarde = 1, aarde_nr = 0;
  double L = 10, kW = 5, cosphi = 0.9;
  int type = mcb_C, eindgroep = 0;
  double kA_max = 10, kA_min = 5, RX = 0.5;
  // A Dyn transformer 10 kV / U of kVA (0: none), uk [%] and load loss [W] behind the supply.
  double kVA = 0, uk = 0, Pk = 0;

  bool koper() const { return kabeltype == xlpe_koper || kabeltype == pvc_koper; }
  bool xlpe() const { return kabeltype == xlpe_koper || kabeltype == xlpe_aluminium; }
  bool automaat() const { return type == mcb_B || type == mcb_C || type == mcb_D; }
  double U0() const { return driefase ? U / wortel3 : U; }
  std::string tekst() const {
    char b[512];
    std::snprintf(
        b, sizeof b,
        "%d V %s, system %d (RA %.2f), type %d sizes %d..%d, neutral %d, PE %d (%d), %.1f m, %.2f kW "
        "cos %.2f, device %d final %d, supply %.2f / %.2f kA R/X %.2f, transformer %.0f kVA %.1f %%",
        U, driefase ? "3-phase" : "1-phase", stelsel, RA, kabeltype, min_nr, max_nr, nul, aarde, aarde_nr, L,
        kW, cosphi, type, eindgroep, kA_max, kA_min, RX, kVA, uk);
    return b;
  }
};

class ZwerfFoutstromen : public ZwerfRun {
 protected:
  void SetUp() override {
    ZwerfRun::SetUp();
    trafo_was = trafo_circuit;
    // The primary of the transformers drawn: the input check asks after a 10 kV primary otherwise.
    trafo_circuit.Unet = 10000;
  }
  void TearDown() override {
    trafo_circuit = trafo_was;
    ZwerfRun::TearDown();
  }

  // The run of circuit `kr`; false when the input check or the run stopped or spoke.
  bool reken(const Kring& kr) {
    test_presenter().meldingen.clear();
    bool invoer_goed = true;
    const Runinvoer in{kr.type,
                       kr.kW,
                       kr.cosphi,
                       kr.L,
                       10,
                       kr.kA_max,
                       kr.kA_min,
                       [&kr, &invoer_goed](lijst1& c, lijst2& k, lijst5& v) {
                         c.Unet = kr.U;
                         c.fasen_is_3 = kr.driefase;
                         c.stelsel = kr.stelsel;
                         c.lichaamsvochtigheid = 0;
                         c.RX_is_standaard = false;
                         c.RX = kr.RX;
                         c.incl_terugwerking_en_nauwkeurigheidspanning = false;
                         xlpe_koper_op_c(k);
                         zet_kabeltype(k, kr.kabeltype);
                         k.nul = kr.nul;
                         k.aarde = kr.aarde;
                         k.aardevastedoorsnedenr = kr.aarde_nr;
                         k.extraAardedraadweerstand_R = 0;
                         if (kr.stelsel == 2) k.aardverspreidingsweerstand = kr.RA;
                         k.doorsnedemin_gekozen = kr.min_nr;
                         if (kr.max_nr > 0) k.doorsnedemax_gekozen = kr.max_nr;
                         v.is_eindgroep = kr.eindgroep;
                         v.limiterend = 0;
                         if (kr.kVA > 0) {
                           const double S = kr.kVA * 1000, U = kr.U;
                           const double RT = kr.Pk * U * U / (S * S), ZT = kr.uk / 100 * U * U / S;
                           lijst510& s = v.stepup;
                           s.kVA = kr.kVA;
                           s.overzet = 10000.0 / U;
                           s.keuze_RX_opgegeven = true;
                           s.keuze_RX_berekenen_uitUK = false;
                           s.uk = kr.uk;
                           s.kortsluitverlies = kr.Pk;
                           s.R_stepup = RT;
                           s.X_stepup = std::sqrt(ZT * ZT - RT * RT);
                           s.bevlgng_is_prim_op_stepup = false;
                           s.voedingskabel_is_prim_op_stepup = false;
                         }
                         invoer_goed = check_invoer(1, 0, QString(), c, k, enkel_kabel_route2, v,
                                                    enkel_veiligheid_serie, false, true);
                       }};
    uitkomst = bereken_volledig(in);
    const bool stil = alleen_tips();
    return invoer_goed && !uitkomst.afbreken && stil;
  }

  Runuitkomst uitkomst;
  lijst1 trafo_was;
};

Kring trek_kring(std::mt19937& g, bool transformator) {
  auto uit = [&g](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
  auto tussen = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  Kring k;
  const int typen[] = {xlpe_koper, pvc_koper, xlpe_aluminium, pvc_aluminium};
  k.kabeltype = typen[uit(4)];
  k.cosphi = std::round(tussen(0.75, 1.0) * 100) / 100;
  if (transformator) {
    const double kVAs[] = {100, 160, 250, 400, 630, 1000, 1600, 2500};
    const double Pks[] = {1750, 2350, 3250, 4600, 6500, 10500, 17000, 26500};
    const int t = uit(8);
    k.kVA = kVAs[t];
    k.Pk = Pks[t];
    const double ukken[] = {4, 4.5, 5, 6};
    k.uk = ukken[uit(4)];
    k.U = uit(3) == 0 ? 690 : 400;
    // 100 to 800 MVA at 10 kV, R/X 0.1.
    k.kA_max = k.kA_min = 100e6 * (1 + uit(8)) / (wortel3 * 10000) / 1000;
    k.RX = 0.1;
    k.min_nr = nr_van(k.koper() ? 10 : 16) + uit(8);
    k.L = std::round(std::exp(tussen(0, std::log(150.0))) * 10) / 10;
    k.kW = std::round(k.kVA * tussen(0.02, 0.5) * 100) / 100;
    k.type = gG_NH;
  } else {
    const int spanning = uit(3);
    k.driefase = spanning != 1;
    k.U = spanning == 0 ? 400 : spanning == 1 ? 230 : 690;
    const int stelsel = uit(5);
    k.stelsel = stelsel <= 2 ? 1 : stelsel == 3 ? 2 : 3;
    k.RA = k.stelsel == 2 ? std::round(tussen(0.05, 2.0) * 100) / 100 : 0;
    k.min_nr = nr_van(k.koper() ? 1.5 : 10) + uit(k.koper() ? 12 : 8);
    // A third may not exceed a size a few steps up: parallel cables.
    if (uit(3) == 0) k.max_nr = k.min_nr + uit(3);
    k.L = std::round(std::exp(tussen(0, std::log(300.0))) * 10) / 10;
    k.kW = std::round(std::exp(tussen(std::log(0.5), std::log(k.driefase ? 250.0 : 20.0))) * 100) / 100;
    const double Ib = k.kW * 1000 / ((k.driefase ? wortel3 : 1) * k.U * k.cosphi);
    const int klein[] = {mcb_B, mcb_C, mcb_D, gG_D, gG_NH};
    k.type = Ib < 55 ? klein[uit(5)] : gG_NH;
    k.eindgroep = uit(3);
    const double sterkte[] = {3, 6, 10, 16, 25, 50};
    k.kA_max = sterkte[uit(6)];
    k.kA_min = std::round(k.kA_max * tussen(0.4, 1.0) * 100) / 100;
    k.RX = std::round(tussen(0.1, 1.2) * 100) / 100;
  }
  k.nul = k.driefase ? uit(2) : 1;
  // A protective conductor of the line's size, half of it, or a fixed size (copper from 1.5 mm²,
  // aluminium from 10 mm²).
  k.aarde = uit(4) == 0 ? 5 : uit(3) == 0 ? 2 : 1;
  if (k.aarde == 5) k.aarde_nr = nr_van(k.koper() ? 1.5 : 10) + uit(k.koper() ? 14 : 10);
  return k;
}

TEST_F(ZwerfFoutstromen, NetworkFeederAndTransformerFaultCurrentsMatchTheHand) {
  const double c_max = std::max(rekenparameters.spanningsfactor_c_max, 1.05), c_min = 0.95;
  for (const bool transformator : {false, true}) {
    std::mt19937 g(transformator ? 777u : 4242u);
    const int aantal = transformator ? 600 : 2000;
    int vergeleken = 0, fouten = 0;
    for (int i = 0; i < aantal && fouten < 20; ++i) {
      const Kring kr = trek_kring(g, transformator);
      if (!reken(kr)) continue;
      const lijst1& c = enkel_circuit;
      const lijst2& k = enkel_kabel;
      const lijst5& v = enkel_veiligheid;
      const Runuitkomst u = uitkomst;
      const int n = u.parallel;
      const double S_pe = kr.aarde == 5 ? doorsneden[kr.aarde_nr] : kr.aarde == 2 ? halve_pe(u.mm2) : u.mm2;
      const double R20 = r20(u.mm2, kr.koper()), R20_pe = r20(S_pe, kr.koper());
      if (R20 <= 0 || R20_pe <= 0) continue;
      ++vergeleken;
      SCOPED_TRACE((transformator ? "transformer circuit " : "circuit ") + std::to_string(i) + ": " +
                   kr.tekst() + " -> " + std::to_string(n) + " x " + std::to_string(u.mm2) + " mm², PE " +
                   std::to_string(S_pe));
      const int fouten_voor =
          ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();

      const double U0 = kr.U0();
      const double heet = 1 + (kr.koper() ? 0.00393 : 0.00403) * ((kr.xlpe() ? 90 : 70) - 20);
      const double X = k.kbl_XL;
      const cplx Zl(R20 * kr.L / n, X), Zpe(R20_pe * kr.L / n, X);
      // The lighter return to earth or the neutral (the protective conductor not in IT).
      cplx Zretour = Zl;
      if (kr.stelsel == 1 && (!kr.nul || Zpe.real() < Zl.real())) Zretour = Zpe;
      // Parallel cables at their weakest place.
      const double f = n <= 2 ? 1.0 : double(n) * n / (4.0 * (n - 1));
      const cplx Zl_heet(Zl.real() * heet * f, X * f), Zpe_heet(Zpe.real() * heet * f, X * f);

      double Imax = 0, Imax_begin = 0, I1 = 0, Imin = 0;
      cplx Zmax;
      if (transformator) {
        const double S = kr.kVA * 1000, Zb = kr.U * kr.U / S, u_tr = 10000.0 / kr.U;
        const double RT = kr.Pk * kr.U * kr.U / (S * S), ZT = kr.uk / 100 * Zb;
        const double XT = std::sqrt(ZT * ZT - RT * RT);
        const double KT = 0.95 * c_max / (1 + 0.6 * XT / Zb);
        const cplx ZQ = bron(c_max, U0, kr.kA_max, 0.1, u_tr);
        const cplx ZT1(KT * RT, KT * XT), ZT0(KT * RT, KT * 0.95 * XT);
        const cplx Z1 = ZQ + ZT1 + Zl, Zaarde = (2.0 * ZQ + 2.0 * ZT1 + ZT0) / 3.0;
        const double I3 = c_max * U0 / std::abs(Z1);
        I1 = c_max * U0 / std::abs(Zaarde + Zl + Zretour);
        Imax = std::max(I3, I1);
        Zmax = I1 > I3 ? Zaarde + Zl + Zretour : Z1;
        Imax_begin = std::max(c_max * U0 / std::abs(ZQ + ZT1), c_max * U0 / std::abs(Zaarde));
        // The network at c 1.0 on its own side (above 1 kV), the transformer once.
        const cplx ZQmin = bron(1.0, U0, kr.kA_min, 0.1, u_tr), ZTn(RT, XT), ZT0n(RT, 0.95 * XT);
        const cplx Zaarde_min = (2.0 * ZQmin + 2.0 * ZTn + ZT0n) / 3.0;
        Imin = std::min(c_min * kr.U / (2 * std::abs(ZQmin + ZTn + Zl_heet)),
                        c_min * U0 / std::abs(Zaarde_min + Zl_heet + Zpe_heet));
        if (kr.nul) Imin = std::min(Imin, c_min * U0 / std::abs(Zaarde_min + 2.0 * Zl_heet));
      } else {
        const cplx ZQ = bron(c_max, U0, kr.kA_max, kr.RX), ZQmin = bron(c_min, U0, kr.kA_min, kr.RX);
        Zmax = ZQ + Zl;
        if (!kr.driefase) Zmax += Zretour;
        Imax = c_max * U0 / std::abs(Zmax);
        I1 = c_max * U0 / std::abs(ZQ + Zl + Zretour);
        Imax_begin = kr.kA_max * 1000;
        std::vector<double> lussen;
        if (kr.driefase) lussen.push_back(c_min * kr.U / (2 * std::abs(ZQmin + Zl_heet)));
        if (kr.nul) lussen.push_back(c_min * U0 / std::abs(ZQmin + 2.0 * Zl_heet));
        if (kr.stelsel == 1) lussen.push_back(c_min * U0 / std::abs(ZQmin + Zl_heet + Zpe_heet));
        if (kr.stelsel == 2) lussen.push_back(c_min * U0 / std::abs(ZQmin + Zl_heet + Zpe_heet + kr.RA));
        if (kr.stelsel == 3)
          lussen.push_back(c_min * (kr.driefase && kr.nul ? U0 : kr.U) / (2 * std::abs(Zl_heet + Zpe_heet)));
        Imin = *std::min_element(lussen.begin(), lussen.end());
        // The report's fault current to earth is no more than the loop over the protective conductor.
        if (kr.stelsel != 3) {
          const cplx Zpe_lus = ZQmin + Zl_heet + Zpe_heet + (kr.stelsel == 2 ? kr.RA : 0.0);
          EXPECT_LE(c.kortsluitstroom_foutstroom, 1.003 * c_min * U0 / std::abs(Zpe_lus));
        }
        // The touch voltage where the tables decide the time; the line's AC resistance (skin and
        // proximity) takes up to a per cent or so off a large size's.
        if (v.aanraak_veilig_spanning_berekend > 0 && kr.stelsel != 3) {
          const double Rpe = Zpe.real() * heet + (kr.stelsel == 2 ? kr.RA : 0.0);
          const double Ut = U0 * Rpe / (Zl.real() * heet + Rpe);
          EXPECT_GE(v.aanraak_veilig_spanning_berekend, 0.99 * Ut - 1.5);
        }
        // The permitted time: Table 41.1 for final circuits (the TN column also in TT with the extraneous
        // parts bonded), 5 s in TN and 1 s in TT for the others.
        const double t = v.aanraak_veilig_toegestanetijd_berekend;
        if (kr.stelsel != 3 && t > 0) {
          const bool eind = (kr.eindgroep == 1 && u.In <= 32) || (kr.eindgroep == 2 && u.In <= 63);
          const bool tt = kr.stelsel == 2 && !c.TT_IT_vreemde_delengeaard;
          double grens = kr.stelsel == 2 ? 1.0 : 5.0;
          if (eind)
            grens = U0 <= 231 ? (tt ? 0.2 : 0.4) : U0 <= 400.5 ? (tt ? 0.07 : 0.2) : (tt ? 0.04 : 0.1);
          EXPECT_LE(t, grens * 1.0001);
        }
        // Disconnection: a breaker within 0.4 s at its upper instantaneous edge, a gG fuse within 5 s at
        // its gate.
        if (kr.automaat() && t > 0 && t <= 0.4 + 1e-9) {
          const double m = kr.type == mcb_B ? 5 : kr.type == mcb_C ? 10 : 20;
          EXPECT_GE(v.Ikafschakel, m * u.In * 0.999);
        }
        if (!kr.automaat() && t >= 5 - 1e-9 && gG_imax_5s(u.In) > 0) {
          EXPECT_GE(v.Ikafschakel, gG_imax_5s(u.In) * 0.995);
        }
      }
      // The largest: at the origin and the far end, the three-phase rows, the peak.
      EXPECT_NEAR(u.Ik_automaat, Imax_begin, 0.003 * Imax_begin);
      // Behind the transformer a return lighter than a line stays the line's, and in TT the protective
      // conductor counts without the electrode (both the larger current).
      if (transformator || kr.stelsel == 2) {
        EXPECT_GE(c.kortsluitstroom_max, 0.997 * Imax);
      } else {
        EXPECT_NEAR(c.kortsluitstroom_max, Imax, 0.003 * Imax);
      }
      if (kr.driefase) {
        EXPECT_GE(c.kortsluitstroom_max_asymmetrisch_1, 0.997 * I1);
      }
      EXPECT_GE(c.kortsluitstroom_piek, 0.997 * kappa(Zmax) * std::sqrt(2.0) * Imax);
      // The smallest: no more than the hand's.
      EXPECT_LE(c.kortsluitstroom_min, 1.003 * Imin);
      EXPECT_LE(c.kortsluitstroom_min, c.kortsluitstroom_max);

      if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > fouten_voor)
        ++fouten;
    }
    EXPECT_GT(vergeleken, aantal * 3 / 4);
  }
}

}  // namespace
