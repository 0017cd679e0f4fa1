#pragma once
// The supply strength form.
// Until its window is built the routine does the least its caller needs.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void edit_voedingskracht(int nummer, int deel, const QString& titel, int links, int boven, lijst1& circuit,
                         lijst2& kabel, lijst5& veiligheid, bool vlag);
