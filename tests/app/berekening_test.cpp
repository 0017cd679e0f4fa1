// The calculation run of the single-cable module, headless: what it shows against what the engine
// finds for the same records, an aborted run, the real load behind the losses and the supply dip at a
// motor start.
#include "app/berekening.h"

#include <QTemporaryDir>
#include <cmath>

#include "app/kastbedrading.h"
#include "app/rekenweergave.h"
#include "common/getallen.h"
#include "common/printen.h"
#include "common/taakbalk.h"
#include "engine/impedantie.h"
#include "engine/voedingsimpedantie.h"
#include "kabelu1_testomgeving.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/parameters.h"
#include "model/setters.h"
#include "test_platform.h"
#include "texts/apparaatteksten.h"

namespace {

class Berekening : public BerekeningTest {
 protected:
  void SetUp() override {
    BerekeningTest::SetUp();
    enkel_circuit.werkelijke_werktuig_belasting = 80;
    enkel_circuit.bedrijfs_uren = 4000;
  }

  static QString veld(const char* naam) { return rekenweergave.tekst(naam); }
  static QString meer(const char* naam) { return rekenweergave.tekst_meer(naam); }
};

TEST_F(Berekening, ShowsTheCableDeviceAndCriterionTheEngineFindsAndKeepsTheDesignValues) {
  const Engineuitkomst e = bereken_met_engine();
  ASSERT_TRUE(do_berekening(false, QStringLiteral("u1"), false, false, true));
  EXPECT_EQ(berekeningsfout, 0);
  const lijst2& k = e.kabel;
  EXPECT_EQ(enkel_kabel.doorsnedenr, k.doorsnedenr);
  EXPECT_EQ(veld("E_doorsnede_light"), QStringLiteral(" ") + doorsnede_namen[k.doorsnedenr]);
  EXPECT_EQ(veld("E_parallel"), QStringLiteral(" ") + QString::number(k.parallel));
  EXPECT_EQ(veld("E_fase_aantal"), QStringLiteral(" 3"));
  EXPECT_EQ(veld("E_keuze"), k.kriteriumgrens.s_keuze);
  EXPECT_EQ(veld("E_zekeringsterkte"), QStringLiteral(" ") + geef_veiligheid_regel(e.veiligheid, 1));
  EXPECT_FALSE(k.kriteriumgrens.s_keuze.isEmpty());
  // The level of the deciding criterion fills the bar; the design current stays what the load gives.
  EXPECT_GT(rekenweergave.niveau, 0);
  EXPECT_LE(rekenweergave.niveau, 100);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, e.nom_stroom);
  EXPECT_EQ(meer("E_In"), formatteer_waarde(e.nom_stroom, true, false, 0, 1));
  EXPECT_EQ(grafiek_gegevens.doorsnedenr, k.doorsnedenr);
  EXPECT_EQ(huidig_scherm, 1);
  EXPECT_EQ(berekening_gedaan, 1);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

// A PV array on DC: the run shows the panels' 10 kW and sizes on 1.25 x 10000 / 600 = 20.83 A.
TEST_F(Berekening, APhotovoltaicStringCableIsSizedOnOneAndAQuarterOfThePanelsCurrent) {
  enkel_veiligheid.circuit = 60;
  enkel_circuit.kW = 10;
  enkel_circuit.acdc_is_ac = false;
  enkel_circuit.fasen_is_3 = false;
  enkel_circuit.Unet = 600;
  enkel_circuit.zonnepaneelomv.rendementomvormer = 0.95;
  ASSERT_TRUE(do_berekening(false, QStringLiteral("u1"), false, false, true));
  EXPECT_EQ(berekeningsfout, 0);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 20.8333, 1e-4);
  EXPECT_EQ(veld("CbB_kw"), QStringLiteral("10.0"));
  EXPECT_TRUE(veld("E_nom_stroom").startsWith(QStringLiteral("20.83"))) << veld("E_nom_stroom").toStdString();
  EXPECT_GE(enkel_veiligheid.zekering, 20.8333);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(Berekening, AnAbortedRunShowsNoResultAndSaysItFailed) {
  std::vector<bool> hints;
  berekening_diensten().toon_info_alle_velden = [&hints](bool geldig, int) { hints.push_back(geldig); };
  ASSERT_TRUE(do_berekening(false, QStringLiteral("u1"), false, false, true));
  ASSERT_NE(veld("E_doorsnede_light"), reset_tekst);

  enkel_kabel.is_awg = 7;  // a size system the program does not know: the input check refuses
  EXPECT_FALSE(do_berekening(false, QStringLiteral("u1"), false, false, true));
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(berekeningsfout, 1);
  EXPECT_EQ(geef_taakbalk_status(), TaakbalkStatus::fout);
  for (const char* naam : {"E_doorsnede_light", "E_nuldoorsnede", "E_aardedoorsnede", "E_zekeringsterkte"})
    EXPECT_EQ(veld(naam), reset_tekst) << naam;
  for (const char* naam : {"E_parallel", "E_nul_aantal", "E_aarde_aantal"}) EXPECT_TRUE(veld(naam).isEmpty()) << naam;
  for (const char* naam : {"E_W_loss", "E_kW", "E_R"}) EXPECT_EQ(meer(naam), reset_tekst) << naam;
  EXPECT_FALSE(rekenweergave.tekening.getoond);
  // The hints are rebuilt with the results stale at the start and, after the abort, at the end too.
  ASSERT_EQ(hints.size(), 4u);
  EXPECT_TRUE(hints[1]);
  EXPECT_FALSE(hints[3]);
}

TEST_F(Berekening, OverDimensioningSizesLargerButTheLossesFollowTheRealLoad) {
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  const int gewoon = enkel_kabel.doorsnedenr;
  const double Ib = enkel_circuit.nom_stroom;
  const double kW = enkel_circuit.kW;

  enkel_kabel.overdimensionering = 100;
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  const lijst2& k = enkel_kabel;
  EXPECT_GT(k.doorsnedenr, gewoon);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, Ib);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, kW);
  // P = (I x true load)² R k at the operating temperature, with the design current, not twice it.
  double R = 0, X = 0, Xc = 0, Pd = 0;
  bool fout = false;
  bereken_kabelimpedantie(1, 0, QString(), rol_fase, k.doorsnedenr, k.parallel, k.lengte, k.kbl_adertemp, R, X, Xc,
                          Pd, k, enkel_circuit, 1, fout);
  const double I = Ib * 0.8;
  const double P = I * I * R * 3;
  EXPECT_EQ(meer("E_W_loss"), formatteer_waarde(P, false, true, 0, 1));
  EXPECT_EQ(meer("E_kwh_loss"), formatteer_waarde(P / 1000 * 4000, false, true, 0, 1));
  EXPECT_EQ(meer("E_In"), formatteer_waarde(Ib, true, false, 0, 1));
}

