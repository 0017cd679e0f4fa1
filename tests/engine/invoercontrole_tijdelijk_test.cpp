// TEMPORARY stand-ins for the routines of engine/checks_afhankelijk.h that are not in the tree yet, so
// that the checks link and run in their tests. Weak: the real routine replaces its stand-in as soon as
// it is linked in. Delete each stand-in when its routine lands, and this file with the last.
#include <cmath>

#include "engine/checks_afhankelijk.h"
#include "invoercontrole_test_opbouw.h"


#define STANDIN __attribute__((weak))

STANDIN void check_max_bedrijfstemp_tov_omgeving(int, int, const QString&, lijst2&) {}
