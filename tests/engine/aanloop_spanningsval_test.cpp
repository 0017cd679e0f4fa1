// Voltage drop during a direct-on-line motor start against IEC 60364-5-52 Annex G, worked by hand:
// the motor restarts on a cable warm from its load, so the resistance is that at the operating
// temperature of the design current, the same as in normal service and in the report.
#include <gtest/gtest.h>

#include <cmath>

#include "common/wiskunde.h"
#include "engine/kabelberekening.h"
#include "engine/spanningsval.h"
#include "helpers/kabeltotaal.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "rekenomgeving.h"
#include "test_omgeving.h"

namespace {
// 30 kW at 400 V, cos 0.85: Ib = 30000 / (√3 x 400 x 0.85) = 50.94 A; started direct on line at 7 Ib
// = 356.58 A with the starting cos 0.36 of a motor of 30 to 50 kW (sin 0.9330).
constexpr double Ib = 50.94, Ia = 7 * Ib, cos_a = 0.36;

// Annex G on the line voltage: dU = √3 Ia L (R cos + X sin) / U, R = R20 (1 + 0.00393 (T - 20))
// with R20 of IEC 60228 class 2 [ohm/km] and the Annex's λ = 0.08 ohm/km. The reactance of 10 and
// 16 mm² multi-core cables lies within 0.002 ohm/km of it: 0.015 % of drop over 50 m, where 1 °C of
// conductor temperature is 0.02 % and the ambient in place of the operating temperature 0.2 to 0.6 %.
double start_drop(double R20, double T, double L) {
  const double R = R20 * (1 + 0.00393 * (T - 20)) * 1e-3;
  const double sin_a = std::sqrt(1 - cos_a * cos_a);
  return wortel_drie * Ia * L * (R * cos_a + 0.08e-3 * sin_a) / 400 * 100;
}

class AanloopSpanningsval : public Rekenomgeving {
 protected:
  void SetUp() override {
    Rekenomgeving::SetUp();
    test_presenter().meldingen.clear();
    // Copper XLPE of the defaults, method C, 30 °C: IEC 60364-5-52 Table B.52.5 column C gives
    // 10 mm² 71 A and 16 mm² 96 A.
    zet_driefase(30, 0.85, 50);
    enkel_circuit.nom_stroom = Ib;
    enkel_kabel.parallel = 1;
    enkel_kabel.dubbele_legwijze = false;
    enkel_kabel.harmonischen = 0;
  }
  void TearDown() override {
    QString regels;
    for (const auto& m : test_presenter().meldingen) regels += QStringLiteral("\n  ") + m.args.tekst[1][0];
    EXPECT_TRUE(test_presenter().meldingen.empty()) << "unexpected messages:" << regels.toStdString();
    test_presenter().meldingen.clear();
  }
  double route_bij_aanloop(double mm2, double L) {
    double R = 0, Rn = 0, X = 0, Xn = 0, Xc = 0, Xcn = 0, P = 0, Pn = 0;
    enkel_kabel.doorsnedenr = nr_van(mm2);
    return bereken_spanningsverlies_kabel(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid,
                                          nr_van(mm2), 1, L, R, Rn, X, Xn, Xc, Xcn, P, Pn, Ia, cos_a, true,
                                          true, 0, 1, afbreken);
  }
};

// T = Ta + (90 - Ta) (Ib / Iz)², rounded to whole degrees as the operating temperature is.
TEST_F(AanloopSpanningsval, StartDropTakesTheOperatingTemperatureOfTheDesignCurrent) {
  const struct {
    double mm2;
    int Ta;
    double T;  // by hand
    double L;
  } gevallen[] = {
      // 30 + 60 (50.94 / 71)² = 60.9 °C: 6.48 % (5.86 % at the ambient 30 °C).
      {10, 30, 61, 50},
      // 30 + 60 (50.94 / 96)² = 46.9 °C: 4.11 %.
      {16, 30, 47, 50},
      // 40 °C ambient (B.52.14: 0.91): 40 + 50 (50.94 / 87.4)² = 57.0 °C: 4.24 % over 50 m, and the
      // temperature does not depend on the length: 1.70 % over 20 m.
      {16, 40, 57, 50},
      {16, 40, 57, 20},
  };
  for (const auto& g : gevallen) {
    enkel_kabel.temp_amb = g.Ta;
    EXPECT_NEAR(route_bij_aanloop(g.mm2, g.L), start_drop(g.mm2 == 10 ? 1.83 : 1.15, g.T, g.L), 0.02)
        << g.mm2 << " mm² at " << g.Ta << " °C, " << g.L << " m";
  }
  EXPECT_NEAR(start_drop(1.83, 61, 50), 6.48, 0.005);
  EXPECT_FALSE(afbreken);
}

// 10 mm² gives 6.48 % at its operating temperature of 61 °C, above a permitted 6 % (at the ambient it
// would have passed with 5.86 %); 16 mm² gives 4.11 %.
TEST_F(AanloopSpanningsval, SelectionRaisesTheSizeThatPassedOnlyOnACoolCable) {
  enkel_kabel.doorsnedenr = nr_van(10);
  bepaal_doorsnede_spanningsverlies(1, 0, QString(), 0, 0, Ia, cos_a, 6, enkel_circuit, enkel_kabel,
                                    enkel_kabel_route2, enkel_veiligheid, true, false, false, false,
                                    afbreken);
  ASSERT_FALSE(afbreken);
  EXPECT_DOUBLE_EQ(doorsneden[enkel_kabel.doorsnedenr], 16);
  EXPECT_EQ(enkel_kabel.parallel, 1);
  EXPECT_NEAR(enkel_kabel.du_over_kabel, start_drop(1.15, 47, 50), 0.02);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.s_keuze, "Voltagedrop during motorstarting");
}

// The whole sizing of the motor circuit: gG 63 A (I2 100.8 A) needs 10 mm² thermally and the normal
// drop of 2.04 % passes, but the start decides 16 mm²; the starting drop the report prints is the one
// the size was chosen by, at the printed operating temperature.
TEST_F(AanloopSpanningsval, WholeSizingOfADirectOnLineMotorAgreesWithTheReportedStartDrop) {
  enkel_veiligheid.circuit = 10;
  enkel_circuit.rpm = 1500;
  enkel_circuit.motor_is_uit_standaard_reeks = false;
  enkel_circuit.aanloopstroom = 7;
  enkel_kabel.doeGeen_dumax_motor_start = false;
  enkel_kabel.dumax_motor_start = 6;
  enkel_kabel.naast_elkaar_ivmparallmeetellen = 0;
  zet_beveiliging(63, 100.8);
  enkel_circuit.nom_stroom = Ib;  // fixed here; a motor's comes from its own routine
  do_kabelberekening(1, 0, QString(), 0, 0, 0, 0, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                     enkel_veiligheid, enkel_veiligheid_serie, false, afbreken);
  ASSERT_FALSE(afbreken);
  EXPECT_DOUBLE_EQ(doorsneden[enkel_kabel.doorsnedenr], 16);
  EXPECT_EQ(enkel_kabel.parallel, 1);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, kriterium_spanningsverlies);
  EXPECT_EQ(enkel_kabel.kbl_adertemp, 47);
  const double du_a = geef_kabel_totaal(enkel_circuit, enkel_kabel, enkel_kabel_route2).du_aanloop;
  EXPECT_NEAR(du_a, start_drop(1.15, 47, 50), 0.02);
  EXPECT_LE(du_a, enkel_kabel.dumax_motor_start);
}
}  // namespace
