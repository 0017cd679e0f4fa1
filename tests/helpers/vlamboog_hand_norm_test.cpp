// The arcing time of a relay-operated breaker against IEEE 1584-2002 Table 1: a relay's curve gives the
// relay's own time, and the breaker it trips opens after it (1-35 kV 5 cycles, 0.080 s; above 35 kV 8
// cycles, 0.130 s). A fuse's curve and a low-voltage breaker's trip-unit curve hold the clearing time; on
// DC low voltage reaches 1.5 kV (IEC 60364-1).
#include <gtest/gtest.h>

#include "helpers/vlamboog.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#include "testgegevens.h"

namespace {

TEST(VlamboogHand, BreakerOpeningTimeOnlyWhereARelayTripsIt) {
  zet_testgegevens();
  // A fuse-link (kind 1) and an inverse-time relay (kind 10) in two catalogue entries.
  const int zekering = 9, relais = 10;
  const auto bewaard = veiligheidstypen.soort;
  veiligheidstypen.soort[zekering] = 1;
  veiligheidstypen.soort[relais] = 10;
  struct Geval {
    int type, Unet;
    double t;
    bool dc = false;
  };
  for (const Geval& g : {Geval{relais, 400, 0.0}, Geval{relais, 1000, 0.0}, Geval{relais, 1001, 0.080},
                         Geval{relais, 13800, 0.080}, Geval{relais, 35000, 0.080},
                         Geval{relais, 36000, 0.130}, Geval{zekering, 13800, 0.0},
                         Geval{zekering, 36000, 0.0}, Geval{relais, 1500, 0.0, true},
                         Geval{relais, 1501, 0.080, true}}) {
    SCOPED_TRACE(testing::Message() << "type " << g.type << ", " << g.Unet << " V" << (g.dc ? " DC" : ""));
    lijst1 circuit = testcircuit();
    circuit.Unet = g.Unet;
    circuit.acdc_is_ac = !g.dc;
    lijst5 veiligheid;
    veiligheid.veiligheidtype_volgnr = g.type;
    EXPECT_DOUBLE_EQ(geef_openingstijd_vermogensschakelaar(circuit, veiligheid), g.t);
  }
  veiligheidstypen.soort = bewaard;
}

}  // namespace
