// The readers of the fixed-layout formats 564 to 600: where the sections stand, where every field comes
// from, the lines whose form differs by format or block, the faults they mend, damaged files and whole
// loads.
#include <gtest/gtest.h>

#include "common/register.h"
#include "vast_test_hulp.h"

namespace {

constexpr int vroege_formaten[] = {564, 565, 566, 567, 568, 569, 570, 571, 572, 573,
                                   574, 575, 576, 577, 580, 581, 590, 591, 592, 600};

using VroegeVasteFormaten = VasteFormaten;
using VroegeVasteFormatenLaden = VasteFormatenLaden;

// The first line of every section, from the section tables of the file descriptions: the header, the
// circuit, cable and device sections, the parameters, the trunk cable, the project values, the extra
// supply cables, the grid, the costs and options, the ventilation, the user devices, the first value
// after them that the reserve holds (the closing values up to 574) and the line before the notes.
TEST_F(VroegeVasteFormaten, SectionsStartOnTheLinesOfTheFileDescriptions) {
  const char* const secties[] = {"kop",
                                 "circuit",
                                 "kabel",
                                 "veiligheid",
                                 "parameters",
                                 "stamkabel",
                                 "projectblokken",
                                 "extrakabels",
                                 "netwerkrooster",
                                 "kosten",
                                 "ventilatie",
                                 "user_beveiligingen",
                                 "eindreserve",
                                 "staart"};
  const int begin[][14] = {
      {2, 7, 135, 359, 512, 543, 767, 804, 816, 319831, 319850, 319897, 320225, 320245},
      {2, 7, 135, 359, 512, 543, 787, 829, 841, 17440, 17459, 17506, 17834, 18134},
      {2, 7, 135, 359, 512, 543, 787, 831, 843, 18443, 18462, 18512, 18840, 19140},
      {2, 7, 1095, 3096, 4356, 4398, 4642, 4687, 4699, 20715, 20735, 20785, 21113, 21413},
      {2, 7, 1111, 3043, 4303, 4345, 4589, 4635, 4647, 20663, 20683, 20733, 21061, 21361},
      {2, 7, 1163, 3116, 4376, 4418, 4663, 4709, 4721, 20737, 20757, 20807, 21135, 21435},
      {2, 7, 3577, 9457, 13255, 13297, 13542, 13588, 13600, 29616, 29637, 29687, 30015, 30417},
      {2, 8, 5048, 10928, 14726, 14768, 15015, 15061, 15073, 33091, 33112, 33162, 33490, 33990},
      {2, 8, 5258, 11138, 14936, 14978, 15226, 15272, 15290, 33308, 33329, 33379, 33707, 34207},
      {2, 8, 4008, 8488, 11386, 11428, 11676, 11722, 11740, 29758, 29781, 29831, 30159, 30659},
      {2, 8, 4008, 8488, 11386, 11428, 11676, 11722, 11740, 30759, 30782, 30832, 31160, 31660},
      {2, 8, 4008, 8488, 11386, 11428, 11676, 11722, 11740, 31760, 31783, 31833, 32161, 32649},
      {2, 8, 4008, 8328, 11226, 11276, 11524, 11570, 11660, 32681, 32705, 32755, 33123, 33583},
      {2, 10, 4010, 8330, 11228, 11278, 11466, 11512, 11602, 33624, 33648, 33698, 34075, 34565},
      {2, 10, 4010, 8330, 11228, 11278, 11479, 11525, 11615, 33637, 33661, 33711, 34112, 34588},
      {2, 10, 4010, 8490, 11549, 11599, 11800, 11846, 11936, 33958, 33982, 34032, 34433, 34933},
      {2, 10, 5335, 11299, 15365, 15415, 15616, 15662, 15757, 37779, 37803, 37853, 38254, 38754},
      {2, 10, 5548, 11512, 15578, 15628, 15829, 15875, 15970, 38993, 39018, 39068, 39469, 39969},
      {2, 10, 4057, 10021, 14301, 14353, 14554, 14600, 14695, 38719, 38748, 38798, 39199, 39699},
      {2, 10, 4270, 10447, 14727, 14780, 14981, 15027, 15122, 39146, 39176, 39226, 39627, 40127},
  };
  for (size_t i = 0; i < std::size(vroege_formaten); ++i) {
    const int f = vroege_formaten[i];
    const OudBestand& b = bestand(f);
    for (int s = 0; s < 14; ++s) {
      // From 567 the costs and options open with the flag that ends the widths' table.
      const int regel = std::strcmp(secties[s], "kosten") ? b.begin(secties[s])
                                                          : b.begin("instellingen") - (f >= 567 ? 1 : 0);
      EXPECT_EQ(regel, begin[i][s]) << f << " " << secties[s];
    }
  }
  // 565: projectblok_c.getal_10 on line 17,837; 573: the supply's circuit block on line 3,983.
  EXPECT_EQ(bestand(565).begin("eindreserve") + 3, 17837);
  EXPECT_EQ(bestand(573).begin("circuit", 160), 3983);
}

// Hand-copied from the line tables. Blocks count in file order: 1 single cable, 2 transformer,
// 3 generator 1, 4 high voltage, 5 and 6 trunk blocks 40 and 41, then the network's blocks; the device
// section has the upstream protection as block 2, so its network blocks come one later. The last pass
// over the network rows starts after block 27 (567 to 569), 108 (570 to 581) or 161 (590 to 600).
std::vector<Anker> ankers() {
  const Formaten alle = formaten(564, 600);
  lijst41& stam = stamkabels[0];
  lijst7& u = veiligheidstypen;
  auto& breedte = netwerk_tabel.kolombreedte;
  const Formaten f564 = formaat(564), f565 = formaat(565), f566 = formaat(566), f567 = formaat(567),
                 f568 = formaat(568), f569 = formaat(569), f570 = formaat(570), f571 = formaat(571),
                 f574 = formaat(574), f575 = formaat(575), f576 = formaat(576), f577 = formaat(577),
                 f580 = formaat(580), f581 = formaat(581), f590 = formaat(590), f591 = formaat(591),
                 f592 = formaat(592), f600 = formaat(600);
  return {
      // header: five texts, from 571 the language after them, from 577 first with the checker
      {formaten(564, 576), "kop", 1, 1, &projektinfo.omschrijving, "omschrijving"},
      {formaten(564, 576), "kop", 1, 5, &projektinfo.datum, "datum"},
      {formaten(577, 600), "kop", 1, 7, &projektinfo.checked_by, "checked_by"},
      {formaten(577, 600), "kop", 1, 8, &projektinfo.datum, "datum"},
      // circuit blocks
      {formaten(564, 568), "circuit", 2, 3, &trafo_circuit.nom_stroom, "nom_stroom"},
      {formaten(564, 568), "circuit", 4, 14, &trafo_hs_circuit.aanloopstroom, "aanloopstroom"},
      {formaten(569, 571), "circuit", 2, 8, &trafo_circuit.driefase_kabel_gebruikt_voor_2fasenul_permast,
       "2fn"},
      {formaten(569, 571), "circuit", 5, 15, &stamkabel_blok40_circuits[0].aanloopstroom, "aanloopstroom"},
      {formaten(572, 600), "circuit", 4, 3, &trafo_hs_circuit.motor_is_uit_standaard_reeks, "motor flag"},
      {formaten(572, 592), "circuit", 1, 14, &enkel_circuit.aanlooptijd, "aanlooptijd"},
      {formaten(572, 592), "circuit", 6, 16, &stamkabel_blok41_circuits[0].aanloopstroom, "aanloopstroom"},
      {f592, "circuit", 1, 19, &enkel_circuit.doeGeenKortsluitberekening, "doeGeen"},
      {f600, "circuit", 1, 4, &enkel_circuit.motor_heeft_standaard_cos, "standaard_cos"},
      {f600, "circuit", 6, 20, &stamkabel_blok41_circuits[0].doeGeenKortsluitberekening, "doeGeen"},
      {formaten(567, 569), "circuit", 27 + 21, 2, &verdeelnet_circuits[21].kW, "row 21, second pass"},
      {formaten(570, 581), "circuit", 108 + 51, 2, &verdeelnet_circuits[51].kW, "row 51, third pass"},
      {formaten(590, 600), "circuit", 161 + 51, 2, &verdeelnet_circuits[51].kW, "row 51, fourth pass"},
      {f567 | f569, "circuit", 49, 1, &verdeelnet_voeding_circuit.Unet, "supply"},
      {f568, "circuit", 50, 1, &verdeelnet_voeding_circuit.Unet, "supply after a spare block"},
      {formaten(570, 572), "circuit", 161, 1, &verdeelnet_voeding_circuit.Unet, "supply"},
      {formaten(573, 581), "circuit", 160, 1, &verdeelnet_voeding_circuit.Unet, "supply"},
      {formaten(590, 600), "circuit", 213, 1, &verdeelnet_voeding_circuit.Unet, "last supply block"},
      // cable blocks: a spare line first up to 568
      {formaten(564, 568), "kabel", 1, 3, &enkel_kabel.lengte, "lengte"},
      {formaten(564, 568), "kabel", 1, 8, &enkel_circuit.kortsluit_spanningsdaling_voeding, "circuit line"},
      {formaten(564, 566), "kabel", 2, 25, &trafo_kabel.afgeschermd, "afgeschermd"},
      {formaten(564, 566), "kabel", 3, 28, &generator_kabels[1].harmonischen, "harmonischen"},
      {f567, "kabel", 2, 26, &trafo_kabel.MS_afgeschermd_nietcrossbonding, "MS_afgeschermd"},
      {f567, "kabel", 4, 29, &trafo_hs_kabel.harmonischen, "harmonischen"},
      {f568, "kabel", 1, 22, &enkel_kabel.nul, "nul"},
      {f568, "kabel", 2, 25, &trafo_kabel.MS_afgeschermd_nietcrossbonding, "MS_afgeschermd"},
      {formaten(567, 568), "kabel", 48, 9, &verdeelnet_circuits[21].aanloop_sp_daling_in_MCC, "row 21"},
      {formaten(567, 568), "kabel", 50, 3, &verdeelnet_voeding_kabel.lengte, "supply"},
      {formaten(569, 575), "kabel", 1, 7, &enkel_circuit.kortsluit_spanningsdaling_voeding, "circuit line"},
      {formaten(569, 575), "kabel", 2, 18, &trafo_kabel.grondkabel_is_in_buis, "in_buis"},
      {formaten(569, 575), "kabel", 3, 22, &generator_kabels[1].nul, "nul"},
      {formaten(569, 575), "kabel", 5, 28, &stamkabel_blok40_kabels[0].harmonischen, "harmonischen"},
      {formaten(572, 575), "kabel", 4, 23, &trafo_hs_kabel.aarde, "aarde"},
      {f569, "kabel", 48, 8, &verdeelnet_circuits[21].aanloop_sp_daling_in_MCC, "row 21"},
      {f569, "kabel", 50, 29, &verdeelnet_voeding_kabel.harmonischen, "supply, 29 lines"},
      {formaten(570, 575), "kabel", 108 + 30, 7, &verdeelnet_circuits[30].kortsluit_spanningsdaling_voeding,
       "row 30, third pass"},
      {formaten(570, 572), "kabel", 161, 2, &verdeelnet_voeding_kabel.lengte, "supply"},
      {formaten(573, 581), "kabel", 160, 2, &verdeelnet_voeding_kabel.lengte, "supply"},
      {formaten(576, 580), "kabel", 1, 14, &enkel_kabel.stroomvoerendeaders, "stroomvoerendeaders"},
      {formaten(576, 580), "kabel", 2, 21, &trafo_kabel.nul, "nul"},
      {formaten(576, 580), "kabel", 108 + 51, 27, &verdeelnet_kabels[51].harmonischen, "row 51"},
      {formaten(581, 592), "kabel", 1, 4, &enkel_kabel.doorsnedemax_gekozen, "doorsnedemax"},
      {formaten(581, 592), "kabel", 2, 12, &trafo_kabel.spanningsverlies_bij_stroom_iz, "spanningsverlies"},
      {formaten(581, 592), "kabel", 4, 28, &trafo_hs_kabel.harmonischen, "harmonischen"},
      {formaten(590, 600), "kabel", 161 + 1, 3, &verdeelnet_kabels[1].doorsnedenr, "row 1, fourth pass"},
      {formaten(590, 600), "kabel", 213, 2, &verdeelnet_voeding_kabel.lengte, "last supply block"},
      {f600, "kabel", 1, 5, &enkel_kabel.doorsnedemin_gekozen, "doorsnedemin"},
      {f600, "kabel", 6, 29, &stamkabel_blok41_kabels[0].harmonischen, "harmonischen"},
      // device blocks
      {formaten(564, 580), "veiligheid", 2, 8, &voorbeveiliging.electrip_t1, "electrip_t1"},
      {formaten(564, 580), "veiligheid", 3, 13, &trafo_veiligheid.inverse_k_waarde, "inverse_k"},
      {formaten(564, 566), "veiligheid", 4, 17, &generator_veiligheden[1].temp_panel, "temp_panel"},
      {formaten(564, 566), "veiligheid", 8, 2, &verdeelnet_veiligheden[1].zekering, "network row 1"},
      {formaten(567, 580), "veiligheid", 5, 17, &trafo_hs_veiligheid.tijd_magn_vanaf, "tijd_magn"},
      {formaten(567, 580), "veiligheid", 6, 18, &stamkabel_blok40_veiligheden[0].temp_panel, "temp_panel"},
      {formaten(567, 569), "veiligheid", 28 + 21, 2, &verdeelnet_veiligheden[21].zekering, "row 21"},
      {formaten(567, 569), "veiligheid", 51, 1, &verdeelnet_voeding_veiligheid.circuit, "supply"},
      {formaten(570, 572), "veiligheid", 162, 1, &verdeelnet_voeding_veiligheid.circuit, "supply"},
      {formaten(573, 581), "veiligheid", 161, 1, &verdeelnet_voeding_veiligheid.circuit, "supply"},
      {formaten(570, 581), "veiligheid", 109 + 51, 2, &verdeelnet_veiligheden[51].zekering, "row 51"},
      {formaten(576, 580), "veiligheid", 1, 15, &enkel_veiligheid.selektiviteit, "selektiviteit"},
      {formaten(581, 600), "veiligheid", 2, 7, &voorbeveiliging.dt_t4, "dt_t4"},
      {formaten(581, 600), "veiligheid", 2, 13, &voorbeveiliging.dt_i1, "dt_i1"},
      {formaten(581, 600), "veiligheid", 3, 16, &trafo_veiligheid.selektiviteit, "selektiviteit"},
      {formaten(581, 591), "veiligheid", 7, 19, &stamkabel_blok41_veiligheden[0].temp_panel, "temp_panel"},
      {formaten(592, 600), "veiligheid", 4, 19, &generator_veiligheden[1].tijd_thermisch_vanaf, "thermisch"},
      {formaten(592, 600), "veiligheid", 7, 20, &stamkabel_blok41_veiligheden[0].temp_panel, "temp_panel"},
      {formaten(592, 600), "veiligheid", 162 + 51, 19, &verdeelnet_veiligheden[51].tijd_thermisch_vanaf,
       "row 51"},
      {formaten(590, 600), "veiligheid", 214, 1, &verdeelnet_voeding_veiligheid.circuit, "last supply"},
      // calculation parameters
      {formaten(564, 566), "parameters", 1, 1, &rekenparameters.veld_1, "a rounded real"},
      {formaten(564, 566), "parameters", 1, 9, &rekenparameters.generator_kva[4], "generator_kva[4]"},
      {formaten(564, 566), "parameters", 1, 13, &generator_veiligheden[4].stepup.kVA, "stepup 4"},
      {formaten(564, 566), "parameters", 1, 14, &generator_circuits[1].Unet, "generator 1 Unet"},
      {formaten(564, 566), "parameters", 1, 20, &rekenparameters.aantal_generatoren, "aantal_generatoren"},
      {formaten(564, 566), "parameters", 1, 22, &rekenparameters.trafo_stappen_hoger, "rounded steps"},
      {formaten(564, 566), "parameters", 1, 26, &kortsluitlengte_factor, "kortsluitlengte_factor"},
      {formaten(567, 575), "parameters", 1, 6, &rekenparameters.trafo_uk_procent, "trafo_uk"},
      {formaten(567, 575), "parameters", 1, 8, &rekenparameters.trafo_nullastverlies, "no-load losses"},
      {formaten(567, 575), "parameters", 1, 21, &generator_veiligheden[1].stepup.kVA, "stepup 1"},
      {formaten(567, 575), "parameters", 1, 37, &kortsluitlengte_factor, "kortsluitlengte_factor"},
      {formaten(567, 575), "parameters", 1, 42, &rekenparameters.veld_47, "last"},
      {formaten(576, 590), "parameters", 1, 29, &rekenparameters.veld_16, "veld_16"},
      {formaten(576, 590), "parameters", 1, 35, &rekenparameters.aantal_beveiligingstoestellen,
       "trafo count"},
      {formaten(576, 590), "parameters", 1, 42, &kortsluitlengte_factor, "kortsluitlengte_factor"},
      {formaten(577, 600), "parameters", 1, 2, &rekenparameters.veld_3, "veld_3"},
      {f591, "parameters", 1, 4, &rekenparameters.netvermogen_max, "short-circuit power as read"},
      {f591, "parameters", 1, 35, &rekenparameters.veld_24[4], "generator flag, copied"},
      {f592, "parameters", 1, 37, &rekenparameters.veld_28, "veld_28"},
      {f592, "parameters", 1, 39, &rekenparameters.veld_26, "veld_26"},
      {f600, "parameters", 1, 34, &rekenparameters.veld_22, "veld_22"},
      {f600, "parameters", 1, 50, &rekenparameters.veld_47, "last"},
      // trunk cable 0: the model counts its elements from 0
      {f564, "stamkabel", 1, 61, &stam.sub_stroom[0], "sub_stroom[1]"},
      {f564, "stamkabel", 1, 224, &stam.met_ondersteunende_aarde, "met_ondersteunende_aarde"},
      {formaten(565, 576), "stamkabel", 1, 80, &stam.sub_circuit[19], "sub_circuit[20]"},
      {formaten(565, 576), "stamkabel", 1, 161, &stam.main_zekering, "main_zekering"},
      {formaten(569, 576), "stamkabel", 1, 245, &stam.fase_nul_spanning, "fase_nul_spanning"},
      {formaten(571, 576), "stamkabel", 1, 247, &stam.keuze_belasting_is_bronpomp, "bronpomp"},
      {formaten(572, 576), "stamkabel", 1, 248, &stam.grootsteplus1, "grootsteplus1"},
      {f577, "stamkabel", 1, 46, &stam.sub_circuit[0], "sub_circuit[1]"},
      {f577, "stamkabel", 1, 188, &stam.grootsteplus1, "grootsteplus1"},
      {formaten(580, 600), "stamkabel", 1, 112, &stam.main_lengte[15], "main_lengte[16]"},
      {formaten(580, 600), "stamkabel", 1, 201, &stam.ring, "ring"},
      // project values
      {f564, "projectblokken", 1, 9, &projectblok_d.veld_1, "blok d veld_1"},
      {f564, "projectblokken", 1, 36, &voeding_R, "voeding_R"},
      {f565, "projectblokken", 1, 12, &projectblok_c.veld_7, "blok c veld_7"},
      {f565, "projectblokken", 1, 36, &verlichting_gegevens.omschrijving_armatuur, "omschrijving_armatuur"},
      {f566, "projectblokken", 1, 13, &projectblok_c.veld_10, "blok c veld_10"},
      {f567, "projectblokken", 1, 38, &verlichting_gegevens.slechtereflectie, "slechtereflectie"},
      {formaten(568, 600), "projectblokken", 1, 39, &verlichting_gegevens.lichtspreiding, "lichtspreiding"},
      {formaten(568, 600), "projectblokken", 1, 45, &voeding_R, "voeding_R"},
      // extra supply cables, copied to two more devices up to 575; four more groups from 576
      {formaten(564, 571), "extrakabels", 1, 4, &enkel_veiligheid.extrakabel[1].adertemp, "adertemp"},
      {formaten(564, 571), "extrakabels", 1, 9, &stamkabel_blok40_veiligheden[0].extrakabel[3].lengte,
       "copy"},
      {formaten(564, 571), "extrakabels", 1, 12, &verdeelnet_voeding_veiligheid.extrakabel[3].adertemp,
       "copy"},
      {formaten(572, 575), "extrakabels", 1, 17, &enkel_veiligheid.extrakabel[3].nul, "nul"},
      {formaten(572, 574), "extrakabels", 1, 18, &stamkabel_blok40_veiligheden[0].extrakabel[3].cu_ipv_al,
       "copy"},
      {f576, "extrakabels", 1, 1, &enkel_veiligheid.extrakabel[1].r, "r"},
      {f576, "extrakabels", 1, 1, &enkel_veiligheid.extrakabel[1].lengte, "rounded length"},
      {f576, "extrakabels", 1, 61, &stamkabel_blok40_veiligheden[0].extrakabel[2].r, "r"},
      {formaten(577, 600), "extrakabels", 1, 1, &enkel_veiligheid.extrakabel[1].lengte, "lengte"},
      {formaten(576, 600), "extrakabels", 1, 37, &trafo_veiligheid.extrakabel[1].r, "trafo r"},
      {formaten(577, 600), "extrakabels", 1, 43, &trafo_veiligheid.extrakabel[2].lengte, "trafo 2 lengte"},
      {formaten(576, 600), "extrakabels", 1, 90, &verdeelnet_voeding_veiligheid.extrakabel[3].cu_ipv_al,
       "cu"},
      {formaten(590, 600), "extrakabels", 1, 91, &enkel_veiligheid.stepup.kVA, "enkel stepup"},
      {formaten(590, 600), "extrakabels", 1, 95, &verdeelnet_voeding_veiligheid.stepup.kVA, "voeding stepup"},
      // grid rows and widths (564 to 566: spare rows before the widths)
      {formaten(564, 565), "netwerkrooster", 1, 2, &netwerk_cel(4, 1), "cell 4, 1"},
      {formaten(564, 565), "netwerkrooster", 1, 4, &netwerk_cel(9, 1), "cell 9, 1"},
      {formaten(564, 565), "netwerkrooster", 1, 15000, &netwerk_cel(27, 1000), "cell 27, 1000"},
      {formaten(566, 570), "netwerkrooster", 1, 4, &netwerk_cel(8, 1), "cell 8, 1"},
      {formaten(566, 570), "netwerkrooster", 1, 16000, &netwerk_cel(27, 1000), "cell 27, 1000"},
      {formaten(571, 573), "netwerkrooster", 1, 14, &netwerk_cel(23, 1), "cell 23, 1"},
      {formaten(571, 573), "netwerkrooster", 1, 18000, &netwerk_cel(27, 1000), "cell 27, 1000"},
      {f574, "netwerkrooster", 1, 2, &netwerk_cel(1, 1), "cell 1, 1"},
      {f575, "netwerkrooster", 1, 3, &netwerk_cel(2, 1), "cell 2, 1"},
      {f576, "netwerkrooster", 1, 5, &netwerk_cel(6, 1), "cell 6, 1"},
      {formaten(577, 590), "netwerkrooster", 1, 11, &netwerk_cel(13, 1), "cell 13, 1"},
      {formaten(577, 590), "netwerkrooster", 1, 23, &netwerk_cel(0, 2), "cell 0, 2"},
      {f591, "netwerkrooster", 1, 4, &netwerk_cel(3, 1), "cell 3, 1"},
      {formaten(592, 600), "netwerkrooster", 1, 18, &netwerk_cel(21, 1), "cell 21, 1"},
      {formaten(592, 600), "netwerkrooster", 1, 24000, &netwerk_cel(27, 1000), "cell 27, 1000"},
      {f565, "kolombreedten", 1, 1585, &breedte[0], "width 0"},
      {f566, "kolombreedten", 1, 1600, &breedte[15], "width 15"},
      {formaten(567, 570), "kolombreedten", 1, 17, &projectvlag_a, "projectvlag_a"},
      {formaten(571, 573), "kolombreedten", 1, 18, &breedte[17], "width 17"},
      {f574, "kolombreedten", 1, 19, &breedte[18], "width 18"},
      {f576, "kolombreedten", 1, 21, &breedte[20], "width 20"},
      {f591, "kolombreedten", 1, 23, &breedte[22], "width 22"},
      {formaten(592, 600), "kolombreedten", 1, 24, &breedte[23], "width 23"},
      {formaten(592, 600), "kolombreedten", 1, 25, &projectvlag_a, "projectvlag_a"},
      // costs and options
      {alle, "instellingen", 1, 1, &projectblok_b.veld_1, "projectblok_b"},
      {alle, "instellingen", 1, 11, &prijskorting, "a rounded real"},
      {alle, "instellingen", 1, 18, &projectwaarde_a, "projectwaarde_a"},
      {formaten(570, 575), "instellingen", 1, 19, &keuze_drie_twee_fasen_kortsluiting, "keuze_drie_twee"},
      {formaten(570, 575), "instellingen", 1, 20, &enkel_kabel.kontaktweerstand, "kontaktweerstand"},
      {formaten(573, 575), "instellingen", 1, 22, &Imax_bij_magnvertraagd, "Imax"},
      {formaten(576, 600), "instellingen", 1, 19, &projectwaarde_b, "projectwaarde_b"},
      {formaten(576, 590), "instellingen", 1, 23, &Imax_bij_magnvertraagd, "Imax"},
      {f591, "instellingen", 1, 24, &kortsluitlengte_factor, "kortsluitlengte_factor"},
      {f592, "instellingen", 1, 25, &trafo_gekoppeld_enkel, "trafo_gekoppeld_enkel"},
      {f600, "instellingen", 1, 24, &Imax_bij_magnvertraagd, "Imax"},
      {f600, "instellingen", 1, 28, &trafo_gekoppeld_verdeelnet, "trafo_gekoppeld_verdeelnet"},
      // ventilation, user devices (one name, every language), SIL and lighting
      {alle, "ventilatie", 1, 28, &kastventilatie.aantal_hulprelais, "aantal_hulprelais"},
      {alle, "ventilatie", 1, 47, &trafoventilatie.maxtemp, "maxtemp"},
      {formaten(566, 600), "ventilatie", 1, 50, &trafoventilatie.platdak, "platdak"},
      {alle, "user_beveiligingen", 1, 1, &u.omschr[1][0], "name 1 Dutch"},
      {alle, "user_beveiligingen", 1, 1, &u.omschr[1][5], "name 1, sixth language"},
      {alle, "user_beveiligingen", 1, 328, &u.user_punt_tijd[8][20], "last time"},
      {f576, "user_beveiligingen", 1, 329, &projektinfo.checked_by, "checked_by"},
      {formaten(576, 600), "sil", 1, 38, &sil_gegevens.redundant, "redundant"},
      {formaten(577, 600), "sil", 1, 42, &verlichting_parameters.veld_4, "lighting veld_4"},
      {formaten(580, 600), "sil", 1, 73, &projectblok_a.veld_2[12], "projectblok_a veld_2[12]"},
      // the values at the start of the reserve
      {f564, "eindreserve", 1, 4, &projectblok_c.veld_7, "blok c veld_7"},
      {f564, "eindreserve", 1, 5, &verlichting_gegevens.omschrijving_armatuur, "omschrijving_armatuur"},
      {f565, "eindreserve", 1, 3, &trafoventilatie.platdak, "platdak"},
      {f565, "eindreserve", 1, 5, &projectblok_c.veld_8, "blok c veld_8"},
      {f567, "eindreserve", 1, 1, &verlichting_gegevens.lichtspreiding, "lichtspreiding"},
      {f568, "eindreserve", 1, 6, &generator_kabels[4].grondkabel_is_in_buis, "generator 4 in_buis"},
      {f568, "eindreserve", 1, 17, &verdeelnet_voeding_kabel.grondkabel_is_in_buis, "supply in_buis"},
      {f568, "eindreserve", 1, 78, &verdeelnet_kabels[21].grondkabel_is_in_buis, "row 21, second pass"},
      {f568, "eindreserve", 1, 80,
       &stamkabel_blok41_circuits[0].driefase_kabel_gebruikt_voor_2fasenul_permast, "2fn"},
      {f568, "eindreserve", 1, 81, &stam.fase_nul_spanning, "fase_nul_spanning"},
      {f569, "eindreserve", 1, 2, &enkel_kabel.kontaktweerstand, "kontaktweerstand"},
      {f570, "eindreserve", 1, 1, &verlichting_parameters.veld_8, "lighting veld_8"},
      {f570, "eindreserve", 1, 165, &stam.keuze_belasting_is_bronpomp, "bronpomp"},
      {f571, "eindreserve", 1, 2, &enkel_circuit.motor_is_uit_standaard_reeks, "motor flag"},
      {f571, "eindreserve", 1, 6, &stamkabel_blok40_veiligheden[0].extrakabel[2].nul, "copied nul"},
      {f571, "eindreserve", 1, 7, &verdeelnet_voeding_veiligheid.extrakabel[3].cu_ipv_al, "copied cu"},
      {formaat(572), "eindreserve", 1, 2, &Imax_bij_magnvertraagd, "Imax"},
      {f575, "eindreserve", 1, 2, &rekenparameters.veld_16, "veld_16"},
      {f575, "eindreserve", 1, 10 + 72 + 18, &trafo_veiligheid.extrakabel[1].r, "trafo r, second pass"},
      {f575, "eindreserve", 1, 10 + 72 + 18, &trafo_veiligheid.extrakabel[1].lengte, "rounded length"},
      {f575, "eindreserve", 1, 10 + 72 + 71, &verdeelnet_voeding_veiligheid.extrakabel[3].cu_ipv_al, "cu"},
      {f575, "eindreserve", 1, 154, &enkel_kabel.stroomvoerendeaders, "stroomvoerendeaders"},
      {f577, "eindreserve", 1, 1, &stam.ring, "ring"},
      {f577, "eindreserve", 1, 2, &stam.main_lengte[15], "main_lengte[16]"},
      {f580, "eindreserve", 1, 1, &enkel_kabel.spanningsverlies_bij_stroom_iz, "spanningsverlies"},
      {f580, "eindreserve", 1, 36, &stamkabel_blok41_veiligheden[0].dt_i1, "stam41 dt_i1"},
      {f580, "eindreserve", 1, 51, &verdeelnet_voeding_veiligheid.dt_t4, "supply dt_t4, second group"},
      {f581, "eindreserve", 1, 1, &enkel_veiligheid.stepup.kVA, "enkel stepup"},
      {f581, "eindreserve", 1, 5, &verdeelnet_voeding_veiligheid.stepup.kVA, "voeding stepup"},
      {f590, "eindreserve", 1, 217, &rekenparameters.veld_24[4], "generator flag, copied"},
      {f591, "eindreserve", 1, 4, &trafo_gekoppeld_verdeelnet, "trafo_gekoppeld_verdeelnet"},
      {f591, "eindreserve", 1, 13, &generator_veiligheden[4].tijd_thermisch_vanaf, "generator 4"},
      {f591, "eindreserve", 1, 220, &verdeelnet_veiligheden[50].tijd_thermisch_vanaf, "row 50"},
      {f591, "eindreserve", 1, 221, &verdeelnet_veiligheden[51].tijd_thermisch_vanaf, "row 51"},
      {f591, "eindreserve", 1, 222, &verdeelnet_voeding_veiligheid.tijd_thermisch_vanaf, "supply"},
      {f600, "eindreserve", 1, 1, &rekenparameters.veld_48, "veld_48"},
      {f600, "eindreserve", 1, 3, &enkel_kabel.grondkabeldiepte, "grondkabeldiepte"},
      {f600, "eindreserve", 1, 4, &enkel_kabel.is_fb, "is_fb"},
      {f600, "eindreserve", 1, 7, &enkel_kabel.fb_deel, "fb_deel"},
  };
}

TEST_F(VroegeVasteFormaten, EveryFieldComesFromItsOwnLine) {
  for (int f : vroege_formaten) toets_ankers(f, ankers(), 25);
}

// The values these formats convert on reading, the lines whose form differs by block, the faults they
// mend and what they do not hold. Header line 6 (575: the language) and 1 (from 577) decide the grid's
// decimal separator.
TEST_F(VroegeVasteFormaten, ValuesAreConvertedAsTheirFormatAndBlockSay) {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  auto& breedte = netwerk_tabel.kolombreedte;
  const std::vector<Omzetting> gevallen = {
      // efficiency class: a flag for class 3 up to 592, the class line from 600; fixed touch safety
      {564, {{"circuit", 1, 8, "true"}}, &c.IE, "3"},
      {569, {{"circuit", 1, 9, "FALSE"}}, &c.IE, "2"},
      {600, {{"circuit", 1, 11, "TRUE"}}, &c.IE, "3"},
      {600, {{"circuit", 1, 11, "2"}}, &c.IE, "2"},
      {600, {{"circuit", 1, 11, "true"}}, &c.IE, nullptr},
      {564, {{"circuit", 1, 15, "7"}}, &c.aanraak_veilig, "2"},
      {571, {}, &trafo_circuit.stelsel, "1"},
      // cable flags: the largest size step up to 580, the neutral conductor (two flags up to 567, then a
      // number, the supply and spare cables of 568 and 569 keeping one or two flags), the earth up to 571
      {564, {{"kabel", 1, 5, "TRUE"}}, &k.doorsnedemax_gekozen, "20"},
      {580, {{"kabel", 1, 4, "FALSE"}}, &k.doorsnedemax_gekozen, nullptr},
      {564, {{"kabel", 1, 22, "FALSE"}, {"kabel", 1, 23, "TRUE"}}, &k.nul, "2"},
      {567, {{"kabel", 1, 22, "TRUE"}, {"kabel", 1, 23, "FALSE"}}, &k.nul, "1"},
      {566, {{"kabel", 1, 22, "FALSE"}, {"kabel", 1, 23, "false"}}, &k.nul, "0"},
      {568, {{"kabel", 1, 22, "2"}}, &k.nul, "2"},
      {568, {{"kabel", 50, 22, "true"}}, &verdeelnet_voeding_kabel.nul, "1"},
      {568, {{"kabel", 50, 22, "FALSE"}}, &verdeelnet_voeding_kabel.nul, "0"},
      {569, {{"kabel", 50, 22, "FALSE"}, {"kabel", 50, 23, "TRUE"}}, &verdeelnet_voeding_kabel.nul, "2"},
      {570, {{"kabel", 161, 22, "2"}}, &verdeelnet_voeding_kabel.nul, "2"},
      {564, {{"kabel", 1, 24, "TRUE"}}, &k.aarde, "1"},
      {572, {{"kabel", 1, 23, "2"}}, &k.aarde, "2"},
      {564, {{"kabel", 1, 18, "true"}}, &k.grond_intermittend_keuze, "1"},
      // device flags; 566 gives a device code 50 when the first line of its cable block held 2
      {564, {{"veiligheid", 1, 15, "TRUE"}}, &v.selektiviteit, "3"},
      {574, {{"veiligheid", 1, 15, "FALSE"}}, &v.selektiviteit, "1"},
      {576, {{"veiligheid", 1, 15, "2"}}, &v.selektiviteit, "2"},
      {564, {{"veiligheid", 1, 16, "True"}}, &v.limiterend, "1"},
      {566, {{"kabel", 1, 1, "2"}}, &v.circuit, "50"},
      {566, {{"kabel", 8, 1, "2"}}, &verdeelnet_veiligheden[1].circuit, "50"},
      {566, {{"kabel", 3, 1, "2"}, {"veiligheid", 4, 1, "7"}}, &generator_veiligheden[1].circuit, "7"},
      {566, {{"kabel", 1, 1, "20"}, {"veiligheid", 1, 1, "7"}}, &v.circuit, "7"},
      {565, {{"kabel", 1, 1, "2"}, {"veiligheid", 1, 1, "7"}}, &v.circuit, "7"},
      {567, {{"kabel", 1, 1, "2"}, {"veiligheid", 1, 1, "7"}}, &v.circuit, "7"},
      // parameters: MVA up to 590, rounded reals, one flag for generators 1 to 4
      {564, {{"parameters", 1, 4, "0.25"}}, &rekenparameters.netvermogen_max, "250000.000000"},
      {590, {{"parameters", 1, 4, "2.5"}}, &rekenparameters.netvermogen_max, "2500000.000000"},
      {591, {{"parameters", 1, 4, "2.5"}}, &rekenparameters.netvermogen_max, "2.500000"},
      {564, {{"parameters", 1, 1, "2.5"}}, &rekenparameters.veld_1, "2"},
      {564, {{"parameters", 1, 1, "3.5"}}, &rekenparameters.veld_1, "4"},
      {564, {{"parameters", 1, 1, "-2.5"}}, &rekenparameters.veld_1, "-2"},
      {564, {{"instellingen", 1, 11, "12.5"}}, &prijskorting, "12"},
      {591, {{"parameters", 1, 35, "TRUE"}}, &rekenparameters.veld_24[2], "true"},
      {591, {{"parameters", 1, 35, "TRUE"}}, &rekenparameters.veld_24[5], nullptr},
      {590, {{"eindreserve", 1, 217, "true"}}, &rekenparameters.veld_24[3], "true"},
      // the transformer device's selectivity: exactly TRUE in the costs and options up to 576, then 575's
      // values plus one (row 51 from its own lines), else the device block's number
      {564, {{"instellingen", 1, 14, "TRUE"}}, &trafo_veiligheid.selektiviteit, "3"},
      {574, {{"instellingen", 1, 14, "true"}}, &trafo_veiligheid.selektiviteit, "2"},
      {576,
       {{"instellingen", 1, 14, "TRUE"}, {"veiligheid", 3, 15, "0"}},
       &trafo_veiligheid.selektiviteit,
       "3"},
      {577,
       {{"instellingen", 1, 14, "TRUE"}, {"veiligheid", 3, 15, "5"}},
       &trafo_veiligheid.selektiviteit,
       "5"},
      {575,
       {{"instellingen", 1, 14, "TRUE"}, {"eindreserve", 1, 157, "4"}},
       &trafo_veiligheid.selektiviteit,
       "5"},
      {575, {{"eindreserve", 1, 264, "7"}}, &verdeelnet_veiligheden[50].selektiviteit, "8"},
      {575, {{"eindreserve", 1, 266, "5"}}, &verdeelnet_veiligheden[51].selektiviteit, "6"},
      // the grid: "0.85" in column 8 up to 565 where column 4 holds anything; numbers in the file's
      // separator from 575, in the number columns only
      {564, {}, &netwerk_cel(8, 1), "0.85"},
      {564, {{"netwerkrooster", 1, 2, ""}}, &netwerk_cel(8, 1), ""},
      {565, {{"netwerkrooster", 1, 15 + 2, " "}}, &netwerk_cel(8, 2), "0.85"},
      {574, {{"kop", 1, 6, "0"}, {"netwerkrooster", 1, 3, "3.5"}}, &netwerk_cel(4, 1), "3.5"},
      {575, {{"kop", 1, 6, "0"}, {"netwerkrooster", 1, 4, "3.5"}}, &netwerk_cel(4, 1), "3,5"},
      {591, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 4, "3.5"}}, &netwerk_cel(3, 1), "3.5"},
      {600, {{"kop", 1, 1, "0"}, {"netwerkrooster", 1, 21, "1.5"}}, &netwerk_cel(24, 1), "1,5"},
      {564, {{"kolombreedten", 1, 304001, "9"}}, &breedte[0], "20"},
      {566, {{"kolombreedten", 1, 1600, "10"}}, &breedte[15], "10"},
      {592, {{"kolombreedten", 1, 24, "-3"}}, &breedte[23], "20"},
      // languages 0 to 5, else English
      {570, {{"eindreserve", 1, 163, "7"}}, &taal_berekening, "1"},
      {571, {{"kop", 1, 6, "2"}}, &taal_berekening, "2"},
      {576, {{"user_beveiligingen", 1, 330, "4"}}, &taal_keuze, "4"},
      // the delayed-trip multiple: 1 or more in 572; a 0 keeps its default, as the lighting divisors do
      {572, {{"eindreserve", 1, 2, "0.5"}}, &Imax_bij_magnvertraagd, nullptr},
      {572, {{"eindreserve", 1, 2, "1.0"}}, &Imax_bij_magnvertraagd, "1.000000"},
      {573, {{"instellingen", 1, 22, "0"}}, &Imax_bij_magnvertraagd, nullptr},
      {573, {{"instellingen", 1, 22, "0.5"}}, &Imax_bij_magnvertraagd, "0.500000"},
      {570, {{"eindreserve", 1, 1, "0"}}, &verlichting_parameters.veld_8, nullptr},
      {577, {{"sil", 1, 42, "0"}}, &verlichting_parameters.veld_4, nullptr},
      // an extra cable's first line as a real: its resistance and, rounded, its length
      {576, {{"extrakabels", 1, 1, "12.4"}}, &enkel_veiligheid.extrakabel[1].lengte, "12"},
      {577, {{"extrakabels", 1, 37, "12.4"}}, &trafo_veiligheid.extrakabel[1].lengte, "12"},
      {575, {{"eindreserve", 1, 100, "12.5"}}, &trafo_veiligheid.extrakabel[1].lengte, "12"},
      // 600: lower limits and the single cable's circuit integrity in a fire
      {600, {{"eindreserve", 1, 1, "0"}}, &rekenparameters.veld_48, "0.050000"},
      {600, {{"eindreserve", 1, 1, "0.001"}}, &rekenparameters.veld_48, "0.001000"},
      {600, {{"eindreserve", 1, 2, "-1"}}, &rekenparameters.veld_49, "0.500000"},
      {600, {{"eindreserve", 1, 3, "0"}}, &enkel_kabel.grondkabeldiepte, "0.600000"},
      {600, {{"eindreserve", 1, 3, "0.0001"}}, &enkel_kabel.grondkabeldiepte, "0.000100"},
      {600, {{"eindreserve", 1, 4, "true"}}, &enkel_kabel.is_fb, "60"},
      {600, {{"eindreserve", 1, 4, "30 min"}}, &enkel_kabel.is_fb, "30"},
      // dropped and spare blocks store nothing: not the supply, not the network rows
      {566, {{"circuit", 7, 1, "999"}}, &verdeelnet_circuits[1].Unet, nullptr},
      {568, {{"circuit", 49, 1, "999"}, {"circuit", 50, 1, "230"}}, &verdeelnet_voeding_circuit.Unet, "230"},
      {570,
       {{"veiligheid", 161, 1, "999"}, {"veiligheid", 162, 1, "12"}},
       &verdeelnet_voeding_veiligheid.circuit,
       "12"},
      // what a format does not hold stays
      {565, {}, &oud_circuits[0].kW, nullptr},
      {565, {}, &verdeelnet_circuits[1].kW, nullptr},
      {569, {}, &verdeelnet_circuits[22].kW, nullptr},
      {570, {}, &verdeelnet_circuits[52].kW, nullptr},
      {569, {}, &generator_kabels[2].grondkabel_is_in_buis, nullptr},
      {571, {}, &verlichting_parameters.veld_8, nullptr},
      {574, {}, &taal_keuze, nullptr},
      {576, {}, &generator_veiligheden[2].selektiviteit, nullptr},
      {576, {}, &stamkabel_blok40_veiligheden[0].extrakabel[1].naam, nullptr},
      {577, {}, &stamkabels[0].main_kw[15], nullptr},
      {577, {}, &verlichting_parameters.veld_12, nullptr},
      {581, {}, &voorbeveiliging.stepup.kVA, nullptr},
      {581, {}, &v.electrip_t1, nullptr},
      {591, {}, &verdeelnet_veiligheden[52].tijd_thermisch_vanaf, nullptr},
      {592, {}, &generator_veiligheden[2].tijd_thermisch_vanaf, nullptr},
      {600, {}, &trafo_kabel.is_fb, nullptr},
  };
  toets_omzettingen(gevallen);
  // Project block d's efficiency class, a one-byte field: a flag up to 592, the class line from 600.
  for (const auto& [f, regel, tekst, klasse] : {std::tuple{564, 12, "TRUE", 3},
                                                {592, 18, "false", 2},
                                                {600, 18, "3", 3},
                                                {600, 18, "1", 1},
                                                {600, 18, "true", 7}}) {
    projectblok_d.veld_4 = 7;
    ASSERT_EQ(lees_vast(met_wijzigingen(bestand(f), {{"projectblokken", 1, regel, tekst}}), f).soort,
              LeesFoutSoort::geen);
    EXPECT_EQ(projectblok_d.veld_4, klasse) << f << " " << tekst;
  }
  // Up to 575 the trunk cable and the network supply take the single cable's extra cables whole.
  for (int f : {564, 572}) {
    enkel_veiligheid.extrakabel[2].naam = QStringLiteral("named before");
    ASSERT_EQ(lees_vast(bestand(f).inhoud, f).soort, LeesFoutSoort::geen);
    EXPECT_EQ(stamkabel_blok40_veiligheden[0].extrakabel[2].naam, QStringLiteral("named before")) << f;
    EXPECT_EQ(verdeelnet_voeding_veiligheid.extrakabel[2].doorsnedenr,
              enkel_veiligheid.extrakabel[2].doorsnedenr);
  }
}

