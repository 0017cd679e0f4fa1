#include "dialogs/protection/electronictrip.h"

void edit_electronictrip(lijst5&) {}
