// Short-circuit withstand at the cable's origin (IEC 60364-4-43, 434.5.2: k² S² >= I² t for a fault
// anywhere on the cable) and parallel cables under one device, on whole circuits through the
// calculation run. Worked by hand:
//  - k of Table 43A: copper XLPE 143, copper PVC 115, aluminium XLPE 94, aluminium PVC 76 (from the
//    highest operating temperature to the short-circuit limit, IEC 60364-5-54 Annex A formula);
//  - let-through I²t of miniature breakers: EN 60898-1 Annex ZA, energy-limiting class 3 (Table ZA.1
//    up to 16 A, Table ZA.2 above 16 A up to 32 A), log-log between the rated capacities;
//  - let-through of gG fuse-links: I²t at the upper 0.1 s gate of IEC 60269-2 (Imax 0.1 s);
//  - the prospective current at the origin: c max U0 / |Zq| with Zq = c max U0 / I"kQ, the supply's
//    stated current at the device's point of installation. The let-through data are given against the
//    prospective current with the device replaced by a link of negligible impedance (IEC 60898-1,
//    definition of prospective current; IEC 60269-1 likewise), so the device's own resistance, the
//    terminals and a device ahead of it do not lower the current the data are read at.
#include "engine/kortsluitvastheid.h"

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "common/getallen.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitlus.h"
#include "engine/kortsluitstromen.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int mccb_vast = 31;  // MCCB thermal-magnetic, fixed release (IEC 60947-2)
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double c_max = 1.1;

// The supply's impedance per conductor for the maximum, at R/X r (IEC 60909-0, 6.2).
std::complex<double> Zq(double kA, double r) {
  const double Z = c_max * U0 / (kA * 1000.0);
  const double X = Z / std::sqrt(r * r + 1.0);
  return {r * X, X};
}

double Ik_begin_hand(double kA, double r, double R_apparaat) {
  return c_max * U0 / std::abs(Zq(kA, r) + std::complex<double>(R_apparaat, 0.0));
}

class Kortsluitvastheid : public VolledigeRun {
 protected:
  // The largest prospective current at the origin of the run's cable, with its device and supply.
  double Ik_begin() {
    KortsluitStaat s = staat();
    double I1 = 0.0;
    return bereken_kortsluitstroom_kabelbegin(s, I1);
  }
  double doorlaat(int type, double In, double I) {
    lijst5 v = enkel_veiligheid;
    v.veiligheidtype_volgnr = type;
    v.zekering = In;
    double i2t = 0.0;
    return geef_doorlaat_i2t(v, I, i2t) ? i2t : -1.0;
  }
};

TEST_F(Kortsluitvastheid, LetThroughDataOfTheStandards) {
  // EN 60898-1 Table ZA.1, class 3, type C up to 16 A: 18 / 30 / 42 / 84 kA²s at 3 / 4.5 / 6 / 10 kA.
  EXPECT_DOUBLE_EQ(doorlaat(mcb_C, 16, 3000), 18000);
  EXPECT_DOUBLE_EQ(doorlaat(mcb_C, 16, 6000), 42000);
  EXPECT_DOUBLE_EQ(doorlaat(mcb_C, 16, 10000), 84000);
  // Below the first rated capacity the first value; log-log between: at 8 kA
  // 42000 x (8/6)^(ln 2 / ln (10/6)) = 62056 A²s.
  EXPECT_DOUBLE_EQ(doorlaat(mcb_C, 6, 1000), 18000);
  EXPECT_NEAR(doorlaat(mcb_C, 16, 8000), 62056, 1);
  // Table ZA.2 above 16 A up to 32 A: type C 110 kA²s at 10 kA, type B 45 kA²s at 6 kA.
  EXPECT_DOUBLE_EQ(doorlaat(mcb_C, 20, 10000), 110000);
  EXPECT_DOUBLE_EQ(doorlaat(mcb_B, 32, 6000), 45000);
  // No class is defined above 32 A.
  EXPECT_EQ(doorlaat(mcb_C, 40, 6000), -1.0);
  // gG 63 A: Imax 0.1 s = 820 A (IEC 60269-2), 820² x 0.1 s = 67240 A²s at any higher current.
  EXPECT_DOUBLE_EQ(doorlaat(gG_NH, 63, 20000), 67240);
}

