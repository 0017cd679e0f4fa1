// A user's own cable construction, made in its editor, then used to size a circuit: every figure against
// the standards by hand. Capacities from IEC 60364-5-52 B.52.4 / B.52.5, conductor resistance from IEC
// 60228 Table 2 (class 2) with the metal's coefficient (copper 0.00393, aluminium 0.00403 per K), k from
// IEC 60364-4-43 Table 43A.
#include <cmath>

#include "dialogs/cable/userkabelopbouw.h"
#include "engine/impedantie.h"
#include "engine/kortsluitvastheid.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int slot = 2;

// The metric sizes 1.5 to 300 mm² as the user types them, the rest of the 31 lines empty.
const double eigen_maten[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};

QStringList regels(double (*f)(double)) {
  QStringList r;
  for (const double S : eigen_maten) r << QString::number(f(S), 'g', 6);
  return r;
}

class UserRondgangKabel : public VolledigeRunEigenTypen {
 protected:
  // The construction of slot 2 as typed in the editor: conductor and insulation, a protective
  // conductor of its own sizes (half the phase from 35 mm²), no neutral, diameters and weights.
  void maak_constructie(const char* metaal, const char* isolatie, int T_bedrijf,
                        const char* pe_metaal = nullptr) {
    UserkabelopbouwVenster v;
    v.userkabel_nummer = v.SE_nummerkeuze = slot;
    laad_userkabel_in_form(v);
    v.E_omschr =
        QStringLiteral("Eigen ") + QLatin1String(metaal) + QLatin1Char(' ') + QLatin1String(isolatie);
    v.CbB_kern_materiaal = QLatin1String(metaal);
    v.RG_bron_warmtegeleidingscoefficient = 0;
    v.CbB_isolatie = QLatin1String(isolatie);
    v.CbB_mantel = QStringLiteral("PVC");
    v.CbB_kabelmaxbedrijfstemp = QString::number(T_bedrijf);
    v.kabelmaxbedrijfstemp_standaard = false;
    v.M_mm2 = regels([](double S) { return S; });
    v.CbB_aarde_aanwezig = 1;
    v.CbB_aarde_materiaal = QLatin1String(pe_metaal ? pe_metaal : metaal);
    v.M_mm2_aarde = regels([](double S) { return S < 35 ? S : S / 2; });
    v.CbB_nul_aanwezig = 0;
    v.CbB_afscherming_aanwezig = 0;
    v.CbB_armering_aanwezig = 0;
    v.CbB_enkeladerig = 0;
    v.CbB_flexibel = 0;  // class 1 or 2
    v.CbB_functiebehoud = 0;
    v.M_buitendiameter = regels([](double S) { return 9 + 1.2 * std::sqrt(S) * 2; });
    v.M_gewicht = regels([](double S) { return 0.1 + 0.012 * S; });
    ASSERT_TRUE(bewaar_userkabel_uit_form(v));
    test_presenter().meldingen.clear();
  }
  // Slot 2 exported to a .ucf file and that file imported into slot `naar` (which held another metal).
  void kopieer_via_ucf(int naar) {
    UserkabelopbouwVenster bron;
    bron.userkabel_nummer = bron.SE_nummerkeuze = slot;
    laad_userkabel_in_form(bron);
    const QByteArray ucf = schrijf_ucf(bron);
    UserkabelopbouwVenster doel;
    doel.userkabel_nummer = doel.SE_nummerkeuze = naar;
    laad_userkabel_in_form(doel);
    UcfLezing lezing;
    ASSERT_TRUE(lees_ucf(ucf, doel, lezing));
    ASSERT_TRUE(bewaar_userkabel_uit_form(doel));
    test_presenter().meldingen.clear();
  }
  static void neem_constructie(lijst2& k, int nummer = slot) {
    k.kabeltype_volgnr = nummer;
    k.kabeltype_serienr = kabeltypen.serienr[nummer];
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[nummer];
    k.een_aderig = false;
    k.naast_elkaar = 1;
    // Its own first and last size, as the input check bounds them.
    k.doorsnedemin_gekozen = 1;
    k.doorsnedemax_gekozen = kabeltypen.doorsneden_max[nummer];
  }
};

