// The report's engineering figures against the run that sized the circuit and against the standards the
// report names: the temperature from which the smallest short-circuit current was calculated (the
// conductor at its highest operating temperature, IEC 60909-0), the k²S² of IEC 60364-4-43 Table 43A
// and IEC 60364-5-54 Annex A, and the protective conductor of IEC 60364-5-54 Table 54.2.
#include <cmath>

#include "engine/beveiligingsgrootte.h"
#include "engine/kabelberekening.h"
#include "engine/karakteristiek.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "rekenrun.h"
#include "report/aarding_doorsneden.h"
#include "report/kabelgegevens.h"
#include "report/kortsluitgegevens.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

// Catalogue entry of the shipped List_protectiontypes.dat: gG fuse, NH.
constexpr int gG_NH = 12;

const std::array<QString, 6> kop = {QStringLiteral("GEGEVENS KORTSLUITING"),
                                    QStringLiteral("SHORTCIRCUIT DATA"),
                                    QStringLiteral("KURZSCHLUSS DATEN"),
                                    QStringLiteral("DATES COURT-CIRCUIT"),
                                    QStringLiteral("DATOS"),
                                    QStringLiteral("ДАННЫХ")};

// IEC 60364-5-54 Annex A (A.1) for copper: k = 226 sqrt(ln(1 + (θf - θi) / (234.5 + θi))).
double k_koper(double theta_i, double theta_f) {
  return 226.0 * std::sqrt(std::log(1.0 + (theta_f - theta_i) / (234.5 + theta_i)));
}

class RapportNorm : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    bewaarde_types = kabeltypen;
    bewaard_I2 = factor_I2;
    bewaarde_tijd = conventionele_tijd;
    test_presenter().meldingen.clear();
  }
  void TearDown() override {
    kabeltypen = bewaarde_types;
    factor_I2 = bewaard_I2;
    conventionele_tijd = bewaarde_tijd;
    QString regels;
    for (const auto& m : test_presenter().meldingen) regels += QStringLiteral("\n  ") + m.args.tekst[1][0];
    EXPECT_TRUE(test_presenter().meldingen.empty()) << "unexpected messages:" << regels.toStdString();
    test_presenter().meldingen.clear();
    RapportTest::TearDown();
  }

  // The calculation run's order: design current, device, I2, the full sizing with the short-circuit
  // selection, on a 400 V supply of 10 / 5 kA, a gG fuse and the defaults' copper XLPE cable.
  void bereken(double kW, double cosphi, double L, bool drie_fasen = true) {
    zet_driefase_400V(kW, cosphi, true);
    if (!drie_fasen) {
      enkel_circuit.fasen_is_3 = false;
      enkel_circuit.Unet = 230;
    }
    lijst1& c = enkel_circuit;
    lijst2& k = enkel_kabel;
    lijst5& v = enkel_veiligheid;
    v.circuit = 51;
    k.lengte = L;
    k.max_afstand = -1;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 10;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 5;
    v.veiligheidtype_volgnr = gG_NH;
    v.veiligheidtype_serienr = veiligheidstypen.serienr[gG_NH];
    conventionele_tijd = 3600;
    factor_I2 = 1.45;
    zet_meldingen_uit(false);
    zet_tips_uit(false);
    bool afbreken = false;
    reken_als_het_formulier(false, afbreken);
    ASSERT_FALSE(afbreken);
  }

  QStringList kortsluiting() {
    print_gegevens_kortsluiting(1, 0, QString(), kop, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                                enkel_veiligheid, enkel_veiligheid_serie);
    return neem_regels();
  }
  QStringList aarding() {
    print_aarding_doorsneden(1, 0, QString(), true, enkel_circuit, enkel_kabel, enkel_veiligheid);
    return neem_regels();
  }

  decltype(kabeltypen) bewaarde_types;
  double bewaard_I2 = 0, bewaarde_tijd = 0;
};

