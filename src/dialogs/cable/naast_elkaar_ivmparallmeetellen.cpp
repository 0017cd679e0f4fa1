/*
 * Edits how a cable's parallel counting option is set, holding it as two exclusive check boxes
 * plus a correction box. The stored option maps to the boxes as 1 for the first, 2 for the second
 * and 0 for neither, and is mapped back on OK. The click and default handlers change the boxes and
 * then let zet_parallmeetellen_opties restore the exclusivity and the visibility. Unlike a plain
 * cancel, any result other than 1 also writes to the cable.
 */
#include "dialogs/cable/naast_elkaar_ivmparallmeetellen.h"

#include "model/modules.h"
#include "model/predicaten.h"

namespace {
ParallmeetellenScherm* scherm = nullptr;
}

void installeer_naast_elkaar_ivmparallmeetellen_scherm(ParallmeetellenScherm* s) {
  scherm = s;
}

// The order decides the winner: with both boxes on, the first test clears the second box, so the
// second test no longer fires.
void zet_parallmeetellen_opties(ParallmeetellenVenster& v) {
  if (v.CB_naast_elkaar_ivmparallmeetellen_1) v.CB_naast_elkaar_ivmparallmeetellen_totdat = false;
  if (v.CB_naast_elkaar_ivmparallmeetellen_totdat) v.CB_naast_elkaar_ivmparallmeetellen_1 = false;
  v.correctie_zichtbaar = v.CB_naast_elkaar_ivmparallmeetellen_1 || v.CB_naast_elkaar_ivmparallmeetellen_totdat;
}

void parallmeetellen_1Click(ParallmeetellenVenster& v) {
  if (v.CB_naast_elkaar_ivmparallmeetellen_1) v.CB_naast_elkaar_ivmparallmeetellen_totdat = false;
  zet_parallmeetellen_opties(v);
}

void parallmeetellen_totdatClick(ParallmeetellenVenster& v) {
  // Must come before the shared step, which favours the first box and would otherwise undo the
  // user's click.
  if (v.CB_naast_elkaar_ivmparallmeetellen_totdat) v.CB_naast_elkaar_ivmparallmeetellen_1 = false;
  zet_parallmeetellen_opties(v);
}

void parallmeetellen_B_defaultClick(ParallmeetellenVenster& v) {
  v.CB_naast_elkaar_ivmparallmeetellen_totdat = true;
  v.CB_naast_elkaar_ivmparallmeetellen_1 = false;
  v.CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
  zet_parallmeetellen_opties(v);
}

void edit_naast_elkaar_ivmparallmeetellen(int modulenummer, lijst2& kabel) {
  if (!scherm) {
    kabel.naast_elkaar_ivmparallmeetellen = 1;
    kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
    return;
  }
  lijst2 kopie = kabel;
  ParallmeetellenVenster v;
  const int optie = kopie.naast_elkaar_ivmparallmeetellen;
  v.CB_naast_elkaar_ivmparallmeetellen_1 = optie == 1;
  v.CB_naast_elkaar_ivmparallmeetellen_totdat = optie == 2;
  // The correction only counts along with an active option: a stored true with option 0 starts
  // unticked.
  v.CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren =
      kopie.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren && (optie == 1 || optie == 2);
  v.paneelkleur = geef_invulform_kleur(modulenummer, 23);
  zet_parallmeetellen_opties(v);
  if (scherm->toon(v) == 1) {
    kopie.naast_elkaar_ivmparallmeetellen = v.CB_naast_elkaar_ivmparallmeetellen_1       ? 1
                                            : v.CB_naast_elkaar_ivmparallmeetellen_totdat ? 2
                                                                                          : 0;
    kopie.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren =
        v.CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren;
  } else {
    wis_parallel_meetellen(kopie);
  }
  kabel = kopie;
}
