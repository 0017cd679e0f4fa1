#include "dialogs/cable/wizard_toepassing.h"

void toon_wizard_toepassing(int, lijst1&, lijst2&, lijst2&, lijst5&) {}