// The notes: every line after the one that follows the reserve, up to a Ctrl-Z; none when the file ends
// there. Before 590 that line holds anything, "MEMO" as well.
TEST_F(VroegeVasteFormaten, NotesFollowTheFixedPartUpToAControlZ) {
  struct Geval {
    int formaat;
    QStringList notities, verwacht;
  };
  const QString ctrl_z(QChar(0x1A));
  const std::vector<Geval> gevallen = {
      {581, {"MEMO", "two"}, {"MEMO", "two"}},
      {564, {}, {}},
      {600, {"one", "tw" + ctrl_z + "o", "three"}, {"one", "tw"}},
      {575, {"one", ctrl_z}, {"one"}},
  };
  for (const Geval& g : gevallen) {
    zet_notitieregels(1, {QStringLiteral("of the previous project")});
    VastSchrijfOpties o{g.formaat};
    o.notities = g.notities;
    ASSERT_EQ(lees_vast(schrijf_vast_bestand(o).inhoud, g.formaat).soort, LeesFoutSoort::geen) << g.formaat;
    EXPECT_EQ(notitieblok1.regels(), g.verwacht) << g.formaat;
  }
}

TEST_F(VroegeVasteFormatenLaden, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
  toets_geweigerd({
      {564, "kolombreedten", 1, 150000, nullptr, "cut inside the spare grid rows"},
      {564, "circuit", 1, 15, "x", "letters on a spare whole-number line"},
      {566, "veiligheid", 1, 3, "2001", "a device type beyond the catalogue"},
      {567, "circuit", 50, 12, "1.5", "a real where a spare circuit block holds a whole number"},
      {568, "kabel", 1, 22, "TRUE", "a flag where 568 holds the neutral conductor's number"},
      {568, "kabel", 50, 22, "2", "a number where 568's supply cable holds a flag"},
      {571, "circuit", 1, 17, "TRUE", "a flag on a spare whole-number line"},
      {570, "eindreserve", 1, 100, "TRUE", "a flag on a spare real of the closing values"},
      {575, "eindreserve", 1, 266, "2147483647", "a selectivity that overflows when one is added"},
      {576, "veiligheid", 1, 15, "TRUE", "a flag where 576 holds the selectivity number"},
      {577, "extrakabels", 1, 1, "12.4", "a real where 577 holds an extra cable's length"},
      {581, "kabel", 1, 4, "TRUE", "a flag where 581 holds the largest size step"},
      {580, "staart", 1, 1, nullptr, "cut before the line after the reserve"},
      {590, "staart", 1, 1, "memo", "a notes marker in small letters"},
      {591, "staart", 1, 1, "MEMO ", "a notes marker with a blank after it"},
      {592, "staart", 1, 1, " MEMO", "a notes marker with a blank before it"},
      {600, "staart", 1, 1, nullptr, "cut before the notes marker"},
  });
}