TEST_F(Berekening, MissingMotorListIsAMessageAndTheRunStopsWithoutHaltingTheProgram) {
  QTemporaryDir leeg;
  const QString was = dataalg_map;
  dataalg_map = leeg.path();
  EXPECT_FALSE(do_berekening(false, QString(), false, false, true));
  dataalg_map = was;
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).contains(QStringLiteral("motor50.dat")));
  EXPECT_TRUE(test_platform().stops.empty());
  EXPECT_EQ(berekeningsfout, 1);
}

// The supply given by its short-circuit current, a 110 kW motor started direct on line.
class Aanloopdip : public Berekening {
 protected:
  void SetUp() override {
    Berekening::SetUp();
    lijst1& c = enkel_circuit;
    c.kW = 110;
    c.keuze_kortsluitvermogen_voeding = 1;
    enkel_veiligheid.circuit = circuit_motor_direct;
    getoond_melding_019 = 0;
  }
  static double verwachte_dip() {
    double R = 0, X = 0, rx = 0, du = 0;
    bool rx_standaard = false, fout = false;
    bereken_voedingsimpedantie(1, 0, QString(), 0, 0, false, false, R, X, enkel_circuit, enkel_kabel,
                               enkel_veiligheid, du, du, du, du, du, du, du, du, du, rx_standaard, rx, false, false,
                               true, fout);
    return bereken_aanloopdip(R, X);
  }
};

TEST_F(Aanloopdip, TheDipUsesTheSupplyImpedanceAndWarnsWhenItIsLarge) {
  struct Geval {
    double Sk_kA;
    bool waarschuwing;
  };
  for (const Geval g : {Geval{20, false}, Geval{1.2, true}}) {
    SCOPED_TRACE(g.Sk_kA);
    lijst1& c = enkel_circuit;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = g.Sk_kA;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = g.Sk_kA;
    c.doeGeenKortsluitberekening = true;
    test_presenter().wis();
    do_berekening(false, QString(), false, false, false);
    const double dip = verwachte_dip();
    EXPECT_GT(dip, 0.1);
    EXPECT_NEAR(c.aanloop_sp_daling_in_MCC, dip, 1e-9);
    EXPECT_EQ(meer("E_aanloop_spanningsdaling_voedingspunt"), formatteer_waarde(dip, true, false, 0, 1));
    bool gewaarschuwd = false;
    for (const auto& m : test_presenter().meldingen)
      gewaarschuwd |= m.regel(1).startsWith(QStringLiteral("The mains voltage decreases "));
    EXPECT_EQ(gewaarschuwd, g.waarschuwing);
    EXPECT_EQ(gewaarschuwd, dip + enkel_kabel.du_over_kabel_tijdens_motor_start > 24.999);
  }
}

