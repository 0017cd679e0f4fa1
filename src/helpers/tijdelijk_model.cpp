#include "helpers/tijdelijk_model.h"

#include "common/instellingen.h"
#include "model/referentie_hulp.h"

tijdelijk_lijstinfoHelp tijdelijk_helpinfo;
int tijdelijk_help_getoond = 0;

void tijdelijk_wis_helpinfo() {
  tijdelijk_helpinfo = tijdelijk_lijstinfoHelp();
}

void tijdelijk_check_helptoets(int toets) {
  if (toets == 112) ++tijdelijk_help_getoond;
}

tijdelijk_Tinfotekst_al_form tijdelijk_infotekst_al_form;

int tijdelijk_Tinfotekst_al_form::ShowModal() {
  ++aantal_getoond;
  return 1;
}
