#pragma once
// Wind, sun and dust on a cable in the open.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst2.h"

void edit_stofwind(int modus, lijst2& kabel);
