#include "dialogs/supply/wizard_schatten_kortsluitvermogen.h"

void toon_wizard_schatten_kortsluitvermogen(int, int, const QString&, lijst1&, lijst5&, bool) {}
