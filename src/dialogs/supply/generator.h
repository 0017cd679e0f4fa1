#pragma once
// The generator data and impedance dialog.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void edit_generator(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid, int links, int boven);