TEST_F(Kortsluitvastheid, OperatingTimeAtACurrentFromTheUpperEdge) {
  lijst5 v = enkel_veiligheid;
  v.veiligheidtype_volgnr = gG_NH;
  v.zekering = 63;
  // The gates of the 63 A fuse-link: Imax 5 s 320 A, Imax 0.1 s 820 A.
  EXPECT_NEAR(bepaal_uitschakeltijd_bij_stroom(1, 0, QString(), v, enkel_circuit, 820, afbreken), 0.1, 1e-6);
  EXPECT_NEAR(bepaal_uitschakeltijd_bij_stroom(1, 0, QString(), v, enkel_circuit, 320, afbreken), 5.0, 1e-6);
  // A C16 trips magnetically above 10 In: half a cycle; with its magnetic release delayed 0.3 s.
  v.veiligheidtype_volgnr = mcb_C;
  v.zekering = 16;
  EXPECT_DOUBLE_EQ(bepaal_uitschakeltijd_bij_stroom(1, 0, QString(), v, enkel_circuit, 1000, afbreken), 0.01);
  v.magnvertraagd = true;
  v.tijd_magn_vanaf = 0.3;
  EXPECT_DOUBLE_EQ(bepaal_uitschakeltijd_bij_stroom(1, 0, QString(), v, enkel_circuit, 1000, afbreken), 0.3);
  EXPECT_FALSE(afbreken);
}

int volgnr_van_serienr(int serienr) {
  for (int i = 1; i <= max_veiligheidtypen; ++i)
    if (veiligheidstypen.serienr[i] == serienr) return i;
  return 0;
}

// The operating time at the largest current of the origin follows each kind's own settings
// (upper edge of each band):
//  - electronic LSI on 630 A, margin 10 %: instantaneous J1 = 10 In (6930 A), short-time step J2 = 4 In
//    (2772 A) with t2 = t1 = 0.3 s, long-time J4 = 1 In. 5 kA lies between J2 and J1: 0.3 s and
//    5000² x 0.3 = 7.5 MA²s; 8 kA lies above J1: half a cycle, 8000² x 0.01 = 0.64 MA²s.
//  - the same with the step at 0.5 s (t2 = t1 = 0.5): 12.5 MA²s at 5 kA.
//  - thermal-magnetic MCCB of 400 A with its magnetic release delayed 0.2 s and an instantaneous
//    release at 15 In, 20 % band (7200 A): 5 kA waits the delay (5 MA²s), 8 kA trips at once.
//  - short-time delayed breaker, t>> = 0.4 s: 10 kA takes 0.4 s, 40 MA²s.
TEST_F(Kortsluitvastheid, OperatingTimeFollowsTheSettingsOfEachKind) {
  const int elektronisch = volgnr_van_serienr(241);
  const int tm_instelbaar = volgnr_van_serienr(240);
  const int kortvertraagd = volgnr_van_serienr(2600);
  ASSERT_GT(elektronisch, 0);
  ASSERT_GT(tm_instelbaar, 0);
  ASSERT_GT(kortvertraagd, 0);
  const lijst5 lsi = lsi_630();
  lijst5 lsi_05 = lsi;
  lsi_05.dt_t2 = lsi_05.dt_t1 = 0.5;
  lijst5 tm = enkel_veiligheid;
  tm.veiligheidtype_volgnr = tm_instelbaar;
  tm.zekering = 400;
  tm.magnvertraagd = true;
  tm.tijd_magn_vanaf = 0.2;
  tm.magnetische_instelling = 5;
  tm.automaat_tolerantie_magnetisch = 20;
  tm.instantaneous = 1;
  tm.instantaneous_instelling = 15;
  tm.automaat_tolerantie_instantaneous = 20;
  lijst5 sel = enkel_veiligheid;
  sel.veiligheidtype_volgnr = kortvertraagd;
  sel.zekering = 400;
  sel.Tr_timeshift = 0.4;
  sel.magnetische_instelling = 5;
  sel.automaat_tolerantie_magnetisch = 20;
  const struct {
    const char* naam;
    const lijst5& v;
    double I, t, i2t;
  } gevallen[] = {{"LSI short-time step", lsi, 5000, 0.3, 7.5e6},
                  {"LSI instantaneous", lsi, 8000, 0.01, 0.64e6},
                  {"LSI step at 0.5 s", lsi_05, 5000, 0.5, 12.5e6},
                  {"delayed magnetic", tm, 5000, 0.2, 5e6},
                  {"instantaneous above the delay", tm, 8000, 0.01, 0.64e6},
                  {"short-time delayed", sel, 10000, 0.4, 40e6}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_NEAR(bepaal_uitschakeltijd_bij_stroom(1, 0, QString(), g.v, enkel_circuit, g.I, afbreken), g.t,
                1e-6);
    EXPECT_NEAR(bepaal_doorgelaten_i2t(1, 0, QString(), g.v, enkel_circuit, g.I, afbreken), g.i2t,
                g.i2t * 1e-5);
  }
  EXPECT_FALSE(afbreken);
}

