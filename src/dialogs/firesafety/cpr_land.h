#pragma once
// The country choice of the fire-safety (CPR) class.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst2.h"

// The class rules and the index check are in helpers/brandklassen.h.
bool kies_cpr_land(lijst2& kabel);
