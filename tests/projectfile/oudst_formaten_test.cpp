// The readers of the oldest formats 40 to 563: the size of every section, where every field comes from,
// the values these formats convert, the notes and the short ends of 41 to 51, damaged files and a
// whole load with its conversions.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <tuple>

#include "common/tekstbestand.h"
#include "lader_hulp.h"
#include "oud_test_hulp.h"
#include "oudst_schrijver.h"
#include "project_hulp.h"
#include "scripted_presenter.h"

namespace {

// In age order, as the tables know them.
constexpr int oudste_formaten[] = {40,  41,  42,  43, 44,  50,  51,  52,  53, 54,
                                   541, 542, 543, 55, 551, 560, 561, 562, 563};

LeesFout lees_oudst(const QByteArray& inhoud, int formaat) {
  RegelLezer l(decodeer_ansi(inhoud));
  l.regel();
  VeldLezer v(l, false);
  Doelen d(false);
  laad_versie_oudst(v, d, formaat);
  return l.leesfout();
}

// The file cut after line `regel` of a section.
QByteArray tot_en_met(const OudBestand& b, const char* sectie, int regel) {
  return b.met(b.begin(sectie) + regel, nullptr);
}

class OudsteFormaten : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    taal_index = 1;
    maak_gevuld_project(36);
  }
  static const OudBestand& bestand(int formaat) {
    static std::map<int, OudBestand> bestanden;
    auto [plek, nieuw] = bestanden.try_emplace(formaat);
    if (nieuw) plek->second = schrijf_oudst_bestand({formaat});
    return plek->second;
  }
  static QStringList notities() { return notitieblok1.regels(); }
};

const QStringList standaard_notities = {QStringLiteral("first note"), QString(), QStringLiteral("MEMO")};

// Every section of every format has the length its description gives, and the data end where the
// descriptions count: rows with a loop counted once, and lines with every loop in full.
TEST_F(OudsteFormaten, SectionsHaveTheLengthsOfTheFileDescriptions) {
  struct Opbouw {
    int formaat;
    int kop;
    std::vector<int> circuit, kabel,
        veiligheid;                 // the device section of the single cable with its upstream device
    int rijen;                      // before the notes, a loop counted once
    int lussen;                     // loops of 20 trunk-cable lines
    int rasterrijen, rasterregels;  // grid rows as counted in the rows, and its lines
    int breedten;                   // width lines (one row)
    int regels;                     // lines after line 1 before the notes, loops in full
  };
  const std::vector<int> c13(5, 13);
  const Opbouw opbouw[] = {
      {40, 1, {14}, {35, 33, 33}, {13, 13}, 189, 13, 0, 0, 0, 436},
      {41, 1, {15, 17, 17}, {35, 33, 33}, {13, 13}, 248, 13, 0, 0, 0, 495},
      {42, 1, {13, 13, 13}, {24, 24, 24}, {11, 11}, 187, 11, 0, 0, 0, 396},
      {43, 4, {13, 13, 13}, {24, 24, 24}, {11, 11}, 190, 11, 0, 0, 0, 399},
      {44, 4, {13, 13, 13}, {25, 25, 25}, {11, 11}, 200, 11, 0, 0, 0, 409},
      {50, 4, c13, {25, 25, 25, 25}, {11, 11, 11}, 266, 11, 1, 9000, 9, 9482},
      {51, 4, c13, std::vector<int>(5, 25), std::vector<int>(5, 11), 315, 11, 1, 9000, 9, 9531},
      {52, 4, c13, std::vector<int>(5, 26), std::vector<int>(5, 11), 320, 11, 1, 9000, 9, 9536},
      {53, 4, c13, std::vector<int>(5, 26), std::vector<int>(5, 11), 331, 11, 1, 9000, 9, 9547},
      {54, 4, c13, std::vector<int>(5, 26), std::vector<int>(5, 11), 337, 11, 1, 10000, 10, 10554},
      {541, 4, c13, std::vector<int>(5, 27), std::vector<int>(7, 13), 384, 11, 1, 10000, 10, 10601},
      {542, 4, c13, std::vector<int>(5, 27), std::vector<int>(7, 13), 397, 11, 14, 14000, 14, 14605},
      {543, 5, c13, std::vector<int>(5, 27), std::vector<int>(8, 16), 423, 11, 2, 14000, 14, 14643},
      {55, 5, c13, std::vector<int>(5, 28), std::vector<int>(8, 16), 469, 11, 2, 14000, 14, 14689},
      {551, 5, std::vector<int>(6, 14), std::vector<int>(6, 28), std::vector<int>(8, 16), 526, 11, 14, 14000,
       14, 14734},
      {560, 5, std::vector<int>(7, 15), std::vector<int>(7, 28), std::vector<int>(8, 16), 579, 11, 14, 14000,
       14, 14787},
      {561, 5, std::vector<int>(7, 15), std::vector<int>(7, 28), std::vector<int>(8, 16), 580, 11, 15, 15000,
       15, 15788},
      {562, 5, std::vector<int>(8, 15), std::vector<int>(8, 28), std::vector<int>(9, 17), 654, 11, 1, 15000,
       15, 15876},
      {563, 5, std::vector<int>(8, 16), std::vector<int>(8, 28), std::vector<int>(9, 17), 693, 11, 15, 15000,
       15, 16224},
  };
  for (const Opbouw& o : opbouw) {
    const OudBestand& b = bestand(o.formaat);
    EXPECT_EQ(b.lengte("kop"), o.kop) << o.formaat;
    auto lengten = [&](const char* naam) {
      std::vector<int> l;
      for (int n = 1; b.begin(naam, n); ++n) l.push_back(b.lengte(naam, n));
      return l;
    };
    EXPECT_EQ(lengten("circuit"), o.circuit) << o.formaat;
    EXPECT_EQ(lengten("kabel"), o.kabel) << o.formaat;
    EXPECT_EQ(lengten("veiligheid"), o.veiligheid) << o.formaat;
    const int regels = (o.formaat == 40 ? b.regels + 1 : b.begin("staart")) - 2;
    EXPECT_EQ(regels, o.regels) << o.formaat;
    // The user devices of 563 are five rows of 328 lines.
    const int in_lussen = 19 * o.lussen + (o.rasterregels - o.rasterrijen) + std::max(o.breedten - 1, 0) +
                          (o.formaat == 563 ? 328 - 5 : 0);
    EXPECT_EQ(o.rijen + in_lussen, o.regels) << o.formaat;
    if (o.rasterrijen) {
      EXPECT_EQ(b.lengte("netwerkrooster"), o.rasterregels) << o.formaat;
    }
  }
}

