#pragma once
// Types that were removed from the catalogues. A project that names one falls back to its record's
// default type; the user is told once per load which type disappeared and what to choose instead.
#include <QString>
#include <array>

#include "model/lijst2.h"
#include "model/lijst5.h"

constexpr int max_obsolete_typen = 2000;

using obsolete_namen = std::array<std::array<QString, 7>, max_obsolete_typen + 1>;  // [1..2000][taal 0..6]
using obsolete_nummers = std::array<int, max_obsolete_typen + 1>;                   // [1..2000]

extern int aantal_obsolete_kabeltypen;
extern obsolete_nummers obsolete_kabeltypen_serienr;
extern obsolete_namen obsolete_kabeltypen;
extern obsolete_namen obsolete_kabeltypen_vervanging;
extern obsolete_nummers gemelde_kabeltypen;
extern int gemelde_kabeltypen_aantal;

extern int aantal_obsolete_veiligheidtypen;
extern obsolete_nummers obsolete_veiligheidtypen_serienr;
extern obsolete_namen obsolete_veiligheidtypen;
extern obsolete_namen obsolete_veiligheidtypen_vervanging;
extern obsolete_nummers gemelde_veiligheidtypen;
extern int gemelde_veiligheidtypen_aantal;

// Read "List_cabletypes_obsolete.dat" and "List_protectiontypes_obsolete.dat" from the data folder.
void laad_obsolete_kabeltypen();
void laad_obsolete_veiligheidtypen();

// Empty the lists of serial numbers reported during the current project load.
void wis_gemelde_kabeltypen();
void wis_gemelde_veiligheidtypen();

// True when the number was reported already; otherwise it is recorded and the result is false.
bool is_kabeltype_al_gemeld(int serienr);
bool is_veiligheidtype_al_gemeld(int serienr);

// Set the record's sequence number; a type no longer in the catalogue is replaced by the record's
// default type with a warning (once per serial number and load).
void meld_vervangend_kabeltype(int module, int deel, lijst2& kabel);
void meld_vervangend_veiligheidtype(int module, int deel, lijst5& veiligheid);
