// The readers of the oldest formats 40 to 563: the size of every section, where every field comes from,
// the values these formats convert, the notes and the short ends of 41 to 51, damaged files and a
// whole load with its conversions.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "common/tekstbestand.h"
#include "oudst_schrijver.h"
#include "project_hulp.h"
#include "regelwaarden.h"
#include "scripted_presenter.h"

namespace {

// In age order, as the tables know them.
constexpr int oudste_formaten[] = {40, 41, 42, 43, 44, 50, 51, 52, 53, 54, 541, 542, 543, 55, 551, 560, 561, 562, 563};

LeesFout lees_oudst(const QByteArray& inhoud, int formaat) {
  RegelLezer l(decodeer_ansi(inhoud));
  l.regel();
  VeldLezer v(l, false);
  Doelen d(false);
  laad_versie_oudst(v, d, formaat);
  return l.leesfout();
}

// A line of a section (line 1 is its first), and the text it gets.
struct Regel {
  const char* sectie;
  int n;  // the n-th section of that name: blocks count from 1 in file order
  int regel;
  const char* tekst;
};
QByteArray met_regels(const OudBestand& b, const std::vector<Regel>& regels) {
  QList<QByteArray> r = b.inhoud.split('\n');
  for (const Regel& w : regels) r[b.begin(w.sectie, w.n) + w.regel - 2] = QByteArray(w.tekst) + '\r';
  return r.join('\n');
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
    std::vector<int> circuit, kabel, veiligheid;  // the device section of the single cable with its upstream device
    int rijen;                                    // before the notes, a loop counted once
    int lussen;                                   // loops of 20 trunk-cable lines
    int rasterrijen, rasterregels;                // grid rows as counted in the rows, and its lines
    int breedten;                                 // width lines (one row)
    int regels;                                   // lines after line 1 before the notes, loops in full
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
      {551, 5, std::vector<int>(6, 14), std::vector<int>(6, 28), std::vector<int>(8, 16), 526, 11, 14, 14000, 14,
       14734},
      {560, 5, std::vector<int>(7, 15), std::vector<int>(7, 28), std::vector<int>(8, 16), 579, 11, 14, 14000, 14,
       14787},
      {561, 5, std::vector<int>(7, 15), std::vector<int>(7, 28), std::vector<int>(8, 16), 580, 11, 15, 15000, 15,
       15788},
      {562, 5, std::vector<int>(8, 15), std::vector<int>(8, 28), std::vector<int>(9, 17), 654, 11, 1, 15000, 15,
       15876},
      {563, 5, std::vector<int>(8, 16), std::vector<int>(8, 28), std::vector<int>(9, 17), 693, 11, 15, 15000, 15,
       16224},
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

struct Anker {
  Formaten formaten;  // by age number: 40 → 400, 55 → 550
  const char* sectie;
  int n;
  int regel;
  Veld veld;
  const char* naam;
};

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
      {formaat(400), "circuit", 1, 13, &stamkabel_blok40_circuits[0].aanlooptijd_ster_d_default, "copied to the trunk"},
      {formaat(410), "circuit", 1, 2, &enkel_circuit.nom_stroom, "held current"},
      {formaat(410), "circuit", 2, 3, &trafo_circuit.Unet, "trafo Unet"},
      {formaat(410), "circuit", 3, 16, &stamkabel_blok40_circuits[0].aanloopstroom, "trunk aanloopstroom"},
      {formaten(420, 550), "circuit", 1, 3, &enkel_circuit.nom_stroom, "nom_stroom"},
      {formaten(420, 500), "circuit", 3, 13, &stamkabel_blok40_circuits[0].freq, "trunk freq"},
      {formaten(510, 550), "circuit", 4, 13, &stamkabel_blok40_circuits[0].freq, "trunk freq"},
      {formaten(510, 550), "circuit", 3, 11, &trafo_hs_circuit.aanloopstroom, "hv aanloopstroom"},
      {formaat(551), "circuit", 1, 6, &enkel_circuit.driefase_kabel_gebruikt_voor_1fasenul_permast, "driefase"},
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
      {formaat(400), "kabel", 3, 9, &stamkabel_blok40_circuits[0].aanloop_sp_daling_in_MCC, "trunk circuit line"},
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
      {formaten(562, 563), "kabel", 3, 8, &generator_circuits[1].kortsluit_spanningsdaling_voeding, "generator"},
      // device sections; up to 542 only the single cable's section names its upstream device
      {formaten(400, 410), "veiligheid", 1, 3, &enkel_veiligheid.fuse_plus, "fuse_plus"},
      {formaten(400, 410), "veiligheid", 1, 8, &vb.magnetische_instelling, "upstream magn"},
      {formaten(400, 410), "veiligheid", 2, 6, &stamkabel_blok40_veiligheden[0].magnetische_instelling, "trunk"},
      {formaten(400, 410), "veiligheid", 2, 13, &stamkabel_blok40_veiligheden[0].aardlek, "trunk aardlek"},
      {formaten(420, 540), "veiligheid", 1, 4, &enkel_veiligheid.magnetische_instelling, "magn"},
      {formaten(420, 540), "veiligheid", 1, 6, &vb.magnetische_instelling, "upstream magn"},
      {formaten(420, 540), "veiligheid", 1, 11, &enkel_veiligheid.temp_panel, "temp_panel"},
      {formaat(500), "veiligheid", 3, 4, &verdeelnet_veiligheden[1].magnetische_instelling, "network row 1"},
      {formaten(510, 540), "veiligheid", 5, 4, &verdeelnet_veiligheden[1].magnetische_instelling, "network row 1"},
      {formaten(510, 540), "veiligheid", 2, 11, &trafo_veiligheid.temp_panel, "trafo temp_panel"},
      {formaten(541, 542), "veiligheid", 1, 2, &enkel_veiligheid.zekering, "zekering"},
      {formaten(541, 542), "veiligheid", 1, 3, &vb.zekering, "upstream zekering"},
      {formaten(541, 542), "veiligheid", 1, 8, &vb.magnetische_instelling, "upstream magn"},
      {formaten(541, 542), "veiligheid", 1, 13, &enkel_veiligheid.temp_panel, "temp_panel"},
      {formaten(541, 542), "veiligheid", 5, 2, &stamkabel_blok41_veiligheden[0].zekering, "trunk 41"},
      {formaten(543, 561), "veiligheid", 1, 16, &enkel_veiligheid.temp_panel, "temp_panel"},
      {formaten(543, 561), "veiligheid", 7, 5, &verdeelnet_veiligheden[1].magnetische_instelling, "network row 1"},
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
      {formaten(410, 563), "extrakabels", 1, 1, &stamkabel_blok40_veiligheden[0].extrakabel[1].lengte, "copy"},
      {formaten(410, 563), "extrakabels", 1, 3, &verdeelnet_voeding_veiligheid.extrakabel[1].parallel, "copy"},
      {formaten(530, 563), "extrakabels", 1, 9, &stamkabel_blok40_veiligheden[0].extrakabel[3].lengte, "copy"},
      {formaten(530, 563), "extrakabels", 1, 12, &verdeelnet_voeding_veiligheid.extrakabel[3].adertemp, "copy"},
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
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen) << f << ": line " << fout.regel << " " << fout.gelezen.toStdString();
    int getoetst = 0;
    for (const Anker& a : ankers()) {
      if (!a.formaten.bevat(oudst_leeftijd(f))) continue;
      ++getoetst;
      const int regel = b.begin(a.sectie, a.n) + a.regel - 1;
      EXPECT_EQ(veldwaarde(a.veld), regelwaarde(a.veld, regel)) << f << " " << a.sectie << " " << a.naam;
    }
    EXPECT_GE(getoetst, 15) << f;
    EXPECT_EQ(notities(), f == 40 ? QStringList() : standaard_notities) << f;
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
  }
}

}  // namespace