TEST_F(Aanloopdip, ASupplyGivenByItsVoltageDropHasNoDip) {
  enkel_circuit.keuze_kortsluitvermogen_voeding = 0;
  enkel_circuit.doeGeenKortsluitberekening = true;
  do_berekening(false, QString(), false, false, false);
  EXPECT_EQ(enkel_circuit.aanloop_sp_daling_in_MCC, 0);
  EXPECT_EQ(meer("E_aanloop_spanningsdaling_voedingspunt"), QStringLiteral(" ") + geef_nvt());
}

TEST_F(Berekening, ATransformerLinkKeepsItsSupplyAndItsTransformer) {
  rekenparameters.trafo_grootte_kva = 1250;
  koppel_trafo(module_enkele_kabel, 0);
  voeding_R = voeding_R_b = 0.002;
  voeding_X = voeding_X_b = 0.008;
  do_berekening(false, QString(), false, false, false);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 2);
  EXPECT_EQ(rekenparameters.trafo_grootte_kva, 1250);
  EXPECT_GT(enkel_veiligheid.kortsluitvastheid_automaat, 1000);

  // A transformer choice left behind without the link falls back to the supply's short-circuit current,
  // with an estimated transformer for the report.
  trafo_gekoppeld_enkel = false;
  do_berekening(false, QString(), false, false, false);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 1);
  EXPECT_EQ(rekenparameters.trafo_grootte_kva, 630);
  EXPECT_EQ(enkel_veiligheid.kortsluitvastheid_automaat, 0);
}

TEST_F(Berekening, AGeneratorIsItsOwnSupply) {
  lijst1& c = enkel_circuit;
  c.fasen_is_3 = false;
  c.Unet = 230;
  c.kW = 8;
  enkel_veiligheid.circuit = circuit_generator;
  c.doeGeenKortsluitberekening = true;
  do_berekening(false, QString(), false, false, false);
  const double Z = std::hypot(c.generator_R, c.generator_X);
  ASSERT_GT(Z, 0);
  EXPECT_EQ(c.keuze_kortsluitvermogen_voeding, 1);
  // One phase: U / 1000 / Z in kA.
  EXPECT_NEAR(c.kortsluitvermogen_voeding_max, 230 / 1000.0 / Z, 1e-9);
  EXPECT_EQ(c.kortsluitvermogen_voeding_min_onbegrensd, c.kortsluitvermogen_voeding_max);
}

TEST(Nulgeleiders, AHalfNeutralOfParallelCablesIsOneConductorPerTwoCablesRoundedUp) {
  for (const auto& [p, n] : {std::pair{2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}})
    EXPECT_EQ(aantal_halve_nulgeleiders(p), n) << p;
}

TEST(Nulgeleiders, TheFourCodesOfNeutralAndProtectiveConductor) {
  const QString p = QStringLiteral(" 4"), d = QStringLiteral(" 95");
  struct Geval {
    int code, parallel;
    double fase_mm2, x_mm2;
    bool koper;
    const char *aantal, *doorsnede;
    bool gezet;
  };
  const Geval gevallen[] = {
      {0, 4, 95, 0, true, "", "", true},           {1, 4, 95, 0, true, " 4", " 95", true},
      {2, 1, 95, 50, true, " 4", " 50", true},     {2, 1, 2.5, 1.5, true, " 4", " 1,5", true},
      {2, 4, 95, 0, true, " 2", " 95", true},      {3, 4, 16, 0, true, " 1", " 16", true},
      {3, 4, 16, 0, false, " 4", " 95", true},     {3, 4, 25, 0, false, " 1", " 25", true},
      {4, 4, 95, 0, true, "", "", false}};
  taal_index = 0;
  for (const Geval& g : gevallen) {
    const Bijgeleider b = geef_bijgeleider(g.code, g.parallel, g.fase_mm2, g.x_mm2, g.koper, p, d);
    SCOPED_TRACE(g.code);
    EXPECT_EQ(b.gezet, g.gezet);
    if (!g.gezet) continue;
    EXPECT_EQ(b.aantal, QString::fromLatin1(g.aantal));
    EXPECT_EQ(b.doorsnede, QString::fromLatin1(g.doorsnede));
  }
  taal_index = 1;
}

