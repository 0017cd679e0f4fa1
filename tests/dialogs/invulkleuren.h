#pragma once
// The input-form colours the defaults file gives the program, for the tests of forms that colour their
// panels by them; the colours the test found come back when it ends.
#include <array>

#include "model/gedeelde_waarden.h"
#include "model/modules.h"

class Invulkleuren {
 public:
  Invulkleuren() : was_{kleur_invulform_eenvoudig, kleur_invulform_legwijze, kleur_invulform_omgeving,
                        kleur_invoer_accent, kleur_invoer_accent_font} {
    kleur_invulform_eenvoudig = 0x00EEEEEE;
    kleur_invulform_legwijze = 0x00DDF5E6;
    kleur_invulform_omgeving = 0x00F5EBDD;
    kleur_invoer_accent = 0x0080FFFF;
    kleur_invoer_accent_font = 0;
  }
  ~Invulkleuren() {
    kleur_invulform_eenvoudig = was_[0];
    kleur_invulform_legwijze = was_[1];
    kleur_invulform_omgeving = was_[2];
    kleur_invoer_accent = was_[3];
    kleur_invoer_accent_font = was_[4];
  }

 private:
  std::array<int, 5> was_;
};
