#pragma once
// Settings and values of the whole project that many parts read: engine constants and prices from the
// defaults file (several reconciled with the registry), project values kept in the project file, and
// the state of the calculation form and the run. All exist from start to exit; the start-up
// initialisation gives them their values.
#include <QString>
#include <array>

// --- Engine constants (defaults file) -------------------------------------------------------------
extern double nom_stroom_min;               // lowest accepted design current [A]
extern double nom_stroom_max;               // highest accepted design current [A]
extern double factor_grond_intermitterend;  // derating for intermittent load in the ground
extern double grondweerstand_default;       // default soil thermal resistivity [K.m/W]
extern int buitenkanttemp_grens;            // outer-surface limit of ground cables (soil drying) [°C]
extern int max_adertemp_info;               // core temperature quoted in the core-temperature information
extern int bedrijfstemp_param;              // coefficient of the surface temperature
extern double factor_korterelevensduur;     // factor on the table current for a shorter or longer life
extern double levensduur_factor;            // factor on the maximum core temperature for a shorter life
extern int levensduur_referentietemp;       // reference temperature of the cable-life calculation [°C]
extern double rho_cu;                       // resistivity of copper [ohm.mm2/m]
extern double alpha_cu;                     // temperature coefficient of copper [1/K]
extern double rho_al;                       // resistivity of aluminium [ohm.mm2/m]
extern double alpha_al;                     // temperature coefficient of aluminium [1/K]
extern int legfactor_procent_klein;         // laying-factor percentage below 16.001 mm2
extern int legfactor_procent_groot;         // laying-factor percentage from 16.001 mm2
extern double kontaktweerstand;             // contact resistance per connection [ohm]
extern int lusimpedantie_tolerantie;        // widening of the loop impedances [%]
extern int kortsluitlengte_factor;          // multiplier of the motor term in the peak currents
extern double max_kortsluitvermogen_trafomodule;  // largest accepted supply short-circuit current [kA]
extern double Imax_bij_magnvertraagd;             // multiple used for breakers with delayed magnetic trip
// Voltage below which the short-circuit sizing is skipped with extra supply cables or in the network
// module [V]; both names are the same value.
extern int spanningsgrens_kortsluiting;
extern int& doorsnede_grens_kortsluiting;
extern double dc_factor_1;  // DC correction of the magnetic release of breakers below 63 A
extern double dc_factor_2;  // the same from 63 A
extern double dc_factor_3;  // DC correction of the thermal release
extern int frequentie_min;  // lowest frequency treated as 50/60 Hz for protective devices [Hz]
extern int frequentie_max;  // highest such frequency [Hz]
extern double harmonische_3, harmonische_5, harmonische_7, harmonische_9, harmonische_11;  // shares [%]
extern double
    temperatuurfactor_beveiliging_a;  // change of the thermal trip current per °C above calibration [%]
extern double temperatuurfactor_beveiliging_b;  // factor for uncompensated breakers side by side
extern double aanloopstroom_factor;             // starting current as a multiple of In on a DC supply
extern double kortsluit_doorsnede_factor;       // size correction of the conductor heat capacity
extern double tabelstroom_procent;              // percentage on the table current of the types that need it
extern double aanloopstroom_default;            // starting-current ratio when a circuit gives none
extern double aanlooptijd_default;              // starting time when a circuit gives none [s]
extern double factor_afscherming_al;            // screen factor for aluminium conductors
extern double factor_afscherming_anders;        // screen factor for other conductor materials
extern int
    keuze_drie_twee_fasen_kortsluiting;     // 0 program decides, 1 phase-neutral/earth, 2 two phases, 3 three
