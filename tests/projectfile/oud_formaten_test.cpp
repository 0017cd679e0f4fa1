// The readers of the formats 720 to 760: section lengths, where every field comes from, the values the
// older formats convert, and damaged files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <variant>

#include "common/tekstbestand.h"
#include "common/woorden.h"
#include "oud_test_hulp.h"
#include "project_hulp.h"
#include "scripted_presenter.h"

namespace {

// Index i of the length tables in the first test stands for alle_formaten[i]. A format added here
// therefore needs a value at the same position in all eleven tables there, and a higher loop bound
// than 8. The anchor test walks this same list, so the new format also needs its own anchors.
constexpr int alle_formaten[] = {720, 721, 730, 740, 741, 750, 751, 760};

// gtest names a suite after its fixture class and wants one fixture class per suite. The tests
// that read through lees_oud mostly use this class; those that open a file with laad need
// OudeFormatenLaden further down.
class OudeFormaten : public OudeFormatenProef {};

// The lengths the file descriptions give, per format in the order 720, 721, 730, 740, 741, 750, 751, 760.
TEST_F(OudeFormaten, SectionLengthsAreThoseOfTheFileDescriptions) {
  const int kop[] = {12, 12, 12, 13, 13, 13, 14, 14};  // line 1 included
  const int circuit[] = {64, 87, 87, 90, 90, 92, 94, 94};
  // The 266 of 730 holds for the version text that opties(730) gives. The end of this test sets
  // another build, for which the section is 266 + 5 = 271 lines long.
  const int route1[] = {115, 154, 266, 284, 313, 316, 330, 331};
  const int route2[] = {29, 50, 50, 50, 50, 50, 54, 181};
  const int veiligheid[] = {103, 131, 131, 144, 147, 147, 149, 152};
  const int serie[] = {103, 130, 130, 89, 89, 89, 91, 95};
  const int parameters[] = {44, 44, 44, 46, 52, 52, 52, 55};
  // Counted from the start of instellingen_1 to the start of ventilatie, so whatever sections lie
  // between the two are included. A line moved from one of them to another goes unnoticed here and
  // shows up only through an anchor.
  const int instellingen[] = {576123, 576123, 576123, 576127, 576127, 576127, 576126, 576129};
  const int ventilatie[] = {209, 210, 210, 246, 249, 249, 249, 249};
  // The protections and cables of the user types together, eight types of both. In 720 a
  // protection takes 46 lines and from 721 to 751 it takes 47; a cable takes 247 lines up to 730.
  // So 8 * 46 + 8 * 247 = 2344, and 8 * 47 + 8 * 247 = 2352.
  const int usertypen[] = {2344, 2352, 2352, 2376, 2376, 2376, 2376, 2400};
  // Counted from sil up to the tail, spare reserve included. Without the reserve little changes:
  // 5077 - 5000 = 77 lines in 720, 177 - 100 = 77 in 721, and 234 - 100 = 1134 - 1000 = 134 in 751
  // and 760.
  const int slot[] = {5077, 177, 177, 177, 178, 178, 234, 1134};
  for (int i = 0; i < 8; ++i) {
    const int f = alle_formaten[i];
    // Trunk cables are numbered 0 to 2000. With two of the 2001 in use, 1999 are left that take
    // one line each up to 751 and two lines each in 760. That gives 1999 + 2 * 854 = 3707 lines
    // for the older formats and 1 + 3998 + 128 = 4127 for 760, where the extra line is the
    // trunk-cable number.
    const OudBestand& b = bestand(f);  // trunk cables 0 and 7 in use
    // Adds the format to the message of a failing expectation in this turn of the loop; without it
    // the section name alone would not tell which of the eight files is wrong.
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
    // Only the sum is compared, so a line shifted from the protections to the cables would still
    // pass here. The anchors at both ends of the two sections catch that.
    EXPECT_EQ(b.lengte("user_beveiligingen") + b.lengte("user_kabels"), usertypen[i]);
    EXPECT_EQ(b.begin("staart") - b.begin("sil"), slot[i]);
    EXPECT_EQ(b.lengte("eindreserve"), f == 720 ? 5000 : f == 760 ? 1000 : 100);
    EXPECT_EQ(b.lengte("blokeinde"), 1);
  }
  // 730 files of the builds 7.3.0-62 and -63 hold five more lines in the route-1 reserve.
  OudSchrijfOpties o = opties(730);
  // The version text alone decides on the longer section: format number and the other options stay
  // those of an ordinary 730 file. What the five lines hold is checked in the test on the writers
  // 7.3.0-62 and -63.
  o.versietekst = QStringLiteral("7.3.0-62");
  EXPECT_EQ(schrijf_oud_bestand(o).lengte("route1"), 271);
}

// Hand-copied from the line tables: first and last fields of the sections, fields that moved between
// formats, and lines with a rule of their own.
std::vector<Anker> ankers() {
  // Both ends of a range belong to it: tot_730 covers 720, 721 and 730, and tot_750 covers 720 up
  // to and including 750. Formats outside a row's range are not checked by that row, so a field
  // that moved needs a second row for its new place.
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
      {formaten(740, 750), "serie", 1, 49, &s.afwijkende_max_kortsluittijd_doorgebruikeringesteld,
       "afwijkende"},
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
      {formaten(721, 730), "eindreserve", 1, 24, &kabeltypen.warmtegeleiding_relatievedikte[8],
       "relatievedikte"},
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

// Works because the lines of a written file differ from each other in a known way: a number field
// holds its own line number in the file, and a text field holds "L" followed by that number. A
// reader that is one line off then gives a wrong value instead of a plausible one.
TEST_F(OudeFormaten, EveryFieldComesFromItsOwnLine) {
  for (int f : alle_formaten) {
    const OudBestand& b = bestand(f);
    const LeesFout fout = lees_oud(b.inhoud, f);
    // Stops the whole test on a read error. The anchors look at global data, so after a failed
    // read they would compare against the project of the previous format and bury the real cause
    // under false differences.
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen)
        << f << ": line " << fout.regel << " " << fout.gelezen.toStdString();
    // The result has to be at least 30, so that the test cannot pass merely because hardly any row
    // of ankers() applies to this format.
    EXPECT_GE(toets_ankers(b, f, ankers()), 30) << f;
    EXPECT_EQ(stamkabel_nr, 0) << f;
    // The notes include an empty line and the word MEMO, which is also the text of the marker that
    // opens the notes. Both have to come back as plain note lines: the reader may neither drop the
    // empty one nor take the second MEMO for a marker.
    EXPECT_EQ(notitieblok1.regels(),
              (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("MEMO")}));
    // The files read here fill the first notepad only. The second must end up empty, also when an
    // earlier project left text in it, as the loading test checks.
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
  }
}

}  // namespace

