#pragma once
// The wizard that suggests the kind of protective device.
// Until its window is built the routine does the least its caller needs.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst5.h"

bool toon_wizard_veiligheidkeuze(int modus, int deel, const QString& naam, lijst1& circuit,
                                 lijst5& veiligheid, bool van_formulier);
