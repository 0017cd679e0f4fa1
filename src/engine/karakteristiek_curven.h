#pragma once
// The characteristic of breakers and relays (every kind from 4 up): breaker files with their magnetic
// line, definite-time steps, inverse-time curves, magnetic-only and thermal-magnetic settings, with the
// caps of the magnetic and instantaneous releases and their DC and frequency corrections.
#include "engine/karakteristiek_meldingen.h"
#include "model/lijst1.h"
#include "model/lijst5.h"

// Current [A] on the chosen edge at time t; tf is the temperature factor of the thermal part.
double bereken_stroom_automaat(const KarakteristiekAanroep& a, const lijst5& veiligheid,
                               const lijst1& circuit, int soort, double t, double tf, bool rechterkant,
                               bool& afbreken);

// True for the inverse-time curves whose formula takes the k value (16 and 20 to 24).
bool is_inverse_curve_met_k(int curve);

// Multiple of the setting at time t on inverse-time curve `curve` with time setting Tr and k value k.
// False for a curve number without a formula. meld_* are set when a setting had to be corrected.
bool inverse_curve_veelvoud(int curve, double t, double Tr, double k, double& M, bool& meld_ieee,
                            bool& meld_ansi);