// 25 kW at cos 0.85 on 400 V: Ib = 25000 / (sqrt 3 x 400 x 0.85) = 42.45 A, C50 (Iz >= In = 50 A), 20 m in
// conduit on a wall (B1) at 35 °C: temperature factor sqrt((70 - 35) / (70 - 30)) = 0.9354 for 70 °C
// insulation. B.52.4 three loaded, B1: aluminium 16 mm² 53 A (49.6 A, too little), 25 mm² 70 A (65.5 A);
// copper 10 mm² 50 A (46.8 A, too little), 16 mm² 68 A (63.6 A). The core then runs at
// 35 + 35 (42.45 / Iz)², and its resistance is IEC 60228's, 1.20 (Al 25) or 1.15 (Cu 16) ohm/km. The
// same construction exported to a .ucf file and imported into another slot gives the same figures.
TEST_F(UserRondgangKabel, PvcConstructionSizesOnTheStandardsTableWithItsMetalsResistance) {
  const struct {
    const char* metaal;
    int nummer;  // slot 2 itself, or the slot its .ucf file was imported into
    double mm2, Iz_tabel, R20_km, alfa;
  } gevallen[] = {{"Al", slot, 25, 70, 1.20, 0.00403},
                  {"Cu", slot, 16, 68, 1.15, 0.00393},
                  {"Al", 6, 25, 70, 1.20, 0.00403}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.metaal << " in slot " << g.nummer);
    maak_constructie(g.metaal, "PVC", 70);
    if (g.nummer != slot) kopieer_via_ucf(g.nummer);
    const Runuitkomst u = bereken_volledig({mcb_C, 25, 0.85, 20, 0, 0, 0, [&g](lijst1&, lijst2& k, lijst5&) {
                                              neem_constructie(k, g.nummer);
                                              k.legwijze = 3;
                                              k.temp_amb = 35;
                                            }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 50);
    ASSERT_EQ(u.mm2, g.mm2);
    const double Iz = g.Iz_tabel * std::sqrt(35.0 / 40.0);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, Iz, 0.01 * Iz);
    const double Ib = 25000 / (std::sqrt(3.0) * 400 * 0.85);
    const double T = 35 + 35 * (Ib / Iz) * (Ib / Iz);
    EXPECT_NEAR(enkel_kabel.kbl_adertemp, T, 1.0);
    const double R = g.R20_km * 0.02 * (1 + g.alfa * (enkel_kabel.kbl_adertemp - 20));
    EXPECT_NEAR(enkel_kabel.kbl_R, R, 0.002 * R);
  }
}

// 50 kW at cos 0.9: Ib = 80.19 A, gG 100 A, I2 = 1.6 x 100 = 160 A, Iz >= 110.3 A. XLPE clipped direct
// (C), B.52.5 three loaded: copper 16 mm² 96 A too little, 25 mm² 119 A; aluminium 25 mm² 90 A too
// little, 35 mm² 112 A. IEC 60228: copper 25 mm² 0.727, aluminium 35 mm² 0.868 ohm/km.
TEST_F(UserRondgangKabel, XlpeConstructionSizesOnTheStandardsTable) {
  const struct {
    const char* metaal;
    double mm2, Iz, R20_km, alfa;
  } gevallen[] = {{"Cu", 25, 119, 0.727, 0.00393}, {"Al", 35, 112, 0.868, 0.00403}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.metaal);
    maak_constructie(g.metaal, "XLPE", 90);
    const Runuitkomst u = bereken_volledig({gG_NH, 50, 0.9, 20, 0, 0, 0, [](lijst1&, lijst2& k, lijst5&) {
                                              neem_constructie(k);
                                              k.legwijze = 5;
                                              k.temp_amb = 30;
                                            }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 100);
    ASSERT_EQ(u.mm2, g.mm2);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.01 * g.Iz);
    const double R = g.R20_km * 0.02 * (1 + g.alfa * (enkel_kabel.kbl_adertemp - 20));
    EXPECT_NEAR(enkel_kabel.kbl_R, R, 0.002 * R);
  }
}