// One spare line too few: "MEMO" is read as the last spare line and the first note taken for the marker.
TEST_F(VroegeVasteFormatenLaden, AReserveOneLineShortIsRefusedAtTheFirstNote) {
  for (int f : {590, 600}) {
    const OudBestand& b = bestand(f);
    QList<QByteArray> regels = b.inhoud.split('\n');
    regels.removeAt(b.begin("staart") - 2);
    EXPECT_FALSE(laad(regels.join('\n'))) << f;
    const QStringList fouten = meldingen(melding_fout);
    ASSERT_EQ(fouten.size(), 1) << f;
    EXPECT_TRUE(
        fouten[0].contains(QStringLiteral("Line ") + QString::number(b.begin("staart")) + QLatin1Char(':')))
        << fouten[0].toStdString();
  }
}

// The message of a refused file shows English to the languages that have no texts of their own.
TEST_F(VroegeVasteFormatenLaden, ARefusalSpeaksEnglishWhereALanguageHasNoTexts) {
  const int opgeslagen = lees_taal_uit_registry();
  for (int taal : {3, 4, 5}) {
    schrijf_taal_in_registry(taal);
    taal_index = taal;
    EXPECT_FALSE(laad(met_wijzigingen(bestand(590), {{"staart", 1, 1, "memo"}})));
    const OpgenomenMelding& m = test_presenter().meldingen.back();
    EXPECT_EQ(m.args.soort, melding_fout);
    EXPECT_EQ(m.taal, taal);
    EXPECT_TRUE(m.regel(0).startsWith(QStringLiteral("The calculation file is damaged"))) << taal;
    EXPECT_TRUE(m.regel(1).startsWith(QStringLiteral("Line "))) << taal;
  }
  schrijf_taal_in_registry(opgeslagen);
  taal_index = 1;
}

// Whole loads: each format opens with the steps after loading (every type the default one), and the
// grid cells a format lacks hold nothing of the project loaded before.
TEST_F(VroegeVasteFormatenLaden, EachFormatOpensAndLeavesNothingOfThePreviousGrid) {
  for (int f : {564, 566, 570, 575, 581, 590, 600}) {
    netwerk_cel(5, 1) = netwerk_cel(12, 1000) = QStringLiteral("of the previous project");
    laad_met_standaardtypen(f);
    EXPECT_EQ(netwerk_cel(5, 1), QString()) << f;
    EXPECT_EQ(netwerk_cel(12, 1000), QString()) << f;
    EXPECT_EQ(notitieblok1.regels(),
              (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("MEMO")}));
    EXPECT_FALSE(bezig_vlag.bezet());
  }
}

}  // namespace
