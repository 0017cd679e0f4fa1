#pragma once
// The single wires inside the panel that feed the outgoing cable, sized for the report while it is
// printed: once bundled in the panel's trunking and once as a single wire on its own, each with its
// voltage drop at 40 °C, and the wire's permitted temperature (80 % of the type's).
#include <QString>

#include "model/lijst2.h"

struct Kastbedrading {
  QString samenvatting_bundel, samenvatting_los;  // the size formulas; empty after a failure
  double du_bundel = 0, du_los = 0;                // [%]
  QString temperatuur, temperatuur_eenheid;        // "72", "°C" (or °F with imperial units)
};

// Works on copies of the single-cable module's records; the records and the parallel limit are as
// they were afterwards. A failure is reported once and gives empty formulas; it never stops the run.
Kastbedrading bereken_kastbedrading();

// The catalogue type of panel wire: the first of application 77, else the type of serial number 118
// (its serial and its sequence number both).
constexpr int kastbedrading_toepassing = 77;
constexpr int kastbedrading_reserve_serienr = 118;
void kies_kastbedrading_type(lijst2& kabel);
