#include "help/helpinfo.h"

#include "common/presenter.h"

lijstinfoHelp helpinfo;
lijstinfoHelp helpinfo_terug;

void wis_helpinfo() {
  helpinfo = lijstinfoHelp();
  helpinfo_terug = helpinfo;
}

void check_helptoets(int toets) {
  if (toets != helptoets_f1) return;
  presenter().toon_help(helpinfo.item_tag);
}