// The operating time is where the upper edge passes the current: it clears I within t, and not within
// a hair less. Along the whole of each curve: a fuse's melting range, a breaker's thermal range up to its
// magnetic band, an electronic unit's long-time and short-time bands with their steps.
TEST_F(Kortsluitvastheid, OperatingTimeIsWhereTheUpperEdgePassesTheCurrent) {
  const int elektronisch = volgnr_van_serienr(241);
  ASSERT_GT(elektronisch, 0);
  lijst5 gG = enkel_veiligheid;
  gG.veiligheidtype_volgnr = gG_NH;
  gG.zekering = 63;
  lijst5 c16 = enkel_veiligheid;
  c16.veiligheidtype_volgnr = mcb_C;
  c16.zekering = 16;
  const lijst5 lsi = lsi_630();
  const struct {
    const char* naam;
    const lijst5& v;
    std::vector<double> I;
  } gevallen[] = {{"gG 63", gG, {330, 400, 500, 650, 800, 1000, 2000, 5000}},
                  {"C16", c16, {60, 80, 100, 120, 150}},
                  {"LSI 630", lsi, {2400, 2700, 2800, 4000, 6000}}};
  for (const auto& g : gevallen) {
    for (const double I : g.I) {
      SCOPED_TRACE(std::string(g.naam) + " at " + std::to_string(I) + " A");
      bool afbreken = false;
      const double t = bepaal_uitschakeltijd_bij_stroom(1, 0, QString(), g.v, enkel_circuit, I, afbreken);
      auto Ia = [&](double tijd) {
        return bereken_afschakeltijd_beveiliging(1, 0, QString(), g.v, tijd, g.v.th_bev, true, true,
                                                 enkel_circuit, 1.0, false, QString(), QString(), QString(),
                                                 1, 1, false, true, false, afbreken);
      };
      ASSERT_GT(t, 0.0);
      if (t < tijd_adiabatisch_max_s) {
        EXPECT_LE(Ia(t), I);
      }
      if (t > 0.01) {
        EXPECT_GT(Ia(t * (1.0 - 2e-9)), I);
      }
      EXPECT_FALSE(afbreken);
    }
  }
}

TEST_F(Kortsluitvastheid, KOfTable43A) {
  lijst2 k = enkel_kabel;
  const struct {
    int serienr;
    double k;
  } typen[] = {{100, 143}, {118, 115}, {102, 94}, {120, 76}};
  for (const auto& t : typen) {
    zet_kabeltype(k, t.serienr);
    EXPECT_NEAR(geef_k_kortsluitvastheid(1, 0, QString(), k), t.k, 0.6) << t.serienr;
  }
}

