// TT circuits run whole, as the Calculate button runs them, against hand calculations of the earth fault
// that closes over the installation's electrode (IEC 60364-4-41, 411.5):
//  - the fault loop: the source Zq = c U0 / I"k once, the devices and terminals Zd per conductor, line and
//    protective conductor at 90 °C (IEC 60228 R20 in mOhm/m: 2.5 7.41, 4 4.61, 6 3.08; α 0.00393; X of a
//    core about 0.08 mOhm/m) and the electrode's RA (the field holds RA + RB); the smallest current with
//    c min 0.95 (IEC 60909-0 Table 1) must reach the device's Ia: Zs Ia <= U0 (411.5.4);
//  - the time: a final circuit up to 32 A at U0 230 V within 0.2 s (Table 41.1, TT column);
//  - the prospective touch voltage: the fault current over the electrode and the protective conductor,
//    U0 (RA + R_PE) / (RA + R_PE + R_L), read against the time table.
#include <cmath>
#include <complex>

#include "engine/kortsluitlus.h"
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double wortel3 = 1.7320508075688772;
constexpr double U0 = 400.0 / wortel3;
constexpr double X_kern = 0.08e-3;  // ohm/m
constexpr double Zd = 0.003;        // devices and terminals per conductor up to 32 A

using hand::heet;

cplx bron(double c, double U, double kA) {
  return hand::bron(c, U, kA, 1.0);
}

// A final circuit for fixed equipment in a TT system whose extraneous-conductive-parts are not bonded:
// the TT column of Table 41.1, no residual-current release.
Aanpassing tt_eindgroep(bool driefase, double RA, double min_mm2) {
  return [=](lijst1& c, lijst2& k, lijst5& v) {
    c.stelsel = 2;
    c.TT_IT_vreemde_delengeaard = false;
    c.lichaamsvochtigheid = 0;
    c.fasen_is_3 = driefase;
    c.Unet = driefase ? 400 : 230;
    c.RX_is_standaard = false;
    c.RX = 1.0;
    k.aarde = 1;
    k.aardverspreidingsweerstand = RA;
    k.extraAardedraadweerstand_R = 0;
    k.doorsnedemin_gekozen = nr_van(min_mm2);
    v.is_eindgroep = eindgroep_vast;
    v.aardlek = false;
    v.limiterend = 0;
  };
}

using HandAarde = VolledigeRun;

// Single-phase 230 V TT, 3.5 kW at cos 0.99: Ib = 15.4 A, gG 16 (I2 = 25.6 A), 10 m of 2.5 mm², 5 kA at the
// supply. The loop: 0.95 x 230 / |Zq + 2 Zd + RA + 20 x 7.41e-3 x 1.2751 + j 20 x 0.08e-3|.
// IEC 60269-2's gates of a gG 16: it melts within 0.1 s from 150 A, and not within 10 s below 33 A.
//  - RA 0.5 ohm: 0.0437 + 0.006 + 0.5 + 0.189 = about 0.73 ohm, 301 A: the fuse clears well inside
//    0.2 s, and 2.5 mm² stands.
//  - RA 7 ohm: about 30 A, below the 10 s gate: no cable brings the fuse to 0.2 s (nor to the 1 s of a
//    distribution circuit); even the supply point gives 0.95 x 230 / |Zq + 2 Zd + 7| = 31 A. The run
//    says so and stops: an RCD is the remedy (411.5.3).
TEST_F(HandAarde, FuseInTtClearsOnlyWhenTheElectrodeLetsItsCurrentThrough) {
  const Runuitkomst u = bereken_volledig({gG_D, 3.5, 0.99, 10, 0, 10, 5, tt_eindgroep(false, 0.5, 2.5)});
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 3500 / (230 * 0.99), 0.01);
  EXPECT_EQ(u.In, 16);
  EXPECT_NEAR(u.I2, 25.6, 0.3);
  EXPECT_EQ(u.mm2, 2.5);
  const cplx lus(0.5 + 20 * 7.41e-3 * heet(90), 20 * X_kern);
  const double Ikmin = 0.95 * 230 / std::abs(bron(0.95, 230, 5) + 2 * Zd + lus);
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.02 * Ikmin);
  EXPECT_GE(u.Ikmin, 150);
  EXPECT_LE(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.2);

  const Runuitkomst zwak = bereken_volledig({gG_D, 3.5, 0.99, 10, 0, 10, 5, tt_eindgroep(false, 7, 2.5)});
  EXPECT_TRUE(zwak.afbreken);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const double I_bron = 0.95 * 230 / std::abs(bron(0.95, 230, 5) + 2 * Zd + 7.0);
  ASSERT_LT(I_bron, 33);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(
      QStringLiteral("is %1 A").arg(static_cast<int>(std::lround(I_bron)))))
      << test_presenter().meldingen[0].regel(0).toStdString();
  test_presenter().meldingen.clear();
}

// Three-phase 400 V TT, 9 kW at cos 0.9: Ib = 14.43 A, C16 (I2 = 23.2 A), 35 m, RA 1 ohm, 5 kA. The earth
// fault drives U0 over one line, the protective conductor and the electrode; a C16 needs its 10 In =
// 160 A (IEC 60898-1) within 0.2 s:
//   2.5 mm²: 0.95 x 230.9 / |Zq + 2 Zd + 1 + 70 x 7.41e-3 x 1.2751 + j 70 x 0.08e-3| = 129 A,
//   4 mm²:   the same with 4.61e-3, 151 A; 6 mm²: 3.08e-3, 167 A: 6 mm² decides by the disconnection.
// The touch voltage at 6 mm² with the conductors at 20 °C: R_L = R_PE = 35 x 3.08e-3 = 0.108 ohm,
// 230.9 x 1.108 / 1.216 = 210 V: below 230 V, so the time is Table 41.1's 0.2 s. Without the electrode
// in the return the same cable would show half of U0, 115 V.
TEST_F(HandAarde, ThreePhaseBreakerInTtSizedOnTheLoopOverTheElectrode) {
  const Runuitkomst u = bereken_volledig({mcb_C, 9, 0.9, 35, 0, 10, 5, tt_eindgroep(true, 1.0, 2.5)});
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 9000 / (wortel3 * 400 * 0.9), 0.01);
  EXPECT_EQ(u.In, 16);
  EXPECT_NEAR(u.I2, 23.2, 0.3);
  EXPECT_EQ(u.mm2, 6);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  const cplx lus(1.0 + 70 * 3.08e-3 * heet(90), 70 * X_kern);
  const double Ikmin = 0.95 * U0 / std::abs(bron(0.95, U0, 5) + 2 * Zd + lus);
  EXPECT_NEAR(u.Ikmin, Ikmin, 0.02 * Ikmin);
  EXPECT_GE(u.Ikmin, 160);
  EXPECT_LE(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.2);

  KortsluitStaat s = staat();
  const double t = bepaal_toegestane_afschakeltijd(s, nr_van(6), 1, 20, 20);
  const double r = 35 * 3.08e-3;
  EXPECT_NEAR(enkel_veiligheid.aanraak_veilig_spanning_berekend, U0 * (1 + r) / (1 + 2 * r), 2);
  EXPECT_DOUBLE_EQ(t, 0.2);
  EXPECT_FALSE(afbreken);
}

}  // namespace
