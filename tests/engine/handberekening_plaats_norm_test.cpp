// Special locations run whole, as the Calculate button runs them, against hand calculations:
//  - explosive atmospheres: the temperature class bounds the conductor temperature (IEC 60079-0: T1 450,
//    T2 300, T3 200, T4 135, T5 100, T6 85 °C); below the cable's own 90 °C the ambient factor takes the
//    class as the limit, sqrt((Tclass - Tamb) / (90 - 30)) (IEC 60364-5-52 B.52.14's formula);
//  - medical locations and Ex zones: the fault is to be cleared by the device's fastest release (the
//    start time of the short-circuit calculation, 0.1 s), and never in more time than the touch-voltage
//    tables and IEC 60364-4-41 Table 41.1 give the same circuit elsewhere;
//  - the touch-safety choice: distribution circuits 5 s in TN (411.3.2.3) and 1 s in TT (411.3.2.4),
//    final circuits Table 41.1 (TN 230 V 0.4 s, TT 230 V 0.2 s), "as fast as possible" the touch-voltage
//    table by the conventional touch voltage U0 x R_PE / (R_L + R_PE);
//  - the fuse's gates (IEC 60269-2, gG 16 A): melts within 0.1 s from 150 A, not within 5 s below 65 A;
//    IEC 60228 R20 (mOhm/m) 2.5 7.41, 4 4.61; α 0.00393.
#include <cmath>
#include <complex>

#include "engine/belastbaarheid.h"
#include "engine/kortsluitlus.h"
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double wortel3 = 1.7320508075688772;
constexpr double X_kern = 0.08e-3;  // ohm/m
constexpr double Zd = 0.003;        // devices and terminals per conductor up to 32 A
constexpr int A2 = 2;
constexpr int gebundeld = 1;

using hand::heet;

cplx bron(double c, double U, double kA) {
  return hand::bron(c, U, kA, 1.0);
}

using HandPlaats = VolledigeRun;
using HandPlaatsEigenTypen = VolledigeRunEigenTypen;

// IEC 60079-0's classes on a cable that may itself reach 500 °C: each class's own limit, never more.
// Before, T2 allowed 350 °C (the class dialog itself says 300).
TEST_F(HandPlaatsEigenTypen, ExTemperatureClassBoundsTheConductor) {
  zet_kabeltype(enkel_kabel, xlpe_koper);
  kabeltypen.kabelmaxbedrijfstemp[enkel_kabel.kabeltype_volgnr] = 500;
  enkel_kabel.temp_core_maxbedrijfstemp = 500;
  enkel_kabel.temp_amb = 30;
  enkel_kabel.EX_ja = true;
  const int grens[] = {450, 300, 200, 135, 100, 85};
  for (int klasse = 1; klasse <= 6; ++klasse) {
    SCOPED_TRACE(klasse);
    enkel_kabel.EX_Tnr = klasse;
    EXPECT_EQ(check_omgevingstemperatuur(1, 0, QString(), enkel_kabel), grens[klasse - 1]);
  }
}

// 400 V TN, 30 kW at cos 0.9: Ib = 48.11 A, C50 (I2 = 72.5 A, Iz >= 50 A), XLPE multi-core alone in
// conduit in an insulated wall (A2) at 30 °C, 20 m: B.52.5 10 mm² 51 A, 16 mm² 68 A.
// T4 and T5 lie above the cable's 90 °C: 10 mm², 51 A, T = 30 + 60 (48.11 / 51)² = 83 °C.
// T6: 51 x sqrt(55 / 60) = 48.8 A is too little; 16 mm²: 68 x 0.9574 = 65.1 A,
// T = 30 + 55 (48.11 / 65.1)² = 60 °C, below 85 °C.
TEST_F(HandPlaats, ExTemperatureClassSizesTheCableThroughTheRun) {
  struct Geval {
    bool ex;
    int klasse;
    double mm2, Iz, T;
  };
  const double Iz6 = 68 * std::sqrt(55.0 / 60.0);
  const double Ib = 30000 / (wortel3 * 400 * 0.9);
  for (const Geval g : {Geval{false, 0, 10, 51, 30 + 60 * (Ib / 51) * (Ib / 51)},
                        Geval{true, 4, 10, 51, 30 + 60 * (Ib / 51) * (Ib / 51)},
                        Geval{true, 5, 10, 51, 30 + 60 * (Ib / 51) * (Ib / 51)},
                        Geval{true, 6, 16, Iz6, 30 + 55 * (Ib / Iz6) * (Ib / Iz6)}}) {
    SCOPED_TRACE(g.klasse);
    const Runuitkomst u =
        bereken_volledig({mcb_C, 30, 0.9, 20, 0, 10, 5, [g](lijst1& c, lijst2& k, lijst5& v) {
                            c.stelsel = 1;
                            c.aanraak_veilig = 2;
                            v.is_eindgroep = eindgroep_niet;
                            leg_in_groep(k, xlpe_koper, A2, gebundeld, 1, 30);
                            k.EX_ja = g.ex;
                            k.EX_Tnr = g.klasse;
                            v.limiterend = 0;
                          }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, Ib, 0.01);
    EXPECT_EQ(u.In, 50);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.01 * g.Iz);
    EXPECT_NEAR(enkel_kabel.kbl_adertemp, g.T, 1);
    // An Ex cable's fault is cleared by the fastest release.
    EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, g.ex ? 0.1 : 5.0);
  }
}

