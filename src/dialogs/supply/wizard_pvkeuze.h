#pragma once
// The photovoltaic array wizard.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

int toon_wizard_PVkeuze(int nummer, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid);
