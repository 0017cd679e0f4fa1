#pragma once
// The wizard that estimates the short-circuit power of the supply.
// Until its window is built the routine does the least its caller needs.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst5.h"

void toon_wizard_schatten_kortsluitvermogen(int nummer, int deel, const QString& titel, lijst1& circuit,
                                            lijst5& veiligheid, bool vlag);
