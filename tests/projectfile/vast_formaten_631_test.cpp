// The readers of the fixed-layout formats 631 to 642: where the sections stand, where every field comes
// from, the lines whose form differs by block or format, the faults they mend, damaged files and whole
// loads.
#include <gtest/gtest.h>

#include "vast_test_hulp.h"

namespace {

// Checks the readers for six file formats against test files whose contents give away their own
// line: a text line reads "L" plus its line number, and the cable length checked below is its line
// number plus a quarter. The first tests pin down where sections start and which line fills which
// global field; the next change a few lines and compare the converted result. The later ones feed
// in damaged files and do whole loads. All of them share the project's global tables, which keep
// their values between loads, so a test that expects a field to be overwritten or emptied first
// gives it a known value.
constexpr int late_formaten[] = {631, 632, 633, 640, 641, 642};

using LateVasteFormaten = VasteFormaten;
using LateVasteFormatenLaden = VasteFormatenLaden;

// The first line of every section and the line of the notes marker, from the file descriptions.
TEST_F(LateVasteFormaten, SectionsStartOnTheLinesOfTheFileDescriptions) {
  // The order matters: name s belongs to column s of the table below. A name added here needs a
  // column in each row there and a higher bound in the inner loop.
  const char* const secties[] = {"kop",
                                 "circuit",
                                 "kabel",
                                 "veiligheid",
                                 "parameters",
                                 "projectblokken",
                                 "netwerkrooster",
                                 "netwerktabellen",
                                 "user_beveiligingen",
                                 "eindreserve",
                                 "staart"};
  // One row per format, in the order of late_formaten. The distances can be checked by hand: in
  // 631 the circuits take 2685 - 10 = 2675 lines, 107 blocks of 25, and from 641 they take 3006 -
  // 10 = 2996, 107 blocks of 28. The devices have 108 blocks: 2160 lines of 20 each in 631, 2808
  // lines of 26 each in 642. The grid takes 25 lines a row plus 26 column lines, so 25026 up to
  // 640 and 50026 from 641. The reserve is 3000 lines in each row.
  const int begin[][11] = {
      {2, 10, 2685, 6965, 9125, 9740, 9896, 34922, 295115, 295516, 298516},
      {2, 10, 2685, 6965, 9125, 9740, 9896, 34922, 295116, 295517, 298517},
      {2, 10, 2685, 6965, 9233, 9848, 10004, 35030, 295224, 295625, 298625},
      {2, 10, 2685, 6965, 9233, 9851, 10007, 35033, 295227, 297308, 300308},
      {2, 10, 3006, 7821, 10197, 10814, 10970, 60996, 321191, 323272, 326272},
      {2, 10, 3006, 7928, 10736, 11353, 11509, 61535, 321730, 323815, 326815},
  };
  // The bounds 6 and 11 are written out, not taken from the arrays. A seventh format in
  // late_formaten would go unchecked here until the bound and the table grow with it.
  for (int i = 0; i < 6; ++i) {
    // i picks both the format and the row of begin, so the two lists must keep the same order.
    const OudBestand& b = bestand(late_formaten[i]);
    // EXPECT lets the loop go on after a mismatch. One section of the wrong length then shows as a
    // run of failures, and the first section reported stands just after the one at fault.
    for (int s = 0; s < 11; ++s)
      EXPECT_EQ(b.begin(secties[s]), begin[i][s]) << late_formaten[i] << " " << secties[s];
  }
  // 641 and 642: the route-2 lines of the network rows stand after row 100 (44 lines in 642), 200 lines
  // before the devices.
  EXPECT_EQ(bestand(641).begin("veiligheid") - bestand(641).begin("route2"), 200);
  // Worked for 642: the cable section starts at 3006, seven blocks of 46 lines bring it to 3328,
  // and 99 network rows of 44 lines put row 100 at 7684. Its 44 lines end at 7727, so the route-2
  // lines start at 7728, which is 200 before the devices at 7928. In 641 the rows have 43 lines
  // and the same sum gives 7621, 200 before 7821. Two lines for each of the 100 rows make the 200.
  EXPECT_EQ(bestand(642).begin("route2"), bestand(642).begin("kabel", 107) + 44);
}

// Hand-copied from the line tables. Blocks count in file order: 1 single cable, 2 transformer,
// 3 generator 1, 4 high voltage, 5 and 6 trunk blocks 40 and 41, 7 network supply, 7 + r network row r;
// the device section has the upstream protection as block 2, so there block 8 + r is row r.
std::vector<Anker> ankers() {
  // Both ends of a range belong to it. Despite its name, tot_641 stops at 640, so it and vanaf_641
  // split the six formats without overlap. A field that moves at 641 needs one row with each.
  const Formaten alle = formaten(631, 642), tot_641 = formaten(631, 640), vanaf_641 = formaten(641, 642);
  const Formaten vanaf_640 = formaten(640, 642), f640_641 = formaten(640, 641), f641 = formaat(641),
                 f642 = formaat(642), f640 = formaat(640);
  lijst41& stam = stamkabels[0];
  lijst7& u = veiligheidstypen;
  lijst11& k = kabeltypen;
  return {
      {alle, "kop", 1, 8, &projektinfo.datum, "datum"},
      // circuit blocks: 25 lines, from 641 28
      {alle, "circuit", 1, 9, &enkel_circuit.driefase_kabel_gebruikt_voor_1fasenul_permast, "1fasenul"},
      {tot_641, "circuit", 2, 10, &trafo_circuit.driefase_kabel_gebruikt_voor_2fasenul_permast, "2fasenul"},
      {tot_641, "circuit", 1, 21, &enkel_circuit.medisch, "medisch"},
      {tot_641, "circuit", 107, 25, &verdeelnet_circuits[100].kortsluitingmaglangerduren_tijd, "row 100"},
      {vanaf_641, "circuit", 1, 10, &enkel_circuit.driefase_kabel_gebruikt_voor_1fasefase_permast,
       "1fasefase"},
      {vanaf_641, "circuit", 2, 11, &trafo_circuit.driefase_kabel_gebruikt_voor_2fasenul_permast, "2fasenul"},
      {vanaf_641, "circuit", 5, 12,
       &stamkabel_blok40_circuits[0].driefase_kabel_gebruikt_voor_2fasefase_permast, "2fasefase"},
      {vanaf_641, "circuit", 6, 13,
       &stamkabel_blok41_circuits[0].eenfase_kabel_gebruikt_voor_1fasenul_permast, "eenfase"},
      {vanaf_641, "circuit", 1, 21, &enkel_circuit.stelsel, "stelsel"},
      {f642, "circuit", 4, 22, &trafo_hs_circuit.aanraak_veilig, "touch safety"},
      {vanaf_641, "circuit", 7, 24, &verdeelnet_voeding_circuit.medisch, "medisch"},
      {vanaf_641, "circuit", 107, 28, &verdeelnet_circuits[100].kortsluitingmaglangerduren_tijd, "row 100"},
      // cable blocks: 40 lines (positions 1-12, 14-24, 26-29, 31, 33-44), 45 in 641, 46 in 642
      {alle, "kabel", 1, 12, &enkel_kabel.dumax_motor_start, "dumax_motor_start"},
      {formaten(632, 640), "kabel", 2, 18, &trafo_kabel.onderlinge_afstand, "spacing"},
      {tot_641, "kabel", 1, 23, &enkel_kabel.configuratie, "configuratie"},
      {tot_641, "kabel", 3, 25, &generator_kabels[1].nul, "nul"},
      {tot_641, "kabel", 4, 28, &trafo_hs_kabel.MS_afgeschermd_nietcrossbonding, "MS_afgeschermd"},
      {tot_641, "kabel", 5, 38, &stamkabel_blok40_kabels[0].EX_ja, "EX_ja"},
      {tot_641, "kabel", 6, 39, &stamkabel_blok41_kabels[0].EX_Tnr, "EX_Tnr"},
      {tot_641, "kabel", 107, 40, &verdeelnet_kabels[100].overdimensionering, "row 100"},
      {vanaf_641, "kabel", 1, 13, &enkel_kabel.doeGeen_dumax_motor_start, "doeGeen_dumax"},
      {vanaf_641, "kabel", 3, 19, &generator_kabels[1].onderlinge_afstand, "spacing"},
      {vanaf_641, "kabel", 7, 25, &verdeelnet_voeding_kabel.dubbele_legwijze, "dubbele_legwijze"},
      {f641, "kabel", 2, 31, &trafo_kabel.platvlakgelegd, "platvlakgelegd"},
      {f641, "kabel", 1, 44, &enkel_kabel_route2.legwijze, "route 2 legwijze"},
      {f641, "kabel", 7, 45, &verdeelnet_voeding_kabel_route2.configuratie, "route 2 configuratie"},
      {f641, "kabel", 8, 43, &verdeelnet_kabels[1].overdimensionering, "row 1, last line"},
      {f642, "kabel", 2, 30, &trafo_kabel.gearmeerd, "gearmeerd"},
      {f642, "kabel", 2, 32, &trafo_kabel.platvlakgelegd, "platvlakgelegd"},
      {f642, "kabel", 4, 46, &trafo_hs_kabel_route2.configuratie, "route 2 configuratie"},
      {f642, "kabel", 107, 44, &verdeelnet_kabels[100].overdimensionering, "row 100, last line"},
      {vanaf_641, "route2", 1, 1, &verdeelnet_kabels_route2[1].legwijze, "route 2 of row 1"},
      {vanaf_641, "route2", 1, 200, &verdeelnet_kabels_route2[100].configuratie, "route 2 of row 100"},
      // device blocks: 20 lines, 21 from 633, 22 in 641, 26 in 642
      {alle, "veiligheid", 2, 13, &voorbeveiliging.dt_i1, "dt_i1"},
      {tot_641, "veiligheid", 3, 20, &trafo_veiligheid.temp_panel, "temp_panel"},
      {formaten(633, 641), "veiligheid", 4, 21, &generator_veiligheden[1].automaten_tegen_elkaar,
       "automaten"},
      {formaten(633, 640), "veiligheid", 108, 21, &verdeelnet_veiligheden[100].automaten_tegen_elkaar,
       "row 100"},
      {f642, "veiligheid", 5, 14, &trafo_hs_veiligheid.note1, "note1"},
      {f642, "veiligheid", 6, 15, &stamkabel_blok40_veiligheden[0].note2, "note2"},
      {f642, "veiligheid", 1, 19, &enkel_veiligheid.parallel_gezamenlijk_beveiligd, "parallel_gezamenlijk"},
      {f642, "veiligheid", 1, 20, &enkel_veiligheid.limiterend, "limiterend"},
      {f642, "veiligheid", 108, 20, &verdeelnet_veiligheden[100].limiterend, "limiterend of row 100"},
      {f642, "veiligheid", 7, 22, &stamkabel_blok41_veiligheden[0].tijd_thermisch_vanaf, "tijd_thermisch"},
      {f642, "veiligheid", 8, 24, &verdeelnet_voeding_veiligheid.temp_panel, "temp_panel"},
      {f642, "veiligheid", 108, 25, &verdeelnet_veiligheden[100].automaten_tegen_elkaar, "row 100"},
      // calculation parameters: 60 lines, 61 from 640
      {tot_641, "parameters", 1, 5, &rekenparameters.trafo_grootte_kva, "trafo_kVA"},
      {formaten(631, 633), "parameters", 1, 28, &generator_circuits[4].Unet, "generator 4 Unet"},
      {formaten(631, 633), "parameters", 1, 29, &rekenparameters.veld_20[1], "generator flag 1"},
      {formaten(631, 633), "parameters", 1, 32, &rekenparameters.veld_20[4], "generator flag 4"},
      {formaten(631, 633), "parameters", 1, 33, &rekenparameters.veld_16, "rekenparameter_12"},
      {formaten(631, 633), "parameters", 1, 46, &rekenparameters.trafo_stappen_hoger, "rounded steps"},
      {formaten(631, 633), "parameters", 1, 60, &rekenparameters.veld_49, "last"},
      {vanaf_640, "parameters", 1, 6, &rekenparameters.veld_11, "rekenparameter_11"},
      {vanaf_640, "parameters", 1, 7, &rekenparameters.trafo_uk_procent, "trafo_uk"},
      {vanaf_640, "parameters", 1, 33, &rekenparameters.veld_20[4], "generator flag 4"},
      {vanaf_640, "parameters", 1, 44, &rekenparameters.aantal_generatoren, "aantal_generatoren"},
      {vanaf_640, "parameters", 1, 61, &rekenparameters.veld_49, "last"},
      // trunk cable 0: 42 elements; the model counts them from 0
      {alle, "stamkabel", 1, 42, &stam.main_kw[41], "main_kw[42]"},
      {formaten(631, 633), "stamkabel", 1, 510, &stam.keuze_belasting_is_lantaarnpaal, "lantaarnpaal"},
      {f640, "stamkabel", 1, 512, &stam.keuze_belasting_is_bronpomp, "bronpomp"},
      {formaten(631, 633), "stamkabel", 1, 168, &stam.sub_circuit[41], "sub_circuit[42]"},
      {formaten(631, 633), "stamkabel", 1, 337, &stam.main_zekering, "main_zekering"},
      {formaten(631, 633), "stamkabel", 1, 379, &stam.main_doorsnedenr[1][41], "main_doorsnedenr[42]"},
      {formaten(631, 633), "stamkabel", 1, 513, &stam.werkelijkebelasting, "werkelijkebelasting"},
      {formaten(631, 633), "stamkabel", 1, 555, &stam.ring, "ring"},
      {vanaf_640, "stamkabel", 1, 127, &stam.sub_cos_ingestelde_waarde, "sub_cos"},
      {vanaf_640, "stamkabel", 1, 128, &stam.sub_circuit[0], "sub_circuit[1]"},
      {f640, "stamkabel", 1, 513, &stam.grootsteplus1, "grootsteplus1"},
      {f640, "stamkabel", 1, 556, &stam.ring, "ring"},
      {f640, "stamkabel", 1, 557, &stam.nummerfirstpole, "nummerfirstpole"},
      {vanaf_641, "stamkabel", 1, 511, &stam.grootsteplus1, "grootsteplus1"},
      {vanaf_641, "stamkabel", 1, 512, &stam.werkelijkebelasting, "werkelijkebelasting"},
      {vanaf_641, "stamkabel", 1, 555, &stam.nummerfirstpole, "nummerfirstpole"},
      {vanaf_641, "stamkabel", 1, 556, &stam.subs_met_beveiliging, "subs_met_beveiliging"},
      // extra supply cables: from 633 the name where the core temperature stood
      {formaten(631, 632), "extrakabels", 1, 4, &enkel_veiligheid.extrakabel[1].adertemp, "adertemp"},
      {formaten(631, 632), "extrakabels", 1, 90, &verdeelnet_voeding_veiligheid.extrakabel[3].cu_ipv_al,
       "cu"},
      {formaten(633, 642), "extrakabels", 1, 4, &enkel_veiligheid.extrakabel[1].nul, "nul"},
      {formaten(633, 642), "extrakabels", 1, 6, &enkel_veiligheid.extrakabel[1].naam, "naam"},
      {formaten(633, 642), "extrakabels", 1, 90, &verdeelnet_voeding_veiligheid.extrakabel[3].naam, "naam"},
      {alle, "extrakabels", 1, 110, &verdeelnet_voeding_veiligheid.UPS.Ik, "UPS.Ik"},
      // grid: 1000 rows, 2000 from 641
      {alle, "netwerkrooster", 1, 25000, &netwerk_cel(27, 1000), "cell 27, 1000"},
      {vanaf_641, "netwerkrooster", 1, 50000, &netwerk_cel(27, 2000), "cell 27, 2000"},
      {alle, "kolombreedten", 1, 26, &projectvlag_a, "projectvlag_a"},
      // size tables, flags, names and tables
      {alle, "netwerktabellen", 1, 8, &doorsnedetabel_mm2_8, "doorsnedetabel_mm2_8"},
      {formaat(631), "netwerktabellen", 1, 10, &verdeelnet_namen[1], "name 1"},
      {formaten(632, 640), "netwerktabellen", 1, 9, &projectvlag_l, "projectvlag_l"},
      {formaten(632, 640), "netwerktabellen", 1, 10, &projectvlag_m, "projectvlag_m"},
      {formaten(632, 640), "netwerktabellen", 1, 110, &verdeelnet_namen[100], "name 100"},
      {formaten(632, 640), "netwerktabellen", 1, 111 + 60, &verdeelnet_tabel_a[60], "tabel_a 2, 1"},
      {vanaf_641, "netwerktabellen", 1, 11, &projectvlag_s, "projectvlag_s"},
      {vanaf_641, "netwerktabellen", 1, 111, &verdeelnet_namen[100], "name 100"},
      {vanaf_641, "netwerktabellen", 1, 260111, &verdeelnet_tabel_c[79999], "tabel_c 1000, 80"},
      // settings and ventilation
      {alle, "instellingen", 1, 28, &trafo_gekoppeld_verdeelnet, "trafo_gekoppeld_verdeelnet"},
      {alle, "instellingen", 1, 30, &projectvlag_g, "projectvlag_g"},
      {alle, "instellingen", 1, 32, &projectvlag_j, "projectvlag_j"},
      {alle, "ventilatie", 1, 28, &kastventilatie.aantal_hulprelais, "aantal_hulprelais"},
      {alle, "ventilatie", 1, 29, &kastventilatie.aantal_stuurstroomautomaten_1f, "1f"},
      {alle, "ventilatie", 1, 30, &kastventilatie.aantal_stuurstroomautomaten_3f, "3f"},
      {alle, "ventilatie", 1, 42, &kastventilatie.werkelijkeflow, "werkelijkeflow"},
      {alle, "ventilatie", 1, 52, &trafoventilatie.platdak, "platdak"},
      // user devices: one name up to 633 (every language), five from 640
      {formaten(631, 633), "user_beveiligingen", 1, 1, &u.omschr[1][0], "name 1 Dutch"},
      {formaten(631, 633), "user_beveiligingen", 1, 1, &u.omschr[1][5], "name 1, sixth language"},
      {formaten(631, 633), "user_beveiligingen", 1, 328, &u.user_punt_tijd[8][20], "last time"},
      {vanaf_640, "user_beveiligingen", 1, 1, &u.omschr[1][0], "name 1 Dutch"},
      {vanaf_640, "user_beveiligingen", 1, 5, &u.omschr[1][4], "name 1 Spanish"},
      {vanaf_640, "user_beveiligingen", 1, 6, &u.user_punt_stroom[1][1], "current 1"},
      {vanaf_640, "user_beveiligingen", 1, 46, &u.omschr[2][0], "name 2"},
      {vanaf_640, "user_beveiligingen", 1, 360, &u.user_punt_tijd[8][20], "last time"},
      // user cable constructions from 640
      {vanaf_640, "user_kabels", 1, 1, &k.omschr[1][0], "name 1 Dutch"},
      {vanaf_640, "user_kabels", 1, 5, &k.omschr[1][4], "name 1 Spanish"},
      {vanaf_640, "user_kabels", 1, 6, &k.kern_materiaal[1], "kern_materiaal"},
      {f640, "user_kabels", 1, 7, &k.isolatie_materiaal[1][0], "insulation"},
      {f640, "user_kabels", 1, 7, &k.isolatie_materiaal[1][5], "insulation, copied"},
      {f640_641, "user_kabels", 1, 8, &k.isolatie_extra[1], "isolatie_extra"},
      {f640_641, "user_kabels", 1, 11, &k.aarde_doorsnede[1][1], "aarde_doorsnede 1"},
      {f640_641, "user_kabels", 1, 105, &k.afscherming_doorsnede[1][30], "afscherming_doorsnede 30"},
      {f640, "user_kabels", 1, 106, &k.mantelmateriaal[1][3], "sheath, copied"},
      {f640_641, "user_kabels", 1, 197, &k.prijs[1][30], "prijs 30"},
      {f640_641, "user_kabels", 1, 198, &k.faktor_thermische_belasting_isolatie_lucht[1], "factor in air"},
      {f640_641, "user_kabels", 1, 202, &k.soortelijke_weerstand_afscherming[1], "screen resistivity"},
      {f640_641, "user_kabels", 1, 204, &k.soortelijke_weerstand_versus_temp_afscherming[1], "its alpha"},
      {f640_641, "user_kabels", 1, 205, &k.kabelmaxbedrijfstemp[1], "operating temperature"},
      {f640_641, "user_kabels", 1, 1648, &k.kabelmaxkortsltemp[8], "last"},
      {f642, "user_kabels", 1, 7, &k.isolatie_materiaal[1][0], "insulation Dutch"},
      {f642, "user_kabels", 1, 11, &k.isolatie_materiaal[1][4], "insulation Spanish"},
      {f642, "user_kabels", 1, 12, &k.isolatie_extra[1], "isolatie_extra"},
      {f642, "user_kabels", 1, 110, &k.mantelmateriaal[1][0], "sheath Dutch"},
      {f642, "user_kabels", 1, 115, &k.functiebehoud[1], "functiebehoud"},
      {f642, "user_kabels", 1, 205, &k.prijs[1][30], "prijs 30"},
      {f642, "user_kabels", 1, 1640, &k.prijs[8][30], "last"},
      // SIL, lighting, project block a and, in 642, the fire class
      {alle, "sil", 1, 38, &sil_gegevens.redundant, "redundant"},
      {alle, "sil", 1, 72, &projectblok_a.veld_1[12], "projectblok_a veld_1[12]"},
      {f642, "sil", 1, 74, &enkel_kabel.brandklassen.bezetting, "bezetting"},
      {f642, "sil", 1, 77, &enkel_kabel.brandklassen.brandgevaar, "brandgevaar"},
      {f642, "sil", 1, 79, &enkel_kabel.brandklassen.aantalkabels, "aantalkabels"},
      // the values at the start of the reserve
      {formaat(631), "eindreserve", 1, 1, &projectvlag_l, "projectvlag_l"},
      {formaat(631), "eindreserve", 1, 2, &projectvlag_m, "projectvlag_m"},
      {formaat(632), "eindreserve", 1, 2, &voorbeveiliging.automaten_tegen_elkaar, "automaten 2"},
      {formaat(632), "eindreserve", 1, 9, &enkel_veiligheid.automaten_tegen_elkaar,
       "automaten, last of three"},
      {formaat(632), "eindreserve", 1, 59, &verdeelnet_veiligheden[50].automaten_tegen_elkaar, "row 50"},
      {formaat(632), "eindreserve", 1, 60, &enkel_veiligheid.extrakabel[1].naam, "enkel naam 1"},
      {formaat(632), "eindreserve", 1, 66, &trafo_veiligheid.extrakabel[1].naam, "trafo naam 1"},
      {formaat(632), "eindreserve", 1, 74, &verdeelnet_voeding_veiligheid.extrakabel[3].naam,
       "voeding naam 3"},
      {formaat(633), "eindreserve", 1, 1, &stam.nummerfirstpole, "nummerfirstpole"},
      {formaat(633), "eindreserve", 1, 2, &stam.sub_cos_ingestelde_waarde, "sub_cos"},
      {f640, "eindreserve", 1, 1, &enkel_kabel.platvlakgelegd, "platvlakgelegd"},
      {f640, "eindreserve", 1, 107, &verdeelnet_kabels[100].platvlakgelegd, "row 100"},
      {f640, "eindreserve", 1, 109,
       &stamkabel_blok40_circuits[0].driefase_kabel_gebruikt_voor_1fasefase_permast, "1fasefase"},
      {f640, "eindreserve", 1, 113, &verdeelnet_voeding_kabel.doeGeen_dumax_motor_start, "doeGeen_dumax"},
      {f640, "eindreserve", 1, 214, &projectvlag_s, "projectvlag_s"},
      {f640, "eindreserve", 1, 215, &stam.subs_met_beveiliging, "subs_met_beveiliging"},
      {f640, "eindreserve", 1, 216, &enkel_veiligheid.limiterend, "limiterend"},
      {f640, "eindreserve", 1, 322, &verdeelnet_veiligheden[100].limiterend, "row 100 limiterend"},
      {f640, "eindreserve", 1, 324, &enkel_kabel_route2.configuratie, "route 2"},
      {f640, "eindreserve", 1, 433, &verdeelnet_voeding_kabel.dubbele_legwijze, "dubbele_legwijze"},
      {f640, "eindreserve", 1, 535, &verdeelnet_voeding_kabel_route2.configuratie, "supply route 2"},
      {f640, "eindreserve", 1, 536, &verdeelnet_kabels_route2[1].legwijze, "row 1 route 2"},
      {f640, "eindreserve", 1, 735, &verdeelnet_kabels_route2[100].configuratie, "row 100 route 2"},
      {f640, "eindreserve", 1, 736,
       &stamkabel_blok40_circuits[0].eenfase_kabel_gebruikt_voor_1fasenul_permast, "eenfase"},
      {f641, "eindreserve", 1, 3, &generator_circuits[1].aanraak_veilig, "touch safety"},
      {f641, "eindreserve", 1, 107, &verdeelnet_circuits[100].aanraak_veilig, "row 100"},
      {f641, "eindreserve", 1, 108, &k.mantelmateriaal[1][0], "sheath 1 Dutch"},
      {f641, "eindreserve", 1, 113, &k.mantelmateriaal[1][5], "sheath 1, sixth language"},
      {f641, "eindreserve", 1, 203, &k.isolatie_materiaal[8][5], "insulation 8, sixth language"},
      {f641, "eindreserve", 1, 210, &verdeelnet_voeding_veiligheid.note1, "note1"},
      {f641, "eindreserve", 1, 417, &verdeelnet_veiligheden[100].note2, "row 100 note2"},
      {f641, "eindreserve", 1, 422, &enkel_kabel.brandklassen.aantalkabels, "aantalkabels"},
      {f641, "eindreserve", 1, 429, &enkel_veiligheid.parallel_gezamenlijk_beveiligd, "parallel_gezamenlijk"},
      {f641, "eindreserve", 1, 535, &verdeelnet_veiligheden[100].parallel_gezamenlijk_beveiligd, "row 100"},
      {f642, "eindreserve", 1, 7, &verdeelnet_voeding_circuit.keuze_kortsluitvermogen_voeding, "supply"},
      {f642, "eindreserve", 1, 107, &verdeelnet_circuits[100].keuze_kortsluitvermogen_voeding, "row 100"},
      {f642, "eindreserve", 1, 108, &enkel_veiligheid.UPS.Inom, "UPS.Inom"},
      {f642, "eindreserve", 1, 110, &trafo_veiligheid.UPS.Inom, "trafo UPS.Inom"},
      {f642, "eindreserve", 1, 112, &verdeelnet_voeding_veiligheid.UPS.Inom, "supply UPS.Inom"},
  };
}

// Guards against shifted lines. A reader that skips or adds one line still finds values of the
// right kind, so mostly no error would be raised; comparing each field with the number of its own
// line brings the shift to light. Rows on the last line of a block or of a repeated series matter
// most, since an error in block length adds up towards the end.
TEST_F(LateVasteFormaten, EveryFieldComesFromItsOwnLine) {
  for (int f : late_formaten) toets_ankers(f, ankers(), 50);
}

// The lines whose form differs by format or by block, the values these formats convert, the faults they
// mend, and what they do not hold. Header line 1 is the file's language, which the grid's numbers follow.
TEST_F(LateVasteFormaten, ValuesAreConvertedAsTheirFormatAndBlockSay) {
  lijst1& c = enkel_circuit;
  // Here k is the single cable; in ankers() the same letter stands for the table kabeltypen. The
  // single cable is the exception on the spacing line: from 632 the other blocks read "2" as 2,
  // but block 1 still reads a flag and makes 0 of it. The fire line wants TRUE without leading
  // space: "true" gives 60, "  30" gives 30, and " TRUE" is neither the flag nor a number and
  // gives 0.
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  // A case gives the format, the lines to change (section, block, line, new text), the field to
  // look at and the expected value as text. A nullptr as expected value means that the field must
  // keep what it had, which covers both values the reader rejects, such as a divisor of 0, and
  // fields the format does not hold. An empty change list therefore tests the plain file. The
  // optional last number is the screen factor for the column widths.
  const std::vector<Omzetting> gevallen = {
      // efficiency class (line 11, from 641 line 14) and touch safety (19, 22): TRUE is 2 up to 640,
      // 641 reads it from the reserve, 642 holds the number
      {631, {{"circuit", 1, 11, "TRUE"}}, &c.IE, "3"},
      {641, {{"circuit", 1, 14, "2"}}, &c.IE, "2"},
      {642, {{"circuit", 1, 14, "true"}}, &c.IE, nullptr},
      {631, {{"circuit", 1, 19, "TRUE"}}, &c.aanraak_veilig, "2"},
      {640, {{"circuit", 2, 19, "false"}}, &trafo_circuit.aanraak_veilig, "1"},
      {641, {{"circuit", 1, 22, "TRUE"}, {"eindreserve", 1, 1, "0"}}, &c.aanraak_veilig, "0"},
      {641, {{"circuit", 1, 22, "2"}, {"eindreserve", 1, 1, "3"}}, &c.aanraak_veilig, "3"},
      {642, {{"circuit", 1, 22, "0"}}, &c.aanraak_veilig, "0"},
      // spacing (line 18, from 641 line 19): TRUE/FALSE in every block of 631 and in the single block
      // later, a number in the other blocks from 632
      {631, {{"kabel", 2, 18, "TRUE"}}, &trafo_kabel.onderlinge_afstand, "1"},
      {632, {{"kabel", 2, 18, "2"}}, &trafo_kabel.onderlinge_afstand, "2"},
      {633, {{"kabel", 107, 18, "2"}}, &verdeelnet_kabels[100].onderlinge_afstand, "2"},
      {632, {{"kabel", 1, 18, "2"}}, &k.onderlinge_afstand, "0"},
      {640, {{"kabel", 1, 18, "true"}}, &k.onderlinge_afstand, "1"},
      {641, {{"kabel", 8, 19, "3"}}, &verdeelnet_kabels[1].onderlinge_afstand, "3"},
      {642, {{"kabel", 1, 19, "FALSE"}}, &k.onderlinge_afstand, "0"},
      // circuit integrity in a fire (position 38): TRUE in any case 60 minutes, else the number it starts
      // with
      {642, {{"kabel", 1, 38, "true"}}, &k.is_fb, "60"},
      {631, {{"kabel", 1, 34, "  30"}}, &k.is_fb, "30"},
      {641, {{"kabel", 1, 37, " TRUE"}}, &k.is_fb, "0"},
      // current limiting: TRUE/FALSE up to 641; 642 holds the number, and a 2 of a network row stays 2
      {631, {{"veiligheid", 1, 17, "TRUE"}}, &v.limiterend, "1"},
      {642, {{"veiligheid", 1, 20, "2"}}, &v.limiterend, "2"},
      {642, {{"veiligheid", 9, 20, "2"}}, &verdeelnet_veiligheden[1].limiterend, "2"},
      {642, {{"veiligheid", 108, 20, "TRUE"}}, &verdeelnet_veiligheden[100].limiterend, "1"},
      {642, {{"veiligheid", 9, 20, "false"}}, &verdeelnet_veiligheden[1].limiterend, "0"},
      {640, {{"veiligheid", 1, 17, "TRUE"}, {"eindreserve", 1, 216, "2"}}, &v.limiterend, "2"},
      // final circuit from a flag: 1 or 0
      {641, {{"veiligheid", 1, 22, "TRUE"}}, &v.is_eindgroep, "1"},
      {642, {{"veiligheid", 9, 26, "FALSE"}}, &verdeelnet_veiligheden[1].is_eindgroep, "0"},
      {640, {{"eindreserve", 1, 327, "true"}}, &verdeelnet_veiligheden[1].is_eindgroep, "1"},
      // 632: the single device's flag is read three times, the last one stays
      {632,
       {{"eindreserve", 1, 1, "TRUE"}, {"eindreserve", 1, 8, "FALSE"}, {"eindreserve", 1, 9, "FALSE"}},
       &v.automaten_tegen_elkaar,
       "false"},
      // rounded reals, and one flag for generators 1 to 4
      {640, {{"parameters", 1, 1, "-0.5"}}, &rekenparameters.veld_1, "0"},
      {631, {{"parameters", 1, 1, "2.5"}}, &rekenparameters.veld_1, "2"},
      {633, {{"parameters", 1, 46, "1.5"}}, &rekenparameters.trafo_stappen_hoger, "2"},
      {641, {{"parameters", 1, 47, "0.5"}}, &rekenparameters.trafo_stappen_hoger, "0"},
      {631, {{"parameters", 1, 40, "TRUE"}}, &rekenparameters.veld_24[4], "true"},
      {642, {{"parameters", 1, 41, "FALSE"}}, &rekenparameters.veld_24[2], "false"},
      {642, {{"parameters", 1, 41, "TRUE"}}, &rekenparameters.veld_24[5], nullptr},
      // the transformer's first extra cable (line 83): its resistance and, rounded, its length
      {633, {{"extrakabels", 1, 37, "12.5"}}, &trafo_veiligheid.extrakabel[1].lengte, "12"},
      {633, {{"extrakabels", 1, 37, "12.5"}}, &trafo_veiligheid.extrakabel[1].r, "12.500000"},
      {642, {{"extrakabels", 1, 37, "13.5"}}, &trafo_veiligheid.extrakabel[1].lengte, "14"},
      // divisors of 0 keep their defaults
      {641, {{"extrakabels", 1, 92, "0"}}, &v.stepup.overzet, nullptr},
      {642, {{"sil", 1, 42, "0"}}, &verlichting_parameters.veld_4, nullptr},
      // short texts keep their first 45 or 20 characters, and the next line is the next field
      {640,
       {{"user_kabels", 1, 1, "A cable construction whose description is far longer than 45 characters"}},
       &kabeltypen.omschr[1][0],
       "A cable construction whose description is far"},
      {640,
       {{"user_kabels", 1, 1, "A cable construction whose description is far longer than 45 characters"}},
       &kabeltypen.omschr[1][1],
       nullptr},
      {641,
       {{"eindreserve", 1, 108, "Sheath of 25 characters."}},
       &kabeltypen.mantelmateriaal[1][0],
       "Sheath of 25 charact"},
      // temperatures of the constructions of 640 and 641, rounded
      {640, {{"user_kabels", 1, 205, "90.5"}}, &kabeltypen.kabelmaxbedrijfstemp[1], "90"},
      {641, {{"user_kabels", 1, 206, "91.5"}}, &kabeltypen.kabelmaxkortsltemp[1], "92"},
      // grid: widths scaled by 0.89 times a screen factor above 1.001; numbers in the file's separator
      {641, {{"kolombreedten", 1, 1, "64"}}, &netwerk_tabel.kolombreedte[0], "71", 1.25},
      {631, {{"kolombreedten", 1, 1, "64"}}, &netwerk_tabel.kolombreedte[0], "64", 1.001},
      {642, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 25 * 1999 + 5, "0.5"}}, &netwerk_cel(4, 2000), "0,5"},
      {631, {{"kop", 1, 1, "1"}, {"netwerkrooster", 1, 8, "1,5"}}, &netwerk_cel(8, 1), "1.5"},
      // spare lines hold anything; what a format does not hold stays
      {632,
       {{"eindreserve", 1, 63, "any"}, {"eindreserve", 1, 3000, "MEMO"}},
       &kastventilatie.zonneinstraling,
       nullptr},
      {631, {}, &verdeelnet_circuits[101].kW, nullptr},
      {633, {}, &verdeelnet_kabels_route2[1].legwijze, nullptr},
      {641, {}, &verdeelnet_kabels_route2[101].legwijze, nullptr},
      {641, {}, &k.gearmeerd, nullptr},
      {642, {}, &stamkabels[0].main_kw[42], nullptr},
      {642, {}, &stamkabels[0].keuze_belasting_is_lantaarnpaal, nullptr},
      {633, {}, &stamkabels[0].subs_met_beveiliging, nullptr},
      {631, {}, &rekenparameters.veld_11, nullptr},
      {632, {}, &verdeelnet_veiligheden[51].automaten_tegen_elkaar, nullptr},
      {633, {}, &v.extrakabel[1].adertemp, nullptr},
      {633, {}, &kabeltypen.omschr[1][0], nullptr},
      {640, {}, &veiligheidstypen.omschr[1][5], nullptr},
      {640, {}, &kabeltypen.aarde_doorsnede[1][31], nullptr},
      {642, {}, &kabeltypen.omschr[1][5], nullptr},
      {642, {}, &kabeltypen.isolatie_materiaal[1][5], nullptr},
      {642, {}, &kabeltypen.kabelmaxbedrijfstemp[1], nullptr},
      {642, {}, &verlichting_parameters.veld_12, nullptr},
      {642, {}, &verdeelnet_tabel_a[vast_rasterrijen * verdeelnet_tabel_a_breedte], nullptr},
  };
  // The rounding cases sit on halves on purpose, since halves go to the even neighbour: 2.5 gives
  // 2, 1.5 gives 2, 0.5 gives 0, 12.5 gives 12, 13.5 gives 14. Adding a half and cutting off would
  // fail several of them. For the widths, 64 * 0.89 * 1.25 = 71.2 gives 71, and a factor of
  // exactly 1.001 leaves 64 alone because scaling starts above it.
  toets_omzettingen(gevallen);
  // Flag k: up to 631 a line of its own, which the reserve of 631 sets to false again; false from 632.
  for (int f : late_formaten) {
    projectvlag_k = true;
    // ASSERT and not EXPECT: after a refused file the flag says nothing about the reader, so the
    // test stops here, including for the formats still to come.
    ASSERT_EQ(lees_vast(met_wijzigingen(bestand(f), {{"netwerktabellen", 1, 9, "TRUE"}}), f).soort,
              LeesFoutSoort::geen);
    EXPECT_FALSE(projectvlag_k) << f;
  }
}

