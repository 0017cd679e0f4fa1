#pragma once
// DC settings and the DC supply.
// Until its window is built the routine does the least its caller needs.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// On AC: offers to switch the short-circuit calculation on again and reminds to check a DC device.
void meld_terug_naar_AC(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
// On DC with a breaker that may be an AC type: asks whether it is made for DC.
void vraag_automaat_dc_type(const lijst1& circuit, lijst5& veiligheid, const QString& extra_nl,
                            const QString& extra_en, const QString& extra_de);
int edit_DCvoeding(int nummer, lijst1& circuit, lijst5& veiligheid, int modus);
void edit_DCinstellingen(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
