#pragma once
// Numbers as the user sees them: the display formatters, the decimal and thousands separators of the
// language, the input normaliser and a few small numeric helpers.
#include <QString>

// True when -1e18 <= waarde <= 1e18 (NaN is never valid).
bool is_geldig_getal(double waarde);

// The main display formatter: decimals chosen by the size of the value, "∞" beyond ±1e18, the
// decimal separator of the language. `breedte` right-aligns (0 = free); `spaties` blanks go in front.
QString formatteer_waarde(double waarde, bool met_exponent = false, bool afronden = false, int breedte = 0,
                          int spaties = 0);

// Three decimals below 2, two below 80, one below 360, none above (by the signed value).
QString formatteer_getal_auto(double waarde, int breedte = 0, int spaties = 0);
// A number in the platform's general format: up to 15 significant digits, the system's decimal separator.
QString algemeen_getal(double x);

// Given decimals, one trailing "0" after the decimal separator dropped.
QString formatteer_getal(double waarde, int decimalen, int spaties = 0);

QString formatteer_geheel_getal(int waarde, int breedte = 0, int spaties = 0);

// Typed numbers: every "," becomes "." and every letter o or O becomes 0.
QString maak_invoer_numeriek(const QString& tekst);

// The decimal separator of the language: a point in English, a comma in every other language.
QString zet_decimaalteken(const QString& tekst);

// Inserts the thousands separators ("," in English, "." otherwise) into the formatted text of a value
// from 1000 up to 1e7; empty for values below 1e-25 or above 1e25.
QString zet_duizendtallen(double waarde, const QString& tekst, int spaties = 0);
QString zet_duizendtallen_geheel(int waarde, const QString& tekst, int spaties = 0);

// Rounds an estimate to a step of 5, 50, 500 or 1000.
double rond_af_op_ronde_waarde(double waarde);

// Keeps `waarde` between `laagste` and `hoogste` (with `laagste` above `hoogste` the result is `hoogste`).
void begrens_waarde(bool signaal, int& waarde, int laagste, int hoogste);

// A heading line of a list: "--" at the start, or ";" in semicolon mode. With `melden` a chosen
// heading is refused with a message that carries the call-site number.
bool check_is_kopregel(const QString& tekst, bool puntkomma_modus, bool melden, int aanroep_nr);
