// The largest current at a board, the one its devices must break and their cables withstand (IEC 60364-4-43
// 434.5.2), is the prospective current there: IEC 60909-0 with c max 1.1 over the supply and the feeders at
// 20 °C, no device ahead of it. Worked by hand: supply 50 kA at R/X 0.1, Zq = 1.1 x 230.94 / 50 kA
// = 5.081 mOhm = 0.506 + j5.055 mOhm; the feeder 20 m of 95 mm² Cu, IEC 60228 0.193 ohm/km, X of round
// conductors with the IEC 60502-1 XLPE wall (1.1 mm) 0.0707 ohm/km: 3.86 + j1.41 mOhm; 1.1 x 230.94 /
// |4.37 + j6.47| mOhm = 32.5 kA. The 3 A circuit's feeder was given a device of twenty times its rating,
// 0.6 mOhm, and the board got 31.2 kA.
#include <cmath>
#include <complex>

#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "scripted_presenter.h"
#include "testcircuit.h"
#include "volledige_run.h"

namespace {

using Zwerf3Bord = VolledigeRun;

int nr_van(double mm2) {
  for (int i = 1; i <= max_doorsneden; ++i)
    if (std::fabs(doorsneden[i] - mm2) < 1e-9) return i;
  ADD_FAILURE() << "no size " << mm2;
  return 0;
}

TEST_F(Zwerf3Bord, TheBoardsLargestCurrentTakesNoDeviceAhead) {
  const double U0 = 400 / std::sqrt(3.0), pi = 3.14159265358979;
  const double d = std::sqrt(4 * 95 / pi), X95 = 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * (d + 2.2) / d));
  const double Ik = 1.1 * U0 / std::abs(hand::bron(1.1, U0, 50, 0.1) + std::complex(20 * 0.193e-3, 20 * X95));
  // Small and large circuits on the board: the board's current is the same.
  for (const double kW : {1.5, 30.0}) {
    SCOPED_TRACE(kW);
    const Runuitkomst u =
        bereken_volledig({mcb_B, kW, 0.9, 30, 0, 50, 25, [](lijst1& c, lijst2& k, lijst5& v) {
                            c.RX_is_standaard = false;
                            c.RX = 0.1;
                            c.incl_terugwerking_en_nauwkeurigheidspanning = false;
                            xlpe_koper_op_c(k);
                            zet_voedingskabel_koper(v.extrakabel[1], 20, nr_van(95), 70);
                          }});
    ASSERT_FALSE(u.afbreken);
    test_presenter().meldingen.clear();
    EXPECT_NEAR(u.Ik_automaat, Ik, 0.01 * Ik) << "In " << u.In;
  }
}

}  // namespace