// 400 V TN, 8.7 kW at cos 0.9: Ib = 13.95 A, gG 16 (I2 = 25.6 A), 80 m with a protective core of the
// line's size, 5 kA supply, body condition normal, fixed equipment. Earth-fault loop at 90 °C:
// 0.95 x 230.9 / |Zq + 2 Zd + 160 R20 x 1.2751 + j 160 x 0.08e-3|: 2.5 mm² about 140 A, 4 mm² about 221 A.
// Elsewhere Table 41.1 gives 0.4 s (the touch-voltage table at U0 / 2 = 114 V: 0.45 s); the fuse's
// straight log-log line between its gates, 150 A at 0.1 s and 65 A at 5 s, melts in 0.4 s from
// 150 x 4^(ln(65 / 150) / ln 50) = 112 A: 2.5 mm² stands (drop 3.5 %). In a medical location it must
// melt in 0.1 s, from 150 A: 4 mm², decided by the disconnection.
TEST_F(HandPlaats, MedicalFinalCircuitOnAFuseAsksTheFastTime) {
  auto kring = [](bool medisch) {
    return [medisch](lijst1& c, lijst2& k, lijst5& v) {
      c.stelsel = 1;
      c.RX_is_standaard = false;
      c.RX = 1.0;
      c.lichaamsvochtigheid = 0;
      c.aanraak_veilig = 2;
      c.medisch = medisch;
      k.aarde = 1;
      k.extraAardedraadweerstand_R = 0;
      k.doorsnedemin_gekozen = nr_van(2.5);
      v.is_eindgroep = eindgroep_vast;
      v.limiterend = 0;
    };
  };
  const double U0 = 400 / wortel3;
  auto Ik = [U0](double R20) {
    const cplx lus(160 * R20 * heet(90), 160 * X_kern);
    return 0.95 * U0 / std::abs(bron(0.95, U0, 5) + 2 * Zd + lus);
  };
  ASSERT_LT(Ik(7.41e-3), 150);
  ASSERT_GT(Ik(7.41e-3), 150 * std::pow(4.0, std::log(65.0 / 150) / std::log(50.0)));

  const Runuitkomst gewoon = bereken_volledig({gG_D, 8.7, 0.9, 80, 0, 10, 5, kring(false)});
  ASSERT_FALSE(gewoon.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 8700 / (wortel3 * 400 * 0.9), 0.01);
  EXPECT_EQ(gewoon.In, 16);
  EXPECT_NEAR(gewoon.I2, 25.6, 0.3);
  EXPECT_EQ(gewoon.mm2, 2.5);
  EXPECT_NEAR(gewoon.Ikmin, Ik(7.41e-3), 0.03 * Ik(7.41e-3));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.4);

  const Runuitkomst medisch = bereken_volledig({gG_D, 8.7, 0.9, 80, 0, 10, 5, kring(true)});
  ASSERT_FALSE(medisch.afbreken);
  EXPECT_EQ(medisch.mm2, 4);
  EXPECT_EQ(medisch.keuze, kriterium_kortsluitlengte);
  EXPECT_NEAR(medisch.Ikmin, Ik(4.61e-3), 0.03 * Ik(4.61e-3));
  EXPECT_GE(medisch.Ikmin, 150);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.1);
}

