#pragma once
// Trays beside and below.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst2.h"

void edit_aantalbanen_ernaastonder(int modus, lijst2& kabel);