// The values the older formats convert on reading (the cases the file descriptions list).
TEST_F(OudeFormaten, ValuesAreConvertedAsTheirFormatSays) {
  lijst1& c = voorbeveiliging_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  lijst516& fo = enkel_veiligheid.freqomv;
  // A case lists the format, the lines changed in its standard file, the field to look at and its
  // expected text: reals with six decimals, Booleans as true or false. A null text means that no
  // literal is given and the comparison uses what lees_omzetting returns. Rounding goes to the
  // even neighbour at a half, hence pairs such as 2.5 giving 2 and 3.5 giving 4, or 12.5 giving 12
  // and 13.5 giving 14; rounding halves up would fail on the first of each pair.
  const Omzetting gevallen[] = {
      // circuit record: a 730 reserve value of 0.1 or less is no value; 750 compares "TRUE" exactly
      {730, {{"circuit", 2, 48, "0"}}, &c.bedrijfs_uren, nullptr},
      {730, {{"circuit", 2, 48, "0.2"}}, &c.bedrijfs_uren, "0.200000"},
      {750, {{"circuit", 2, 53, "true"}}, &c.eco_isopCO2, "false"},
      {751, {{"circuit", 2, 18, "true"}}, &c.eco_isopCO2, "true"},
      {720, {{"circuit", 2, 23, "-1"}}, &c.lichaamsvochtigheid, "0"},
      {760, {{"circuit", 2, 32, "-1"}}, &c.lichaamsvochtigheid, "-1"},
      // 720 soil class code: only a missing value (below 0.001) is taken from it
      {720, {{"route1", 1, 53, "4"}, {"route1", 1, 103, "0"}}, &k.grondweerstand_d, "1.500000"},
      {720, {{"route1", 1, 53, "13"}, {"route1", 1, 103, "0"}}, &k.grondweerstand_d, "0.000000"},
      {720, {{"route1", 1, 53, "4"}, {"route1", 1, 103, "0.001"}}, &k.grondweerstand_d, "0.001000"},
      {720, {{"route1", 1, 20, "TRUE"}}, &k.aantalbanen_eronder, "1"},
      {720, {{"route1", 1, 20, "FALSE"}}, &k.aantalbanen_eronder, "0"},
      // the fire-endurance text
      {720, {{"route1", 1, 73, "true"}}, &k.is_fb, "60"},
      {720, {{"route1", 1, 73, "False"}}, &k.is_fb, "0"},
      {720, {{"route1", 1, 73, "12x"}}, &k.is_fb, "12"},
      {720, {{"route1", 1, 73, "abc"}}, &k.is_fb, "0"},
      {750, {{"route1", 1, 84, "99"}}, &k.is_fb, "0"},
      {751, {{"route1", 1, 86, "99"}}, &k.is_fb, "99"},
      {750, {{"route1", 1, 278, "0"}}, &k.aanvraagformulier.brandduur, "60"},
      {750, {{"route1", 1, 278, "90"}}, &k.aanvraagformulier.brandduur, "90"},
      // 760: the reserve's two distances count only where the main line left them 0
      {760,
       {{"route1", 1, 27, "3"}, {"route1", 1, 295, "7"}, {"route1", 1, 296, "8"}},
       &k.aantalbanen_ernaast_afstandmeerminder,
       "3"},
      {760, {{"route1", 1, 27, "3"}, {"route1", 1, 295, "x"}}, &k.aantalbanen_eronder_afstandmeerminder, "3"},
      {760,
       {{"route1", 1, 27, "0"}, {"route1", 1, 295, "7"}, {"route1", 1, 296, "8"}},
       &k.aantalbanen_eronder_afstandmeerminder,
       "7"},
      {760,
       {{"route1", 1, 27, "0"}, {"route1", 1, 295, "7"}, {"route1", 1, 296, "8"}},
       &k.aantalbanen_ernaast_afstandmeerminder,
       "8"},
      {760, {{"route1", 1, 297, "0"}}, &k.dubbele_legwijze_omschr, "?"},
      {760, {{"route1", 1, 297, "00"}}, &k.dubbele_legwijze_omschr, "00"},
      {740, {{"route1", 1, 247, "0"}}, &k.wizard_naast_elkaar.meerderelagennietgebundeld, "1"},
      {721,
       {{"route1", 1, 19, "TRUE"}},
       &enkel_kabel_route2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren,
       "false"},
      {720,
       {{"route2", 1, 12, "TRUE"}},
       &k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren,
       "true"},
      {720,
       {{"route2", 1, 12, "TRUE"}},
       &enkel_kabel_route2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren,
       "false"},
      // device records
      {720, {{"veiligheid", 1, 28, "3"}, {"veiligheid", 1, 29, "5"}}, &v.limiterend, "5"},
      {720, {{"veiligheid", 1, 28, "1"}, {"veiligheid", 1, 29, "5"}}, &v.limiterend, "1"},
      {730, {{"veiligheid", 1, 93, "0"}}, &v.stepup.type_stepuptrafo, "2"},
      {730, {{"veiligheid", 1, 93, "1"}}, &v.stepup.type_stepuptrafo, "1"},
      {730,
       {{"veiligheid", 1, 96, "0.1"}},
       &fo.fo_kortsl_begrenzing,
       nullptr},  // checked against the default below
      {730, {{"veiligheid", 1, 97, "0.2"}}, &fo.fo_arbeidsfactor, "0.200000"},
      {730, {{"veiligheid", 1, 98, "0.2"}}, &fo.fo_ingangsharmonischen, "0"},
      {730, {{"veiligheid", 1, 98, "2.5"}}, &fo.fo_ingangsharmonischen, "2"},
      {730, {{"veiligheid", 1, 99, "3.5"}}, &fo.fo_uitgangsharmonischen, "4"},
      {730, {{"veiligheid", 1, 100, "0"}}, &fo.fo_ingangsfilteraanwezig, "true"},
      {730, {{"veiligheid", 1, 101, "0"}}, &fo.fo_ingangsactieffilteraanwezig, "false"},
      {730, {{"veiligheid", 1, 102, "True"}}, &fo.fo_ingang12diodes, "true"},
      {730, {{"veiligheid", 1, 103, "yes"}}, &fo.fo_uitgangsfilteraanwezig, "false"},
      {730, {{"veiligheid", 1, 104, "0"}}, &v.prcnt80_is_nvt, "1.000000"},
      {730, {{"veiligheid", 1, 104, "0.0001"}}, &v.prcnt80_is_nvt, "0.000100"},
      {750, {{"veiligheid", 1, 8, "2.5"}}, &v.instantaneous, "2"},
      {750, {{"veiligheid", 1, 8, "3.7"}}, &v.instantaneous, "4"},
      {750,
       {{"veiligheid", 1, 8, "6"}, {"veiligheid", 1, 109, "0"}},
       &v.instantaneous_instelling,
       "6.000000"},
      {750, {{"veiligheid", 1, 8, "6"}, {"veiligheid", 1, 109, "0.001"}}, &v.instantaneous, "1"},
      {750, {{"veiligheid", 1, 8, "6"}, {"veiligheid", 1, 109, "0.002"}}, &v.instantaneous, "6"},
      {750, {{"veiligheid", 1, 30, "4"}, {"veiligheid", 1, 31, "0"}}, &v.limiterend_instelling, "4.000000"},
      {750, {{"veiligheid", 1, 30, "4"}, {"veiligheid", 1, 31, "0"}}, &v.limiterend, "2"},
      {750, {{"veiligheid", 1, 30, "1"}, {"veiligheid", 1, 31, "0"}}, &v.limiterend, "1"},
      // general sections
      {720, {{"kop", 1, 3, "7"}}, &taal_berekening, "1"},
      {720, {{"kop", 1, 3, "5"}}, &taal_berekening, "5"},
      {741, {{"kolombreedten", 1, 1, "9.99"}}, &netwerk_tabel.kolombreedte[0], "20"},
      {741, {{"kolombreedten", 1, 1, "10"}}, &netwerk_tabel.kolombreedte[0], "10"},
      {760, {{"kolombreedten", 1, 1, "-3"}}, &netwerk_tabel.kolombreedte[0], "5"},
      {760, {{"kolombreedten", 1, 1, "2.5"}}, &netwerk_tabel.kolombreedte[0], "2"},
      {760, {{"kolombreedten", 1, 1, "3.5"}}, &netwerk_tabel.kolombreedte[0], "4"},
      {760, {{"kolombreedten", 1, 1, "1e300"}}, &netwerk_tabel.kolombreedte[0], "100000"},
      {720, {{"netwerkrooster", 1, 5, "1.5"}}, &netwerk_cel(4, 1), "1.5"},
      {720, {{"netwerkrooster", 1, 6, "1,5"}}, &netwerk_cel(5, 1), "1,5"},
      {720, {{"netwerkrooster", 1, 9, "1,5"}}, &netwerk_cel(8, 1), "1.5"},
      {751, {{"instellingen_3", 1, 4, "2"}}, &fo_kabeldeel, "1"},
      {751, {{"instellingen_3", 1, 4, "3"}}, &fo_kabeldeel, "3"},
      {741, {{"instellingen_3", 1, 12, "12.5"}}, &prijskorting, "12"},
      {741, {{"instellingen_3", 1, 12, "13.5"}}, &prijskorting, "14"},
      {750, {{"instellingen_3", 1, 11, "12.5"}}, &prijsmontageuur, nullptr},
      {720, {{"instellingen_3", 1, 18, "7"}}, &advancedmode, nullptr},
      {760, {{"instellingen_1", 1, 46, "5"}}, &huidig_scherm, nullptr},
      {760, {{"instellingen_1", 1, 46, "13"}}, &huidig_scherm, "13"},
      // the spare reserve
      {720, {{"eindreserve", 1, 9, "0"}}, &kastventilatie.gelijktijdig, "100"},
      {720, {{"eindreserve", 1, 9, "-5"}}, &kastventilatie.gelijktijdig, "100"},
      {720, {{"eindreserve", 1, 9, "1"}}, &kastventilatie.gelijktijdig, "1"},
      {730, {{"eindreserve", 1, 66, "0"}}, &land_bestand, nullptr},
      {751, {{"eindreserve", 1, 1, "0"}}, &rekenparameters.veld_32, "100"},
      {751, {{"eindreserve", 1, 2, "0"}}, &rekenparameters.veld_45, "85"},
      {751, {{"eindreserve", 1, 3, "0"}}, &rekenparameters.veld_43, "92"},
      {751, {{"eindreserve", 1, 3, "-1"}}, &rekenparameters.veld_43, "-1"},
      {751, {{"eindreserve", 1, 30, "0.75"}}, &stamkabels[0].gelijktijdigheid, "0.750000"},
      {760, {{"eindreserve", 1, 22, "0"}}, &rekenparameters.impedantiekorrektie, "true"},
      {760, {{"eindreserve", 1, 22, "true"}}, &rekenparameters.impedantiekorrektie, "false"},
      {760, {{"eindreserve", 1, 31, "0"}}, &weerstand_corrigeren_iec60228, "true"},
      {760, {{"eindreserve", 1, 31, "true"}}, &weerstand_corrigeren_iec60228, "true"},
      {760, {{"eindreserve", 1, 31, "FALSE"}}, &weerstand_corrigeren_iec60228, "false"},
  };
  for (const Omzetting& g : gevallen) {
    fo.fo_kortsl_begrenzing_default = 0.625;
    const auto [voor, wat] = lees_omzetting(bestand(g.formaat), g);
    // Compares which field the case points at, not the value in it. Only the short-circuit limit
    // takes this branch, since its expected value is the default set above and no text in the
    // table.
    if (g.veld == Veld(&fo.fo_kortsl_begrenzing)) {
      // 0.625 is exact in binary floating point, so the default can be compared with plain
      // equality after it has been copied.
      EXPECT_EQ(fo.fo_kortsl_begrenzing, 0.625) << wat;
    } else {
      EXPECT_EQ(gelezen(g.veld), voor) << wat;
    }
  }
}

