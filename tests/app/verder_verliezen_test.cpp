// The losses, energy, costs and CO2 of the further results, each circuit worked by hand:
//  - R = R20 (1 + alpha (T - 20)) L / n, R20 of IEC 60228 Table 2 (class 2; copper 0.00393, aluminium
//    0.00403 per K), T the conductor temperature the run found, n cables in parallel;
//  - T = 30 + (90 - 30) (Ib / n / Iz)² for XLPE at 30 °C, Iz of one cable, to whole degrees;
//  - the loss at a true load of 80 %: (0.8 Ib)² R for every conductor that carries the current (three
//    phases, or the phase and its return); 4000 h a year for 20 years at 0.25 a kWh, 0.4 kg CO2 a kWh;
//  - the drop: sqrt(3) or 2 times Ib (R cos + X sin) / U for AC, 2 Ib R / U for DC.
#include <cmath>

#include "app/berekening.h"
#include "app/meer_resultaten.h"
#include "app/rekenweergave.h"
#include "common/getallen.h"
#include "kabelu1_testomgeving.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"

namespace {

class VerderVerliezen : public BerekeningTest {
 protected:
  void SetUp() override {
    BerekeningTest::SetUp();
    bewaard_ = {kwh_tarief, co2_kg_per_kwh, prijsmontageuur, static_cast<double>(prijskorting)};
    lijst1& c = enkel_circuit;
    c.werkelijke_werktuig_belasting = 80;
    c.bedrijfs_uren = 4000;
    c.bedrijfs_uren_jaren = 20;
    kwh_tarief = 0.25;
    co2_kg_per_kwh = 0.4;
    enkel_kabel.dumax = 10;
  }
  void TearDown() override {
    kwh_tarief = bewaard_[0];
    co2_kg_per_kwh = bewaard_[1];
    prijsmontageuur = bewaard_[2];
    prijskorting = static_cast<int>(bewaard_[3]);
    BerekeningTest::TearDown();
  }
  static int nr_van(double mm2) {
    for (int i = 1; i <= max_doorsneden; ++i)
      if (std::fabs(doorsneden[i] - mm2) < 1e-9) return i;
    return 0;
  }
  static double getal(const QString& t) {
    return t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
  // The field shows the hand figure within `marge` (relative), as the form formats it.
  static void toont(const char* veld, double hand, double marge, bool afronden, bool exponent = false) {
    const double laag = getal(formatteer_waarde(hand * (1 - marge), exponent, afronden, 0, 1));
    const double hoog = getal(formatteer_waarde(hand * (1 + marge), exponent, afronden, 0, 1));
    const QString t = rekenweergave.tekst_meer(veld);
    EXPECT_TRUE(getal(t) >= laag && getal(t) <= hoog)
        << veld << " shows " << t.toStdString() << ", by hand " << hand;
  }
  std::array<double, 4> bewaard_{};
};

constexpr int cu_xlpe = 10;  // the catalogue's copper XLPE cable (the start type)
constexpr int al_xlpe = 29;  // its aluminium XLPE cable

TEST_F(VerderVerliezen, LossesEnergyCostsAndDropAgreeWithTheHandCalculation) {
  struct Geval {
    const char* naam;
    int type;
    double mm2;
    bool driefase, ac;
    double U, Ib, lengte;
    int parallel;
    double R20_km, alpha;
    bool kortsluiting;  // with the fault-current check (35 mm² aluminium would become 50)
  };
  const Geval gevallen[] = {
      {"400 V 100 A, 150 m of 35 mm² Cu", cu_xlpe, 35, true, true, 400, 100, 150, 1, 0.524, 0.00393, true},
      {"400 V 100 A, 150 m of 50 mm² Cu", cu_xlpe, 50, true, true, 400, 100, 150, 1, 0.387, 0.00393, true},
      {"400 V 100 A, 100 m of 35 mm² Al", al_xlpe, 35, true, true, 400, 100, 100, 1, 0.868, 0.00403, false},
      {"400 V 100 A, 150 m of 50 mm² Al", al_xlpe, 50, true, true, 400, 100, 150, 1, 0.641, 0.00403, true},
      {"400 V 100 A, 150 m of 2 x 35 mm² Cu", cu_xlpe, 35, true, true, 400, 100, 150, 2, 0.524, 0.00393,
       true},
      {"230 V 20 A single-phase, 30 m of 2.5 mm² Cu", cu_xlpe, 2.5, false, true, 230, 20, 30, 1, 7.41,
       0.00393, true},
      {"220 V DC 20 A, 50 m of 6 mm² Cu", cu_xlpe, 6, false, false, 220, 20, 50, 1, 3.08, 0.00393, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    lijst1& c = enkel_circuit;
    lijst2& k = enkel_kabel;
    c.fasen_is_3 = g.driefase;
    c.acdc_is_ac = g.ac;
    c.Unet = g.U;
    c.cosphi = g.ac ? 0.9 : 1.0;
    c.kW = (g.driefase ? std::sqrt(3.0) : 1.0) * g.U * g.Ib * c.cosphi / 1000;
    c.doeGeenKortsluitberekening = !g.kortsluiting;
    k.kabeltype_volgnr = g.type;
    k.lengte = g.lengte;
    k.parallel_plus = g.parallel - 1;
    k.doorsnedemin_gekozen = nr_van(g.mm2);
    ASSERT_GT(k.doorsnedemin_gekozen, 0);
    const bool ok = do_berekening(false, QString(), false, false, false);
    for (const auto& m : test_presenter().meldingen) ADD_FAILURE() << m.regel(0).toStdString();
    ASSERT_TRUE(ok);
    ASSERT_DOUBLE_EQ(doorsneden[k.doorsnedenr], g.mm2);
    ASSERT_EQ(k.parallel, g.parallel);
    ASSERT_NEAR(c.nom_stroom, g.Ib, 1e-6 * g.Ib);

    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    const double T = std::nearbyint(30 + 60 * std::pow(g.Ib / g.parallel / Iz, 2));
    EXPECT_DOUBLE_EQ(k.kbl_adertemp, T);
    EXPECT_EQ(rekenweergave.tekst_meer("E_adertemp").trimmed(), QString::number(T));
    const double R = g.R20_km / 1000 * (1 + g.alpha * (T - 20)) * g.lengte / g.parallel;
    // Skin and proximity effect add a few tenths of a per cent at these sizes.
    EXPECT_NEAR(k.kbl_R, R, 0.005 * R);

    const double geleiders = g.driefase ? 3 : 2;
    const double P = geleiders * std::pow(0.8 * g.Ib, 2) * R;
    toont("E_W_loss", P, 0.005, true);
    toont("E_kwh_loss", P * 4, 0.005, true);
    toont("E_f_loss", P * 4 * 0.25, 0.005, false);
    toont("E_f_loss_years", P * 4 * 0.25 * 20, 0.005, false);
    toont("E_CO2footprint", P * 4 * 0.4 / 1000, 0.005, false);

    const double sin = std::sqrt(1 - c.cosphi * c.cosphi);
    const double du =
        !g.ac ? 2 * g.Ib * R / g.U * 100
              : (g.driefase ? std::sqrt(3.0) : 2.0) * g.Ib * (R * 0.9 + k.kbl_XL * sin) / g.U * 100;
    toont("E_du", du, 0.005, false, true);
    toont("E_resultaat_du_kabel", du, 0.005, false, true);
    toont("E_In", g.Ib, 1e-6, false, true);

    // The calculation form shows the same cable.
    EXPECT_EQ(rekenweergave.tekst("E_doorsnede_light").trimmed(), QString::number(g.mm2));
    EXPECT_EQ(rekenweergave.tekst("E_parallel"), QStringLiteral(" %1").arg(g.parallel));
    EXPECT_EQ(rekenweergave.tekst("E_fase_aantal"), g.driefase ? QStringLiteral(" 3") : QStringLiteral(" 1"));
    EXPECT_NEAR(getal(rekenweergave.tekst("E_nom_stroom")), g.Ib, 1e-9);
  }
}

// Two 35 mm² copper cables in parallel with 40 % unbalance: Ib = 100 A, the neutral carries 40 A. With a
// full neutral in each cable it shares them as the phases do (R35 / 2); a single 16 mm² neutral for both
// cables (IEC 60228: 1.15 ohm/km) carries all 40 A itself.
TEST_F(VerderVerliezen, ASharedNeutralOfParallelCablesCarriesTheWholeNeutralCurrent) {
  for (const int nul : {1, 3}) {
    SCOPED_TRACE(nul);
    SetUp();
    lijst1& c = enkel_circuit;
    lijst2& k = enkel_kabel;
    c.kW = std::sqrt(3.0) * 400 * 100 * 0.9 / 1000;
    c.asymmetrie = 40;
    k.lengte = 150;
    k.parallel_plus = 1;
    k.nul = nul;
    k.doorsnedemin_gekozen = nr_van(35);
    ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
    ASSERT_DOUBLE_EQ(doorsneden[k.doorsnedenr], 35.0);
    ASSERT_EQ(k.parallel, 2);
    ASSERT_EQ(k.nul, nul);
    ASSERT_NEAR(k.Stroom_door_de_nul, 40, 1e-6);
    const double f = (1 + 0.00393 * (k.kbl_adertemp - 20)) * 0.150;
    const double R = 0.524 * f / 2;
    const double R_nul = nul == 3 ? 1.15 * f : R;
    const double P = 3 * std::pow(0.8 * 100, 2) * R + std::pow(0.8 * 40, 2) * R_nul;
    const Kabelverliezen v = toon_stromen_en_verliezen(c.nom_stroom, c, k, enkel_veiligheid);
    EXPECT_NEAR(v.P_verlies, P, 0.005 * P);
    toont("E_W_loss", P, 0.005, true);
  }
}

// The economic inputs hold what the economic sizing and the cable price form hold: a year has 0 to 8760
// hours, the mean load is 0 % or more, at least one year, no negative price, a discount within -100 to
// 100 %. Each refusal says so.
TEST_F(VerderVerliezen, EconomicInputsOutOfRangeAreHeldOrRefusedWithAMessage) {
  struct Geval {
    const char* control;
    const char* tekst;
    double verwacht;
    const char* getoond;  // what the field shows instead, empty when what was typed stays
    bool melding;
  };
  const Geval gevallen[] = {
      {"E_running_hours", "9000", 8760, "8760", true},  {"E_running_hours", "-100", 0, "0", true},
      {"E_running_hours", "8760", 8760, "", false},     {"E_true_consumption", "-50", 0, "0", true},
      {"E_true_consumption", "120", 120, "", false},    {"E_aantaljaren", "0", 20, "20", true},
      {"E_aantaljaren", "25", 25, "", false},           {"E_prijs_per_kwh", "-0,30", 0.25, "0.25", true},
      {"E_prijs_per_kwh", "0", 0, "", false},           {"E_prijsmontageuur", "-45", 45, "45", true},
      {"E_kabelprijscorrectie", "150", 10, "10", true}, {"E_kabelprijscorrectie", "-100", -100, "", false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.control) + " " + g.tekst);
    SetUp();
    prijsmontageuur = 45;
    prijskorting = 10;
    test_presenter().wis();
    const QString control = QLatin1String(g.control);
    EXPECT_EQ(zet_economische_invoer(control, QString::fromUtf8(g.tekst)), QLatin1String(g.getoond));
    const double waarde = control == QLatin1String("E_running_hours") ? enkel_circuit.bedrijfs_uren
                          : control == QLatin1String("E_true_consumption")
                              ? enkel_circuit.werkelijke_werktuig_belasting
                          : control == QLatin1String("E_aantaljaren")     ? enkel_circuit.bedrijfs_uren_jaren
                          : control == QLatin1String("E_prijs_per_kwh")   ? kwh_tarief
                          : control == QLatin1String("E_prijsmontageuur") ? prijsmontageuur
                                                                          : prijskorting;
    EXPECT_DOUBLE_EQ(waarde, g.verwacht);
    EXPECT_EQ(test_presenter().meldingen.size(), g.melding ? 1u : 0u);
  }
}

// A negative energy price or hours used to show the cable's losses as a gain.
TEST_F(VerderVerliezen, NoNegativeCostFromTheEconomicInputs) {
  for (const char* control : {"E_prijs_per_kwh", "E_running_hours"})
    zet_economische_invoer(QLatin1String(control), "-1");
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  for (const char* veld : {"E_kwh_loss", "E_f_loss", "E_f_loss_years", "E_CO2footprint"})
    EXPECT_GE(getal(rekenweergave.tekst_meer(veld)), 0) << veld;
}

}  // namespace
