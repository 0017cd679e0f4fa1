#include "dialogs/supply/generator.h"

void edit_generator(int, lijst1&, lijst2&, lijst5&, int, int) {}