namespace {

// For the tests that need a complete load: laad also runs the steps after loading and produces
// messages, whereas lees_oud reads the contents and returns its error. As a class of its own it
// also makes a separate gtest suite.
class OudeFormatenLaden : public OudeFormaten, public BestandLader {};

}  // namespace

TEST_F(OudeFormatenLaden, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
  struct Geval {
    int formaat;
    const char* sectie;
    // Which occurrence of the section is meant, counted from 1, since some sections return in each
    // block: blokeinde 3 is the end marker of the third block.
    int n;
    // Line within the section, counted from 1; the loop below turns it into a line of the whole
    // file.
    int regel;
    const char* tekst;  // nullptr: the file is cut before the line
    const char* waarom;
  };
  const Geval gevallen[] = {
      {720, "route1", 1, 40, nullptr, "cut inside a block"},
      {760, "netwerktabellen", 1, 300000, nullptr, "cut inside the network tables"},
      {721, "eindreserve", 1, 50, nullptr, "cut inside the spare reserve"},
      {750, "staart", 1, 2, nullptr, "cut before the notes marker"},
      {720, "circuit", 1, 1, "", "an empty line where a number belongs"},
      {730, "circuit", 1, 3, "x", "letters where a number belongs"},
      {740, "circuit", 1, 3, "$1F", "a hexadecimal number"},
      {741, "route1", 1, 3, "12,5", "a real with a decimal comma"},
      {751, "circuit", 1, 5, "230 V", "a number followed by text"},
      {760, "veiligheid", 1, 4, "yes", "a Boolean that is not TRUE or FALSE"},
      {721, "blokeinde", 3, 1, "end_of_do_load_basis_amx_circuit", "a changed block end marker"},
      {730, "staart", 1, 1, "end_of_all_data ", "an end-of-data marker with a blank"},
      {740, "staart", 1, 2, "memo", "a notes marker in small letters"},
      {720, "rekenparameters", 1, 34, "3000000000", "a rounded value outside an Integer"},
      {720, "rekenparameters", 1, 45, "2001", "a trunk-cable number outside the table"},
      {760, "stamkabels", 1, 2, "55", "too many branches"},
      {730, "user_kabels", 1, 7, "32", "more size positions than a type has"},
      {740, "rekenmachine", 1, 1, "32", "more sizes than a size system has"},
      {750, "instellingen_3", 1, 23, "-1", "a negative largest parallel count"},
      {760, "route1", 1, 295, "x", "a distance line that is a value here (the main line left 0)"},
  };
  // The project as it would be saved before any damaged file is offered. The comparison after the
  // loop needs this copy, because a reader that fills the global data before it has seen the whole
  // file would leave traces of a refused one.
  const QByteArray voor = maak_projectinhoud(false);
  for (const Geval& g : gevallen) {
    const OudBestand& b = bestand(g.formaat);
    const int regel = b.begin(g.sectie, g.n) + g.regel - 1;
    std::vector<Wijziging> w;
    if (g.tekst) w.push_back({g.sectie, g.n, g.regel, g.tekst});
    if (g.formaat == 760 && g.regel == 295) w.push_back({"route1", 1, 27, "0"});
    // A changed file and a cut file go through the same check. With a null text the file ends just
    // before the line, so the first missing line is the one the error has to name.
    toets_geweigerd(g.tekst ? met_wijzigingen(b, w) : b.met(regel, nullptr), regel, g.waarom);
  }
  // Compared once after all cases, so a difference says that some refused file changed the project
  // but not which one. The plain comparison inside EXPECT_TRUE also keeps gtest from printing two
  // complete project files.
  EXPECT_TRUE(maak_projectinhoud(false) == voor);
}

