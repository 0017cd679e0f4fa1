#include "dialogs/laying/aantalbanen_ernaastonder.h"

void edit_aantalbanen_ernaastonder(int, lijst2&) {}
