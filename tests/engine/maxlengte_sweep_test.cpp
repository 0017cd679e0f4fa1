// A seeded sweep over the maximum length the run reports for a cable, as the print run asks for it: 230 and
// 400 V, 0.5 to 150 kW, breakers B, C, D and gG fuse-links, copper and aluminium, PVC and XLPE, methods A1
// to E and D, one to three cables (a size fixed or capped), TN and TT with and without an RCD, with and
// without supply cables ahead, drop limits 3 to 8 %. For every circuit that ends with a result and a maximum
// Lmax:
//  - Lmax is a whole length, at least the entered one; the same circuit twice gives the same Lmax;
//  - laid at Lmax the circuit ends with a result of the same size and count, its drop within the limit
//    (and from the origin within the standard's where it is held to one), its smallest fault current
//    disconnecting the device in the time permitted, the conductor within its short-circuit temperature;
//  - one step of the search past Lmax (plus the metre its rounding down may take) the same size and count
//    no longer do: the run needs another size or count, named for a criterion the length decides (the
//    drop or the fault loop), or it finds none;
//  - a search that finds no maximum says so.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "engine/spanningsval.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "testcircuit.h"
#include "volledige_run.h"

namespace {

constexpr int mcb_D = 24;
constexpr int xlpe_koper = 100, xlpe_aluminium = 102, pvc_koper = 118, pvc_aluminium = 120;

struct Kring {
  bool driefase = true, tt = false;
  int kabeltype = xlpe_koper, legwijze = legwijze_C, configuratie = 1, naast = 1, temp = 30;
  double L = 0, kW = 0, cosphi = 1;
  int type = gG_NH, eindgroep = 0, parallel_max = 1;
  double kA_max = 10, kA_min = 5, dumax = 5, RA = 0;
  double max_mm2 = 0;  // the largest size the sizing may take, 0: the type's largest
  bool vast = false;   // that size fixed
  bool aardlek = false;
  int voeder_L = 0;  // a copper supply cable ahead, 0: none
  double voeder_mm2 = 0;

  std::string tekst() const {
    char b[512];
    std::snprintf(
        b, sizeof b,
        "%s %s, cable type %d method %d config %d, %d side by side, %d °C, %.0f m, %.3f kW cos %.2f, "
        "device %d final %d, up to %d cables of at most %.0f mm² (fixed %d), RCD %d, supply %.1f / %.1f kA, "
        "RA %.1f, drop %.1f %%, supply cable %d m %.0f mm²",
        driefase ? "400 V 3-phase" : "230 V 1-phase", tt ? "TT" : "TN", kabeltype, legwijze, configuratie,
        naast, temp, L, kW, cosphi, type, eindgroep, parallel_max, max_mm2, vast, aardlek, kA_max, kA_min, RA,
        dumax, voeder_L, voeder_mm2);
    return b;
  }
};

Kring trek(std::mt19937& g) {
  auto uit = [&g](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
  auto tussen = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  Kring k;
  k.driefase = uit(3) != 0;
  k.tt = uit(4) == 0;
  const int typen[] = {xlpe_koper, pvc_koper, xlpe_aluminium, pvc_aluminium};
  k.kabeltype = typen[uit(4)];
  const int methoden[] = {legwijze_A1, legwijze_A2, legwijze_B1,     legwijze_B2,
                          legwijze_C,  legwijze_EF, legwijze_D_grond};
  k.legwijze = methoden[uit(7)];
  if (k.legwijze == legwijze_EF) k.configuratie = 4 + uit(2);
  k.naast = 1 + uit(3);
  k.temp = k.legwijze == legwijze_D_grond ? 20 : 25 + 5 * uit(3);
  k.L = 5 + uit(196);
  k.kW = std::round(std::exp(tussen(std::log(0.5), std::log(k.driefase ? 150 : 25))) * 100) / 100;
  // A size capped below the load's: the count grows instead.
  if (uit(2) == 0) {
    const double maten[] = {4, 6, 10, 16, 25};
    k.max_mm2 = maten[uit(5)];
    k.driefase = true;
    k.kW = std::round(tussen(10, 80) * 10) / 10;
    k.vast = uit(3) == 0;
  }
  k.cosphi = std::round(tussen(0.8, 1.0) * 100) / 100;
  const double Ib = k.kW * 1000 / ((k.driefase ? 400 * std::sqrt(3.0) : 230) * k.cosphi);
  const int klein[] = {mcb_B, mcb_C, mcb_D, gG_D, gG_NH};
  k.type = Ib < 55 ? klein[uit(5)] : gG_NH;
  k.eindgroep = Ib < 32 ? uit(2) : 0;
  k.parallel_max = 1 + uit(3);
  const double sterkte[] = {6, 10, 16, 25};
  k.kA_max = sterkte[uit(4)];
  k.kA_min = k.kA_max / 2;
  k.RA = k.tt ? 0.1 * (1 + uit(10)) : 0;
  k.aardlek = k.tt && uit(2) == 0;
  k.dumax = 3 + uit(11) * 0.5;
  if (uit(3) == 0) {
    k.voeder_L = 10 * (1 + uit(15));
    const double maten[] = {35, 50, 95, 150, 240};
    k.voeder_mm2 = maten[uit(5)];
  }
  return k;
}

// The step the search takes where it reached `Lmax` from the entered `L0`, at the most: it starts at 5 m
// beyond 40 m entered, 2 m beyond 20 m, else 1 m, and doubles at its 50th and 150th step.
double stap_bij(double L0, double Lmax) {
  const double s0 = L0 > 40 ? 5 : L0 > 20 ? 2 : 1;
  const double weg = Lmax - L0;
  return weg < 49 * s0 ? s0 : weg < 49 * s0 + 100 * 2 * s0 ? 2 * s0 : 4 * s0;
}

class MaxlengteSweep : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    parallel_max = kabel_parallel_max;
    zonder_aardlek_tip();
  }
  void TearDown() override {
    kabel_parallel_max = parallel_max;
    test_presenter().meldingen.clear();
    VolledigeRun::TearDown();
  }