// Hand-copied from the layouts. "parameters" starts with the two lines after the device sections.
std::vector<Anker> ankers() {
  const Formaten alle = formaten(400, 563);
  lijst41& stam = stamkabels[0];
  lijst5& vb = voorbeveiliging;
  NetwerkTabel& n = netwerk_tabel;
  return {
      {alle, "kop", 1, 1, &projektinfo.omschrijving, "omschrijving"},
      {formaten(430, 563), "kop", 1, 4, &projektinfo.engineer, "engineer"},
      {formaten(543, 563), "kop", 1, 5, &projektinfo.datum, "datum"},
      // circuit sections
      {formaat(400), "circuit", 1, 6, &enkel_circuit.acdc_is_ac, "acdc"},
      {formaat(400), "circuit", 1, 14, &enkel_circuit.aanloopstroom, "aanloopstroom"},
      {formaat(400), "circuit", 1, 1, &trafo_circuit.Unet, "copied to the transformer"},
      {formaat(400), "circuit", 1, 13, &stamkabel_blok40_circuits[0].aanlooptijd_ster_d_default,
       "copied to the trunk"},
      {formaat(410), "circuit", 1, 2, &enkel_circuit.nom_stroom, "held current"},
      {formaat(410), "circuit", 2, 3, &trafo_circuit.Unet, "trafo Unet"},
      {formaat(410), "circuit", 3, 16, &stamkabel_blok40_circuits[0].aanloopstroom, "trunk aanloopstroom"},
      {formaten(420, 550), "circuit", 1, 3, &enkel_circuit.nom_stroom, "nom_stroom"},
      {formaten(420, 500), "circuit", 3, 13, &stamkabel_blok40_circuits[0].freq, "trunk freq"},
      {formaten(510, 550), "circuit", 4, 13, &stamkabel_blok40_circuits[0].freq, "trunk freq"},
      {formaten(510, 550), "circuit", 3, 11, &trafo_hs_circuit.aanloopstroom, "hv aanloopstroom"},
      {formaat(551), "circuit", 1, 6, &enkel_circuit.driefase_kabel_gebruikt_voor_1fasenul_permast,
       "driefase"},
      {formaat(551), "circuit", 5, 14, &stamkabel_blok41_circuits[0].freq, "trunk 41 freq"},
      {formaten(560, 561), "circuit", 5, 15, &stamkabel_blok41_circuits[0].freq, "trunk 41 freq"},
      {formaat(562), "circuit", 3, 2, &generator_circuits[1].kW, "generator kW"},
      {formaat(562), "circuit", 6, 15, &stamkabel_blok41_circuits[0].freq, "trunk 41 freq"},
      {formaat(563), "circuit", 1, 4, &enkel_circuit.freq, "freq"},
      {formaat(563), "circuit", 4, 14, &trafo_hs_circuit.aanloopstroom, "hv aanloopstroom"},
      // cable sections; 40 copies its circuit block before the cable lines that overwrite it
      {formaat(400), "kabel", 1, 5, &enkel_kabel.lengte, "lengte"},
      {formaat(400), "kabel", 1, 10, &enkel_circuit.kortsluit_spanningsdaling_voeding, "circuit line"},
      {formaat(400), "kabel", 2, 8, &trafo_circuit.kortsluit_spanningsdaling_voeding, "trafo circuit line"},
      {formaat(400), "kabel", 2, 17, &naast_elkaar_param_a, "param a of the transformer cable"},
      {formaat(400), "kabel", 2, 18, &naast_elkaar_param_b, "param b of the transformer cable"},
      {formaat(400), "kabel", 3, 9, &stamkabel_blok40_circuits[0].aanloop_sp_daling_in_MCC,
       "trunk circuit line"},
      {formaat(400), "kabel", 3, 19, &stamkabel_blok40_kabels[0].naast_elkaar, "trunk naast_elkaar"},
      {formaten(400, 410), "kabel", 1, 35, &enkel_kabel.een_aderig, "een_aderig"},
      {formaat(410), "kabel", 1, 32, &enkel_kabel.afgeschermd, "afgeschermd"},
      {formaat(410), "kabel", 2, 30, &trafo_kabel.afgeschermd, "trafo afgeschermd"},
      {formaten(420, 430), "kabel", 1, 15, &enkel_kabel.naast_elkaar, "naast_elkaar"},
      {formaten(420, 430), "kabel", 1, 22, &enkel_kabel.afgeschermd, "afgeschermd"},
      {formaten(420, 430), "kabel", 3, 24, &stamkabel_blok40_kabels[0].harmonischen, "trunk harmonischen"},
      {formaten(440, 510), "kabel", 1, 16, &enkel_kabel.vertikaalgelegd, "vertikaalgelegd"},
      {formaten(440, 510), "kabel", 1, 25, &enkel_kabel.harmonischen, "harmonischen"},
      {formaten(510, 541), "kabel", 3, 3, &trafo_hs_kabel.lengte, "hv lengte"},
      {formaten(520, 540), "kabel", 1, 26, &enkel_kabel.harmonischen, "harmonischen"},
      {formaten(541, 543), "kabel", 1, 27, &enkel_kabel.harmonischen, "harmonischen"},
      {formaten(541, 543), "kabel", 4, 18, &stamkabel_blok40_kabels[0].legwijze, "trunk legwijze"},
      {formaten(550, 563), "kabel", 1, 6, &enkel_kabel.parallel, "parallel"},
      {formaten(550, 563), "kabel", 1, 28, &enkel_kabel.harmonischen, "harmonischen"},
      {formaten(560, 563), "kabel", 1, 27, &enkel_kabel.is_awg, "is_awg"},
      {formaten(551, 561), "kabel", 5, 11, &stamkabel_blok41_kabels[0].dumax, "trunk 41 dumax"},
      {formaten(562, 563), "kabel", 6, 11, &stamkabel_blok41_kabels[0].dumax, "trunk 41 dumax"},
      {formaten(562, 563), "kabel", 3, 8, &generator_circuits[1].kortsluit_spanningsdaling_voeding,
       "generator"},
      // device sections; up to 542 only the single cable's section names its upstream device
      {formaten(400, 410), "veiligheid", 1, 3, &enkel_veiligheid.fuse_plus, "fuse_plus"},
      {formaten(400, 410), "veiligheid", 1, 8, &vb.magnetische_instelling, "upstream magn"},
      {formaten(400, 410), "veiligheid", 2, 6, &stamkabel_blok40_veiligheden[0].magnetische_instelling,
       "trunk"},
      {formaten(400, 410), "veiligheid", 2, 13, &stamkabel_blok40_veiligheden[0].aardlek, "trunk aardlek"},
      {formaten(420, 540), "veiligheid", 1, 4, &enkel_veiligheid.magnetische_instelling, "magn"},
      {formaten(420, 540), "veiligheid", 1, 6, &vb.magnetische_instelling, "upstream magn"},
      {formaten(420, 540), "veiligheid", 1, 11, &enkel_veiligheid.temp_panel, "temp_panel"},
      {formaat(500), "veiligheid", 3, 4, &verdeelnet_veiligheden[1].magnetische_instelling, "network row 1"},
      {formaten(510, 540), "veiligheid", 5, 4, &verdeelnet_veiligheden[1].magnetische_instelling,
       "network row 1"},
      {formaten(510, 540), "veiligheid", 2, 11, &trafo_veiligheid.temp_panel, "trafo temp_panel"},
      {formaten(541, 542), "veiligheid", 1, 2, &enkel_veiligheid.zekering, "zekering"},
      {formaten(541, 542), "veiligheid", 1, 3, &vb.zekering, "upstream zekering"},
      {formaten(541, 542), "veiligheid", 1, 8, &vb.magnetische_instelling, "upstream magn"},
      {formaten(541, 542), "veiligheid", 1, 13, &enkel_veiligheid.temp_panel, "temp_panel"},
      {formaten(541, 542), "veiligheid", 5, 2, &stamkabel_blok41_veiligheden[0].zekering, "trunk 41"},
      {formaten(543, 561), "veiligheid", 1, 16, &enkel_veiligheid.temp_panel, "temp_panel"},
      {formaten(543, 561), "veiligheid", 7, 5, &verdeelnet_veiligheden[1].magnetische_instelling,
       "network row 1"},
      {formaten(543, 563), "veiligheid", 2, 2, &vb.zekering, "upstream zekering"},
      {formaten(543, 563), "veiligheid", 2, 8, &vb.electrip_t1, "upstream electrip_t1"},
      {formaten(562, 563), "veiligheid", 1, 13, &enkel_veiligheid.inverse_k_waarde, "inverse_k"},
      {formaten(562, 563), "veiligheid", 2, 13, &vb.inverse_k_waarde, "upstream inverse_k"},
      {formaten(562, 563), "veiligheid", 2, 17, &vb.temp_panel, "upstream temp_panel"},
      {formaten(562, 563), "veiligheid", 4, 2, &generator_veiligheden[1].zekering, "generator"},
      {formaat(563), "veiligheid", 1, 6, &enkel_veiligheid.th_bev, "th_bev"},
      // the parameters and trunk cable 0
      {formaat(400), "parameters", 1, 1, &rekenparameters.veld_2, "2nd Integer"},
      {formaten(410, 563), "parameters", 1, 1, &rekenparameters.veld_1, "1st Integer"},
      {formaten(400, 541), "parameters", 1, 2, &trafo_hs_circuit.Unet, "hv voltage"},
      {formaten(542, 550), "circuit", 3, 1, &trafo_hs_circuit.Unet, "hv voltage"},
      {formaten(400, 500), "parameters", 1, 9, &trafo_circuit.kW, "trafo kW"},
      {formaten(400, 500), "parameters", 1, 12, &trafo_circuit.cosphi, "trafo cosphi"},
      {formaten(510, 541), "parameters", 1, 10, &trafo_circuit.kW, "trafo kW"},
      {formaten(510, 541), "parameters", 1, 13, &trafo_circuit.cosphi, "trafo cosphi"},
      {formaten(542, 561), "parameters", 1, 10, &rekenparameters.trafo_stappen_hoger, "17th Integer"},
      {formaten(400, 500), "parameters", 1, 18, &stam.main_kw[0], "main_kw[1]"},
      {formaten(400, 500), "parameters", 1, 37, &stam.main_kw[19], "main_kw[20]"},
      {formaten(400, 500), "parameters", 1, 118, &stamkabel_blok40_kabels[0].dumax, "trunk 40 dumax"},
      {formaten(400, 500), "parameters", 1, 119, &stamkabel_blok41_kabels[0].dumax, "trunk 41 dumax"},
      {formaten(400, 500), "parameters", 1, 160, &stam.main_zekering, "main_zekering"},
      {formaten(400, 410), "parameters", 1, 201, &stam.main_doorsnedenr[1][0], "main_doorsnedenr[1]"},
      {formaten(400, 410), "parameters", 1, 280, &stam.sub_parallel[19], "sub_parallel[20]"},
      {formaten(400, 410), "parameters", 1, 283, &projectblok_c.veld_9, "c 6th Integer"},
      {formaten(400, 410), "parameters", 1, 294, &projectblok_e.veld_2, "e 2nd Double"},
      {formaat(410), "parameters", 1, 306, &voeding_R, "voeding_R"},
      {formaten(420, 430), "parameters", 1, 240, &stam.sub_parallel[19], "sub_parallel[20]"},
      {formaten(420, 430), "parameters", 1, 255, &voeding_R, "voeding_R"},
      {formaten(440, 500), "parameters", 1, 241, &stam.mag_kleiner_aantal, "mag_kleiner_aantal"},
      {formaten(440, 500), "parameters", 1, 250, &projectblok_c.veld_15, "c 7th Double"},
      {formaten(440, 500), "parameters", 1, 261, &voeding_R, "voeding_R"},
      {formaten(510, 550), "parameters", 1, 120, &stamkabel_blok40_kabels[0].dumax, "trunk 40 dumax"},
      {formaten(510, 550), "parameters", 1, 122, &stam.main_lengte[0], "main_lengte[1]"},
      {formaten(510, 540), "parameters", 1, 263, &voeding_R, "voeding_R"},
      {formaten(541, 550), "parameters", 1, 245, &stam.met_ondersteunende_aarde, "met_ondersteunende_aarde"},
      {formaten(541, 550), "parameters", 1, 264, &voeding_R, "voeding_R"},
      {formaten(551, 561), "parameters", 1, 120, &stam.main_lengte[0], "main_lengte[1]"},
      {formaten(551, 561), "parameters", 1, 262, &voeding_R, "voeding_R"},
      {formaten(560, 561), "parameters", 1, 19, &rekenparameters.veld_47, "22nd Double"},
      {formaat(562), "parameters", 1, 7, &rekenparameters.generator_kva[2], "8th Integer"},
      {formaat(562), "parameters", 1, 12, &rekenparameters.trafo_stappen_hoger, "17th Integer"},
      {formaat(562), "parameters", 1, 264, &voeding_R, "voeding_R"},
      {formaat(563), "parameters", 1, 9, &rekenparameters.generator_kva[4], "10th Integer"},
      {formaat(563), "parameters", 1, 13, &generator_veiligheden[4].stepup.kVA, "generator 4 step-up"},
      {formaat(563), "parameters", 1, 14, &generator_circuits[1].Unet, "generator 1 voltage"},
      {formaat(563), "parameters", 1, 30, &rekenparameters.veld_47, "22nd Double"},
      {formaat(563), "parameters", 1, 274, &voeding_R, "voeding_R"},
      // extra cables, their copies and the groups 41 to 43 close with
      {formaten(410, 563), "extrakabels", 1, 1, &stamkabel_blok40_veiligheden[0].extrakabel[1].lengte,
       "copy"},
      {formaten(410, 563), "extrakabels", 1, 3, &verdeelnet_voeding_veiligheid.extrakabel[1].parallel,
       "copy"},
      {formaten(530, 563), "extrakabels", 1, 9, &stamkabel_blok40_veiligheden[0].extrakabel[3].lengte,
       "copy"},
      {formaten(530, 563), "extrakabels", 1, 12, &verdeelnet_voeding_veiligheid.extrakabel[3].adertemp,
       "copy"},
      {formaten(410, 430), "extrakabels", 1, 4, &stam.mag_kleiner_aantal, "mag_kleiner_aantal"},
      {formaat(410), "extrakabels", 1, 6, &enkel_circuit.freq, "freq"},
      {formaat(410), "extrakabels", 1, 7, &enkel_kabel.harmonischen, "harmonischen"},
      // the network grid and its widths
      {formaten(500, 530), "netwerkrooster", 1, 9, &n.cel[1][8], "cell 8, 1"},
      {formaten(500, 530), "netwerkrooster", 1, 10, &n.cel[2][0], "cell 0, 2"},
      {formaten(500, 530), "netwerkrooster", 1, 9000, &n.cel[1000][8], "cell 8, 1000"},
      {formaten(540, 541), "netwerkrooster", 1, 10, &n.cel[1][9], "cell 9, 1"},
      {formaten(540, 541), "netwerkrooster", 1, 10000, &n.cel[1000][9], "cell 9, 1000"},
      {formaat(542), "netwerkrooster", 1, 3, &n.cel[1][6], "cell 6, 1"},
      {formaat(542), "netwerkrooster", 1, 14, &n.cel[1][27], "cell 27, 1"},
      {formaat(542), "netwerkrooster", 1, 15, &n.cel[2][0], "cell 0, 2"},
      {formaten(543, 550), "netwerkrooster", 1, 3, &n.cel[1][2], "cell 2, 1"},
      {formaten(543, 550), "netwerkrooster", 1, 4, &n.cel[1][4], "cell 4, 1"},
      {formaten(543, 550), "netwerkrooster", 1, 14, &n.cel[1][14], "cell 14, 1"},
      {formaten(551, 560), "netwerkrooster", 1, 3, &n.cel[1][7], "cell 7, 1"},
      {formaten(551, 560), "netwerkrooster", 1, 11, &n.cel[1][24], "cell 24, 1"},
      {formaten(551, 560), "netwerkrooster", 1, 14, &n.cel[1][27], "cell 27, 1"},
      {formaat(561), "netwerkrooster", 1, 4, &n.cel[1][8], "cell 8, 1"},
      {formaat(561), "netwerkrooster", 1, 15000, &n.cel[1000][27], "cell 27, 1000"},
      {formaat(562), "netwerkrooster", 1, 15, &n.cel[1][14], "cell 14, 1"},
      {formaat(562), "netwerkrooster", 1, 15000, &n.cel[1000][14], "cell 14, 1000"},
      {formaat(563), "netwerkrooster", 1, 4, &n.cel[1][9], "cell 9, 1"},
      {formaat(563), "netwerkrooster", 1, 15, &n.cel[1][27], "cell 27, 1"},
      {formaten(500, 541) | formaten(543, 563), "kolombreedten", 1, 1, &n.kolombreedte[0], "width 0"},
      {formaten(540, 541) | formaten(543, 563), "kolombreedten", 1, 10, &n.kolombreedte[9], "width 9"},
      {formaten(543, 563), "kolombreedten", 1, 14, &n.kolombreedte[13], "width 13"},
      {formaten(561, 563), "kolombreedten", 1, 15, &n.kolombreedte[14], "width 14"},
      // settings, ventilation and the ends of 542 to 563
      {formaten(500, 563), "instellingen", 1, 2, &projectblok_b.veld_2, "b 1st Boolean"},
      {formaat(530), "instellingen", 1, 4, &projectwaarde_a, "projectwaarde_a"},
      {formaten(540, 563), "instellingen", 1, 6, &kwh_tarief, "kwh_tarief"},
      {formaten(540, 563), "instellingen", 1, 8, &enkel_circuit.werkelijke_werktuig_belasting, "werkelijke"},
      {formaat(540), "instellingen", 1, 10, &projectwaarde_a, "projectwaarde_a"},
      {formaten(541, 561), "instellingen", 1, 12, &projectwaarde_a, "projectwaarde_a"},
      {formaat(562), "instellingen", 1, 13, &projectwaarde_a, "projectwaarde_a"},
      {formaat(563), "instellingen", 1, 15, &projectwaarde_a, "projectwaarde_a"},
      {formaat(542), "instellingen", 1, 13, &projektinfo.datum, "datum"},
      {formaat(542), "instellingen", 1, 14, &rekenparameters.veld_26, "11th Double"},
      {formaten(550, 561), "instellingen", 1, 14, &kastventilatie.diepte, "diepte"},
      {formaten(550, 561), "instellingen", 1, 17, &kastventilatie.kasttemp, "kasttemp"},
      {formaten(550, 561), "instellingen", 1, 49, &kastventilatie.materiaal, "materiaal"},
      {formaten(550, 561), "instellingen", 1, 53, &kastventilatie.werkelijkeflow, "werkelijkeflow"},
      {formaat(561), "instellingen", 1, 54, &trafoventilatie.transformersize, "transformersize"},
      {formaat(561), "instellingen", 1, 60, &trafoventilatie.maxtemp, "maxtemp"},
      {formaat(561), "instellingen", 1, 61, &enkel_veiligheid.inverse_k_waarde, "inverse_k"},
      {formaat(561), "instellingen", 1, 62, &vb.inverse_k_waarde, "upstream inverse_k"},
      {formaat(561), "instellingen", 1, 63, &trafo_veiligheid.inverse_k_waarde, "trafo inverse_k"},
      {formaat(562), "instellingen", 1, 15, &kastventilatie.diepte, "diepte"},
      {formaat(562), "instellingen", 1, 61, &trafoventilatie.maxtemp, "maxtemp"},
      {formaat(562), "instellingen", 1, 67, &rekenparameters.generator_kva[4], "10th Integer"},
      {formaat(562), "instellingen", 1, 68, &generator_veiligheden[1].stepup.kVA, "step-up 1"},
      {formaat(562), "instellingen", 1, 75, &generator_circuits[4].Unet, "generator 4 voltage"},
      {formaat(563), "instellingen", 1, 56, &kastventilatie.werkelijkeflow, "werkelijkeflow"},
      {formaat(563), "instellingen", 1, 63, &trafoventilatie.maxtemp, "maxtemp"},
      {formaat(563), "instellingen", 1, 64, &veiligheidstypen.omschr[1][0], "name 1 Dutch"},
      {formaat(563), "instellingen", 1, 64, &veiligheidstypen.omschr[1][2], "name 1 German"},
      {formaat(563), "instellingen", 1, 74, &veiligheidstypen.user_punt_stroom[1][10], "current 10"},
      {formaat(563), "instellingen", 1, 75, &veiligheidstypen.user_punt_tijd[1][1], "time 1"},
      {formaat(563), "instellingen", 1, 85, &veiligheidstypen.user_punt_stroom[1][11], "current 11"},
      {formaat(563), "instellingen", 1, 391, &veiligheidstypen.user_punt_tijd[8][20], "last time"},
      {formaat(563), "instellingen", 1, 395, &verversdebiet.lengte, "room length"},
      {formaat(563), "instellingen", 1, 396, &rekenparameters.generatoren_op_hs, "11th Boolean"},
      {formaat(563), "instellingen", 1, 397, &verlichting_gegevens.omschrijving, "lighting"},
      {formaat(563), "instellingen", 1, 408, &verlichting_gegevens.goedereflectie, "goedereflectie"},
      {formaat(563), "instellingen", 1, 410, &prijsmontageuur, "prijsmontageuur"},
      {formaat(563), "instellingen", 1, 411, &prijskorting, "prijskorting"},
  };
}

