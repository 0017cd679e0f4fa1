// The further results of a calculated circuit: checked against values worked by hand for one circuit,
// the impedance page's capacitance and charging current, and the economic inputs.
#include "app/meer_resultaten.h"

#include <cmath>

#include "app/berekening.h"
#include "app/rekenweergave.h"
#include "common/getallen.h"
#include "common/wiskunde.h"
#include "engine/impedantie.h"
#include "kabelu1_testomgeving.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"

namespace {

class MeerResultaten : public BerekeningTest {
 protected:
  void SetUp() override {
    BerekeningTest::SetUp();
    lijst1& c = enkel_circuit;
    c.werkelijke_werktuig_belasting = 80;
    c.bedrijfs_uren = 4000;
    c.bedrijfs_uren_jaren = 20;
    kwh_tarief = 0.25;
    co2_kg_per_kwh = 0.4;
  }
  static QString meer(const char* naam) { return rekenweergave.tekst_meer(naam); }
  static QString F(double x, bool exponent, bool afronden) { return formatteer_waarde(x, exponent, afronden, 0, 1); }
};

// 30 kW at 400 V, cos 0.9, 80 m of copper XLPE in air: 10 mm², 1.83 ohm/km at 20 °C (IEC 60228,
// class 2), taken to its operating temperature with alpha 0.00393; true load 80 %, 4000 h a year at
// 0.25 a kWh for 20 years, 0.4 kg CO2 a kWh.
TEST_F(MeerResultaten, OneCircuitAgainstValuesWorkedByHand) {
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  const lijst2& k = enkel_kabel;
  ASSERT_DOUBLE_EQ(doorsneden[k.doorsnedenr], 10.0);
  ASSERT_EQ(k.parallel, 1);
  const double Ib = 30000 / (std::sqrt(3.0) * 400 * 0.9);
  const double R = 1.83e-3 * (1 + 0.00393 * (k.kbl_adertemp - 20)) * 80;
  EXPECT_NEAR(k.kbl_R, R, R * 0.002);
  const double P = std::pow(Ib * 0.8, 2) * R * 3;
  const double kosten = P * 4000 * 0.25 / 1000;
  const double du = std::sqrt(3.0) * Ib * (R * 0.9 + k.kbl_XL * std::sin(std::acos(0.9))) / 400 * 100;

  EXPECT_EQ(meer("E_In"), F(Ib, true, false));
  EXPECT_EQ(meer("E_resultaat_stroom_in"), F(Ib, true, false));
  EXPECT_EQ(meer("E_kW"), F(30, true, false));
  EXPECT_EQ(meer("E_kVA"), F(30 / 0.9, true, false));
  EXPECT_EQ(meer("E_cosinus"), F(0.9, true, false));
  EXPECT_EQ(meer("E_resultaat_du_kabel"), F(du, true, false));
  EXPECT_EQ(meer("E_W_loss"), F(P, false, true));
  EXPECT_EQ(meer("E_kwh_loss"), F(P / 1000 * 4000, false, true));
  // Costs unrounded, within the hand-worked resistance's margin.
  EXPECT_NEAR(meer("E_f_loss").trimmed().toDouble(), kosten, kosten * 0.002);
  EXPECT_NEAR(meer("E_f_loss_years").trimmed().toDouble(), kosten * 20, kosten * 20 * 0.002);
  EXPECT_EQ(meer("E_CO2footprint"), F(P / 1000 * 4000 * 0.4 / 1000, false, false));
  // Five conductors of 10 mm² copper (8.96 kg/dm³) in one metre.
  EXPECT_EQ(meer("E_kabelgewicht"), F(5 * 10 * 8.96e-3, true, true));
  EXPECT_EQ(meer("E_R"), formatteer_waarde(R * 1000, true, true, 0, 1));
  EXPECT_EQ(meer("Label51"), QStringLiteral("[mΩ]"));
  EXPECT_EQ(meer("L_Ik_min3"), QStringLiteral("kA"));
  EXPECT_EQ(meer("Label337"), QStringLiteral("Currents calculated at a supplyvoltage of 400 [VAC]"));
}

// Temperatures and money show as computed: before, 36 °C showed as 40 and a price of 1234 as 1230.
TEST_F(MeerResultaten, TemperatureAndCostsAreNotRoundedToTens) {
  lijst2 k = enkel_kabel;
  k.doorsnedenr = 10;
  k.parallel = 1;
  k.kbl_R = 0.01;
  k.kbl_adertemp = 36;
  k.netto_prijs = 1234;
  k.montage_tijd = 6;
  struct Uurprijs {
    double bewaard = prijsmontageuur;
    Uurprijs() { prijsmontageuur = 45; }
    ~Uurprijs() { prijsmontageuur = bewaard; }
  } uurprijs;
  toon_impedanties_en_tijden(25, 0.9, enkel_circuit, k);
  EXPECT_EQ(meer("E_adertemp"), QStringLiteral(" 36"));
  toon_stromen_en_verliezen(25, enkel_circuit, k, enkel_veiligheid);
  EXPECT_EQ(meer("E_resultaat_netto_prijs"), QStringLiteral(" 1234"));
  EXPECT_EQ(meer("E_resultaat_prijs_plus_montage"), QStringLiteral(" 1504"));
}

// C and the charging current of the route: parallel cables add their capacitances.
TEST_F(MeerResultaten, ParallelCablesAddTheirCapacitanceToTheChargingCurrent) {
  lijst2 k = enkel_kabel;
  k.doorsnedenr = 10;
  k.kbl_R = 0.01;
  k.kbl_adertemp = 70;
  double C1 = 0;
  for (const int p : {1, 2}) {
    SCOPED_TRACE(p);
    k.parallel = p;
    lijst2 zuiver = k;
    zuiver.harmonischen = 0;
    double R = 0, X = 0, Xc = 0, Pd = 0;
    bool fout = false;
    bereken_kabelimpedantie(1, 0, QString(), rol_fase, k.doorsnedenr, p, k.lengte, 70, R, X, Xc, Pd, zuiver,
                            enkel_circuit, 1, fout);
    const double C = 1 / (2 * pi_waarde * 50 * Xc);
    if (p == 1) C1 = C;
    EXPECT_NEAR(C, p * C1, C1 * 1e-6);
    const double Ic = 400 / std::sqrt(3.0) * 2 * pi_waarde * 50 * C;
    // A resistive load: the leading charging current stands at right angles to it.
    const double I = toon_impedanties_en_tijden(100, 1.0, enkel_circuit, k);
    EXPECT_NEAR(I, std::hypot(100, Ic), 1e-9);
    EXPECT_EQ(meer("E_C"), formatteer_waarde(C * 1e9, true, true, 0, 1));
    EXPECT_EQ(meer("E_I50"), formatteer_waarde(Ic * 1000, true, true, 0, 1));
    EXPECT_EQ(meer("E_ZC50"), formatteer_waarde(1 / (2 * pi_waarde * 50 * C) / 1000, true, true, 0, 1));
  }
}

// The same circuit with a second route of 40 m laid alike: losses, costs and CO2 count both routes, each
// at its own temperature (R = 1.83 ohm/km x (1 + 0.00393 (T - 20)) x L), and the capacitance adds.
TEST_F(MeerResultaten, SecondRouteCountsInLossesCostsAndCapacitance) {
  lijst2& k2 = enkel_kabel_route2;
  enkel_kabel.dubbele_legwijze = true;
  k2.lengte = 40;
  k2.legwijze = enkel_kabel.legwijze;
  k2.configuratie = enkel_kabel.configuratie;
  k2.naast_elkaar = enkel_kabel.naast_elkaar;
  k2.temp_amb = enkel_kabel.temp_amb;
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  const lijst2& k = enkel_kabel;
  ASSERT_DOUBLE_EQ(doorsneden[k.doorsnedenr], 10.0);
  const double Ib = 30000 / (std::sqrt(3.0) * 400 * 0.9);
  const double R = 1.83e-3 * (1 + 0.00393 * (k.kbl_adertemp - 20)) * 80 +
                   1.83e-3 * (1 + 0.00393 * (k2.kbl_adertemp - 20)) * 40;
  const double P = std::pow(Ib * 0.8, 2) * R * 3;
  EXPECT_EQ(meer("E_W_loss"), F(P, false, true));
  // Costs within a per cent, whether the form rounds them or not (route 1 alone would be a third off).
  const auto getal = [](const char* naam) { return meer(naam).trimmed().replace(',', '.').toDouble(); };
  EXPECT_NEAR(getal("E_f_loss"), P * 4000 * 0.25 / 1000, P * 4000 * 0.25 / 1000 * 0.01);
  EXPECT_EQ(meer("E_CO2footprint"), F(P / 1000 * 4000 * 0.4 / 1000, false, false));
  // 10 mm² XLPE at 400 V: dc 3.568 mm, Di = dc + 2 x 0.7 mm, C = 2.5 / (18 ln 1.3923) = 0.4196 nF/m
  // over 120 m: 50.35 nF.
  const double dc = std::sqrt(40 / pi_waarde);
  EXPECT_EQ(meer("E_C"), formatteer_waarde(2.5 / (18 * std::log((dc + 1.4) / dc)) * 120, true, true, 0, 1));
}

TEST_F(MeerResultaten, DirectCurrentAndCablesWithoutASizeCarryNoChargingCurrent) {
  lijst2 k = enkel_kabel;
  k.doorsnedenr = 10;
  k.parallel = 1;
  lijst1 dc = enkel_circuit;
  dc.acdc_is_ac = false;
  dc.fasen_is_3 = false;
  dc.Unet = 220;
  EXPECT_EQ(toon_impedanties_en_tijden(25, 1, dc, k), 25);
  EXPECT_TRUE(meer("Label337").endsWith(QStringLiteral("220 [VDC]")));
  toon_belasting_meer(dc, enkel_veiligheid);
  EXPECT_EQ(meer("E_cosinus"), reset_tekst);

  rekenweergave = Rekenweergave{};
  k.doorsnedenr = 0;
  EXPECT_EQ(toon_impedanties_en_tijden(25, 0.9, enkel_circuit, k), 25);
  EXPECT_TRUE(meer("E_R").isEmpty());
  EXPECT_FALSE(meer("Label337").isEmpty());
}

TEST_F(MeerResultaten, FaultCurrentsBelow99_9AShowInAmperesAndQuotedWithoutTheirCalculation) {
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  lijst1& c = enkel_circuit;
  c.kortsluitstroom_min = 95;
  c.kortsluitstroom_max = 99.9;
  c.doeGeenKortsluitberekening = true;
  toon_stromen_en_verliezen(c.nom_stroom, c, enkel_kabel, enkel_veiligheid);
  EXPECT_EQ(meer("L_Ik_min3"), QStringLiteral("A"));
  EXPECT_EQ(meer("E_resultaat_stroom_Ik_min"), "'" + F(95, true, false) + "'");
  EXPECT_EQ(meer("L_Ik_max3"), QStringLiteral("kA"));
  EXPECT_EQ(meer("E_resultaat_stroom_ik_max"), "'" + F(0.0999, true, false) + "'");
}

TEST_F(MeerResultaten, EconomicInputsAreStoredAtOnceAndAnUnreadableTextStoresNothingButZero) {
  struct Geval {
    const char* control;
    const char* tekst;
    double verwacht;
    const char* vervangen;
  };
  const Geval gevallen[] = {{"E_running_hours", "1,5", 1.5, ""},
                            {"E_running_hours", "abc", 0, "0"},
                            {"E_prijs_per_kwh", "0,3o", 0.30, ""},
                            {"E_prijs_per_kwh", "x", 0, "0.00"},
                            {"E_true_consumption", "75", 75, ""},
                            {"E_kabelprijscorrectie", "12", 12, ""},
                            {"E_kabelprijscorrectie", "1.5", 0, "0"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.control) + " " + g.tekst);
    EXPECT_EQ(zet_economische_invoer(QLatin1String(g.control), QString::fromUtf8(g.tekst)),
              QLatin1String(g.vervangen));
    const double waarde = QLatin1String(g.control) == QLatin1String("E_running_hours") ? enkel_circuit.bedrijfs_uren
                          : QLatin1String(g.control) == QLatin1String("E_prijs_per_kwh")
                              ? kwh_tarief
                          : QLatin1String(g.control) == QLatin1String("E_true_consumption")
                              ? enkel_circuit.werkelijke_werktuig_belasting
                              : prijskorting;
    EXPECT_DOUBLE_EQ(waarde, g.verwacht);
  }
  kwh_tarief = 0.2345;
  EXPECT_EQ(geef_economische_invoer(QStringLiteral("E_prijs_per_kwh")), formatteer_waarde(0.2345, false, false, 7, 0));
  enkel_circuit.bedrijfs_uren = 4000;
  EXPECT_EQ(geef_economische_invoer(QStringLiteral("E_running_hours")).trimmed(), QStringLiteral("4000"));
}

}  // namespace