// k of Table 43A from the construction's metal and insulation: k = K sqrt(ln((B + Tf) / (B + Ti))), copper
// K 226 B 234.5, aluminium K 148 B 228; PVC 70 -> 160 °C, XLPE 90 -> 250 °C: 115, 143, 76, 94.
TEST_F(UserRondgangKabel, WithstandFactorOfTheConstructionsMetalAndInsulation) {
  const struct {
    const char* metaal;
    const char* isolatie;
    int T;
    double k;
  } gevallen[] = {
      {"Cu", "PVC", 70, 115}, {"Cu", "XLPE", 90, 143}, {"Al", "PVC", 70, 76}, {"Al", "XLPE", 90, 94}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.metaal << " " << g.isolatie);
    maak_constructie(g.metaal, g.isolatie, g.T);
    lijst2 k = enkel_kabel;
    neem_constructie(k);
    k.doorsnedenr = 0;
    EXPECT_NEAR(geef_k_kortsluitvastheid(1, 0, QString(), k), g.k, 0.6);
  }
}

// A protective conductor of another metal than the core keeps its own metal's resistivity (copper
// 0.017241, aluminium 0.028264 ohm mm²/m, IEC 60228's 1 / 58 and 1 / 35.38), also when the core's is left
// as shown, and its resistance is IEC 60228's for its metal: 25 mm² aluminium 1.20, copper 0.727 ohm/km
// at 20 °C. Copper's value made an aluminium conductor 39 % low in the fault loop; its own value
// uncorrected still 6 to 7 % low.
TEST_F(UserRondgangKabel, ProtectiveConductorOfAnotherMetalKeepsItsOwnResistivity) {
  const struct {
    const char *kern, *pe;
    double rho_kern, rho_pe, alfa_pe, R_km;
  } gevallen[] = {{"Cu", "Al", 0.017241, 0.028264, 0.00403, 1.20},
                  {"Al", "Cu", 0.028264, 0.017241, 0.00393, 0.727}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.kern);
    maak_constructie(g.kern, "XLPE", 90);
    maak_constructie(g.kern, "XLPE", 90, g.pe);
    EXPECT_NEAR(kabeltypen.soortelijke_weerstand_fase[slot], g.rho_kern, 1e-6);
    EXPECT_NEAR(kabeltypen.soortelijke_weerstand_aarde[slot], g.rho_pe, 1e-6);
    EXPECT_NEAR(kabeltypen.soortelijke_weerstand_versus_temp_aarde[slot], g.alfa_pe, 1e-5);
    lijst2 k = enkel_kabel;
    neem_constructie(k);
    k.aarde = 1;
    k.harmonischen = 0;
    lijst1 dc = enkel_circuit;
    dc.acdc_is_ac = false;
    int i = 1;  // the construction's own position of 25 mm²
    while (i < max_doorsneden && kabeltypen.kern_doorsnede[slot][i] != 25) ++i;
    ASSERT_DOUBLE_EQ(kabeltypen.aarde_doorsnede[slot][i], 25);
    double R = 0, X = 0, Xc = 0, Pd = 0;
    bool afbreken = false;
    bereken_kabelimpedantie(1, 0, QString(), rol_aarde, i, 1, 1000, 20, R, X, Xc, Pd, k, dc, 1, afbreken);
    ASSERT_FALSE(afbreken);
    EXPECT_NEAR(R, g.R_km, 0.002 * g.R_km);
  }
}

