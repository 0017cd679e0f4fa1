#include "dialogs/protection/wizard_veiligheidkeuze.h"

bool toon_wizard_veiligheidkeuze(int, int, const QString&, lijst1&, lijst5&, bool) {
  return false;
}
