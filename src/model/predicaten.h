#pragma once
// The named tests over the records: every test of a circuit code, earthing system, cable construction or
// disconnection rule goes through these, so that a code's meaning lives in one place. Also a few small
// checks and defaults over the records that the data-model routines need.
#include <QAnyStringView>
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Repairs a voltage below 1 V (the texts are only decoded then): reports it, takes the registry value
// "Voltage_LS" (400 V, written back, when that is missing or unusable) and reports the voltage set. Only
// the variable passed changes.
void check_spanning_niet_nul(int foutnr, int plaatsnr, int& spanning, QAnyStringView tekst_nl,
                             QAnyStringView tekst_en, QAnyStringView tekst_de);
// The same for the voltage of a circuit record: with the 400 V fallback the record also becomes a
// three-phase AC circuit, since 400 V is a line voltage.
void check_spanning_niet_nul(int foutnr, int plaatsnr, lijst1& circuit, QAnyStringView tekst_nl,
                             QAnyStringView tekst_en, QAnyStringView tekst_de);

// Default screen code: 1 in the Netherlands (land_index 0), 2 elsewhere.
void geef_afscherming_default(int& afscherming);
// The default screen on the cable; the screen then serves as protective conductor (aarde 0).
void zet_afscherming_default(lijst2& kabel);

// --- Cable record ---------------------------------------------------------------------------------
// Circuit integrity in a fire: is_fb from 30 minutes on; 99 means not applicable.
bool is_kabel_functiebehoud(const lijst2& kabel);
bool is_kabel_afgeschermd(const lijst2& kabel);
bool is_kabel_gearmeerd(const lijst2& kabel);         // armour kind 1 or 2
bool is_kabel_gearmeerd_2(const lijst2& kabel);       // armour kind 2
bool is_flexibel_klasse_1_of_2(const lijst2& kabel);  // flexibel 1, 2 or 21
bool is_flexibel_klasse_5_of_6(int flexibel);
// A medium-voltage construction (extra insulation) on a circuit of 2500 V or more.
bool is_middenspanning(const lijst1& circuit, const lijst2& kabel);
bool is_kortere_levensduur(const lijst2& kabel);
bool is_kontinue_maximaal(const lijst2& kabel);
bool is_kortere_levensduur_of_continu(const lijst2& kabel);
// Route 1 in the ground, or a second route in the ground.
bool is_grondkabel(const lijst2& route1, const lijst2& route2);

// The five laying flags of a cable; route 2 is read from enkel_kabel_route2 whatever record is passed.
void geef_legwijze_vlaggen(const lijst2& kabel, bool& grond, bool& grond_r1, bool& niet_grond_r1,
                           bool& grond_r2, bool& niet_grond_r2);

// Parallel cables counted in the bunch (2) or not (0); both clear the correction flag.
void zet_parallel_meetellen_2(lijst2& kabel);
void wis_parallel_meetellen(lijst2& kabel);

// --- Cable type in the catalogue (materials compared in capitals) ----------------------------------
// The conductor is copper ("CU" or "CU GRAFEEN"); a sequence number outside 1..2000 is no copper.
bool is_kern_koper(int kabeltype_volgnr);
bool is_kern_aluminium(const lijst2& kabel);
bool is_afscherming_koper_of_cual(const lijst2& kabel);
bool is_afscherming_aluminium(const lijst2& kabel);
// `materiaal` (of an earth or neutral conductor) is the other of copper and aluminium than the conductor
// of cable type `kabeltype_volgnr`: that conductor then has its own metal's values, not the core's.
bool is_ander_metaal_dan_kern(const QString& materiaal, int kabeltype_volgnr);
// Warns once (until switched off) that the cable type has a screen while the single-cable module's
// cable has its screen switched off.
void check_afscherming_uitgezet(const lijst2& kabel);

// --- Circuit code (field circuit of the device record) ----------------------------------------------
bool is_circuit_motor(const lijst5& veiligheid);  // below 50, except 0, 17, 18, 34 and 44
bool is_circuit_10(const lijst5& veiligheid);
bool is_circuit_11(const lijst5& veiligheid);
bool is_circuit_12(const lijst5& veiligheid);
bool is_circuit_13(const lijst5& veiligheid);
bool is_circuit_17(const lijst5& veiligheid);
bool is_circuit_18(const lijst5& veiligheid);
bool is_circuit_sterdriehoek(const lijst5& veiligheid);  // 20
bool is_circuit_softstarter(const lijst5& veiligheid);   // 30, 35
bool is_circuit_sleepring(const lijst5& veiligheid);     // 35
// Motors with a starting method other than direct on line: 13, 20, 30, 35, 40..45.
bool is_circuit_aanloopmotor(const lijst5& veiligheid);
bool is_circuit_freqomv_in_verdeler(const lijst5& veiligheid);  // 40, 41, 43
bool is_circuit_freqomv_naast_motor(const lijst5& veiligheid);  // 42, 44
bool is_circuit_45(const lijst5& veiligheid);
bool is_circuit_freqomv(const lijst5& veiligheid);          // 40..45
bool is_circuit_freqomv_primair(const lijst5& veiligheid);  // 40, 41, 43, 45
bool is_circuit_statisch_stroom(const lijst5& veiligheid);  // 50
// Supplies and static loads given in kW: 34, 44, 51..57, 66, 71, 74.
bool is_circuit_voeding(const lijst5& veiligheid);
bool is_circuit_statische_belasting(const lijst5& veiligheid);  // 50 and every supply code
bool is_circuit_inschakelstroom(const lijst5& veiligheid);      // 52, 54, 71, 74
bool is_circuit_53(const lijst5& veiligheid);
bool is_circuit_designverlichting(const lijst5& veiligheid);  // 54
bool is_circuit_pv(const lijst5& veiligheid);                 // 60
bool is_circuit_pv_61(const lijst5& veiligheid);
bool is_circuit_pv_alle(const lijst5& veiligheid);    // 60, 61
bool is_circuit_generator(const lijst5& veiligheid);  // 62
bool is_circuit_65(const lijst5& veiligheid);
bool is_circuit_100(const lijst5& veiligheid);
bool is_circuit_boven_100(const lijst5& veiligheid);  // above 100, not 100 itself

// --- Earthing system ------------------------------------------------------------------------------
bool is_stelsel_TN(const lijst1& circuit);
bool is_stelsel_TT(const lijst1& circuit);
bool is_stelsel_IT(const lijst1& circuit);

// --- Disconnection times --------------------------------------------------------------------------
// Final-circuit kinds (field is_eindgroep of the device record).
constexpr int eindgroep_niet = 0;
constexpr int eindgroep_vast = 1;  // fixed equipment only
constexpr int eindgroep_los = 2;   // socket-outlets, equipment connected loose

// Whether the circuit may take 5 s (TN, IT with earthed parts) or 1 s (also TT) to disconnect a
// fault instead of the short times for final circuits of IEC 60364-4-41 Table 41.1.
bool is_afschakeltijd_5s_toegestaan(const lijst1& circuit, const lijst2& kabel, const lijst5& veiligheid);
bool is_afschakeltijd_1s_toegestaan(const lijst1& circuit, const lijst2& kabel, const lijst5& veiligheid);

// --- Other ----------------------------------------------------------------------------------------
// The harmonic levels in force from the converter's filter settings.
void zet_fo_ingangsharmonischen(lijst516& freqomv);
// At least two characters and not ending in "?": a result text that may take the stale mark " ?".
bool is_tekst_niet_vraagteken(const QString& tekst);