// 10 kW at cos 0.99: Ib = 14.6 A, C16, Iz >= 16 A: 1.5 mm² XLPE (B.52.5 C: 22 A) by the capacity.
// At the origin the supply's 10 kA; the C16 clears it within half a cycle and lets through 84000 A²s
// (ZA.1). 1.5 mm²: 143² x 1.5² = 46010 A²s falls short; 2.5 mm²: 127806 A²s. Before: 1.5 mm², the
// origin never compared; then 8839.7 A, the device's own resistance taken off the supply's current.
TEST_F(Kortsluitvastheid, SmallBreakerCircuitOnAStrongSupplyGetsTheSizeThatWithstandsTheOrigin) {
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 16);
  EXPECT_EQ(u.mm2, 2.5);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Short-circuit withstand"));
  const double I = Ik_begin_hand(10, 0.7, 0);
  EXPECT_NEAR(I, 10000, 0.1);
  EXPECT_NEAR(Ik_begin(), I, 0.5);
  EXPECT_NEAR(bepaal_doorgelaten_i2t(1, 0, QString(), enkel_veiligheid, enkel_circuit, I, afbreken), 84000,
              2);
}

// A UPS limits the fault current it feeds itself (300 A here), but the largest comes over its bypass,
// without the UPS in the path (IEC 62040-3): the origin is judged on the supply's 10 kA, as without the
// UPS, and 2.5 mm² withstands it. Before, the origin's largest current was the UPS's 300 A.
TEST_F(Kortsluitvastheid, TheOriginBehindAUpsIsJudgedOnTheBypassCurrent) {
  const auto ups = [](lijst1&, lijst2&, lijst5& v) {
    v.UPS.soort = 2;  // 2 % of the drop
    v.UPS.Inom = 100;
    v.UPS.Ik = 300;
  };
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 0, 0, ups});
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(Ik_begin(), Ik_begin_hand(10, 0.7, 0), 0.5);
  EXPECT_EQ(u.mm2, 2.5);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
}

// A supply given by its permitted voltage dip bounds the fault current only further down the cable:
// just after the C16 the busbar no longer holds its voltage. That fault is judged on the 10 kA the
// circuit keeps beside the dip: the same 10 kA and 84000 A²s as above, so 2.5 mm². Before, the
// origin was not judged with a dip: 1.5 mm² (its fault current at the far end, 0.8 x the supply-less
// loop's, still trips the C16 at once). Without a current kept beside the dip nothing is judged.
TEST_F(Kortsluitvastheid, SupplyGivenByItsVoltageDipStillJudgesTheOrigin) {
  const auto dip = [](double kA) {
    return [kA](lijst1& c, lijst2&, lijst5&) {
      c.keuze_kortsluitvermogen_voeding = 0;
      c.kortsluit_spanningsdaling_voeding = 20;
      c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = kA;
    };
  };
  const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 0, 0, dip(10)});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 2.5);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Short-circuit withstand"));
  KortsluitStaat s = staat();
  const Oorsprongseis eis = bepaal_oorsprongseis(s, afbreken);
  EXPECT_TRUE(eis.getoetst);
  EXPECT_NEAR(eis.I_A, 10000, 0.5);
  EXPECT_NEAR(eis.i2t_fase, 84000, 2);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 0);

  const Runuitkomst zonder = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 0, 0, dip(0)});
  ASSERT_FALSE(zonder.afbreken);
  EXPECT_EQ(zonder.mm2, 1.5);
  EXPECT_EQ(zonder.keuze, kriterium_thermisch);
  s = staat();
  EXPECT_FALSE(bepaal_oorsprongseis(s, afbreken).getoetst);
}

// The same on 6 kA: a B16 lets through 35000 A²s at 6 kA (ZA.1), below 1.5 mm²'s 46010 A²s.
TEST_F(Kortsluitvastheid, BreakerOfClass3OnSixKiloAmpsKeepsOnePointFive) {
  const Runuitkomst u = bereken_volledig({mcb_B, 10, 0.99, 20, 10, 6, 3});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 1.5);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  const double I = Ik_begin_hand(6, 3.0, 0);
  EXPECT_NEAR(I, 6000, 0.1);
  EXPECT_NEAR(Ik_begin(), I, 0.5);
  EXPECT_NEAR(bepaal_doorgelaten_i2t(1, 0, QString(), enkel_veiligheid, enkel_circuit, I, afbreken), 35000,
              2);
}

