#pragma once
// Screen texts of the print-information form per screen language, one row per control and
// property in the order they are applied.
#include <QString>
#include <span>

struct PrinterinfoSchermtekst {
  const char* control;     // objectName of the control
  const char* eigenschap;  // "Caption", "Hint", "Items" (entries separated by "\n") or "ItemIndex"
  const char16_t* tekst[3];  // Dutch, English, German; nullptr: that language sets nothing
};

std::span<const PrinterinfoSchermtekst> printerinfo_schermteksten();
// The text of a row in screen language `taal` (0..2; any other language reads the English row).
QString printerinfo_schermtekst(const PrinterinfoSchermtekst& rij, int taal);
