// Parallel cables, a cable on two routes and a generator as the supply run whole with their printout, the
// report's figures against a hand calculation: n cables each carry Ib / n and I2 / n against their own Iz
// with the grouping of all of them (IEC 60364-5-52 B.52.12, B.52.17, B.52.18, B.52.21), θ = θa + (θmax -
// θa)(I / Iz)², the drop of Annex G, the fault currents of IEC 60909-0 and k²S² of IEC 60364-4-43 per cable.
#include <cmath>
#include <complex>

#include "app/berekening.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

constexpr int gG_NH = 12;
const double wortel3 = std::sqrt(3.0);
const double U0 = 400 / wortel3;

class RapportParallel : public RapportRun {
 protected:
  static void zet_kabeltype(lijst2& k, int serienr) {
    k.kabeltype_serienr = serienr;
    kabeltype_serienr_naar_volgnr(1, 0, QString(), k, false);
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
  }
  static void op_goot(lijst2& k) {
    zet_kabeltype(k, 100);
    k.legwijze = legwijze_EF;
    k.een_aderig = false;
    k.configuratie = 4;
    k.naast_elkaar = 1;
    k.onderlinge_afstand = 0;
    k.platvlakgelegd = k.vertikaalgelegd = false;
    k.aantalbanen_eronder = k.aantalbanen_ernaast = 0;
    k.aantalbanen_eronder_afstandmeerminder = k.aantalbanen_ernaast_afstandmeerminder = 0;
    k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    k.temp_amb = 30;
    k.nul = 1;
    k.aarde = 1;
  }
  static void zet_voeding(double max_kA, double min_kA, double rx) {
    lijst1& c = enkel_circuit;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = max_kA;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = min_kA;
    c.RX_is_standaard = false;
    c.RX = rx;
  }
  // The supply of IEC 60909-0: c U0 / I"k split at its R/X.
  static std::complex<double> bron(double c, double kA, double rx) {
    const double Z = c * U0 / (kA * 1000);
    const double X = Z / std::sqrt(1 + rx * rx);
    return {rx * X, X};
  }
  // The values of every line that starts with `label`, in the order printed (route 1, then route 2).
  static QStringList waarden(const QStringList& regels, const QString& label) {
    QStringList uit;
    for (const QString& t : regels)
      if (t.startsWith(label)) uit << t.mid(t.indexOf(QLatin1Char(':')) + 1).trimmed();
    return uit;
  }
};

}  // namespace

// 200 kW at cos 0.9: Ib = 320.75 A, gG 355, I2 = 1.6 In = 568 A; three XLPE copper multicore cables of
// 50 mm² side by side on a perforated tray (the user asks two more than one), 100 m, supply 20 / 10 kA at
// R/X 0.5. Each carries 192 x 0.82 = 157.4 A (B.52.12 E, B.52.17 item 4, three cables): printed "3 x 157",
// not the total. At Ib / 3 = 106.9 A: θ = 30 + 60 (106.9 / 157.4)² = 57.7 °C; at I2 / 3 = 189.3 A: 116.8 °C.
// Drop: √3 x 106.9 A x 0.1 km (0.387 x 1.148 x 0.9 + 0.0733 x 0.436) / 400 V = 2.0 %. Largest at the end
// at c 1.1, the three in parallel at 20 °C: 1.1 U0 / |Zq + 0.1 km (0.387 + j0.0733) / 3| = 10.97 kA; the
// smallest at c 0.95 where a fault on one cable fed from both ends is weakest (3/4 of the length, 0.375 of
// one cable's loop at 90 °C): 4.13 kA. Each cable withstands 143² x 50² = 5.1E+7 A²s.
TEST_F(RapportParallel, ThreeMulticoreCablesOnATray) {
  zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 200, 0.9, 100);
  zet_voeding(20, 10, 0.5);
  op_goot(enkel_kabel);
  enkel_kabel.parallel_plus = 2;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section (incl. parallel)"), QStringLiteral("3x(5x50) mm²"));
  EXPECT_EQ(getal(waarde(r, "Cables parallel")), 3);
  EXPECT_EQ(getal(waarde(r, "Cable distance")), 100);
  EXPECT_EQ(getal(waarde(r, "Cable length (total)")), 300);
  EXPECT_EQ(getal(waarde(r, "Nominal current (In)")), 355);
  EXPECT_NEAR(getal(waarde(r, "Tripping value overload I2  ")), 568, 0.5);
  const double Iz = 192 * 0.82, I = 200e3 / (wortel3 * 400 * 0.9) / 3;
  EXPECT_EQ(waarde(r, "Current max. allowed (Iz)"), QStringLiteral("3 x 157   [A]"));
  const double T = 30 + 60 * std::pow(I / Iz, 2);
  EXPECT_NEAR(getal(waarde(r, "Temperature conductor")), T, 0.6);
  EXPECT_NEAR(getal(waarde(r, "Conductor temperature at overload")), 30 + 60 * std::pow(568 / 3.0 / Iz, 2),
              0.6);
  const double du =
      wortel3 * I * 0.1 * (0.387 * (1 + 0.00393 * (T - 20)) * 0.9 + 0.0733 * std::sqrt(0.19)) / 400;
  EXPECT_NEAR(getal(waarde(r, "Voltagedrop cable at design current")), 100 * du, 0.05);
  const std::complex<double> Zc(0.387e-3, 0.0733e-3);
  const double Ikmax = 1.1 * U0 / std::abs(bron(1.1, 20, 0.5) + 100.0 * Zc / 3.0);
  const std::complex<double> lus(2 * 100 * 0.387e-3 * (1 + 0.00393 * 70), 2 * 100 * 0.0733e-3);
  const double Ikmin = 0.95 * U0 / std::abs(bron(0.95, 10, 0.5) + 0.375 * lus);
  EXPECT_NEAR(Ikmax, 10970, 10);
  EXPECT_NEAR(Ikmin, 4130, 10);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), Ikmax / 1000, 0.1);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current minimum")), Ikmin / 1000, 0.05);
  EXPECT_EQ(waarde(r, "Short circuit strength thermal (434.5.2)"), QStringLiteral("5.1E+7   A²s"));
  EXPECT_EQ(waarde(r, "Cable pass energy at 0-1 sec"), QStringLiteral("51   [MA²s]"));
}

