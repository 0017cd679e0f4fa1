#include "dialogs/supply/spanningsstelsel.h"

void edit_spanningsstelsel(int, int stelsel_index, lijst1& circuit, lijst2&) {
  if (stelsel_index >= 0 && stelsel_index <= 2) circuit.stelsel = stelsel_index + 1;
}

void edit_alleswatmetafs_tijd_temakenheeft(int, lijst1&, lijst2&, lijst5&) {}
