#pragma once
// The catalogues, type look-ups and parameter blocks that the project file uses.
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/obsoleet.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

#if __has_include("model/parameters.h")
#include "model/parameters.h"
#else
#define AMPORA_PARAMETERS_TIJDELIJK 1
#include "projectfile/parameters_tijdelijk.h"
#endif
