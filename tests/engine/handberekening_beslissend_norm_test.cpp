// Which criterion decided the size and the count, run whole as the Calculate button runs them: for each
// circuit the next smaller size (or count) must fail exactly the criterion named, worked by hand:
//  - design current P / (√3 U cos φ); a gG fuse's I2 1.6 In (IEC 60269-1), a breaker's 1.45 In
//    (IEC 60898-1); Iz >= In and I2 <= 1.45 Iz (IEC 60364-4-43, 433.1) with Iz of IEC 60364-5-52
//    Table B.52.5, XLPE Cu multicore clipped direct (C), three loaded, 30 °C: 6 mm² 52 A, 10 mm² 71 A,
//    16 mm² 96 A; B.52.17 two circuits bunched 0.80;
//  - operating temperature 30 + 60 (I / Iz)², R20 of IEC 60228 (6 mm² 3.08, 10 mm² 1.83, 16 mm² 1.15
//    ohm/km), α 0.00393, X 0.08 ohm/km; drop (Annex G) √3 I L (R cos φ + X sin φ) / U;
//  - smallest fault current c min U0 / |Zq + Zd + line and protective core at 90 °C| (IEC 60909-0,
//    c min 0.95), a B breaker's upper magnetic edge 5 In (IEC 60898-1) within Table 41.1's time for a
//    final circuit (IEC 60364-4-41, 411.3.2.2);
//  - withstand k² S² >= I² t (IEC 60364-4-43, 434.5.2, k 143), a breaker above 32 A without let-through
//    data taking I² over half a cycle at the origin.
// Where two criteria need the same size, the one judged first (capacity, drop, short circuit) is named.
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr double wortel3 = 1.7320508075688772;
constexpr int mcb_D = 24;
const double Ib = 30000 / (wortel3 * 400 * 0.9);  // 48.11 A

using hand::heet;

// Drop [%] of three-phase current I over L m of a size of R20 [ohm/km] at T.
double du_procent(double I, double L, double R20, double T) {
  return wortel3 * I * L * (R20 * heet(T) * 0.9 + 0.08 * 0.43589) / 1000 / 400 * 100;
}

class HandBeslissend : public VolledigeRun {
 protected:
  // A 30 kW feeder at cos 0.9 on an XLPE Cu multicore clipped direct (C), alone in 30 °C, with a
  // neutral and a protective core of the phase size, the supply at R/X 0.2.
  static Runinvoer voeder(int type, double L, double dumax, double kA_max, double kA_min,
                          const Aanpassing& extra = {}) {
    return {type, 30, 0.9, L, dumax, kA_max, kA_min, [extra](lijst1& c, lijst2& k, lijst5& v) {
              c.RX_is_standaard = false;
              c.RX = 0.2;
              leg_in_groep(k, xlpe_koper, legwijze_C, 1, 1, 30);
              k.nul = 1;
              k.aarde = 1;
              k.extraAardedraadweerstand_R = 0;
              v.limiterend = 0;
              if (extra) extra(c, k, v);
            }};
  }
  // A final circuit for fixed equipment on a B breaker.
  static void eindgroep(lijst1&, lijst2&, lijst5& v) { v.is_eindgroep = eindgroep_vast; }
};

