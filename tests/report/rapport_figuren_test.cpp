// The figures the report prints of a whole calculation run against those the run judged the cable on:
// the voltage drop of the diagram, the short-circuit level of a generator (IEC 60909-0, 6.6.1), the
// supply's R/X and the current capacity of a cable on two routes.
#include <cmath>
#include <complex>

#include "app/berekening.h"
#include "engine/kortsluitstromen.h"
#include "engine/voedingsimpedantie.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "report/voedingspunt.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

// Catalogue entry of the shipped List_protectiontypes.dat: gG fuse, NH.
constexpr int gG_NH = 12;
const double U0 = 400 / std::sqrt(3.0);

class RapportFiguren : public RapportRun {
 protected:

  static void zet_circuit(int circuit, double kW, double cosphi, double L) {
    RapportRun::zet_circuit(circuit, veiligheidstypen.serienr[gG_NH], kW, cosphi, L);
  }
};

}  // namespace

// 30 kW at cos 0.85 (Ib = 30 kW / (√3 400 V 0.85) = 50.9 A) on 10 mm² copper, the second route as the
// first. IEC 60364-5-52 Annex G: u = √3 Ib (R cos φ + X sin φ) / U with R = 1.83 Ω/km (IEC 60228 class 2,
// 20 °C) x (1 + 0.00393 (θ - 20)) at the conductor temperature the losses name and X ≈ 0.08 Ω/km: at
// 61 °C 2.45 % over 60 m, 3.67 % over 60 + 30 m. The diagram prints the drop the summary and the losses
// print, not "n/a".
TEST_F(RapportFiguren, DiagramPrintsTheVoltageDropOfTheRun) {
  const struct {
    double L2;  // length of the second route, 0 for none
    const char* dU;
  } gevallen[] = {{0, "2.4"}, {30, "3.7"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.L2);
    SetUp();
    zet_circuit(circuit_statisch_kw, 30, 0.85, 60);
    if (g.L2 > 0) {
      enkel_kabel.dubbele_legwijze = true;
      enkel_kabel_route2 = enkel_kabel;
      enkel_kabel_route2.lengte = g.L2;
    }
    const QStringList r = bereken_en_druk_af();
    ASSERT_EQ(waarde(r, "Cross Section  "), QStringLiteral("5x10 mm²"));
    // Both routes at the same temperature ("61/61").
    const double theta = getal(waarde(r, "  Voltage loss is calculated at").section(QLatin1Char('/'), 0, 0));
    const double Ib = 30e3 / (std::sqrt(3.0) * 400 * 0.85);
    const double R = 1.83e-3 * (1 + 0.00393 * (theta - 20)) * (60 + g.L2), X = 0.08e-3 * (60 + g.L2);
    const double du = std::sqrt(3.0) * Ib * (R * 0.85 + X * std::sqrt(1 - 0.85 * 0.85)) / 400 * 100;
    EXPECT_NEAR(du, getal(g.dU), 0.06);
    EXPECT_EQ(rij(r, "         │     dU"), QStringLiteral("         │     dU=") + g.dU + QLatin1Char('%'));
    EXPECT_EQ(waarde(r, "Voltagedrop  "), QString::fromLatin1(g.dU) + QStringLiteral(" %"));
    EXPECT_EQ(waarde(r, "Voltagedrop cable at design current"),
              QString::fromLatin1(g.dU) + QStringLiteral("   %"));
  }
}

