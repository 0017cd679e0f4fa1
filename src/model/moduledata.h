#pragma once
// Records of the modules other than the circuit block: trunk-cable table rows, network structure,
// lighting input, SIL components and the cable-list drawing. Plain values, copied whole; the project
// file writes them in the declared order: keep it. Text fields have no fixed capacity.
#include <QString>
#include <array>

// Entries of the per-segment and per-branch arrays of a trunk cable. Element 0 is the first segment
// and 1..n the branches (current format); older formats use 1..60. Both fit in [0..60].
constexpr int stamkabel_max_index = 60;
using stamkabel_reeks = std::array<double, stamkabel_max_index + 1>;
using stamkabel_getallen = std::array<int, stamkabel_max_index + 1>;
using stamkabel_teksten = std::array<QString, stamkabel_max_index + 1>;

// One trunk cable: its main section and branches with totals (table stamkabels[0..2000]).
struct lijst41 {
  stamkabel_reeks main_kw{};                 // power per main-section segment [kW]
  stamkabel_reeks main_L1_kw{};              // the same, phase L1 [kW]
  stamkabel_reeks main_L2_kw{};              // the same, phase L2 [kW]
  stamkabel_reeks main_L3_kw{};              // the same, phase L3 [kW]
  stamkabel_reeks main_stroom{};             // current per segment [A]
  stamkabel_reeks main_du{};                 // voltage drop per segment [%]
  stamkabel_reeks main_lengte{};             // length per segment [m]
  stamkabel_teksten main_kriterium_keuze{};  // deciding criterion per segment
  stamkabel_reeks sub_kw{};     // power per branch; sub_kw[0] > 1e-4 marks a trunk cable in use [kW]
  stamkabel_reeks sub_L1_kw{};  // [kW]
  stamkabel_reeks sub_L2_kw{};  // [kW]
  stamkabel_reeks sub_L3_kw{};  // [kW]
  std::array<bool, 56> sub_restartL123{};  // [0..55]
  double sub_cos_ingestelde_waarde{};      // power factor set for the branches
  stamkabel_getallen sub_circuit{};        // circuit code per branch
  stamkabel_reeks sub_stroom{};            // [A]
  stamkabel_reeks sub_du{};                // [%]
  stamkabel_reeks sub_zekering{};          // device rating per branch [A]
  stamkabel_getallen sub_fuse_plus{};
  stamkabel_getallen sub_stamkabelnr_aftakking{};
  stamkabel_reeks sub_lengte{};    // [m]
  stamkabel_teksten sub_omschr{};  // branch descriptions
  stamkabel_reeks sub_ik_max{};
  stamkabel_reeks sub_ik_min{};
  stamkabel_reeks sub_Ik_voedingspunt{};
  stamkabel_reeks sub_dU_voedingspunt{};
  stamkabel_teksten sub_kriterium_keuze{};
  double main_zekering{};
  bool grootsteplus1{};
  bool subsallestegelijkin{};
  // Two rows [1..2] of per-segment sizes and parallel counts; row 1 is the one the files store.
  std::array<stamkabel_getallen, 3> main_doorsnedenr{};
  stamkabel_getallen sub_doorsnedenr{};
  std::array<stamkabel_getallen, 3> main_parallel{};
  stamkabel_getallen sub_parallel{};
  int mag_kleiner_aantal{};
  bool mag_kleiner_check{};
  bool met_ondersteunende_aarde{};
  int fase_nul_spanning{};
  bool keuze_belasting_is_lantaarnpaal{};
  bool keuze_belasting_is_bronpomp{};
  double werkelijkebelasting{};
  double gelijktijdigheid{};
  int ring{};
  int aantal_aftakkingen{};  // number of branches n; the arrays hold 0..n (at most 54 in a file)
  int nummerfirstpole{};
  bool subs_met_beveiliging{};
  bool subs_met_beveiliging_is_wijzigbaar{};
  double totale_vermogen_stamkabel{};
  double totale_vermogen_stamkabel_L1{};
  double totale_vermogen_stamkabel_L2{};
  double totale_vermogen_stamkabel_L3{};
  int fasenr_bij_verdelen_overdefasen{};
};

// Layer structure of the network (netwerk_structuur); nothing writes it, readers only read it.
constexpr int netwerk_max_kasten = 150;  // board arrays run 0..150
using netwerk_teksten = std::array<QString, netwerk_max_kasten + 1>;
using netwerk_getallen = std::array<int, netwerk_max_kasten + 1>;
using netwerk_posities = std::array<double, netwerk_max_kasten + 1>;

