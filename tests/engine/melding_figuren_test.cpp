// The figures a refusal prints are the quantities its words name, worked by hand:
//  - I2 of a gG fuse is 1.6 In from 16 A (IEC 60269-1 Table 2): 1280 A for a gG 800, whatever the cable's
//    installation factors (the sizing carries I2 / 1.45 over them);
//  - the voltage-drop refusal names the current the drop was judged at (the starting current at a start)
//    and the length it was judged over (both routes);
//  - the advice that I2 is much larger than Ib names I2 itself, not I2 / 1.45;
//  - the tip on a large cable in a group names the other circuits: the grouping count less this one;
//  - the criterion of a cable the starting drop made larger names the limit as set, not rounded;
//  - the notice of a hot cable in the ground names the temperature of the route in the ground.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "handberekening.h"
#include "model/gedeelde_waarden.h"
#include "model/lijst2.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

// A figure as the messages print it, with either decimal sign.
double getal(const QString& tekst) {
  return QString(tekst).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

constexpr double wortel3 = 1.7320508075688772;

using MeldingFiguren = VolledigeRun;

// 400 kW at 400 V cos 0.9 on one cable at most: Ib 641.5 A, gG 800, I2 1280 A asks Iz >= 883 A, which no
// single XLPE copper multicore carries. At 30 °C the text named 883 A (I2 / 1.45), at 40 °C 970 A (that
// over the ambient factor 0.91) as the fuse's I2.
TEST_F(MeldingFiguren, TooLargeI2NamesTheFusesI2) {
  for (const int Ta : {30, 40}) {
    SCOPED_TRACE(Ta);
    const Runuitkomst u =
        bereken_volledig({gG_NH, 400, 0.9, 50, 0, 50, 25, [Ta](lijst1& c, lijst2& k, lijst5& v) {
                            c.RX_is_standaard = false;
                            c.RX = 0.5;
                            leg_in_groep(k, xlpe_koper, legwijze_C, 1, 1, Ta);
                            k.nul = 1;
                            k.aarde = 1;
                            v.limiterend = 0;
                            kabel_parallel_max = 1;
                          }});
    EXPECT_TRUE(u.afbreken);
    ASSERT_EQ(u.In, 800);
    auto& m = test_presenter().meldingen;
    ASSERT_EQ(m.size(), 1u);
    const QString tekst = m[0].args.tekst[1][0];
    EXPECT_TRUE(tekst.contains(QStringLiteral("(The I2 1280 A of the 800 A protection device")))
        << tekst.toStdString();
    m.clear();
  }
}

// A soft-started 30 kW IE3 motor (Ib = 30000 / (692.8 x 0.936 x 0.82) = 56.41 A, limited to 3.5 Ib =
// 197.4 A) over 500 m against 1 % at the start: no single cable up to 300 mm² keeps it (its reactance alone,
// 0.04 ohm, drops 3.2 %). A 10 kW load at cos 0.9 (Ib 16.04 A) over 100 m plus 50 m of a second route in the
// ground against 0.05 %: 300 mm² still drops 0.09 %. The text named Ib at the start and route 1's 100 m.
TEST_F(MeldingFiguren, VoltageDropRefusalNamesTheJudgedCurrentAndLength) {
  const double Ib_motor = 30000 / (wortel3 * 400 * 0.936 * 0.82);
  const struct {
    const char* naam;
    double kW, cosphi, L;
    Aanpassing zet;
    double I, lengte;  // by hand (printed to three figures)
  } gevallen[] = {
      {"motor start", 30, 0.85, 500,
       [](lijst1& c, lijst2& k, lijst5& v) {
         hand::standaardmotor(c, v, circuit_softstarter);
         v.softst.ss_aanloopstroom = 3.5;
         xlpe_koper_op_c(k);
         k.dumax_motor_start = 1;
         k.doeGeen_dumax_motor_start = false;
         kabel_parallel_max = 1;
       },
       3.5 * Ib_motor, 500},
      {"two routes", 10, 0.9, 100,
       [](lijst1&, lijst2& k, lijst5&) {
         xlpe_koper_op_c(k);
         k.dumax = 0.05;
         k.dubbele_legwijze = true;
         leg_route2_in_grond(50);
         kabel_parallel_max = 1;
       },
       10000 / (wortel3 * 400 * 0.9), 150},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig({gG_NH, g.kW, g.cosphi, g.L, 0, 20, 10, g.zet});
    EXPECT_TRUE(u.afbreken);
    auto& m = test_presenter().meldingen;
    const QRegularExpression figuren(
        QStringLiteral("over the cable length, by ([0-9.,]+) A, ([0-9.,]+) m length"));
    int gevonden = 0;
    for (const auto& melding : m) {
      const auto r = figuren.match(melding.args.tekst[1][0]);
      if (!r.hasMatch()) continue;
      ++gevonden;
      EXPECT_NEAR(getal(r.captured(1)), g.I, 0.005 * g.I) << melding.args.tekst[1][0].toStdString();
      EXPECT_DOUBLE_EQ(getal(r.captured(2)), g.lengte);
    }
    EXPECT_EQ(gevonden, 1);
    m.clear();
  }
}

// 10.6 kW at cos 0.9 (Ib 17.0 A) on a gG 20 over 300 m: the drop takes 10 mm², which runs at about 34 °C,
// and I2 = 1.6 x 20 = 32 A (IEC 60269-1 Table 2) is far above Ib. The advice named 22.07 A (32 / 1.45).
TEST_F(MeldingFiguren, LargeI2AdviceNamesTheDevicesI2) {
  getoond_melding_102 = 0;
  const double kW = wortel3 * 400 * 0.9 * 17 / 1000;
  const Runuitkomst u = bereken_volledig(
      {gG_D, kW, 0.9, 300, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) { xlpe_koper_op_c(k); }});
  EXPECT_FALSE(u.afbreken);
  ASSERT_EQ(u.In, 20);
  auto& m = test_presenter().meldingen;
  ASSERT_EQ(m.size(), 1u);
  const QString tekst = m[0].args.tekst[1][0];
  const auto r = QRegularExpression(QStringLiteral("namely ([0-9.,]+) A versus ([0-9.,]+) A")).match(tekst);
  ASSERT_TRUE(r.hasMatch()) << tekst.toStdString();
  EXPECT_NEAR(getal(r.captured(1)), 32, 0.01);
  EXPECT_NEAR(getal(r.captured(2)), 17, 0.01);
  m.clear();
}

