#include "help/infotekst.h"

#include "help/tovuhelp.h"

Tinfotekst_al_form infotekst_al_form;

int Tinfotekst_al_form::ShowModal() {
  ++aantal_getoond;
  return helpweergave().toon_infotekst();
}

void zet_kleur_infotekst() {
  infotekst_al_form.Color = 15724527;  // $EFEFEF, the colour of every dialog
}
