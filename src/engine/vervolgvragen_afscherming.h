#pragma once
// Follow-ups of the cable construction: the screen chosen in a screen list, the fixed net cross-section
// of the screen, the protective conductor and the neutral, the order of the smallest and largest
// conductor size, and the notice on "-ss" (super stranded) cables.
#include "model/lijst2.h"

// Stores the screen of list row `lijstindex` (-1 = nothing chosen: false, nothing changes) with its
// follow-ups; true otherwise.
bool zet_afscherming(int lijstindex, lijst2& kabel);

// Show the fixed net cross-section (screen code 40, earth or neutral code 5) and let the user change it;
// for the screen also its material. A manufacturer's screen range (50) on a type without one falls back
// to the default screen.
void opvragen_vaste_doorsnede_afscherming(int modulenummer, lijst2& kabel);
// The fall-back alone, with its warning: true when the screen was reset.
bool herstel_afscherming_zonder_reeks(lijst2& kabel);
void opvragen_vaste_doorsnede_aarde(lijst2& kabel);
void opvragen_vaste_doorsnede_nul(lijst2& kabel);

// Keeps doorsnedemin_gekozen <= doorsnedemax_gekozen, correcting the maximum (corrigeer_max) or the
// minimum; true when the pair was in order.
bool check_min_max_doorsnede(bool corrigeer_max, lijst2& kabel);

// Explains that "-ss" means super stranded, not super flexible.
void meld_super_stranded(const lijst2& kabel);
