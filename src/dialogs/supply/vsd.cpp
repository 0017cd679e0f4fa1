#include "dialogs/supply/vsd.h"

bool edit_vsd(int, lijst1&, lijst2&, lijst5&, bool) {
  return true;
}

bool edit_softstarter(int, lijst5&) {
  return true;
}
