#pragma once
// Net price and mounting time of the sized cable, stored in the route-1 record (netto_prijs,
// montage_tijd). The route-2 record is only read; the device record only for the starting method.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `mislukt` becomes the outcome of the size check (set when the size number is out of range, and the
// price is then 0). A conductor other than "CU" or "AL" has price 0.
void bereken_kabelprijs(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                        lijst2& kabel_route2, const lijst5& veiligheid, int aanroep_nr, bool& mislukt);
// Mounting time [h] from Cable_mountingtime.dat. `mislukt` is set (and the time 0) when the size number
// is out of range or the file cannot be opened or holds no rows; a cable without a matching row gets 0.
void laad_montagetijden(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                        lijst2& kabel_route2, const lijst5& veiligheid, int aanroep_nr, bool& mislukt);