struct lijst55 {
  double trafo_sline_x{};  // position of the transformer in the single-line drawing
  double trafo_sline_y{};
  QString coden_0delaag{};
  int coden_0delaag_gridregel{};
  int coden_0delaag_paramset{};
  int coden_0delaag_aantal{};
  int codenr_0delaag{};
  double codenr_0delaag_sline_x_source_trafo{};
  double codenr_0delaag_sline_y_source_trafo{};
  double codenr_0delaag_sline_x_source_generator{};
  double codenr_0delaag_sline_y_source_generator{};
  double codenr_0delaag_sline_x_dest{};
  double codenr_0delaag_sline_y_dest{};
  netwerk_teksten coden_1stelaag{};             // board codes of layer 1
  netwerk_teksten coden_1stelaag_voedingvan{};  // the board that feeds each
  netwerk_getallen coden_1stelaag_gridregel{};
  netwerk_getallen coden_1stelaag_paramset{};
  int coden_1stelaag_aantal{};
  int codenr_1stelaag{};
  netwerk_posities codenr_1stelaag_sline_x_source{};
  netwerk_posities codenr_1stelaag_sline_y_source{};
  netwerk_posities codenr_1stelaag_sline_x_dest{};
  netwerk_posities codenr_1stelaag_sline_y_dest{};
  netwerk_teksten coden_2delaag{};
  netwerk_teksten coden_2delaag_voedingvan{};
  netwerk_getallen coden_2delaag_gridregel{};
  netwerk_getallen coden_2delaag_paramset{};
  int coden_2delaag_aantal{};
  int codenr_2delaag{};
  netwerk_posities codenr_2delaag_sline_x_source{};
  netwerk_posities codenr_2delaag_sline_y_source{};
  netwerk_posities codenr_2delaag_sline_x_dest{};
  netwerk_posities codenr_2delaag_sline_y_dest{};
  bool er_is_een_tweede_laag{};
  bool kast_te_berekenen_is_laag0{};
  bool kast_te_berekenen_is_laag1{};
  bool kast_te_berekenen_is_laag2{};
  bool allekasten{};
  bool keuze_was_allekasten{};
  int aantal_lagen{};  // from the defaults file
};

// Lighting-calculation input (verlichting_gegevens).
struct lijst76 {
  QString omschrijving{};
  QString omschrijving_armatuur{};
  int lengte{};              // room length
  int breedte{};             // room width
  int hoogtevloerplafond{};  // floor-to-ceiling height
  int hoogtewerkvlak{};      // working-plane height
  int ophangafstand{};       // suspension distance
  int gewenstelux{};         // required illuminance [lx]
  double lampvermogen{};
  int LichtstroomperWatt{};
  double verouderingsfaktor{};
  double armatuurrendement{};
  bool goedereflectie{};
  bool slechtereflectie{};
  int lichtspreiding{};
};

// SIL-calculation components and their failure figures (sil_gegevens).
struct lijst81 {
  QString component1{}, component2{}, component3{}, component4{};
  QString component5{}, component6{}, component7{}, component8{};
  QString component11{}, component21{}, component31{}, component41{};
  QString component51{}, component61{}, component71{}, component81{};
  double fk1{}, fk2{}, fk3{}, fk4{}, fk5{}, fk6{}, fk7{}, fk8{};
  double fk11{}, fk21{}, fk31{}, fk41{}, fk51{}, fk61{}, fk71{}, fk81{};
  int c{}, f{}, p{}, w{};  // risk-graph parameters
  bool simpel{};
  int redundant{};
};

// Drawing data of the cable list (kabellijst_tekening); nothing reads or writes it.
constexpr int kabellijst_max_regels = 2000;
struct lijst82 {
  int volgnr_aantal{};
  std::array<QString, kabellijst_max_regels + 1> tagnr{};     // [1..2000]
  std::array<QString, kabellijst_max_regels + 1> kastcode{};  // [1..2000]
  std::array<int, kabellijst_max_regels + 1> hoogte{};
  std::array<double, kabellijst_max_regels + 1> kw{};
  std::array<double, kabellijst_max_regels + 1> zekering{};
  std::array<bool, kabellijst_max_regels + 1> reedsgetekend{};
};