// 300 kW at cos 0.9: Ib = 481.1 A, gG 500, I2 = 800 A, 551.7 A over the circuits; XLPE copper single
// cores in trefoil on a ladder, 185 mm² at most, 100 m, a PEN core beside each set, supply 20 / 10 kA at
// R/X 0.2. One 185 mm² circuit carries 510 A (B.52.12 F trefoil): too little. Two trefoil circuits touching
// (B.52.17 item 5, on a ladder: 0.87; B.52.21's touching rows are flat): 95 mm² at 328 x 0.87 = 285.4 A each
// (571 A), where 70 mm² gives 268 x 0.87 = 233 A (466 A). θ = 30 + 60 (240.5 / 285.4)² = 72.6 °C, at I2 / 2:
// 147.9 °C; k²S² = 143² x 95² = 1.8E+8 A²s per circuit. Faults: 95 mm² 0.193 Ω/km at 20 °C, trefoil touching
// through the IEC 60502-1 walls (De 16.1 mm, d 11.0 mm) X = ω 2·10⁻⁷ (0.25 + ln(2 De / d)) = 0.0833 Ω/km. The
// largest at the end, the two in parallel: 1.1 U0 / |Zq(20 kA) + 0.1 km (0.193 + j0.0833) / 2| = 12.3 kA; the
// smallest at the far end (the weakest place of two cables), line and PEN at 90 °C, both sets in parallel:
// 0.95 U0 / |Zq(10 kA) + 0.1 km (0.193 x 1.2751 + j0.0833)| = 5.28 kA.
TEST_F(RapportParallel, TwoCircuitsOfSingleCoresInTrefoil) {
  zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 300, 0.9, 100);
  zet_voeding(20, 10, 0.2);
  op_goot(enkel_kabel);
  enkel_kabel.een_aderig = true;
  enkel_kabel.configuratie = 5;
  enkel_kabel.nul = 0;
  enkel_kabel.extraAardedraadweerstand_R = 0;
  enkel_kabel.doorsnedemax_gekozen = doorsnede_nr(185);
  enkel_veiligheid.limiterend = 0;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section (incl. parallel)"), QStringLiteral("2x3x95+2x95 mm²"));
  EXPECT_EQ(waarde(r, "Cores in triangle or flat"), QStringLiteral("trefoil"));
  EXPECT_EQ(waarde(r, "Current max. allowed (Iz)"), QStringLiteral("2 x 285   [A]"));
  EXPECT_LT(2 * 268 * 0.87, 800 / 1.45);
  const double I = 300e3 / (wortel3 * 400 * 0.9) / 2;
  EXPECT_NEAR(getal(waarde(r, "Temperature conductor")), 30 + 60 * std::pow(I / 285.36, 2), 0.6);
  EXPECT_NEAR(getal(waarde(r, "Conductor temperature at overload")), 30 + 60 * std::pow(400 / 285.36, 2),
              0.6);
  EXPECT_EQ(waarde(r, "Short circuit strength thermal (434.5.2)"), QStringLiteral("1.8E+8   A²s"));
  const std::complex<double> Zc(0.193e-3, 0.0833e-3);
  const double Ikmax = 1.1 * U0 / std::abs(bron(1.1, 20, 0.2) + 100.0 * Zc / 2.0);
  const double Ikmin =
      0.95 * U0 / std::abs(bron(0.95, 10, 0.2) + 100.0 * std::complex<double>(0.193e-3 * 1.2751, 0.0833e-3));
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), Ikmax / 1000, 0.1);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current minimum")), Ikmin / 1000, 0.1);
}

