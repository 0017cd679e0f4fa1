#pragma once
// The whole project lives in global records that exist from start to exit. A circuit is held as a
// circuit block: one circuit record, two cable records (route 1 and route 2) and two device records
// (the device and the device in series). Every module owns named blocks or tables of blocks; the
// engine works on one block passed by reference.
//
// Tables keep their bounds: a table declared [1..N] has N + 1 rows with index 0 unused, [0..N] is
// used from 0. The tables live from program start to the end; the setters walk them in place.
// Everything here is used from the user-interface thread.
#include <QString>
#include <array>
#include <type_traits>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/meldingvlaggen.h"
#include "model/moduledata.h"
#include "model/rijtabel.h"
#include "model/tekstceltabel.h"

// Module numbers (modulenummer): where a record or a message belongs.
constexpr int module_enkele_kabel = 1;
constexpr int module_dc_stamkabel = 2;
constexpr int module_trafo = 3;
constexpr int module_stamkabel = 4;
constexpr int module_netwerk = 5;
constexpr int module_kabellijst = 51;
constexpr int module_netwerk_2 = 52;
constexpr int module_ventilatie = 6;
constexpr int module_sil = 71;
constexpr int module_verlichting = 72;
constexpr int module_pv = 8;
constexpr int module_vlamboog = 17;

// Part numbers (deelnummer) of the single-cable module named in several places.
constexpr int deel_circuit = 0;
constexpr int deel_voorbeveiliging = 11;
constexpr int deel_grafiek = 13;
constexpr int deel_extrakabel_1 = 1401;  // 1401..1403: extra supply cables 1..3

// Table sizes.
constexpr int aantal_generatoren_max = 6;       // generator cables [1..6]
constexpr int stamkabel_max = 2000;             // trunk cables [0..2000]
constexpr int verdeelnet_max = 2000;            // network rows [1..2000]
constexpr int pv_reserve_max = 4;               // PV reserve records [1..4]
constexpr int verdeelnet_tabel_a_breedte = 60;  // text cells per network row
constexpr int verdeelnet_tabel_b_breedte = 120;
constexpr int verdeelnet_tabel_c_breedte = 80;

// The tables of 2001 circuit records or trunk cables are row tables: an untouched row reads as its
// default and costs no memory (see rijtabel.h). Small elements stay plain arrays.
template <class T, int N>
using grote_tabel = std::conditional_t<(sizeof(T) > 256), rijtabel<T, N>, std::array<T, N + 1>>;

template <class T>
using tabel_1_6 = std::array<T, aantal_generatoren_max + 1>;  // [1..6]
template <class T>
using tabel_0_2000 = grote_tabel<T, stamkabel_max>;  // [0..2000]
template <class T>
using tabel_1_2000 = grote_tabel<T, verdeelnet_max>;  // [1..2000], index 0 unused
template <class T>
using tabel_1_4 = std::array<T, pv_reserve_max + 1>;  // [1..4]

// --- Single-cable module -------------------------------------------------------------------------
// The circuit being calculated, edited by the calculation form (undo page 1).
extern lijst1& enkel_circuit;
extern lijst2& enkel_kabel;
extern lijst2& enkel_kabel_route2;
extern lijst5& enkel_veiligheid;
extern lijst5& enkel_veiligheid_serie;
// The upstream (back-up) protection, part 11; its device is used for selectivity.
extern lijst1& voorbeveiliging_circuit;
extern lijst2& voorbeveiliging_kabel;
extern lijst2& voorbeveiliging_kabel_route2;
extern lijst5& voorbeveiliging;
extern lijst5& voorbeveiliging_serie;
// The cable in front of a frequency converter in pair mode (circuit code 42).
extern lijst1& fo_voor_circuit;
extern lijst2& kabel_voor_FO;
extern lijst2& kabel_voor_FO_route2;
extern lijst5& fo_voor_veiligheid;
// The cable behind the frequency converter (circuit code 40).
extern lijst1& fo_achter_circuit;
extern lijst2& kabel_achter_FO;
extern lijst2& kabel_achter_FO_route2;
extern lijst5& fo_achter_veiligheid;
// The previous cable and device, for the buttons that return to them (not saved).
extern lijst2& kabel_vorig;
extern lijst2& kabel_vorig_route2;
extern lijst5& veiligheid_vorig;