// A breaker set current-limiting is judged at the origin on its let-through at the prospective current,
// as the data give it, and without data on that current over half a cycle: 20 kW at cos 0.99 (Ib 29.2 A)
// on a 32 A breaker, supply 10 kA. A C32 lets through 110 kA²s (ZA.2); a D32 has no class: 10000² x
// 0.01 = 1 MA²s. The estimate 15 In + 0.2 (I - 15 In) = 2384 A would credit the D32 with 56.8 kA²s.
TEST_F(Kortsluitvastheid, LimitingBreakerIsJudgedAtTheOriginOnTheProspectiveCurrent) {
  constexpr int mcb_D = 24;
  struct Geval {
    const char* naam;
    int type;
    double i2t;
  };
  for (const Geval& g : {Geval{"C32", mcb_C, 110000}, Geval{"D32", mcb_D, 1.0e6}}) {
    for (const int limiterend : {1, 0}) {
      SCOPED_TRACE(std::string(g.naam) + (limiterend ? ", limiting" : ", not limiting"));
      const Runuitkomst u = bereken_volledig(
          {g.type, 20, 0.99, 20, 10, 10, 5, [=](lijst1&, lijst2&, lijst5& v) { v.limiterend = limiterend; }});
      ASSERT_FALSE(u.afbreken);
      EXPECT_EQ(u.In, 32);
      EXPECT_NEAR(u.Ik_automaat, 10000, 1);
      KortsluitStaat s = staat();
      const Oorsprongseis eis = bepaal_oorsprongseis(s, afbreken);
      ASSERT_TRUE(eis.getoetst);
      EXPECT_NEAR(eis.I_A, 10000, 0.5);
      EXPECT_NEAR(eis.i2t_fase, g.i2t, 0.001 * g.i2t);
      EXPECT_GE(143.0 * 143.0 * u.mm2 * u.mm2, g.i2t);
    }
  }
}

// 30 kW at cos 0.85 (Ib 50.9 A) on a fixed-release MCCB of 63 A: I2 = 1.30 x 63 = 81.9 A, Iz >= 56.5 A,
// 10 mm² (B.52.5 C: 71 A). At the origin the supply's 10 kA.
//  - Instantaneous: half a cycle, 10000² x 0.01 = 1 MA²s, S >= 7.0 mm²: 10 mm² stays.
//  - Magnetic release delayed 0.3 s: 30 MA²s, S >= 38.3 mm²: 35 mm² (25.0 MA²s) falls short, 50 mm².
//    The delay makes the difference.
TEST_F(Kortsluitvastheid, DelayedMagneticReleaseNeedsTheLargerCable) {
  const double I = Ik_begin_hand(10, 0.7, 0);
  EXPECT_NEAR(I, 10000, 0.1);
  const Runuitkomst direct = bereken_volledig({mccb_vast, 30, 0.85, 50});
  ASSERT_FALSE(direct.afbreken);
  EXPECT_EQ(direct.In, 63);
  EXPECT_EQ(direct.mm2, 10);
  EXPECT_EQ(direct.keuze, kriterium_thermisch);
  EXPECT_NEAR(Ik_begin(), I, 0.5);

  const Runuitkomst vertraagd =
      bereken_volledig({mccb_vast, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2&, lijst5& v) {
                          v.magnvertraagd = true;
                          v.tijd_magn_vanaf = 0.3;
                        }});
  ASSERT_FALSE(vertraagd.afbreken);
  EXPECT_EQ(vertraagd.mm2, 50);
  EXPECT_EQ(vertraagd.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(vertraagd.s_keuze, QStringLiteral("Short-circuit withstand"));
  EXPECT_NEAR(bepaal_doorgelaten_i2t(1, 0, QString(), enkel_veiligheid, enkel_circuit, I, afbreken),
              I * I * 0.3, 1);
}

