// TT, IT and RCD circuits drawn with a fixed seed and run whole as the Calculate button runs them, against a
// calculation of their own for the size and count the run laid: 230 V single-phase, 400 V between two lines
// and 400 V three-phase, copper PVC and XLPE from 1.5 to 95 mm², 5-200 m, B, C and D breakers and gG fuses;
// TT over an electrode of 1-200 ohm with and without an RCD, TN with an RCD, IT with and without the
// neutral, exposed parts earthed together or apart:
//  - the smallest current (IEC 60909-0, c min 0.95, the supply Zq = c U0 / I"k at its R/X, the conductors
//    at 70 °C PVC, 90 °C XLPE): no larger than the least of the loops between two lines (2 Zq), line and
//    neutral, line and protective conductor (plus RA in TT without an RCD; an RCD clears the earth fault),
//    and IT's second fault U / (2 Zs) (U0 with a neutral); the program adds devices and terminals;
//  - the permitted time: IEC 60364-4-41 Table 41.1 for final circuits by U0 (the circuit's voltage for a
//    load between two lines), the TN column in TN and with the exposed parts earthed together, 1 s for
//    TT's other circuits, 5 s for the others;
//  - the device at that time: the current it is credited with flows, a breaker within 0.4 s needs its
//    instantaneous edge (IEC 60898-1: 5, 10, 20 In), a gG fuse its gates (IEC 60269-2: Imax at 5 s and
//    0.1 s);
//  - TT's touch voltage U0 (RA + Rpe) / (RA + Rpe + Rline), the supply left out.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/invoercontrole.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "rekenrun.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;
constexpr double w3 = 1.7320508075688772;
constexpr int mcb_D = 24;
struct R20rij {
  double mm2, cu;
};
constexpr R20rij r20_tabel[] = {{1.5, 12.1}, {2.5, 7.41},  {4, 4.61},   {6, 3.08},   {10, 1.83},
                                {16, 1.15},  {25, 0.727},  {35, 0.524}, {50, 0.387}, {70, 0.268},
                                {95, 0.193}, {120, 0.153}, {150, 0.124}};
double r20(double mm2) {
  for (const auto& r : r20_tabel)
    if (std::abs(r.mm2 - mm2) < 1e-6) return r.cu * 1e-3;
  return 0;
}
// IEC 60269-1 gG gates: Imax(5 s) and Imax(0.1 s).
bool gG_poort(double In, double& i5, double& i01) {
  struct P {
    double In, i5, i01;
  };
  static const P p[] = {{2, 9.2, 23},     {4, 18.5, 47},    {6, 28, 72},     {10, 46, 110},
                        {16, 65, 150},    {20, 85, 200},    {25, 110, 250},  {32, 150, 350},
                        {40, 190, 450},   {50, 250, 610},   {63, 320, 820},  {80, 425, 1100},
                        {100, 580, 1450}, {125, 715, 1910}, {160, 950, 2590}};
  for (const P& q : p)
    if (std::abs(q.In - In) < 1e-6) {
      i5 = q.i5;
      i01 = q.i01;
      return true;
    }
  return false;
}
cplx bron(double c, double U0, double kA, double rx) {
  const double Z = c * U0 / (kA * 1000);
  const double X = Z / std::sqrt(1 + rx * rx);
  return {rx * X, X};
}
struct Kring {
  bool driefase = true;
  int stelsel = 2;
  double RA = 1;
  bool rcd = false, nul = true, geaard = false, tussen_lijnen = false;
  int kabeltype = xlpe_koper, min_nr = 0;
  double L = 10, kW = 5, cosphi = 0.9;
  int type = mcb_C, eind = 0;
  double kA_max = 10, kA_min = 5, RX = 0.5;
  std::string tekst() const {
    char b[400];
    std::snprintf(b, sizeof b,
                  "%s sys %d RA %.2f rcd %d nul %d geaard %d type %d min %d L %.1f kW %.2f cos %.2f dev %d "
                  "eind %d kA %.1f/%.1f rx %.2f",
                  driefase        ? "3ph"
                  : tussen_lijnen ? "1ph400"
                                  : "1ph",
                  stelsel, RA, rcd, nul, geaard, kabeltype, min_nr, L, kW, cosphi, type, eind, kA_max, kA_min,
                  RX);
    return b;
  }
};
class ZwerfTtItAardlek : public ZwerfRun {
 protected:
  bool reken(const Kring& kr) {
    test_presenter().meldingen.clear();
    bool goed = true;
    const Runinvoer in{kr.type,
                       kr.kW,
                       kr.cosphi,
                       kr.L,
                       10,
                       kr.kA_max,
                       kr.kA_min,
                       [&kr, &goed](lijst1& c, lijst2& k, lijst5& v) {
                         c.Unet = kr.driefase || kr.tussen_lijnen ? 400 : 230;
                         c.fasen_is_3 = kr.driefase;
                         c.stelsel = kr.stelsel;
                         c.TT_IT_vreemde_delengeaard = kr.geaard;
                         c.lichaamsvochtigheid = 0;
                         c.RX_is_standaard = false;
                         c.RX = kr.RX;
                         c.incl_terugwerking_en_nauwkeurigheidspanning = false;
                         xlpe_koper_op_c(k);
                         zet_kabeltype(k, kr.kabeltype);
                         k.nul = kr.nul ? 1 : 0;
                         k.aarde = 1;
                         k.extraAardedraadweerstand_R = 0;
                         k.aardverspreidingsweerstand = kr.RA;
                         k.doorsnedemin_gekozen = kr.min_nr;
                         v.is_eindgroep = kr.eind;
                         v.limiterend = 0;
                         v.aardlek = kr.rcd;
                         goed = check_invoer(1, 0, QString(), c, k, enkel_kabel_route2, v,
                                             enkel_veiligheid_serie, false, true);
                       }};
    uitkomst = bereken_volledig(in);
    const bool stil = alleen_tips();
    return goed && !uitkomst.afbreken && stil;
  }
  Runuitkomst uitkomst;
};