TEST_F(OudeFormatenLaden, AFileOpensWithTheStepsAfterLoadingAndLeavesNothingOfThePreviousProject) {
  OudSchrijfOpties o = opties(720);
  o.netwerkrijen = {};
  OudBestand b = schrijf_oud_bestand(o);
  const QByteArray inhoud = met_wijzigingen(b, {{"netwerkrooster", 1, 28, ""}});  // row 2 without a name
  zet_notitieregels(2, {QStringLiteral("of the previous project")});
  netwerk_cel(26, 1) = netwerk_cel(26, 2) = QStringLiteral("x");
  ASSERT_TRUE(laad(inhoud));
  // Error messages as such are allowed here, so the loop rejects just those that call the
  // calculation file damaged instead of asking for an empty list.
  for (const QString& m : meldingen(melding_fout))  // the texts of the user constructions are no materials
    EXPECT_FALSE(m.startsWith(QStringLiteral("The calculation file is damaged"))) << m.toStdString();
  EXPECT_TRUE(meldingen(melding_info)
                  .contains(QStringLiteral("Loaded form version nr. 720. Please verify all adjustments!")));
  EXPECT_EQ(bestand_versietekst, o.versietekst);
  EXPECT_EQ(notitieblok1.regels(), o.notities);
  EXPECT_TRUE(notitieblok2.regels().isEmpty());
  EXPECT_EQ(netwerk_cel(26, 1), QStringLiteral("0"));  // a named row, filled by the step after loading
  // Row 2 has no name, so it gets no filled-in value; empty instead of "x" proves that the old
  // cell was cleared.
  EXPECT_EQ(netwerk_cel(26, 2), QString());
  // The busy flag has to be released once loading is done; if it stayed taken, the program would
  // go on treating itself as busy after a successful open.
  EXPECT_FALSE(bezig_vlag.bezet());
}

