#pragma once
// The protective device's type choice and data form.
// Until its window is built the routine does the least its caller needs.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

bool kies_type_veiligheid(int modus, int deel, int reserve, lijst1& circuit, lijst2& kabel,
                          lijst5& veiligheid, int x, int y, bool a, bool b, bool c, bool favorieten);
// Applies device type `nieuw_volgnr` of the catalogue; a heading line or a number outside the
// catalogue is refused (false, record unchanged).
bool edit_veiligheidgegevens(int modus, int deel, const QString& naam, int oud_volgnr, int nieuw_volgnr,
                             lijst1& circuit, lijst2& kabel, lijst5& veiligheid, bool a, bool b, bool c,
                             bool d);