TEST_F(ZwerfTtItAardlek, FaultLoopsTimesAndDevicesMatchTheHand) {
  std::mt19937 g(9131u);
  auto uit = [&g](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
  auto tussen = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  int vergeleken = 0, fouten = 0;
  for (int i = 0; i < 1500 && fouten < 25; ++i) {
    Kring kr;
    kr.kabeltype = uit(2) ? xlpe_koper : pvc_koper;
    kr.driefase = uit(2);
    kr.tussen_lijnen = !kr.driefase && uit(2);
    const int s = uit(4);
    kr.stelsel = s == 0 ? 1 : s <= 2 ? 2 : 3;
    kr.RA = std::round(std::exp(tussen(0, std::log(200.0))) * 100) / 100;
    kr.rcd = kr.stelsel == 1 ? true : uit(2);
    kr.nul = kr.driefase ? uit(2) : true;
    kr.geaard = uit(3) == 0;
    kr.min_nr = nr_van(1.5) + uit(11);
    kr.L = std::round(std::exp(tussen(std::log(5.0), std::log(200.0))) * 10) / 10;
    kr.cosphi = std::round(tussen(0.8, 1.0) * 100) / 100;
    kr.kW = std::round(std::exp(tussen(std::log(0.5), std::log(kr.driefase ? 30.0 : 10.0))) * 100) / 100;
    const int typen[] = {mcb_B, mcb_C, mcb_D, gG_D};
    kr.type = typen[uit(4)];
    kr.eind = uit(3);
    const double sterkte[] = {3, 6, 10, 16, 25};
    kr.kA_max = sterkte[uit(5)];
    kr.kA_min = std::round(kr.kA_max * tussen(0.4, 1.0) * 100) / 100;
    kr.RX = std::round(tussen(0.1, 1.0) * 100) / 100;
    if (!reken(kr)) continue;
    const lijst1& c = enkel_circuit;
    const lijst5& v = enkel_veiligheid;
    const Runuitkomst u = uitkomst;
    const int n = u.parallel;
    const double R = r20(u.mm2);
    if (R <= 0) continue;
    ++vergeleken;
    SCOPED_TRACE(std::to_string(i) + ": " + kr.tekst() + " -> " + std::to_string(n) + " x " +
                 std::to_string(u.mm2) + " In " + std::to_string(u.In) + " t " +
                 std::to_string(v.aanraak_veilig_toegestanetijd_berekend) + " Ut " +
                 std::to_string(v.aanraak_veilig_spanning_berekend) + " Ikmin " +
                 std::to_string(c.kortsluitstroom_min) + " Ikaf " + std::to_string(v.Ikafschakel));
    const int voor = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const double U0 = kr.driefase || kr.tussen_lijnen ? 400.0 / w3 : 230.0;
    const double U41 = kr.tussen_lijnen ? 400.0 : U0;
    const double heet = 1 + 0.00393 * ((kr.kabeltype == xlpe_koper ? 90 : 70) - 20);
    const double f = n <= 2 ? 1.0 : double(n) * n / (4.0 * (n - 1));
    const double X = enkel_kabel.kbl_XL;
    const cplx Zl(R * kr.L / n * heet * f, X * f);
    const cplx ZQ = bron(0.95, U0, kr.kA_min, kr.RX);
    // The hand's smallest current.
    std::vector<double> lus;
    if (kr.driefase || kr.tussen_lijnen) lus.push_back(0.95 * 400 / (2 * std::abs(ZQ + Zl)));
    if (kr.nul && !kr.tussen_lijnen) lus.push_back(0.95 * U0 / std::abs(ZQ + 2.0 * Zl));
    if (kr.stelsel == 1) lus.push_back(0.95 * U0 / std::abs(ZQ + 2.0 * Zl));
    if (kr.stelsel == 2) lus.push_back(0.95 * U0 / std::abs(ZQ + 2.0 * Zl + (kr.rcd ? 0.0 : kr.RA)));
    // IT: the second fault elsewhere on another line, U / (2 Zs), the supply on both sides; with the
    // neutral distributed U0 / (2 Zs) over the line and the neutral, the supply there at least once.
    if (kr.stelsel == 3 && !kr.rcd) {
      const bool met_nul = kr.nul && !kr.tussen_lijnen;
      lus.push_back(0.95 * (met_nul ? U0 : 400.0) / (2 * std::abs((met_nul ? 0.5 : 1.0) * ZQ + 2.0 * Zl)));
    }
    const double Imin = *std::min_element(lus.begin(), lus.end());
    EXPECT_LE(c.kortsluitstroom_min, 1.003 * Imin);
    // The permitted time.
    const double t = v.aanraak_veilig_toegestanetijd_berekend;
    const bool eind = (kr.eind == 1 && u.In <= 32) || (kr.eind == 2 && u.In <= 63);
    const bool tt_kolom = (kr.stelsel == 2 || kr.stelsel == 3) && !kr.geaard;
    double grens = kr.stelsel == 2 ? 1.0 : 5.0;
    if (eind) grens = U41 <= 231 ? (tt_kolom ? 0.2 : 0.4) : (tt_kolom ? 0.07 : 0.2);
    EXPECT_GT(t, 0);
    EXPECT_LE(t, grens * 1.0001);
    // The device at that time, and the current that flows.
    EXPECT_LE(v.Ikafschakel, c.kortsluitstroom_min * 1.0001);
    if (kr.type != gG_D && t <= 0.4 + 1e-9) {
      const double m = kr.type == mcb_B ? 5 : kr.type == mcb_C ? 10 : 20;
      EXPECT_GE(v.Ikafschakel, m * u.In * 0.999);
    }
    double i5 = 0, i01 = 0;
    if (kr.type == gG_D && gG_poort(u.In, i5, i01)) {
      if (t <= 5 + 1e-9) {
        EXPECT_GE(v.Ikafschakel, i5 * 0.995);
      }
      if (t <= 0.1 + 1e-9) {
        EXPECT_GE(v.Ikafschakel, i01 * 0.995);
      }
    }
    // TT touch voltage over the electrode and protective conductor, without the supply.
    if (kr.stelsel == 2 && v.aanraak_veilig_spanning_berekend > 0) {
      const double Rpe = R * kr.L / n * heet + kr.RA;
      EXPECT_GE(v.aanraak_veilig_spanning_berekend, 0.99 * U0 * Rpe / (R * kr.L / n * heet + Rpe) - 1.5);
    }
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > voor)
      ++fouten;
  }
  EXPECT_GT(vergeleken, 1000);
}
}  // namespace
