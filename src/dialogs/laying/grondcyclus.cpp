#include "dialogs/laying/grondcyclus.h"

void edit_grondcyclus(lijst2& kabel, bool aanzetten) {
  kabel.grond_intermittend_keuze = aanzetten ? 1 : 0;
}
