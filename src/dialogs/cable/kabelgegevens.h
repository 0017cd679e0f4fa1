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
// The searchable pick list of the whole catalogue (the user constructions first, under a heading), or
// with `alleen_favorieten` the user's favourite types; a picked type goes to edit_kabelgegevens. True
// when a type was picked and applied.
bool kies_kabeltype_uit_favorieten(int modus, int deel, const QString& naam, const lijst1& circuit,
                                   lijst2& kabel, const lijst5& veiligheid, int links, int boven,
                                   bool materiaaltip, bool alleen_favorieten);

// The favourites: up to 40 serial numbers in the registry values "favo_kabel_1".."favo_kabel_40", the
// filled ones sorted by name. A value that is not a whole number counts as empty.
constexpr int max_favorieten_kabel = 40;
// The last slot that holds `serienr`, 0 when none.
int zoek_favoriet_kabel(int serienr);
// Adds `serienr` to the favourites (in the first free slot, then sorts) when `slot` is 0, or empties
// `slot`; returns the type's slot afterwards (0: not a favourite). A full list is refused with a message.
int wissel_favoriet_kabel(int serienr, int slot);
