// The order of the module blocks in the circuit, cable and device sections of the fixed-layout formats.
// Up to 621 the network module holds its supply block twice, four passes over rows 1 to 51 (each
// pass into the same rows) and the supply block a third time; from 630 the supply block once and one
// block for each row 1 to 100. A record that several blocks name ends with the last of them.
//
// Lines whose form differs between the blocks of one section are marked on the positions:
// - from 632 the spacing of the cables is a number in every block but the single cable's, which keeps
//   its TRUE/FALSE line;
// - 641 and 642 hold the route-2 laying method and configuration of the network rows in a pass of
//   their own after row 100, where the other blocks hold them at their end;
// - 642 holds the current-limiting choice as a number; its network rows may hold the older TRUE/FALSE.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 642);
constexpr Formaten tot_630 = formaten(601, 621);
constexpr Formaten vanaf_630 = formaten(630, 642);

std::vector<Blokpositie> maak_volgorde() {
  using enum Vastdoel;
  return {
      {.formaten = alle, .doel = enkel, .afstand_vlag = formaten(632, 642)},
      {.formaten = alle, .doel = voorbeveiliging, .alleen_veiligheden = true},
      {.formaten = alle, .doel = trafo},
      {.formaten = alle, .doel = generator, .van = 1, .tot = 1},
      {.formaten = alle, .doel = trafo_hs},
      {.formaten = alle, .doel = stam40},
      {.formaten = alle, .doel = stam41},
      {.formaten = tot_630, .doel = voeding, .keer = 2},
      {.formaten = tot_630, .doel = netwerkrij, .van = 1, .tot = 51, .keer = 4},
      {.formaten = tot_630, .doel = voeding},
      {.formaten = vanaf_630, .doel = voeding},
      {.formaten = vanaf_630,
       .doel = netwerkrij,
       .van = 1,
       .tot = 100,
       .limiterend_vlag = formaat(642),
       .route2_na_rijen = formaten(641, 642)},
      {.formaten = formaten(641, 642), .doel = netwerkrij, .van = 1, .tot = 100, .route2_pas = true},
  };
}

const OudTabel<VastLezing>& tabel_van(Bloksectie sectie, const Blokpositie& p) {
  switch (sectie) {
    case Bloksectie::circuits:
      return vast_circuitblok();
    case Bloksectie::kabels:
      return p.route2_pas ? vast_route2blok() : vast_kabelblok();
    case Bloksectie::veiligheden:
      break;
  }
  return vast_veiligheidblok();
}

}  // namespace

const std::vector<Blokpositie>& vast_blokvolgorde() {
  static const std::vector<Blokpositie> v = maak_volgorde();
  return v;
}

void lees_vast_blokken(VastLezing& x, Bloksectie sectie) {
  for (const Blokpositie& p : vast_blokvolgorde()) {
    if (!p.formaten.bevat(x.formaat)) continue;
    if (p.alleen_veiligheden && sectie != Bloksectie::veiligheden) continue;
    if (p.route2_pas && sectie != Bloksectie::kabels) continue;
    const OudTabel<VastLezing>& blok = tabel_van(sectie, p);
    x.positie = &p;
    for (int keer = 0; keer < p.keer; ++keer)
      for (int nr = p.van; nr <= p.tot; ++nr) {
        if (x.fout()) return;
        x.kies_blok(p.doel, nr);
        lees_rijen(x, blok);
      }
  }
  x.positie = nullptr;
}
