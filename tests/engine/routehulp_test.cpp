// Start size for parallel cables, the raise notice and keeping two routes equal.
#include "engine/routehulp.h"

#include <gtest/gtest.h>

#include "model/doorsneden.h"
#include "model/modules.h"
#include "rekenomgeving.h"
#include "test_omgeving.h"

namespace {
class Routehulp : public Rekenomgeving {};

TEST_F(Routehulp, TwoCablesStartFromTheSizeOfHalfTheArea) {
  lijst2 k = enkel_kabel;
  k.doorsnedenr = nr_van(95);
  k.doorsnedemin_gekozen = nr_van(1.5);
  // 47.5 mm² each: the first size of at least that is 50 mm², the search tries 35 mm² first.
  EXPECT_EQ(bepaal_startdoorsnede_parallel(2, k, enkel_veiligheid), nr_van(35) - 1);
  EXPECT_EQ(bepaal_startdoorsnede_parallel(1, k, enkel_veiligheid), nr_van(95) - 1);
  k.doorsnedemin_gekozen = nr_van(70);
  EXPECT_EQ(bepaal_startdoorsnede_parallel(2, k, enkel_veiligheid), nr_van(70) - 1);
  lijst5 v = enkel_veiligheid;
  v.circuit = 100;
  k.doorsnedenr = 1;
  EXPECT_EQ(bepaal_startdoorsnede_parallel(1, k, v), 0);
}

TEST_F(Routehulp, TheRouteWithMoreCablesIsTheLarger) {
  lijst2 k1 = enkel_kabel, k2 = enkel_kabel_route2;
  k1.dubbele_legwijze = true;
  k1.doorsnedenr = nr_van(95);
  k1.parallel = 2;
  k2.doorsnedenr = nr_van(240);
  k2.parallel = 1;
  EXPECT_TRUE(synchroniseer_routes_doorsnede(k1, k2));
  EXPECT_EQ(k2.doorsnedenr, nr_van(95));
  EXPECT_EQ(k2.parallel, 2);
  EXPECT_FALSE(synchroniseer_routes_doorsnede(k1, k2));

  k1.dubbele_legwijze = false;
  k2.doorsnedenr = nr_van(240);
  k2.parallel = 3;
  EXPECT_FALSE(synchroniseer_routes_doorsnede(k1, k2));
  EXPECT_EQ(k1.parallel, 2);
}

TEST_F(Routehulp, RaiseNoticeOnlyWhenSizeAndCountBothFell) {
  lijst2 k = enkel_kabel;
  k.doorsnedenr = 10;
  k.parallel = 2;
  meld_doorsnede_niet_opgehoogd(k, 12, 1, "spanningsverlies", "voltage loss", "Spannungsverlust");
  EXPECT_TRUE(test_presenter().meldingen.empty());
  meld_doorsnede_niet_opgehoogd(k, 12, 3, "spanningsverlies", "voltage loss", "Spannungsverlust");
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains("in the voltage loss calculation the cable"));
}
}  // namespace
