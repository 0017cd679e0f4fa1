// Lighting final circuits through the whole calculation run on the shipped data, worked by hand:
//  - Iz: IEC 60364-5-52 Table B.52.2 (PVC Cu, two loaded, B2: 2.5 mm² 23 A, 4 mm² 30 A, 6 mm² 38 A);
//  - voltage drop (Annex G) 2 Ib L (R cos phi + X sin phi) / U0 at Ta + (Tmax - Ta) (Ib / Iz)², R20 of
//    IEC 60228 (2.5: 7.41, 4: 4.61, 6: 3.08 ohm/km), X 0.08 ohm/km; Annex G's limit from the origin is
//    3 % for lighting and 5 % for other uses where a standard is to be met.
#include <cmath>

#include "handberekening.h"
#include "model/landregels.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int B2 = 4;
constexpr double X_km = 0.08;  // [ohm/km]

class HandLicht : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    zonder_aardlek_tip();
  }

  // 2 kW of LED lighting at cos 0.95 on a B10 over `L` m of three-core PVC Cu in conduit (B2), alone at
  // 30 °C, supply 6 / 3 kA, the drop field left at its 5 %; IEC 60364 to be met or no standard.
  Runuitkomst verlichting(double L, bool is_verlichting, bool norm) {
    return bereken_volledig({mcb_B, 2.0, 0.95, L, 0, 6, 3, [=](lijst1& c, lijst2& k, lijst5& v) {
                               c.fasen_is_3 = false;
                               c.Unet = 230;
                               v.is_eindgroep = eindgroep_vast;
                               zet_kabeltype(k, pvc_koper);
                               k.legwijze = B2;
                               k.stroomvoerendeaders = 2;
                               k.aarde = 1;
                               k.temp_amb = 30;
                               k.naast_elkaar = 1;
                               zet_norm_voor_land(k, -1);
                               k.is_IEC60364 = norm;
                               k.is_Enorm_is_verlichting = is_verlichting;
                             }});
  }
};

// Ib = 2000 / (230 x 0.95) = 9.153 A, IEC 60364 to be met:
//   60 m:  2.5 mm² drops 3.59 % (36.3 °C), 4 mm² 2.22 % (33.7 °C);
//   120 m: 4 mm² drops 4.44 %, 6 mm² 2.95 % (32.3 °C).
// As lighting the cable takes the next size; otherwise the smaller one passes on the 5 %. Before, lighting
// was sized on the 5 % and the run ended on "the voltage drop is too large (> 3 %)".
TEST_F(HandLicht, LightingIsSizedOnThreePercent) {
  const double Ib = 2000 / (230 * 0.95), sinphi = std::sqrt(1 - 0.95 * 0.95);
  struct Geval {
    double L;
    bool verlichting;
    double mm2, R20, Iz0;
  };
  for (const Geval g : {Geval{60, false, 2.5, 7.41, 23}, Geval{60, true, 4, 4.61, 30},
                        Geval{120, false, 4, 4.61, 30}, Geval{120, true, 6, 3.08, 38}}) {
    SCOPED_TRACE(testing::Message() << g.L << " m, lighting " << g.verlichting);
    const Runuitkomst u = verlichting(g.L, g.verlichting, true);
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 10);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.keuze, kriterium_spanningsverlies);
    const lijst2& k = enkel_kabel;
    EXPECT_NEAR(k.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz0, 0.01);
    const double T = 30 + 40 * (Ib / g.Iz0) * (Ib / g.Iz0);
    const double du = 2 * Ib * g.L * (g.R20 * hand::heet(T) * 0.95 + X_km * sinphi) / 1000 / 230 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.005 * du);
    EXPECT_LE(k.du_over_kabel, g.verlichting ? 3.0 : 5.0);
  }
  // The limit is the standard's only where one is to be met: left free, lighting keeps the user's 5 %.
  const Runuitkomst vrij = verlichting(60, true, false);
  ASSERT_FALSE(vrij.afbreken);
  EXPECT_FALSE(is_norm_beperkt(enkel_kabel));
  EXPECT_EQ(vrij.mm2, 2.5);
}

}  // namespace
