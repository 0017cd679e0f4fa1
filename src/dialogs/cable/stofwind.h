#pragma once
// Wind, sun and dust on a cable laid above ground: each switched on or off, with its strength as a share
// of its full effect on a slider from 0 to 100.
#include <QString>

#include "model/lijst2.h"

struct StofwindVenster {
  bool CB_eris_altijdwind = false, CB_eris_zon = false, CB_eris_laagstof = false;
  int TB_eris_altijdwind = 0, TB_eris_zon = 0, TB_eris_laagstof = 0;  // 0..100
  int paneelkleur = 0;  // P_Edit_stofwind
};

// The slider position of a strength: ×100, rounded half to even, held within 0..100.
int stofwind_positie(double sterkte);
// The slider's hint in the current language: "factor set is 0.7" (the sun adds its scale); empty for a
// language without its own text.
QString stofwind_factortekst(int positie, bool zon);
// "Standaard": full wind, dust at 90, the sun as it is.
void stofwind_B_defaultClick(StofwindVenster& v);

// Shows the dialog modally on the state; returns 1 for OK, anything else for Cancel.
class StofwindScherm {
 public:
  virtual ~StofwindScherm() = default;
  virtual int toon(StofwindVenster& venster) = 0;
};
void installeer_stofwind_scherm(StofwindScherm* scherm);

// OK stores the switches and the strengths (also of an influence switched off); Cancel, or no window,
// changes nothing.
void edit_stofwind(int modulenummer, lijst2& kabel);
