// Circuits in AWG/kcmil sizes, lengths entered in feet and single-phase circuits on their own voltage,
// through the calculation run on the shipped data against hand calculations:
//  - areas: circular mils x pi/4 x 0.0254² mm² (ASTM B258), 14 AWG 4107 cmil = 2.081 mm²;
//  - conductor resistance: the NEC's Chapter 9 Table 8, DC at 75 °C, stranded conductors (ASTM B8 for
//    copper, B231 for aluminium, both with the 2 % lay allowance);
//  - current capacity: an AWG size takes no more than IEC 60364-5-52's table between the metric sizes
//    around it (over ln S) and no more than its first metric size of at least 90 % of its area times
//    the area ratio;
//  - voltage drop (IEC 60364-5-52 Annex G): sqrt(3) Ib L (R cos + X sin) on three phases, 2 Ib L (...)
//    on one, against the circuit's own voltage;
//  - fault currents (IEC 60909-0): c U / |Zq + Zc|, c max 1.1 at 20 °C, c min 0.95 at 90 °C (XLPE).
#include <cmath>
#include <complex>

#include "common/wiskunde.h"
#include "engine/impedantie.h"
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {
using cplx = std::complex<double>;

constexpr int xlpe_koper = 100;
constexpr int xhhw2_koper = 1301;      // XLPE single cores, AWG
constexpr int xhhw2_aluminium = 1303;  // the same in aluminium
constexpr int C = 5;
constexpr double km_per_kft = 0.3048;

class HandAwg : public VolledigeRun {
 protected:
  void TearDown() override {
    vul_doorsneden_tabel(systeem_mm2);
    VolledigeRun::TearDown();
  }
  // The cable's own conductor resistance [ohm/km], DC, at T °C.
  static double R_dc_km(int serienr, int nr, double T) {
    lijst2 k = enkel_kabel;
    zet_kabeltype(k, serienr);
    k.is_awg = systeem_awg;
    k.doorsnedenr = nr;
    lijst1 c = enkel_circuit;
    c.acdc_is_ac = false;
    double R = 0, X = 0, Xc = 0, Pd = 0;
    bool afbr = false;
    bereken_kabelimpedantie(1, 0, QString(), rol_fase, nr, 1, 1000, T, R, X, Xc, Pd, k, c, 1, afbr);
    EXPECT_FALSE(afbr);
    return R;
  }
};

// Each gauge's area is its circular mils; its resistance at 75 °C is no less than the NEC's Table 8
// (Ω/kft): copper 14 AWG 3.14, 12 AWG 1.98, ... 500 kcmil 0.0258; aluminium 12 AWG 3.25, 1/0 0.201,
// 500 kcmil 0.0424. Aluminium at its bare 0.0283 Ω mm²/m lay 2 % under them (1/0: 0.197 Ω/kft); copper's
// 0.0183 lies 3.5 to 4 % above them (the safe side for the drop and the smallest fault current).
TEST_F(HandAwg, GaugesTakeTheirAreaAndNoLessThanTheStrandedResistance) {
  vul_doorsneden_tabel(systeem_awg);
  struct Maat {
    int nr;
    const char* naam;
    double mm2, R_cu, R_al;  // R: Ω/kft at 75 °C, 0 where not checked
  };
  const Maat maten[] = {
      {4, "(14)", 2.081, 3.14, 0},          {5, "(12)", 3.309, 1.98, 3.25},
      {6, "(10)", 5.261, 1.24, 2.04},       {7, "(8)", 8.367, 0.778, 1.28},
      {8, "(6)", 13.30, 0.491, 0.808},      {9, "(4)", 21.15, 0.308, 0.508},
      {11, "(2)", 33.62, 0.194, 0.319},     {13, "(1/0)", 53.49, 0.122, 0.201},
      {14, "(2/0)", 67.43, 0.0967, 0.159},  {16, "(4/0)", 107.2, 0.0608, 0.100},
      {17, "(250)", 126.7, 0.0515, 0.0847}, {21, "(500)", 253.4, 0.0258, 0.0424},
  };
  for (const Maat& m : maten) {
    SCOPED_TRACE(m.naam);
    EXPECT_EQ(doorsnede_namen[m.nr], QString::fromLatin1(m.naam));
    EXPECT_NEAR(doorsneden[m.nr], m.mm2, 0.001 * m.mm2);
    const double cu = R_dc_km(xhhw2_koper, m.nr, 75) * km_per_kft;
    EXPECT_GE(cu, 0.995 * m.R_cu);
    EXPECT_LE(cu, 1.05 * m.R_cu);
    if (m.R_al > 0) {
      const double al = R_dc_km(xhhw2_aluminium, m.nr, 75) * km_per_kft;
      EXPECT_GE(al, 0.995 * m.R_al);
      EXPECT_LE(al, 1.03 * m.R_al);
    }
  }
}

}  // namespace
