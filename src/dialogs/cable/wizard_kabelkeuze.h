#pragma once
// The cable-type wizard.
// Until its window is built the routine does the least its caller needs.
#include <QString>

#include "model/lijst2.h"

bool toon_wizard_kabelkeuze(int modus, int deel, const QString& naam, lijst2& kabel, bool met_tip);
