#include "dialogs/cable/stofwind.h"

void edit_stofwind(int, lijst2&) {}
