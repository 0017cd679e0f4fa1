#pragma once
// Parameter blocks of the project: the calculation parameters, the inputs of the tools (cabinet and
// transformer-room ventilation, air change, lighting, arc flash) and the project blocks that are only
// given defaults and kept in the project file. The defaults file fills them at every New and Load;
// the project file writes and reads them.
//
// Many fields have no role beyond being carried from the defaults file into the project file and back.
// Those are named veld_N, where N is the field's place in the record's layout (an array counts as one
// field); fields with a role carry its name and their place in a comment. Keep the declared order: the
// places are the numbers the older project-file readers use.
#include <array>
#include <cstdint>

// Generators of the transformer module [1..6].
constexpr int rekenparameters_generatoren = 6;

// Calculation parameters (rekenparameters), 74 fields in layout order.
struct Rekenparameters {
  int veld_1{};
  int veld_2{};
  bool veld_3{};
  double spanningsfactor_c_max{};     // 4: voltage factor c for maximum currents (IEC 60909-0)
  double spanningsfactor_c_min_ls{};  // 5: c for minimum currents up to 1001 V
  double spanningsfactor_c_min_hs{};  // 6: c for minimum currents above 1001 V
  int veld_7{};
  int veld_8{};
  double netvermogen_max{};    // 9: short-circuit power of the incoming HV supply [VA]
  double trafo_grootte_kva{};  // 10: transformer of the transformer module [kVA]
  bool veld_11{};
  double trafo_uk_procent{};        // 12: short-circuit voltage of that transformer [%]
  double veld_13{};                 // 13: fifth value of its line in the transformer data
  double trafo_kortsluitverlies{};  // 14: load losses [W]
  double trafo_nullastverlies{};    // 15: no-load losses [W]
  int veld_16{};
  // 17: the transformer module's short-circuit calculation divides the nominal voltage by
  // 0.95 / (1 + 0.6 x trafo_reactantie_xt)
  bool impedantiekorrektie{};
  int veld_18{};
  std::array<int, rekenparameters_generatoren + 1> generator_kva{};  // 19: generator sizes [kVA] [1..6]
  std::array<bool, rekenparameters_generatoren + 1> veld_20{};       // [1..6]
  double veld_21{};
  bool veld_22{};
  bool generatoren_op_hs{};                                     // 23: generators on the HV side
  std::array<bool, rekenparameters_generatoren + 1> veld_24{};  // [1..6]
  int aantal_generatoren{};                                     // 25
  double veld_26{};
  int aantal_beveiligingstoestellen{};  // 27: protective devices of the transformer module
  bool veld_28{};
  bool veld_29{};
  double veld_30{};
  double trafo_reactantie_xt{};  // 31: relative reactance of the transformer [p.u.]
  int veld_32{};
  int trafo_soort{};          // 33: 1 oil-filled, otherwise cast resin
  int trafo_stappen_hoger{};  // 34: rating steps above the needed transformer size
  double veld_35{};
  double veld_36{};
  int veld_37{};
  double veld_38{};  // a power factor (0.9 when the module has generators)
  double veld_39{};
  double veld_40{};
  double veld_41{};
  double veld_42{};
  int veld_43{};  // copy of veld_44
  int veld_44{};
  int veld_45{};  // veld_46 rounded
  double veld_46{};
  double veld_47{};
  double veld_48{};
  double veld_49{};
  double veld_50{};                   // only cleared
  bool generatoren_niet_meetellen{};  // 51: the generators add nothing to the short-circuit heating run
  bool trafobeveiliging_tonen{};      // 52: the time-current graph shows the transformer protection
  bool veld_53{}, veld_54{}, veld_55{}, veld_56{}, veld_57{}, veld_58{}, veld_59{}, veld_60{}, veld_61{},
      veld_62{}, veld_63{}, veld_64{}, veld_65{}, veld_66{}, veld_67{}, veld_68{}, veld_69{}, veld_70{},
      veld_71{}, veld_72{}, veld_73{}, veld_74{};
};

// Cabinet ventilation (kastventilatie): all fields are kept in the project file but the result.
struct Kastventilatie {
  double diepte{};              // cabinet depth [m]
  double lengte{};              // cabinet length (front width) [m]
  double hoogte{};              // cabinet height [m]
  int kasttemp{};               // highest air temperature inside [°C]
  int schakelruimtetemp{};      // highest temperature of the switch room [°C]
  int buitentemp{};             // highest outside temperature [°C]
  bool luchtdirectvanbuiten{};  // cooling air drawn from outside the building
  int aantal_computer{};
  int aantal_ACsupply{};
  int amp_ACsupply{};       // [A]
  int spanning_ACsupply{};  // [V]
  int aantal_DCsupply{};
  int amp_DCsupply{};                                          // [A]
  int spanning_DCsupply{};                                     // [V]
  int aantal_contactor3w{};                                    // motor starters up to 7.5 kW
  int aantal_contactor6w{};                                    // up to 30 kW
  int aantal_contactor10w{};                                   // up to 90 kW
  int aantal_contactor16w{};                                   // up to 160 kW
  int aantal_FO1{}, aantal_FO2{}, aantal_FO3{}, aantal_FO4{};  // frequency converters per group
  double kWas_FO1{}, kWas_FO2{}, kWas_FO3{}, kWas_FO4{};       // shaft power per converter [kW]
  bool signaallamp{};
  bool zonneinstraling{};
  int aantal_hulprelais{};
  int aantal_stuurstroomautomaten_1f{};
  int aantal_stuurstroomautomaten_3f{};
  int apartberekend{};  // losses calculated separately [W]
  int gelijktijdig{};   // simultaneity [%]
  bool voorkant{}, achterkant{}, linkerkant{}, rechterkant{}, bovenkant{}, onderkant{};  // face free
  int materiaal{};       // 1 coated steel, 2 blank steel, 3 aluminium, 4 plastic
  int hoogtebovenzee{};  // altitude [m]
  bool interneflow{};
  bool externeflow{};
  int kleurdiepte{};          // 40 white .. 100 black [%]
  int werkelijkeflow{};       // installed forced air flow [m3/h]
  int berekend_asvermogen{};  // result: fan shaft power [W]
};