  // The run of `kr` laid at `L`, with the search when `zoek`. False when it stopped or showed an error.
  bool reken(const Kring& kr, double L, bool zoek, int dwing_nr = 0, int dwing_n = 0) {
    test_presenter().meldingen.clear();
    kabel_parallel_max = dwing_n > 0 ? dwing_n : kr.parallel_max;
    const Runinvoer in{kr.type,
                       kr.kW,
                       kr.cosphi,
                       L,
                       kr.dumax,
                       kr.kA_max,
                       kr.kA_min,
                       [&kr, zoek, dwing_nr](lijst1& c, lijst2& k, lijst5& v) {
                         if (!kr.driefase) {
                           c.fasen_is_3 = false;
                           c.Unet = 230;
                         }
                         c.stelsel = kr.tt ? 2 : 1;
                         leg_in_groep(k, kr.kabeltype, kr.legwijze, kr.configuratie, kr.naast, kr.temp);
                         k.nul = 1;
                         k.aarde = 1;
                         k.extraAardedraadweerstand_R = 0;
                         if (kr.tt) {
                           k.aardverspreidingsweerstand = kr.RA;
                           v.aardlek = kr.aardlek;
                         }
                         v.is_eindgroep = kr.eindgroep;
                         if (kr.voeder_L > 0)
                           zet_voedingskabel_koper(v.extrakabel[1], kr.voeder_L, nr_van(kr.voeder_mm2), 70);
                         k.max_afstand = zoek ? 1 : -1;
                         if (kr.max_mm2 > 0) k.doorsnedemax_gekozen = nr_van(kr.max_mm2);
                         if (kr.vast) k.doorsnedemin_gekozen = k.doorsnedemax_gekozen;
                         if (dwing_nr > 0) k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = dwing_nr;
                       }};
    uitkomst = bereken_volledig(in);
    bool fout = false;
    geen_maximum = false;
    meldingen.clear();
    for (const auto& m : test_presenter().meldingen) {
      fout |= m.args.soort == melding_fout;
      geen_maximum |= m.regel(0).startsWith(QStringLiteral("Problem during calculation of the maximum"));
      meldingen += m.regel(0).toStdString() + " / ";
    }
    test_presenter().meldingen.clear();
    return !uitkomst.afbreken && !fout;
  }

  Runuitkomst uitkomst;
  bool geen_maximum = false;
  std::string meldingen;
  int parallel_max = 0;
};

