// Disconnection within a time shorter than the start of the short-circuit calculation (0.1 s): a fuse
// must clear the fault within the time IEC 60364-4-41 asks (Table 41.1 TT, the body-condition
// tables), read off its own curve at that time. And the second fault of an IT system where the cable's
// screen or armour is the protective conductor (411.6.4).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double wortel3 = 1.7320508075688772;
// IEC 60228 class 2 copper 2.5 mm² at 20 °C [ohm/m], raised to 90 °C (1 + 0.00393 x 70 = 1.2751).
constexpr double R_2_5 = 7.41e-3;
constexpr double warm = 1.2751;

// The upper edge of a gG NH 16 A fuse-link (IEC 60269-2 gates) between its points 0.01 s / 474.3 A and
// 0.1 s / 150 A, straight in log-log: I(t) = 474.3 x (150 / 474.3)^log10(t / 0.01).
//   0.07 s: 474.3 x 0.31626^0.84510 = 179.3 A;  0.05 s: 474.3 x 0.31626^0.69897 = 212.1 A.
constexpr double gG16_0_07s = 179.3, gG16_0_05s = 212.1;

using KorteAfschakeltijd = VolledigeRun;

// A gG NH 16 A on a final circuit with socket-outlets, 690 V three-phase (U0 = 398 V), 16.6 kW at
// cos 0.99 (Ib 14 A, Iz >= 1.6 x 16 / 1.45 = 17.7 A: 1.5 mm² by capacity), 10 % drop allowed, the
// supply 10 / 5 kA, no extra earth wire and in TT an earth electrode of 0.01 ohm in the loop:
//  - TT, extraneous-conductive-parts not bonded: Table 41.1 asks 0.07 s for 230 V < U0 <= 400 V (the
//    body-condition table BB1 asks 0.1 s at the touch voltage of about 200 V). At 72 m the loop of
//    line and protective conductor of 1.5 mm² at 90 °C alone is 2 x 72 x 12.1 mOhm x 1.2751 =
//    2.222 ohm, so Ik < 0.95 x 398.4 / 2.222 = 170 A: above the 150 A the fuse needs at 0.1 s, below
//    the 179.3 A it needs at 0.07 s. 2.5 mm² (1.361 ohm, with the supply about 260 A) clears it.
//  - TN, body condition BB2: the touch voltage of about 200 V asks 0.05 s (Table 41.1: 0.2 s). At
//    110 m 2.5 mm² gives at most 0.95 x 398.4 / 2.079 ohm = 182 A (needs 212.1 A), 4 mm² about 270 A.
// Before, the time was raised to the start time of 0.1 s: 1.5 and 2.5 mm².
TEST_F(KorteAfschakeltijd, FuseClearsWithinTheTimeTheTablesAskBelowTheStartTime) {
  struct Geval {
    const char* naam;
    int stelsel, lichaam;
    double L, t_norm, I_nodig, mm2;
  };
  const Geval gevallen[] = {
      {"TT 690 V, Table 41.1", 2, 1, 72, 0.07, gG16_0_07s, 2.5},
      {"TN 690 V, BB2", 1, 2, 110, 0.05, gG16_0_05s, 4},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto zet = [&g](lijst1& c, lijst2& k, lijst5& v) {
      c.Unet = 690;
      c.stelsel = g.stelsel;
      c.TT_IT_vreemde_delengeaard = false;
      c.lichaamsvochtigheid = g.lichaam;
      k.aardverspreidingsweerstand = 0.01;
      k.extraAardedraadweerstand_R = 0;
      v.is_eindgroep = eindgroep_los;
      v.limiterend = 0;
    };
    const double kW = wortel3 * 690 * 14 * 0.99 / 1000;
    const Runuitkomst u = bereken_volledig({gG_NH, kW, 0.99, g.L, 10, 10, 5, zet});
    ASSERT_FALSE(u.afbreken);
    ASSERT_EQ(u.In, 16);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, g.t_norm);
    EXPECT_NEAR(enkel_veiligheid.aanraak_veilig_afschakeltijd_berekend, g.t_norm, 1e-9);
    EXPECT_NEAR(enkel_veiligheid.Ikafschakel, g.I_nodig, 0.5);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    EXPECT_GE(u.Ikmin, g.I_nodig);
  }
}

using ITScherm = VolledigeRun;