TEST_F(OudsteFormaten, EveryFieldComesFromItsOwnLine) {
  for (int f : oudste_formaten) {
    const OudBestand& b = bestand(f);
    const LeesFout fout = lees_oudst(b.inhoud, f);
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen)
        << f << ": line " << fout.regel << " " << fout.gelezen.toStdString();
    const int getoetst = toets_ankers(b, oudst_leeftijd(f), ankers());
    EXPECT_GE(getoetst, 15) << f;
    EXPECT_EQ(notities(), f == 40 ? QStringList() : standaard_notities) << f;
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
  }
}

struct Omzetgeval {
  int formaat;
  std::vector<Wijziging> regels;
  Veld veld;
  const char* verwacht;  // nullptr: the value the field held before the read
  int land = 0;          // the country in use
  int taal = 1;          // the language the load ends in
};

// The values these formats convert on reading, the edge cases of their layouts and the faults they mend.
TEST_F(OudsteFormaten, ValuesAreConvertedAsTheirFormatSays) {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  NetwerkTabel& n = netwerk_tabel;
  const Omzetgeval gevallen[] = {
      // 40: old circuit codes, the screen flag and the neutral flags
      {40, {{"veiligheid", 1, 1, "3"}}, &v.circuit, "30"},
      {40, {{"veiligheid", 2, 1, "5"}}, &stamkabel_blok40_veiligheden[0].circuit, "50"},
      {40, {{"veiligheid", 1, 1, "7"}}, &v.circuit, "7"},
      {40, {{"veiligheid", 1, 1, "0"}}, &v.circuit, "0"},
      {41, {{"veiligheid", 1, 1, "3"}}, &v.circuit, "3"},
      // device types: positions of their day, kept for the steps after loading
      {40, {{"veiligheid", 1, 2, "0"}}, &v.veiligheidtype_volgnr, "0"},
      {543, {{"veiligheid", 2, 3, "2000"}}, &voorbeveiliging.veiligheidtype_volgnr, "2000"},
      {40, {{"kabel", 1, 32, "true"}}, &k.afgeschermd, "1"},
      {40, {{"kabel", 1, 32, "TRUE"}}, &k.afgeschermd, "2", 2},
      {40, {{"kabel", 1, 32, "FALSE"}}, &k.afgeschermd, "0"},
      {40, {{"kabel", 1, 25, "TRUE"}, {"kabel", 1, 28, "FALSE"}}, &k.nul, "1"},
      {40, {{"kabel", 1, 25, "FALSE"}, {"kabel", 1, 28, "TRUE"}}, &k.nul, "2"},
      {40, {{"kabel", 1, 25, "TRUE"}, {"kabel", 1, 28, "TRUE"}}, &k.nul, "2"},
      {42, {{"kabel", 1, 19, "FALSE"}, {"kabel", 1, 20, "FALSE"}}, &k.nul, "0"},
      {42, {{"kabel", 1, 21, "FALSE"}}, &k.aarde, "0"},
      {40, {}, &huidig_scherm, "0"},
      {40, {}, &trafo_kabel.harmonischen, nullptr},
      // the fixed touch safety, the flags of the device sections and the IE class
      {42, {{"circuit", 1, 12, "7"}}, &c.aanraak_veilig, "2"},
      {42, {{"circuit", 2, 12, "7"}}, &trafo_circuit.stelsel, "1"},
      {42, {{"veiligheid", 1, 7, "TRUE"}}, &v.selektiviteit, "3"},
      {42, {{"veiligheid", 1, 7, "false"}}, &v.selektiviteit, "1"},
      {42, {{"veiligheid", 1, 8, "TRUE"}}, &v.th_bev, "0"},
      {42, {{"veiligheid", 1, 8, "FALSE"}}, &v.th_bev, "1"},
      {563, {{"veiligheid", 1, 6, "1"}}, &v.th_bev, "1"},
      {42, {{"veiligheid", 1, 10, "TRUE"}}, &v.limiterend, "1"},
      {560, {{"circuit", 2, 7, "TRUE"}}, &trafo_circuit.IE, "3"},
      {560, {{"circuit", 3, 7, "False"}}, &trafo_hs_circuit.IE, "2"},
      {551, {{"instellingen", 1, 54, "TRUE"}}, &c.IE, "3"},
      {551, {{"instellingen", 1, 56, "FALSE"}}, &stamkabel_blok41_circuits[0].IE, "2"},
      {551, {}, &trafo_circuit.IE, nullptr},
      {551, {{"instellingen", 1, 58, "true"}}, &k.onderlinge_afstand, "1"},
      {551, {{"instellingen", 1, 58, "FALSE"}}, &k.onderlinge_afstand, "0"},
      {560, {}, &k.onderlinge_afstand, nullptr},
      // cable flags and the size system
      {55, {{"kabel", 1, 5, "TRUE"}}, &k.doorsnedemax_gekozen, "20"},
      {55, {{"kabel", 5, 5, "FALSE"}}, &oud_kabels[0].doorsnedemax_gekozen, nullptr},
      {55, {{"kabel", 1, 5, "FALSE"}}, &k.doorsnedemax_gekozen, nullptr},
      {541, {{"kabel", 2, 17, "TRUE"}}, &trafo_kabel.grond_intermittend_keuze, "1"},
      {54, {{"instellingen", 1, 11, "FALSE"}}, &k.grond_intermittend_keuze, "0"},
      {54, {}, &trafo_kabel.grond_intermittend_keuze, nullptr},
      {52, {{"kabel", 1, 25, "TRUE"}}, &k.is_awg, "1"},
      {52, {{"kabel", 1, 25, "true"}}, &k.is_awg, "0"},
      {52, {{"kabel", 1, 25, "FALSE"}}, &k.is_awg, "0"},
      {52, {{"kabel", 1, 25, "3"}}, &k.is_awg, "3"},
      {52, {{"kabel", 1, 25, "3x"}}, &k.is_awg, "3"},
      {560, {{"kabel", 1, 27, "2"}}, &k.is_awg, "2"},
      // 563: a PV flag, then the code of the device section
      {563, {{"circuit", 1, 16, "TRUE"}, {"veiligheid", 1, 1, "10"}}, &v.circuit, "10"},
      // rounded reals, the supply's MVA and the factor line
      {40, {{"parameters", 1, 1, "2.5"}}, &rekenparameters.veld_2, "2"},
      {41, {{"parameters", 1, 1, "3.5"}}, &rekenparameters.veld_1, "4"},
      {41, {{"parameters", 1, 1, "-2.5"}}, &rekenparameters.veld_1, "-2"},
      {542, {{"parameters", 1, 10, "2.5"}}, &rekenparameters.trafo_stappen_hoger, "2"},
      {563, {{"instellingen", 1, 411, "3.5"}}, &prijskorting, "4"},
      {51, {{"parameters", 1, 4, "0.25"}}, &rekenparameters.netvermogen_max, "250000.000000"},
      {51, {{"parameters", 1, 19, "true"}}, &rekenparameters.veld_47, "0.500000"},
      {52, {{"parameters", 1, 19, "False"}}, &rekenparameters.veld_47, "1.000000"},
      {551, {{"parameters", 1, 19, "0.8"}}, &rekenparameters.veld_47, "0.800000"},
      {51, {{"parameters", 1, 19, "0,8"}}, &rekenparameters.veld_47, "0.500000"},
      {51, {{"parameters", 1, 19, ""}}, &rekenparameters.veld_47, "0.500000"},
      {40, {{"parameters", 1, 5, "7"}}, &rekenparameters.generator_kva[4], "0"},
      {561, {}, &rekenparameters.generator_kva[4], "0"},
      // screens and display modes this program knows
      {41, {{"parameters", 1, 309, "13"}}, &huidig_scherm, "13"},
      {41, {{"parameters", 1, 309, "5"}}, &huidig_scherm, nullptr},
      {53, {{"instellingen", 1, 3, "2"}}, &advancedmode, "2"},
      {53, {{"instellingen", 1, 3, "7"}}, &advancedmode, nullptr},
      // what 41 to 44 do not hold, the upstream device's other values and the legacy network rows
      {41, {}, &naast_elkaar_param_a, nullptr},
      {44, {}, &naast_elkaar_param_b, nullptr},
      {50, {}, &voorbeveiliging.fuse_plus, nullptr},
      {50, {}, &oud_circuits[0].Unet, nullptr},
      // 41: the single cable's load is a power for a motor circuit, otherwise a current
      {41, {{"circuit", 1, 2, "7.5"}, {"veiligheid", 1, 1, "10"}}, &c.kW, "7.500000"},
      {41, {{"circuit", 1, 2, "7.5"}, {"veiligheid", 1, 1, "10"}}, &c.nom_stroom, nullptr},
      {41, {{"circuit", 1, 2, "7.5"}, {"veiligheid", 1, 1, "-3"}}, &c.kW, "7.500000"},
      {41, {{"circuit", 1, 2, "7.5"}, {"veiligheid", 1, 1, "0"}}, &c.nom_stroom, "7.500000"},
      {41, {{"circuit", 1, 2, "7.5"}, {"veiligheid", 1, 1, "50"}}, &c.nom_stroom, "7.500000"},
      {41, {{"circuit", 1, 2, "7.5"}, {"veiligheid", 1, 1, "50"}}, &c.kW, nullptr},
      // grid: widths as read up to 560, at least 10 from 561; 542 reads its widths to nothing
      {50, {{"kolombreedten", 1, 1, "0"}}, &n.kolombreedte[0], "0"},
      {561, {{"kolombreedten", 1, 1, "9"}}, &n.kolombreedte[0], "20"},
      {561, {{"kolombreedten", 1, 1, "10"}}, &n.kolombreedte[0], "10"},
      {562, {{"kolombreedten", 1, 1, "0"}}, &n.kolombreedte[0], "20"},
      {563, {{"kolombreedten", 1, 15, "-5"}}, &n.kolombreedte[14], "20"},
      {542, {{"kolombreedten", 1, 1, "77"}}, &n.kolombreedte[0], nullptr},
      {543, {}, &n.kolombreedte[14], nullptr},
      // grid: 563 derives column 8 from column 4; cells a format lacks are empty
      {563, {{"netwerkrooster", 1, 2, ""}}, &n.cel[1][8], ""},
      {563, {{"netwerkrooster", 1, 2, " "}}, &n.cel[1][8], "0.85"},
      {55, {}, &n.cel[1][3], ""},
      {53, {}, &n.cel[1][9], ""},
      {562, {}, &n.cel[1][15], ""},
      // 542: numbers of four columns in the separator of the language; other texts as they stand
      {542, {{"netwerkrooster", 1, 2, "12.5"}}, &n.cel[1][4], "12,5", 0, 0},
      {542, {{"netwerkrooster", 1, 3, "12.5"}}, &n.cel[1][6], "12.5", 0, 0},
      {542, {{"netwerkrooster", 1, 2, "1.000.5"}}, &n.cel[1][4], "1.000.5", 0, 0},
      {542, {{"netwerkrooster", 1, 11, "1,5"}}, &n.cel[1][24], "1.5"},
      {542, {{"netwerkrooster", 1, 14, "2.5"}}, &n.cel[1][27], "2,5", 0, 2},
      // 542: a value kept only above 1
      {542, {{"instellingen", 1, 14, "1.5"}}, &rekenparameters.veld_26, "1.500000"},
      {542, {{"instellingen", 1, 14, "1"}}, &rekenparameters.veld_26, nullptr},
      {542, {{"instellingen", 1, 14, "0.75"}}, &rekenparameters.veld_26, nullptr},
      {542, {{"instellingen", 1, 14, "-3"}}, &rekenparameters.veld_26, nullptr},
      // 562 and 563: text flags; the circuit codes stay unless the flag is exactly TRUE
      {562, {{"veiligheid", 1, 1, "10"}, {"instellingen", 1, 65, "true"}}, &v.circuit, "10"},
      {562, {{"veiligheid", 1, 1, "10"}, {"instellingen", 1, 65, "TRUE"}}, &v.circuit, "60"},
      {562,
       {{"veiligheid", 4, 1, "12"}, {"instellingen", 1, 66, "FALSE"}},
       &generator_veiligheden[1].circuit,
       "12"},
      {562,
       {{"veiligheid", 3, 14, "TRUE"}, {"instellingen", 1, 64, "FALSE"}},
       &trafo_veiligheid.selektiviteit,
       "2"},
      {563,
       {{"veiligheid", 3, 14, "TRUE"}, {"instellingen", 1, 11, "FALSE"}},
       &trafo_veiligheid.selektiviteit,
       "2"},
      {563,
       {{"veiligheid", 3, 14, "FALSE"}, {"instellingen", 1, 11, "TRUE"}},
       &trafo_veiligheid.selektiviteit,
       "3"},
      // 563: a user device's one name is its name in every language
      {563, {{"instellingen", 1, 64, "Fuse X"}}, &veiligheidstypen.omschr[1][0], "Fuse X"},
      {563, {{"instellingen", 1, 64, "Fuse X"}}, &veiligheidstypen.omschr[1][5], "Fuse X"},
  };
  for (const Omzetgeval& g : gevallen) {
    land_index = g.land;
    taal_berekening = g.taal;
    const std::string voor = gelezen(g.veld);
    const std::string waarde = g.verwacht ? std::string(g.verwacht) : voor;
    const LeesFout fout = lees_oudst(met_wijzigingen(bestand(g.formaat), g.regels), g.formaat);
    std::string wat = std::to_string(g.formaat);
    for (const Wijziging& r : g.regels)
      wat += std::string(" ") + r.sectie + " " + std::to_string(r.n) + ":" + std::to_string(r.regel) + " \"" +
             r.tekst + "\"";
    EXPECT_EQ(fout.soort, LeesFoutSoort::geen) << wat << ": line " << fout.regel;
    EXPECT_EQ(gelezen(g.veld), waarde) << wat;
  }
  // The one-byte efficiency class of project block d: a text flag in 562, a Boolean in 563.
  for (const auto& [formaat, regel, tekst, klasse] :
       {std::tuple{562, 62, "TRUE", 3}, {562, 62, "TRUE ", 2}, {562, 62, "true", 2}}) {
    projectblok_d.veld_4 = 7;
    ASSERT_EQ(
        lees_oudst(met_wijzigingen(bestand(formaat), {{"instellingen", 1, regel, tekst}}), formaat).soort,
        LeesFoutSoort::geen);
    EXPECT_EQ(projectblok_d.veld_4, klasse) << tekst;
  }
  for (const auto& [tekst, klasse] : {std::pair{"true", 3}, {"FALSE", 2}}) {
    ASSERT_EQ(lees_oudst(met_wijzigingen(bestand(563), {{"parameters", 1, 266, tekst}}), 563).soort,
              LeesFoutSoort::geen);
    EXPECT_EQ(projectblok_d.veld_4, klasse) << tekst;
  }
}

