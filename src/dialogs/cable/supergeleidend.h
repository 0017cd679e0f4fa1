#pragma once
// The two experimental factors of a superconducting cable: the rise of the load through the cable and
// the fall of its impedance.
#include <QString>

#include "model/lijst2.h"

struct SupergeleidendVenster {
  QString E_faktor_load;
  QString E_faktor_impedantie;
  int paneelkleur = 0;  // P_supergeleidend
};

// Shows the dialog modally on the state; returns 1 for OK, anything else for Cancel.
class SupergeleidendScherm {
 public:
  virtual ~SupergeleidendScherm() = default;
  virtual int toon(SupergeleidendVenster& venster) = 0;
};
void installeer_supergeleidend_scherm(SupergeleidendScherm* scherm);

// True after OK, with the typed factors in `kabel` (a text that is not a number keeps its factor);
// false, and `kabel` untouched, after Cancel or without a window.
bool edit_supergeleidend(lijst2& kabel);