// A 50 kVA generator (40 kW at cos φ 0.8) of X"d 0.384 Ω (x"d = 0.384 x 50 kVA / 400² = 12 %), R/X
// 0.12893 x 0.99921^(40 / 0.85) = 0.1242: |ZG| = 0.38695 Ω and U0 / |ZG| = 596.8 A, the level the run
// hands over. IEC 60909-0, 6.6.1: KG = Un / UrG x cmax / (1 + x"d sin φrG) = 1.1 / (1 + 0.12 x 0.6),
// I"k = cmax U0 / (KG |ZG|) = 1.072 U0 / |ZG| = 639.8 A, the largest current at the generator. The
// supply rows and the diagram print 0.64 kA as the maximum. Before: 0.60 for both. The minimum is the
// current the generator keeps up, 3 IrG = 3 x 50 kVA / (sqrt 3 x 400 V) = 216.5 A (0.95 U0 / |ZG| =
// 567 A decays to it), which no gG fuse of its current clears within 5 s: a short-time delayed breaker
// set at 2 In (IEC 60947-2) protects it.
TEST_F(RapportFiguren, GeneratorSupplyPrintsItsMaximumWithKG) {
  zet_circuit(circuit_generator, 40, 0.8, 60);
  enkel_circuit.generatorXd_door_programma_berekend = false;
  enkel_circuit.generatorXd = 0.384;
  lijst5& v = enkel_veiligheid;
  for (int i = 1; i <= max_veiligheidtypen; ++i)
    if (veiligheidstypen.serienr[i] == 2600) v.veiligheidtype_volgnr = i;  // short-time delayed breaker
  v.veiligheidtype_serienr = 2600;
  v.limiterend = 0;
  v.magnetische_instelling = 2;
  v.automaat_tolerantie_magnetisch = 0;
  v.Tr_timeshift = 0.1;
  v.magnvertraagd = true;
  v.instantaneous = 0;
  const QStringList r = bereken_en_druk_af();
  const double rx = 0.12893368165018 * std::pow(0.999208331983272, 40 / 0.85);
  const double ZG = 0.384 * std::sqrt(1 + rx * rx);
  EXPECT_NEAR(U0 / ZG, 596.8, 0.05);
  const double KG = 1.0 * 1.1 / (1 + 0.12 * 0.6);
  const double Ik_max = 1.1 * U0 / (KG * ZG);
  EXPECT_NEAR(Ik_max, 639.8, 0.05);

  EXPECT_EQ(waarde(r, "Generator x'd"), QStringLiteral("12.0   %"));
  EXPECT_EQ(waarde(r, "Short circuit power mains (max-min)"), QStringLiteral("0.64 - 0.22   [kA]"));
  EXPECT_EQ(waarde(r, "User entered short circuit power"), QStringLiteral("(feeding point) 0.22-0.64   [kA]"));
  EXPECT_EQ(rij(r, "   0."), QStringLiteral("   0.64 kA"));
  // The largest current the run finds at the device is phase to earth, the generator's Z(0) taken as
  // nothing: 3/2 of that maximum (√3 c U / |2 Z(1)|), less the device's own resistance.
  double R = 0, X = 0;
  const double Ik_automaat = bereken_kortsluitstroom_automaat(1, 0, 0, 0, R, X, 0, enkel_circuit, enkel_kabel,
                                                              enkel_veiligheid, true, true, 1);
  EXPECT_NEAR(Ik_automaat, 1.5 * Ik_max, 0.01 * Ik_max);
}

