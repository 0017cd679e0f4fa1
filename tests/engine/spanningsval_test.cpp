// Voltage drop of a route and the selection by voltage drop.
#include "engine/spanningsval.h"

#include <gtest/gtest.h>

#include "engine/impedantie.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "rekenomgeving.h"
#include "test_omgeving.h"

namespace {
class Spanningsval : public Rekenomgeving {
 protected:
  void SetUp() override {
    Rekenomgeving::SetUp();
    zet_driefase(30, 0.85, 50);
    enkel_circuit.nom_stroom = 50.94;
    enkel_kabel.doorsnedenr = nr_van(10);
    enkel_kabel.parallel = 1;
    enkel_kabel.dubbele_legwijze = false;
  }
  double route(lijst2& k, double lengte, bool aanloop, bool temp_bepalen, double T) {
    double R = 0, Rn = 0, X = 0, Xn = 0, Xc = 0, Xcn = 0, P = 0, Pn = 0;
    return bereken_spanningsverlies_kabel(1, 0, QString(), enkel_circuit, k, enkel_veiligheid, k.doorsnedenr,
                                          1, lengte, R, Rn, X, Xn, Xc, Xcn, P, Pn, 50.94, 0.85, aanloop,
                                          temp_bepalen, T, 1, afbreken);
  }
  double geleider(int rol, double T) {
    double R = 0, X = 0, Xc = 0, P = 0;
    bereken_kabelimpedantie(1, 0, QString(), rol, nr_van(10), 1, 50, T, R, X, Xc, P, enkel_kabel,
                            enkel_circuit, 1, afbreken);
    return bereken_spanningsverlies(1, 0, QString(), enkel_circuit, 50.94, 0.85, R, X, Xc, 0, 1);
  }
};

// A motor restarts on a cable warm from its load: at the start as in operation 61 °C for 50.94 A in
// 10 mm² (IEC 60364-5-52 Annex G: ρ in normal service), not the ambient.
TEST_F(Spanningsval, MotorStartUsesTheOperatingTemperature) {
  EXPECT_NEAR(route(enkel_kabel, 50, true, true, 0), geleider(rol_fase, 61), 1e-12);
  EXPECT_NEAR(route(enkel_kabel, 50, false, true, 0), geleider(rol_fase, 61), 1e-12);
}

TEST_F(Spanningsval, SinglePhaseWithAReducedNeutralTakesTheMeanOfBothConductors) {
  enkel_circuit.fasen_is_3 = false;
  enkel_circuit.Unet = 230;
  enkel_kabel.nul = 2;
  const double verwacht = (geleider(rol_fase, 40) + geleider(rol_nul, 40)) / 2;
  EXPECT_NEAR(route(enkel_kabel, 50, false, false, 40), verwacht, 1e-12);
}

TEST_F(Spanningsval, FireCompartmentRunsAtTheFireTemperatureAndTheRestInOperation) {
  enkel_kabel.is_fb = 60;
  enkel_kabel.fb_spanningsverlieshandhaventijdensbrand = true;
  enkel_kabel.fb_deel = 30;
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel_route2.lengte = 100;
  enkel_kabel_route2.doorsnedenr = nr_van(10);
  bepaal_doorsnede_spanningsverlies(1, 0, QString(), 0, 0, 50.94, 0.85, 5, enkel_circuit, enkel_kabel,
                                    enkel_kabel_route2, enkel_veiligheid, false, true, false, true, afbreken);
  const double brand = route(enkel_kabel, 15, false, false, geef_brandtemperatuur(enkel_kabel));
  const double rest = route(enkel_kabel, 35, false, true, 0);
  // The fire part is route 1's; a second route still drops over its own length.
  const double route2 = route(enkel_kabel_route2, 100, false, true, 0);
  EXPECT_NEAR(enkel_kabel.du_over_kabel1, brand + rest, 1e-12);
  EXPECT_NEAR(enkel_kabel.du_over_kabel2, route2, 1e-12);
  EXPECT_GT(route2, 0);
  EXPECT_NEAR(enkel_kabel.du_over_kabel, brand + rest + route2, 1e-12);
}

TEST_F(Spanningsval, SmallestSizeWithinThePermittedDrop) {
  enkel_kabel.lengte = 150;
  bepaal_doorsnede_spanningsverlies(1, 0, QString(), 0, 0, 50.94, 0.85, 5, enkel_circuit, enkel_kabel,
                                    enkel_kabel_route2, enkel_veiligheid, false, true, false, false,
                                    afbreken);
  ASSERT_FALSE(afbreken);
  EXPECT_EQ(enkel_kabel.doorsnedenr, nr_van(16));
  EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, kriterium_spanningsverlies);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.s_keuze, "Voltage drop over the cable");
  // 6.12 % at 10 mm², 3.72 % at 16 mm²: the 5 % limit lies at 47 % of the step.
  EXPECT_EQ(enkel_kabel.kriteriumgrens.spanningsverlies_niveau, 47);
}

TEST_F(Spanningsval, NoSizeMeetingTheDropIsReportedAndStops) {
  kabel_parallel_max = 2;
  bepaal_doorsnede_spanningsverlies(1, 0, QString(), 0, 0, 50.94, 0.85, 0.0001, enkel_circuit, enkel_kabel,
                                    enkel_kabel_route2, enkel_veiligheid, false, true, false, false,
                                    afbreken);
  EXPECT_TRUE(afbreken);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.s_keuze, "Voltage drop over the cable");
  EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, kriterium_spanningsverlies);
  ASSERT_FALSE(test_presenter().meldingen.empty());
  EXPECT_TRUE(
      test_presenter().meldingen.back().regel(0).startsWith("Not possible to calculate cross section"));
}
}  // namespace