TEST_F(OudeFormatenLaden, ACableTypeTheCatalogueLacksGivesTheDefaultTypeWithOneWarning) {
  OudSchrijfOpties o = opties(740);
  // A serial number the catalogue does not hold. It is also the text by which the warning is
  // recognised further on, so it must not occur in other warnings.
  o.kabeltype = 987654;
  const OudBestand b = schrijf_oud_bestand(o);
  // The replacing type comes from the default of the cable itself, so both the single and the
  // upstream cable need one before loading. Route 2 gets none here and still has to end at 3,
  // because it takes its cable type from route 1.
  for (lijst2* k : {&enkel_kabel, &voorbeveiliging_kabel}) k->kabeltype_serienr_default = 3;
  ASSERT_TRUE(laad(b.inhoud));
  int waarschuwingen = 0;
  for (const QString& m : meldingen(melding_waarschuwing))
    waarschuwingen += m.contains(QStringLiteral("987654"));
  // The warnings are counted instead of merely looked for: contains adds 0 or 1 per message, and
  // more than one cable falls back on its default, so a warning per cable would give a higher sum.
  EXPECT_EQ(waarschuwingen, 1);
  EXPECT_EQ(enkel_kabel.kabeltype_serienr, 3);
  EXPECT_EQ(enkel_kabel_route2.kabeltype_serienr, 3);
  // The index into the catalogue has to move along with the serial number; if it kept an old
  // value, the cable would name one type and use the data of another.
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, 3);
  // The maximum temperature stays that of the file, not that of the replacing type.
  EXPECT_EQ(enkel_kabel.temp_core_maxbedrijfstemp, b.begin("route1") + 15 - 1);
}

