#include "dialogs/cable/flexibel.h"

#include "engine/vervolgvragen_afscherming.h"
#include "model/modules.h"
#include "model/predicaten.h"

namespace {
FlexibelScherm* scherm = nullptr;
constexpr int codes[] = {2, 21, 5, 6};
}  // namespace

void installeer_flexibel_scherm(FlexibelScherm* s) {
  scherm = s;
}

int flexibel_positie(int code, int oud) {
  if (code == 0) return 0;
  for (int i = 0; i < 4; ++i)
    if (codes[i] == code) return i;
  return oud;
}

int flexibel_code(int positie, int oud) {
  return positie >= 0 && positie < 4 ? codes[positie] : oud;
}

void edit_flexibel(int modulenummer, lijst2& kabel) {
  if (!scherm) {
    kabel.flexibel = is_flexibel_klasse_5_of_6(kabel.flexibel) ? 2 : 5;
    return;
  }
  FlexibelVenster v;
  v.paneelkleur = geef_invulform_kleur(modulenummer, 21);
  lijst2 kopie = kabel;
  v.RG_flexibel = flexibel_positie(kopie.flexibel, v.RG_flexibel);
  if (scherm->toon(v) == 1) {
    kopie.flexibel = flexibel_code(v.RG_flexibel, kopie.flexibel);
    kabel = kopie;
  }
  meld_super_stranded(enkel_kabel);
}