// The supply's R/X is the ratio into which the short-circuit calculation splits the supply's impedance
// for the largest currents: with the program's proposal (an R/X of 0 is one) that of a network feeder of
// unknown resistance, 0.1 (IEC 60909-0, 6.2), at any level (the proposal by level, 0.7 at 10 kA and 0.3
// at 30 kA, is left to the smallest currents); a user's R/X is printed as given. Before: the record's 0.0
// for every proposal, then the proposal by level.
TEST_F(RapportFiguren, SupplyRXIsTheRatioOfTheShortCircuitCalculation) {
  const struct {
    double max_kA, RX;
    bool standaard;
    const char* rij;
  } gevallen[] = {{10, 0, true, "R/X main supply (program proposal)       :                 0.10"},
                  {30, 0, true, "R/X main supply (program proposal)       :                 0.10"},
                  {30, 0, false, "R/X main supply (program proposal)       :                 0.10"},
                  {10, 0.25, false, "R/X main supply (user-specified)         :                 0.25"}};
  const std::array<QString, 6> kop = {QStringLiteral("VOEDINGSPUNT"),  QStringLiteral("FEEDING POINT"),
                                      QStringLiteral("EINSPEISUNG"),   QStringLiteral("POINT"),
                                      QStringLiteral("FEEDING POINT"), QStringLiteral("ПУНКТ")};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.rij);
    zet_circuit(circuit_statisch_kw, 30, 0.85, 60);
    lijst1& c = enkel_circuit;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = g.max_kA;
    c.RX = g.RX;
    c.RX_is_standaard = g.standaard;
    print_voedingspunt(1, 0, QString(), c, enkel_kabel, enkel_veiligheid, kop, false, true);
    const QStringList r = neem_regels();
    EXPECT_EQ(rij(r, "R/X main supply"), QString::fromLatin1(g.rij));
    // The supply impedance of the largest currents.
    double R = 0, X = 0, du = 0, rx = 0, R_bron = 0, X_bron = 0;
    bool rx_std = false, afbreken = false;
    lijst1 kopie = c;
    bereken_voedingsimpedantie(1, 0, QString(), 0, 0, false, true, R, X, kopie, enkel_kabel, enkel_veiligheid,
                               du, du, du, du, du, du, du, du, du, rx_std, rx, false, false, true, afbreken,
                               &R_bron, &X_bron);
    ASSERT_FALSE(afbreken);
    EXPECT_NEAR(R_bron / X_bron, getal(waarde(r, "R/X main supply")), 0.005);
  }
}

// Route 1 on a tray at 30 °C, route 2 the same at 55 °C. IEC 60364-5-52 Table B.52.5, method C, copper
// XLPE, three loaded conductors: 16 mm² carries 96 A; at 55 °C the factor sqrt((90 - 55) / (90 - 30)) =
// 0.764 of B.52.14 leaves 73.3 A, and the cable carries no more than that route does: I2 = 1.45 x 69.5 A
// = 101 A ≤ 1.45 x 73.3 A, where 10 mm² (71 x 0.764 = 54 A) would not do. Before: the 96 A of route 1.
TEST_F(RapportFiguren, CableOnTwoRoutesPrintsTheCapacityOfTheWeakerRoute) {
  zet_circuit(circuit_statisch_kw, 30, 0.85, 60);
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel_route2 = enkel_kabel;
  enkel_kabel_route2.lengte = 30;
  enkel_kabel_route2.temp_amb = 55;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section  "), QStringLiteral("5x16 mm²"));
  const double Iz = 96 * std::sqrt((90.0 - 55) / (90 - 30));
  EXPECT_NEAR(Iz, 73.3, 0.05);
  EXPECT_EQ(waarde(r, "Current max. allowed (Iz)"), QStringLiteral("73   [A]"));
  // Both routes at 30 °C: the table's 96 A.
  SetUp();
  zet_circuit(circuit_statisch_kw, 30, 0.85, 60);
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel_route2 = enkel_kabel;
  enkel_kabel_route2.lengte = 30;
  enkel_kabel.doorsnedemin_gekozen = doorsnede_nr(16);
  const QStringList r2 = bereken_en_druk_af();
  ASSERT_EQ(waarde(r2, "Cross Section  "), QStringLiteral("5x16 mm²"));
  EXPECT_EQ(waarde(r2, "Current max. allowed (Iz)"), QStringLiteral("96   [A]"));
}

// A run without short-circuit calculation has no fault current: the diagram leaves the line of the
// largest current empty, as the supply rows say "n/a". Before: "Ik max = 0.0 kA".
TEST_F(RapportFiguren, DiagramShowsNoFaultCurrentWhereNoneWasCalculated) {
  zet_circuit(circuit_statisch_kw, 30, 0.85, 60);
  enkel_circuit.doeGeenKortsluitberekening = true;
  const QStringList r = bereken_en_druk_af();
  EXPECT_EQ(waarde(r, "Short circuit power mains (max-min)"), QStringLiteral("n/a"));
  EXPECT_EQ(rij(r, "         │  Ik"), QStringLiteral("<none>"));
  EXPECT_TRUE(r.contains(QStringLiteral("         │  ")));
}

