// The neutral of 400 V four-wire circuits under third harmonics, a few thousand seeded whole runs against an
// own calculation (PVC and XLPE, copper and aluminium, multi-core and single cores clipped direct (C) alone
// at 30 °C, full, half and 16/25 mm² neutrals, balanced and unbalanced, gG and MCB):
//  - the neutral current: the unbalance a Ib and 3 h Ib, of different frequencies (IEC 60364-5-52 Annex E);
//  - the capacity no more than Table B.52.4 / B.52.5 (method C, three loaded) times Table E.52.1: 1.0 up to
//    15 %, 0.86 up to 33 %, above that on the neutral current with 0.86 up to 45 % and 1.0 above;
//  - a reduced neutral (524.2.3 a) carries its current within its own table value, 0.86 from 16 to 45 %; a
//    16/25 mm² neutral is one conductor for all parallel cables and carries their neutral current together;
//  - Ib <= In <= k Iz (433.1);
//  - the smallest fault current over the line and a reduced neutral no more than c min U0 over the cable's
//    own loop at the conductor's highest operating temperature (IEC 60909-0; the supply only lowers it).
// The neutral as built is the cable's own (half of 120 mm² is 70 mm²); a run that stops is not judged, and
// may stop only with the sizing's own messages.
#include <algorithm>
#include <cmath>
#include <random>

#include "helpers/geleiderdoorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int C = 5;

// IEC 60364-5-52 method C, three loaded conductors: B.52.4 (PVC) and B.52.5 (XLPE, copper); below 0 where
// not judged.
double Iz0_C(bool xlpe, bool al, double S) {
  static const double maat[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};
  static const double pc[] = {17.5, 24, 32, 41, 57, 76, 96, 119, 144, 184, 223, 259, 299, 341, 403, 464};
  static const double xc[] = {22, 30, 40, 52, 71, 96, 119, 147, 179, 229, 278, 322, 371, 424, 500, 576};
  static const double pa[] = {-1, 18.5, 25, 32, 44, 59, 73, 90, 110, 140, 170, 197, 227, 259, 305, 351};
  if (al && xlpe) return -1;
  const double* t = al ? pa : xlpe ? xc : pc;
  for (int i = 0; i < 16; ++i)
    if (std::fabs(maat[i] - S) < 1e-6) return t[i];
  return -1;
}

// IEC 60228 class 2, R at 20 °C [ohm/km].
double R20(bool al, double S) {
  static const double maat[] = {16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};
  static const double cu[] = {1.15, 0.727, 0.524, 0.387, 0.268, 0.193, 0.153, 0.124, 0.0991, 0.0754, 0.0601};
  static const double alu[] = {1.91, 1.20, 0.868, 0.641, 0.443, 0.320, 0.253, 0.206, 0.164, 0.125, 0.100};
  for (int i = 0; i < 11; ++i)
    if (std::fabs(maat[i] - S) < 1e-6) return al ? alu[i] : cu[i];
  return -1;
}

// Table E.52.1 as a factor on the phase's capacity.
double f_E52(int h) {
  return h <= 15 ? 1 : h <= 33 ? 0.86 : h <= 45 ? 0.86 / (0.03 * h) : 1 / (0.03 * h);
}

// The messages a run of this class may give: the sizing's stops and the advice on unbalance over parallel
// cables.
bool verwacht(const QString& m) {
  for (const char* begin :
       {"The I2 of the fuse is too large", "No permitted cross section withstands the short circuit",
        "Cannot calculate a cable for shortcircuitcurrent", "Cannot calculate a cable for the short circuit",
        "You have set that the IEC 60364 must be met", "You have set there is a asymmetrical load"})
    if (m.startsWith(QLatin1String(begin))) return true;
  return false;
}

using NulHarmonischenOrakel = VolledigeRun;

