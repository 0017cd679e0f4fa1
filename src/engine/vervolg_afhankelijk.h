#pragma once
// What the follow-up queries use of other parts of the program: the location caption of a message,
// the conductor sizes, the help context with the F1 hook, and the two soil wizards.
#include "engine/grondwizards.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/locatie.h"