// 631 stores a row of network table a with column 42 left out and the last two lines in column 60.
TEST_F(LateVasteFormaten, Format631StoresTableAInALayoutOfItsOwn) {
  // 632 goes through the same checks as a control. It has the plain layout, line n in column n, so
  // a failure in 631 alone points at its special row layout, and one in both points at the start
  // of the table or the row length.
  for (int f : {631, 632}) {
    // The marker text makes a skipped cell visible. Without it, column 42 in 631 could hold text
    // from an earlier read and nobody could tell whether this reader had written it.
    for (std::size_t i = 0; i < verdeelnet_tabel_a.size(); ++i) verdeelnet_tabel_a[i] = QStringLiteral("before");
    ASSERT_EQ(lees_vast(bestand(f).inhoud, f).soort, LeesFoutSoort::geen);
    const int eerste = bestand(f).begin("netwerktabellen") + (f == 631 ? 109 : 110);
    // The first and the last row. A row length other than 60 leaves row 1 right but is far off by
    // row 1000, which starts 999 * 60 = 59940 lines later.
    for (int rij : {1, 1000}) {
      auto lijn = [&](int regel) { return QStringLiteral("L%1").arg(eerste + (rij - 1) * 60 + regel - 1); };
      // The table is one flat array with 60 cells a row; rows and columns count from 1 here and
      // the index from 0. Row 1000, column 60 is index 59999.
      auto kolom = [&](int c) { return verdeelnet_tabel_a[(rij - 1) * 60 + c - 1]; };
      EXPECT_EQ(kolom(41), lijn(41)) << f;
      // In 631 no line is meant for column 42, so the marker must survive. A reader that writes an
      // empty text there instead would fail.
      EXPECT_EQ(kolom(42), f == 631 ? QStringLiteral("before") : lijn(42)) << f;
      EXPECT_EQ(kolom(43), lijn(f == 631 ? 42 : 43)) << f;
      EXPECT_EQ(kolom(59), lijn(f == 631 ? 58 : 59)) << f;
      EXPECT_EQ(kolom(60), lijn(60)) << f;
    }
  }
}

