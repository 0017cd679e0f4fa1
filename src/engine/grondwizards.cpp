#include "engine/grondwizards.h"

// The program has no soil wizards yet: nothing is asked and nothing is applied, so the cable keeps
// the soil values it has and the caller sees a cancelled wizard.

bool toon_wizard_legwijzeconfiguratie(int, const lijst1&, lijst2&, bool, bool, int) {
  return false;
}

bool toon_wizard_grondwaterpeil(int, int, int, const lijst1&, lijst2&) {
  return false;
}
