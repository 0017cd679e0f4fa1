// Overload protection by device kind (IEC 60364-4-43, 433.1: Ib <= In <= Iz and I2 <= 1.45 Iz) on whole
// circuits through the calculation run. Capacities of IEC 60364-5-52 Table B.52.5 (copper XLPE, three
// loaded conductors, method C): 6 mm² 52 A, 10 mm² 71 A.
//
// A fuse-link of partial range (aM) breaks short circuits only (IEC 60269-1): it has no conventional
// fusing current and gives the cable no overload protection. A motor circuit with an aM fuse takes its
// overload protection from an overload relay (IEC 60947-4-1 Table 3: tripping at 1.2 x its setting within
// 2 h), unless the load can never exceed the design current (433.3).
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int aM = 16;                    // aM motor fuse (IEC 60269)
constexpr int overbelastingsrelais = 41;  // thermal overload relay, trip class 10 (IEC 60947-4-1)

using Overbelastingsnorm = VolledigeRun;

// 30 kW at cos 0.85 on 400 V: Ib = 30000 / (sqrt(3) x 400 x 0.85) = 50.94 A; 10 m, so neither the drop
// nor the fault loop decides.
//  - aM 63 A alone: the cable has no overload protection, and the check says so.
//  - the same with "the load never exceeds the design current" (433.3): Iz >= Ib = 50.94 A, 6 mm² (52 A).
//  - an overload relay set to Ib with the aM fuse in series: I2 = 1.2 x 50.94 = 61.1 A <= 1.45 x 52 A =
//    75.4 A and Ib <= Ir <= Iz: 6 mm².
TEST_F(Overbelastingsnorm, PartialRangeFuseLeavesTheOverloadToARelay) {
  const struct {
    const char* naam;
    int type;
    bool nooit_hoger, aM_in_serie, gemeld;
    double mm2;  // 0: not judged here
  } gevallen[] = {
      {"aM alone", aM, false, false, true, 0},
      {"aM, load never above Ib (433.3)", aM, true, false, false, 6},
      {"overload relay with aM in series", overbelastingsrelais, false, true, false, 6},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    enkel_veiligheid_serie = beginstand_veiligheid;
    enkel_veiligheid_serie.veiligheidtype_volgnr = aM;
    enkel_veiligheid_serie.veiligheidtype_serienr = veiligheidstypen.serienr[aM];
    enkel_veiligheid_serie.zekering = 63;
    const Runuitkomst u = bereken_volledig({g.type, 30, 0.85, 10, 0, 0, 0, [&](lijst1&, lijst2&, lijst5& v) {
                                              v.berekenenopbasisIbipvI2 = g.nooit_hoger;
                                              v.fuse_in_serie = g.aM_in_serie;
                                            }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 63);
    if (g.mm2 > 0) {
      EXPECT_EQ(u.mm2, g.mm2);
      EXPECT_EQ(u.keuze, kriterium_thermisch);
      EXPECT_GE(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 50.94);
    }
    auto& meldingen = test_presenter().meldingen;
    if (g.gemeld) {
      ASSERT_EQ(meldingen.size(), 1u);
      EXPECT_EQ(meldingen[0].args.soort, melding_waarschuwing);
      EXPECT_TRUE(meldingen[0].regel(0).contains(QStringLiteral("not against overload")))
          << meldingen[0].regel(0).toStdString();
      EXPECT_TRUE(meldingen[0].regel(1).contains(QStringLiteral("overload relay")));
    }
    EXPECT_EQ(meldingen.size(), g.gemeld ? 1u : 0u);
    meldingen.clear();
  }
}

// The same aM fuse with a thermal release beside it (the record's "thermal adjustable"): an overload relay
// set to Ib protects the cable, I2 = 1.2 x 50.94 A = 61.1 A <= 1.45 x 52 A: 6 mm². Before, the aM's 6 In
// at 1 h was taken as I2: Iz >= 378 / 1.45 = 260.7 A, 95 mm².
TEST_F(Overbelastingsnorm, PartialRangeFuseWithAThermalReleaseBesideIt) {
  const Runuitkomst u =
      bereken_volledig({aM, 30, 0.85, 10, 0, 0, 0, [](lijst1&, lijst2&, lijst5& v) { v.th_bev = 1; }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 63);
  EXPECT_EQ(u.mm2, 6);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
}

// Devices side by side (IEC 60364-4-43, 433.1 and 433.4.1): two electronic releases of 320 A pass 640 A
// together, so the two cables must carry 640 A. 386 kW at cos 0.9: Ib = 619.0 A. Two cables grouped on a
// wall (Table B.52.17, 0.85): each at least 320 / 0.85 = 376.5 A of Table B.52.5: 185 mm² (424 A; 150 mm²
// has 371 A). Before, Iz >= Ib: 2 x 150 mm², 2 x 315.4 = 630.7 A under the 640 A of the releases.
TEST_F(Overbelastingsnorm, DevicesSideBySideNeverPassMoreThanTheCablesCarry) {
  const Runuitkomst u = bereken_volledig({32, 386, 0.9, 30, 0, 25, 20, [](lijst1&, lijst2&, lijst5& v) {
                                            v.fuse_parallel_ingesteld_door_gebruiker = 2;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 320);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.mm2, 185);
  EXPECT_GE(u.parallel * enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 2 * u.In);
}

// A source that limits its own current (433.3.1) delivers up to its limit: 14.4 kW at cos 0.99 gives Ib =
// 21.0 A, the limit of the series is 25 A, so Iz >= 25 A: 2.5 mm² (30 A); 1.5 mm² (22 A) carries Ib only.
TEST_F(Overbelastingsnorm, CurrentLimitedSourceUpToItsLimit) {
  const Runuitkomst u = bereken_volledig({57, 14.4, 0.99, 20});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 25);
  EXPECT_EQ(u.mm2, 2.5);
}

}  // namespace
