// The order of the module blocks in the circuit, cable and device sections of the fixed-layout formats.
// Up to 566 the network module holds two blocks of the old layer structure in each section, whose
// records nothing reads any more (they are read and not kept), and the device of row 1. From 567 it
// holds passes over rows 1 to 21 (567 to 569: two) or 1 to 51 (570 to 581: three; 590 to 621: four;
// each pass into the same rows) and its supply block (590 to 621 twice before the rows as well); up to
// 572 spare blocks surround the supply block. From 630 the supply block once and one block for each row
// 1 to 100. A record that several blocks name ends with the last of them.
//
// Lines whose form differs between the blocks of one section are marked on the positions:
// - a spare block holds a whole number where the others hold the starting time or the length;
// - in 568 and 569 the supply cable and the spare cables keep the neutral conductor's TRUE/FALSE lines;
// - from 632 the spacing of the cables is a number in every block but the single cable's, which keeps
//   its TRUE/FALSE line;
// - 641 and 642 hold the route-2 laying method and configuration of the network rows in a pass of
//   their own after row 100, where the other blocks hold them at their end;
// - 642 holds the current-limiting choice as a number; its network rows may hold the older TRUE/FALSE.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten laagstructuur = formaten(564, 566);
constexpr Formaten met_reserveblokken = formaten(567, 572);
constexpr Formaten twee_voedingen = formaten(590, 621);
constexpr Formaten vanaf_630 = formaten(630, 642);
constexpr Formaten nul_vlag = formaten(568, 569);

constexpr std::uint8_t C = in_sectie(Bloksectie::circuits);
constexpr std::uint8_t K = in_sectie(Bloksectie::kabels);
constexpr std::uint8_t V = in_sectie(Bloksectie::veiligheden);

std::vector<Blokpositie> maak_volgorde() {
  using enum Vastdoel;
  return {
      {.formaten = alle, .doel = enkel, .afstand_vlag = formaten(632, 642), .koppeling = 1},
      {.formaten = alle, .doel = voorbeveiliging, .secties = alleen_veiligheden},
      {.formaten = alle, .doel = trafo, .koppeling = 2},
      {.formaten = alle, .doel = generator, .van = 1, .tot = 1},
      {.formaten = alle, .doel = trafo_hs, .koppeling = 3},
      {.formaten = alle, .doel = stam40, .koppeling = 4},
      {.formaten = alle, .doel = stam41, .koppeling = 5},
      // The first and second layer of the old structure: circuits first layer first, cables second
      // layer first; the devices of row 1 and of the second layer.
      {.formaten = laagstructuur, .doel = weg, .secties = C},
      {.formaten = laagstructuur, .doel = weg, .secties = C | K, .koppeling = 6},
      {.formaten = laagstructuur, .doel = weg, .secties = K, .koppeling = 7},
      {.formaten = laagstructuur, .doel = netwerkrij, .van = 1, .tot = 1, .secties = V, .koppeling = 7},
      {.formaten = laagstructuur, .doel = weg, .secties = V, .koppeling = 6},
      {.formaten = twee_voedingen, .doel = voeding, .keer = 2},
      {.formaten = formaten(567, 569), .doel = netwerkrij, .van = 1, .tot = 21, .keer = 2},
      {.formaten = formaten(570, 581), .doel = netwerkrij, .van = 1, .tot = 51, .keer = 3},
      {.formaten = twee_voedingen, .doel = netwerkrij, .van = 1, .tot = 51, .keer = 4},
      {.formaten = met_reserveblokken, .doel = weg, .secties = K | V, .reserve = true, .nul_vlag = nul_vlag},
      {.formaten = formaat(568) | formaten(570, 572), .doel = weg, .secties = C, .reserve = true},
      {.formaten = formaten(567, 621), .doel = voeding, .nul_vlag = nul_vlag},
      {.formaten = formaten(567, 569),
       .doel = weg,
       .van = 1,
       .tot = 19,
       .reserve = true,
       .nul_vlag = nul_vlag},
      {.formaten = formaten(570, 572), .doel = weg, .van = 1, .tot = 49, .reserve = true},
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
    if (!p.formaten.bevat(x.formaat) || !(p.secties & in_sectie(sectie))) continue;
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
