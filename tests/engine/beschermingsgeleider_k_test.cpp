// The protective conductor's withstand at the cable's origin (IEC 60364-5-54, 543.1.2: S >= √(I²t) / k)
// by its kind. Worked by hand:
//  - a core of the cable (Table A.54.4): the k of the line conductors, Table 43A (copper XLPE 143);
//  - a metal layer of the cable serving as protective conductor, screen, concentric conductor or armour
//    (Table A.54.5): to 200 °C from the initial temperature of the insulation's column (60 °C for
//    70 °C PVC, 80 °C for 90 °C PVC and XLPE, 55 °C for 60 °C rubber), with the constants of Table A.1
//    (copper β 234.5 °C, Qc 3.45 J/(°C cm³), ρ20 17.241 nΩ m; aluminium 228, 2.5, 28.264; lead 230, 1.45,
//    214; steel 202, 3.8, 138): k = √(Qc (β + 20) / ρ20 ln((β + θf) / (β + θi))). Copper 141 / 128 / 144 on
//    70 °C PVC / 90 °C XLPE / 60 °C rubber, aluminium 93 / 85 / 95, lead 26 / 23 / 26, steel 51 / 46 / 52.
#include <cmath>

#include "engine/kortsluitvastheid.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int mccb_vast = 31;  // MCCB thermal-magnetic, fixed release (IEC 60947-2)
constexpr int cu_xlpe = 100;   // catalogue serial number: copper, XLPE 90 °C

class BeschermingsgeleiderK : public VolledigeRun {
 protected:
  // A three-phase copper XLPE cable of 25 mm² in a TN system, without protective core or screen.
  void SetUp() override {
    VolledigeRun::SetUp();
    zet_driefase(30, 0.85, 50);
    zet_kabeltype(enkel_kabel, cu_xlpe);
    enkel_circuit.stelsel = 1;
    enkel_kabel.doorsnedenr = nr_van(25);
    enkel_kabel.parallel = 1;
    enkel_kabel.nul = 1;
    enkel_kabel.aarde = 0;
    enkel_kabel.afgeschermd = 0;
    enkel_kabel.gearmeerd = 0;
  }
  // The origin's requirement of a supply of 10 kA (line and earth alike) cleared within t, with a
  // point further along at 3779.9 A that waits 0.3 s.
  static Oorsprongseis eis(double i2t, bool met_verderop = false) {
    Oorsprongseis e;
    e.getoetst = true;
    e.I_A = e.I_fase_nul_A = 10000;
    e.k = e.k_boven_300 = 143;
    e.i2t_fase = e.i2t_ander = i2t;
    if (met_verderop) e.verderop = {{3779.9, 3779.9 * 3779.9 * 0.3}};
    return e;
  }
  bool voldoet(const Oorsprongseis& e, double I_eind = 1e300) {
    return voldoet_aan_oorsprongseis(e, staat(), enkel_kabel.doorsnedenr, I_eind);
  }
};

TEST_F(BeschermingsgeleiderK, MetalLayerTakesTheKOfTableA545) {
  const struct {
    const char *materiaal, *isolatie;
    double T_bedrijf, k;
  } gevallen[] = {{"Cu", "PVC", 70, 141}, {"Cu", "XLPE", 90, 128},    {"CU", "RUBBER 60", 60, 144},
                  {"Al", "PVC", 70, 93},  {"Al", "EPR", 90, 85},      {"Al", "Rubber 60", 60, 95},
                  {"Pb", "PVC", 70, 26},  {"Pb", "PVC 90", 90, 23},   {"St", "PVC", 70, 51},
                  {"St", "XLPE", 90, 46}, {"St", "RUBBER 60", 60, 52}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.materiaal) + " " + g.isolatie);
    EXPECT_NEAR(geef_k_factor_metaallaag(QString::fromLatin1(g.materiaal), QString::fromLatin1(g.isolatie),
                                         g.T_bedrijf),
                g.k, 0.6);
  }
  // An insulation run hotter than its column starts 10 °C below it: HEPR at 120 °C from 110 °C, copper
  // 108.7. One the table does not name starts at its operating temperature: copper on 70 °C PE 134.6.
  EXPECT_NEAR(geef_k_factor_metaallaag(QStringLiteral("Cu"), QStringLiteral("HEPR"), 120), 108.7, 0.05);
  EXPECT_NEAR(geef_k_factor_metaallaag(QStringLiteral("Cu"), QStringLiteral("PE"), 70), 134.6, 0.05);
  // Stainless steel (0.70 ohm mm²/m) is not credited steel's 0.138: 51.16 x √(0.138 / 0.70) = 22.7.
  EXPECT_NEAR(geef_k_factor_metaallaag(QStringLiteral("RVS"), QStringLiteral("PVC"), 70, 0.70), 22.7, 0.05);
  EXPECT_EQ(geef_k_factor_metaallaag(QString(), QStringLiteral("PVC"), 70), 0.0);
}