TEST_F(MaxlengteSweep, EveryMaximumHoldsAndOneStepMoreDoesNot) {
  std::mt19937 g(20261216u);
  constexpr int aantal = 200;
  int met_maximum = 0, voorbij_gefaald = 0, fouten = 0;
  for (int i = 0; i < aantal && fouten < 20; ++i) {
    const Kring kr = trek(g);
    if (!reken(kr, kr.L, true)) continue;
    SCOPED_TRACE("circuit " + std::to_string(i) + ": " + kr.tekst());
    const int fouten_voor =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const int Lmax = enkel_kabel.max_afstand;
    const int nr = enkel_kabel.doorsnedenr, n = enkel_kabel.parallel;
    const bool geen = geen_maximum;

    ASSERT_GE(Lmax, 0);
    if (Lmax == 0) {
      EXPECT_TRUE(geen) << "no maximum, and no word of it";
      continue;
    }
    EXPECT_FALSE(geen) << "a maximum of " << Lmax << " m, yet the notice that there is none";
    EXPECT_GE(Lmax, std::floor(kr.L));
    ++met_maximum;

    // The same circuit twice (every fourth: the search is the slow part).
    if (i % 4 == 0) {
      ASSERT_TRUE(reken(kr, kr.L, true)) << meldingen;
      EXPECT_EQ(enkel_kabel.max_afstand, Lmax);
    }

    // Laid at Lmax.
    if (reken(kr, Lmax, false)) {
      const lijst2& k = enkel_kabel;
      EXPECT_EQ(k.doorsnedenr, nr) << "at " << Lmax << " m: " << uitkomst.mm2 << " mm²";
      EXPECT_EQ(k.parallel, n) << "at " << Lmax << " m";
      EXPECT_LE(k.du_over_kabel, k.dumax + 1e-6) << "at " << Lmax << " m";
      const double grens = norm_grens_spanningsval(k);
      if (grens > 0) {
        EXPECT_LE(spanningsval_vanaf_oorsprong(k), grens + 1e-6) << "at " << Lmax << " m";
      }
      const lijst1& c = enkel_circuit;
      const lijst5& v = enkel_veiligheid;
      if (!c.doeGeenKortsluitberekening && v.Ikafschakel > 0) {
        EXPECT_GE(uitkomst.Ikmin, v.Ikafschakel * 0.999) << "at " << Lmax << " m";
        if (v.aanraak_veilig_toegestanetijd_berekend > 0) {
          EXPECT_LE(c.kortsluitstroom_afschakeltijd, v.aanraak_veilig_toegestanetijd_berekend + 1e-6)
              << "at " << Lmax << " m";
        }
      }
      // The conductor at disconnection within its short-circuit temperature (Table 43A: PVC 160 °C,
      // XLPE 250 °C).
      const bool xlpe = kr.kabeltype == xlpe_koper || kr.kabeltype == xlpe_aluminium;
      EXPECT_LE(c.kortsluitstroom_afschakeltemp, (xlpe ? 250 : 160) + 1e-6) << "at " << Lmax << " m";
    } else {
      ADD_FAILURE() << "laid at its maximum of " << Lmax << " m the run ends without a result: " << meldingen;
    }

    // One step further.
    const double voorbij = Lmax + stap_bij(kr.L, Lmax) + 1;
    if (reken(kr, voorbij, false)) {
      const lijst2& k = enkel_kabel;
      const bool anders = k.doorsnedenr != nr || k.parallel != n;
      EXPECT_TRUE(anders) << "at " << voorbij << " m, past the maximum of " << Lmax << " m, " << uitkomst.mm2
                          << " mm² x " << k.parallel << " still does (drop " << k.du_over_kabel << " %)";
      if (anders) {
        ++voorbij_gefaald;
        EXPECT_TRUE(uitkomst.keuze == kriterium_spanningsverlies ||
                    uitkomst.keuze == kriterium_kortsluitlengte)
            << "at " << voorbij << " m the size is named for criterion " << uitkomst.keuze << " "
            << uitkomst.s_keuze.toStdString();
      }
    } else {
      ++voorbij_gefaald;
    }
    // The same size and count, held to them, no longer do there.
    if (reken(kr, voorbij, false, nr, n)) {
      const lijst2& k = enkel_kabel;
      EXPECT_FALSE(k.doorsnedenr == nr && k.parallel == n)
          << "at " << voorbij << " m, past the maximum of " << Lmax << " m, the same " << uitkomst.mm2
          << " mm² x " << n << " still does (drop " << k.du_over_kabel << " %, Ikmin " << uitkomst.Ikmin
          << " A for " << enkel_veiligheid.Ikafschakel << " A)";
    }
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > fouten_voor)
      ++fouten;
  }
  EXPECT_GE(met_maximum, 100);
  EXPECT_GE(voorbij_gefaald, 100);
}

}  // namespace
