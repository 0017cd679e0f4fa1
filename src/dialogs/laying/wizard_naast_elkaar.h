#pragma once
// The grouping wizard and the effective number of cables side by side it derives from the table of
// neighbouring cables. The wizard's window is not built yet: its entry routine changes nothing.
#include <QString>
#include <array>

#include "model/lijst2.h"

bool toon_wizard_naast_elkaar(int modus, lijst2& kabel);

// Rows the computation uses for a number of cables: 1 to 20 themselves, 21 for 21-39, 22 for 40-99,
// 23 for 100 and more (the coding of naast_elkaar).
int geef_aantal_rijen_naast_elkaar(int aantal);

// What the computation shows: each row's contribution and the result text.
struct NaastElkaarUitkomst {
  std::array<QString, 24> L_berekend;  // [1..23]
  QString E_resultaat;
};

// The effective number of cables side by side from kabel.wizard_naast_elkaar, written into its
// berekend_aantal (coded as naast_elkaar). Thicknesses within ±4 are stored as 0; more than 23 rows
// become 23. Reads dumax, legwijze and configuratie of the cable.
void bereken_aantal_naast_elkaar(lijst2& kabel, NaastElkaarUitkomst& uitkomst);
