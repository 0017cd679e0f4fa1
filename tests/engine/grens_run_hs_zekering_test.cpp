// Medium-voltage loads on the back-up fuse-links of the catalogue at the ends of their series (2 to 200 A:
// 2, 3.15, 4, 6.3, 10, 16, 20, 25, 31.5, 40, 50, 63, 80, 100, 125, 160, 200), run as the Calculate button
// runs them. A link carries its rated current and no more (IEC 60282-1), and Ib <= In (IEC 60364-4-43,
// 433.1); Ib = P / (sqrt(3) U cos phi) at 10 kV and cos 0.9.
#include <cmath>

#include "handberekening.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int hs_backup_12kV = 1390;

class GrensRunHsZekering : public VolledigeRun {
 protected:
  // 200 m of XLPE copper multicore clipped direct (C) at 30 °C, alone, on 10 kV, supply 25 / 12.5 kA.
  static Runinvoer kring(double kW) {
    return {hand::volgnr_van(hs_backup_12kV), kW, 0.9, 200, 0, 25, 12.5, [](lijst1& c, lijst2& k, lijst5& v) {
              c.Unet = 10000;
              c.RX_is_standaard = false;
              c.RX = 0.2;
              leg_in_groep(k, 100, legwijze_C, 1, 1, 30);
              k.nul = 1;
              k.aarde = 1;
              k.is_IEC60364 = false;
              k.isolatie_extra = true;
              v.limiterend = 0;
            }};
  }
};

// The smallest link that carries the design current: 30 kW 1.925 A on 2 A, 50 kW 3.208 A on 4 A,
// 125 kW 8.019 A on 10 A, 500 kW 32.08 A on 40 A, 3 MW 192.5 A on 200 A. A tolerance of 2 A gave 2 A
// for 3.208 A, 6.3 A for 8.019 A and 31.5 A for 32.08 A.
TEST_F(GrensRunHsZekering, TheLinkCarriesTheDesignCurrent) {
  struct Geval {
    double kW, In;
  };
  for (const Geval g : {Geval{30, 2}, Geval{50, 4}, Geval{125, 10}, Geval{500, 40}, Geval{3000, 200}}) {
    SCOPED_TRACE(g.kW);
    const Runuitkomst u = bereken_volledig(kring(g.kW));
    test_presenter().meldingen.clear();  // the medium-voltage advice on the cable type
    ASSERT_FALSE(u.afbreken) << u.s_keuze.toStdString();
    EXPECT_NEAR(enkel_circuit.nom_stroom, g.kW * 1000 / (std::sqrt(3.0) * 10000 * 0.9), 1e-3);
    EXPECT_EQ(u.In, g.In);
  }
}

// 5 MW: Ib = 320.8 A lies above the series' 200 A. The run took the 200 A link without a word and sized
// seven cables behind it; now it stops with the out-of-range message.
TEST_F(GrensRunHsZekering, ACurrentAboveTheSeriesStopsTheRun) {
  const Runuitkomst u = bereken_volledig(kring(5000));
  EXPECT_TRUE(u.afbreken);
  auto& m = test_presenter().meldingen;
  ASSERT_EQ(m.size(), 1u);
  const QString tekst = m[0].args.tekst[1][0] + QLatin1Char(' ') + m[0].args.tekst[1][1];
  EXPECT_TRUE(tekst.contains(QStringLiteral("out of range"))) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral("Needed size is: >=321 A"))) << tekst.toStdString();
  m.clear();
}

}  // namespace
