#pragma once
// How parallel cables count in a group.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst2.h"

// Confirms counting the parallel cables once, without the correction per mm².
void edit_naast_elkaar_ivmparallmeetellen(int modus, lijst2& kabel);
