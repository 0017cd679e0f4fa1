#pragma once
// The catalogues and type look-ups that the project file uses. While the catalogue loaders are not in
// the tree, a TEMPORARY stand-in with the same names keeps the project file whole (the user types are
// then kept in the stand-in and the look-ups leave the records as they are).
#if __has_include("model/kabeltypen.h") &&                                                        \
                  __has_include("model/veiligheidstypen.h") &&                                    \
                                __has_include("model/obsoleet.h") &&                              \
                                              __has_include("model/kabeltype_eigenschappen.h") && \
                                                            __has_include("model/veiligheid_opzoeken.h")
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/obsoleet.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#else
#define AMPORA_CATALOGI_TIJDELIJK 1
#include "projectfile/catalogi_tijdelijk.h"
#endif

#if __has_include("model/parameters.h")
#include "model/parameters.h"
#else
#define AMPORA_PARAMETERS_TIJDELIJK 1
#include "projectfile/parameters_tijdelijk.h"
#endif

#if __has_include("model/doorsneden.h")
#include "model/doorsneden.h"
#else
#define AMPORA_DOORSNEDEN_TIJDELIJK 1
extern int aantal_doorsneden;  // TEMPORARY stand-in: number of sizes of the active size system
#endif
