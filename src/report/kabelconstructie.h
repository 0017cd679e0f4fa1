#pragma once
// The materials and construction of the cable in the cable data section: conductor, insulation,
// screen and sheath material, thermal resistivity of the insulation, sheath property, colour and
// ribbing, resistivity of the conductor, flexibility, tinning and extra-thick core insulation.
struct KabelSectie;

void print_kabel_materialen(const KabelSectie& s);
