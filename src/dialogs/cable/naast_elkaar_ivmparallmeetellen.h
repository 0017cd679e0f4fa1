#pragma once
// How the number of cables side by side grows when the calculation puts cables in parallel: once, or
// until the parallel count no longer changes, and whether the grouping factor then rises 10 % less.
#include "model/lijst2.h"

struct ParallmeetellenVenster {
  bool CB_naast_elkaar_ivmparallmeetellen_1 = false;
  bool CB_naast_elkaar_ivmparallmeetellen_totdat = false;
  bool CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
  bool correctie_zichtbaar = false;  // the correction box
  int paneelkleur = 0;               // Panel1
};

// Keeps the two options exclusive (the first wins) and shows the correction box when either is on.
void zet_parallmeetellen_opties(ParallmeetellenVenster& v);
// A user's click on the first or the second option box, after the box changed.
void parallmeetellen_1Click(ParallmeetellenVenster& v);
void parallmeetellen_totdatClick(ParallmeetellenVenster& v);
// "Default": raise until parallel no longer changes, without the correction.
void parallmeetellen_B_defaultClick(ParallmeetellenVenster& v);

// Shows the dialog modally on the state; returns 1 for OK, anything else for Cancel.
class ParallmeetellenScherm {
 public:
  virtual ~ParallmeetellenScherm() = default;
  virtual int toon(ParallmeetellenVenster& venster) = 0;
};
void installeer_naast_elkaar_ivmparallmeetellen_scherm(ParallmeetellenScherm* scherm);

// OK stores the options; Cancel switches the option off in `kabel`. Without a window the option
// becomes "once", without the correction.
void edit_naast_elkaar_ivmparallmeetellen(int modulenummer, lijst2& kabel);
