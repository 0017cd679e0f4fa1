#pragma once
// The catalogues, type look-ups and parameter blocks that the project file uses.
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/obsoleet.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

#include "model/parameters.h"