TEST_F(OudeFormaten, Writers73062And73063HoldTheLastNeighbourOfTheGroupingWizardInTheReserve) {
  OudSchrijfOpties o = opties(730);
  o.versietekst = QStringLiteral("7.3.0-63");
  const OudBestand b = schrijf_oud_bestand(o);
  ASSERT_EQ(lees_oud(b.inhoud, 730).soort, LeesFoutSoort::geen);
  EXPECT_EQ(enkel_kabel.wizard_naast_elkaar.belasting[23], b.begin("route1") + 242);
  // The last of the five extra lines, 247. Booleans in the test file are true on odd line numbers,
  // so the expected value follows from the parity of the line.
  EXPECT_EQ(enkel_kabel.wizard_naast_elkaar.ernaastcorrectberekend[23], (b.begin("route1") + 246) % 2 == 1);
  // The same file said to come from another build has five lines too many in the reserve.
  QByteArray ander = b.inhoud;
  // The added blank makes the version text differ from the build that has the longer section,
  // while the number of lines stays the same. The reader then expects 266 lines where 271 stand,
  // and everything after them is five lines off.
  ander.replace("7.3.0-63\r\n", "7.3.0-63 \r\n");
  EXPECT_NE(lees_oud(ander, 730).soort, LeesFoutSoort::geen);
}

