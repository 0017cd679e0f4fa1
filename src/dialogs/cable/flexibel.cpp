#include "dialogs/cable/flexibel.h"

#include "model/predicaten.h"

void edit_flexibel(int, lijst2& kabel) {
  kabel.flexibel = is_flexibel_klasse_5_of_6(kabel.flexibel) ? 2 : 5;
}
