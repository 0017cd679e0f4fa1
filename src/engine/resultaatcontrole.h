#pragma once
// The checks on a cable once the sizing has chosen its cross-section and parallel count: fixed sizes
// of screen, protective conductor and neutral against the phase conductor, a hot cable in the ground,
// intermittent load in the ground and on ships, the voltage drop under a chosen standard, and advice
// when the device is much larger than the design current.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Shows its messages and changes no record. Sets berekening_gestopt (and the taskbar error state) when
// the voltage drop exceeds the limit of the standard the cable is restricted to, or when the cable's
// outer diameter, which the ship and short-time factors need, cannot be determined.
void check_resultaat(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst1& circuit,
                     lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid, lijst5& veiligheid_serie,
                     bool& berekening_gestopt);