TEST_F(OudeFormaten, Route2TakesRoute1ExceptWhereItsFormatSaysOtherwise) {
  // 720: route 2's type document number is route 1's as it stood before the reserve line; "0" was none.
  for (const char* voor : {"0", "DoP-1"}) {
    enkel_kabel.DoPnr = QString::fromLatin1(voor);
    const OudBestand b = schrijf_oud_bestand(opties(720));
    ASSERT_EQ(lees_oud(b.inhoud, 720).soort, LeesFoutSoort::geen);
    EXPECT_EQ(enkel_kabel_route2.DoPnr, QString::fromLatin1(voor) == QLatin1String("0") ? QString() : voor);
    EXPECT_EQ(enkel_kabel.DoPnr, QStringLiteral("L") + QString::number(b.begin("route2") + 12));
  }
  // 751 stores no grouping wizard for route 2: it starts empty, with route 1's computed count.
  const OudBestand b = schrijf_oud_bestand(opties(751));
  ASSERT_EQ(lees_oud(b.inhoud, 751).soort, LeesFoutSoort::geen);
  const lijst240& w = enkel_kabel_route2.wizard_naast_elkaar;
  // An empty wizard is not all zeros: the number of choices and the number entered both start at
  // 1, while the loads start at 0.
  EXPECT_EQ(w.aantal_keuzen, 1);
  EXPECT_EQ(w.aantal_ingevoerd, 1);
  EXPECT_EQ(w.belasting[5], 0);
  EXPECT_FALSE(w.printen);
  EXPECT_EQ(w.berekend_aantal, enkel_kabel.wizard_naast_elkaar.berekend_aantal);
  EXPECT_EQ(enkel_kabel.wizard_naast_elkaar.belasting[5], b.begin("route1") + 158 - 1);
  EXPECT_EQ(enkel_kabel_route2.kabeltype_serienr, enkel_kabel.kabeltype_serienr);
}

