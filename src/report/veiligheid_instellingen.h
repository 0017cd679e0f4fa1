#pragma once
// The second block of the protective device section, printed right after its first block.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void print_veiligheid_instellingen(int modulenummer, int deelnummer, const QString& naam, const lijst1& circuit,
                                   const lijst2& kabel, const lijst5& veiligheid, bool regels_instellingen,
                                   bool regels_temperatuur);
