// One ordinary final circuit and one sub-main through the whole calculation in every country the program
// offers, against hand calculations under that country's rules:
//  - final circuit: 11 kW at cos 0.9 on 400 V, 40 m, a gG fuse; sub-main: 30 kW at cos 0.9, 80 m, gG;
//    XLPE copper multicore clipped direct (C), alone, 30 °C; supply 10 / 5 kA and 25 / 12.5 kA;
//  - capacity: IEC 60364-5-52 B.52.5 column C (1.5 mm² 22 A, 2.5 mm² 30 A, 6 mm² 52 A, 10 mm² 71 A,
//    16 mm² 96 A); a Japanese size takes its first metric size of at least 90 % of its area times the area
//    ratio; a US gauge at most the NEC's Table 310.16 in its insulation's column (90 °C: 10 AWG 40 A,
//    8 AWG 55 A, 6 AWG 75 A, 4 AWG 95 A; 60 °C: 10 AWG 30 A);
//  - overload (IEC 60364-4-43 433.1): I2 <= 1.45 Iz with a gG fuse's 1.6 In at 1 h (IEC 60269-1 Table 2);
//    Japan and the USA I2 <= 1.25 Iz at 10000 s, where the fuse's curve lies no higher than at the hour;
//  - disconnection: the final circuit at most 0.4 s (IEC 60364-4-41 Table 41.1, TN at 230 V), where the
//    touch-voltage table asks 0.2 s for about U0 / 2 = 115 V and keeps it; a distribution circuit 5 s
//    (411.3.2.3), in Belgium the touch-voltage table's 0.2 s as well.
#include <cmath>
#include <complex>

#include "common/instellingen.h"
#include "handberekening.h"
#include "land_run.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/landregels.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

class LandRegels : public LandRun {
 protected:
  void SetUp() override {
    LandRun::SetUp();
    zonder_aardlek_tip();
  }
  static Runinvoer eindgroep(int kabeltype = 100) {
    return {gG_D, 11, 0.9, 40, 0, 10, 5, [kabeltype](lijst1& c, lijst2& k, lijst5& v) {
              c.RX_is_standaard = false;
              c.RX = 0.5;
              xlpe_koper_op_c(k);
              zet_kabeltype(k, kabeltype);
              v.is_eindgroep = eindgroep_vast;
            }};
  }
  static Runinvoer onderverdeler(double kW) {
    Runinvoer in = onderverdeler_30kW(false);
    in.kW = kW;
    return in;
  }
  static Runinvoer onderverdeler_al(double kW) {
    Runinvoer in = onderverdeler(kW);
    const Aanpassing koper = in.aanpassen;
    in.aanpassen = [koper](lijst1& c, lijst2& k, lijst5& v) {
      koper(c, k, v);
      zet_kabeltype(k, xlpe_aluminium);
    };
    return in;
  }
};

struct Verwacht {
  const char* naam;
  double Iz;
  double Iz_kleiner;  // the next smaller size, which must fail the overload rule (0: below the minimum)
  double tijd;
};