// IEC 60364-4-41, 411.6.4: in an IT system whose cable has no protective conductor but a screen or
// armour that serves as one, the second fault closes through two circuits' line and screen: c U / (2
// |Zq + 0.00525 + Zs|), U0 where the neutral is distributed, Zs the loop of line and screen. The C16
// circuit of 10 kW on 2.5 mm² at 20 m, the supply's minimum 5 kA at R/X 1, all at 90 °C:
//  - a fixed copper screen of 2.5 mm² (0.0175 ohm mm²/m, 0.00393 /K):
//    Zs = 20 m x (7.41 mOhm + 0.0175 / 2.5) x 1.2751 = 0.3675 ohm; about 469 A, 271 A with the neutral
//    (1.5 mm² of screen, k 128 of IEC 60364-5-54 Table A.54.5, takes 37 kA²s: less than the C16 lets
//    through at the origin's 8.8 kA, 71 kA²s);
//  - XLPE/SWA, its steel armour of 19 mm² (the shipped table for 2.5 mm², IEC 60502-1) at 0.138 ohm
//    mm²/m and 0.0045 /K: Zs = 20 m x (7.41 mOhm x 1.2751 + 0.138 x 1.315 / 19) = 0.3800 ohm; about
//    455 A, 263 A with the neutral.
// Before, without a protective conductor no second fault was taken: the line-to-line or line-to-neutral
// short circuit, about 521 A.
TEST_F(ITScherm, SecondFaultTakesTheScreenOrArmourAsProtectiveConductor) {
  constexpr double U0 = 400.0 / wortel3;
  struct Geval {
    const char* naam;
    bool wapening;
    int nul;
    double R_lus, Ik;
  };
  const double R_lijn = 20 * R_2_5 * warm;
  const double R_scherm = 20 * 0.0175 / 2.5 * warm, R_wapening = 20 * 0.138 * (1 + 0.0045 * 70) / 19;
  const Geval gevallen[] = {
      {"screen, no neutral", false, 0, R_lijn + R_scherm, 469},
      {"screen, neutral distributed", false, 1, R_lijn + R_scherm, 271},
      {"armour, no neutral", true, 0, R_lijn + R_wapening, 455},
      {"armour, neutral distributed", true, 1, R_lijn + R_wapening, 263},
  };
  const cplx Zq(0.95 * U0 / 5000.0 / std::sqrt(2.0), 0.95 * U0 / 5000.0 / std::sqrt(2.0));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto it = [&g](lijst1& c, lijst2& k, lijst5& v) {
      c.stelsel = 3;
      c.RX_is_standaard = false;
      c.RX = 1.0;
      if (g.wapening) {
        zet_kabeltype(k, 1020);
        k.gearmeerd = 1;
      } else {
        k.afgeschermd = afscherming_vaste_doorsnede;
        k.afgeschermdvastedoorsnedenr = nr_van(2.5);
        k.afgeschermdvastedoorsnedemateriaal = QStringLiteral("CU NORM");
      }
      k.extraAardedraadweerstand_R = 0;
      k.nul = g.nul;
      k.aarde = 0;
      v.limiterend = 0;
    };
    const Runuitkomst u = bereken_volledig({mcb_C, 10, 0.99, 20, 10, 10, 5, it});
    // The armoured cable's notice that steel carries a fault current poorly.
    auto& m = test_presenter().meldingen;
    m.erase(std::remove_if(m.begin(), m.end(),
                           [&g](const OpgenomenMelding& x) {
                             return g.wapening &&
                                    x.args.tekst[1][0].contains(QStringLiteral("steel armature"));
                           }),
            m.end());
    ASSERT_FALSE(u.afbreken);
    ASSERT_EQ(u.mm2, 2.5);
    KortsluitStaat s = staat();
    const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, enkel_kabel.doorsnedenr, 1, 90, 90, 0.1);
    const cplx Zs(s.R_lus, s.X_lus);
    EXPECT_NEAR(Zs.real(), g.R_lus, 0.005 * g.R_lus);
    EXPECT_LT(Zs.imag(), 0.1 * Zs.real());
    const double U = g.nul ? 0.95 * U0 : 0.95 * 400;
    EXPECT_NEAR(Ik, U / (2 * std::abs(Zq + 0.00525 + Zs)), 0.5);
    EXPECT_NEAR(Ik, g.Ik, 4);
    EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitstroom_foutstroom, Ik);
  }
  EXPECT_FALSE(afbreken);
}

}  // namespace