// 150 kW at cos 0.9 (Ib 240.6 A) on a gG 250 (I2 400 A, Iz >= 275.9 A) clipped direct among 3 circuits
// (Table B.52.17: 0.79, Iz >= 349 A) or among 21 to 39 (0.70): 150 or 185 mm², decided thermally. The tip
// said "together with 3 other cables" of 3 circuits in all, and "21" for the code of 21 or more.
TEST_F(MeldingFiguren, LargeCableInAGroupTipNamesTheOtherCircuits) {
  const struct {
    int naast_elkaar;
    const char* anderen;
  } gevallen[] = {{3, "together with 2 other cables"}, {21, "together with ≥20 other cables"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naast_elkaar);
    const int n = g.naast_elkaar;
    const Runuitkomst u = bereken_volledig({gG_NH, 150, 0.9, 20, 0, 20, 10, [n](lijst1&, lijst2& k, lijst5&) {
                                              xlpe_koper_op_c(k);
                                              k.naast_elkaar = n;
                                            }});
    EXPECT_FALSE(u.afbreken);
    EXPECT_GT(u.mm2, 90);
    auto& m = test_presenter().meldingen;
    ASSERT_EQ(m.size(), 1u);
    const QString tekst = m[0].args.tekst[1][0];
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(g.anderen))) << tekst.toStdString();
    m.clear();
    getoond_tip_041 = 0;
  }
}

// The soft-started 30 kW motor (3.5 x 56.41 = 197.4 A at the start) over 100 m: a starting drop limited to
// 2.5 % makes the cable larger than the running drop does, and the criterion read "> 2%" (2.5 rounded to
// even). A whole limit keeps its two-character form.
TEST_F(MeldingFiguren, StartingDropCriterionNamesTheLimitAsSet) {
  const struct {
    double grens;
    const char* tekst;
  } gevallen[] = {{2.5, "dU while starting> 2.5%"}, {3, "dU while starting>  3%"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.grens);
    const double grens = g.grens;
    const Runuitkomst u =
        bereken_volledig({gG_NH, 30, 0.85, 100, 0, 20, 10, [grens](lijst1& c, lijst2& k, lijst5& v) {
                            hand::standaardmotor(c, v, circuit_softstarter);
                            v.softst.ss_aanloopstroom = 3.5;
                            xlpe_koper_op_c(k);
                            k.dumax_motor_start = grens;
                            k.doeGeen_dumax_motor_start = false;
                          }});
    EXPECT_FALSE(u.afbreken);
    EXPECT_EQ(u.s_keuze, QString::fromUtf8(g.tekst));
  }
}

// 150 kW at cos 0.9 (Ib 240.6 A) clipped direct (C, 30 °C) for 10 m, then 20 m direct in the ground: the
// ground route decides the size and runs the hotter (20 + 70 (Ib / Iz)² against 30 + 60 (Ib / Iz)² at
// the larger Iz in air). The notice on the soil drying out named the conductor temperature of the route in
// air.
TEST_F(MeldingFiguren, HotCableInTheGroundNamesTheGroundRoutesTemperature) {
  getoond_melding_015 = 0;
  const Runuitkomst u = bereken_volledig({gG_NH, 150, 0.9, 10, 0, 20, 10, [](lijst1&, lijst2& k, lijst5&) {
                                            xlpe_koper_op_c(k);
                                            k.dubbele_legwijze = true;
                                            leg_route2_in_grond(20);
                                          }});
  EXPECT_FALSE(u.afbreken);
  const double T_lucht = enkel_kabel.kbl_adertemp, T_grond = enkel_kabel_route2.kbl_adertemp;
  ASSERT_GT(T_grond, T_lucht + 5);
  auto& m = test_presenter().meldingen;
  ASSERT_EQ(m.size(), 1u);
  const QString tekst = m[0].args.tekst[1][0];
  const auto r = QRegularExpression(QStringLiteral("namely ([0-9.,]+) °C")).match(tekst);
  ASSERT_TRUE(r.hasMatch()) << tekst.toStdString();
  EXPECT_NEAR(getal(r.captured(1)), T_grond, 0.5) << tekst.toStdString();
  m.clear();
}

}  // namespace
