#include "help/helpinfo.h"

#include "common/presenter.h"
#include "help/tovuhelp.h"

lijstinfoHelp helpinfo;
lijstinfoHelp helpinfo_terug;

void wis_helpinfo() {
  helpinfo = lijstinfoHelp();
  helpinfo_terug = helpinfo;
  tovuhelp_form.B_alles_Visible = true;
  tovuhelp_form.B_Abbreviations_Visible = true;
  tovuhelp_form.CbB_zoek_Visible = false;
  tovuhelp_form.B_zoeknext_Visible = false;
}

void check_helptoets(int toets) {
  if (toets != helptoets_f1) return;
  presenter().toon_help(helpinfo.item_tag);
}
