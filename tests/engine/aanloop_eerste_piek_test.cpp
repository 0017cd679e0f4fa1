// A breaker ahead of a motor started direct on line, worked by hand (400 V, TN, 4-pole IE3 motors of the
// standard series, XLPE copper clipped direct): the first half-cycle of the start carries a DC offset,
// its peak kappa sqrt(2) Is with kappa = 1.02 + 0.98 exp(-3 R/X) of IEC 60909-0 at the locked-rotor power
// factor, and the instantaneous release must let it pass at the lower edge of its threshold, whose peak
// is sqrt(2) Im: Im >= kappa Is. Lower edges: B breakers 3 In (IEC 60898-1 Table 7), the catalogue's
// fixed thermal-magnetic MCCB 8 In (10 In - 20 %). IEC 60034-30-1 efficiencies, the program's power
// factors and locked-rotor ratios (9.5 In up to 60 kW, 8 In above) and starting power factors:
//  - 11 kW: Ib = 11000 / (692.8 x 0.914 x 0.81) = 21.45 A, Is = 203.7 A; cos 0.41: R/X = 0.4495, kappa
//    1.2744, Im >= 259.6 A: B80 has 240 A, B100 300 A. Behind a soft starter set to the same 9.5 In there
//    is no such peak and the B80 that holds the start for 5 s stays.
//  - 55 kW: Ib = 55000 / (692.8 x 0.946 x 0.83) = 101.1 A, Is = 960.5 A; cos 0.30: R/X 0.3145, kappa
//    1.4015, Im >= 1346 A: 160 A has 1280 A, 200 A 1600 A.
//  - 160 kW: Ib = 160000 / (692.8 x 0.958 x 0.84) = 287.0 A, Is = 8 Ib = 2296 A; cos 0.22: R/X 0.2255,
//    kappa 1.5182, Im >= 3486 A: 400 A has 3200 A, 500 A 4000 A.
#include <cmath>

#include "handberekening.h"
#include "helpers/motorstart.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int mcb_B_serie = 200, mccb_vast_serie = 2401;
constexpr double wortel3 = 1.7320508075688772;

class AanloopEerstePiek : public VolledigeRun {
 protected:
  Runuitkomst motor(int serie, double kW, int code, double L, double ss_veelvoud = 0,
                    double aanloopstroom = 0) {
    return bereken_volledig(
        {hand::volgnr_van(serie), kW, 0.85, L, 0, 25, 12.5, [=](lijst1& c, lijst2& k, lijst5& v) {
           hand::standaardmotor(c, v, code, aanloopstroom);
           v.softst.ss_aanloopstroom = ss_veelvoud;
           xlpe_koper_op_c(k);
           k.doeGeen_dumax_motor_start = true;
         }});
  }
};

TEST_F(AanloopEerstePiek, BreakerOnADirectStartLetsTheFirstPeakPass) {
  const struct {
    const char* naam;
    int serie;
    double kW, eta, cos, L;
    int code;
    double ss_veelvoud, veelvoud, In;
  } gevallen[] = {
      {"11 kW direct, B", mcb_B_serie, 11, 0.914, 0.81, 50, circuit_motor_direct, 0, 9.5, 100},
      {"11 kW soft starter 9.5 In, B", mcb_B_serie, 11, 0.914, 0.81, 50, circuit_softstarter, 9.5, 9.5, 80},
      {"55 kW direct, MCCB", mccb_vast_serie, 55, 0.946, 0.83, 80, circuit_motor_direct, 0, 9.5, 200},
      {"160 kW direct, MCCB", mccb_vast_serie, 160, 0.958, 0.84, 100, circuit_motor_direct, 0, 8, 500},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = motor(g.serie, g.kW, g.code, g.L, g.ss_veelvoud);
    ASSERT_FALSE(u.afbreken);
    const double Ib = g.kW * 1000 / (wortel3 * 400 * g.eta * g.cos);
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.003 * Ib);
    EXPECT_NEAR(bereken_aanloopstroom(0, enkel_veiligheid, enkel_circuit), g.veelvoud * Ib,
                0.003 * g.veelvoud * Ib);
    EXPECT_EQ(u.In, g.In);
  }
}

// A type of one fixed rating that cannot let the first peak pass is refused with the device as the
// criterion. The 55 kW motor with a starting current typed as 8 In (808.9 A) on a fixed MCCB of 125 A,
// the rating its 101.1 A take: the thermal lower edge at 5 s (about 6.3 In = 790 A) holds 0.85 x 808.9 =
// 687.6 A, but the 1000 A threshold lies under the 1.4015 x 808.9 = 1133.7 A the peak asks.
TEST_F(AanloopEerstePiek, FixedRatingThatTripsOnTheFirstPeakIsRefused) {
  const int volgnr = hand::volgnr_van(mccb_vast_serie);
  struct Terug {
    int volgnr, waarde;
    ~Terug() { veiligheidstypen.vaste_waarde[volgnr] = waarde; }
  } terug{volgnr, veiligheidstypen.vaste_waarde[volgnr]};
  veiligheidstypen.vaste_waarde[volgnr] = 125;
  const Runuitkomst u = motor(mccb_vast_serie, 55, circuit_motor_direct, 80, 0, 8);
  EXPECT_TRUE(u.afbreken);
  EXPECT_EQ(enkel_kabel.kriteriumgrens.i_keuze, kriterium_motor_of_beveiliging);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith(QLatin1String("Needed size of the ")));
  test_presenter().meldingen.clear();
}

}  // namespace
