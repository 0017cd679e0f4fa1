#pragma once
// The flexibility of the conductors.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst2.h"

// Switches between not flexible (2) and class 5, the choice a click on the flexibility box asks for.
void edit_flexibel(int modus, lijst2& kabel);