// Ib = 11000 / (sqrt 3 x 400 x 0.9) = 17.6 A: gG 20, I2 = 32 A, Iz >= 32 / 1.45 = 22.1 A: 2.5 mm².
// Sub-main Ib = 48.1 A: gG 50, I2 = 80 A, Iz >= 55.2 A: 10 mm². Japan: I2 / 1.25 above 2.0 (30 x 2 / 2.5 =
// 24 A) and 8 (71 x 8 / 10 = 56.8 A): 3.5 (40 x 3.5 / 4 = 35 A) and 14 (96 x 14 / 16 = 84 A). USA: the
// smallest size is 10 AWG (40 A); 8 AWG's 55 A x 1.25 = 68.8 A stays below I2: 6 AWG at 75 A.
// Fault currents of the metric final circuit (IEC 60909-0), 2.5 mm² over 40 m, supply R/X 0.5, X' 0.08
// mΩ/m: the largest c max 1.1 with R at 20 °C (7.41 mΩ/m), 1.1 U0 / |Zq + Zc| = 822 A, the fuse and
// terminals lowering it a little; the smallest, of the line-to-earth loop, c min 0.95 with R at 90 °C.
// Each country left for the Netherlands gives the Netherlands' first figures again.
TEST_F(LandRegels, EveryCountrySizesItsFinalCircuitAndSubMainByItsOwnRules) {
  const Runuitkomst nl_eind = bereken_volledig(eindgroep());
  const Runuitkomst nl_sub = bereken_volledig(onderverdeler(30));
  ASSERT_FALSE(nl_eind.afbreken);
  ASSERT_FALSE(nl_sub.afbreken);
  const double U0 = 400 / std::sqrt(3.0);
  const std::complex<double> Zc(40 * 7.41e-3, 40 * 0.08e-3);
  const double Ikmax = 1.1 * U0 / std::abs(hand::bron(1.1, U0, 10, 0.5) + Zc);
  EXPECT_LE(nl_eind.Ikmax, Ikmax);
  EXPECT_GE(nl_eind.Ikmax, 0.97 * Ikmax);
  const std::complex<double> lus(2 * Zc.real() * hand::heet(90), 2 * Zc.imag());
  const double Ikmin = 0.95 * U0 / std::abs(hand::bron(0.95, U0, 5, 0.5) + lus);
  EXPECT_LE(nl_eind.Ikmin, Ikmin);
  EXPECT_GE(nl_eind.Ikmin, 0.97 * Ikmin);

  struct Land {
    int code;
    Verwacht eind, sub;
  } landen[] = {
      {0, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},   {1, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},
      {2, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},   {3, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},
      {4, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},   {11, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 0.2}},
      {22, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},  {25, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},
      {88, {"2.5", 30, 22, 0.2}, {"10", 71, 52, 5}},  {30, {"3.5", 35, 24, 0.2}, {"14", 84, 56.8, 5}},
      {99, {"(10)", 40, 0, 0.2}, {"(6)", 75, 55, 5}},
  };
  for (const Land& l : landen) {
    SCOPED_TRACE(testing::Message() << "country " << l.code);
    kies_land(l.code);
    const double f = (l.code == 30 || l.code == 99) ? 1.25 : 1.45;
    EXPECT_DOUBLE_EQ(factor_I2, f);
    const struct {
      Runinvoer in;
      const Verwacht& v;
      double In;
    } runs[] = {{eindgroep(), l.eind, 20}, {onderverdeler(30), l.sub, 50}};
    for (const auto& r : runs) {
      const Runuitkomst u = bereken_volledig(r.in);
      // Belgium's house-wiring table allows a fuse of 16 A at most on 2.5 mm² (AREI table 4.11).
      if (l.code == 11 && r.In == 20) {
        ASSERT_EQ(test_presenter().meldingen.size(), 1u);
        EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QLatin1String("table 4.11")));
        test_presenter().meldingen.clear();
      }
      ASSERT_FALSE(u.afbreken);
      EXPECT_EQ(doorsnede_namen[enkel_kabel.doorsnedenr].trimmed(), QLatin1String(r.v.naam));
      const double Iz = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
      EXPECT_NEAR(Iz, r.v.Iz, 0.5);
      EXPECT_EQ(u.In, r.In);
      EXPECT_LE(u.I2, 1.6 * r.In + 0.01);
      if (f > 1.3) { EXPECT_NEAR(u.I2, 1.6 * r.In, 0.01); }
      EXPECT_GE(u.In, enkel_circuit.nom_stroom);
      EXPECT_LE(u.In, Iz);
      EXPECT_LE(u.I2, f * Iz + 0.01);
      EXPECT_GT(u.I2, f * r.v.Iz_kleiner);
      EXPECT_LE(enkel_kabel.du_over_kabel, 5.0);
      EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, r.v.tijd);
      EXPECT_GE(u.Ikmin, enkel_veiligheid.Ikafschakel);
      EXPECT_GT(u.Ikmax, u.Ikmin);
    }
    kies_land(0);
    zelfde(bereken_volledig(eindgroep()), nl_eind);
    zelfde(bereken_volledig(onderverdeler(30)), nl_sub);
  }
}

