// A seeded sweep through the whole run over installations of boards fed from boards: a final circuit at
// the end of one to three supply cables (copper and aluminium, 10 to 200 m), behind a supply from a 250 kVA
// transformer's 8 kA up to a strong network's 50 kA. What must hold for every installation that ends with
// a result:
//  - the drop over the supply cables is the sum of their drops (IEC 60364-5-52 Annex G, each at its own
//    conductor temperature), and the drop from the origin within the limit the run holds it to;
//  - the largest current falls from board to board and to the circuit's end, and at each board it is at
//    least IEC 60909-0's c max U0 / |ZQ + the cables ahead at 20 °C|; the smallest lies below it;
//  - the circuit meets 433.1, disconnects at its smallest current, its conductor stays within 250 °C;
//  - no figure NaN, infinite or negative; the same installation twice gives the same records.
#include <cmath>
#include <complex>
#include <random>
#include <sstream>
#include <string>

#include "engine/kortsluitstromen.h"
#include "engine/spanningsval.h"
#include "handberekening.h"
#include "helpers/omrekeningen.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "testcircuit.h"
#include "trekking.h"
#include "volledige_run.h"

namespace {

// IEC 60228 class 2, ohm/km at 20 °C, plain copper and aluminium.
double R20(double mm2, bool koper) {
  struct Rij {
    double mm2, cu, al;
  };
  for (const Rij r :
       {Rij{1.5, 12.1, 0}, Rij{2.5, 7.41, 0}, Rij{4, 4.61, 0}, Rij{6, 3.08, 0}, Rij{10, 1.83, 3.08},
        Rij{16, 1.15, 1.91}, Rij{25, 0.727, 1.20}, Rij{35, 0.524, 0.868}, Rij{50, 0.387, 0.641},
        Rij{70, 0.268, 0.443}, Rij{95, 0.193, 0.320}, Rij{120, 0.153, 0.253}, Rij{150, 0.124, 0.206},
        Rij{185, 0.0991, 0.164}, Rij{240, 0.0754, 0.125}, Rij{300, 0.0601, 0.100}})
    if (r.mm2 == mm2) return koper ? r.cu : r.al;
  ADD_FAILURE() << "no size " << mm2;
  return 0;
}

// A multicore cable of round conductors, axis distance d + 2 x the IEC 60502-1 XLPE wall: its reactance
// [ohm/km], and its AC resistance over the DC one at 50 Hz with the skin and proximity effects of
// IEC 60287-1-1 (2.1.2, 2.1.4).
double wand(double S) {
  return S <= 16    ? 0.7
         : S <= 35  ? 0.9
         : S <= 50  ? 1.0
         : S <= 95  ? 1.1
         : S <= 120 ? 1.2
         : S <= 150 ? 1.4
         : S <= 185 ? 1.6
         : S <= 240 ? 1.7
                    : 1.8;
}
double X_km(double S) {
  const double d = std::sqrt(4 * S / M_PI);
  return 2 * M_PI * 50 * 2e-7 * (0.25 + std::log(2 * (d + 2 * wand(S)) / d)) * 1000;
}
double R_ac_factor(double S, double R20_km) {
  const double x4 = std::pow(8 * M_PI * 50 / (R20_km * 1e-3) * 1e-7, 2);
  const double F = x4 / (192 + 0.8 * x4);
  const double d = std::sqrt(4 * S / M_PI), ds = d / (d + 2 * wand(S));
  return 1 + F + F * ds * ds * (0.312 * ds * ds + 1.18 / (F + 0.27));
}

struct Voeder {
  int L;
  double mm2;
  bool koper;
  double T;
};

struct Installatie {
  std::string beschrijving;
  Runinvoer invoer;
  std::vector<Voeder> voeders;
  double kA_max, kA_min, rx;
};

class Zwerf3KetenSweep : public VolledigeRun, protected Trekking {
 protected:
  Installatie trek() {
    std::ostringstream o;
    const int n = kies(1, 3);
    std::vector<Voeder> voeders;
    for (int i = 0; i < n; ++i) {
      const Voeder f{kies(1, 20) * 10, uit({16.0, 25.0, 35.0, 50.0, 70.0, 95.0, 120.0, 150.0, 185.0, 240.0}),
                     kies(0, 1) == 1, uit({20.0, 40.0, 70.0, 90.0})};
      voeders.push_back(f);
      o << "feeder " << f.L << " m " << f.mm2 << (f.koper ? " Cu " : " Al ") << f.T << " °C; ";
    }
    const double kW = rond(uniform(1, 100), 0.5), L = rond(uniform(5, 100), 1);
    const double cos = uit({0.8, 0.9, 0.95, 0.99});
    const int type = uit({gG_D, gG_NH, mcb_B, mcb_C});
    // The 250 kVA transformer at 4 % gives about 9 kA; a strong network up to 50 kA.
    const double kA = rond(uniform(8, 50), 0.5), rx = uit({0.1, 0.2, 0.3, 0.5});
    o << "circuit " << kW << " kW cos " << cos << " " << L << " m type " << type << " supply " << kA << "/"
      << 0.5 * kA << " kA R/X " << rx;
    Runinvoer in{type, kW, cos, L, 0, kA, 0.5 * kA, [=](lijst1& c, lijst2& k, lijst5& v) {
                   c.RX_is_standaard = false;
                   c.RX = rx;
                   c.incl_terugwerking_en_nauwkeurigheidspanning = false;
                   xlpe_koper_op_c(k);
                   for (int i = 0; i < int(voeders.size()); ++i) {
                     zet_voedingskabel_koper(v.extrakabel[i + 1], voeders[i].L, nr_van(voeders[i].mm2),
                                             voeders[i].T);
                     v.extrakabel[i + 1].cu_ipv_al = voeders[i].koper;
                   }
                 }};
    return {o.str(), std::move(in), voeders, kA, 0.5 * kA, rx};
  }

