#pragma once
// Small checks that keep a circuit's settings consistent and say what they changed.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"

// The supply short-circuit strength of a circuit: positive, not above the system maximum, the minimum
// not above the maximum, and not typed in when the module takes its supply from the transformer
// module. True when nothing was changed.
bool check_kortsluitvermogen_trafomodule(int module, int deel, const QString& naam, int aanroep_nr,
                                         lijst1& circuit);

// A motor speed that is no synchronous speed of the frequency becomes 1500 (50 Hz) or 1800 rpm.
void check_toerental(int& toerental, int frequentie);

// Kind 1: factor on the permitted conductor temperature for a shorter or longer life; kind 2: factor on
// the current-carrying capacity of a short-term load (bow thruster).
double geef_levensduur_factor(int soort, const lijst2& kabel);

// The calculated conductor temperature between -30 °C and the cable's maximum; false when it was reset.
// The advice texts are the caller's second message line.
bool check_adertemperatuur(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                           const QString& advies_nl, const QString& advies_en, const QString& advies_de);

// True (after a message) when a double route and a circuit-integrity cable are both chosen; the caller
// switches one off.
bool check_dubbele_route_functiebehoud(int module, int deel, const QString& naam, bool dubbele_route,
                                       bool functiebehoud, bool uitzetten);
