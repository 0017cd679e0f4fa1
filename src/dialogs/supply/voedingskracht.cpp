#include "dialogs/supply/voedingskracht.h"

void edit_voedingskracht(int, int, const QString&, int, int, lijst1&, lijst2&, lijst5&, bool) {}
