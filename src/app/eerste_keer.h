#pragma once
// The first-run dialog's logic: when it is needed, the checks of its rows and what confirming stores.
#include <QString>

// Reads the stored language into taal_index, taal_keuze and taal_berekening; true when the dialog is needed
// (no valid language stored, or a stored version other than this program's).
bool moet_eerste_keer_vragen();

// The rows' checks: the normalised voltage reads as a number of at least 11 V, the frequency of at least 1 Hz.
bool check_invoer_netspanning(const QString& tekst);
bool check_invoer_frequentie(const QString& tekst);

// Position in the language list (Deutsch, English, Nederlands) to the language index.
int taal_van_keuze(int positie);
// The language becomes that of the program, the choice and the calculation.
void kies_eerste_taal(int taal);
// The country-list position preselected for a language.
int land_voorkeuze(int taal);

// Confirming: false (with its message) while the voltage or the frequency is not a usable whole number, and
// then nothing is stored. Otherwise stores voltage, frequency, language and country, asks when the language
// differs from the system's, and answers true: the dialog closes.
bool bevestig_eerste_keer(const QString& spanning, const QString& frequentie, int land_positie);

// The system's language as an index 0..2, or -1 when it is none of Dutch, English and German.
int systeemtaal();
// What systeemtaal gives under a C or POSIX locale, which names no language.
constexpr int geen_systeemtaal = -3;
// Tests set the system language; -2 reads it from the locale.
extern int systeemtaal_vast;
