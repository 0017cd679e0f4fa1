#pragma once
// The flexibility (conductor class) of a cable: not flexible (class 1 or 2), super stranded, class 5,
// class 6.
#include "model/lijst2.h"

struct FlexibelVenster {
  int RG_flexibel = -1;  // 0 class 1 or 2, 1 super stranded, 2 class 5, 3 class 6; -1 none
  int paneelkleur = 0;   // P_flexibel
};

// The position of a flexibility code (0 shows as 2); any other code leaves `oud`.
int flexibel_positie(int code, int oud);
// The code of a position; no position keeps `oud`.
int flexibel_code(int positie, int oud);

// Shows the dialog modally on the state; returns 1 for OK, anything else for Cancel.
class FlexibelScherm {
 public:
  virtual ~FlexibelScherm() = default;
  virtual int toon(FlexibelVenster& venster) = 0;
};
void installeer_flexibel_scherm(FlexibelScherm* scherm);

// Lets the user choose the class of `kabel` and then gives the super-stranded notice. Without a window
// the click on the calculation form's box switches between not flexible (2) and class 5.
void edit_flexibel(int modulenummer, lijst2& kabel);