// 30 kW at cos 0.85 over 60 m (Ib = 50.9 A, gG 63 A) and a single-phase 3 kW at 230 V over 40 m (Ib =
// 13.7 A, gG 16 A), copper XLPE. The short-circuit rows are the run's own; the minimum current is taken
// from the conductors at 90 °C (XLPE's highest operating temperature, IEC 60364-5-52 Table 52.1) at
// least, never from the cooler 40 to 60 °C the load gives them. Before: the report said the currents
// were calculated from the load's core temperature.
TEST_F(RapportNorm, ShortCircuitRowsAreThoseOfTheRunThatSizedTheCable) {
  for (const bool drie_fasen : {true, false}) {
    SCOPED_TRACE(drie_fasen);
    if (drie_fasen)
      bereken(30, 0.85, 60);
    else
      bereken(3, 0.95, 40, false);
    const lijst1& c = enkel_circuit;
    const lijst2& k = enkel_kabel;
    ASSERT_GT(c.kortsluitstroom_min, 0);
    ASSERT_LT(k.kbl_adertemp, 89.0);  // the load leaves the cable below its highest temperature
    const QStringList r = kortsluiting();
    // Printed to two or three figures.
    EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), c.kortsluitstroom_max / 1000,
                0.02 * c.kortsluitstroom_max / 1000);
    EXPECT_NEAR(getal(waarde(r, "Short-circuit current minimum")), c.kortsluitstroom_min / 1000,
                0.02 * c.kortsluitstroom_min / 1000);
    EXPECT_NEAR(getal(waarde(r, "Fault current (phase-earth)")), c.kortsluitstroom_foutstroom / 1000,
                0.02 * c.kortsluitstroom_foutstroom / 1000);
    EXPECT_EQ(waarde(r, "Short-circuit current calculated at"), "90   °C");
    EXPECT_EQ(begintemperatuur_kortsluiting(k), 90);
    EXPECT_EQ(rij(r, "Largest short-circuit symmetric") != "<none>", drie_fasen);
  }
  // An overloaded route starts hotter still: its own temperature.
  lijst2 heet = enkel_kabel;
  heet.kbl_adertemp = 104;
  EXPECT_EQ(begintemperatuur_kortsluiting(heet), 104);
}

// k²S² of an insulation that Table 43A does not name: from the type's own operating and short-circuit
// temperatures (IEC 60364-5-54 Annex A), as the sizing takes it, not the rubber column's 141. SiHF
// 180 °C on 1.5 mm²: k = 226 sqrt(ln(1 + 25 / 414.5)) = 54.7, k²S² = 6.7 kA²s (before: 141² x 1.5² =
// 44.7 kA²s, more than six times what the conductor takes). HEPR at 120 °C starts above its column's
// 90 °C: 126 rather than 143. The named insulations at their column's temperature keep the table.
TEST_F(RapportNorm, LetThroughEnergyOfAnInsulationOutsideTable43A) {
  struct Geval {
    int serienr;
    double mm2, theta_i, theta_f;  // the insulation table's temperatures of the type
  };
  const Geval gevallen[] = {{160, 1.5, 180, 205},    // silicone 180 °C
                            {1643, 95, 70, 130},     // PE
                            {14981, 95, 105, 150},   // PP
                            {14987, 2.5, 70, 90},    // PUR
                            {168, 6, 120, 200},      // XLPO 120 °C
                            {14930, 95, 120, 250}};  // HEPR at 120 °C, above its column's 90 °C
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.serienr);
    const int nr = kabeltype_serie(g.serienr);
    ASSERT_GT(nr, 0);
    ASSERT_EQ(kabeltypen.kabelmaxbedrijfstemp[nr], g.theta_i);
    ASSERT_EQ(kabeltypen.kabelmaxkortsltemp[nr], g.theta_f);
    enkel_kabel.kabeltype_volgnr = nr;
    enkel_kabel.doorsnedenr = doorsnede_nr(g.mm2);
    const double k = k_koper(g.theta_i, g.theta_f);
    EXPECT_NEAR(kabel_doorlaatenergie(enkel_kabel), k * k * g.mm2 * g.mm2, 0.005 * k * k * g.mm2 * g.mm2);
  }
  enkel_kabel.kabeltype_volgnr = kabeltype_serie(160);
  enkel_kabel.doorsnedenr = doorsnede_nr(1.5);
  EXPECT_NEAR(getal(waarde(kortsluiting(), "Cable pass energy")), 6.7, 0.05);

  // Table 43A's own rows: rubber 60 °C 141, PVC 115, XLPE 143 (copper).
  const struct {
    int serienr;
    double k;
  } tabel[] = {{150, 141}, {118, 115}, {100, 143}};
  for (const auto& t : tabel) {
    SCOPED_TRACE(t.serienr);
    enkel_kabel.kabeltype_volgnr = kabeltype_serie(t.serienr);
    enkel_kabel.doorsnedenr = doorsnede_nr(95);
    EXPECT_DOUBLE_EQ(kabel_doorlaatenergie(enkel_kabel), t.k * t.k * 95 * 95);
  }
}

