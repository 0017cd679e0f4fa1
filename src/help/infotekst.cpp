#include "help/infotekst.h"

Tinfotekst_al_form infotekst_al_form;

// The notice has no window of its own yet: it counts the showings and answers with its one button.
int Tinfotekst_al_form::ShowModal() {
  ++aantal_getoond;
  return 1;
}
