#pragma once
// The cable price parameters.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"

void toon_kabelprijsinfo(int soort, lijst1 circuit, lijst2& kabel);
