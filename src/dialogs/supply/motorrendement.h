#pragma once
// The motor's efficiency.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst5.h"

void edit_motorrendement_plus(int modus, lijst1& circuit, lijst5& veiligheid);