TEST_F(OudeFormatenLaden, ResistivitiesOfTheReserveChangeTheSettingsOnlyWhereTheyHoldAValue) {
  rho_cu = 0.0175;
  alpha_cu = 0.00393;
  const OudBestand b = schrijf_oud_bestand(opties(721));
  // Serves the failure message only: it gives the place in the file of the line that the cases
  // change.
  const int r = b.begin("eindreserve") + 24;  // the copper resistivity
  // Text for the copper line, the resistivity expected afterwards and the number of messages. "0"
  // stands for no value and 0.0175 equals the setting already in force, so both leave the setting
  // alone without a message; 0.0172 changes it and gives one.
  const struct {
    const char* regel;
    double rho_cu;
    size_t meldingen;
  } gevallen[] = {{"0", 0.0175, 0}, {"0.0175", 0.0175, 0}, {"0.0172", 0.0172, 1}};
  for (const auto& g : gevallen) {
    // Reset for each case, because a resistivity taken from a file stays in the global setting and
    // would become the starting value of the next case.
    rho_cu = 0.0175;
    std::vector<Wijziging> w = {{"eindreserve", 1, 25, g.regel}};
    // The three lines after the copper resistivity hold the other resistivity and the temperature
    // coefficients. With "0" they carry no value, so a message can only come from the copper line;
    // left as written they would hold line numbers and change the settings too.
    for (int i = 26; i <= 28; ++i) w.push_back({"eindreserve", 1, i, "0"});
    // Messages pile up in the presenter, so without clearing them the count at the end of a turn
    // would include those of earlier cases.
    test_presenter().wis();
    ASSERT_EQ(lees_oud(met_wijzigingen(b, w), 721).soort, LeesFoutSoort::geen) << r;
    EXPECT_DOUBLE_EQ(rho_cu, g.rho_cu) << g.regel;
    EXPECT_EQ(alpha_cu, 0.00393);
    EXPECT_EQ(test_presenter().meldingen.size(), g.meldingen) << g.regel;
  }
}

TEST_F(OudeFormaten, SpareLinesMayHoldAnythingAndATrunkCableAtTheLimitIsNotInUse) {
  for (int f : {720, 751, 760}) {
    OudSchrijfOpties o = opties(f);
    o.stamkabels = {7};
    const OudBestand b = schrijf_oud_bestand(o);
    // The last line of a reserve is a spare line in every format.
    const LeesFout fout =
        lees_oud(met_wijzigingen(b, {{"circuit", 1, b.lengte("circuit"), "any text"},
                                     {"route2", 1, b.lengte("route2"), "12,5 x"},
                                     {"eindreserve", 1, b.lengte("eindreserve"), "end_of_all_data"},
                                     {"stamkabelblokken", 1, 2, "0.0001"},
                                     {"stamkabels", 1, f < 760 ? 2 : 5, "0.0001"}}),
                 f);
    // Success also proves the limit: if 0.0001 counted as in use, the reader would expect a full
    // record for cable 1 and run into the lines of the next cables.
    EXPECT_EQ(fout.soort, LeesFoutSoort::geen) << f << ": line " << fout.regel;
    // Not in use does not mean dropped: the small load is still stored as it stands in the file.
    EXPECT_EQ(stamkabels[1].sub_kw[0], 0.0001) << f;
  }
}

TEST_F(OudeFormaten, TheCalculatorOf750StandsInTheSpareReserve) {
  // The two texts differ only in π and p, so a character set without π, or a conversion that swaps
  // the look-alikes, shows up in one of the two comparisons.
  rekenmachine_toestand.L_info5 = QStringLiteral("2π");
  rekenmachine_toestand.L_inforesult5 = QStringLiteral("2p");
  rekenmachine_toestand.CbB_operator7 = 3;
  rekenmachine_toestand.CB_haakjes2 = true;
  aantal_doorsneden = 19;
  // The calculator lines are written from the global state set above, so the file has to be made
  // before that state is cleared.
  const OudBestand b = schrijf_oud_bestand(opties(750));
  // Cleared between writing and reading; otherwise the expectations would also hold for a reader
  // that skips the calculator altogether.
  rekenmachine_toestand = RekenmachineToestand{};
  ASSERT_EQ(lees_oud(b.inhoud, 750).soort, LeesFoutSoort::geen);
  EXPECT_EQ(rekenmachine_toestand.L_info5, QStringLiteral("2π"));
  EXPECT_EQ(rekenmachine_toestand.L_inforesult5, QStringLiteral("2p"));
  EXPECT_EQ(rekenmachine_toestand.CbB_operator7, 3);
  EXPECT_TRUE(rekenmachine_toestand.CB_haakjes2);
  // The size count stands before the reserve, not at the end of the calculator as in the current format.
  EXPECT_EQ(aantal_doorsneden, b.begin("rekenmachine") % 32);
}