// Without a protective core, a screen of 16 mm² copper on the 25 mm² XLPE cable is its protective
// conductor: k 128.3 (80 °C to 200 °C), k² S² = 4.21 MA²s. The line takes 143² x 25² = 12.8 MA²s.
// At 5 MA²s the screen falls short (it needs 17.4 mm²), at 4 MA²s it holds; 25 mm² of screen holds
// 10.3 MA²s. A protective core of the phase size (A.54.4, 143) takes the fault instead of it; in a TT
// system the earth fault returns over the electrodes, not the screen. Before, no screen was judged.
TEST_F(BeschermingsgeleiderK, ScreenServingAsProtectiveConductorIsJudgedAtTheOrigin) {
  enkel_kabel.afgeschermd = afscherming_vaste_doorsnede;
  enkel_kabel.afgeschermdvastedoorsnedemateriaal = QStringLiteral("Cu");
  const struct {
    const char* naam;
    double scherm_mm2;
    int aarde, stelsel;
    double i2t;
    bool voldoet;
  } gevallen[] = {{"16 mm² screen at 5 MA²s", 16, 0, 1, 5e6, false},
                  {"16 mm² screen at 4 MA²s", 16, 0, 1, 4e6, true},
                  {"25 mm² screen at 10 MA²s", 25, 0, 1, 10e6, true},
                  {"with a protective core", 16, 1, 1, 5e6, true},
                  {"IT system", 16, 0, 3, 5e6, false},
                  {"TT system", 16, 0, 2, 5e6, true}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    enkel_kabel.afgeschermdvastedoorsnedenr = nr_van(g.scherm_mm2);
    enkel_kabel.aarde = g.aarde;
    enkel_circuit.stelsel = g.stelsel;
    EXPECT_EQ(voldoet(eis(g.i2t)), g.voldoet);
  }
}

// Single-core cables of 25 mm² with the thin copper screen, 10 mm² each (the shipped single-core table):
// the fault loop takes the three screens together (30 mm²), but the faulted core's own screen carries
// the fault, k 128.3: k² S² = 1.65 MA²s. 2 MA²s is too much for it (the three together would take
// 14.8 MA²s).
TEST_F(BeschermingsgeleiderK, SingleCoreCablesEachScreenWithstandsTheFault) {
  enkel_kabel.een_aderig = true;
  enkel_kabel.afgeschermd = 30;
  lijst2 k = enkel_kabel;
  ASSERT_EQ(bepaal_afscherming_doorsnede(1, 0, QString(), k, nr_van(25), 1, 2), 30);
  EXPECT_TRUE(voldoet(eis(1.5e6)));
  EXPECT_FALSE(voldoet(eis(2e6)));
}

