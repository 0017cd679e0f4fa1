#pragma once
// The cable data dialog and the cable type favourites.
// Until its window is built the routine does the least its caller needs.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Applies cable type `nieuw_volgnr`: its number, serial number, maximum core temperature and the
// construction choices the type fixes. A heading line or a number outside the catalogue is refused.
bool edit_kabelgegevens(int modus, int deel, const QString& naam, int oud_volgnr, int nieuw_volgnr,
                        const lijst1& circuit, lijst2& kabel, const lijst5& veiligheid, bool via_tekening);
bool kies_kabeltype_uit_favorieten(int modus, int deel, const QString& naam, const lijst1& circuit,
                                   lijst2& kabel, const lijst5& veiligheid, int links, int boven,
                                   bool materiaaltip, bool alleen_favorieten);
