// The readers of the formats 720 to 760: section lengths, where every field comes from, the values the
// older formats convert, and damaged files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <variant>

#include "common/tekstbestand.h"
#include "common/woorden.h"
#include "oud_schrijver.h"
#include "project_hulp.h"
#include "scripted_presenter.h"

namespace {

constexpr int alle_formaten[] = {720, 721, 730, 740, 741, 750, 751, 760};

// Reads a file with the reader of `formaat`, without the loader around it; the refusal, if any.
LeesFout lees_oud(const QByteArray& inhoud, int formaat, bool proef = false) {
  RegelLezer l(decodeer_ansi(inhoud));
  l.regel();
  VeldLezer v(l, proef);
  Doelen d(proef);
  laad_versie_oud(v, d, formaat);
  return l.leesfout();
}

class OudeFormaten : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    schermfactor = 1.0;
    maak_gevuld_project(21);
  }
  static OudSchrijfOpties opties(int formaat) {
    OudSchrijfOpties o;
    o.formaat = formaat;
    return o;
  }
};

// The lengths the file descriptions give, per format in the order 720, 721, 730, 740, 741, 750, 751, 760.
TEST_F(OudeFormaten, SectionLengthsAreThoseOfTheFileDescriptions) {
  const int kop[] = {12, 12, 12, 13, 13, 13, 14, 14};  // line 1 included
  const int circuit[] = {64, 87, 87, 90, 90, 92, 94, 94};
  const int route1[] = {115, 154, 266, 284, 313, 316, 330, 331};
  const int route2[] = {29, 50, 50, 50, 50, 50, 54, 181};
  const int veiligheid[] = {103, 131, 131, 144, 147, 147, 149, 152};
  const int serie[] = {103, 130, 130, 89, 89, 89, 91, 95};
  const int parameters[] = {44, 44, 44, 46, 52, 52, 52, 55};
  const int instellingen[] = {576123, 576123, 576123, 576127, 576127, 576127, 576126, 576129};
  const int ventilatie[] = {209, 210, 210, 246, 249, 249, 249, 249};
  const int usertypen[] = {2344, 2352, 2352, 2376, 2376, 2376, 2376, 2400};
  const int slot[] = {5077, 177, 177, 177, 178, 178, 234, 1134};
  for (int i = 0; i < 8; ++i) {
    const int f = alle_formaten[i];
    OudSchrijfOpties o = opties(f);
    o.stamkabels = {0, 7};
    const OudBestand b = schrijf_oud_bestand(o);
    SCOPED_TRACE(f);
    EXPECT_EQ(b.begin("blokken") - 1, kop[i]);
    EXPECT_EQ(b.lengte("circuit"), circuit[i]);
    EXPECT_EQ(b.lengte("route1"), route1[i]);
    EXPECT_EQ(b.lengte("route2"), route2[i]);
    EXPECT_EQ(b.lengte("veiligheid"), veiligheid[i]);
    EXPECT_EQ(b.lengte("serie"), serie[i]);
    // The trunk-cable number closes the parameters up to 751; 760 holds it with the trunk cables.
    EXPECT_EQ(b.lengte("rekenparameters"), parameters[i] + (f < 760 ? 1 : 0));
    // Two trunk cables in use: 854 lines each up to 751, 16 n + 32 with n = 2 branches in 760.
    EXPECT_EQ(b.lengte("stamkabels"), f < 760 ? 1999 + 2 * 854 : 1 + 1999 * 2 + 2 * 64);
    EXPECT_EQ(b.begin("ventilatie") - b.begin("instellingen_1"), instellingen[i]);
    EXPECT_EQ(b.lengte("ventilatie"), ventilatie[i]);
    EXPECT_EQ(b.lengte("user_beveiligingen") + b.lengte("user_kabels"), usertypen[i]);
    EXPECT_EQ(b.begin("staart") - b.begin("sil"), slot[i]);
    EXPECT_EQ(b.lengte("eindreserve"), f == 720 ? 5000 : f == 760 ? 1000 : 100);
    EXPECT_EQ(b.lengte("blokeinde"), 1);
  }
  // 730 files of the builds 7.3.0-62 and -63 hold five more lines in the route-1 reserve.
  OudSchrijfOpties o = opties(730);
  o.versietekst = QStringLiteral("7.3.0-62");
  EXPECT_EQ(schrijf_oud_bestand(o).lengte("route1"), 271);
}