// Steel-wire armour of the 25 mm² copper cable, 62 mm² (the shipped table, IEC 60502-1), as the only
// protective conductor: k 46.55 (steel, 80 °C to 200 °C), k² S² = 8.33 MA²s. 8 MA²s passes, 9 MA²s
// does not, although the line (12.8 MA²s) would.
TEST_F(BeschermingsgeleiderK, SteelArmourServingAsProtectiveConductorIsJudgedAtTheOrigin) {
  enkel_kabel.gearmeerd = 1;
  ASSERT_EQ(bepaal_wapening_doorsnede(1, 0, QString(), 1, enkel_kabel.kabeltype_volgnr, nr_van(25)), 62);
  EXPECT_TRUE(voldoet(eis(8e6)));
  EXPECT_FALSE(voldoet(eis(9e6)));
}

// A reduced protective core further along: with the line's far end at 4 kA, above the point at
// 3779.9 A that waits 0.3 s (4.286 MA²s), the line is judged at the origin's 0.5 MA²s. A 6 mm² core
// on 25 mm² closes its far-end loop over (1/25 + 1/6) / (2/25) = 2.58 times the line's resistance: its
// own fault there brings no more than 4000 / 2.58 = 1549 A, below the point, and it must take the
// 4.286 MA²s: 14.5 mm² at k 143. Before, the line's far end ruled it out and 6 mm² passed (4.9 mm² at
// the origin). A core of the phase size reaches no less far than the line.
TEST_F(BeschermingsgeleiderK, ReducedProtectiveCoreCountsThePointsItsOwnFaultReaches) {
  const struct {
    const char* naam;
    int aarde;
    double pe_mm2, I_eind;
    bool voldoet;
  } gevallen[] = {{"6 mm² core, far end at 4 kA", 5, 6, 4000, false},
                  {"phase-size core, far end at 4 kA", 1, 25, 4000, true},
                  {"6 mm² core, far end at 20 kA", 5, 6, 20000, true}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    enkel_kabel.aarde = g.aarde;
    enkel_kabel.aardevastedoorsnedenr = nr_van(g.pe_mm2);
    EXPECT_EQ(voldoet(eis(0.5e6, true), g.I_eind), g.voldoet);
  }
}

// Whole runs: 30 kW at cos 0.85 on a fixed-release MCCB of 63 A with its magnetic release delayed
// 0.1 s, 50 m of copper XLPE without protective core. At the origin 9825.1 A (10 kA supply, the
// breaker's and the terminals' resistance): 9.653 MA²s, so the line needs √I²t / 143 = 21.7 mm²: 25.
//  - HD 603 screen (16 mm² on 25 and 35 mm², 25 mm² on 50 mm²), k 128.3: it needs 24.2 mm², so 50 mm².
//  - Steel armour (62 mm² on 25, 68 mm² on 35 mm²), k 46.55: it needs 66.7 mm², so 35 mm².
// Before, both stayed at 25 mm².
TEST_F(BeschermingsgeleiderK, MetalLayerDecidesTheSizeOfTheWholeRun) {
  const auto zonder_pe = [](int afgeschermd, int gearmeerd) {
    return [afgeschermd, gearmeerd](lijst1& c, lijst2& k, lijst5& v) {
      c.stelsel = 1;
      zet_kabeltype(k, cu_xlpe);
      k.aarde = 0;
      k.afgeschermd = afgeschermd;
      k.gearmeerd = gearmeerd;
      v.magnvertraagd = true;
      v.tijd_magn_vanaf = 0.1;
    };
  };
  const struct {
    const char* naam;
    int afgeschermd, gearmeerd;
    double mm2;
  } gevallen[] = {{"HD 603 screen", 2, 0, 50}, {"steel armour", 0, 1, 35}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u =
        bereken_volledig({mccb_vast, 30, 0.85, 50, 0, 0, 0, zonder_pe(g.afgeschermd, g.gearmeerd)});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 63);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    EXPECT_EQ(u.s_keuze, QStringLiteral("Short-circuit withstand"));
    // The input check's notice on steel armour without a copper tape under it.
    if (g.gearmeerd == 1) {
      ASSERT_EQ(test_presenter().meldingen.size(), 1u);
      EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[1][0].contains(QStringLiteral("steel armature")));
    }
    test_presenter().meldingen.clear();
  }
}

}  // namespace
