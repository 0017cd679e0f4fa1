#include "dialogs/cable/wizard_kabelkeuze.h"

bool toon_wizard_kabelkeuze(int, int, const QString&, lijst2&, bool) {
  return false;
}