// gG 50 A (Ib 48.11 A), I2 = 80 A, so Iz >= 80 / 1.45 = 55.2 A:
// 1. 40 m, 5 %: 6 mm² carries 52 A >= In but 1.45 x 52 = 75.4 A < I2: overload protection fails, 10 mm²
//    (71 A). It is the capacity criterion, used (55.17 - 52) / (71 - 52) = 17 % of the step.
// 2. 60 m, 3 %: 10 mm² as in 1 drops du(48.11, 60, 1.83, 30 + 60 (48.11 / 71)² = 57.5 °C) = 2.41 %; 6 mm²
//    would drop 4.3 % too: both need 10 mm², the capacity is named.
// 3. 80 m, 3 %: 10 mm² drops 3.21 %, 16 mm² (45.1 °C) 1.95 %: the drop.
// 4. 150 m, 3 %, at most 16 mm²: one 16 mm² drops 3.66 %, so two cables of 24.06 A each, bunched
//    (0.80): 2 x 6 mm² (41.6 A, 50.1 °C) drop 4.90 %, 2 x 10 mm² (56.8 A, 40.8 °C) 2.84 %: the drop
//    raised the count.
// Breakers of 50 A on a final circuit (Table 41.1 asks 0.2 s, which only the magnetic release meets):
// Iz >= 50 A: 6 mm² (52 A).
// 5. D 50 (upper magnetic edge 20 In = 1000 A), 35 m, supply 6 / 3 kA: Zq = 0.95 x 230.9 / 3 kA =
//    73.1 mOhm at R/X 0.2; 6 mm²'s loop 2 x 35 x 3.08 x 1.2751 = 274.9 mOhm, Zd 2 x 1 mOhm, X 5.6 mOhm:
//    Ik = 219.4 / |291 + j 77| mOhm = 729 A < 1000 A; 10 mm² (163.3 mOhm) 1123 A clears. 6 mm² drops
//    2.5 %, and the origin's 6 kA over half a cycle, 0.36 MA²s, is below its 143² x 6² = 0.74 MA²s:
//    the disconnection at the far end decided.
// 6. B 50, 20 m, supply 10 / 5 kA: the origin's 10 kA, 1.0 MA²s, is above 6 mm²'s 0.74 MA²s and below
//    10 mm²'s 2.04 MA²s; at the far end 6 mm² clears (about 1.1 kA against 5 In = 250 A): the withstand
//    decided.
TEST_F(HandBeslissend, EachCircuitNamesTheCriterionTheNextSmallerSizeFails) {
  struct Geval {
    const char* naam;
    Runinvoer in;
    double mm2;
    int parallel, keuze;
    const char* tekst;
  };
  const Aanpassing max16 = [](lijst1&, lijst2& k, lijst5&) { k.doorsnedemax_gekozen = nr_van(16); };
  const Geval gevallen[] = {
      {"overload", voeder(gG_NH, 40, 5, 25, 12.5), 10, 1, kriterium_thermisch, "Max. thermic cable load."},
      {"tie capacity and drop", voeder(gG_NH, 60, 3, 25, 12.5), 10, 1, kriterium_thermisch,
       "Max. thermic cable load."},
      {"drop", voeder(gG_NH, 80, 3, 25, 12.5), 16, 1, kriterium_spanningsverlies,
       "Voltage drop over the cable"},
      {"drop raises the count", voeder(gG_NH, 150, 3, 25, 12.5, max16), 10, 2, kriterium_spanningsverlies,
       "Voltage drop over the cable"},
      {"disconnection", voeder(mcb_D, 35, 5, 6, 3, eindgroep), 10, 1, kriterium_kortsluitlengte,
       "Shortcut length"},
      {"withstand", voeder(mcb_B, 20, 5, 10, 5, eindgroep), 10, 1, kriterium_kortsluitlengte,
       "Short-circuit withstand"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig(g.in);
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, g.parallel);
    EXPECT_EQ(u.keuze, g.keuze);
    EXPECT_EQ(u.s_keuze, QString::fromUtf8(g.tekst));
  }
}

// The figures behind the first four: I2 and Iz of the overload, the drops either side of the limit.
TEST_F(HandBeslissend, TheFiguresBehindCapacityAndDrop) {
  Runuitkomst u = bereken_volledig(voeder(gG_NH, 40, 5, 25, 12.5));
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 50);
  EXPECT_NEAR(enkel_veiligheid.I2_div_145, 80 / 1.45, 0.6);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 71, 1e-6);
  EXPECT_NEAR(enkel_kabel.kriteriumgrens.thermisch_niveau, 17, 1);

  u = bereken_volledig(voeder(gG_NH, 80, 3, 25, 12.5));
  ASSERT_FALSE(u.afbreken);
  const double T16 = 30 + 60 * std::pow(Ib / 96, 2);
  EXPECT_NEAR(enkel_kabel.du_over_kabel, du_procent(Ib, 80, 1.15, T16), 0.03);
  EXPECT_GT(du_procent(Ib, 80, 1.83, 30 + 60 * std::pow(Ib / 71, 2)), 3);
  // The limit lies (3 - 3.21) / (1.95 - 3.21) = 17 % of the way from 10 to 16 mm².
  EXPECT_NEAR(enkel_kabel.kriteriumgrens.spanningsverlies_niveau, 17, 2);

  u = bereken_volledig(voeder(gG_NH, 150, 3, 25, 12.5,
                              [](lijst1&, lijst2& k, lijst5&) { k.doorsnedemax_gekozen = nr_van(16); }));
  ASSERT_FALSE(u.afbreken);
  EXPECT_GT(du_procent(Ib, 150, 1.15, T16), 3);
  const double I = Ib / 2;
  EXPECT_GT(du_procent(I, 150, 3.08, 30 + 60 * std::pow(I / (52 * 0.80), 2)), 3);
  EXPECT_NEAR(enkel_kabel.du_over_kabel, du_procent(I, 150, 1.83, 30 + 60 * std::pow(I / (71 * 0.80), 2)),
              0.05);
  // From 2 x 6 mm² (4.90 %) to 2 x 10 mm² (2.84 %): (3 - 4.90) / (2.84 - 4.90) = 92 %.
  EXPECT_NEAR(enkel_kabel.kriteriumgrens.spanningsverlies_niveau, 92, 2);
}