// --- Transformer module --------------------------------------------------------------------------
extern lijst1& trafo_hs_circuit;  // HV cable (3, 31)
extern lijst2& trafo_hs_kabel;
extern lijst2& trafo_hs_kabel_route2;
extern lijst5& trafo_hs_veiligheid;
extern lijst5& trafo_hs_veiligheid_serie;
extern lijst1& trafo_circuit;  // transformer cable (3, 32); holds the data the transformer link uses
extern lijst2& trafo_kabel;
extern lijst2& trafo_kabel_route2;
extern lijst5& trafo_veiligheid;
extern lijst5& trafo_veiligheid_serie;
extern tabel_1_6<lijst1>& generator_circuits;  // generator cables 1..6 (parts 331..336)
extern tabel_1_6<lijst2>& generator_kabels;
extern tabel_1_6<lijst2>& generator_kabels_route2;
extern tabel_1_6<lijst5>& generator_veiligheden;
extern tabel_1_6<lijst5>& generator_veiligheden_serie;
extern lijst1& trafo_werk_circuit;  // working block of undo page 31
extern lijst2& trafo_werk_kabel;
extern lijst2& trafo_werk_kabel_route2;
extern lijst5& trafo_werk_veiligheid;
extern lijst5& trafo_werk_veiligheid_serie;
extern lijst1& trafo_reserve_circuit;  // reached only by the defaults and the setters
extern lijst2& trafo_reserve_kabel;
extern lijst2& trafo_reserve_kabel_route2;
extern lijst5& trafo_reserve_veiligheid;
extern lijst5& trafo_reserve_veiligheid_2;  // spare, given the default extra cables only

// --- Trunk-cable module --------------------------------------------------------------------------
// Blocks 40 and 41 of trunk cable i; saved for each i whose stamkabels[i].sub_kw[0] exceeds 1e-4.
extern tabel_0_2000<lijst1>& stamkabel_blok40_circuits;
extern tabel_0_2000<lijst2>& stamkabel_blok40_kabels;
extern tabel_0_2000<lijst2>& stamkabel_blok40_kabels_route2;
extern tabel_0_2000<lijst5>& stamkabel_blok40_veiligheden;
extern tabel_0_2000<lijst5>& stamkabel_blok40_veiligheden_serie;
extern tabel_0_2000<lijst1>& stamkabel_blok41_circuits;
extern tabel_0_2000<lijst2>& stamkabel_blok41_kabels;
extern tabel_0_2000<lijst2>& stamkabel_blok41_kabels_route2;
extern tabel_0_2000<lijst5>& stamkabel_blok41_veiligheden;
extern tabel_0_2000<lijst5>& stamkabel_blok41_veiligheden_serie;
extern tabel_0_2000<lijst41>& stamkabels;  // per trunk cable its segments and branches
extern int stamkabel_nr;                   // current trunk cable 0..2000

