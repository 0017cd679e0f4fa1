#include "engine/tijdelijk.h"

int help_geopend_tijdelijk = 0;

bool check_invoer_tijdelijk(int, int, const QString&, lijst1&, lijst2&, lijst2&, lijst5&, lijst5&, bool,
                            bool) {
  return true;
}

void check_resultaat_tijdelijk(int, int, const QString&, lijst1&, lijst2&, lijst2&, lijst5&, lijst5&, bool&) {
}

void bereken_generator_impedantie_tijdelijk(int, int, const QString&, lijst1&, const lijst5&) {}

void open_help_tijdelijk(const QString&, const QString&, const QString&) {
  ++help_geopend_tijdelijk;
}