// The same delayed release with an instantaneous one above it, at 50 x 63 A, 20 % band: from 3780 A
// the breaker clears within half a cycle, at the 10 kA of the origin 1 MA²s (10 mm² would do).
// Further along the cable the current falls below 3780 A, and there the delay holds: 3780² x 0.3 =
// 4.287 MA²s, S >= 14.5 mm². The far end of 10 mm² brings 1.1 U0 / |Zq + 50 m (1.83 + j0.082) ohm/km| =
// 2.58 kA (Zq of 10 kA at R/X 0.1, the conductor at 20 °C), below: 10 mm² fails and 16 mm² (5.23 MA²s)
// is taken, whose far end brings 1.1 U0 / |0.0600 + j0.0292| = 3.80 kA, cleared at once all along.
// Before, only the origin counted: 10 mm².
TEST_F(Kortsluitvastheid, BelowAnInstantaneousReleaseTheDelayHoldsFurtherAlongTheCable) {
  const auto met_instantaan = [](int max_nr) {
    return [max_nr](lijst1&, lijst2& k, lijst5& v) {
      v.magnvertraagd = true;
      v.tijd_magn_vanaf = 0.3;
      v.instantaneous = 1;
      v.instantaneous_instelling = 50;
      v.automaat_tolerantie_instantaneous = 20;
      if (max_nr > 0) k.doorsnedemax_gekozen = max_nr;
    };
  };
  const Runuitkomst u = bereken_volledig({mccb_vast, 30, 0.85, 50, 0, 0, 0, met_instantaan(0)});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Short-circuit withstand"));
  EXPECT_NEAR(u.Ikmax, 3805, 0.01 * 3805);
  EXPECT_NEAR(bepaal_doorgelaten_i2t(1, 0, QString(), enkel_veiligheid, enkel_circuit, 10000, afbreken),
              10000.0 * 10000 * 0.01, 100);
  EXPECT_NEAR(bepaal_doorgelaten_i2t(1, 0, QString(), enkel_veiligheid, enkel_circuit, 3779.9, afbreken),
              3779.9 * 3779.9 * 0.3, 100);

  // With sizes up to 6 mm² none passes (the origin alone asks 6.9 mm²), and the notice names the place
  // further along, which asks more.
  test_presenter().meldingen.clear();
  const Runuitkomst tot_6 = bereken_volledig({mccb_vast, 30, 0.85, 50, 0, 0, 0, met_instantaan(nr_van(6))});
  EXPECT_TRUE(tot_6.afbreken);
  EXPECT_TRUE(tot_6.s_keuze.contains(QStringLiteral("Short-circuit withstand further along the cable")))
      << tot_6.s_keuze.toStdString();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(
      test_presenter().meldingen[0].args.tekst[1][0],
      QStringLiteral("No permitted cross section withstands the short circuit further along the cable."));
  test_presenter().meldingen.clear();
}

// The instantaneous release at 40 x 63 A, 20 % band, acts from 3024 A; just below, the delay of 0.3 s:
// 3024² x 0.3 = 2.743 MA²s, more than 10 mm² takes (143² x 10² = 2.045 MA²s), less than 16 mm² (5.236).
// On 30 m of 10 mm² (1.83 ohm/km at 20 °C, 0.0549 ohm; the supply's 10 kA at R/X 0.1, 0.0025 + j0.0253
// ohm) the far end brings 254 V / |0.0574 + j0.0277| = about 3.98 kA in the maximum case: above 3024 A.
// The minimum case (5 kA, c 0.95, line and protective core at 90 °C: 0.140 ohm) brings about 1.3 kA
// there: below. With the supply at its weakest a fault between the origin and the far end therefore
// brings 3024 A and waits the delay: 16 mm². Before, the points below a release counted only down to the
// largest current at the far end, and 10 mm² passed.
TEST_F(Kortsluitvastheid, BelowAnInstantaneousReleaseReachedOnlyWithTheSupplyAtItsWeakest) {
  const Runuitkomst u = bereken_volledig({mccb_vast, 30, 0.85, 30, 0, 0, 0, [](lijst1&, lijst2&, lijst5& v) {
                                            v.magnvertraagd = true;
                                            v.tijd_magn_vanaf = 0.3;
                                            v.instantaneous = 1;
                                            v.instantaneous_instelling = 40;
                                            v.automaat_tolerantie_instantaneous = 20;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Short-circuit withstand"));
  EXPECT_NEAR(bepaal_doorgelaten_i2t(1, 0, QString(), enkel_veiligheid, enkel_circuit, 3023.9, afbreken),
              3023.9 * 3023.9 * 0.3, 100);

  // The requirement itself, for 10 mm²: the point at 3024 A lies between the far end's two currents.
  KortsluitStaat s = staat();
  const Oorsprongseis eis = bepaal_oorsprongseis(s, afbreken);
  ASSERT_FALSE(afbreken);
  EXPECT_TRUE(voldoet_aan_oorsprongseis(eis, s, nr_van(10), 3470));
  EXPECT_FALSE(voldoet_aan_oorsprongseis(eis, s, nr_van(10), 3470, 1300));
  EXPECT_TRUE(voldoet_aan_oorsprongseis(eis, s, nr_van(16), 4700, 1800));
}

// A gG 63 A fuse-link lets through 67240 A²s: 1.8 mm² of XLPE would do, the 10 mm² of the capacity stays.
TEST_F(Kortsluitvastheid, FuseLinkLimitsTheEnergyAtTheOrigin) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 50});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 10);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_DOUBLE_EQ(
      bepaal_doorgelaten_i2t(1, 0, QString(), enkel_veiligheid, enkel_circuit, Ik_begin(), afbreken), 67240);
}

