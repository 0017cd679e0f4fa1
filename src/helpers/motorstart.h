#pragma once
// Starting current and starting time of a load: a motor by its power, efficiency class, speed and
// starting method, or a load with inrush current; an explicit ratio or time of the user wins.
#include "model/lijst1.h"
#include "model/lijst5.h"

// Starting current [A], never below the design current; below nom_stroom_min it is reported and 10 A
// is returned. The call-site number only appears in that message.
double bereken_aanloopstroom(int aanroep_nr, const lijst5& veiligheid, const lijst1& circuit);
// Whether a motor starts on the full supply voltage (direct on line, AC): no star-delta, soft
// starter, slip-ring resistance or converter limits its first current.
bool is_directe_aanloop(const lijst5& veiligheid, const lijst1& circuit);
// Starting time [s]: the entered time, else the default of the load kind.
double geef_aanlooptijd(const lijst5& veiligheid, const lijst1& circuit);
