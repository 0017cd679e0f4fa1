#pragma once
// What the inputs of the load and supply group write into the single-cable records, with the notices
// and questions that follow them. The form guards, shows and takes the undo snapshot around these.
#include <QString>

// The load type of list item `item` (-1: none chosen): the circuit code and everything a new load
// brings along, up to the conductor arrangement of the cable. The generator dialog opens at (x, y).
void wijzig_belastingtype(int item, int generator_x, int generator_y);

// The conductor arrangement (neutral, protective conductor, screen) that suits the load, with its
// notice. Returns the rule that acted (1..6), or 0 when the cable already had its arrangement.
int zet_geleiders_voor_belasting();

// Asks the efficiency of a photovoltaic inverter in %; a value outside 0.001..100.001 or no number is
// refused with a message and the stored efficiency stays.
void vraag_rendement_omvormer();

// One phase, three phases or DC (list item), with the phase notice, the DC follow-ups, the neutral of
// the cable and the voltage of every module.
void wijzig_aantalfasen(int item);
// The two switch buttons; the phase switch does nothing on DC (false).
bool wissel_fasen();
// Switches AC/DC and asks about the supply; true when back on AC the user wants to set the mains strength
// (the DC side has its own dialogs, opened here).
bool wissel_acdc();

// The typed voltage; true when a voltage was stored.
bool wijzig_spanning(const QString& tekst);
// The typed frequency; a text that is no whole number stores 50 Hz and returns false (the field then
// shows " 50").
bool wijzig_frequentie(const QString& tekst);
// Touch safety 0 no, 1 yes, 2 standard; Belgian rules warn when it is not "yes".
void wijzig_aanraakveilig(int index);

// The tip before the supply-strength dialog; false when the user chose the wizard instead.
bool tip_voor_voedingskracht();
