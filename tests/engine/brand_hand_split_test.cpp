// The drop of a cable part of which lies in a fire: the drop sqrt(3) I (R cos phi + X sin phi) / U is
// linear in the resistance and the reactance, and these in the length of each part, so with a share f in
// the fire du(f) = f du(100 %) + (1 - f) du(0 %), however short the rest.
#include <gtest/gtest.h>

#include "engine/spanningsval.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

class BrandHandSplit : public VolledigeRun {
 protected:
  static double drop_met_deel(double lengte, int deel);
};

double BrandHandSplit::drop_met_deel(double lengte, int deel) {
  zet_driefase(6.86, 0.99, lengte);
  lijst2& k = enkel_kabel;
  k.temp_amb = 30;
  k.is_fb = 30;
  k.fb_deel = deel;
  k.fb_spanningsverlieshandhaventijdensbrand = true;
  k.fb_kortsluitlengtehandhaventijdensbrand = false;
  k.parallel = 1;
  k.dubbele_legwijze = false;
  k.doorsnedenr = nr_van(2.5);
  bool afbreken = false;
  bepaal_doorsnede_spanningsverlies(1, 0, QString(), 0, 0, 10, 0.99, 100, enkel_circuit, k,
                                    enkel_kabel_route2, enkel_veiligheid, false, true, false, true, afbreken);
  EXPECT_FALSE(afbreken);
  return k.du_over_kabel;
}

// 1.8 m of 2.5 mm², 80 % in the fire: 1.44 m at 852 °C and 0.36 m at the operating temperature. The rest
// under half a metre was left out, the drop 6 % low; 30 m at 99 % left its 0.3 m out the same way.
TEST_F(BrandHandSplit, TheRestOutsideTheFireCountsHoweverShort) {
  struct Geval {
    double lengte;
    int deel;
  };
  for (const Geval g : {Geval{1.8, 80}, Geval{30, 99}, Geval{10, 50}}) {
    SCOPED_TRACE(testing::Message() << g.lengte << " m, " << g.deel << " %");
    const double heel = drop_met_deel(g.lengte, 100);
    // No part in the fire: the whole cable at its operating temperature (the split is off at 0 %).
    const double geen = drop_met_deel(g.lengte, 0);
    ASSERT_GT(heel, 3 * geen);
    const double f = g.deel / 100.0;
    const double hand = f * heel + (1 - f) * geen;
    EXPECT_NEAR(drop_met_deel(g.lengte, g.deel), hand, 1e-3 * hand);
  }
}

}  // namespace
