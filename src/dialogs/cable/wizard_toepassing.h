#pragma once
// The application wizard.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void toon_wizard_toepassing(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2,
                            lijst5& veiligheid);
