#pragma once
// Follow-ups of three switches of the protective device: current limiting (the program estimates the
// let-through current or the user gives a limit), and the devices not made for DC or for a frequency
// other than 50 Hz (the program corrects the time-current characteristic or the user gives two
// correction factors).
#include "model/lijst1.h"
#include "model/lijst5.h"

// Switching off writes limiterend 0; switching on asks which kind of limiting applies. Returns whether
// the device limits afterwards (limiterend not 0), so that a caller's switch can follow the record.
bool zet_limiterend(bool aan, lijst5& veiligheid);

// Warns that the estimated let-through current is inaccurate (limiterend 1).
void meld_doorlaatstroom_nauwkeurigheid(const lijst5& veiligheid);

// The caller stores automaat_is_DC_geschikt (automaat_is_n50Hz_geschikt) first. For a device not made
// for it, asks whether the program corrects or the user gives the two correction factors.
void opvragen_factor_DC(int modulenummer, const lijst1& circuit, lijst5& veiligheid);
void opvragen_factor_n50Hz(int modulenummer, const lijst1& circuit, lijst5& veiligheid);