// The protective core's withstand at the origin (IEC 60364-5-54, 543.1.2 and Table A.54.4: the k of Table
// 43A for the core's metal and insulation). A 25 mm² copper XLPE construction with a 16 mm² protective
// core, on a TN system, the fault letting through 3 MA²s: a copper core holds 143² x 16² = 5.23 MA²s, an
// aluminium one 94² x 16² = 2.26 MA²s and falls short (it needs 3e6^0.5 / 94 = 18.4 mm²). Copper's k made
// the aluminium core pass.
TEST_F(UserRondgangKabel, ProtectiveCoreOfAnotherMetalWithstandsByItsOwnK) {
  const struct {
    const char* pe;
    bool voldoet;
  } gevallen[] = {{"Cu", true}, {"Al", false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.pe);
    maak_constructie("Cu", "XLPE", 90, g.pe);
    const int i = nr_van(25);
    ASSERT_DOUBLE_EQ(doorsneden[i], 25);
    kabeltypen.aarde_doorsnede[slot][i] = 16;  // typed for this size only
    zet_driefase(30, 0.85, 50);
    neem_constructie(enkel_kabel);
    enkel_circuit.stelsel = 1;
    enkel_kabel.doorsnedenr = i;
    enkel_kabel.parallel = 1;
    enkel_kabel.nul = 0;
    enkel_kabel.aarde = 1;
    enkel_kabel.afgeschermd = 0;
    enkel_kabel.gearmeerd = 0;
    Oorsprongseis eis;
    eis.getoetst = true;
    eis.I_A = eis.I_fase_nul_A = 10000;
    eis.k = eis.k_boven_300 = 143;
    eis.i2t_fase = eis.i2t_ander = 3e6;
    EXPECT_EQ(voldoet_aan_oorsprongseis(eis, staat(), i, 1e300), g.voldoet);
  }
}

// Further along the cable: 143 kW at cos 0.9 (229 A) on a gG 250 A fuse (upper edge 4500 A at 0.1 s, 2493 A
// at 1 s, 1650 A at 5 s, log-log between), one cable, TN, the construction's protective core 16 mm² at
// every size. No fault drives more than 0.95 x 230.9 V over the core alone from 90 °C:
//  - copper, 60 m: 60 x 1.15 ohm/km x 1.275 = 88 mohm, 2494 A, cleared in no less than 1 s: 6.2 MA²s at
//    least against 142.9² x 16² = 5.23 MA²s;
//  - aluminium, 25 m: 25 x 1.91 ohm/km x 1.282 = 61.2 mohm, 3584 A, cleared in no less than 0.243 s: 3.1
//    MA²s at least against 94.5² x 16² = 2.29 MA²s (k = 148 sqrt(ln(478 / 318)) = 94.5).
// A smaller current only adds I²t, so no size holds, and the reason names the core's own k² S². The
// line's k credited the aluminium core with copper's 5.23 MA²s.
TEST_F(UserRondgangKabel, ProtectiveCoreFurtherAlongIsJudgedByItsOwnMetal) {
  kabel_parallel_max = 1;
  const struct {
    const char* pe;
    double L, k;
  } gevallen[] = {{"Cu", 60, 142.9}, {"Al", 25, 94.5}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.pe);
    maak_constructie("Cu", "XLPE", 90, g.pe);
    for (int p = 1; p <= max_doorsneden; ++p) kabeltypen.aarde_doorsnede[slot][p] = 16;
    const Runuitkomst u = bereken_volledig({gG_NH, 143, 0.9, g.L, 0, 0, 0, [](lijst1& c, lijst2& k, lijst5&) {
                                              c.stelsel = 1;
                                              neem_constructie(k);
                                              k.legwijze = 5;
                                              k.temp_amb = 30;
                                              k.aarde = 1;
                                              k.nul = 0;  // the construction has none
                                            }});
    EXPECT_TRUE(u.afbreken);
    EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
    const QString reden = u.s_keuze;
    ASSERT_TRUE(reden.contains(QStringLiteral("further along the cable"))) << reden.toStdString();
    const int plaats = reden.indexOf(QStringLiteral("k²S²"));
    ASSERT_GE(plaats, 0) << reden.toStdString();
    const double k2S2 = reden.mid(plaats + 4).trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
    EXPECT_NEAR(k2S2, g.k * g.k * 16 * 16, 0.01e6) << reden.toStdString();
    test_presenter().meldingen.clear();
  }
}

}  // namespace
