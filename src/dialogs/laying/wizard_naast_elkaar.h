#pragma once
// The grouping wizard.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst2.h"

bool toon_wizard_naast_elkaar(int modus, lijst2& kabel);