// The 200 kW circuit of gG 355 on a tray (240 m, 150 mm² at most) and then 100 m direct in the ground
// (20 °C, 2.5 K·m/W, 0.7 m). On the tray one 150 mm² carries 399 A; in the ground 287 A is too little, so
// two: touching in the ground 287 x 0.75 = 215.3 A each (B.52.18), on the tray 399 x 0.88 = 351.1 A
// (B.52.17 item 4). The ground route decides: "2 x 215" and the reason names it. Each route at its own
// temperature: tray 30 + 60 (160.4 / 351.1)² = 42.5 °C, ground 20 + 70 (160.4 / 215.3)² = 58.9 °C; at I2 / 2
// = 284 A 69.2 and 141.8 °C. The drop over both, per cable: √3 x 160.4 A (R 0.124 Ω/km at each route's θ x
// 0.9 + 0.072 Ω/km x 0.34 km x 0.436) / 400 V = 3.7 %; the distance 340 m.
TEST_F(RapportParallel, TwoRoutesTheGroundDecides) {
  zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 200, 0.9, 240);
  zet_voeding(20, 10, 0.5);
  op_goot(enkel_kabel);
  enkel_kabel.doorsnedemax_gekozen = doorsnede_nr(150);
  enkel_kabel.dubbele_legwijze = true;
  lijst2& k2 = enkel_kabel_route2;
  k2 = enkel_kabel;
  k2.lengte = 100;
  k2.legwijze = legwijze_D_grond;
  k2.grondkabel_is_in_buis = k2.meerderebuizenindegrond = false;
  k2.temp_amb = 20;
  k2.grondweerstand_d = 2.5;
  k2.grondkabeldiepte = 0.7;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section (incl. parallel)"), QStringLiteral("2x(5x150) mm²"));
  EXPECT_EQ(getal(waarde(r, "Cable distance")), 340);
  EXPECT_EQ(waarde(r, "Current max. allowed (Iz)"), QStringLiteral("2 x 215   [A]"));
  EXPECT_TRUE(waarde(r, "The cross section was selected based on").contains(QStringLiteral("(in ground)")));
  EXPECT_EQ(waarden(r, " Raceway"),
            QStringList({QStringLiteral("EF) in the air"), QStringLiteral("D) in the ground")}));
  EXPECT_EQ(waarden(r, " Length"), QStringList({QStringLiteral("240   [m]"), QStringLiteral("100   [m]")}));
  const double I = 200e3 / (wortel3 * 400 * 0.9) / 2;
  const double T1 = 30 + 60 * std::pow(I / 351.1, 2), T2 = 20 + 70 * std::pow(I / 215.3, 2);
  const QStringList T = waarden(r, " Temperature conductor");
  ASSERT_EQ(T.size(), 2);
  EXPECT_NEAR(getal(T[0]), T1, 0.6);
  EXPECT_NEAR(getal(T[1]), T2, 0.6);
  const QStringList T_over = waarden(r, " Conductor temperature at overload");
  ASSERT_EQ(T_over.size(), 2);
  EXPECT_NEAR(getal(T_over[0]), 30 + 60 * std::pow(284 / 351.1, 2), 0.6);
  EXPECT_NEAR(getal(T_over[1]), 20 + 70 * std::pow(284 / 215.3, 2), 0.6);
  const double R = 0.124 * (0.24 * (1 + 0.00393 * (T1 - 20)) + 0.1 * (1 + 0.00393 * (T2 - 20)));
  const double du = wortel3 * I * (R * 0.9 + 0.072 * 0.34 * std::sqrt(0.19)) / 400 * 100;
  EXPECT_NEAR(du, 3.66, 0.02);
  EXPECT_NEAR(getal(waarde(r, "Voltagedrop cable at design current")), du, 0.06);
  // Faults over both routes, the two cables in parallel: the largest at 20 °C, 1.1 U0 / |Zq(20 kA) + 0.34 km
  // (0.124 + j0.072) / 2| = 7.12 kA; the smallest at the far end (the weakest place of two), line and
  // protective core at 90 °C: 0.95 U0 / |Zq(10 kA) + 0.34 km (0.124 x 1.2751 + j0.072)| = 2.84 kA.
  const double Ikmax =
      1.1 * U0 / std::abs(bron(1.1, 20, 0.5) + 0.34 * std::complex<double>(0.124, 0.072) / 2.0);
  const double Ikmin =
      0.95 * U0 / std::abs(bron(0.95, 10, 0.5) + 0.34 * std::complex<double>(0.124 * 1.2751, 0.072));
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), Ikmax / 1000, 0.1);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current minimum")), Ikmin / 1000, 0.1);
}

