// Whole circuits through the calculation run with its printout, the report's figures against a hand
// calculation: the design current, the device's I2, the conductor temperature θa + (θmax - θa)(I/Iz)²,
// the losses I²R at the temperature the report names, the drop of IEC 60364-5-52 Annex G, the currents
// of IEC 60909-0 and the k²S² of IEC 60364-4-43 434.5.2.
#include <cmath>
#include <complex>

#include "app/berekening.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

const double wortel3 = std::sqrt(3.0);

// The number of a printed value, its unit left off.
double getal(const QString& veld) {
  return veld.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toDouble();
}

int volgnr_van(int serienr) {
  for (int n = 1; n <= max_veiligheidtypen; ++n)
    if (veiligheidstypen.serienr[n] == serienr) return n;
  return 0;
}

class RapportHand : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    bewaard_I2 = factor_I2;
    bewaarde_tijd = conventionele_tijd;
    conventionele_tijd = 3600;
    factor_I2 = 1.45;
    zet_meldingen_uit(false);
    zet_tips_uit(false);
    test_presenter().meldingen.clear();
  }
  void TearDown() override {
    factor_I2 = bewaard_I2;
    conventionele_tijd = bewaarde_tijd;
    QString regels;
    for (const auto& m : test_presenter().meldingen) regels += QStringLiteral("\n  ") + m.args.tekst[1][0];
    EXPECT_TRUE(test_presenter().meldingen.empty()) << "unexpected messages:" << regels.toStdString();
    test_presenter().meldingen.clear();
    zet_meldingen_uit(true);
    zet_tips_uit(true);
    RapportTest::TearDown();
  }
  // A three-phase load of kW at cos φ on the defaults' copper XLPE cable of L m, on the catalogue's device
  // of serial number `serienr`, a supply of 10 / 5 kA.
  static void zet_circuit(int circuit, int serienr, double kW, double cosphi, double L) {
    zet_driefase_400V(kW, cosphi, true);
    lijst1& c = enkel_circuit;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 10;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 5;
    enkel_veiligheid.circuit = circuit;
    enkel_veiligheid.veiligheidtype_volgnr = volgnr_van(serienr);
    enkel_veiligheid.veiligheidtype_serienr = serienr;
    enkel_kabel.lengte = L;
    enkel_kabel.max_afstand = -1;
  }
  QStringList bereken_en_druk_af() {
    EXPECT_TRUE(do_berekening(true, QString(), true, false, false));
    return neem_regels();
  }
  double bewaard_I2 = 0, bewaarde_tijd = 0;
};

}  // namespace


// 2 MW at cos 0.9 on 10 kV over 1.5 km of N2XSY 6/10 kV single cores in trefoil in the ground (20 °C,
// 1.5 K·m/W, 0.8 m), on an IEC normal-inverse relay, a network of 8 / 5 kA. Ib = 2 MW / (√3 10 kV 0.9) =
// 128.3 A. IEC 60909-0, 6.2: the feeder above 1 kV takes RQ = 0.1 XQ, so the supply's R/X of the largest
// currents is 0.10: ZQ = 1.1 x 10 kV / (√3 8 kA) = 0.7939 Ω, XQ = 0.995 ZQ = 0.7899, RQ = 0.0790 Ω; the cable
// at 20 °C 1.5 x (0.124 + j0.102) Ω (IEC 60228; trefoil reactance): I"k = 1.1 x 5773.5 / |0.265 + j0.943| =
// 6.48 kA. The drop at 31 °C, 20 + 70 (128.3 / 324)², with the skin effect: R = 0.131 Ω/km,
// √3 x 128.3 x 1.5 (0.131 x 0.9 + 0.102 x 0.436) / 10 kV = 0.54 %; the loss at the 80 % average load 3 x
// (0.8 x 128.3)² x 0.197 Ω = 6.2 kW; k²S² = 143² x 150² = 4.6E+8 A²s. Before: the supply's R/X printed
// was the low-voltage proposal by level, 1.00, which the largest currents do not take.
TEST_F(RapportHand, MediumVoltageFeederPrintsTheFiguresOfItsRun) {
  zet_circuit(circuit_statisch_kw, 2500, 2000, 0.9, 1500);
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  c.Unet = 10000;
  c.RX_is_standaard = true;
  c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 8;
  c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 5;
  k.kabeltype_serienr = 2100;
  kabeltype_serienr_naar_volgnr(1, 0, QString(), k, false);
  k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
  k.een_aderig = true;
  k.isolatie_extra = true;
  k.afgeschermd = afscherming_per_kabeltype;
  k.MS_afgeschermd_nietcrossbonding = true;
  k.gearmeerd = 0;
  k.aarde = k.nul = 0;
  k.legwijze = legwijze_D_grond;
  k.platvlakgelegd = false;
  k.onderlinge_afstand = 0;
  k.vertikaalgelegd = false;
  k.naast_elkaar = 1;
  k.temp_amb = 20;
  k.grondweerstand_d = 1.5;
  k.grondkabeldiepte = 0.8;
  k.grondkabel_is_in_buis = k.meerderebuizenindegrond = false;
  k.is_IEC60364 = false;
  k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section  "), QStringLiteral("3x150/25 mm²"));

  EXPECT_EQ(rij(r, "R/X main supply"),
            QStringLiteral("R/X main supply (program proposal)       :                 0.10"));
  const double Ib = 2e6 / (wortel3 * 10000 * 0.9);
  EXPECT_NEAR(getal(waarde(r, "Design current (Ib)")), Ib, 0.5);
  const double ZQ = 1.1 * 10000 / (wortel3 * 8000);
  const std::complex<double> Z(0.1 * 0.995 * ZQ + 1.5 * 0.124, 0.995 * ZQ + 1.5 * 0.102);
  const double Ik = 1.1 * 10000 / wortel3 / std::abs(Z);
  EXPECT_NEAR(Ik, 6484, 1);
  EXPECT_NEAR(getal(waarde(r, "Short-circuit current maximum")), Ik / 1000, 0.05);
  // Iz stays below IEC 60502-2 Table B.2's 361 A.
  const double Iz = getal(waarde(r, "Current max. allowed (Iz)"));
  EXPECT_LE(Iz, 361);
  const double T = 20 + 70 * std::pow(Ib / Iz, 2);
  EXPECT_NEAR(getal(waarde(r, "Temperature conductor")), T, 0.5);
  const double R = 0.124 * (1 + 0.00393 * (T - 20)) * 150 / 148;  // the net section the report names
  EXPECT_EQ(waarde(r, "Net cross section due skin effect"), QStringLiteral("148   [mm²]"));
  const double du = wortel3 * Ib * 1.5 * (R * 0.9 + 0.102 * std::sqrt(1 - 0.81)) / 10000 * 100;
  EXPECT_NEAR(getal(waarde(r, "Voltagedrop cable at design current")), du, 0.01);
  EXPECT_NEAR(getal(waarde(r, "Powerloss in the cable")), 3 * std::pow(0.8 * Ib, 2) * R * 1.5, 100);
  EXPECT_EQ(waarde(r, "Short circuit strength thermal (434.5.2)"), QStringLiteral("4.6E+8   A²s"));
  EXPECT_NEAR(143.0 * 143 * 150 * 150, 4.6e8, 0.01e8);
}
