// A 150 kW feeder checked by hand from its losses to the economic sizing: 400 V three-phase, cos 0.9,
// 100 m of copper XLPE, 8760 h a year at a mean load of 70 % over 20 years, 0.25 per kWh rising 3 % a
// year, 0.4 kg CO2 per kWh. Ib = 150 kW / (√3 x 400 V x 0.9) = 240.56 A.
// Losses: I² R of each conductor that carries current (the neutral with three times the phases' third
// harmonic, IEC 60364-5-52 Annex E), R = R20 (1 + 0.00393 (θ - 20)) L / n with R20 of IEC 60228 class 2
// copper at the conductor temperature θ the results show, n cables in parallel. The AC resistance adds
// about 1 % up to 120 mm² (IEC 60287-1-1: 95 mm² at 75 °C, ys = 0.0015, yp about 0.003); the impedance
// routine's allowance for harmonics takes S (1 - 0.0017 h).
// Economic sizing (IEC 60287-3-2 without load growth or discount): N years of energy cost Q first years,
// Q = (r^N - 1) / (r - 1) with r = 1.03: Q = 26.870374 for N = 20. The investment is carried over the
// same years: the cable price at 5 % (1.05^20 = 2.6532977), the fitter's hours at 3 % (1.03^20 =
// 1.8061112).
#include <cmath>
#include <tuple>

#include "../app/kabelu1_testomgeving.h"
#include "app/eco_koppeling.h"
#include "app/meer_resultaten.h"
#include "dialogs/tools/eco_berekening.h"
#include "helpers/kabelgewicht.h"
#include "helpers/kabelprijs.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"

namespace {

constexpr double Ib = 150000 / (1.7320508075688772 * 400 * 0.9);  // 240.5626 A
constexpr double Q20 = 26.870374488;                              // (1.03^20 - 1) / 0.03

// IEC 60228 Table 2, class 2 plain copper, ohm/km at 20 °C.
double R20_km(double S) {
  const struct {
    double S, R;
  } tabel[] = {{10, 1.83},    {16, 1.15},    {25, 0.727},   {35, 0.524},   {50, 0.387},
               {70, 0.268},   {95, 0.193},   {120, 0.153},  {150, 0.124},  {185, 0.0991},
               {240, 0.0754}, {300, 0.0601}, {400, 0.0470}, {500, 0.0366}, {630, 0.0283}};
  for (const auto& r : tabel)
    if (r.S == S) return r.R;
  return 0;
}

class Zoeker final : public EcoScherm {
 public:
  int toon(EcoVenster&) override {
    B_bereken_kbl_afgaandClick();
    return 2;
  }
};

class EcoHand : public BerekeningTest {
 protected:
  void SetUp() override {
    BerekeningTest::SetUp();
    bewaard = {eco_dumax,
               kapitalisatie_kabelprijs,
               kapitalisatie_uurprijs,
               kapitalisatie_energie,
               prijsmontageuur,
               kwh_tarief,
               co2_kg_per_kwh};
    kwh_tarief = 0.25;
    kapitalisatie_kabelprijs = 5;
    kapitalisatie_uurprijs = 3;
    kapitalisatie_energie = 3;
    prijsmontageuur = 60;
    co2_kg_per_kwh = 0.4;
    zet_driefase_400V(150, 0.9);
    lijst1& c = enkel_circuit;
    c.bedrijfs_uren = 8760;
    c.bedrijfs_uren_jaren = 20;
    c.werkelijke_werktuig_belasting = 70;
    c.eco_isopCO2 = false;
    enkel_kabel.lengte = 100;
  }
  void TearDown() override {
    installeer_eco_scherm(nullptr);
    eco_diensten() = EcoDiensten{};
    std::tie(eco_dumax, kapitalisatie_kabelprijs, kapitalisatie_uurprijs, kapitalisatie_energie,
             prijsmontageuur, kwh_tarief, co2_kg_per_kwh) = bewaard;
    BerekeningTest::TearDown();
  }
  std::tuple<double, double, double, double, double, double, double> bewaard;
};

// One year: P x 8760 h; its cost at 0.25 per kWh; 20 such years for the further results; the life-cycle
// CO2 of the losses P x 8760 h x 20 x 0.4 kg/kWh. With 33 % third harmonic the neutral carries
// 3 x 0.33 Ib = 0.99 Ib and loses as much again as a phase.
TEST_F(EcoHand, TheFeedersLossesEnergyCostAndCO2OverItsLife) {
  const struct {
    int harmonischen, parallel_plus;
    double I_nul;  // neutral current over Ib
  } gevallen[] = {{0, 0, 0}, {0, 1, 0}, {33, 0, 0.99}, {33, 1, 0.99}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.harmonischen << " % third harmonic, " << g.parallel_plus
                                    << " extra");
    SetUp();
    lijst1& c = enkel_circuit;
    lijst2& k = enkel_kabel;
    k.harmonischen = g.harmonischen;
    k.parallel_plus = g.parallel_plus;
    ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
    ASSERT_NEAR(c.nom_stroom, Ib, 1e-6 * Ib);
    ASSERT_NEAR(k.Stroom_door_de_nul, g.I_nul * Ib, 1e-6 * Ib);
    const double S = doorsneden[k.doorsnedenr];
    ASSERT_GT(R20_km(S), 0) << S;
    ASSERT_LE(k.kbl_adertemp, 90);
    const double R = R20_km(S) / 1000 * (1 + 0.00393 * (k.kbl_adertemp - 20)) * 100 / k.parallel /
                     (1 - 0.0017 * g.harmonischen);
    const double P = std::pow(0.7, 2) * (3 * Ib * Ib + std::pow(g.I_nul * Ib, 2)) * R;  // W
    const Kabelverliezen v = toon_stromen_en_verliezen(c.nom_stroom, c, k, enkel_veiligheid);
    EXPECT_GE(v.P_verlies, P);
    EXPECT_LE(v.P_verlies, 1.015 * P) << S << " mm2 x " << k.parallel;
    EXPECT_NEAR(v.P_vol, v.P_verlies / 0.49, 1e-9 * v.P_vol);
    const double kWh = v.P_verlies / 1000 * 8760;
    EXPECT_NEAR(energiekosten_jaren, kWh * 0.25 * 20, 1e-6 * energiekosten_jaren);
    bereken_LCA_CO2(1, 0, QString(), c, k, enkel_kabel_route2);
    EXPECT_NEAR(k.LCA_CO2.emissie_energieverlies, kWh * 20 * 0.4, 0.002 * kWh * 20 * 0.4);
  }
  EXPECT_EQ(aantal_meldingen(), 0);
}

