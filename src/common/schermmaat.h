#pragma once
// Window positions and sizes are designed in pixels at 96 dots per inch; on screen they are
// multiplied by the screen factor and rounded with halves to the even neighbour.
#include <cmath>

#include "instellingen.h"

inline int rond_even(double waarde) {
  return static_cast<int>(std::nearbyint(waarde));
}

inline int schaal(double ontwerp_px) {
  return rond_even(ontwerp_px * schermfactor);
}

// Colours are kept as the platform colour value of the designs: 0x00BBGGRR.
constexpr int kleur_rgb(int rood, int groen, int blauw) {
  return rood | (groen << 8) | (blauw << 16);
}
constexpr int kleur_wit = kleur_rgb(255, 255, 255);
constexpr int kleur_rood = kleur_rgb(255, 0, 0);
constexpr int kleur_blauw = kleur_rgb(0, 0, 255);
constexpr int kleur_lichtgeel = kleur_rgb(255, 255, 225);  // search box after a failed search
