#include "engine/tijdelijk.h"

int help_geopend_tijdelijk = 0;

void open_help_tijdelijk(const QString&, const QString&, const QString&) {
  ++help_geopend_tijdelijk;
}

void bereken_generator_impedantie_tijdelijk(int, int, const QString&, lijst1&, const lijst5&) {}