// A refusal has two halves: the error must name the damaged line, and the project that was open
// must come through untouched. A reader that filled the globals while still parsing would break
// the second half, above all when the file is cut far down.
TEST_F(LateVasteFormatenLaden, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
  toets_geweigerd({
      {631, "kabel", 2, 18, "2", "a number where 631 holds the spacing flag"},
      {632, "kabel", 2, 18, "TRUE", "a flag where the spacing number belongs"},
      {632, "kabel", 1, 18, "x", "letters on the single cable's spacing line"},
      {641, "circuit", 1, 22, "x", "letters on the unused touch-safety line"},
      {642, "veiligheid", 1, 20, "TRUE", "a flag where the single device's limiting number belongs"},
      {642, "veiligheid", 9, 20, "ja", "a network row's limiting line that is no flag or number"},
      {642, "veiligheid", 9, 23, "x", "letters on the dropped real line"},
      {642, "kabel", 1, 30, "", "an empty line where the armour number belongs"},
      {642, "eindreserve", 1, 109, "abc", "letters on the reserve's unused real"},
      {640, "parameters", 1, 1, "1E10", "a rounded parameter outside an Integer"},
      {633, "extrakabels", 1, 37, "1E10", "an extra-cable length outside an Integer"},
      {640, "user_kabels", 1, 205, "3E9", "a temperature outside an Integer"},
      {641, "route2", 1, 150, nullptr, "cut inside the route-2 pass"},
      {641, "netwerkrooster", 1, 30000, nullptr, "cut in the second thousand grid rows"},
      {633, "staart", 1, 1, "0", "the reserve one line too long"},
  });
}