TEST_F(NulHarmonischenOrakel, NeutralAndThirdHarmonicsAgainstAnOwnCalculation) {
  std::mt19937 rng(4412);
  auto kies = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  const int types[] = {pvc_koper, pvc_aluminium, xlpe_koper, xlpe_aluminium};
  int beoordeeld = 0, gedeeld_parallel = 0, kort = 0;
  for (int i = 0; i < 3000; ++i) {
    const int type = types[kies(0, 3)];
    const bool al = type == pvc_aluminium || type == xlpe_aluminium;
    const bool xlpe = type == xlpe_koper || type == xlpe_aluminium;
    const int h = kies(0, 2) == 0 ? 0 : kies(0, 60);
    const int asym = kies(0, 2) == 0 ? kies(0, 100) : 0;
    const int nul = kies(1, 3);
    const bool een = kies(0, 3) == 0;
    const double kW = 3 * std::pow(400 / 3.0, kies(0, 1000) / 1000.0);
    const double L = kies(5, 80);
    const int maxnr = kies(0, 2) == 0 ? kies(8, 14) : 0;  // a largest size calls for parallel cables
    const double Ib = kW * 1000 / (std::sqrt(3.0) * 400 * 0.9);
    const int dev = Ib < 50 && kies(0, 1) ? mcb_C : gG_NH;
    const Runuitkomst u =
        bereken_volledig({dev, kW, 0.9, L, 10, 25, 12.5, [&](lijst1& c, lijst2& k, lijst5&) {
                            zet_kabeltype(k, type);
                            k.legwijze = C;
                            k.een_aderig = een;
                            k.naast_elkaar = 1;
                            k.temp_amb = 30;
                            k.nul = nul;
                            k.aarde = 1;
                            k.harmonischen = h;
                            c.asymmetrie = asym;
                            if (maxnr) k.doorsnedemax_gekozen = maxnr;
                          }});
    const ::testing::Message kop = ::testing::Message()
                                   << "#" << i << " type " << type << (een ? " single cores" : "") << ", h "
                                   << h << " %, unbalance " << asym << " %, neutral code " << nul << ", "
                                   << kW << " kW, " << L << " m -> " << u.parallel << " x " << u.mm2;
    for (const auto& m : test_presenter().meldingen)
      EXPECT_TRUE(verwacht(m.args.tekst[1][0])) << kop << ": " << m.args.tekst[1][0].toStdString();
    test_presenter().meldingen.clear();
    if (u.afbreken) continue;
    ++beoordeeld;
    const lijst2& k = enkel_kabel;
    const int par = std::max(1, u.parallel);
    const double S = u.mm2;
    const double IN = Ib * std::hypot(asym / 100.0, 3.0 * h / 100.0);
    // The shown neutral current leaves out an unbalance below 0.1 A.
    EXPECT_NEAR(k.Stroom_door_de_nul, IN, 0.02 * IN + 0.1) << kop;
    EXPECT_LE(k.f_harmonischen, f_E52(h) + 1e-9) << kop;
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    const double Iz0 = een ? -1 : Iz0_C(xlpe, al, S);
    if (Iz0 > 0 && par == 1) {
      EXPECT_LE(Iz, Iz0 * f_E52(h) * 1.001) << kop;
    }
    // The neutral as built; a shared one carries the whole neutral current.
    const double Sn = bepaal_nulgeleider_doorsnede(1, 0, QString(), nul, k.kabeltype_volgnr, k.doorsnedenr,
                                                   k.nulvastedoorsnedenr, is_kern_koper(k.kabeltype_volgnr));
    const bool gedeeld = nul == 3 && par > 1;
    gedeeld_parallel += gedeeld;
    const double IN_per_nul = nul == 3 ? IN : IN / par;
    const double Izn = een ? -1 : Iz0_C(xlpe, al, Sn);
    if ((Sn < S || gedeeld) && Izn > 0) {
      EXPECT_LE(IN_per_nul, (h > 15 && h <= 45 ? 0.86 : 1.0) * Izn * 1.001) << kop << ", neutral " << Sn;
    }
    EXPECT_GE(u.In, Ib * 0.99) << kop;
    EXPECT_LE(u.In, par * Iz * 1.001) << kop;
    if (par == 1 && Sn < S && R20(al, S) > 0 && R20(al, Sn) > 0) {
      const double T = xlpe ? 90 : 70;
      const double R = L / 1000 * (R20(al, S) + R20(al, Sn)) * (1 + (al ? 0.00403 : 0.00393) * (T - 20));
      EXPECT_LE(u.Ikmin, 0.95 * 400 / std::sqrt(3.0) / R * 1.001) << kop;
      ++kort;
    }
  }
  EXPECT_GT(beoordeeld, 2000);
  EXPECT_GT(gedeeld_parallel, 10);
  EXPECT_GT(kort, 200);
}

}  // namespace
