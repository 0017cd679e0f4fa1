#include "dialogs/firesafety/cpr_land.h"

bool kies_cpr_land(lijst2&) {
  return false;
}
