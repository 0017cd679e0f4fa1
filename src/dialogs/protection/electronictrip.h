#pragma once
// The settings of an electronic trip unit.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst5.h"

void edit_electronictrip(lijst5& veiligheid);
