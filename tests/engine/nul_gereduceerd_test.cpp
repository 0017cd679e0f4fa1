// A reduced neutral in a three-phase cable with third harmonics, through the whole run on the shipped data:
// IEC 60364-5-52 524.2.3 allows a smaller neutral only where the largest current expected in it, the
// harmonics included, stays within its own capacity; Table E.52.1 gives 0.86 for a cable whose neutral
// carries current (third harmonic above 15 up to 45 %).
#include <utility>

#include "helpers/geleiderdoorsneden.h"
#include "model/doorsnede_stappen.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "volledige_run.h"

namespace {

using NulGereduceerd = VolledigeRun;

// IEC 60364-5-52 Table B.52.5, XLPE Cu, three loaded, method C [A].
double Iz0_c(double mm2) {
  for (const auto& [S, I] : {std::pair{16.0, 96.0},
                             {25.0, 119.0},
                             {35.0, 147.0},
                             {50.0, 179.0},
                             {70.0, 229.0},
                             {95.0, 278.0},
                             {120.0, 322.0},
                             {150.0, 371.0}})
    if (S == mm2) return I;
  ADD_FAILURE() << mm2 << " mm²";
  return 0;
}

// 400 V, 99.7 kW at cos 0.9: Ib = 99.7 / (1.732 x 0.4 x 0.9) = 159.9 A on a gG 160 (I2 = 1.6 In = 256 A, so
// Iz >= 256 / 1.45 = 176.6 A). XLPE Cu multicore clipped direct (C), alone, 30 °C; B.52.5 column C:
// 50 mm² 179 A, 70 mm² 229 A, 95 mm² 278 A, 120 mm² 322 A. Half neutral: 95 -> 50, 120 -> 70, 185 -> 95.
//   h 40 %: neutral 3 x 0.40 x 159.9 = 191.9 A. Full neutral: 0.86 / 1.2 = 0.717 on the phase, 95 mm²
//           278 x 0.717 = 199.2 A. Half neutral on 95 mm²: its 50 mm² carries 0.86 x 179 = 154 A < 191.9 A.
//           As a factor on the phase 0.86 x Iz0(S_N) / 1.2 >= 176.6 A asks Iz0(S_N) >= 246.4 A: a 95 mm²
//           neutral (278 A), so 185 mm²; 120 and 150 mm² (70 mm² neutral) give 164.1 A.
//   h 30 %: neutral 0.9 x 159.9 = 143.9 A. Full neutral: 0.86 on the phase, 70 mm² 229 x 0.86 = 196.9 A.
//           Half neutral on 70 mm²: its 35 mm² (147 A) carries 0.86 x 147 = 126.4 A < 143.9 A. As a factor
//           0.86 x Iz0(S_N) / 0.9 >= 176.6 A asks Iz0(S_N) >= 184.8 A: a 70 mm² neutral (229 A), so
//           120 mm²; 95 mm² (50 mm² neutral) gives 0.86 x 179 / 0.9 = 171.0 A.
TEST_F(NulGereduceerd, HalfNeutralCarriesTheThirdHarmonicsWithinItsOwnCapacity) {
  struct Geval {
    int h, nul;
    double mm2, nul_mm2;
  };
  for (const Geval g :
       {Geval{40, 1, 95, 95}, Geval{40, 2, 185, 95}, Geval{30, 1, 70, 70}, Geval{30, 2, 120, 70}}) {
    SCOPED_TRACE(testing::Message() << g.h << " % nul " << g.nul);
    const Runuitkomst u =
        bereken_volledig({gG_NH, 99.7, 0.9, 30, 0, 25, 12.5, [&](lijst1&, lijst2& k, lijst5&) {
                            xlpe_koper_op_c(k);
                            k.nul = g.nul;
                            k.harmonischen = g.h;
                          }});
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_EQ(u.In, 160);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    // The neutral as built, which the report and the screen show at the chosen size.
    const double S_nul = bepaal_nulgeleider_doorsnede(1, 0, QString(), k.nul, k.kabeltype_volgnr,
                                                      k.doorsnedenr, k.nulvastedoorsnedenr, true);
    EXPECT_EQ(S_nul, g.nul_mm2);
    EXPECT_NEAR(k.Stroom_door_de_nul, 3 * g.h / 100.0 * enkel_circuit.nom_stroom, 0.01);
    EXPECT_LE(k.Stroom_door_de_nul, 0.86 * Iz0_c(S_nul));
    // The phase's capacity credits no more than the neutral as built carries.
    EXPECT_LE(k.iz_kabel_tabelA52_config_en_legfaktoren * 3 * g.h / 100.0, 0.86 * Iz0_c(S_nul) + 1e-6);
  }
}

// 60 kW at cos 0.9: Ib = 96.2 A on a gG 100 (Iz >= 1.6 x 100 / 1.45 = 110.3 A), the same cable with a fixed
// 16 mm² neutral in each cable, h 30 %: the neutral current 0.9 x 96.2 = 86.6 A is above 0.86 x 96 = 82.6 A
// (one 35 mm² cable held the phases), so two cables side by side (0.85, B.52.17), each Iz >= 55.2 A with
// half the neutral current: 16 mm² 96 x 0.86 x 0.85 = 70.2 A, each neutral 43.3 A.
TEST_F(NulGereduceerd, SixteenSquareNeutralCallsForParallelCables) {
  const Runuitkomst u = bereken_volledig({gG_NH, 60, 0.9, 30, 0, 25, 12.5, [&](lijst1&, lijst2& k, lijst5&) {
                                            xlpe_koper_op_c(k);
                                            k.nul = 5;
                                            k.nulvastedoorsnedenr = nr_van(16);
                                            k.harmonischen = 30;
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  EXPECT_EQ(u.In, 100);
  EXPECT_EQ(u.mm2, 16);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_NEAR(k.Stroom_door_de_nul, 0.9 * enkel_circuit.nom_stroom, 0.01);
  EXPECT_LE(k.Stroom_door_de_nul / u.parallel, 0.86 * Iz0_c(16) * 0.85);
}

// The 16/25 mm² neutral is one conductor for all parallel cables, so it carries the neutral current of them
// all (as in the losses, the drop and the fault loop): more cables do not relieve it.
//   60 kW, h 40 %: 1.2 x 96.2 = 115.5 A against 0.86 x 96 = 82.6 A alone: no size or count carries it and
//     the run stops (2 x 25 mm² were taken, each cable counted with a 16 mm² neutral of its own).
//   150 kW at cos 0.9 (Ib 240.6 A, gG 250, Iz >= 275.9 A), at most 50 mm²: two cables (0.85), 35 mm²
//     147 x 0.85 = 125 A, 50 mm² 179 x 0.85 = 152.2 A >= 137.9 A. h 8 %: the shared neutral at the
//     device's 275.9 A carries 0.24 x 275.9 = 66.2 A against 96 x 0.85 = 81.6 A: 2 x 50 mm². h 10 %:
//     0.30 x 275.9 = 82.8 A > 81.6 A (72.2 A at Ib, 11 % short of it when the fuse lets it flow): the run
//     stops where 2 x 50 mm² passed.
TEST_F(NulGereduceerd, SharedSixteenSquareNeutralCarriesTheNeutralCurrentOfAllParallelCables) {
  struct Geval {
    double kW;
    int h, max_mm2;
    bool stopt;
  };
  for (const Geval g : {Geval{60, 40, 0, true}, Geval{150, 8, 50, false}, Geval{150, 10, 50, true}}) {
    SCOPED_TRACE(testing::Message() << g.kW << " kW, " << g.h << " %");
    const Runuitkomst u =
        bereken_volledig({gG_NH, g.kW, 0.9, 30, 0, 25, 12.5, [&](lijst1&, lijst2& k, lijst5&) {
                            xlpe_koper_op_c(k);
                            k.nul = 3;
                            k.harmonischen = g.h;
                            if (g.max_mm2 > 0) k.doorsnedemax_gekozen = nr_van(g.max_mm2);
                          }});
    if (g.stopt) {
      EXPECT_TRUE(u.afbreken);
      EXPECT_TRUE(enige_melding().startsWith(QStringLiteral("The I2 of the fuse is too large")));
      continue;
    }
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_EQ(u.In, 250);
    EXPECT_EQ(u.mm2, 50);
    EXPECT_EQ(u.parallel, 2);
    EXPECT_NEAR(k.Stroom_door_de_nul, 0.24 * enkel_circuit.nom_stroom, 0.01);
    EXPECT_LE(k.Stroom_door_de_nul, Iz0_c(16) * 0.85);
  }
}

// 150 kW at cos 0.9: Ib = 150 / (1.732 x 0.4 x 0.9) = 240.6 A on a gG 250 (Iz >= 1.6 x 250 / 1.45 = 275.9 A),
// the same cable with a 16 mm² neutral (the 16/25 mm² step); up to 15 % Table E.52.1 leaves the phases at
// 1.0, so 95 mm² (278 A). The neutral carries 3 h Ib at any share (524.2.3 a: harmonics included), against
// its own 96 A:
//   h 10 %: neutral 0.30 x 240.6 = 72.2 A < 96 A: 95 mm².
//   h 15 %: neutral 0.45 x 240.6 = 108.3 A > 96 A on any one cable (95 mm² was taken); parallel cables
//     share the one 16 mm² neutral, so the run stops (two cables of 50 mm² were taken, each counted with
//     a neutral of its own).
TEST_F(NulGereduceerd, SixteenSquareNeutralCarriesTheThirdHarmonicsBelowFifteenPercent) {
  for (const int h : {10, 15}) {
    SCOPED_TRACE(testing::Message() << h << " %");
    const Runuitkomst u =
        bereken_volledig({gG_NH, 150, 0.9, 30, 0, 25, 12.5, [&](lijst1&, lijst2& k, lijst5&) {
                            xlpe_koper_op_c(k);
                            k.nul = 3;
                            k.harmonischen = h;
                          }});
    if (h == 15) {
      EXPECT_TRUE(u.afbreken);
      EXPECT_TRUE(enige_melding().startsWith(QStringLiteral("The I2 of the fuse is too large")));
      continue;
    }
    ASSERT_FALSE(u.afbreken);
    const lijst2& k = enkel_kabel;
    EXPECT_EQ(u.In, 250);
    EXPECT_EQ(u.mm2, 95);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(bepaal_nulgeleider_doorsnede(1, 0, QString(), k.nul, k.kabeltype_volgnr, k.doorsnedenr,
                                           k.nulvastedoorsnedenr, true),
              16);
    EXPECT_NEAR(k.Stroom_door_de_nul, 0.30 * enkel_circuit.nom_stroom, 0.01);
    EXPECT_LE(k.Stroom_door_de_nul, Iz0_c(16));
  }
}

// An own construction, XLPE copper four-core whose neutral row is half the phase (50 mm² under 95 mm²), in
// the first circuit above: its neutral is held to its own capacity as the half-neutral choice is.
class NulEigenOpbouw : public VolledigeRunEigenTypen {};

TEST_F(NulEigenOpbouw, OwnConstructionWithASmallerNeutralRowCarriesItsNeutralCurrent) {
  constexpr int slot = 1;
  lijst11& t = kabeltypen;
  for (QString& o : t.omschr[slot]) o = QStringLiteral("Eigen");
  t.isnietuser[slot] = 0;
  t.toepassing[slot] = 0;
  t.kern_materiaal[slot] = t.aarde_materiaal[slot] = t.nul_materiaal[slot] = QStringLiteral("Cu");
  for (QString& i : t.isolatie_materiaal[slot]) i = QStringLiteral("XLPE");
  for (QString& m : t.mantelmateriaal[slot]) m = QStringLiteral("PVC");
  t.afscherming_materiaal[slot] = t.armering_materiaal[slot] = QStringLiteral("St");
  t.bron_warmtegeleidingscoefficient[slot] = 0;
  t.aarde_aanwezig[slot] = t.nul_aanwezig[slot] = 1;
  t.afscherming_aanwezig[slot] = t.armering_aanwezig[slot] = 0;
  t.enkeladerig[slot] = 0;
  t.isolatie_extra[slot] = 0;
  t.functiebehoud[slot] = 0;
  t.flexibel[slot] = 2;
  t.kabelmaxbedrijfstemp[slot] = 90;
  for (int p = 1; p <= 31; ++p) {
    const double S = doorsnede_systemen[systeem_mm2].waarden[p];
    t.kern_doorsnede[slot][p] = t.aarde_doorsnede[slot][p] = S;
    t.nul_doorsnede[slot][p] = crosssection_mm2_nul_half_1[p];
    t.afscherming_doorsnede[slot][p] = t.armering_doorsnede[slot][p] = 0;
  }
  t.doorsneden_max[slot] = 31;
  ASSERT_TRUE(zet_kabeltype_eigenschappen(slot, 7333));
  const Runuitkomst u = bereken_volledig({gG_NH, 99.7, 0.9, 30, 0, 25, 12.5, [&](lijst1&, lijst2& k, lijst5&) {
                                            xlpe_koper_op_c(k);
                                            k.kabeltype_volgnr = slot;
                                            k.kabeltype_serienr = kabeltypen.serienr[slot];
                                            k.temp_core_maxbedrijfstemp = 90;
                                            k.nul = 1;
                                            k.harmonischen = 40;
                                          }});
  ASSERT_FALSE(u.afbreken);
  const lijst2& k = enkel_kabel;
  const double S_nul = bepaal_nulgeleider_doorsnede(1, 0, QString(), k.nul, k.kabeltype_volgnr, k.doorsnedenr,
                                                    k.nulvastedoorsnedenr, true);
  EXPECT_EQ(u.In, 160);
  EXPECT_EQ(u.mm2, 185);
  EXPECT_EQ(S_nul, 95);
  EXPECT_LE(k.Stroom_door_de_nul, 0.86 * Iz0_c(S_nul));
}

}  // namespace
