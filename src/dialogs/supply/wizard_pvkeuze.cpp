#include "dialogs/supply/wizard_pvkeuze.h"

int toon_wizard_PVkeuze(int, lijst1&, lijst2&, lijst2&, lijst5&) {
  return 0;
}
