#pragma once
// Notices after a changed country, language or load kind, and the translation between the list
// position of the supply-strength choice and the code stored in the circuit record.

// The changed country (language) is saved with the calculation, not as a program setting.
void meld_land_gewijzigd();
void meld_taal_gewijzigd();
// A generator gives little short-circuit current; what the user can do about it.
void meld_generator_kortsluitstroom();

// List positions 0..3 are the codes 0..3 (voltage drop, short-circuit power, transformer link, DC
// supply); anything else is short-circuit power, both ways.
int index_naar_keuze_kortsluitvermogen(int lijstindex);
int keuze_kortsluitvermogen_naar_index(int keuze);
