// The rating of a breaker with an electronic trip unit whose long-time step J4 lies below its rating,
// run whole as the Calculate button runs it. The unit is then set to Ir = J4 In, and IEC 60364-4-43,
// 433.1 asks Ib <= Ir <= Iz (the setting in place of In). Ratings of the breaker series: 250, 320, 400,
// 500, 630 A. Iz of IEC 60364-5-52 B.52.12 (XLPE Cu multicore, three loaded, method E, 30 °C): 70 mm²
// 246 A, 95 mm² 298 A, 150 mm² 399 A, 185 mm² 456 A.
#include "handberekening.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "volledige_run.h"

namespace {

class LsiInstelling : public VolledigeRun {};

// - J4 0.9, 237 kW at cos 0.9: Ib = 237000 / (√3 x 400 x 0.9) = 380.1 A. A 400 A breaker would be set to
//   360 A and trip under the load; Ib / 0.9 = 422.3 A asks 500 A, Ir = 450 A, 185 mm² (150 mm²'s 399 A
//   is below it).
// - J4 0.4, 150 kW: Ib = 240.6 A. A 250 A breaker would be set to 100 A; Ib / 0.4 = 601.4 A asks 630 A,
//   Ir = 252 A, 95 mm² (70 mm²'s 246 A is below it).
// Short-time pick-up 2 In from 10 s down to 0.2 s and the last step at 10 In, margin ±5 %: the
// smallest fault current of the 60 m feeder on a 20 / 10 kA supply lies far above 2.1 In.
TEST_F(LsiInstelling, LongTimeSettingBelowTheRatingStillCarriesTheDesignCurrent) {
  const struct {
    double kW, J4, In, Ir, mm2;
  } gevallen[] = {{237, 0.9, 500, 450, 185}, {150, 0.4, 630, 252, 95}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.J4);
    const double J4 = g.J4;
    const Runuitkomst u = bereken_volledig(
        {hand::volgnr_van(241), g.kW, 0.9, 60, 0, 20, 10, [J4](lijst1& c, lijst2& k, lijst5& v) {
           c.RX_is_standaard = false;
           c.RX = 1.0;
           leg_in_groep(k, xlpe_koper, legwijze_EF, 4, 1, 30);
           k.aarde = 1;
           k.extraAardedraadweerstand_R = 0;
           v.is_eindgroep = eindgroep_niet;
           v.limiterend = 0;
           v.instantaneous = 0;
           v.dt_t4 = 1000;
           v.dt_i4 = J4;
           v.dt_t3 = 10;
           v.dt_i2 = 2;
           v.dt_t2 = v.dt_t1 = 0.2;
           v.dt_i1 = 10;
           v.automaat_marge_electrtrip_release = 5;
         }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(enkel_veiligheid.I2_div_145, g.Ir, 0.01);
    EXPECT_GE(enkel_veiligheid.I2_div_145, enkel_circuit.nom_stroom);
    EXPECT_EQ(u.mm2, g.mm2);
  }
}

}  // namespace