// The file after the data: 41's lines before the marker, the notes, a Ctrl-Z.
TEST_F(OudsteFormaten, NotesFollowTheDataAnd41MarksThemWithMemo) {
  struct Geval {
    int formaat;
    QStringList na_data;
    int limiterend;  // -1: as before the read
    QStringList notities;
  };
  const QString z = QString(QChar(26));
  const Geval gevallen[] = {
      {41, {"X", "TRUE", "FALSE", "memo", "n1", "n2"}, 0, {"n1", "n2"}},
      {41, {"X", "TRUE", "MEMO", "n"}, 1, {"n"}},
      {41, {"X", "TRUE", "Memo"}, 1, {}},
      {41, {"X", "true", "MEMO", "", "n"}, 0, {"", "n"}},
      {41, {"MEMO", "TRUE", "n"}, -1, {"TRUE", "n"}},
      {41, {"X", "TRUE", "a"}, -1, {"TRUE", "a"}},  // no marker: every line after the data is a note
      {41, {"X"}, -1, {}},
      {42, {"X", "a", "b" + z + "c", "d"}, -1, {"a", "b"}},  // Ctrl-Z ends the file
      {563, {"X", "a", z}, -1, {"a"}},
  };
  for (const Geval& g : gevallen) {
    const OudBestand& b = bestand(g.formaat);
    QByteArray inhoud = b.met(b.begin("reserve"), nullptr);
    for (const QString& r : g.na_data) inhoud += r.toLatin1() + "\r\n";
    enkel_veiligheid.limiterend = 7;
    ASSERT_EQ(lees_oudst(inhoud, g.formaat).soort, LeesFoutSoort::geen) << g.na_data.join(u'|').toStdString();
    if (g.formaat == 41) {
      EXPECT_EQ(enkel_veiligheid.limiterend, g.limiterend < 0 ? 7 : g.limiterend)
          << g.na_data.join(u'|').toStdString();
    }
    EXPECT_EQ(notities(), g.notities) << g.na_data.join(u'|').toStdString();
  }
}

