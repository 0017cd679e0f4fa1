#pragma once
// The services of other parts of the program that the start-up initialisation and the defaults-file
// readers call, each forwarding to its owner's routine with the arguments these readers use (module 0,
// part 0, no location text, messages on), so that the readers depend on one small seam.
#include <QString>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// --- Progress window --------------------------------------------------------------------------
void init_toon_voortgang(const QString& titel_nl, const QString& titel_en, const QString& titel_de,
                         int stappen, double fractie);
void init_stap_voortgang();
void init_sluit_voortgang();
// Leaves the window on its last step and closes it `ms` later, without waiting.
void init_sluit_voortgang_na(int ms);

// --- Project description: name "noname", texts empty, print choices off -----------------------
void init_wis_projektinfo();

// --- Reference data files: a missing file is reported by its loader and the table stays ----------
void init_laad_reeksen();            // fuse, transformer-fuse and breaker series (not extended)
void init_laad_veiligheidtypen();    // obsolete list first, then the catalogue
void init_laad_kabeltypen();         // obsolete list first, then the catalogue
bool init_laad_doorsnede_stappen();  // false when a step file could not be opened
void init_vul_doorsneden_tabel(int is_awg);

// --- Registry defaults of the mains supply (asks for them when missing) -----------------------
void init_laad_default_spanning();

// --- Transformer data: the line for the required power, n sizes higher. The five values: rating
// [kVA] (also read on entry), load loss [W], no-load loss [W], uk [%], fifth value. ---------------
void init_laad_trafo_data(double hoogspanning_v, double vermogen_kva, int stappen, int soort,
                          std::array<double, 5>& waarden);

// --- Catalogue look-ups of the default records ---------------------------------------------------
void init_kabeltype_serienr_naar_volgnr(lijst2& kabel);
void init_veiligheidtype_serienr_naar_volgnr(lijst5& veiligheid);
int init_kabelmaxbedrijfstemp(int kabeltype_volgnr);  // [°C]

// --- Record rules -----------------------------------------------------------------------------
void init_zet_standaard_belastingcyclus(lijst2& kabel, int piek_procent);
void init_zet_fo_ingangsharmonischen(lijst516& freqomv);
bool init_is_stelsel_TN(const lijst1& circuit);
bool init_is_stelsel_TT(const lijst1& circuit);
bool init_is_circuit_freqomv_primair(const lijst5& veiligheid);
bool init_is_vrijwel_nul(double waarde);

// --- User types of the defaults file into the catalogues (entries 1..8) -------------------------
struct UserVeiligheidDefault;
struct UserKabelDefault;
void init_zet_user_veiligheid(int nr, const UserVeiligheidDefault& d);
void init_zet_user_kabel(int nr, const UserKabelDefault& d);
