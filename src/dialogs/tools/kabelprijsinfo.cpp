#include "dialogs/tools/kabelprijsinfo.h"

void toon_kabelprijsinfo(int, lijst1, lijst2&) {}
