// The user's own cable construction as the editor stores it, against the figures the run needs:
//  - conductor resistivity at 20 °C and its temperature coefficient (IEC 60287-1-1 Table 1, the values
//    behind IEC 60228): copper 0.017241 ohm mm²/m, 0.00393 /K; aluminium 0.028264, 0.00403;
//  - highest operating and short-circuit temperatures of the insulation (IEC 60364-5-54 Table A.54,
//    IEC 60364-4-43 Table 43A): PVC 70 and 160 °C, XLPE 90 and 250 °C;
//  - the adiabatic k (IEC 60949) from the operating to the short-circuit temperature, copper
//    k = 226 sqrt(ln((Tf + 234.5) / (Ti + 234.5))), aluminium 148 sqrt(ln((Tf + 228) / (Ti + 228))).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "common/instellingen.h"
#include "dialogs/cable/userkabelopbouw.h"
#include "engine/kortsluitvastheid.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/lijst2.h"
#include "scripted_presenter.h"

namespace {

constexpr int slot = 2;

class HandKabelopbouw : public ::testing::Test {
 protected:
  void SetUp() override {
    bewaard = std::make_unique<lijst11>(kabeltypen);
    was = {rho_cu, alpha_cu, rho_al, alpha_al};
    rho_cu = 0.017241;
    alpha_cu = 0.00393;
    rho_al = 0.028264;
    alpha_al = 0.00403;
    taal_index = 1;
    // A copper XLPE multi-core with a copper screen, stored with copper's figures.
    lijst11& k = kabeltypen;
    for (QString& t : k.omschr[slot]) t = QStringLiteral("Eigen");
    k.kern_materiaal[slot] = k.aarde_materiaal[slot] = k.nul_materiaal[slot] = QStringLiteral("Cu");
    k.afscherming_materiaal[slot] = QStringLiteral("Cu");
    k.armering_materiaal[slot] = QStringLiteral("St");
    for (QString& t : k.isolatie_materiaal[slot]) t = QStringLiteral("XLPE");
    for (QString& t : k.mantelmateriaal[slot]) t = QStringLiteral("PVC");
    k.bron_warmtegeleidingscoefficient[slot] = 0;
    k.aarde_aanwezig[slot] = 1;
    k.afscherming_aanwezig[slot] = 1;
    k.kabelmaxbedrijfstemp[slot] = 90;
    k.kabelmaxkortsltemp[slot] = 250;
    k.soortelijke_weerstand_fase[slot] = k.soortelijke_weerstand_afscherming[slot] = 0.017241;
    k.soortelijke_weerstand_versus_temp_fase[slot] = k.soortelijke_weerstand_versus_temp_afscherming[slot] =
        0.00393;
    for (int p = 1; p <= 31; ++p)
      k.kern_doorsnede[slot][p] = k.aarde_doorsnede[slot][p] = p <= 10 ? 1.5 * p : 0;
    v.userkabel_nummer = v.SE_nummerkeuze = slot;
    laad_userkabel_in_form(v);
    test_presenter().meldingen.clear();
  }
  void TearDown() override {
    kabeltypen = *bewaard;
    rho_cu = was[0];
    alpha_cu = was[1];
    rho_al = was[2];
    alpha_al = was[3];
  }
  static double k_adiabatisch() {
    lijst2 kabel;
    kabel.kabeltype_volgnr = slot;
    return geef_k_kortsluitvastheid(1, 0, QString(), kabel);
  }

  std::unique_ptr<lijst11> bewaard;
  std::array<double, 4> was{};
  UserkabelopbouwVenster v;
};

// Core and screen changed from copper to aluminium with the resistivity fields left as the copper
// construction showed them: aluminium's 0.028264 and 0.00403 hold, not copper's, whose resistance is
// 39 % below the conductor's. A value the user types holds whatever the metal.
TEST_F(HandKabelopbouw, AnotherMetalBringsItsOwnResistivity) {
  v.CbB_kern_materiaal = v.CbB_afscherming_materiaal = QStringLiteral("Al");
  ASSERT_TRUE(bewaar_userkabel_uit_form(v));
  const lijst11& k = kabeltypen;
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_fase[slot], 0.028264);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_versus_temp_fase[slot], 0.00403);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_afscherming[slot], 0.028264);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_versus_temp_afscherming[slot], 0.00403);

  laad_userkabel_in_form(v);
  v.CbB_kern_materiaal = QStringLiteral("Cu");
  v.CbB_soortelijke_weerstand_fase = QStringLiteral("0.0179");  // a conductor of the user's own
  ASSERT_TRUE(bewaar_userkabel_uit_form(v));
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_fase[slot], 0.0179);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_versus_temp_fase[slot], 0.00393);
  EXPECT_TRUE(test_presenter().meldingen.empty()) << test_presenter().meldingen.front().regel(0).toStdString();
}