// When no permitted size withstands the origin, more cables in parallel do not help either: the run
// stops with its notice and names the withstand.
TEST_F(Kortsluitvastheid, NoPermittedSizeWithstandsTheOrigin) {
  test_presenter().meldingen.clear();
  const Runuitkomst u =
      bereken_volledig({mccb_vast, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2& k, lijst5& v) {
                          v.magnvertraagd = true;
                          v.tijd_magn_vanaf = 0.3;
                          k.doorsnedemax_gekozen = nr_van(35);
                        }});
  EXPECT_TRUE(u.afbreken);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_TRUE(u.s_keuze.contains(QStringLiteral("Short-circuit withstand at the cable origin")));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(
      test_presenter().meldingen[0].args.tekst[1][0],
      QStringLiteral("No permitted cross section withstands the short circuit at the origin of the cable."));
  test_presenter().meldingen.clear();
}

// 200 kW at cos 0.9: Ib 320.8 A, gG 355 A; I2 = 1.6 x 355 = 568 A (3 h), Iz >= 391.7 A; with sizes up
// to 120 mm² two cables of 95 mm² (B.52.5 C 278 A, two touching 0.85: 236 A each). Over 300 m on
// 25 / 20 kA the two together bring the smallest fault current to about 2.58 kA, enough for the
// 355 A fuse-link within 5 s (Imax 5 s of IEC 60269-2: 2200 A at 315 A and 2840 A at 400 A, 2500 A
// at 355 A): the device sees the total. Before, each set's share (half) was compared: 1.29 kA was
// too little, a third set lowered it further, and the run stopped without a cable.
// The report's withstand figures of 30 kW on a gG 63 A fuse, 50 m of 10 mm² copper XLPE:
//  - k of IEC 60364-4-43 Table 43A, 90 °C to 250 °C: 143 (before 159, from the operating 61 °C: the
//    k² S² 24 % above the table's);
//  - k² S² = 143² x 10² = 2.0449 MA²s, the protective conductor at the phase size;
//  - withstand for 1 s: k S / √1 s = 1.43 kA (before the prospective current of the supply);
//  - the let-through at 0.01 s in kA²s: (κ Ik)² x 0.2461 x 1.00218^230 x 0.01 / 10⁶, κ = 1.02 + 0.98
//    e^(-3 R/X) (before 1000 x as large), about 0.087 kA²s for the 2.3 kA at the far end; no more than
//    the fuse-link lets through, 820² x 0.1 s = 67240 A²s (Imax 0.1 s of IEC 60269-2).
TEST_F(Kortsluitvastheid, WithstandFiguresOfTheCableFromTable43A) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 50});
  ASSERT_FALSE(u.afbreken);
  ASSERT_EQ(u.mm2, 10);
  EXPECT_EQ(enkel_kabel.k_kabelfaktor, "143");
  EXPECT_EQ(enkel_kabel.K2S2, formatteer_waarde(2.0449e6, true));
  EXPECT_EQ(enkel_kabel.kA1sec, "1.4");
  const double Ip = (1.02 + 0.98 * std::exp(-3 * enkel_circuit.RX)) * enkel_circuit.kortsluitstroom_max;
  const double kA2s = Ip * Ip * 0.246055832932684 * std::pow(1.00218103861129, 230) * 0.01 / 1e3;
  // About 90 kA²s (10³ A²s) for the 2.3 kA here: less than the peak current flowing for the whole 10 ms, more
  // than the fuse-link lets through.
  EXPECT_GT(kA2s, 70);
  EXPECT_LT(kA2s, Ip * Ip * 0.01 / 1e3);
  EXPECT_EQ(enkel_kabel.i2t001, formatteer_waarde(67.24));
}

