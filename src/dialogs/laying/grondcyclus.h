#pragma once
// The cyclic load of ground cables.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst2.h"

// Intermittent load in the ground on (choice 1, the fixed factor) or off.
void edit_grondcyclus(lijst2& kabel, bool aanzetten);
