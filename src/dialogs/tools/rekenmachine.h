#pragma once
// The arithmetic of the row calculator: one operator between two typed numbers. The small
// calculator of the calculation form uses the first five operators.
#include <QString>
#include <array>

// Operators by their list index.
enum RekenOperator { operator_maal = 0, operator_deel = 1, operator_plus = 2, operator_min = 3, operator_macht = 4 };

// A typed operand as the calculator reads it: "PI" (any case) is pi, "100%" is 100, a trailing V of a
// voltage is dropped, blanks are removed, decimal commas become points, and "∞", a blank or nothing is 0.
QString normaliseer_invoerwaarde(const QString& tekst);

// Applies operator `bewerking` to the two operand texts and returns the result shown with `decimalen`
// decimals (more for small values, exponent form above 99999 or with the scientific notation), with
// the language's decimal sign; "∞" when an operand is not a number. Division by zero gives 0. The
// result is kept as the last result and in result slot `slot` (0..7).
QString bereken_bewerking(const QString& eerste, const QString& tweede, int bewerking, int decimalen, int slot);

extern double rekenmachine_laatste_resultaat;
extern std::array<double, 8> rekenmachine_resultaten;
extern bool rekenmachine_wetenschappelijk;  // the option "wetenschappelijke notatie"