// The permitted time of one circuit, ordinary and then in a medical location or an Ex zone, at 20 °C.
//  - TN 400 V, 30 m of 2.5 mm² with a protective core of that size: U_t = 230.9 / 2 = 115 V (table A
//    101-125 V: 0.45 s). Distribution circuit 5 s, also where no touch protection is asked; "as fast as
//    possible" 0.45 s; fixed equipment on a B16 Table 41.1's 0.4 s. Medical or Ex: 0.1 s.
//  - With the start time set to 0.5 s a medical final circuit keeps Table 41.1's 0.4 s (before: 0.5 s).
//  - TT 230 V, 10 m of 2.5 mm², RA 0.5 ohm: U_t = 230 x 0.574 / 0.648 = 204 V. Distribution circuit
//    1 s; wet skin (the program's second body-condition table) 0.05 s from 171 to 227 V, below the 0.1 s
//    start time: a medical location keeps 0.05 s (before: 0.1 s).
TEST_F(HandPlaats, MedicalAndExTakeTheFastestReleaseButNeverMoreThanElsewhere) {
  struct Geval {
    const char* naam;
    bool tt;
    int eindgroep, aanraak, lichaam;
    double t0, U_t, gewoon, bijzonder;
  };
  const double U_tn = 400 / wortel3 / 2 - 1;
  const double U_tt = 230 * (0.5 + 0.0741) / (0.5 + 2 * 0.0741);
  for (const Geval g :
       {Geval{"TN distribution", false, eindgroep_niet, 2, 0, 0.1, 0, 5, 0.1},
        Geval{"TN distribution, no touch protection", false, eindgroep_niet, 0, 0, 0.1, 0, 5, 0.1},
        Geval{"TN distribution, fastest", false, eindgroep_niet, 1, 0, 0.1, U_tn, 0.45, 0.1},
        Geval{"TN fixed equipment", false, eindgroep_vast, 2, 0, 0.1, U_tn, 0.4, 0.1},
        Geval{"TN fixed equipment, late start", false, eindgroep_vast, 2, 0, 0.5, U_tn, 0.4, 0.4},
        Geval{"TT distribution", true, eindgroep_niet, 2, 0, 0.1, 0, 1, 0.1},
        Geval{"TT fixed equipment, wet skin", true, eindgroep_vast, 2, 2, 0.1, U_tt, 0.05, 0.05}}) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig({mcb_B, g.tt ? 3.0 : 9.0, g.tt ? 0.99 : 0.9, g.tt ? 10.0 : 30.0, 0,
                                            10, 5, [g](lijst1& c, lijst2& k, lijst5& v) {
                                              c.stelsel = g.tt ? 2 : 1;
                                              c.TT_IT_vreemde_delengeaard = false;
                                              c.fasen_is_3 = !g.tt;
                                              c.Unet = g.tt ? 230 : 400;
                                              c.RX_is_standaard = false;
                                              c.RX = 1.0;
                                              c.lichaamsvochtigheid = 0;
                                              k.aarde = 1;
                                              if (g.tt) k.aardverspreidingsweerstand = 0.5;
                                              k.extraAardedraadweerstand_R = 0;
                                              k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(2.5);
                                              v.is_eindgroep = g.eindgroep;
                                              v.limiterend = 0;
                                            }});
    ASSERT_FALSE(u.afbreken);
    ASSERT_EQ(u.In, 16);
    ASSERT_EQ(u.mm2, 2.5);
    lijst1& c = enkel_circuit;
    c.aanraak_veilig = g.aanraak;
    c.lichaamsvochtigheid = g.lichaam;
    enkel_veiligheid.tijd_magn_vanaf = g.t0;
    KortsluitStaat s = staat();
    EXPECT_DOUBLE_EQ(bepaal_toegestane_afschakeltijd(s, nr_van(2.5), 1, 20, 20), g.gewoon);
    if (g.U_t > 0) {
      EXPECT_NEAR(enkel_veiligheid.aanraak_veilig_spanning_berekend, g.U_t, 1.5);
    }
    c.medisch = true;
    EXPECT_DOUBLE_EQ(bepaal_toegestane_afschakeltijd(s, nr_van(2.5), 1, 20, 20), g.bijzonder) << "medical";
    c.medisch = false;
    enkel_kabel.EX_ja = true;
    enkel_kabel.EX_Tnr = 3;
    EXPECT_DOUBLE_EQ(bepaal_toegestane_afschakeltijd(s, nr_van(2.5), 1, 20, 20), g.bijzonder) << "Ex";
    EXPECT_FALSE(afbreken);
  }
}

}  // namespace