  static int nr_van(double mm2) {
    for (int i = 1; i <= max_doorsneden; ++i)
      if (std::fabs(doorsneden[i] - mm2) < 1e-9) return i;
    return 0;
  }

  bool draai(const Runinvoer& in, Runuitkomst& u) {
    u = bereken_volledig(in);
    bool fout = false;
    laatste.clear();
    for (const auto& m : test_presenter().meldingen) {
      fout |= m.args.soort == melding_fout;
      laatste += m.args.tekst[1][0].toStdString() + " / ";
    }
    test_presenter().meldingen.clear();
    return !u.afbreken && !fout;
  }
  std::string laatste;
};

bool eindig_niet_negatief(double x) {
  return std::isfinite(x) && x >= 0;
}

TEST_F(Zwerf3KetenSweep, EveryAcceptedInstallationHoldsAlongItsPath) {
  const double U0 = 400 / std::sqrt(3.0);
  int klaar = 0;
  for (int i = 0; i < 300; ++i) {
    const Installatie g = trek();
    SCOPED_TRACE(std::to_string(i) + ": " + g.beschrijving);
    Runuitkomst u;
    if (!draai(g.invoer, u)) continue;
    ++klaar;
    const lijst1 c = enkel_circuit;
    const lijst2 k = enkel_kabel;
    const lijst5 v = enkel_veiligheid;

    for (const double x : {c.nom_stroom, u.In, u.I2, u.Ikmax, u.Ikmin, u.Ik_automaat, k.du_over_kabel,
                           k.du_over_extrakabel, k.iz_kabel_tabelA52_config_en_legfaktoren,
                           c.kortsluitstroom_afschakeltijd, c.kortsluitstroom_afschakeltemp})
      ASSERT_TRUE(eindig_niet_negatief(x)) << x;
    ASSERT_GT(u.mm2, 0);

    // The supply cables' drop: each at its own temperature, X of a multicore 0.07 to 0.09 ohm/km.
    const double Ib = c.nom_stroom, sin = std::sqrt(std::max(0.0, 1 - c.cosphi * c.cosphi));
    double du_laag = 0, du_hoog = 0;
    for (const Voeder& f : g.voeders) {
      const double R = R20(f.mm2, f.koper) * hand::heet(f.T, f.koper ? 0.00393 : 0.00403);
      const auto du = [&](double X) {
        return std::sqrt(3.0) * Ib * f.L * 1e-3 * (R * c.cosphi + X * sin) / 400 * 100;
      };
      du_laag += du(0.065);
      du_hoog += du(0.095);
    }
    EXPECT_GE(k.du_over_extrakabel, 0.99 * du_laag - 1e-4);
    EXPECT_LE(k.du_over_extrakabel, 1.01 * du_hoog + 1e-4);
    EXPECT_LE(k.du_over_kabel, k.dumax + 1e-6);
    const double grens = norm_grens_spanningsval(k);
    if (grens > 0) {
      EXPECT_LE(spanningsval_vanaf_oorsprong(k), grens + 1e-6);
    }

    // The largest current at each board: the device's current with the cables ahead of it only, the
    // cables at 20 °C and their resistance at 50 Hz.
    std::complex<double> Z = hand::bron(1.1, U0, g.kA_max, g.rx);
    double vorige = 1e300;
    for (int b = 0; b <= int(g.voeders.size()); ++b) {
      if (b > 0) {
        const Voeder& f = g.voeders[b - 1];
        const double R = R20(f.mm2, f.koper);
        Z += std::complex<double>(f.L * 1e-3 * R * R_ac_factor(f.mm2, R), f.L * 1e-3 * X_km(f.mm2));
      }
      lijst5 vb = v;
      for (int j = b + 1; j <= 3; ++j) vb.extrakabel[j].lengte = 0;
      double R = 0, X = 0;
      const double Ik =
          bereken_kortsluitstroom_automaat(1, 0, 0.0, 0.0, R, X, Ib, c, k, vb, true, true, 33311);
      test_presenter().meldingen.clear();
      const double hand_Ik = 1.1 * U0 / std::abs(Z);
      EXPECT_GE(Ik, 0.985 * hand_Ik) << "board " << b;
      EXPECT_LE(Ik, vorige * 1.0001) << "board " << b;
      vorige = Ik;
    }
    EXPECT_NEAR(vorige, u.Ik_automaat, 1e-9 * vorige);
    EXPECT_LE(u.Ikmax, u.Ik_automaat * 1.0001);
    EXPECT_LE(u.Ikmin, u.Ikmax * 1.0001);
    // The smallest at the end: at most 0.95 U0 over the loop with every conductor at 20 °C.
    {
      std::complex<double> lus = 0;
      for (const Voeder& f : g.voeders)
        lus += std::complex<double>(f.L * 1e-3 * R20(f.mm2, f.koper), f.L * 1e-3 * X_km(f.mm2));
      lus += std::complex<double>(g.invoer.L * 1e-3 * R20(u.mm2, true), g.invoer.L * 1e-3 * X_km(u.mm2)) /
             double(u.parallel);
      const double hoog = 0.95 * U0 / std::abs(hand::bron(0.95, U0, g.kA_min, g.rx) + 2.0 * lus);
      EXPECT_LE(u.Ikmin, 1.01 * hoog);
    }

    // 433.1, the disconnection at the smallest current, the conductor at disconnection.
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren * u.parallel;
    EXPECT_LE(Ib, u.In + geef_tolerantiefactor(Ib, v) + 1e-9);
    EXPECT_LE(u.In, Iz * 1.001);
    EXPECT_LE(u.I2, 1.45 * Iz * 1.001);
    if (v.Ikafschakel > 0) {
      EXPECT_GE(u.Ikmin, v.Ikafschakel * 0.999);
    }
    if (c.kortsluitstroom_afschakeltemp > 0) {
      EXPECT_LE(c.kortsluitstroom_afschakeltemp, 250 + 1e-6);
    }

    Runuitkomst u2;
    ASSERT_TRUE(draai(g.invoer, u2)) << laatste;
    EXPECT_TRUE(enkel_kabel == k && enkel_circuit == c && enkel_veiligheid == v) << "a second run differs";
  }
  EXPECT_GE(klaar, 100);
}

}  // namespace