// A 250 kVA generator (200 kW at cos 0.8) of X"d 0.0768 Ω (x"d = 0.0768 x 250 kVA / 400² = 12 %), R/X
// 0.12893 x 0.99921^(200 / 0.85) = 0.1070: |ZG| = 0.07724 Ω. The largest at its terminals with KG (IEC
// 60909-0, 6.6.1), 1.1 / (1 + 0.12 x 0.6): 1.1 U0 / (1.0261 |ZG|) = 3205 A, three-phase, in the supply rows
// and in the arc-flash section (an arc burns between the phases). The smallest is the sustained 3 IrG = 3 x
// 360.8 = 1082.5 A. At the end of 50 m of 150 mm² (0.124 + j0.072 Ω/km at 20 °C) the largest is phase to
// earth with the generator's Z(0) taken as nothing, 1.1 U0 / |2/3 KG ZG + 2 Zc| = 4.07 kA; the three-phase
// one 1.1 U0 / |KG ZG + Zc| = 3.04 kA, the arc flash's current there.
TEST_F(RapportParallel, GeneratorSupply) {
  zet_circuit(circuit_generator, 2600, 200, 0.8, 50);
  enkel_circuit.generatorXd_door_programma_berekend = false;
  enkel_circuit.generatorXd = 0.0768;
  op_goot(enkel_kabel);
  lijst5& v = enkel_veiligheid;  // a short-time delayed breaker set at 2 In: 3 IrG clears it
  v.limiterend = 0;
  v.magnetische_instelling = 2;
  v.automaat_tolerantie_magnetisch = 0;
  v.Tr_timeshift = 0.1;
  v.magnvertraagd = true;
  v.instantaneous = 0;
  vlamboog_gegevens[1].printen = true;
  vlamboog_gegevens[1].werkafstand = 46;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section  "), QStringLiteral("5x150 mm²"));
  const double rx = 0.12893368165018 * std::pow(0.999208331983272, 200 / 0.85);
  const std::complex<double> ZG(rx * 0.0768, 0.0768);
  const double KG = 1.1 / (1 + 0.12 * 0.6);  // Un / UrG x cmax / (1 + x"d sin φrG)
  const std::complex<double> ZK = KG * ZG;
  const double Ik3 = 1.1 * U0 / std::abs(ZK);
  EXPECT_NEAR(Ik3, 3205, 5);
  EXPECT_EQ(waarde(r, "Generator x'd"), QStringLiteral("12.0   %"));
  EXPECT_EQ(waarde(r, "Short circuit power mains (max-min)"), QStringLiteral("3.2 - 1.08   [kA]"));
  EXPECT_NEAR(3 * 250e3 / (wortel3 * 400), 1082.5, 0.1);
  // The arc flash before the device and at the end of the cable: three-phase.
  EXPECT_EQ(waarden(r, "Ik  "), QStringList({QStringLiteral("3.2   [kA]"), QStringLiteral("3.0   [kA]")}));
  const std::complex<double> Zc(0.124 * 0.05, 0.072 * 0.05);
  const double Ik1_eind = 1.1 * U0 / std::abs(2.0 / 3.0 * ZK + 2.0 * Zc);
  const double Ik3_eind = 1.1 * U0 / std::abs(ZK + Zc);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), Ik1_eind / 1000, 0.1);
  EXPECT_NEAR(getal(waarde(r, "Largest s.c. asymmetric 1 phase")), Ik1_eind / 1000, 0.1);
  EXPECT_NEAR(getal(waarde(r, "Largest short-circuit symmetric")), Ik3_eind / 1000, 0.1);
}
