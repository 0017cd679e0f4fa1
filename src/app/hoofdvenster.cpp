#include "app/hoofdvenster.h"

Vensterkoppelingen vensterkoppelingen;

namespace {
HoofdvensterDiensten* geinstalleerd = nullptr;
}  // namespace

HoofdvensterDiensten& hoofdvenster() {
  static HoofdvensterDiensten geen;
  return geinstalleerd ? *geinstalleerd : geen;
}

void installeer_hoofdvenster(HoofdvensterDiensten* venster) {
  geinstalleerd = venster;
}

void zet_menu_enabled(bool menus, bool knoppen) {
  hoofdvenster().zet_menu_enabled(menus, knoppen);
  roep(vensterkoppelingen.zet_berekenknop_enabled, knoppen);
  roep(vensterkoppelingen.zet_resultaatknoppen_enabled, menus);
}

void do_start_kabelmnu() {
  roep(vensterkoppelingen.toon_starthier);
  roep(vensterkoppelingen.toon_starthier_naast_elkaar);
}

void zet_opslaan_enabled(bool aan) {
  hoofdvenster().zet_opslaan_enabled(aan);
}

void zet_print_enabled(int soort) {
  hoofdvenster().zet_print_enabled(soort);
  roep(vensterkoppelingen.zet_printknoppen_zichtbaar, soort == 1);
}
