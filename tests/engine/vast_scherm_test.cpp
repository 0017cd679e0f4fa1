// A screen of fixed size and its own material as the protective conductor, worked by hand:
//  - resistance ρ L / S at 20 °C, steel 0.138 Ω mm²/m (IEC 60287-1-1 Table 1), copper 1/58;
//  - withstand k² S² with k of Table A.54.5 (IEC 60364-5-54) for a metal layer under XLPE (80 °C to
//    200 °C): steel 46, so 35 mm² of steel takes 46² x 35² = 2.59 MA²s.
// The material list of the fixed-screen query offers "Staal" (steel) and starts at "--kiezen--" (none
// chosen); the latter, or an empty text, leaves the cable type's screen material.
#include "engine/impedantie.h"
#include "engine/kortsluitvastheid.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

constexpr int cu_xlpe = 100;  // catalogue serial number: copper, XLPE 90 °C, copper screen

class VastScherm : public VolledigeRun {
 protected:
  // A multi-core 150 mm² copper XLPE cable in TN without a protective core: its fixed 35 mm² screen of
  // `materiaal` returns the earth fault.
  void leg(const char* materiaal) {
    zet_driefase(200, 0.9, 100);
    zet_kabeltype(enkel_kabel, cu_xlpe);
    enkel_circuit.stelsel = 1;
    enkel_kabel.een_aderig = false;
    enkel_kabel.doorsnedenr = nr_van(150);
    enkel_kabel.parallel = 1;
    enkel_kabel.nul = 1;
    enkel_kabel.aarde = 0;
    enkel_kabel.gearmeerd = 0;
    enkel_kabel.afgeschermd = afscherming_vaste_doorsnede;
    enkel_kabel.afgeschermdvastedoorsnedenr = nr_van(35);
    enkel_kabel.afgeschermdvastedoorsnedemateriaal = QString::fromUtf8(materiaal);
  }
  double R20_scherm() {
    double R = 0, X = 0, Xc = 0, Pd = 0;
    bool afbr = false;
    bereken_kabelimpedantie(1, 0, QString(), rol_scherm, enkel_kabel.doorsnedenr, 1, 100, 20, R, X, Xc, Pd,
                            enkel_kabel, enkel_circuit, 1, afbr);
    EXPECT_FALSE(afbr);
    return R;
  }
};

// 100 m of 35 mm²: steel 0.138 x 100 / 35 = 0.394 ohm, copper 0.0493 ohm (up to 7 % more for the
// catalogue's screen resistivity). Steel was not known by its Dutch name: the loop took no screen
// resistance at all, with an error message at every step of the run.
TEST_F(VastScherm, OwnMaterialGivesTheScreensResistance) {
  const struct {
    const char* materiaal;
    double R;
  } gevallen[] = {{"Staal", 0.138 * 100 / 35},
                  {"Cu", 100.0 / 58 / 35},
                  {"--kiezen--", 100.0 / 58 / 35},
                  {"", 100.0 / 58 / 35}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.materiaal);
    leg(g.materiaal);
    const double R = R20_scherm();
    EXPECT_GE(R, 0.99 * g.R);
    EXPECT_LE(R, 1.07 * g.R);
  }
}

// The steel screen holds 2.4 MA²s and not 2.8 MA²s; copper (k 128.3 under XLPE) holds 20 MA²s.
TEST_F(VastScherm, SteelScreenWithstandsWithItsOwnK) {
  leg("Staal");
  EXPECT_TRUE(voldoet_bij_10kA(2.4e6));
  EXPECT_FALSE(voldoet_bij_10kA(2.8e6));
  leg("Cu");
  EXPECT_TRUE(voldoet_bij_10kA(19.5e6));
  EXPECT_FALSE(voldoet_bij_10kA(20.5e6));
}

}  // namespace