// 40 has no notes: lines after its data are never read.
TEST_F(OudsteFormaten, LinesAfterTheDataOf40ChangeNothing) {
  ASSERT_EQ(lees_oudst(bestand(40).inhoud + "MEMO\r\n12\r\nx\r\n", 40).soort, LeesFoutSoort::geen);
  EXPECT_TRUE(notities().isEmpty());
  EXPECT_EQ(huidig_scherm, 0);
}

// 41 to 51 read the groups after the current screen only when the file goes on; from 52 a file that
// ends there is cut short.
TEST_F(OudsteFormaten, FilesOf41To51MayEndBeforeTheirGuardedGroups) {
  struct Geval {
    int formaat;
    const char* sectie;
    int regel;  // the file ends after this line of the section
    bool leesbaar;
  };
  const Geval gevallen[] = {
      {41, "parameters", 309, true},  {41, "extrakabels", 3, true},  {41, "extrakabels", 5, true},
      {42, "parameters", 256, true},  {43, "extrakabels", 3, true},  {44, "parameters", 262, true},
      {50, "parameters", 262, true},  {51, "parameters", 264, true}, {52, "parameters", 264, false},
      {44, "parameters", 240, false}, {41, "extrakabels", 2, false}, {51, "extrakabels", 3, false},
  };
  for (const Geval& g : gevallen) {
    const std::string wat = std::to_string(g.formaat) + " " + g.sectie + " " + std::to_string(g.regel);
    lijst514& e = enkel_veiligheid.extrakabel[1];
    e.lengte = 77;
    e.adertemp = 55.5;
    stamkabels[0].mag_kleiner_aantal = 66;
    enkel_circuit.freq = 60;
    projectblok_b.veld_1 = 88;
    netwerk_tabel.kolombreedte[0] = 99;
    netwerk_cel(0, 1) = QStringLiteral("of the previous project");
    const LeesFout fout = lees_oudst(tot_en_met(bestand(g.formaat), g.sectie, g.regel), g.formaat);
    if (!g.leesbaar) {
      EXPECT_EQ(fout.soort, LeesFoutSoort::einde_bestand) << wat;
      continue;
    }
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen) << wat << ": line " << fout.regel;
    // The extra cable is copied whether it was read or not; the rest keeps its values.
    for (const lijst5* d : {&stamkabel_blok40_veiligheden[0], &verdeelnet_voeding_veiligheid}) {
      EXPECT_EQ(d->extrakabel[1].lengte, e.lengte) << wat;
      EXPECT_EQ(d->extrakabel[1].adertemp, 55.5) << wat;
    }
    const bool in_groepen = !strcmp(g.sectie, "extrakabels");
    EXPECT_EQ(e.lengte == 77, !in_groepen) << wat;
    EXPECT_EQ(stamkabels[0].mag_kleiner_aantal == 66, g.formaat <= 43 && !(in_groepen && g.regel >= 5))
        << wat;
    if (g.formaat == 41) {
      EXPECT_EQ(enkel_circuit.freq, 60) << wat;
    }
    EXPECT_EQ(projectblok_b.veld_1, 88) << wat;
    EXPECT_EQ(netwerk_tabel.kolombreedte[0], 99) << wat;
    EXPECT_EQ(netwerk_cel(0, 1), QString()) << wat;
    EXPECT_TRUE(notities().isEmpty()) << wat;
  }
}

