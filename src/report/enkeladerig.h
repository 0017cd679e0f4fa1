#pragma once
// The possible arrangements of the conductors of single-core cables in two, three or four parallel
// systems, as small text drawings.
#include <QString>

#include "model/lijst2.h"

// `alle`: print the arrangements of all three system counts.
void print_enkeladerig_configuraties(int modulenummer, int deelnummer, const QString& naam, bool alle, lijst2 kabel);
