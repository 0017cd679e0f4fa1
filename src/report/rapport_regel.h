#pragma once
// The line grid of the report sections: a label padded to 41 characters, ":  ", the value
// right-aligned in 19 characters and the unit after three blanks, all in column 1. Texts are kept
// per report language (Dutch, English, German, French, Spanish, sixth language); a line whose
// label has no text in the report language is not printed.
#include <QString>
#include <QStringList>
#include <array>

#include "common/teksttabel.h"

constexpr int rapport_kolom = 1;
constexpr int label_breedte = 41;
constexpr int waarde_breedte = 19;
constexpr int waarde_positie = label_breedte + 3;  // where values start: after ":  "

// True when `t` has a text in the report language taal_index.
bool in_taal(const Teksten6& t);
// That text; empty when there is none.
QString taaltekst(const Teksten6& t);
// The element of a six-language list of texts for taal_index; empty outside 0..5.
QString taaltekst(const std::array<QString, 6>& t);

// Blank line, then the heading in bold. A heading the language lacks leaves the blank line alone.
void print_kop(const Teksten6& kop, int kolom = rapport_kolom);
void print_kop(const QString& kop, int kolom = rapport_kolom);
void print_leeg(int kolom = rapport_kolom);
// A plain heading after a blank line; a language without one prints the blank line only.
void print_platte_kop(const Teksten6& kop);

// The text in lines of at most `breedte` characters, broken at spaces; a longer word is cut.
QStringList afgebroken_tekst(const QString& tekst, int breedte);

// A whole size without its ".0" or ",0", whichever decimal sign the report language takes.
QString zonder_nul_decimaal(const QString& t);

// The label column: the label padded to 41 characters and ":  ".
QString label_kolom(const QString& label);
// A whole grid line; an empty unit leaves the unit out.
QString rij_tekst(const QString& label, const QString& waarde, const QString& eenheid = QString());

// Prints a grid line when the language has a label.
void print_rij(const Teksten6& label, const QString& waarde, const QString& eenheid = QString());
void print_rij(const QString& label, const QString& waarde, const QString& eenheid = QString());
// A line whose text before the value is already complete (a label that carries its own separator,
// or the blank continuation of the line above).
void print_rij_voorvoegsel(const QString& voorvoegsel, const QString& waarde,
                           const QString& eenheid = QString());
// Continuation line: 44 blanks, then the value and unit.
void print_vervolgrij(const QString& waarde, const QString& eenheid = QString());
// The label line alone, then `tekst` in bold at character `positie` of the same line.
void print_rij_vet(const QString& label, const QString& tekst, int positie = waarde_positie);

// A text right-aligned in the value column (never cut).
QString r19(const QString& tekst);
// formatteer_waarde without rounding or leading blanks, as the sections call it.
QString fw(double waarde, bool exponent = false, int breedte = 0);
// A unit written after the value: three blanks and the unit.
QString eenheid_na(const QString& eenheid);
// The unit of seconds: "[Sek]" in German, "[sec]" elsewhere.
QString eenheid_sec();
// A label that names the overload factor of I2 <= 1.45 Iz, with the country's factor where it is 1.25
// (the USA and Japan).
QString met_factor_I2(QString tekst);
