// Screens of single-core cables as the protective conductor, worked by hand:
//  - a single core's copper screen is its own wires, 25 mm² on 240 mm² (HD 620 / IEC 60502-2 practice,
//    the 1 x 240/25 construction), not the concentric conductor of a multi-core cable (95 to 120 mm² on
//    240 mm², HD 603 / HD 604);
//  - its withstand (IEC 60364-5-54, 543.1.2 and Table A.54.5): copper from 80 °C to 200 °C under XLPE,
//    k = √(Qc (β + 20) / ρ20 ln((β + 200) / (β + 80))) with β 234.5 °C, Qc 3.45 J/(°C cm³), ρ20
//    17.241 nΩ m: k = 128.3, k² S² = 128.3² x 25² = 10.29 MA²s for the faulted core's own screen;
//  - its resistance ρ L / S: 100 m of 25 mm² copper at 20 °C, 0.017241 x 100 / 25 = 0.0690 ohm.
#include <algorithm>
#include <cmath>

#include "engine/impedantie.h"
#include "engine/kortsluitvastheid.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int cu_xlpe = 100;   // catalogue serial number: copper, XLPE 90 °C
constexpr int al_xlpe = 102;   // catalogue serial number: aluminium, XLPE 90 °C
constexpr int mccb_vast = 31;  // MCCB thermal-magnetic, fixed release (IEC 60947-2)

// Copper under XLPE, Table A.54.5 (80 °C to 200 °C).
const double k_cu = std::sqrt(3.45e-3 * (234.5 + 20) / 17.241e-6 * std::log((234.5 + 200) / (234.5 + 80)));

class HandScherm : public VolledigeRun {
 protected:
  // Single cores of 240 mm² in a TN system, three-phase 400 V, with no protective core: the screen
  // (code `code`) returns the earth fault.
  void leg(int serienr, int code) {
    zet_driefase(200, 0.9, 100);
    zet_kabeltype(enkel_kabel, serienr);
    enkel_circuit.stelsel = 1;
    enkel_kabel.een_aderig = true;
    enkel_kabel.doorsnedenr = nr_van(240);
    enkel_kabel.parallel = 1;
    enkel_kabel.nul = 1;
    enkel_kabel.aarde = 0;
    enkel_kabel.gearmeerd = 0;
    enkel_kabel.afgeschermd = code;
  }
};

// The faulted core's own screen takes the earth fault at the origin: 10.29 MA²s. At 10.0 MA²s it holds,
// at 10.6 MA²s it does not (the 240 mm² line, 143² x 240² = 1178 MA²s, would). The "thinner" screen
// (code 20) and the copper screen over an aluminium core read the multi-core tables: 95 and 120 mm²,
// credited with 148 and 237 MA²s, a screen the cable does not have. A thinner screen is at most the
// normal one; the thinnest (code 30) is 16 mm² of its own, 4.21 MA²s.
TEST_F(HandScherm, SingleCoreScreenWithstandsWithItsOwnWires) {
  const struct {
    const char* naam;
    int serienr, code;
    double scherm_mm2;
  } gevallen[] = {{"copper, normal screen", cu_xlpe, afscherming_HD604, 25},
                  {"copper, thinner screen", cu_xlpe, afscherming_dunner, 25},
                  {"aluminium, copper screen", al_xlpe, afscherming_HD603, 25},
                  {"aluminium, thinner copper screen", al_xlpe, afscherming_dunner, 25},
                  {"copper, thinnest screen", cu_xlpe, afscherming_dun_halve_doorsnede, 16}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    leg(g.serienr, g.code);
    lijst2 k = enkel_kabel;
    const double S = bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_van(240), 1, 2);
    EXPECT_LE(S / (k.een_aderig_afgschermd_isx3gedaan == 1 ? 3 : 1), 25);
    const double k2S2 = k_cu * k_cu * g.scherm_mm2 * g.scherm_mm2;
    EXPECT_TRUE(voldoet_bij_10kA(0.97 * k2S2));
    EXPECT_FALSE(voldoet_bij_10kA(1.03 * k2S2));
  }
  EXPECT_NEAR(k_cu * k_cu * 25 * 25, 10.29e6, 0.01e6);
}

// The fault loop over the screen of a single core with the thinner screen: 100 m of one 25 mm² screen
// at 20 °C is at least 0.0690 ohm (the shipped copper resistivity may lie up to 6 % above IEC 60228's);
// the multi-core table's 95 mm² gave 0.0181 ohm, a quarter of it.
TEST_F(HandScherm, ThinnerScreenOfASingleCoreKeepsItsResistanceInTheLoop) {
  leg(cu_xlpe, afscherming_dunner);
  double R = 0, X = 0, Xc = 0, Pd = 0;
  bool afbr = false;
  bereken_kabelimpedantie(1, 0, QString(), rol_scherm, nr_van(240), 1, 100, 20, R, X, Xc, Pd, enkel_kabel,
                          enkel_circuit, 1, afbr);
  ASSERT_FALSE(afbr);
  const double R_hand = 0.017241 * 100 / 25;
  EXPECT_GE(R, R_hand * (1 - 1e-9));
  EXPECT_LE(R, 1.07 * R_hand);
}

// A whole run: 30 kW at cos 0.85 on a fixed-release MCCB of 63 A with its magnetic release delayed
// 0.1 s, 50 m of copper XLPE single cores without protective core, the 10 kA supply. At the origin
// 9825 A for 0.1 s, 9.65 MA²s: the screen needs √(9.65e6) / 128.3 = 24.2 mm². Single cores have 16 mm²
// of screen up to 120 mm² and 25 mm² from 150 mm²: 150 mm², with the normal screen as with the thinner
// one. The thinner screen was read off the multi-core table (25 mm² on 70 mm²) and passed 70 mm².
TEST_F(HandScherm, ThinnerScreenOfSingleCoresDecidesTheSizeOfTheWholeRun) {
  for (const int code : {afscherming_HD604, afscherming_dunner}) {
    SCOPED_TRACE(code);
    const Runuitkomst u =
        bereken_volledig({mccb_vast, 30, 0.85, 50, 0, 0, 0, [code](lijst1& c, lijst2& k, lijst5& v) {
                            c.stelsel = 1;
                            zet_kabeltype(k, cu_xlpe);
                            k.een_aderig = true;
                            k.aarde = 0;
                            k.afgeschermd = code;
                            k.gearmeerd = 0;
                            v.magnvertraagd = true;
                            v.tijd_magn_vanaf = 0.1;
                          }});
    auto& m = test_presenter().meldingen;
    m.erase(
        std::remove_if(m.begin(), m.end(),
                       [](const OpgenomenMelding& x) {
                         return x.args.tekst[1][0].contains(QStringLiteral("single-core cable may differ"));
                       }),
        m.end());
    ASSERT_FALSE(u.afbreken) << u.s_keuze.toStdString();
    EXPECT_EQ(u.In, 63);
    EXPECT_EQ(u.mm2, 150);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    EXPECT_EQ(u.s_keuze, QStringLiteral("Short-circuit withstand"));
  }
}

}  // namespace
