#pragma once
// The parts of the program's start-up that decide rather than show: a new calculation with the motor lists,
// and the screen-size check with its zoom question.

#include <QString>

// A new calculation without the question and with the result windows closed, then the motor lists. The
// defaults' progress window does not hold the start-up up on its last step.
void laad_defaults_en_motoren(double fractie);
// Reads the defaults as initialiseer_variabelen does, with the same progress window (its ten steps at the
// same points); the window stays on its last step for half a second while the program goes on.
void initialiseer_variabelen_zonder_wachten(const QString& kabeldef_naam, double fractie);

// Whether the screen asks for a smaller zoom: a large screen at a display scale above 100 %, or a small one.
bool schermvraag_nodig(int breedte_px, int hoogte_px, double ppi);
// Applies the stored zoom step; without one, asks on such a screen whether to zoom out and remember it.
void check_schermgrootte(int breedte_px, int hoogte_px, double ppi);

// The company name of the captions, the report and the About box: the registry value "bedrijfsnaam".
void zet_bedrijfsnaam();
