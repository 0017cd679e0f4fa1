// Cables the grouping wizard lays in several layers: B.52.17's single-layer rows do not hold for them
// (IEC 60364-5-52, B.52.20 note 2), the bunched row does, also when the sizing adds the cable's own
// parallel cables to the wizard's count; a count set since is not the wizard's group. Trefoil circuits
// touching each other on a ladder likewise take B.52.17, unless their bundles are laid apart.
#include <gtest/gtest.h>

#include "engine/belastbaarheid.h"
#include "model/ingebouwde_tabellen.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

class LeggingGroepsfactor : public VolledigeRun {};

TEST_F(LeggingGroepsfactor, ALayeredGroupTakesTheBunchedRowForTheCountInForce) {
  const struct {
    const char* naam;
    int lagen, naast_elkaar, parallel, parallel_berekend;
    double f;  // B.52.17: item 1 0.52 at 8, 0.50 at 9; item 4 0.72 from 8 on
  } gevallen[] = {
      {"two layers, the wizard's 8", 2, 8, 1, 0, 0.52},
      {"two layers, 8 and a parallel cable", 2, 9, 2, 9, 0.50},
      {"one layer", 1, 8, 1, 0, 0.72},
      {"9 typed since", 2, 9, 1, 0, 0.72},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    lijst2 k = enkel_kabel;
    k.legwijze = legwijze_EF;
    k.configuratie = 4;  // perforated tray
    k.een_aderig = false;
    k.onderlinge_afstand = 0;
    k.vertikaalgelegd = false;
    k.aantalbanen_eronder = k.aantalbanen_ernaast = 0;
    k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
    k.wizard_naast_elkaar.meerderelagennietgebundeld = g.lagen;
    k.wizard_naast_elkaar.berekend_aantal = 8;
    k.naast_elkaar = g.naast_elkaar;
    k.parallel = g.parallel;
    k.naast_elkaar_ivmparallberekend = g.parallel_berekend;
    bereken_factor_naast_elkaar_en_grond(1, 0, QString(), enkel_circuit, k);
    EXPECT_DOUBLE_EQ(k.f_naastelkaar, g.f);
  }
}

// Two single-core circuits in trefoil on a ladder: touching each other B.52.17 item 5's 0.87; bundles laid
// apart are B.52.21's spaced trefoil groups (1.00), not held to the touching value.
TEST_F(LeggingGroepsfactor, TrefoilBundlesLaidApartAreNotHeldToTheTouchingValue) {
  lijst2 k = enkel_kabel;
  k.legwijze = legwijze_EF;
  k.configuratie = 5;  // ladder
  k.een_aderig = true;
  k.platvlakgelegd = false;
  k.vertikaalgelegd = false;
  k.onderlinge_afstand = 0;
  k.aantalbanen_eronder = k.aantalbanen_ernaast = 0;
  k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
  k.wizard_naast_elkaar.meerderelagennietgebundeld = 1;
  k.naast_elkaar = 2;
  k.parallel = 2;
  k.eenaderig_bundelsopafstand = 0;
  bereken_factor_naast_elkaar_en_grond(1, 0, QString(), enkel_circuit, k);
  EXPECT_DOUBLE_EQ(k.f_naastelkaar, 0.87);
  k.eenaderig_bundelsopafstand = 1;
  bereken_factor_naast_elkaar_en_grond(1, 0, QString(), enkel_circuit, k);
  EXPECT_GT(k.f_naastelkaar, 0.87);
  EXPECT_LE(k.f_naastelkaar, 1.0);
}

}  // namespace
