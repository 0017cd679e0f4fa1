// The readers of the fixed-layout formats 601 to 630: where the sections stand, where every field comes
// from, the values these formats convert, damaged files and a whole load with its conversions.
#include <gtest/gtest.h>

#include "vast_test_hulp.h"

namespace {

constexpr int vaste_formaten[] = {601, 602, 603, 610, 620, 621, 630};

// Line numbers from the file descriptions: section starts of 601 and 602, the marker of every format,
// and the third network table of 621.
TEST_F(VasteFormaten, SectionsStandOnTheLinesOfTheFileDescriptions) {
  struct Plek {
    int formaat;
    const char* sectie;
    int regel;
  };
  const Plek plekken[] = {
      {601, "circuit", 10},           {601, "kabel", 4270},           {601, "veiligheid", 11512},
      {601, "parameters", 15792},     {601, "stamkabel", 15847},      {601, "projectblokken", 16048},
      {601, "extrakabels", 16094},    {601, "netwerkrooster", 16189}, {601, "instellingen", 40214},
      {601, "ventilatie", 40243},     {601, "user_beveiligingen", 40293}, {601, "sil", 40621},
      {601, "eindreserve", 40694},    {601, "staart", 41194},         {602, "stamkabel", 15848},
      {602, "netwerkrooster", 16190}, {602, "instellingen", 41216},   {602, "eindreserve", 41696},
      {602, "staart", 42196},         {603, "staart", 42834},         {610, "staart", 43988},
      {620, "staart", 224211},        {621, "kabel", 5335},           {621, "eindreserve", 303637},
      {621, "staart", 306637},        {630, "staart", 297939},
  };
  for (const Plek& p : plekken) EXPECT_EQ(bestand(p.formaat).begin(p.sectie), p.regel) << p.formaat << " " << p.sectie;
  // 602: parameter line 43 is file line 15834; 621: the third table fills lines 223,157 to 303,156.
  EXPECT_EQ(bestand(602).begin("parameters") + 42, 15834);
  EXPECT_EQ(bestand(621).begin("netwerktabellen") + 9 + 180000, 223157);
  EXPECT_EQ(bestand(621).begin("instellingen") - 1, 303156);
}

// Hand-copied from the line tables. Up to 621 block 161 + r is network row r of the fourth pass and
// block 213 the third supply block (in the device section one more); in 630 block 7 + r is row r.
std::vector<Anker> ankers() {
  const Formaten alle = formaten(601, 630), tot_630 = formaten(601, 621), vanaf_603 = formaten(603, 630);
  const Formaten vanaf_620 = formaten(620, 630), tot_603 = formaten(601, 602);
  lijst41& stam = stamkabels[0];
  lijst7& u = veiligheidstypen;
  return {
      {alle, "kop", 1, 3, &projektinfo.omschrijving, "omschrijving"},
      {alle, "kop", 1, 8, &projektinfo.datum, "datum"},
      // circuit blocks
      {alle, "circuit", 1, 1, &enkel_circuit.Unet, "Unet"},
      {alle, "circuit", 2, 13, &trafo_circuit.cosphi, "cosphi"},
      {alle, "circuit", 3, 17, &generator_circuits[1].aanloopstroom, "aanloopstroom"},
      {tot_603, "circuit", 1, 20, &enkel_circuit.doeGeenKortsluitberekening, "doeGeenKortsluitberekening"},
      {vanaf_603, "circuit", 1, 18, &enkel_circuit.stelsel, "stelsel"},
      {vanaf_603, "circuit", 4, 20, &trafo_hs_circuit.lichaamsvochtigheid, "lichaamsvochtigheid"},
      {vanaf_603, "circuit", 3, 21, &generator_circuits[1].medisch, "medisch"},
      {formaten(603, 620), "circuit", 1, 23, &enkel_circuit.doeGeenKortsluitberekening, "doeGeen"},
      {formaten(610, 630), "circuit", 1, 22, &enkel_circuit.generatorXd, "generatorXd"},
      {formaten(621, 630), "circuit", 1, 24, &enkel_circuit.kortsluitingmaglangerduren, "maglangerduren"},
      {formaten(621, 630), "circuit", 6, 25, &stamkabel_blok41_circuits[0].kortsluitingmaglangerduren_tijd,
       "maglangerduren_tijd"},
      {tot_630, "circuit", 161 + 7, 2, &verdeelnet_circuits[7].kW, "row 7, fourth pass"},
      {tot_630, "circuit", 161 + 51, 5, &verdeelnet_circuits[51].nom_stroom, "row 51, fourth pass"},
      {tot_630, "circuit", 213, 1, &verdeelnet_voeding_circuit.Unet, "third supply block"},
      {formaat(630), "circuit", 7, 1, &verdeelnet_voeding_circuit.Unet, "supply block"},
      {formaat(630), "circuit", 7 + 7, 2, &verdeelnet_circuits[7].kW, "row 7"},
      {formaat(630), "circuit", 7 + 100, 2, &verdeelnet_circuits[100].kW, "row 100"},
      // cable blocks
      {alle, "kabel", 1, 2, &enkel_kabel.lengte, "lengte"},
      {alle, "kabel", 1, 8, &enkel_circuit.kortsluit_spanningsdaling_voeding, "circuit line 8"},
      {tot_630, "kabel", 161 + 7, 9, &verdeelnet_circuits[7].aanloop_sp_daling_in_MCC, "row 7 line 9"},
      {formaat(630), "kabel", 7 + 7, 9, &verdeelnet_circuits[7].aanloop_sp_daling_in_MCC, "row 7 line 9"},
      {formaten(601, 610), "kabel", 1, 18, &enkel_kabel.grondkabeldiepte, "grondkabeldiepte"},
      {formaten(601, 603), "kabel", 2, 34, &trafo_kabel.fb_deel, "fb_deel"},
      {formaten(601, 603), "kabel", 3, 32, &generator_kabels[1].fb_spanningsverlieshandhaventijdensbrand,
       "fb_spanning"},
      {formaat(610), "kabel", 1, 28, &enkel_kabel.kontaktweerstand, "kontaktweerstand"},
      {formaat(610), "kabel", 2, 36, &trafo_kabel.fb_deel, "fb_deel"},
      {formaat(610), "kabel", 1, 37, &enkel_kabel.overdimensionering, "overdimensionering"},
      {vanaf_620, "kabel", 1, 19, &enkel_kabel.grondkabeldiepte, "grondkabeldiepte"},
      {vanaf_620, "kabel", 1, 30, &enkel_kabel.extraAardedraadweerstand_R, "extraAardedraadweerstand_R"},
      {vanaf_620, "kabel", 2, 38, &trafo_kabel.overdimensionering, "overdimensionering"},
      {tot_630, "kabel", 213, 3, &verdeelnet_voeding_kabel.doorsnedenr, "third supply block"},
      {formaat(630), "kabel", 7 + 100, 3, &verdeelnet_kabels[100].doorsnedenr, "row 100"},
      // device blocks
      {alle, "veiligheid", 1, 2, &enkel_veiligheid.zekering, "zekering"},
      {alle, "veiligheid", 2, 7, &voorbeveiliging.dt_t4, "dt_t4"},
      {alle, "veiligheid", 2, 13, &voorbeveiliging.dt_i1, "dt_i1"},
      {alle, "veiligheid", 3, 20, &trafo_veiligheid.temp_panel, "temp_panel"},
      {tot_630, "veiligheid", 162 + 51, 2, &verdeelnet_veiligheden[51].zekering, "row 51, fourth pass"},
      {tot_630, "veiligheid", 214, 1, &verdeelnet_voeding_veiligheid.circuit, "third supply block"},
      {formaat(630), "veiligheid", 8, 1, &verdeelnet_voeding_veiligheid.circuit, "supply block"},
      {formaat(630), "veiligheid", 8 + 100, 2, &verdeelnet_veiligheden[100].zekering, "row 100"},
      // parameters and trunk cable 0
      {alle, "parameters", 1, 1, &rekenparameters.veld_1, "a rounded real"},
      {alle, "parameters", 1, 7, &rekenparameters.trafo_kortsluitverlies, "load losses"},
      {alle, "parameters", 1, 8, &rekenparameters.trafo_nullastverlies, "no-load losses"},
      {alle, "parameters", 1, 12, &rekenparameters.generator_kva[4], "generator_kva[4]"},
      {alle, "parameters", 1, 21, &generator_veiligheden[1].stepup.kVA, "stepup.kVA"},
      {alle, "parameters", 1, 28, &generator_circuits[4].Unet, "generator 4 Unet"},
      {alle, "parameters", 1, 36, &rekenparameters.veld_24[4], "veld_24[4]"},
      {alle, "parameters", 1, 42, &rekenparameters.trafo_stappen_hoger, "trafo_stappen_hoger"},
      {formaat(601), "parameters", 1, 43, &rekenparameters.veld_37, "veld_37"},
      {formaten(602, 630), "parameters", 1, 43, &rekenparameters.veld_13, "trafo_kolom_5"},
      {formaat(601), "parameters", 1, 55, &rekenparameters.veld_49, "veld_49"},
      {formaten(602, 630), "parameters", 1, 56, &rekenparameters.veld_49, "veld_49"},
      {alle, "stamkabel", 1, 1, &stam.main_kw[0], "main_kw[1]"},
      {alle, "stamkabel", 1, 48, &stam.sub_kw[15], "sub_kw[16]"},
      {alle, "stamkabel", 1, 64, &stam.sub_circuit[15], "sub_circuit[16]"},
      {alle, "stamkabel", 1, 129, &stam.main_zekering, "main_zekering"},
      {alle, "stamkabel", 1, 145, &stam.main_doorsnedenr[1][15], "main_doorsnedenr[16]"},
      {alle, "stamkabel", 1, 201, &stam.ring, "ring"},
      // project blocks and extra cables
      {alle, "projectblokken", 1, 3, &projectblok_c.veld_9, "blok c veld_9"},
      {alle, "projectblokken", 1, 14, &projectblok_c.veld_8, "blok c veld_8"},
      {alle, "projectblokken", 1, 26, &verlichting_gegevens.omschrijving, "lighting omschrijving"},
      {alle, "projectblokken", 1, 40, &verlichting_gegevens.omschrijving_armatuur, "omschrijving_armatuur"},
      {alle, "projectblokken", 1, 45, &voeding_R, "voeding_R"},
      {alle, "extrakabels", 1, 4, &enkel_veiligheid.extrakabel[1].adertemp, "adertemp"},
      {alle, "extrakabels", 1, 37, &trafo_veiligheid.extrakabel[1].r, "trafo extra cable 1 r"},
      {alle, "extrakabels", 1, 90, &verdeelnet_voeding_veiligheid.extrakabel[3].cu_ipv_al, "cu_ipv_al"},
      {alle, "extrakabels", 1, 91, &enkel_veiligheid.stepup.kVA, "enkel stepup.kVA"},
      {formaten(601, 603), "extrakabels", 1, 95, &verdeelnet_voeding_veiligheid.stepup.kVA, "voeding kVA"},
      {formaten(610, 630), "extrakabels", 1, 92, &enkel_veiligheid.stepup.overzet, "overzet"},
      {formaten(610, 630), "extrakabels", 1, 93, &enkel_veiligheid.UPS.soort, "UPS.soort"},
      {formaten(610, 630), "extrakabels", 1, 99, &trafo_veiligheid.stepup.kVA, "trafo kVA"},
      {formaten(610, 630), "extrakabels", 1, 110, &verdeelnet_voeding_veiligheid.UPS.Ik, "voeding UPS.Ik"},
      // grid, widths and tables
      {alle, "netwerkrooster", 1, 1, &netwerk_cel(0, 1), "cell 0, 1"},
      {alle, "netwerkrooster", 1, 6, &netwerk_cel(6, 1), "cell 6, 1"},
      {formaat(601), "netwerkrooster", 1, 18, &netwerk_cel(21, 1), "cell 21, 1"},
      {formaat(601), "netwerkrooster", 1, 25, &netwerk_cel(0, 2), "cell 0, 2"},
      {formaat(601), "netwerkrooster", 1, 24000, &netwerk_cel(27, 1000), "cell 27, 1000"},
      {formaten(602, 630), "netwerkrooster", 1, 18, &netwerk_cel(20, 1), "cell 20, 1"},
      {formaten(602, 630), "netwerkrooster", 1, 26, &netwerk_cel(0, 2), "cell 0, 2"},
      {formaten(602, 630), "netwerkrooster", 1, 25000, &netwerk_cel(27, 1000), "cell 27, 1000"},
      {alle, "kolombreedten", 1, 1, &netwerk_tabel.kolombreedte[0], "width 0"},
      {formaat(601), "kolombreedten", 1, 25, &projectvlag_a, "projectvlag_a"},
      {formaten(602, 630), "kolombreedten", 1, 25, &netwerk_tabel.kolombreedte[24], "width 24"},
      {formaten(602, 630), "kolombreedten", 1, 26, &projectvlag_a, "projectvlag_a"},
      {vanaf_620, "netwerktabellen", 1, 8, &doorsnedetabel_mm2_8, "doorsnedetabel_mm2_8"},
      {vanaf_620, "netwerktabellen", 1, 9, &projectvlag_k, "projectvlag_k"},
      {formaten(620, 621), "netwerktabellen", 1, 10, &verdeelnet_tabel_a[0], "tabel_a 1, 1"},
      {formaten(620, 621), "netwerktabellen", 1, 60010, &verdeelnet_tabel_b[0], "tabel_b 1, 1"},
      {formaat(621), "netwerktabellen", 1, 180009, &verdeelnet_tabel_b[119999], "tabel_b 1000, 120"},
      {formaat(621), "netwerktabellen", 1, 260009, &verdeelnet_tabel_c[79999], "tabel_c 1000, 80"},
      {formaat(630), "netwerktabellen", 1, 10, &verdeelnet_namen[1], "name 1"},
      {formaat(630), "netwerktabellen", 1, 109, &verdeelnet_namen[100], "name 100"},
      {formaat(630), "netwerktabellen", 1, 110 + 60, &verdeelnet_tabel_a[60], "tabel_a 2, 1"},
      // settings and ventilation
      {alle, "instellingen", 1, 1, &projectblok_b.veld_1, "projectblok_b"},
      {formaten(601, 610), "instellingen", 1, 6, &kwh_tarief, "kwh_tarief"},
      {vanaf_620, "instellingen", 1, 6, &projectvlag_e, "projectvlag_e"},
      {vanaf_620, "instellingen", 1, 7, &kwh_tarief, "kwh_tarief"},
      {tot_603, "instellingen", 1, 21, &enkel_kabel.kontaktweerstand, "kontaktweerstand"},
      {tot_603, "instellingen", 1, 24, &Imax_bij_magnvertraagd, "Imax_bij_magnvertraagd"},
      {formaten(603, 610), "instellingen", 1, 23, &Imax_bij_magnvertraagd, "Imax_bij_magnvertraagd"},
      {vanaf_620, "instellingen", 1, 28, &trafo_gekoppeld_verdeelnet, "trafo_gekoppeld_verdeelnet"},
      {alle, "ventilatie", 1, 40, &kastventilatie.werkelijkeflow, "werkelijkeflow"},
      {alle, "ventilatie", 1, 47, &trafoventilatie.maxtemp, "maxtemp"},
      {alle, "ventilatie", 1, 50, &trafoventilatie.platdak, "platdak"},
      // user devices, SIL, lighting, project block a
      {alle, "user_beveiligingen", 1, 1, &u.omschr[1][0], "name 1 Dutch"},
      {alle, "user_beveiligingen", 1, 1, &u.omschr[1][2], "name 1 German"},
      {alle, "user_beveiligingen", 1, 11, &u.user_punt_stroom[1][10], "current 10"},
      {alle, "user_beveiligingen", 1, 12, &u.user_punt_tijd[1][1], "time 1"},
      {alle, "user_beveiligingen", 1, 22, &u.user_punt_stroom[1][11], "right side current 1"},
      {alle, "user_beveiligingen", 1, 288, &u.omschr[8][1], "name 8"},
      {alle, "user_beveiligingen", 1, 328, &u.user_punt_tijd[8][20], "last time"},
      {alle, "sil", 1, 6, &sil_gegevens.component11, "component11"},
      {alle, "sil", 1, 7, &sil_gegevens.component2, "component2"},
      {alle, "sil", 1, 36, &sil_gegevens.fk81, "fk81"},
      {alle, "sil", 1, 38, &sil_gegevens.redundant, "redundant"},
      {alle, "sil", 1, 42, &verlichting_parameters.veld_4, "lighting veld_4"},
      {alle, "sil", 1, 49, &verlichting_parameters.veld_11, "lighting veld_11"},
      {alle, "sil", 1, 51, &projectblok_a.veld_2[1], "projectblok_a veld_2[1]"},
      {alle, "sil", 1, 72, &projectblok_a.veld_1[12], "projectblok_a veld_1[12]"},
      // the reserve
      {formaat(601), "eindreserve", 1, 1, &rekenparameters.veld_13, "trafo_kolom_5"},
      {formaat(602), "eindreserve", 1, 1, &enkel_circuit.lichaamsvochtigheid, "lichaamsvochtigheid"},
      {formaat(602), "eindreserve", 1, 2, &enkel_circuit.medisch, "medisch"},
      {formaat(603), "eindreserve", 1, 3, &trafo_hs_kabel.kontaktweerstand, "hs kontaktweerstand"},
      {formaat(603), "eindreserve", 1, 7, &generator_kabels[4].kontaktweerstand, "generator 4"},
      {formaat(603), "eindreserve", 1, 216, &verdeelnet_voeding_kabel.kontaktweerstand, "supply, last"},
      {formaat(603), "eindreserve", 1, 164 + 50, &verdeelnet_kabels[50].kontaktweerstand, "row 50"},
      {formaat(603), "eindreserve", 1, 164 + 51, &verdeelnet_kabels[51].kontaktweerstand, "row 51"},
      {formaat(603), "eindreserve", 1, 217, &enkel_kabel.extraAardedraadweerstand_R, "extra R"},
      {formaat(603), "eindreserve", 1, 218, &verdeelnet_kabels[51].overdimensionering, "copy to row 51"},
      {formaat(603), "eindreserve", 1, 218, &verdeelnet_voeding_kabel.overdimensionering, "copy to supply"},
      {formaat(603), "eindreserve", 1, 219, &enkel_veiligheid.UPS.soort, "UPS.soort"},
      {formaat(603), "eindreserve", 1, 223, &trafo_veiligheid.UPS.soort, "trafo UPS.soort"},
      {formaat(603), "eindreserve", 1, 228, &verdeelnet_voeding_veiligheid.UPS.Ik, "supply UPS.Ik"},
      {formaat(603), "eindreserve", 1, 231, &trafo_veiligheid.stepup.overzet, "trafo overzet"},
      {formaat(603), "eindreserve", 1, 240, &generator_circuits[4].generatorXd, "generator 4 Xd"},
      {formaat(603), "eindreserve", 1, 448, &verdeelnet_circuits[51].generatorXd, "row 51 Xd"},
      {formaat(603), "eindreserve", 1, 449, &verdeelnet_voeding_circuit.generatorXd, "supply Xd"},
      {formaat(610), "eindreserve", 1, 8, &doorsnedetabel_mm2_8, "doorsnedetabel_mm2_8"},
      {formaat(610), "eindreserve", 1, 10, &projectvlag_e, "projectvlag_e"},
      {formaat(620), "eindreserve", 1, 2, &enkel_circuit.kortsluitingmaglangerduren_tijd, "tijd"},
      {formaat(630), "eindreserve", 1, 6, &rekenparameters.veld_20[4], "veld_20[4]"},
      {formaat(630), "eindreserve", 1, 10, &enkel_kabel.EX_Tnr, "EX_Tnr"},
      {formaat(630), "eindreserve", 1, 11, &projectvlag_g, "projectvlag_g"},
  };
}

TEST_F(VasteFormaten, EveryFieldComesFromItsOwnLine) {
  for (int f : vaste_formaten) toets_ankers(f, ankers(), 70);
}

// The values these formats convert on reading, the edge cases of their line tables and the faults they
// mend. Header line 1 is the file's language, which the network grid's numbers follow.
TEST_F(VasteFormaten, ValuesAreConvertedAsTheirFormatSays) {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  const std::vector<Omzetting> gevallen = {
      // efficiency class: exactly TRUE or 3, 2, 1; anything else of its kinds leaves the class
      {601, {{"circuit", 1, 11, "TRUE"}}, &c.IE, "3"},
      {610, {{"circuit", 1, 11, "3"}}, &c.IE, "3"},
      {630, {{"circuit", 1, 11, "2"}}, &c.IE, "2"},
      {601, {{"circuit", 1, 11, "true"}}, &c.IE, nullptr},
      {601, {{"circuit", 1, 11, " 3"}}, &c.IE, nullptr},
      {601, {{"circuit", 1, 11, "4"}}, &c.IE, nullptr},
      {601, {{"circuit", 1, 11, "FALSE"}}, &c.IE, nullptr},
      // touch safety and earthing system: fixed before 603; 603 codes two records 1 and 0
      {601, {{"circuit", 1, 18, "7"}}, &c.aanraak_veilig, "2"},
      {602, {{"circuit", 1, 18, "7"}}, &c.stelsel, "1"},
      {603, {{"circuit", 1, 19, "TRUE"}}, &c.aanraak_veilig, "1"},
      {603, {{"circuit", 2, 19, "false"}}, &trafo_circuit.aanraak_veilig, "0"},
      {603, {{"circuit", 3, 19, "True"}}, &generator_circuits[1].aanraak_veilig, "2"},
      {603, {{"circuit", 3, 19, "FALSE"}}, &generator_circuits[1].aanraak_veilig, "1"},
      {610, {{"circuit", 1, 19, "FALSE"}}, &c.aanraak_veilig, "1"},
      {610, {{"circuit", 1, 19, "TRUE"}}, &c.aanraak_veilig, "2"},
      // flags kept as whole numbers, and the circuit-integrity line
      {601, {{"kabel", 1, 19, "TRUE"}}, &k.grond_intermittend_keuze, "1"},
      {601, {{"kabel", 1, 19, "false"}}, &k.grond_intermittend_keuze, "0"},
      {620, {{"kabel", 1, 18, "true"}}, &k.onderlinge_afstand, "1"},
      {620, {{"kabel", 1, 18, "FALSE"}}, &k.onderlinge_afstand, "0"},
      {601, {{"veiligheid", 1, 17, "TRUE"}}, &enkel_veiligheid.limiterend, "1"},
      {601, {{"veiligheid", 1, 17, "False"}}, &enkel_veiligheid.limiterend, "0"},
      {601, {{"kabel", 1, 31, "true"}}, &k.is_fb, "60"},
      {601, {{"kabel", 1, 31, "False"}}, &k.is_fb, "0"},
      {601, {{"kabel", 1, 31, "90"}}, &k.is_fb, "90"},
      {601, {{"kabel", 1, 31, "30 min"}}, &k.is_fb, "30"},
      {601, {{"kabel", 1, 31, ""}}, &k.is_fb, "0"},
      // rounded reals, the first four generator flags, screens and display modes
      {601, {{"parameters", 1, 1, "2.5"}}, &rekenparameters.veld_1, "2"},
      {601, {{"parameters", 1, 1, "3.5"}}, &rekenparameters.veld_1, "4"},
      {601, {{"parameters", 1, 1, "-2.5"}}, &rekenparameters.veld_1, "-2"},
      {601, {{"instellingen", 1, 11, "12.5"}}, &prijskorting, "12"},
      {601, {{"parameters", 1, 36, "TRUE"}}, &rekenparameters.veld_24[2], "true"},
      {601, {{"parameters", 1, 36, "FALSE"}}, &rekenparameters.veld_24[4], "false"},
      {601, {{"parameters", 1, 36, "TRUE"}}, &rekenparameters.veld_24[5], nullptr},
      {601, {{"projectblokken", 1, 46, "5"}}, &huidig_scherm, nullptr},
      {601, {{"projectblokken", 1, 46, "13"}}, &huidig_scherm, "13"},
      {601, {{"instellingen", 1, 17, "7"}}, &advancedmode, nullptr},
      {601, {{"kop", 1, 1, "7"}}, &taal_berekening, "1"},
      // the transformer's first extra cable: a real that is its resistance and, rounded, its length
      {601, {{"extrakabels", 1, 37, "12.6"}}, &trafo_veiligheid.extrakabel[1].r, "12.600000"},
      {601, {{"extrakabels", 1, 37, "12.6"}}, &trafo_veiligheid.extrakabel[1].lengte, "13"},
      {601, {{"extrakabels", 1, 31, "12"}}, &voorbeveiliging.extrakabel[1].lengte, nullptr},
      // 603: a step-up ratio of 0.0001 or less is no ratio; from 610 such a divisor keeps its default,
      // as do the lighting divisors
      {603, {{"eindreserve", 1, 229, "0"}}, &enkel_veiligheid.stepup.overzet, "1.000000"},
      {603, {{"eindreserve", 1, 229, "-1"}}, &enkel_veiligheid.stepup.overzet, "1.000000"},
      {603, {{"eindreserve", 1, 229, "0.0001"}}, &enkel_veiligheid.stepup.overzet, "1.000000"},
      {603, {{"eindreserve", 1, 229, "0.00011"}}, &enkel_veiligheid.stepup.overzet, "0.000110"},
      {610, {{"extrakabels", 1, 92, "0"}}, &enkel_veiligheid.stepup.overzet, nullptr},
      {610, {{"extrakabels", 1, 92, "0.5"}}, &enkel_veiligheid.stepup.overzet, "0.500000"},
      {601, {{"sil", 1, 42, "0"}}, &verlichting_parameters.veld_4, nullptr},
      {621, {{"sil", 1, 46, "0"}}, &verlichting_parameters.veld_8, nullptr},
      {630, {{"sil", 1, 47, "-1"}}, &verlichting_parameters.veld_9, nullptr},
      // grid numbers take the separator of the file's language; other texts and column 20 stay
      {601, {{"netwerkrooster", 1, 5, "3,5"}}, &netwerk_cel(4, 1), "3.5"},
      {601, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 5, "3.5"}}, &netwerk_cel(4, 1), "3,5"},
      {601, {{"kop", 1, 1, "9"}, {"netwerkrooster", 1, 8, "-2,5"}}, &netwerk_cel(8, 1), "-2.5"},
      {601, {{"kop", 1, 1, "2"}, {"netwerkrooster", 1, 5, "1.000.5"}}, &netwerk_cel(4, 1), "1.000.5"},
      {601, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 5, "3.5 A"}}, &netwerk_cel(4, 1), "3.5 A"},
      {601, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 1, "3.5"}}, &netwerk_cel(0, 1), "3.5"},
      {602, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 18, "3.5"}}, &netwerk_cel(20, 1), "3.5"},
      {602, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 22, "3.5"}}, &netwerk_cel(24, 1), "3,5"},
      {620, {{"netwerktabellen", 1, 10, " 1,5 "}}, &verdeelnet_tabel_a[0], " 1,5 "},
      // column widths: below 10 it is 20; from 610 scaled by 0.89 times a screen factor above 1.001
      {601, {{"kolombreedten", 1, 1, "9"}}, &netwerk_tabel.kolombreedte[0], "20"},
      {601, {{"kolombreedten", 1, 1, "10"}}, &netwerk_tabel.kolombreedte[0], "10"},
      {602, {{"kolombreedten", 1, 1, "-5"}}, &netwerk_tabel.kolombreedte[0], "20"},
      {610, {{"kolombreedten", 1, 1, "25.5"}}, &netwerk_tabel.kolombreedte[0], "26"},
      {610, {{"kolombreedten", 1, 1, "24.5"}}, &netwerk_tabel.kolombreedte[0], "24", 1.001},
      {610, {{"kolombreedten", 1, 1, "100"}}, &netwerk_tabel.kolombreedte[0], "111", 1.25},
      {630, {{"kolombreedten", 1, 25, "3"}}, &netwerk_tabel.kolombreedte[24], "22", 1.25},
      {630, {{"kolombreedten", 1, 1, "1e300"}}, &netwerk_tabel.kolombreedte[0], "100000"},
      // spare lines hold anything; what the formats do not hold stays
      {601, {{"kabel", 1, 33, "12,5 x"}, {"netwerkrooster", 1, 22, "any"}}, &k.kabeltype_serienr, nullptr},
      {621, {{"eindreserve", 1, 3000, "MEMO"}}, &projectvlag_g, nullptr},
      {630, {{"eindreserve", 1, 12, "x"}}, &projectvlag_g, nullptr},
      {601, {}, &verdeelnet_circuits[52].kW, nullptr},
      {601, {}, &generator_circuits[2].kW, nullptr},
      {601, {}, &stamkabels[0].main_kw[16], nullptr},
      {601, {}, &trafo_gekoppeld_stamkabel[1], nullptr},
      {630, {}, &verdeelnet_circuits[101].kW, nullptr},
  };
  toets_omzettingen(gevallen);
  // The efficiency class of project block d, a one-byte field.
  for (const auto& [regel, klasse] : {std::pair{"TRUE", 3}, {"2", 2}, {"true", 7}}) {
    projectblok_d.veld_4 = 7;
    ASSERT_EQ(lees_vast(met_wijzigingen(bestand(601), {{"projectblokken", 1, 18, regel}}), 601).soort, LeesFoutSoort::geen);
    EXPECT_EQ(projectblok_d.veld_4, klasse) << regel;
  }
}

