// Whole circuits protected by a user-defined device, entered point by point from the standards' gates
// as multiples of In, against the same circuits worked by hand:
//  - a breaker of IEC 60898-1 Table 7, characteristic B: 1.13 In does not trip within one hour, 1.45 In
//    does; 2.55 In trips within 60 s; 3 In does not trip within 0.1 s, 5 In does;
//  - a gG fuse of IEC 60269-1 Table 3 (40 A: 1.25 In does not melt within one hour, 1.6 In does; at least
//    95 A for 10 s and 260 A for 0.1 s before melting, at most 190 A within 5 s and 450 A within 0.1 s).
// The run reads the device's right edge at the conventional time for I2 (433.1) and along the fault for
// the current that clears it (411.3.2), interpolating log-log between the points.
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int user_1 = 1;  // the first user entry of the catalogue
constexpr int B2 = 4;

struct Band {
  double t[10], links[10], rechts[10];
};

// IEC 60898-1 B: the points where the standard puts its gates, the rest on a plausible curve between.
constexpr Band breaker_B = {{0.01, 0.1, 1, 5, 10, 60, 300, 1800, 3600, 10000},
                            {3, 3, 2.6, 2.0, 1.8, 1.5, 1.3, 1.2, 1.13, 1.1},
                            {5, 5, 4.8, 4.0, 3.5, 2.55, 2.0, 1.6, 1.45, 1.4}};
// IEC 60269-1 gG 40 A: 95 / 40 = 2.375, 190 / 40 = 4.75, 260 / 40 = 6.5, 450 / 40 = 11.25.
constexpr Band fuse_gG40 = {{0.01, 0.1, 1, 5, 10, 60, 300, 1800, 3600, 10000},
                            {10, 6.5, 3.6, 2.6, 2.375, 1.8, 1.5, 1.3, 1.25, 1.2},
                            {20, 11.25, 6.5, 4.75, 4.2, 2.8, 2.1, 1.7, 1.6, 1.5}};

class HandApparaat : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    bewaard_ = veiligheidstypen;
  }
  void TearDown() override {
    veiligheidstypen = bewaard_;
    VolledigeRun::TearDown();
  }
  // User entry u as the editor stores it: a fuse or a breaker with the band's points.
  static void zet_user(int u, bool zekering, const Band& b) {
    ASSERT_EQ(veiligheidstypen.soort[u], soort_niet_in_gebruik);
    veiligheidstypen.user_soort[u] = zekering ? 0 : 1;
    veiligheidstypen.limiterend[u] = 0;
    veiligheidstypen.instantaneous[u] = 0;
    for (int p = 1; p <= 10; ++p) {
      veiligheidstypen.user_punt_tijd[u][p] = veiligheidstypen.user_punt_tijd[u][10 + p] = b.t[p - 1];
      veiligheidstypen.user_punt_stroom[u][p] = b.links[p - 1];
      veiligheidstypen.user_punt_stroom[u][10 + p] = b.rechts[p - 1];
    }
  }
  lijst7 bewaard_;
};

// Two circuits as the standard devices would protect them, now by user devices built from the gates:
//  a. 230 V final circuit in TN for fixed equipment: 3 kW at cos 0.99, Ib = 13.18 A, the user B16 (In 16),
//     I2 = 1.45 x 16 = 23.2 A at one hour, Iz >= 16 A: 2.5 mm² from the smallest size chosen (33 A, two
//     loaded), 40 m with a protective core of 2.5 mm², supply 3 / 2 kA. The loop gives about 258 A (as
//     for the catalogue B16), above the 5 x 16 = 80 A at which the right edge trips by 0.1 s;
//  b. 400 V distribution circuit: 22 kW at cos 0.85, Ib = 37.4 A, the user gG 40 (In 40), I2 = 1.6 x 40
//     = 64 A, Iz >= 64 / 1.45 = 44.1 A: PVC copper three loaded in conduit on a wall (B2): 6 mm² 34 A too
//     little, 10 mm² 46 A (B.52.4). The smallest fault current is far above 11.25 x 40 = 450 A, the right
//     edge at 0.1 s, so the fuse clears by then, well within the 5 s of 411.3.2.3.
// The run reads the device from the start of its magnetic range (0.1 s) upward, so the current it keeps
// is the right edge there.
TEST_F(HandApparaat, UserDevicesFromTheGatesSizeAsTheStandardDevicesDo) {
  struct Geval {
    const char* naam;
    bool zekering;
    const Band* band;
    Runinvoer invoer;
    double In, I2, mm2, Iz, Ia, t_max;
  };
  const Geval gevallen[] = {
      {"a. B16",
       false,
       &breaker_B,
       {user_1, 3, 0.99, 40, 0, 3, 2,
        [](lijst1& c, lijst2& k, lijst5& v) {
          c.fasen_is_3 = false;
          c.Unet = 230;
          c.RX_is_standaard = false;
          c.RX = 1.0;
          c.lichaamsvochtigheid = 0;
          k.aarde = 1;
          k.aardevastedoorsnedenr = nr_van(1.5);
          k.extraAardedraadweerstand_R = 0;
          k.doorsnedemin_gekozen = nr_van(2.5);
          v.is_eindgroep = eindgroep_vast;
          v.limiterend = 0;
        }},
       16,
       23.2,
       2.5,
       33,
       80,
       0.4},
      {"b. gG 40",
       true,
       &fuse_gG40,
       {user_1, 22, 0.85, 30, 0, 10, 5,
        [](lijst1& c, lijst2& k, lijst5& v) {
          c.RX_is_standaard = false;
          c.RX = 1.0;
          zet_kabeltype(k, pvc_koper);
          k.legwijze = B2;
          v.is_eindgroep = eindgroep_niet;
          v.limiterend = 0;
        }},
       40,
       64,
       10,
       46,
       450,
       5},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    zet_user(user_1, g.zekering, *g.band);
    const Runuitkomst u = bereken_volledig(g.invoer);
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, g.I2, 0.01);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_DOUBLE_EQ(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz);
    EXPECT_NEAR(enkel_veiligheid.Ikafschakel, g.Ia, 0.01);
    EXPECT_GE(u.Ikmin, g.Ia);
    EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, g.t_max);
  }
}

}  // namespace
