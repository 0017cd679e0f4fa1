// Whole circuits under the rules a country brings, through the calculation run on the shipped data
// against hand calculations:
//  - overload (IEC 60364-4-43, 433.1): I2 <= 1.45 Iz, in Japan I2 <= 1.25 Iz at a conventional time of
//    10000 s; a gG fuse's I2 is its conventional fusing current, 1.6 In for 16 A < In <= 63 A at 1 h
//    (IEC 60269-1 Table 2), and no more at 10000 s;
//  - current capacity: XLPE copper multicore clipped direct (C), three loaded (B.52.5: 6 mm² 52 A,
//    10 mm² 71 A, 16 mm² 96 A), PVC (B.52.4: 1.5 mm² 17.5 A, 2.5 mm² 24 A); a Japanese size takes its first
//    metric size of at least 90 % of its area times the area ratio;
//  - Belgium (AREI) asks every circuit to be touch-safe: a distribution circuit gets the time of the
//    touch-voltage table instead of 5 s; its domestic final circuits bound the device's rating by the
//    conductor size (AREI 2020 table 4.11: 2.5 mm² at most 16 A for a fuse, 20 A for a breaker);
//  - the USA: a single-phase 240 V load lies between the two lines of a 120/240 V split-phase supply, whose
//    midpoint is earthed; a fault to earth is driven by 120 V.
// A country chosen and left again must leave the run as a fresh start in the country gives it.
#include <cmath>
#include <complex>

#include "common/instellingen.h"
#include "engine/invoercontrole.h"
#include "handberekening.h"
#include "land_run.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/landregels.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int C = 5;

class HandLand : public LandRun {
 protected:
  static void xlpe_c(lijst2& k) {
    xlpe_koper_op_c(k);
  }
  static void neem_melding(const char* begin) {
    ASSERT_EQ(test_presenter().meldingen.size(), 1u);
    EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith(QLatin1String(begin)))
        << test_presenter().meldingen[0].regel(0).toStdString();
    test_presenter().meldingen.clear();
  }
};

// 30 kW at cos 0.9 on 400 V, 20 m: Ib = 30000 / (sqrt 3 x 400 x 0.9) = 48.1 A, gG 50 A, I2 = 1.6 x 50 = 80 A.
//  - the Netherlands: Iz >= 80 / 1.45 = 55.2 A: 6 mm² (52 A) too little, 10 mm² (71 A);
//  - Japan: I2 at 10000 s, where a gG curve has flattened, no more than the 80 A of the hour and above
//    1.42 In = 71 A (the curve's upper edge beyond its conventional time lies near 1.5 In); Iz >= I2 / 1.25
//    then asks more than 8 mm² gives (10 mm² 71 A x 8 / 10 = 56.8 A): 14 mm², 96 A x 14 / 16 = 84 A.
// Back in the Netherlands every figure is that of the first run.
TEST_F(HandLand, JapanSizesOnI2Over125InItsOwnSizesAndLeavesNothingBehind) {
  const Runinvoer in{gG_D, 30, 0.9, 20, 0, 10, 5, [](lijst1&, lijst2& k, lijst5&) { xlpe_c(k); }};
  const Runuitkomst nl = bereken_volledig(in);
  ASSERT_FALSE(nl.afbreken);
  EXPECT_EQ(nl.In, 50);
  EXPECT_NEAR(nl.I2, 80, 1.0);
  EXPECT_EQ(nl.mm2, 10);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 71, 0.5);
  EXPECT_EQ(nl.keuze, kriterium_thermisch);

  kies_land(30);
  EXPECT_DOUBLE_EQ(factor_I2, 1.25);
  const Runuitkomst jp = bereken_volledig(in);
  ASSERT_FALSE(jp.afbreken);
  EXPECT_EQ(jp.In, 50);
  EXPECT_LE(jp.I2, 80 + 0.5);
  EXPECT_GT(jp.I2, 1.25 * 56.8);
  EXPECT_EQ(enkel_kabel.is_awg, systeem_japan);
  EXPECT_EQ(jp.mm2, 14);
  EXPECT_EQ(doorsnede_namen[enkel_kabel.doorsnedenr], QStringLiteral("14  "));
  const double Iz = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
  EXPECT_NEAR(Iz, 84, 0.5);
  EXPECT_GE(1.25 * Iz, jp.I2);

  kies_land(0);
  const Runuitkomst terug = bereken_volledig(in);
  ASSERT_FALSE(terug.afbreken);
  EXPECT_EQ(enkel_kabel.is_awg, systeem_mm2);
  zelfde(terug, nl);
}

