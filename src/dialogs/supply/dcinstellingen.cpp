#include "dialogs/supply/dcinstellingen.h"

void meld_terug_naar_AC(int, lijst1&, lijst2&, lijst5&) {}

void vraag_automaat_dc_type(const lijst1&, lijst5&, const QString&, const QString&, const QString&) {}

int edit_DCvoeding(int, lijst1&, lijst5&, int) {
  return 0;
}

void edit_DCinstellingen(int, lijst1&, lijst2&, lijst5&) {}