// Whole loads: each format opens with its conversions and default types; the grid rows a format lacks
// hold nothing of the project loaded before.
TEST_F(LateVasteFormatenLaden, EachFormatOpensAndLeavesNothingOfThePreviousGrid) {
  // The formats load one after another into the same globals, so from the second one on, each
  // opens over the project of the one before.
  for (int f : late_formaten) {
    laad_met_standaardtypen(f);
    // The length is on the second line of a cable block, hence the + 1. In 631 row 100 starts at
    // 2685 + 106 * 40 = 6925, so 6926.25 is expected; in 642 it starts at 7684, giving 7685.25. A
    // quarter is exact in binary, so plain equality is enough.
    EXPECT_EQ(verdeelnet_kabels[100].lengte, bestand(f).begin("kabel", 107) + 1 + 0.25) << f;
    EXPECT_FALSE(projectvlag_k) << f;
    // Checked inside the loop, so a flag still held shows straight after the load that left it so.
    EXPECT_FALSE(bezig_vlag.bezet());
  }
  // A 631 file after a 642 project: no row 1001 to 2000 of the grid stays.
  ASSERT_TRUE(laad(bestand(642).inhoud));
  // Proves first that the 642 file really filled row 2000; without this the emptiness checked
  // below could pass for the wrong reason. Row 2000 starts 1999 rows of 25 lines into the grid, at
  // 11509 + 49975, so the cell reads "L61484".
  EXPECT_EQ(netwerk_cel(0, 2000),
            QStringLiteral("L%1").arg(bestand(642).begin("netwerkrooster") + 25 * 1999));
  // Nothing is cleared between the two loads. The 631 file has 1000 grid rows, so the load itself
  // must empty the other thousand.
  ASSERT_TRUE(laad(bestand(631).inhoud));
  // The first, a middle and the last of the rows that 631 lacks, each in the first column, in
  // column 4, which is converted as a number, and in column 27, which a row's last line fills.
  // Clearing that stops a row short or skips a kind of column would show here.
  for (int r : {1001, 1500, 2000})
    for (int c : {0, 4, 27}) EXPECT_TRUE(netwerk_cel(c, r).isEmpty()) << c << ", " << r;
}

}  // namespace