// The fault figures behind cases 5 and 6: the D 50's smallest current at the far end of 10 mm² and the
// current its magnetic release needs; the origin's largest current that 6 mm² cannot withstand.
TEST_F(HandBeslissend, TheFiguresBehindDisconnectionAndWithstand) {
  Runuitkomst u = bereken_volledig(voeder(mcb_D, 35, 5, 6, 3, eindgroep));
  ASSERT_FALSE(u.afbreken);
  const double U0 = 400 / wortel3;
  const std::complex<double> Zq = hand::bron(0.95, U0, 3, 0.2), Zd(0.002, 0);
  auto Ik = [&](double R20) {
    return 0.95 * U0 /
           std::abs(Zq + Zd + std::complex<double>(2 * 35 * R20 * 1e-3 * heet(90), 2 * 35 * 0.08e-3));
  };
  EXPECT_NEAR(u.Ikmin, Ik(1.83), 0.03 * Ik(1.83));
  EXPECT_LT(Ik(3.08), 20 * 50);
  EXPECT_GT(Ik(1.83), 20 * 50);
  EXPECT_NEAR(enkel_veiligheid.Ikafschakel, 20 * 50, 10);
  EXPECT_LT(u.Ik_automaat * u.Ik_automaat * 0.01, 143.0 * 143 * 36);

  u = bereken_volledig(voeder(mcb_B, 20, 5, 10, 5, eindgroep));
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(u.Ik_automaat, 10000, 300);
  EXPECT_GT(u.Ik_automaat * u.Ik_automaat * 0.01, 143.0 * 143 * 36);
  EXPECT_LT(u.Ik_automaat * u.Ik_automaat * 0.01, 143.0 * 143 * 100);
}

// A count the fault raised is sized for the drop as well. The 30 kW feeder on a B 50 breaker of a final
// circuit over 437 m at 5 %, at most 35 mm², its protective core half the line (16 mm² at 25 and 35 mm²):
//  - drop term R cos φ + X sin φ [ohm/km]: 25 mm² at 39.8 °C 0.740, 35 mm² at 36.4 °C 0.537, two of
//    16 mm² at about 35 °C 0.565, two of 25 mm² at 32.5 °C 0.361; √3 Ib L term / U: 6.74, 4.89, 5.14
//    and 3.29 %: one 35 mm² holds the drop;
//  - the B 50 needs 250 A: one 35 mm² with its 16 mm² core, R = (0.524 + 1.15) x 1.2751 x 0.437 =
//    0.933 ohm, gives 229 A; two of 16 mm², each with its own 16 mm² core, meet at the far end as
//    1.15 x 1.2751 x 0.437 = 0.641 ohm: 330 A.
// So two cables, and of two the 16 mm² drop too much: two of 25 mm², named by the drop. The run was
// refused as "not possible for the allowed voltage loss" on the two of 16 mm² the fault search took.
TEST_F(HandBeslissend, ACountTheFaultRaisedIsSizedForTheDrop) {
  const Runuitkomst u = bereken_volledig(voeder(mcb_B, 437, 5, 6, 3, [](lijst1&, lijst2& k, lijst5& v) {
    v.is_eindgroep = eindgroep_vast;
    k.aarde = 2;
    k.doorsnedemax_gekozen = nr_van(35);
  }));
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 50);
  EXPECT_EQ(u.mm2, 25);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Voltage drop over the cable"));
  // Each cable carries half the current over its own impedance.
  const double I = Ib / 2;
  EXPECT_NEAR(enkel_kabel.du_over_kabel, du_procent(I, 437, 0.727, 30 + 60 * std::pow(I / (119 * 0.8), 2)),
              0.05);
  EXPECT_GT(du_procent(I, 437, 1.15, 30 + 60 * std::pow(I / 96, 2)), 5);
  EXPECT_LT(du_procent(Ib, 437, 0.524, 30 + 60 * std::pow(Ib / 147, 2)), 5);
}

// A recalculation keeps none of the earlier run's criterion: after the drop decided at 80 m, 40 m at 5 %
// is the overload's 10 mm² (case 1 above); and a run the input check stops (no drop allowed) sized
// nothing, so it names no criterion rather than the capacity of the run before.
TEST_F(HandBeslissend, ARecalculationNamesOnlyItsOwnCriterion) {
  Runuitkomst u = bereken_volledig(voeder(gG_NH, 80, 3, 25, 12.5));
  ASSERT_EQ(u.keuze, kriterium_spanningsverlies);
  beginstand_circuit = enkel_circuit;
  beginstand_kabel = enkel_kabel;
  beginstand_veiligheid = enkel_veiligheid;

  u = bereken_volledig(voeder(gG_NH, 40, 5, 25, 12.5));
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.mm2, 10);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_EQ(u.s_keuze, QStringLiteral("Max. thermic cable load."));
  EXPECT_NEAR(enkel_kabel.kriteriumgrens.thermisch_niveau, 17, 1);

  beginstand_kabel = enkel_kabel;
  u = bereken_volledig(voeder(gG_NH, 80, 3, 25, 12.5, [](lijst1&, lijst2& k, lijst5&) { k.dumax = 0; }));
  EXPECT_TRUE(u.afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(
      test_presenter().meldingen[0].args.tekst[1][0].contains(QStringLiteral("voltage loss to zero")));
  test_presenter().meldingen.clear();
  EXPECT_EQ(u.s_keuze, QString());
}

}  // namespace