// A field, and where its value stands: line `regel` of the n-th section of that name.
using Veld = std::variant<int*, double*, bool*, QString*>;
struct Anker {
  Formaten formaten;
  const char* sectie;
  int n;
  int regel;
  Veld veld;
  const char* naam;
};

// The value the writer puts on line `regel`.
std::string verwacht(const Veld& veld, int regel) {
  if (std::holds_alternative<int*>(veld)) return std::to_string(regel);
  if (std::holds_alternative<double*>(veld)) return std::to_string(regel + 0.25);
  if (std::holds_alternative<bool*>(veld)) return regel % 2 == 1 ? "true" : "false";
  return "L" + std::to_string(regel);
}
std::string gelezen(const Veld& veld) {
  if (auto p = std::get_if<int*>(&veld)) return std::to_string(**p);
  if (auto p = std::get_if<double*>(&veld)) return std::to_string(**p);
  if (auto p = std::get_if<bool*>(&veld)) return **p ? "true" : "false";
  return std::get<QString*>(veld)->toStdString();
}

// Hand-copied from the line tables: first and last fields of the sections, fields that moved between
// formats, and lines with a rule of their own.
std::vector<Anker> ankers() {
  const Formaten tot_730 = formaten(720, 730), tot_750 = formaten(720, 750);
  lijst1& c = voorbeveiliging_circuit;  // the single cable's own circuit takes values of later sections
  lijst2& k = enkel_kabel;
  lijst2& k2 = enkel_kabel_route2;
  lijst5& v = enkel_veiligheid;
  lijst5& s = enkel_veiligheid_serie;
  lijst41& stam0 = stamkabels[0];
  return {
      // header
      {tot_730, "kop", 1, 5, &projektinfo.omschrijving, "omschrijving"},
      {formaten(740, 760), "kop", 1, 6, &projektinfo.omschrijving, "omschrijving"},
      {tot_730, "kop", 1, 10, &projektinfo.datum, "datum"},
      {formaten(740, 760), "kop", 1, 11, &projektinfo.datum, "datum"},
      {formaat(720), "kop", 1, 11, &usertypen_gewijzigd, "usertypen_gewijzigd"},
      {formaten(740, 750), "kop", 1, 12, &usertypen_gewijzigd, "usertypen_gewijzigd"},
      // circuit record (block 2: the upstream protection)
      {formaat(720), "circuit", 2, 1, &c.Unet, "Unet"},
      {formaten(721, 741), "circuit", 2, 3, &c.Unet, "Unet"},
      {formaten(750, 760), "circuit", 2, 5, &c.Unet, "Unet"},
      {formaat(720), "circuit", 2, 44, &c.asymmetrie, "asymmetrie"},
      {formaten(721, 730), "circuit", 2, 47, &c.asymmetrie, "asymmetrie"},
      {formaten(740, 741), "circuit", 2, 50, &c.asymmetrie, "asymmetrie"},
      {formaat(750), "circuit", 2, 52, &c.asymmetrie, "asymmetrie"},
      {formaten(751, 760), "circuit", 2, 54, &c.asymmetrie, "asymmetrie"},
      {formaat(720), "circuit", 2, 45, &c.incl_terugwerking_en_nauwkeurigheidspanning, "incl_terugwerking"},
      {formaat(720), "circuit", 2, 46, &c.tag_nr, "tag_nr"},
      {formaat(720), "circuit", 2, 47, &c.kast_naam, "kast_naam"},
      {formaten(721, 760), "circuit", 2, 1, &c.tag_nr, "tag_nr"},
      {formaat(730), "circuit", 2, 48, &c.bedrijfs_uren, "bedrijfs_uren"},
      {formaat(730), "circuit", 2, 50, &c.werkelijke_werktuig_belasting, "werkelijke_werktuig_belasting"},
      {formaat(740), "circuit", 2, 12, &c.bedrijfs_uren, "bedrijfs_uren"},
      {formaten(751, 760), "circuit", 2, 15, &c.bedrijfs_uren, "bedrijfs_uren"},
      {formaat(741), "circuit", 2, 51, &c.RX, "RX"},
      {formaat(741), "circuit", 2, 52, &c.RX_is_standaard, "RX_is_standaard"},
      {formaat(750), "circuit", 2, 3, &c.RX, "RX"},
      {formaat(750), "circuit", 2, 53, &c.eco_isopCO2, "eco_isopCO2"},
      {formaten(751, 760), "circuit", 2, 18, &c.eco_isopCO2, "eco_isopCO2"},
      {formaat(750), "circuit", 2, 54, &c.derating, "derating"},
      {formaten(751, 760), "circuit", 2, 10, &c.derating, "derating"},
      // cable, route 1
      {formaat(720), "route1", 1, 2, &k.lengte, "lengte"},
      {formaten(721, 760), "route1", 1, 3, &k.lengte, "lengte"},
      {formaten(721, 760), "route1", 1, 2, &k.DoPnr, "DoPnr"},
      {formaat(720), "route1", 1, 95, &k.overdimensionering, "overdimensionering"},
      {formaat(721), "route1", 1, 114, &k.overdimensionering, "overdimensionering"},
      {formaat(730), "route1", 1, 226, &k.overdimensionering, "overdimensionering"},
      {formaat(740), "route1", 1, 244, &k.overdimensionering, "overdimensionering"},
      {formaat(741), "route1", 1, 273, &k.overdimensionering, "overdimensionering"},
      {formaat(750), "route1", 1, 276, &k.overdimensionering, "overdimensionering"},
      {formaat(751), "route1", 1, 289, &k.overdimensionering, "overdimensionering"},
      {formaat(760), "route1", 1, 290, &k.overdimensionering, "overdimensionering"},
      {formaat(751), "route1", 1, 290, &k.gebeugeld, "gebeugeld"},
      {formaat(760), "route1", 1, 291, &k.gebeugeld, "gebeugeld"},
      {formaat(721), "route1", 1, 25, &k.grondweerstand_d, "grondweerstand_d"},
      {formaat(720), "route1", 1, 96, &k.meerderebuizenindegrond, "meerderebuizenindegrond"},
      {formaat(720), "route1", 1, 102, &k.brandklassen.Weitere_Zuordnung, "Weitere_Zuordnung"},
      {formaat(720), "route1", 1, 103, &k.grondweerstand_d, "grondweerstand_d"},
      {formaat(720), "route1", 1, 114, &k.grondwaterwizard.printen, "grondwaterwizard.printen"},
      {formaat(730), "route1", 1, 227, &k.manteleigenschappen.manteluitvoering, "manteluitvoering"},
      {formaat(730), "route1", 1, 242, &k.brandklassen.ingestelde_klasse, "ingestelde_klasse"},
      {formaat(740), "route1", 1, 248, &k.wizard_naast_elkaar.aantal_ingevoerd, "aantal_ingevoerd"},
      {formaat(740), "route1", 1, 260, &k.aanvraagformulier.kleur3fasen[1], "kleur3fasen[1]"},
      {formaat(740), "route1", 1, 270, &k.manteleigenschappen.mantelgeribbeldoppervlak, "mantelgeribbeld"},
      {formaat(740), "route1", 1, 273, &k.aantalbanen_ernaastonder_welgeenluchtstroom, "welgeenluchtstroom"},
      {formaat(741), "route1", 1, 274, &k.aanvraagformulier.is_tbv_motor, "is_tbv_motor"},
      {formaat(741), "route1", 1, 276, &k.kontinuebelasting_enmaximaal, "kontinuebelasting"},
      {formaat(750), "route1", 1, 278, &k.aanvraagformulier.brandduur, "brandduur"},
      {formaat(750), "route1", 1, 279, &k.gebeugeld, "gebeugeld"},
      {formaat(750), "route1", 1, 291, &k.vertind, "vertind"},
      {formaat(751), "route1", 1, 291, &k.wizard_naast_elkaar.berekend_aantal, "berekend_aantal"},
      {formaat(760), "route1", 1, 297, &k.dubbele_legwijze_omschr, "dubbele_legwijze_omschr"},
      {formaat(760), "route1", 1, 303, &k.LCA_CO2.ishergebruik, "ishergebruik"},
      // cable, route 2
      {formaten(720, 760), "route2", 1, 1, &k2.lengte, "lengte"},
      {tot_750, "route2", 1, 9, &k2.grondkabeldiepte, "grondkabeldiepte"},
      {formaten(751, 760), "route2", 1, 10, &k2.grondkabeldiepte, "grondkabeldiepte"},
      {formaat(720), "route2", 1, 10, &k2.meerderebuizenindegrond, "meerderebuizenindegrond"},
      {formaat(720), "route2", 1, 11, &k2.grondweerstand_d, "grondweerstand_d"},
      {formaat(720), "route2", 1, 13, &k.DoPnr, "DoPnr of route 1"},
      {formaat(750), "route2", 1, 11, &k2.legwijze_is_inde_zee, "legwijze_is_inde_zee"},
      {formaat(750), "route2", 1, 14, &k2.eris_altijdwind, "eris_altijdwind"},
      {formaten(751, 760), "route2", 1, 4, &k2.legwijze_is_inde_zee, "legwijze_is_inde_zee"},
      {formaat(751), "route2", 1, 19, &k2.aantalbanen_ernaastonder_welgeenluchtstroom, "welgeenluchtstroom"},
      {formaat(760), "route2", 1, 19, &k2.aantalbanen_ernaastonder_welgeenluchtstroom, "welgeenluchtstroom"},
      {formaat(760), "route2", 1, 141, &k2.wizard_naast_elkaar.printen, "wizard printen"},
      {formaat(760), "route2", 1, 144, &k2.dubbele_legwijze_omschr, "dubbele_legwijze_omschr"},
      // device and device in series (block 1)
      {formaten(720, 760), "veiligheid", 1, 2, &v.zekering, "zekering"},
      {formaat(720), "veiligheid", 1, 83, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaten(721, 730), "veiligheid", 1, 91, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(740), "veiligheid", 1, 104, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaten(741, 750), "veiligheid", 1, 107, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(751), "veiligheid", 1, 109, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(760), "veiligheid", 1, 112, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(720), "veiligheid", 1, 29, &v.limiterend, "limiterend (720: the next line)"},
      {formaat(721), "veiligheid", 1, 30, &v.limiterend, "limiterend"},
      {formaat(720), "veiligheid", 1, 86, &v.filiatie, "filiatie"},
      {formaat(730), "veiligheid", 1, 94, &v.stepup.uk, "stepup.uk"},
      {formaat(740), "veiligheid", 1, 106, &v.stepup.R_stepup, "R_stepup"},
      {formaat(750), "veiligheid", 1, 8, &v.instantaneous, "instantaneous (a real)"},
      {formaat(750), "veiligheid", 1, 109, &v.instantaneous_instelling, "instantaneous_instelling"},
      {formaat(751), "veiligheid", 1, 110, &v.berekenenopbasisIbipvI2, "berekenenopbasisIbipvI2"},
      {formaat(751), "veiligheid", 1, 112, &v.automaat_tolerantie_thermisch, "tolerantie_thermisch"},
      {formaat(760), "veiligheid", 1, 7, &v.automaat_tolerantie_thermisch, "tolerantie_thermisch"},
      {formaten(720, 760), "serie", 1, 1, &s.circuit, "circuit"},
      {formaat(720), "serie", 1, 83, &s.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(720), "serie", 1, 84, &s.instantaneous_instelling, "instantaneous_instelling"},
      {formaat(720), "serie", 1, 85, &s.automaten_extendedrange, "automaten_extendedrange"},
      {formaten(740, 750), "serie", 1, 49, &s.afwijkende_max_kortsluittijd_doorgebruikeringesteld, "afwijkende"},
      {formaat(751), "serie", 1, 51, &s.afwijkende_max_kortsluittijd_doorgebruikeringesteld, "afwijkende"},
      {formaat(751), "serie", 1, 53, &s.InN50prcnt, "InN50prcnt"},
      {formaat(760), "serie", 1, 55, &s.berekenenopbasisIbipvI2, "berekenenopbasisIbipvI2"},
      // parameters and trunk cables (up to 751 the trunk-cable number closes the parameters)
      {formaten(720, 751), "rekenparameters", 1, 1, &rekenparameters.veld_1, "veld_1"},
      {tot_730, "rekenparameters", 1, 44, &rekenparameters.veld_49, "veld_49"},
      {formaat(740), "rekenparameters", 1, 46, &rekenparameters.veld_49, "veld_49"},
      {formaten(741, 751), "rekenparameters", 1, 52, &rekenparameters.veld_49, "veld_49"},
      {formaat(740), "rekenparameters", 1, 6, &trafo_hs_circuit.RX, "trafo_hs_circuit.RX"},
      {formaat(740), "rekenparameters", 1, 12, &rekenparameters.veld_18, "veld_18"},
      {formaat(741), "rekenparameters", 1, 18, &rekenparameters.generator_kva[6], "generator_kva[6]"},
      {formaat(720), "rekenparameters", 1, 34, &rekenparameters.trafo_stappen_hoger, "trafo_stappen_hoger"},
      {formaten(720, 751), "stamkabels", 1, 170, &stam0.sub_kw[0], "sub_kw[1]"},
      {formaten(720, 751), "stamkabels", 1, 507, &stam0.sub_omschr[56], "sub_omschr[56]"},
      {formaten(720, 751), "stamkabels", 1, 850, &stam0.ring, "ring"},
      {formaten(720, 751), "stamkabels", 1, 854, &stamkabel_blok40_veiligheden[0].berekenenopbasisIbipvI2,
       "berekenenopbasisIbipvI2"},
      {formaten(720, 751), "stamkabels", 1, 1654, &stamkabels[7].werkelijkebelasting, "werkelijkebelasting"},
      // grid and settings
      {formaten(720, 760), "netwerkrooster", 1, 1, &netwerk_cel(0, 1), "cell 0, 1"},
      {formaten(720, 760), "netwerkrooster", 1, 27, &netwerk_cel(27, 1), "cell 27, 1"},
      {formaten(720, 760), "netwerkrooster", 1, 28, &netwerk_cel(0, 2), "cell 0, 2"},
      {formaten(720, 760), "netwerkrooster", 1, 54000, &netwerk_cel(27, 2000), "cell 27, 2000"},
      {formaten(720, 760), "kolombreedten", 1, 1, &netwerk_tabel.kolombreedte[0], "width 0"},
      {formaten(720, 760), "kolombreedten", 1, 27, &netwerk_tabel.kolombreedte[26], "width 26"},
      {tot_730, "instellingen_2", 1, 1, &projectvlag_a, "projectvlag_a"},
      {tot_730, "instellingen_2", 1, 9, &doorsnedetabel_mm2_8, "doorsnedetabel_mm2_8"},
      {tot_730, "instellingen_2", 1, 14, &enkel_kabel.brandklassen.printen, "brandklassen.printen"},
      {formaten(720, 751), "instellingen_3", 1, 1, &projectblok_b.veld_1, "projectblok_b.veld_1"},
      {tot_750, "instellingen_3", 1, 8, &enkel_circuit.bedrijfs_uren, "enkel_circuit.bedrijfs_uren"},
      {formaten(720, 741), "instellingen_3", 1, 12, &prijskorting, "prijskorting (a real)"},
      {tot_750, "instellingen_3", 1, 35, &eenheden_metrisch, "the unit line"},
      {formaat(751), "instellingen_3", 1, 3, &voorbeveiliging_circuit.nom_stroom, "nom_stroom"},
      {formaat(751), "instellingen_3", 1, 5, &fo_capacitieve_stroom_a, "fo_capacitieve_stroom_a"},
      {formaat(751), "instellingen_3", 1, 13, &enkel_circuit.bedrijfs_uren, "enkel_circuit.bedrijfs_uren"},
      {formaat(751), "instellingen_3", 1, 29, &projectvlag_q, "projectvlag_q"},
      {formaat(751), "instellingen_3", 1, 34, &eenheden_metrisch, "the unit line"},
      // ventilation, user types, SIL
      {formaten(720, 740), "ventilatie", 1, 1, &kastventilatie.diepte, "diepte"},
      {formaat(720), "ventilatie", 1, 44, &kastventilatie.werkelijkeflow, "werkelijkeflow"},
      {formaat(720), "ventilatie", 1, 95, &projectblok_f.veld_5[2][1], "veld_5[2][1]"},
      {formaat(720), "ventilatie", 1, 205, &projectblok_f.veld_12[1], "veld_12[1]"},
      {formaat(720), "ventilatie", 1, 209, &projectblok_f.veld_16, "veld_16"},
      {formaat(721), "ventilatie", 1, 33, &kastventilatie.gelijktijdig, "gelijktijdig"},
      {formaat(740), "ventilatie", 1, 241, &projectblok_f.veld_12[36], "veld_12[36]"},
      {formaat(740), "ventilatie", 1, 246, &projectblok_f.veld_17, "veld_17"},
      {formaten(720, 751), "user_beveiligingen", 1, 1, &veiligheidstypen.omschr[1][0], "omschr[1][0]"},
      {formaten(720, 751), "user_beveiligingen", 1, 27, &veiligheidstypen.user_punt_stroom[1][11], "punt 11"},
      {formaat(720), "user_beveiligingen", 1, 46, &veiligheidstypen.user_punt_tijd[1][20], "tijd 20"},
      {formaat(720), "user_beveiligingen", 1, 328, &veiligheidstypen.omschr[8][5], "omschr[8][5]"},
      {formaten(721, 751), "user_beveiligingen", 1, 47, &veiligheidstypen.arceren[1], "arceren[1]"},
      {formaten(721, 751), "user_beveiligingen", 1, 376, &veiligheidstypen.arceren[8], "arceren[8]"},
      {tot_730, "user_kabels", 1, 1, &kabeltypen.omschr[1][0], "omschr[1][0]"},
      {tot_730, "user_kabels", 1, 40, &kabeltypen.kern_doorsnede[1][31], "kern_doorsnede[1][31]"},
      {tot_730, "user_kabels", 1, 153, &kabeltypen.mantelmateriaal[1][5], "mantelmateriaal[1][5]"},
      {tot_730, "user_kabels", 1, 401, &kabeltypen.functiebehoud[2], "functiebehoud[2]"},
      {tot_730, "user_kabels", 1, 1976, &kabeltypen.prijs[8][31], "prijs[8][31]"},
      {formaten(720, 740), "sil", 1, 1, &sil_gegevens.c, "sil c"},
      {formaten(720, 740), "sil", 1, 36, &sil_gegevens.fk81, "fk81"},
      {formaten(720, 740), "sil", 1, 49, &verlichting_parameters.veld_11, "verlichting veld_11"},
      {formaten(720, 740), "sil", 1, 73, &projectblok_a.veld_2[12], "projectblok_a veld_2[12]"},
      {formaten(720, 740), "sil", 1, 76, &vlamboog_gegevens[2].werkafstand, "werkafstand 2"},
      // the spare reserve
      {formaat(720), "eindreserve", 1, 8, &veiligheidstypen.arceren[8], "arceren[8]"},
      {formaat(720), "eindreserve", 1, 9, &kastventilatie.gelijktijdig, "gelijktijdig"},
      {formaten(721, 730), "eindreserve", 1, 24, &kabeltypen.warmtegeleiding_relatievedikte[8], "relatievedikte"},
      {formaten(721, 730), "eindreserve", 1, 25, &rho_cu, "rho_cu"},
      {formaten(721, 730), "eindreserve", 1, 28, &alpha_al, "alpha_al"},
      {formaat(730), "eindreserve", 1, 29, &projectblok_f.veld_12[1], "veld_12[1] again"},
      {formaat(730), "eindreserve", 1, 65, &projectblok_f.veld_17, "veld_17"},
      {formaat(730), "eindreserve", 1, 67, &rekenparameters.veld_18, "veld_18"},
      {formaat(730), "eindreserve", 1, 68, &trafo_hs_circuit.RX, "trafo_hs_circuit.RX"},
      {formaat(740), "eindreserve", 1, 2, &verlichting_parameters.veld_12, "verlichting veld_12"},
      {formaat(740), "eindreserve", 1, 3, &projectblok_f.veld_10, "veld_10"},
      {formaat(740), "eindreserve", 1, 4, &projectblok_f.veld_9, "veld_9"},
      {formaat(750), "eindreserve", 1, 1, &projektinfo.print_toelichting1, "print_toelichting1"},
      {formaat(750), "eindreserve", 1, 2, &projectvlag_q, "projectvlag_q"},
      {formaat(751), "eindreserve", 1, 1, &rekenparameters.veld_32, "veld_32"},
      {formaat(751), "eindreserve", 1, 29, &veiligheidstypen.instantaneous[8], "instantaneous[8]"},
      {formaat(751), "eindreserve", 1, 30, &stamkabels[2000].gelijktijdigheid, "gelijktijdigheid"},
      {formaat(760), "eindreserve", 1, 1, &projektinfo.print_omschrijvingen, "print_omschrijvingen"},
      {formaat(760), "eindreserve", 1, 21, &stamkabels[20].subsallestegelijkin, "subsallestegelijkin[20]"},
      {formaat(760), "eindreserve", 1, 22, &rekenparameters.impedantiekorrektie, "impedantiekorrektie"},
      {formaat(760), "eindreserve", 1, 30, &kabeltypen.tan_d[8], "tan_d[8]"},
      {formaat(760), "eindreserve", 1, 31, &weerstand_corrigeren_iec60228, "weerstand_corrigeren"},
      {formaat(760), "eindreserve", 1, 32, &projectwaarde_c, "projectwaarde_c"},
  };
}

TEST_F(OudeFormaten, EveryFieldComesFromItsOwnLine) {
  for (int f : alle_formaten) {
    const OudBestand b = schrijf_oud_bestand(opties(f));
    const LeesFout fout = lees_oud(b.inhoud, f);
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen) << f << ": line " << fout.regel << " " << fout.gelezen.toStdString();
    int getoetst = 0;
    for (const Anker& a : ankers()) {
      if (!a.formaten.bevat(f)) continue;
      ++getoetst;
      const int regel = b.begin(a.sectie, a.n) + a.regel - 1;
      EXPECT_EQ(gelezen(a.veld), verwacht(a.veld, regel)) << f << " " << a.sectie << " " << a.naam;
    }
    EXPECT_GE(getoetst, 30) << f;
    EXPECT_EQ(stamkabel_nr, 0) << f;
    EXPECT_EQ(notitieblok1.regels(), (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("MEMO")}));
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
  }
}

}  // namespace