// A US gauge carries no more than the NEC's Table 310.16 in the column of its insulation, though the
// metric table between its sizes gives more (the size 10 AWG = 5.26 mm² between 4 mm² and 6 mm²):
//  - 17 kW: Ib 27.3 A, gG 32, I2 at 10000 s at most 1.6 x 32 = 51.2 A and above 1.25 x 40 A: 10 AWG
//    (90 °C: 40 A) too little, 8 AWG (55 A);
//  - 38 kW: Ib 60.9 A, gG 63, I2 above 1.25 x 75 = 93.8 A: 6 AWG too little, 4 AWG (95 A);
//  - PVC of 70 °C takes the 60 °C column: 10 AWG 30 A on the 11 kW final circuit (I2 <= 32 A <= 1.25 x 30);
//  - XLPE aluminium, 38 kW: 4 AWG (75 A) too little, 3 AWG (85 A).
TEST_F(LandRegels, UsGaugesCarryNoMoreThanTheNecTable) {
  kies_land(99);
  struct Geval {
    Runinvoer in;
    const char* naam;
    double Iz;
  } gevallen[] = {{onderverdeler(17), "(8)", 55},
                  {onderverdeler(38), "(4)", 95},
                  {eindgroep(pvc_koper), "(10)", 30},
                  {onderverdeler_al(38), "(3)", 85}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig(g.in);
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(doorsnede_namen[enkel_kabel.doorsnedenr], QLatin1String(g.naam));
    const double Iz = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_NEAR(Iz, g.Iz, 0.01);
    EXPECT_LE(u.I2, 1.25 * Iz);
  }
}

// NEC 240.4(D): copper 14, 12 and 10 AWG take devices of at most 15, 20 and 30 A, whatever their ampacity
// (90 °C: 25, 30 and 40 A). XLPE copper clipped direct, breakers of curve B, 10 m, a supply of
// 2 / 1 kA (the withstand does not decide):
//  - 5 kW: Ib 8.0 A, B10 on 14 AWG (I2 <= 1.45 x 10 = 14.5 A <= 1.25 x 25 A);
//  - 11 kW: Ib 17.6 A, B20: 14 AWG would carry it (I2 <= 29 A <= 1.25 x 25 A), 12 AWG is the smallest;
//  - 17 kW: Ib 27.3 A, B32: 10 AWG would carry it (I2 <= 46.4 A <= 1.25 x 40 A), 8 AWG is the smallest.
// The same with the smallest size opened to the list's first gauge (22 AWG): a thinner gauge than 14 AWG
// takes no device (310.3(A)), so the bound holds from wherever the sizing starts.
TEST_F(LandRegels, UsSmallGaugesTakeNoLargerDeviceThanTheNecAllows) {
  kies_land(99);
  struct Geval {
    double kW, In;
    const char* naam;
  } gevallen[] = {{5, 10, "(14)"}, {11, 20, "(12)"}, {17, 32, "(8)"}};
  for (const int kleinste : {4, 1})
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(testing::Message() << g.naam << ", smallest size " << kleinste);
      const Runuitkomst u =
          bereken_volledig({mcb_B, g.kW, 0.9, 10, 0, 2, 1, [kleinste](lijst1&, lijst2& k, lijst5&) {
                              xlpe_koper_op_c(k);
                              k.doorsnedemin_gekozen = kleinste;  // 14 or 22 AWG
                            }});
      ASSERT_FALSE(u.afbreken);
      EXPECT_EQ(u.In, g.In);
      EXPECT_EQ(doorsnede_namen[enkel_kabel.doorsnedenr], QLatin1String(g.naam));
      EXPECT_LE(u.I2, 1.25 * enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren);
    }
}

}  // namespace
