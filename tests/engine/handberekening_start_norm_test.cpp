// The device's starting check behind a soft starter (400 V, TN, gG fuses), worked by hand: the fuse must
// carry the starter's current limit for the whole start without melting (IEC 60269-1 gates, the curve a
// straight line on log-log axes between them; the program credits a fuse 0.85 of the starting current).
// A 4-pole IE3 motor of 30 kW: Ib = 30000 / (692.8 x 0.936 x 0.82) = 56.41 A (IEC 60034-30-1 93.6 %, the
// program's power factor 0.82). gG gates of IEC 60269-1 Table 3 and the non-fusing current 1.25 In of
// Table 2 (1 h up to 63 A, 2 h above):
//  - gG 63: 160 A at 10 s, 450 A at 0.1 s, 78.75 A at 1 h; it holds 160 x (450 / 160)^(log 2 / log 100)
//    = 187 A for 5 s, 160 x (78.75 / 160)^(log 3 / log 360) = 140 A for 30 s;
//  - gG 80: 215 A at 10 s, 100 A at 2 h; it holds 215 x (100 / 215)^(log 3 / log 720) = 189 A for 30 s.
#include <cmath>

#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

constexpr int C = 5;
constexpr double wortel3 = 1.7320508075688772;

using HandStart = VolledigeRun;

// Set to 3.5 In the starter lets 197.4 A flow, 0.85 of it 167.8 A. Over the shipped 5 s start a gG 63
// holds it (187 A), the rating Ib needs; a ramp of 30 s melts a gG 63 (140 A) and takes a gG 80 (189 A),
// I2 = 1.6 x 80 = 128 A on a cable of Iz >= 88.3 A.
TEST_F(HandStart, SoftStarterDeviceCarriesItsLimitForTheWholeRamp) {
  const double Ib = 30000 / (wortel3 * 400 * 0.936 * 0.82);
  const struct {
    double aanlooptijd;  // 0: the shipped starting time
    double In;
  } gevallen[] = {{0, 63}, {30, 80}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.aanlooptijd);
    const Runuitkomst u =
        bereken_volledig({gG_NH, 30, 0.85, 20, 0, 20, 10, [&](lijst1& c, lijst2& k, lijst5& v) {
                            hand::standaardmotor(c, v, circuit_softstarter);
                            c.aanlooptijd = g.aanlooptijd;
                            v.softst.ss_aanloopstroom = 3.5;
                            zet_kabeltype(k, xlpe_koper);
                            k.legwijze = C;
                            k.naast_elkaar = 1;
                            k.temp_amb = 30;
                            k.doeGeen_dumax_motor_start = true;
                          }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.005 * Ib);
    EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), 3.5 * Ib, 0.005 * 3.5 * Ib);
    EXPECT_DOUBLE_EQ(geef_aanlooptijd(enkel_veiligheid, enkel_circuit),
                     g.aanlooptijd > 0 ? g.aanlooptijd : 5);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, 1.6 * g.In, 0.01 * 1.6 * g.In);
    EXPECT_GE(1.45 * enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren * 1.01, u.I2);
  }
}

}  // namespace
