#include "dialogs/laying/wizard_naast_elkaar.h"

bool toon_wizard_naast_elkaar(int, lijst2&) {
  return false;
}