TEST_F(Berekening, TheDrawingShowsEachConductorInItsColour) {
  const int bruin = 3947639, zwart = 0, grijs = 13816530, blauw = 16344847, groen = 65280, rood = 251;
  struct Geval {
    const char* naam;
    bool ac, driefasen, een_aderig, plat;
    int nul, aarde, land;
    std::array<int, 6> kleur;
    bool vulling;
  };
  const Geval gevallen[] = {
      {"three-phase cable", true, true, false, false, 1, 1, 0, {-1, bruin, zwart, grijs, groen, blauw}, true},
      {"single cores flat", true, true, true, true, 1, 1, 0, {-1, bruin, zwart, grijs, groen, blauw}, false},
      {"flat, neutral only", true, true, true, true, 1, 0, 0, {-1, bruin, zwart, grijs, blauw, -1}, false},
      {"earth code 4", true, true, false, false, 1, 4, 0, {-1, bruin, zwart, grijs, -1, blauw}, true},
      {"single phase", true, false, false, false, 1, 1, 0, {-1, bruin, blauw, groen, -1, -1}, true},
      {"DC", false, false, false, false, 0, 1, 0, {-1, rood, zwart, groen, -1, -1}, true},
      {"Japan", true, true, false, false, 1, 1, 30, {-1, 0, 0, 0x0000FF, 0x008400, 0xFFFFFF}, true}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    lijst1 c = enkel_circuit;
    lijst2 k = enkel_kabel;
    c.acdc_is_ac = g.ac;
    c.fasen_is_3 = g.driefasen;
    k.een_aderig = g.een_aderig;
    k.platvlakgelegd = g.plat;
    k.nul = g.nul;
    k.aarde = g.aarde;
    k.afgeschermd = 0;
    k.doorsnedenr = 5;
    k.parallel = 2;
    land_index = g.land;
    toon_geleiders(c, k);
    const Kabeltekening& t = rekenweergave.tekening;
    EXPECT_EQ(t.kleur, g.kleur);
    EXPECT_EQ(t.vulling, g.vulling);
    EXPECT_EQ(t.ondersteuning, g.een_aderig);
    EXPECT_EQ(t.parallel, QStringLiteral("2 x"));
  }
  land_index = 0;
}

TEST_F(Berekening, PanelWireTypeFallsBackToTheReserveTypeByBothNumbers) {
  lijst2 k = enkel_kabel;
  kies_kastbedrading_type(k);
  ASSERT_GE(k.kabeltype_volgnr, 1);
  EXPECT_EQ(kabeltypen.toepassing[k.kabeltype_volgnr], kastbedrading_toepassing);
  EXPECT_EQ(kabeltypen.serienr[k.kabeltype_volgnr], k.kabeltype_serienr);

  const auto bewaard = kabeltypen.toepassing;
  for (int& t : kabeltypen.toepassing)
    if (t == kastbedrading_toepassing) t = 0;
  kies_kastbedrading_type(k);
  kabeltypen.toepassing = bewaard;
  EXPECT_EQ(k.kabeltype_serienr, kastbedrading_reserve_serienr);
  EXPECT_EQ(k.kabeltype_volgnr, zoek_kabeltype_volgnr(kastbedrading_reserve_serienr));
}

TEST_F(Berekening, PanelWiringLeavesTheRecordsAndTheParallelLimitAsTheyWere) {
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  const lijst2 kabel = enkel_kabel;
  const int max = kabel_parallel_max;
  const Kastbedrading b = bereken_kastbedrading();
  EXPECT_EQ(kabel_parallel_max, max);
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, kabel.kabeltype_volgnr);
  EXPECT_EQ(enkel_kabel.lengte, kabel.lengte);
  EXPECT_FALSE(b.samenvatting_bundel.isEmpty());
  EXPECT_FALSE(b.samenvatting_los.isEmpty());
  EXPECT_GT(b.du_bundel, 0);
  EXPECT_EQ(b.temperatuur_eenheid, QStringLiteral("°C"));
}

// The report takes the fault current at the device for the arc flash. A supply given by its permitted
// voltage dip has no impedance up to the device: printing brought up "Programm error nr 33311" and took
// the current through an assumed 0.1 ohm. Now it is taken on the current kept beside the dip.
TEST_F(Berekening, TheReportOfACircuitOnAVoltageDipSupplyPrintsWithoutAProgramError) {
  logo_melding_uit = 1;
  enkel_circuit.keuze_kortsluitvermogen_voeding = 0;
  enkel_circuit.kortsluit_spanningsdaling_voeding = 20;
  EXPECT_TRUE(do_berekening(false, QStringLiteral("u1"), true, false, false));
  EXPECT_EQ(berekeningsfout, 0);
  for (const auto& m : test_presenter().meldingen) ADD_FAILURE() << m.regel(0).toStdString();
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 0);
}

}  // namespace