// A distribution circuit in TN, 30 kW at cos 0.9 as above, 100 m, the drop limit at 8 % so that it does
// not decide; protective core of the phase size; supply 10 / 5 kA.
//  - the Netherlands: 5 s (IEC 60364-4-41, 411.3.2.3); 10 mm² on overload. Smallest loop current
//    0.95 x 230 / (0.0437 + 2 x 100 x 1.83e-3 x 1.275) = 428 A, above gG 50's Imax(5 s) of 250 A;
//  - Belgium: touch-safe, the touch voltage about U0 / 2 = 115 V with a core of the phase size, in the
//    shipped body condition (BB1) 0.2 s. The upper edge from the gates (0.1 s, 610 A) and (5 s, 250 A) gives
//    610 x (250 / 610)^(log 2 / log 50) = 521 A at 0.2 s: 10 mm² (428 A) too little; 16 mm² gives
//    0.95 x 230 / (0.0437 + 2 x 100 x 1.15e-3 x 1.275) = 648 A, above even Imax(0.1 s).
// Back in the Netherlands the 5 s and every figure of the first run return.
TEST_F(HandLand, BelgiumAsksTheTouchVoltageTimeOfADistributionCircuit) {
  const Runinvoer in{gG_D, 30, 0.9, 100, 8, 10, 5, [](lijst1&, lijst2& k, lijst5& v) {
                       xlpe_c(k);
                       v.is_eindgroep = eindgroep_niet;
                     }};
  const Runuitkomst nl = bereken_volledig(in);
  ASSERT_FALSE(nl.afbreken);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5.0);
  EXPECT_EQ(nl.mm2, 10);
  EXPECT_EQ(nl.keuze, kriterium_thermisch);
  EXPECT_GE(nl.Ikmin, 250);
  const double Zq = 0.95 * 230 / 5000;
  EXPECT_NEAR(nl.Ikmin, 0.95 * 230 / (Zq + 2 * 100 * 1.83e-3 * hand::heet(90)), 0.05 * 428);

  kies_land(11);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 1);
  const Runuitkomst be = bereken_volledig(in);
  ASSERT_FALSE(be.afbreken);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.2);
  EXPECT_NEAR(enkel_veiligheid.aanraak_veilig_spanning_berekend, 115, 10);
  EXPECT_EQ(be.mm2, 16);
  EXPECT_GE(be.Ikmin, enkel_veiligheid.Ikafschakel);
  EXPECT_NEAR(be.Ikmin, 0.95 * 230 / (Zq + 2 * 100 * 1.15e-3 * hand::heet(90)), 0.05 * 648);

  kies_land(0);
  const Runuitkomst terug = bereken_volledig(in);
  ASSERT_FALSE(terug.afbreken);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 2);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 5.0);
  zelfde(terug, nl);
}

// A project whose cable is restricted to BS 7671 opened while Japan was chosen: the input check moves the
// country to the UK, and the UK's fuse conventions come with it. 38 kW at cos 0.9: Ib = 60.9 A, gG 63 A,
// I2 = 1.6 x 63 = 100.8 A; Iz >= 100.8 / 1.45 = 69.5 A: 10 mm² (71 A). Japan's 1.25 would ask 80.6 A: 16 mm².
TEST_F(HandLand, TheInputCheckMovingTheCountryTakesThatCountrysFuseConventions) {
  const auto kabel = [](lijst2& k) {
    xlpe_c(k);
    k.is_awg = systeem_mm2;
    k.is_BS7671 = true;
  };
  kies_land(1);
  const Runuitkomst uk =
      bereken_volledig({gG_D, 38, 0.9, 20, 0, 10, 5, [&](lijst1&, lijst2& k, lijst5&) { kabel(k); }});
  ASSERT_FALSE(uk.afbreken);
  EXPECT_EQ(uk.In, 63);
  EXPECT_NEAR(uk.I2, 100.8, 1.5);
  EXPECT_EQ(uk.mm2, 10);

  kies_land(30);
  const Runuitkomst u = bereken_volledig({gG_D, 38, 0.9, 20, 0, 10, 5, [&](lijst1& c, lijst2& k, lijst5& v) {
                                            kabel(k);
                                            check_invoer(1, 0, QString(), c, k, enkel_kabel_route2, v,
                                                         enkel_veiligheid_serie, false, true);
                                          }});
  neem_melding("You have set limited to the BS 7671, but the country is not set to the UK.");
  EXPECT_EQ(land_index, 1);
  EXPECT_DOUBLE_EQ(factor_I2, 1.45);
  EXPECT_DOUBLE_EQ(conventionele_tijd, 3600.0);
  ASSERT_FALSE(u.afbreken);
  zelfde(u, uk);
}

