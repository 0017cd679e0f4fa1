// The order of the module blocks in the circuit, cable and device sections of the fixed-layout formats.
// Up to 621 the network module holds its supply block twice, four passes over rows 1 to 51 (each
// pass into the same rows) and the supply block a third time; from 630 the supply block once and one
// block for each row 1 to 100. A record that several blocks name ends with the last of them.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 630);
constexpr Formaten tot_630 = formaten(601, 621);
constexpr Formaten vanaf_630 = formaat(630);

std::vector<Blokpositie> maak_volgorde() {
  using enum Vastdoel;
  return {
      {alle, enkel},
      {alle, voorbeveiliging, 0, 0, 1, true},
      {alle, trafo},
      {alle, generator, 1, 1},
      {alle, trafo_hs},
      {alle, stam40},
      {alle, stam41},
      {tot_630, voeding, 0, 0, 2},
      {tot_630, netwerkrij, 1, 51, 4},
      {tot_630, voeding},
      {vanaf_630, voeding},
      {vanaf_630, netwerkrij, 1, 100},
  };
}

}  // namespace

const std::vector<Blokpositie>& vast_blokvolgorde() {
  static const std::vector<Blokpositie> v = maak_volgorde();
  return v;
}

void lees_vast_blokken(VastLezing& x, const OudTabel<VastLezing>& blok, bool veiligheden) {
  for (const Blokpositie& p : vast_blokvolgorde()) {
    if (!p.formaten.bevat(x.formaat) || (p.alleen_veiligheden && !veiligheden)) continue;
    for (int keer = 0; keer < p.keer; ++keer)
      for (int nr = p.van; nr <= p.tot; ++nr) {
        if (x.fout()) return;
        x.kies_blok(p.doel, nr);
        lees_rijen(x, blok);
      }
  }
}
