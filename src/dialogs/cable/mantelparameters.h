#pragma once
// The sheath of a cable as far as it changes the heat transfer: its design (standard, or present with a
// high or a low thermal resistance), the colour of its outside in or out of the sun, and a ribbed surface.
#include "model/lijst2.h"

struct MantelparametersVenster {
  int CbB_manteluitvoering = 0;  // position = code; -1 none
  int CbB_mantelkleur = 0;       // position = code; -1 none
  bool CB_mantelgeribbeldoppervlak = false;
  int paneelkleur = 0;  // P_mantelparameters
};

// The user changed the design list: position 2 brings the notice that no or a low-resistance sheath
// lies outside the installation standards (until "niet meer tonen").
void mantelparameters_CbB_manteluitvoeringChange(MantelparametersVenster& v);
void meld_mantel_niet_aanwezig(const lijst2& kabel, int positie);
// "Standaard": standard design, no colour correction, no ribs.
void mantelparameters_B_defaultClick(MantelparametersVenster& v);

// Shows the dialog modally on the state; returns 1 for OK, anything else for Cancel.
class MantelparametersScherm {
 public:
  virtual ~MantelparametersScherm() = default;
  virtual int toon(MantelparametersVenster& venster) = 0;
};
void installeer_mantelparameters_scherm(MantelparametersScherm* scherm);

// OK stores the three choices in `kabel`; a list with nothing chosen keeps its code where that is
// valid (else 0). Cancel, or no window, changes nothing.
void edit_mantelparameters(lijst2& kabel);