// Insulations as the editor offers them, and one of the user's own thermal figures:
//  a. copper PVC at the list's default: 70 / 160 °C, k 226 sqrt(ln(394.5 / 304.5)) = 115.0;
//  b. aluminium XLPE at 90 °C: 90 / 250 °C, k 148 sqrt(ln(478 / 318)) = 94.4 (Table 43A 94);
//  c. copper, entered conductivity, 105 / 200 °C as typed: k 226 sqrt(ln(434.5 / 339.5)) = 112.3.
TEST_F(HandKabelopbouw, InsulationGivesTheTemperaturesAndTheAdiabaticK) {
  const struct {
    const char* naam;
    QString metaal, isolatie;
    bool ingevoerd;
    QString T_tekst, Tsc_tekst;
    int T, Tsc;
    double k;
  } gevallen[] = {
      {"a", QStringLiteral("Cu"), QStringLiteral("PVC"), false, QString(), QString(), 70, 160, 115.0},
      {"b", QStringLiteral("Al"), QStringLiteral("XLPE"), false, QStringLiteral("90"), QString(), 90, 250,
       94.4},
      {"c", QStringLiteral("Cu"), QStringLiteral("XLPE"), true, QStringLiteral("105"), QStringLiteral("200"),
       105, 200, 112.3},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    laad_userkabel_in_form(v);
    v.CbB_kern_materiaal = v.CbB_aarde_materiaal = v.CbB_nul_materiaal = g.metaal;
    v.CbB_isolatie = g.isolatie;
    v.RG_bron_warmtegeleidingscoefficient = g.ingevoerd ? 1 : 0;
    v.E_warmtegeleidingscoefficient = QStringLiteral("0.3");
    v.E_warmtegeleiding_relatievedikte = QStringLiteral("1");
    v.kabelmaxbedrijfstemp_standaard = g.T_tekst.isEmpty();
    if (!g.T_tekst.isEmpty()) v.CbB_kabelmaxbedrijfstemp = g.T_tekst;
    if (!g.Tsc_tekst.isEmpty()) v.CbB_kabelmaxkortsltemp = g.Tsc_tekst;
    ASSERT_TRUE(bewaar_userkabel_uit_form(v));
    const lijst11& k = kabeltypen;
    EXPECT_EQ(k.kabelmaxbedrijfstemp[slot], g.T);
    EXPECT_EQ(k.kabelmaxkortsltemp[slot], g.Tsc);
    EXPECT_NEAR(k_adiabatisch(), g.k, 0.005 * g.k);
    EXPECT_TRUE(test_presenter().meldingen.empty()) << test_presenter().meldingen.front().regel(0).toStdString();
  }
}

class PadScherm final : public UserkabelopbouwScherm {
 public:
  QString bestand;
  bool toon(UserkabelopbouwVenster&) override { return false; }
  QString kies_ucf_bestand(bool, const QString&) override { return bestand; }
};

// Through the file and back into the slot: a name with the file's own separators and signs of the code
// page, and sizes, diameters and prices at the ends of the range, each as it was. A file that cannot be
// written is reported and the form keeps its name.
TEST_F(HandKabelopbouw, ExchangeFileKeepsTextAndExtremeNumbers) {
  v.E_omschr = QStringLiteral("4x(4/0)+17mm\u00b2; \"N\u00e4he\"\t1,5 \u00b0C");
  v.M_mm2[0] = QStringLiteral("0.000123");
  v.M_mm2[1] = QStringLiteral("2500");
  v.M_buitendiameter[0] = QStringLiteral("1e-7");
  v.M_prijs[0] = QStringLiteral("123456789.125");
  UserkabelopbouwVenster w;
  UcfLezing l;
  ASSERT_TRUE(lees_ucf(schrijf_ucf(v), w, l));
  w.userkabel_nummer = slot;
  ASSERT_TRUE(bewaar_userkabel_uit_form(w));
  const lijst11& k = kabeltypen;
  EXPECT_EQ(k.omschr[slot][1], v.E_omschr);
  EXPECT_DOUBLE_EQ(k.kern_doorsnede[slot][1], 0.000123);
  EXPECT_DOUBLE_EQ(k.kern_doorsnede[slot][2], 2500);
  EXPECT_DOUBLE_EQ(k.buitendiameter[slot][1], 1e-7);
  EXPECT_DOUBLE_EQ(k.prijs[slot][1], 123456789.125);

  QTemporaryDir map;
  PadScherm scherm;
  // A plain file where the folder should be: nothing can be written there.
  QFile in_de_weg(map.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(in_de_weg.open(QIODevice::WriteOnly));
  in_de_weg.close();
  scherm.bestand = map.filePath(QStringLiteral("plain/mine.ucf"));
  installeer_userkabelopbouw_scherm(&scherm);
  const QString naam = v.E_omschr;
  userkabelopbouw_B_exportClick(v);
  installeer_userkabelopbouw_scherm(nullptr);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(
      test_presenter().meldingen.back().regel(0).startsWith(QStringLiteral("The file cannot be written")));
  EXPECT_EQ(v.E_omschr, naam);
}

}  // namespace