// A supply linked to a transformer calculation that gave no impedances (a link read from a project file)
// runs on its stated currents, and the report says so: the stated 10 / 5 kA and the supply's R/X, not a
// transformer of the report's estimate with "R/X transformer: n/a". With both impedance pairs given the
// transformer rows stay.
TEST_F(RapportFiguren, AnEmptyTransformerLinkPrintsTheStatedSupply) {
  const std::array<QString, 6> kop = {QStringLiteral("VOEDINGSPUNT"),  QStringLiteral("FEEDING POINT"),
                                      QStringLiteral("EINSPEISUNG"),   QStringLiteral("POINT"),
                                      QStringLiteral("FEEDING POINT"), QStringLiteral("ПУНКТ")};
  zet_circuit(circuit_statisch_kw, 30, 0.85, 60);
  lijst1& c = enkel_circuit;
  c.keuze_kortsluitvermogen_voeding = 2;
  c.RX = 0.25;
  c.RX_is_standaard = false;
  voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
  print_voedingspunt(1, 0, QString(), c, enkel_kabel, enkel_veiligheid, kop, true, true);
  QStringList r = neem_regels();
  EXPECT_EQ(waarde(r, "Short circuit power mains (max-min)"), QStringLiteral("10.0 - 5.0   [kA]"));
  EXPECT_EQ(rij(r, "R/X main supply"),
            QStringLiteral("R/X main supply (user-specified)         :                 0.25"));
  EXPECT_EQ(rij(r, "R/X transformer"), QStringLiteral("<none>"));

  voeding_R = 0.004, voeding_X = 0.015, voeding_R_b = 0.003, voeding_X_b = 0.012;
  enkel_veiligheid.kortsluitvastheid_automaat = 10000;
  enkel_veiligheid.kortsluitvastheid_automaat_R = 0.003;
  enkel_veiligheid.kortsluitvastheid_automaat_X = 0.012;
  print_voedingspunt(1, 0, QString(), c, enkel_kabel, enkel_veiligheid, kop, true, true);
  r = neem_regels();
  voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
  EXPECT_EQ(waarde(r, "Short circuit power mains (max-min)"), QStringLiteral("<none>"));
  EXPECT_EQ(waarde(r, "Transformer size"), QStringLiteral("630   [kVA]"));
  EXPECT_NEAR(getal(waarde(r, "R/X (transformer mains)")), 0.004 / 0.015, 0.005);
}

// An extra supply cable of 50 m, 16 mm² copper, between the stated 10 kA supply (its R/X left to the
// program) and the device: the report shows the current at the device, not "0.0". IEC 60909-0 with c max
// 1.1: Zq = 1.1 U0 / 10 kA = 0.025403 ohm, R/X 0.1 (6.2): 0.0025277 + j0.025277; the cable at 20 °C:
// 50 m x 1.15 ohm/km = 0.0575 ohm and about 0.08 ohm/km x 50 m = 0.004 ohm;
// 1.1 U0 / |0.06003 + j0.02928| = 3804 A.
TEST_F(RapportFiguren, AnExtraSupplyCablePrintsTheCurrentAtTheDevice) {
  zet_circuit(circuit_statisch_kw, 30, 0.85, 60);
  lijst514& e = enkel_veiligheid.extrakabel[1];
  e.lengte = 50;
  e.doorsnedenr = doorsnede_nr(16);
  e.parallel = 1;
  e.nul = 1;
  e.cu_ipv_al = true;
  e.adertemp = 70;
  const QStringList r = bereken_en_druk_af();
  const double Ik = 1.1 * U0 / std::abs(std::complex<double>(0.0025277 + 0.0575, 0.025277 + 0.004));
  EXPECT_NEAR(Ik, 3804, 1);
  EXPECT_NEAR(getal(waarde(r, "Short circuit at cable connection point")), Ik / 1000, 0.08);
}