// --- Network module ------------------------------------------------------------------------------
extern lijst1& verdeelnet_voeding_circuit;  // supply cable (5, 50)
extern lijst2& verdeelnet_voeding_kabel;
extern lijst2& verdeelnet_voeding_kabel_route2;
extern lijst5& verdeelnet_voeding_veiligheid;
extern lijst5& verdeelnet_voeding_veiligheid_serie;
// One block per row of the network table; saved for each row whose name is not empty.
extern tabel_1_2000<lijst1>& verdeelnet_circuits;
extern tabel_1_2000<lijst2>& verdeelnet_kabels;
extern tabel_1_2000<lijst2>& verdeelnet_kabels_route2;
extern tabel_1_2000<lijst5>& verdeelnet_veiligheden;
extern tabel_1_2000<lijst5>& verdeelnet_veiligheden_serie;
extern tabel_1_2000<QString>& verdeelnet_namen;
extern lijst1& verdeelnet_werk_circuit;  // working block of undo page 51
extern lijst2& verdeelnet_werk_kabel;
extern lijst2& verdeelnet_werk_kabel_route2;
extern lijst5& verdeelnet_werk_veiligheid;
extern lijst5& verdeelnet_werk_veiligheid_serie;
extern lijst1& verdeelnet_reserve_circuit;  // reached only by the defaults and the setters
extern lijst2& verdeelnet_reserve_kabel;
extern lijst2& verdeelnet_reserve_kabel_2;
extern lijst5& verdeelnet_reserve_veiligheid;
// Text cells of the network table, rows 1..2000, stored row by row: cell (r, c) is element
// (r - 1) * width + (c - 1). Only written cells take memory (tekstceltabel.h).
extern tekstceltabel<verdeelnet_max * verdeelnet_tabel_a_breedte> verdeelnet_tabel_a;
extern tekstceltabel<verdeelnet_max * verdeelnet_tabel_b_breedte> verdeelnet_tabel_b;
extern tekstceltabel<verdeelnet_max * verdeelnet_tabel_c_breedte> verdeelnet_tabel_c;
extern lijst55& netwerk_structuur;

// --- Cable list (older files) ---------------------------------------------------------------------
extern tabel_1_2000<lijst2>& kabellijst_kabels;
extern tabel_1_2000<lijst5>& kabellijst_veiligheden;
extern lijst82& kabellijst_tekening;

// --- PV-array module -----------------------------------------------------------------------------
extern lijst1& pv_blok80_circuit;  // (8, 80)
extern lijst2& pv_blok80_kabel;
extern lijst2& pv_blok80_kabel_route2;
extern lijst5& pv_blok80_veiligheid;
extern lijst5& pv_blok80_veiligheid_serie;
extern lijst1& pv_blok81_circuit;  // (8, 81)
extern lijst2& pv_blok81_kabel;
extern lijst2& pv_blok81_kabel_route2;
extern lijst5& pv_blok81_veiligheid;
extern lijst5& pv_blok81_veiligheid_serie;
extern lijst1& pv_werk_circuit;  // working block of undo page 81
extern lijst2& pv_werk_kabel;
extern lijst2& pv_werk_kabel_route2;
extern lijst5& pv_werk_veiligheid;
extern tabel_1_4<lijst1>& pv_reserve_circuits;
extern tabel_1_4<lijst2>& pv_reserve_kabels;
extern tabel_1_4<lijst5>& pv_reserve_veiligheden;  // reached by the time setters only

// --- Tools, lighting, SIL ---------------------------------------------------------------------------
extern lijst1& omrekentool_circuit;  // scratch record of the kW/kVA/current converter
extern lijst76& verlichting_gegevens;
extern lijst81& sil_gegevens;

// --- Segment tables and older files ----------------------------------------------------------------
// Only given defaults; the size-system and standard setters include their cable records.
extern tabel_0_2000<lijst1>& reserve_segment_circuits_1;
extern tabel_0_2000<lijst1>& reserve_segment_circuits_2;
extern tabel_0_2000<lijst2>& reserve_segment_kabels_1;
extern tabel_0_2000<lijst2>& reserve_segment_kabels_1_route2;
extern tabel_0_2000<lijst2>& reserve_segment_kabels_2;
extern tabel_0_2000<lijst2>& reserve_segment_kabels_2_route2;
extern tabel_0_2000<lijst5>& reserve_segment_veiligheden_1;
extern tabel_0_2000<lijst5>& reserve_segment_veiligheden_1_serie;
extern tabel_0_2000<lijst5>& reserve_segment_veiligheden_2;
extern tabel_0_2000<lijst5>& reserve_segment_veiligheden_2_serie;
// Filled only by the readers of old project-file formats and their after-load conversion.
extern tabel_0_2000<lijst1>& oud_circuits;
extern tabel_0_2000<lijst2>& oud_kabels;
extern tabel_0_2000<lijst2>& oud_kabels_route2;
extern tabel_0_2000<lijst5>& oud_veiligheden;
extern tabel_0_2000<lijst5>& oud_veiligheden_serie;