// Transformer-room ventilation (trafoventilatie).
struct Trafoventilatie {
  int transformersize{};     // [kVA]
  int trafo_type{};          // 1 oil-filled, 2 cast resin
  int voltage{};             // [kV]
  double glasopp{};          // glass area on the sunny side [m2]
  double muuropp{};          // wall area on the sunny side [m2]
  double platdak{};          // flat roof [m2]
  double extrawarmtebron{};  // further heat source [kW]; not in the project file
  int afstandroosters{};     // height between inlet and outlet grille [cm]
  int roosterrendement{};    // free passage of the grilles [%]
  int airtemp{};             // inlet air [°C]
  int maxtemp{};             // highest room temperature [°C]
};

// Air change of a room (verversdebiet).
struct Verversdebiet {
  int ventilatievoud{};  // air changes per hour [1/h]
  int hoogte{};          // [cm]
  int breedte{};         // [cm]
  int lengte{};          // [cm]
};

// Lighting parameters (verlichting_parameters): the design power of a lighting circuit is
// load x veld_5 / veld_4 / veld_8 / veld_9; the other fields are only carried.
struct VerlichtingParameters {
  double veld_1{};
  double veld_2{};
  bool veld_3{};
  double veld_4{}, veld_5{}, veld_6{}, veld_7{}, veld_8{}, veld_9{}, veld_10{}, veld_11{}, veld_12{};
};

// One location of the arc-flash calculation: [1] at the protective device, [2] at the cable end.
// Per-configuration fields [0..3].
struct vlamboog_locatie {
  int werkafstand{};                       // working distance [cm]
  double afschakeltijd{};                  // arc duration [s]
  double kortsluitstroom{};                // bolted-fault current [A]
  std::array<int, 4> gap{};                // electrode gap [mm]
  std::array<double, 4> energie_NFPA{};    // incident energy, NFPA 70E annex D [J/cm2]
  std::array<double, 4> energie_IEEE{};    // incident energy, IEEE 1584 [J/cm2]
  std::array<int, 4> risico{};             // hazard category 0..5
  std::array<double, 4> vlamboogstroom{};  // arcing current [A]
  std::array<int, 4> veiligeafstand{};     // arc-flash boundary [cm]
  bool printen{};                          // element 1 only: print with the report
};

// Project blocks: values without use beyond the project file.
struct ProjectblokA {
  std::array<double, 13> veld_1{};  // [1..12]
  std::array<int, 13> veld_2{};     // [1..12]
};
struct ProjectblokB {
  int veld_1{};
  bool veld_2{};
};
struct ProjectblokC {
  double veld_1{};
  double veld_2{};
  double veld_3{};  // in no project file
  int veld_4{}, veld_5{}, veld_6{}, veld_7{}, veld_8{}, veld_9{}, veld_10{}, veld_11{};
  double veld_12{}, veld_13{}, veld_14{}, veld_15{};
};
struct ProjectblokD {
  int veld_1{};
  double veld_2{};
  double veld_3{};
  std::uint8_t veld_4{};  // 1, 2 or 3
  double veld_5{}, veld_6{}, veld_7{};
  int veld_8{};
  int veld_9{};
};
struct ProjectblokE {
  double veld_1{};
  double veld_2{};
};
// PV-array parameters (projectblok_f). The defaults file gives every entry of a table one value.
constexpr int pv_tabel_lengte = 36;
struct ProjectblokF {
  int veld_1{};  // panels in series per string
  double veld_2{};
  double veld_3{};
  double veld_4{};
  std::array<std::array<double, pv_tabel_lengte + 1>, 3> veld_5{};  // [1..2][1..36]
  std::array<std::array<double, pv_tabel_lengte + 1>, 3> veld_6{};  // [1..2][1..36]
  bool veld_7{}, veld_8{}, veld_9{}, veld_10{};
  double veld_11{};                                // divisor of the string voltage, at least 0.1
  std::array<int, pv_tabel_lengte + 1> veld_12{};  // [1..36] voltage per panel [V]
  int veld_13{}, veld_14{}, veld_15{};
  bool veld_16{};
  double veld_17{};
};

extern Rekenparameters rekenparameters;
extern Kastventilatie kastventilatie;
extern Trafoventilatie trafoventilatie;
extern Verversdebiet verversdebiet;
extern VerlichtingParameters verlichting_parameters;
extern std::array<vlamboog_locatie, 3> vlamboog_gegevens;  // [1..2]
extern ProjectblokA projectblok_a;
extern ProjectblokB projectblok_b;
extern ProjectblokC projectblok_c;
extern ProjectblokD projectblok_d;
extern ProjectblokE projectblok_e;
extern ProjectblokF projectblok_f;

// The start values of a new calculation of the blocks a, c, d and e (the defaults file has none).
void zet_projectblok_a_start();
void zet_projectblokken_cde_start();
