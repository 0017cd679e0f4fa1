#include "dialogs/supply/motorrendement.h"

void edit_motorrendement_plus(int, lijst1&, lijst5&) {}