// Puts every record and table above back as it was built at program start (all zero, false and
// empty): the start of every New and of every Load, so that nothing of the project before survives
// in a field the defaults or a project file do not name. The tables' row records are released, so a
// reference to a table row does not outlive it.
void wis_alle_modulerecords();

// --- Shared flags and values --------------------------------------------------------------------
extern bool invoer_actief;           // the calculation form's input handlers act only while true
extern int berekeningsfout;          // 0 at the start of a run, 1 after an aborted run
extern int kabel_parallel_max;       // largest parallel cable count the sizing may choose
extern int veiligheid_parallel_max;  // largest parallel device count
extern int advancedmode;             // display mode of the input forms 0, 1 or 2
extern int tochgrijs;                // not 0: every input form gets the plain colour
extern int berekening_gedaan;        // 1 once a calculation has run
extern int gids_actief;              // 1 while the step-by-step guide runs
extern int fo_kabeldeel;             // converter pair shown: 0 none, 1 cable in front, 2 behind
extern double stepup_grens;          // step-up rating from which a step-up counts as present

// Kind of the current calculation (zet_module_vlaggen).
extern bool soort_module_1, soort_module_3, soort_module_4, soort_module_5, soort_module_6, soort_module_7,
    soort_module_8, soort_module_84;

// Transformer link: a module's supply taken from the transformer calculation.
extern bool trafo_gekoppeld_enkel;
extern bool trafo_gekoppeld_verdeelnet;
extern tabel_0_2000<bool>& trafo_gekoppeld_stamkabel;
extern int trafo_koppeling_aan;  // 1: the transformer calculation is on (saved with the project)

// --- Input-form colours (from the defaults file) -------------------------------------------------
extern int kleur_invulform_algemeen;     // general settings
extern int kleur_invulform_voeding;      // supply and basic data
extern int kleur_invulform_kabel;        // cable construction
extern int kleur_invulform_legwijze;     // laying method
extern int kleur_invulform_omgeving;     // environment
extern int kleur_invulform_veiligheid;   // protective device
extern int kleur_invulform_veiligheid2;  // second protective-device kind
extern int kleur_invulform_8;            // kind 8
extern int kleur_invulform_eenvoudig;    // plain colour of every form in the simple display

// Colour of an input panel of the given kind (0 general, 1 supply, 5 and 51 device, 8, 21 cable,
// 22 laying, 23 environment, 52 second device kind) on a form of the module. An unknown kind is
// reported and answers 999.
int geef_invulform_kleur(int modulenummer, int soort);

// --- Small routines -------------------------------------------------------------------------------

// Applies the screen texts of the current language (0 Dutch, 1 English, 2 German; others nothing).
// The screen-text layer installs its three procedures at start-up; the factor is passed on.
using SchermtekstProcedure = void (*)(double factor);
void installeer_schermteksten(SchermtekstProcedure nl, SchermtekstProcedure en, SchermtekstProcedure de);
void zet_schermteksten_taal(double factor);

// An index below 0 or above 5 becomes 1 (language indexes read from a file).
void check_index_0_tot_5(int& index);

// "first,second,third" with empty parts left out (empty when first is empty); every character
// other than A..Z, a..z, 0..9, "&", blank, ",", "-", "<", ">" and "_" becomes a blank.
QString voeg_teksten_samen(const QString& eerste, const QString& tweede, const QString& derde);

// Aligns the generator device records after the defaults: reset step-up parts, devices 2..6 and the
// six series devices become copies of generator device 1 (devices 2..6 keep their own step-up).
void zet_default_stepups();

// generator_kabels [2..6] and generator_kabels_route2 [2..6] become copies of generator_kabels [1].
void kopieer_default_kabels();
