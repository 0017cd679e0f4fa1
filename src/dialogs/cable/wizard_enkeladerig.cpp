#include "dialogs/cable/wizard_enkeladerig.h"

void toon_wizard_enkeladerig(int, lijst1&, lijst2&, lijst2&, lijst5&) {}