// A Belgian domestic final circuit of 8.1 kW at cos 0.9 (Ib = 13.0 A) whose device is chosen at 125 % of the
// load (16.3 A): a 20 A device, 20 m of PVC copper clipped direct, a house connection of 3 / 1.5 kA. gG 20:
// I2 = 32 A, Iz >= 22.1 A, 2.5 mm² (24 A); B20: I2 = 1.45 x 20 = 29 A, Iz >= 20 A, 2.5 mm². Table 4.11 allows
// a 20 A breaker on 2.5 mm² but a fuse of 16 A at most, whatever the load; outside Belgium the table does not
// apply.
TEST_F(HandLand, BelgianDomesticTableBoundsTheDevicesRating) {
  struct Geval {
    int land, type;
    bool melding;
  } gevallen[] = {{11, gG_D, true}, {11, mcb_B, false}, {0, gG_D, false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "country " << g.land << ", type " << g.type);
    kies_land(g.land);
    const Runuitkomst u =
        bereken_volledig({g.type, 8.1, 0.9, 20, 0, 3, 1.5, [](lijst1&, lijst2& k, lijst5& v) {
                            zet_kabeltype(k, pvc_koper);
                            k.legwijze = C;
                            k.naast_elkaar = 1;
                            k.temp_amb = 30;
                            k.nul = 1;
                            k.aarde = 1;
                            v.is_eindgroep = eindgroep_vast;
                            v.prcnt80_is_nvt = 1.25;
                          }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, 8100 / (std::sqrt(3.0) * 400 * 0.9), 0.1);
    EXPECT_EQ(u.In, 20);
    EXPECT_EQ(u.mm2, 2.5);
    if (g.melding) {
      // Checked against IEC's tables in Belgium, whatever the language: no other country's standard named.
      ASSERT_EQ(test_presenter().meldingen.size(), 1u);
      for (int taal = 0; taal < 3; ++taal) {
        const QString t = test_presenter().meldingen[0].args.tekst[taal][0];
        EXPECT_TRUE(t.contains(QLatin1String("tabellen van de IEC 60364-5-52")) ||
                    t.contains(QLatin1String("tables of IEC 60364-5-52")) ||
                    t.contains(QLatin1String("tabellen der IEC 60364-5-52")))
            << t.toStdString();
      }
      neem_melding("The current value through the cable complies with the maximum current value tables");
    } else
      EXPECT_TRUE(test_presenter().meldingen.empty());
    getoond_melding_066 = 0;
  }
}

// A US charger of 9.6 kW at 240 V, cos 1: Ib = 40 A on a C40 (I2 = 58 A, 10 In = 400 A), XLPE copper single
// cores clipped direct with a protective conductor of the line size, 50 m, supply 10 / 5 kA at R/X 0.5.
//  - capacity: Iz >= 58 / 1.25 = 46.4 A: 10 AWG holds 40 A (NEC 310.16, 90 °C), 8 AWG 55 A;
//  - the fault to earth at 90 °C, stranded copper 1.02 x 0.017241 ohm mm²/m (ASTM B8): 8 AWG (8.367 mm²)
//    2.680 ohm/km, 6 AWG (13.30 mm²) 1.686 ohm/km, X 0.1 ohm/km; over 50 m out and back with the supply's
//    0.95 x 240 / 5000 ohm and the breaker's few milliohms (0 to 10): 0.95 x 120 / |Zq + Zc| = 377-389 A
//    on 8 AWG, below the 400 A; 6 AWG 555-582 A. Driven by 240 V, as if the load lay between a line and
//    an earthed neutral, 8 AWG would pass at 754-778 A. Elsewhere 240 V is a phase voltage (240/415 V).
TEST_F(HandLand, UsSplitPhaseLoadIsEarthedAtItsMidpoint) {
  using cplx = std::complex<double>;
  const auto R_90 = [](double mm2) { return 1.02 * 0.017241 / mm2 * hand::heet(90); };  // ohm/m
  const auto Ik_aarde = [](double U0, double R_m, double R_schakelaar) {
    const cplx lus(2 * 50 * R_m + R_schakelaar, 2 * 50 * 0.1e-3);
    return 0.95 * U0 / std::abs(hand::bron(0.95, 240, 5, 0.5) + lus);
  };
  EXPECT_LT(Ik_aarde(120, R_90(8.367), 0), 400);
  EXPECT_GT(Ik_aarde(240, R_90(8.367), 0.01), 750);
  const double laag = Ik_aarde(120, R_90(13.30), 0.01), hoog = Ik_aarde(120, R_90(13.30), 0);
  EXPECT_NEAR(laag, 555, 1);
  EXPECT_NEAR(hoog, 582, 1);

  kies_land(99);
  const Runuitkomst u = bereken_volledig({mcb_C, 9.6, 1.0, 50, 0, 10, 5, [](lijst1& c, lijst2& k, lijst5& v) {
                                            vul_doorsneden_tabel(systeem_awg);
                                            c.fasen_is_3 = false;
                                            c.Unet = 240;
                                            c.RX_is_standaard = false;
                                            c.RX = 0.5;
                                            v.is_eindgroep = eindgroep_los;
                                            zet_kabeltype(k, 1301);  // XLPE single cores in AWG
                                            k.is_awg = systeem_awg;
                                            k.een_aderig = true;
                                            k.legwijze = C;
                                            k.aarde = 1;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 40, 0.01);
  EXPECT_EQ(u.In, 40);
  EXPECT_NEAR(enkel_veiligheid.Ikafschakel, 400, 1);
  EXPECT_EQ(doorsnede_namen[enkel_kabel.doorsnedenr], QStringLiteral("(6)"));
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
  EXPECT_GE(enkel_circuit.kortsluitstroom_foutstroom, laag);
  EXPECT_LE(enkel_circuit.kortsluitstroom_foutstroom, hoog);
}

}  // namespace