TEST_F(Kortsluitvastheid, ParallelCablesUnderOneDeviceAreJudgedOnTheirTotalFaultCurrent) {
  const Runuitkomst u = bereken_volledig({gG_NH, 200, 0.9, 300, 8, 25, 20, [](lijst1&, lijst2& k, lijst5& v) {
                                            v.parallel_gezamenlijk_beveiligd = true;
                                            k.doorsnedemax_gekozen = nr_van(120);
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 355);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  bool afbr = false;
  const double Ia = bereken_afschakeltijd_beveiliging(1, 0, QString(), enkel_veiligheid, 5.0, 0, false, false,
                                                      enkel_circuit, 1.0, false, QString(), QString(),
                                                      QString(), 1, 1, false, true, false, afbr);
  EXPECT_NEAR(Ia, 2500, 1);
  EXPECT_GE(u.Ikmin, Ia);
  EXPECT_LT(u.Ikmin / 2, Ia);
  // The printed k² S² is that of one cable (Table 43A, copper XLPE: k 143), not of the two together.
  EXPECT_EQ(enkel_kabel.K2S2, formatteer_waarde(143.0 * 143 * 95 * 95, true));
}

}  // namespace

namespace {

// A neutral pole set at 50 % acts at current I as the phase poles do at 2 I, never quicker than the
// breaker's half cycle or its delay, and never slower than the phase poles at I. A C16 (magnetic
// release at most 10 In = 160 A, half a cycle above it):
//  - 100 A: the phase poles are thermal (6.25 In, more than 0.1 s), the neutral pole at 200 A trips
//    magnetically: 100² x 0.01 = 100 A²s;
//  - 1000 A: both trip magnetically, the phase poles' 1000² x 0.01 = 10000 A²s (below the 18 kA²s of
//    the let-through class);
//  - 1000 A with the magnetic release delayed 0.3 s: the delay holds for both, 1000² x 0.3 = 0.3 MA²s.
TEST_F(Kortsluitvastheid, NeutralPoleAtHalfTheRatingTripsAsThePhasePolesAtTwiceTheCurrent) {
  lijst5 v = enkel_veiligheid;
  v.veiligheidtype_volgnr = mcb_C;
  v.zekering = 16;
  v.InN50prcnt = true;
  const auto nul = [&](double I) {
    return bepaal_doorgelaten_i2t_nulpool_50(1, 0, QString(), v, enkel_circuit, I, afbreken);
  };
  const auto fase = [&](double I) {
    return bepaal_doorgelaten_i2t(1, 0, QString(), v, enkel_circuit, I, afbreken);
  };
  EXPECT_GT(fase(100), 100.0 * 100 * 0.1);
  EXPECT_NEAR(nul(100), 100.0 * 100 * 0.01, 1e-6);
  EXPECT_NEAR(nul(1000), 1000.0 * 1000 * 0.01, 1e-3);
  EXPECT_DOUBLE_EQ(nul(1000), fase(1000));
  v.magnvertraagd = true;
  v.tijd_magn_vanaf = 0.3;
  EXPECT_NEAR(nul(1000), 1000.0 * 1000 * 0.3, 1e-3);
  EXPECT_FALSE(afbreken);
}

}  // namespace