class OudsteFormatenLaden : public OudsteFormaten, public BestandLader {};

TEST_F(OudsteFormatenLaden, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
  toets_beschadigingen(
      {
          {40, "circuit", 1, 7, nullptr, "cut inside its first block"},
          {55, "netwerkrooster", 1, 7000, nullptr, "cut inside the network grid"},
          {542, "reserve", 1, 3, nullptr, "cut inside the spare lines"},
          {44, "circuit", 1, 1, "", "an empty line where a number belongs"},
          {41, "circuit", 2, 3, "x", "letters where a number belongs"},
          {43, "kabel", 1, 3, "12,5", "a real with a decimal comma"},
          {50, "veiligheid", 1, 7, "1", "a flag that is not TRUE or FALSE"},
          {40, "kabel", 1, 27, "yes", "a spare flag that is not TRUE or FALSE"},
          {52, "kabel", 2, 2, "2001", "a cable type beyond the catalogue"},
          {42, "veiligheid", 2, 5, "-1", "an upstream device type before the catalogue"},
          {541, "parameters", 1, 1, "3E9", "a rounded value outside an Integer"},
          {51, "parameters", 1, 4, "1e303", "a supply power beyond any number"},
          {560, "kabel", 1, 27, "TRUE", "a size system that 560 holds as a number"},
          {563, "veiligheid", 1, 6, "TRUE", "a thermal release that 563 holds as a number"},
          {562, "instellingen", 1, 67, "x", "letters in the last values of 562"},
      },
      bestand);
}

// A whole load: the steps after loading run with the format's age number, every record gets its
// default type, and nothing of the project loaded before stays.
TEST_F(OudsteFormatenLaden, AConvertedFileEndsWithTheDefaultTypesAndNothingOfThePreviousProject) {
  for (int f : {40, 44, 541, 55, 563}) {
    netwerk_cel(5, 1) = netwerk_cel(3, 1001) = QStringLiteral("of the previous project");
    zet_notitieregels(1, {QStringLiteral("of the previous project")});
    zet_notitieregels(2, {QStringLiteral("of the previous project")});
    laad_met_standaardtypen(bestand(f).inhoud, oudst_leeftijd(f));
    EXPECT_EQ(netwerk_cel(3, 1001), QString()) << f;
    EXPECT_EQ(notities(), f == 40 ? QStringList() : standaard_notities) << f;
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
    EXPECT_EQ(taal_index, 1) << f;
    EXPECT_FALSE(bezig_vlag.bezet());
  }
}

}  // namespace
