#pragma once
// The life-cycle (LCA/CO2) form.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void edit_LCA(int soort, int, int, lijst1& circuit, lijst2& kabel, lijst2 kabel_route2, lijst5 veiligheid,
              bool materiaal_tonen, bool parameters_tonen, bool resultaat_tonen);