// The cable data's k and k²S² rows take the short-circuit section's k: SiHF 180 °C on 25 mm² with full
// neutral and protective conductor, k = 54.6 (as above), k²S² = 54.6² x 25² = 1.9E+6 A²s, kS = 1.4 kA.
// Before: 141, 1.2E+7 A²s and 3.5 kA. The run's texts of XLPE 25/16 mm² become 143² x 16² = 5.2E+6 A²s.
TEST_F(RapportNorm, CableDataWithstandRowsTakeTheSameK) {
  zet_motor_twee_routes();
  const std::array<QString, 6> kop_kabel = {QStringLiteral("KABEL GEGEVENS"), QStringLiteral("CABLE DATA"),
                                            QStringLiteral("KABELDATEN"),     QStringLiteral("DONNÉES"),
                                            QStringLiteral("CABLE DATA"),     QStringLiteral("Кабель")};
  auto kabel = [&] {
    print_kabel_gegevens(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid,
                         kop_kabel, invoer_twee_routes(), true, true, 45345);
    return neem_regels();
  };
  QStringList r = kabel();
  EXPECT_EQ(waarde(r, "K factor of the cable"), "143");
  EXPECT_EQ(waarde(r, "Short circuit strength thermal"), "5.2E+6   A²s");
  enkel_kabel.kabeltype_volgnr = kabeltype_serie(160);
  enkel_kabel.nul = 1;
  enkel_kabel.aarde = 1;
  r = kabel();
  EXPECT_EQ(waarde(r, "K factor of the cable"), "55");
  EXPECT_EQ(waarde(r, "Short circuit strength thermal"), "1.9E+6   A²s");
  EXPECT_EQ(waarde(r, "Short-circuit resistance dynamic 1 sec"), "1.4   kA/1sec");
}

// IEC 60364-5-54 Table 54.2: up to 16 mm² the line size, to 35 mm² 16, above S/2. The reduced conductor
// of a 3½-core cable is less for 150 (70), 400 (185) and 630 (300): the minimum is then S/2. A TT
// system may stop at 25 mm² copper (543.1.3); an aluminium cable's copper size lies above its
// Table 54.2 value (k 94/143 of S/2) and stays.
TEST_F(RapportNorm, ProtectiveConductorNeverBelowTable54_2) {
  enkel_circuit.nom_stroom = 100;
  enkel_circuit.Unet = 400;
  enkel_kabel.parallel = 1;
  const struct {
    int serienr;
    double mm2;
    const char* PE;
  } gevallen[] = {{100, 10, "10"},   {100, 35, "16"},   {100, 95, "50"},  {100, 150, "75"},
                  {100, 400, "200"}, {100, 630, "315"}, {102, 150, "70"}, {102, 400, "185"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.serienr) + " " + std::to_string(g.mm2));
    enkel_kabel.kabeltype_volgnr = kabeltype_serie(g.serienr);
    enkel_kabel.doorsnedenr = doorsnede_nr(g.mm2);
    ASSERT_GT(enkel_kabel.doorsnedenr, 0);
    const QStringList r = aarding();
    EXPECT_EQ(waarde(r, "Protective conductor, motor cable"), QString::fromLatin1(g.PE) + "   [mm²] Cu");
    EXPECT_EQ(waarde(r, "Protective conductor, separate wire"), QString::fromLatin1(g.PE) + "   [mm²] Cu");
  }
  // Two cables of 150 mm²: 2 x 75.
  enkel_kabel.kabeltype_volgnr = kabeltype_serie(100);
  enkel_kabel.doorsnedenr = doorsnede_nr(150);
  enkel_kabel.parallel = 2;
  EXPECT_EQ(waarde(aarding(), "Protective conductor, motor cable"), "2x75   [mm²] Cu");
  // TT: 25 mm² copper.
  enkel_kabel.parallel = 1;
  enkel_circuit.stelsel = 2;  // TT
  EXPECT_EQ(waarde(aarding(), "Protective conductor, motor cable"), "25   [mm²] Cu");
}

}  // namespace