TEST_F(VasteFormatenLaden, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
  const std::vector<Beschadiging> gevallen = {
      {601, "kabel", 7, 20, nullptr, "cut inside the cable section"},
      {621, "netwerktabellen", 1, 200000, nullptr, "cut inside the third network table"},
      {610, "eindreserve", 1, 600, nullptr, "cut inside the reserve"},
      {630, "staart", 1, 1, nullptr, "cut before the notes marker"},
      {601, "circuit", 1, 1, "", "an empty line where a number belongs"},
      {603, "circuit", 2, 2, "x", "letters where a number belongs"},
      {610, "kabel", 1, 2, "12,5", "a real with a decimal comma"},
      {620, "veiligheid", 1, 1, "$1F", "a hexadecimal number"},
      {602, "circuit", 1, 1, "230 V", "a number followed by text"},
      {601, "circuit", 1, 3, "1", "a flag that is not TRUE or FALSE"},
      {601, "circuit", 1, 18, "x", "letters on a line whose number is not kept"},
      {601, "circuit", 1, 11, "x", "an efficiency class that is no class"},
      {603, "eindreserve", 1, 222, "abc", "letters on a value line of the 603 reserve"},
      {621, "staart", 1, 1, "memo", "a notes marker in small letters"},
      {602, "staart", 1, 1, "MEMO ", "a notes marker with a blank"},
      {630, "kabel", 1, 1, "2001", "a cable type beyond the catalogue"},
      {620, "veiligheid", 3, 3, "-1", "a device type before the catalogue"},
      {601, "parameters", 1, 1, "3E9", "a rounded value outside an Integer"},
      {610, "extrakabels", 1, 37, "1e10", "an extra-cable length outside an Integer"},
      {602, "instellingen", 1, 22, "-1", "a negative largest parallel count"},
  };
  toets_geweigerd(gevallen);
}

// A whole load: the steps after loading copy the single cable over the network rows below 630, give
// every record the default type, and leave nothing of the project loaded before.
TEST_F(VasteFormatenLaden, AConvertedFileEndsWithTheDefaultTypesAndNothingOfThePreviousProject) {
  for (int f : {601, 621, 630}) {
    netwerk_cel(5, 1) = netwerk_cel(3, 1001) = QStringLiteral("of the previous project");
    zet_notitieregels(2, {QStringLiteral("of the previous project")});
    laad_met_standaardtypen(f);
    // Below 630 the network rows are the single cable's; 630 keeps its own rows.
    const int rij100 = bestand(f).begin("kabel", 107) + 1;
    EXPECT_EQ(verdeelnet_kabels[100].lengte, f < 630 ? enkel_kabel.lengte : rij100 + 0.25) << f;
    EXPECT_EQ(netwerk_cel(5, 1), QString()) << f;
    EXPECT_EQ(netwerk_cel(3, 1001), QString()) << f;
    EXPECT_EQ(notitieblok1.regels(), (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("MEMO")}));
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
    EXPECT_FALSE(projectvlag_h);
    EXPECT_FALSE(bezig_vlag.bezet());
  }
}

}  // namespace