// The search's every step: the investment is the cable's price x 1.05^20 plus its mounting hours x 60
// x 1.03^20, the energy the run's 20 years x Q / 20. Along the voltage drop the sizes only get
// thinner, so the investment never rises and the energy never falls: each size's range meets the
// next one's. The optimum is the step with the lowest sum.
TEST_F(EcoHand, TheSearchCapitalisesInvestmentAndEnergyAtEachStep) {
  Zoeker zoeker;
  installeer_eco_scherm(&zoeker);
  koppel_eco_berekening();
  eco_dumax = 3;
  toon_eco_berekening(true);
  ASSERT_TRUE(eco_venster.optimum_gevonden);
  const auto& inv = eco_venster.series[0];
  const auto& energie = eco_venster.series[1];
  const auto& som = eco_venster.series[2];
  ASSERT_GE(inv.size(), 20u);
  double laagste = 1e300, du_laagste = 0;
  for (size_t i = 0; i < inv.size(); ++i) {
    EXPECT_NEAR(som[i].waarde, inv[i].waarde + energie[i].waarde, 1e-9 * som[i].waarde);
    if (som[i].waarde < laagste) std::tie(laagste, du_laagste) = std::make_tuple(som[i].waarde, som[i].du);
    if (i == 0) continue;
    EXPECT_LE(inv[i].waarde, inv[i - 1].waarde) << inv[i].du;
    EXPECT_GE(energie[i].waarde, energie[i - 1].waarde) << inv[i].du;
  }
  EXPECT_EQ(eco_venster.E_du_goedkoopst, QString::number(du_laagste, 'f', 1).prepend(QLatin1Char(' ')));

  // Two steps priced again by hand from the cable such a run sizes.
  for (const double du : {1.0, 2.0}) {
    SCOPED_TRACE(du);
    enkel_kabel.dumax = du;
    ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
    lijst2& k = enkel_kabel;
    bool prijs_mislukt = false, tijd_mislukt = false;
    bereken_kabelprijs(1, 0, QString(), enkel_circuit, k, enkel_kabel_route2, enkel_veiligheid, 1,
                       prijs_mislukt);
    laad_montagetijden(1, 0, QString(), enkel_circuit, k, enkel_kabel_route2, enkel_veiligheid, 1,
                       tijd_mislukt);
    ASSERT_FALSE(prijs_mislukt || tijd_mislukt);
    const double investering = k.netto_prijs * 2.6532977051 + k.montage_tijd * 60 * 1.8061112347;
    const double energie_hand = energiekosten_jaren / 20 * Q20;
    size_t i = 0;
    while (i < inv.size() && std::fabs(inv[i].du - du) > 1e-6) ++i;
    ASSERT_LT(i, inv.size());
    EXPECT_NEAR(inv[i].waarde, investering, 1e-6 * investering);
    EXPECT_NEAR(energie[i].waarde, energie_hand, 1e-6 * energie_hand);
  }
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
