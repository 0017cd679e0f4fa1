// The cable losses of the further results: I² R of every conductor that carries current, the neutral
// of a three-phase circuit included. The neutral carries the unbalance and three times each phase's
// third harmonic (IEC 60364-5-52 Annex E): at 33 % that is 0.99 Ib, as much loss again as a phase.
// Worked by hand: R = R20 (1 + 0.00393 (T - 20)) L / n, R20 of IEC 60228 class 2 copper, T the
// conductor temperature the results show, n cables in parallel; the impedance routine's allowance for
// the harmonics' current displacement, S (1 - 0.0017 h), applies to phase and neutral alike.
#include <cmath>
#include <map>

#include "app/berekening.h"
#include "app/meer_resultaten.h"
#include "app/rekenweergave.h"
#include "kabelu1_testomgeving.h"
#include "model/doorsneden.h"

namespace {

class Verliezen : public BerekeningTest {
 protected:
  void SetUp() override {
    BerekeningTest::SetUp();
    enkel_circuit.werkelijke_werktuig_belasting = 80;
  }
};

// IEC 60228 Table 2, plain copper, ohm/km at 20 °C.
double R20_km(double mm2) {
  static const std::map<double, double> tabel = {{2.5, 7.41}, {4, 4.61},   {6, 3.08},
                                                 {10, 1.83},  {16, 1.15},  {25, 0.727},
                                                 {35, 0.524}, {50, 0.387}, {70, 0.268}};
  const auto i = tabel.find(mm2);
  return i == tabel.end() ? 0 : i->second;
}

// 30 kW at cos 0.9 on 400 V, 80 m of copper XLPE, true load 80 %: Ib = 48.1 A.
TEST_F(Verliezen, TheNeutralCountsWhereItCarriesCurrent) {
  struct Geval {
    const char* naam;
    int harmonischen, asymmetrie, nul, parallel_plus;
    double I_nul;  // neutral current over Ib
  };
  const Geval gevallen[] = {
      {"33 % third harmonic", 33, 0, 1, 0, 0.99},
      {"33 % third harmonic, two cables", 33, 0, 1, 1, 0.99},
      {"40 % unbalance", 0, 40, 1, 0, 0.40},
      {"balanced, no harmonics", 0, 0, 1, 0, 0},
      {"no neutral", 33, 0, 0, 0, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    lijst2& k = enkel_kabel;
    k.harmonischen = g.harmonischen;
    k.nul = g.nul;
    k.parallel_plus = g.parallel_plus;
    enkel_circuit.asymmetrie = g.asymmetrie;
    ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
    ASSERT_EQ(k.parallel, 1 + g.parallel_plus);
    const double mm2 = doorsneden[k.doorsnedenr];
    ASSERT_GT(R20_km(mm2), 0) << mm2;
    const double Ib = 30000 / (std::sqrt(3.0) * 400 * 0.9);
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 1e-6 * Ib);
    EXPECT_NEAR(k.Stroom_door_de_nul, g.I_nul * Ib, 1e-6 * Ib);
    const double R = R20_km(mm2) / 1000 * (1 + 0.00393 * (k.kbl_adertemp - 20)) * 80 / k.parallel /
                     (1 - 0.0017 * g.harmonischen);
    const double Iw = 0.8 * Ib, In = 0.8 * g.I_nul * Ib;
    const double P = 3 * Iw * Iw * R + In * In * R;
    const Kabelverliezen v = toon_stromen_en_verliezen(Ib, enkel_circuit, k, enkel_veiligheid);
    EXPECT_NEAR(v.P_verlies, P, 0.005 * P);
    EXPECT_NEAR(v.P_vol, P / 0.64, 0.005 * P / 0.64);
  }
}

// A single-phase circuit returns its whole current through the neutral: a reduced one, here a fixed
// 1.5 mm², counts at its own resistance (4 kW at cos 0.99 on 230 V, 30 m: Ib = 17.6 A).
TEST_F(Verliezen, AReducedNeutralOfASinglePhaseCircuitCountsAtItsOwnSize) {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  c.fasen_is_3 = false;
  c.Unet = 230;
  c.kW = 4;
  c.cosphi = 0.99;
  int nr_15 = 0;
  for (int i = 1; i <= max_doorsneden; ++i)
    if (std::fabs(doorsneden[i] - 1.5) < 1e-9) nr_15 = i;
  ASSERT_GT(nr_15, 0);
  k.nul = 5;
  k.nulvastedoorsnedenr = nr_15;
  k.lengte = 30;
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  ASSERT_EQ(k.nul, 5);
  const double mm2 = doorsneden[k.doorsnedenr];
  ASSERT_GT(mm2, 1.5);
  ASSERT_GT(R20_km(mm2), 0) << mm2;
  const double Ib = 4000 / (230 * 0.99);
  ASSERT_NEAR(c.nom_stroom, Ib, 1e-6 * Ib);
  const double f = (1 + 0.00393 * (k.kbl_adertemp - 20)) * 30 / 1000 / k.parallel;
  const double R = R20_km(mm2) * f, R_nul = 12.1 * f;  // 1.5 mm²: 12.1 ohm/km
  const double Iw = 0.8 * Ib;
  const Kabelverliezen v = toon_stromen_en_verliezen(Ib, c, k, enkel_veiligheid);
  EXPECT_NEAR(v.P_verlies, Iw * Iw * (R + R_nul), 0.005 * Iw * Iw * (R + R_nul));
}

}  // namespace
