#pragma once
// The motor's data: power, current, power factor, starting method, starting current and time, speed.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `elektrisch`: print the electrical data (rows of power to starting current).
void print_motorgegevens(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                         lijst5 veiligheid, bool elektrisch, bool ongebruikt);