extern bool weerstand_corrigeren_iec60228;  // correct conductor resistances to IEC 60228
extern double factor_I2;                    // conventional tripping factor I2/Iz (1.45, or 1.25)
extern double conventionele_tijd;           // conventional time by country (3600 or 10000) [s]
extern int referentietemp_lucht;            // ambient temperature of the current tables in air [°C]
extern int referentietemp_grond;            // the same in the ground [°C]
// Back-feed of motors as a multiple of the load's rated current; both names are the same value.
extern double terugwerking_factor;
extern double& terugwerkingsfactor;
extern bool limiet_in_kortsluitlengte;  // the limit counts in the short-circuit length
// The generator circuits take the voltage of the HV cable rather than the network voltage.
extern bool generatoren_op_hs_spanning;

// --- Supply impedance from the transformer module [ohm]; the _b pair for maximum currents --------
extern double voeding_R, voeding_X, voeding_R_b, voeding_X_b;

// --- Prices and economics (defaults file, replaced from the registry) -----------------------------
extern double kwh_tarief;                             // energy price per kWh
extern double prijsmontageuur;                        // mounting price per hour
extern int prijskorting;                              // cable price correction [%]
extern QString koperprijs_link_1, koperprijs_link_2;  // web pages of the copper and aluminium prices
extern double prijs_kg_cu, prijs_kg_al, prijs_kg_p;   // price per kg of copper, aluminium, plastic
extern double kapitalisatie_kabelprijs, kapitalisatie_uurprijs, kapitalisatie_energie;  // yearly [%]
extern double co2_kg_per_kwh;
extern double eco_dumax;          // upper end of the economic-sizing search [%]
extern double eco_dumax_default;  // its default [%]

// --- Project values kept in the project file --------------------------------------------------------
extern bool projectvlag_a, projectvlag_b, projectvlag_c, projectvlag_d, projectvlag_e, projectvlag_g,
    projectvlag_h, projectvlag_i, projectvlag_j, projectvlag_k, projectvlag_l, projectvlag_m, projectvlag_n,
    projectvlag_o, projectvlag_p, projectvlag_q, projectvlag_s;
extern int projectwaarde_a, projectwaarde_b, projectwaarde_c;
extern double projectwaarde_d;
extern int doorsnedetabel_mm2_1, doorsnedetabel_mm2_2, doorsnedetabel_mm2_3, doorsnedetabel_mm2_4,
    doorsnedetabel_mm2_5, doorsnedetabel_mm2_6, doorsnedetabel_mm2_7, doorsnedetabel_mm2_8;
extern bool selectiviteit_afdrukken;   // print the selectivity part of the report
extern bool kastventilatie_afdrukken;  // print the cabinet calculation (cleared by a new calculation)
extern bool usertypen_gewijzigd;       // a user cable construction or device has been stored
extern int kastbedrading;              // panel wiring set by the application wizard; 0 asks
extern int gekozen_toepassing;         // application last applied by the application wizard (0 normal)
extern int huidig_scherm;  // screen a recalculation re-runs: 0 none, 1 calculation form, 12..14, 99
// Values of a frequency-converter circuit written by the run; a and b add to the capacitive current.
extern double fo_capacitieve_stroom_a, fo_capacitieve_stroom_b, fo_waarde_c, fo_waarde_d;
extern int kabellijst_vlag;

// --- Calculation form ----------------------------------------------------------------------------
extern int tweederoute_modus;           // module number for the second-route dialog
extern bool legwijze_wizard_toegepast;  // the laying wizard was applied
extern bool hints_aan;                  // field hints are shown

// Colours from the defaults file.
extern int kleur_invoer_accent, kleur_invoer_accent_font;  // highlighted input and result fields
extern int kleur_tweede_route,
    kleur_tweede_route_font;  // fields whose role can switch; second-route controls
extern int resultaatveld_kleur, resultaatveld_fontkleur;  // result fields

// --- Temporary copies of characteristic files, deleted at exit -------------------------------------
constexpr int tijdelijke_bestanden_max = 2000;
extern std::array<QString, tijdelijke_bestanden_max + 1>& tijdelijke_bestanden;  // [1..2000]
extern int tijdelijke_bestanden_aantal;
