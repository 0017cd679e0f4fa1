// A TT final circuit on a C16 run whole, the input check first as Calculate runs it, with an earth
// electrode above the input check's bound of 200 ohm (the field holds RA + RB). The earth fault closes
// over the electrode (IEC 60364-4-41, 411.5.4: Zs Ia <= U0): at 200 ohm the smallest current is about
// 0.95 x 230 / 200 = 1.1 A, far below the 160 A (10 In, IEC 60898-1) the breaker needs within Table 41.1's
// 0.2 s, and below what it needs within 5 s: no cable helps, only an RCD (411.5.3). The value was set
// to 1 ohm, with which 2.5 mm² passed: 0.95 x 230 / |Zq + 2 Zd + 1 + 10 x 7.41e-3 x 1.2751| = 193 A.
#include "engine/invoercontrole.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using AardingTT = VolledigeRun;

TEST_F(AardingTT, ElectrodeAboveTheBoundTakesTheBoundAndTheBreakerCannotClear) {
  const Runuitkomst u = bereken_volledig({mcb_C, 3.5, 0.99, 5, 0, 10, 5, [](lijst1& c, lijst2& k, lijst5& v) {
                                            c.stelsel = 2;
                                            c.TT_IT_vreemde_delengeaard = false;
                                            c.fasen_is_3 = false;
                                            c.Unet = 230;
                                            k.aarde = 1;
                                            k.aardverspreidingsweerstand = 250;
                                            k.extraAardedraadweerstand_R = 0;
                                            k.doorsnedemin_gekozen = nr_van(2.5);
                                            v.is_eindgroep = eindgroep_vast;
                                            v.aardlek = false;
                                            check_invoer(1, 0, QString(), c, k, enkel_kabel_route2, v,
                                                         enkel_veiligheid_serie, false, true);
                                          }});
  EXPECT_DOUBLE_EQ(enkel_kabel.aardverspreidingsweerstand, 200);
  EXPECT_TRUE(u.afbreken);
  auto& meldingen = test_presenter().meldingen;
  bool grens = false, te_zwak = false;
  for (const auto& m : meldingen) {
    grens |= m.regel(0).contains(QStringLiteral("will now be corrected to 200 Ω"));
    te_zwak |= m.regel(0).startsWith(QStringLiteral("The supply is too weak for this device"));
  }
  EXPECT_TRUE(grens);
  EXPECT_TRUE(te_zwak);
  meldingen.clear();
}

}  // namespace
