// The characteristic of an electronic trip unit (IEC 60947-2) read from its settings, worked by hand:
// 1600 A, Ir = 0.4 In, long-time I²t = constant with tr = 10 s at 6 Ir (t = 360 s / (I / Ir)²), entered
// from its pick-up 1.2 Ir = 0.48 In at 250 s down to the short-time pick-up Isd = 4 Ir = 1.6 In at
// 22.5 s; tsd 0.4 s flat (t2 = t1); Ii = 12 In; margin ±10 % on the currents.
#include "engine/karakteristiek.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "volledige_run.h"

namespace {

class LsiKarakteristiek : public VolledigeRun {};

TEST_F(LsiKarakteristiek, CurrentAtATimeFollowsTheSettings) {
  lijst5 v = enkel_veiligheid;
  v.veiligheidtype_volgnr = 0;
  for (int i = 1; i <= max_veiligheidtypen; ++i)
    if (veiligheidstypen.serienr[i] == 241) v.veiligheidtype_volgnr = i;
  ASSERT_GT(v.veiligheidtype_volgnr, 0);
  v.zekering = 1600;
  v.dt_t4 = 250;
  v.dt_i4 = 0.48;
  v.dt_t3 = 22.5;
  v.dt_i2 = 1.6;
  v.dt_t2 = v.dt_t1 = 0.4;
  v.dt_i1 = 12;
  v.automaat_marge_electrtrip_release = 10;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  // Upper and lower edge, 1.1 and 0.9 times 1600 A times the multiple:
  //  - 7200 s, the conventional time above 63 A: the long-time pick-up 0.48 In, 844.8 A / 691.2 A;
  //  - 100 s on the I²t line: 1.6 x sqrt(22.5 / 100) = 0.7589 In, 1335.7 A / 1092.9 A;
  //  - 5 s and 1 s, between tsd and the end of the long-time line: Isd, 2816 A / 2304 A;
  //  - 0.4 s, at tsd itself (not yet cleared by the short-time band) and 0.1 s: Ii, 21120 A / 17280 A.
  const struct {
    double t, boven, onder;
  } gevallen[] = {{7200, 844.8, 691.2}, {100, 1335.7, 1092.9}, {5, 2816, 2304},
                  {1, 2816, 2304},      {0.4, 21120, 17280},   {0.1, 21120, 17280}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.t);
    for (const bool rechts : {true, false}) {
      const double I = bereken_afschakeltijd_beveiliging(1, 0, QString(), v, g.t, 0, false, false,
                                                         enkel_circuit, 1.0, false, QString(), QString(),
                                                         QString(), 1, 2, !rechts, rechts, false, afbreken);
      const double hand = rechts ? g.boven : g.onder;
      EXPECT_NEAR(I, hand, 0.05);
    }
  }
  EXPECT_FALSE(afbreken);
}

}  // namespace
