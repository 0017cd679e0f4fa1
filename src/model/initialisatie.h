#pragma once
// The start-up initialisation: brings the whole data model to its factory state at start-up, at
// every New and before every Load. Reference data files, the defaults file with the user's registry
// settings, the built-in tables, the step files, the active size tables and the start values of
// everything the defaults file does not hold, always in the same order.
#include <QString>

// The data folder ("DataAlg" in the program folder); the program body sets it before the first
// initialisation. Empty: the program folder's "DataAlg".
extern QString dataalg_map;
QString geef_dataalg_map();
// "<data folder>/kabel.def".
QString geef_kabeldef_naam();

// Resets every record and table to the defaults file `kabeldef_naam`. `fractie` is the overall
// fraction passed to the progress window; below 0 no progress window is shown and nothing waits.
//
// A missing defaults file is reported and ends the program (exit code 3); a defaults file of another
// version shows its message and ends the program; in both cases nothing after it runs. A missing
// catalogue or rating file is reported by its loader and the initialisation goes on; a missing step
// file stops it after the size tables. Faulty lines of the defaults file are reported once, and the
// rest of the file is still read.
void initialiseer_variabelen(const QString& kabeldef_naam, double fractie);

// Set by the start-up: the progress window stays on its last step as long as ever, but closes by itself
// while the program goes on instead of holding it up.
extern bool initialisatie_voortgang_zonder_wachten;

// Told the number of every step as it starts (1 to 30); null unless someone watches the order.
extern void (*initialisatie_stap_melder)(int stap);

// The steps that follow the closing of the defaults file, up to and including the CSV settings
// (exposed for the tests of their order and values). False when a step file was missing.
bool initialiseer_tabellen_en_startwaarden();
// The start values of what the defaults file does not hold, and the default screens.
void zet_startwaarden_zonder_kabeldef();
void zet_afscherming_defaults();
