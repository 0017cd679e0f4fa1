#pragma once
// The overview picture of the net screen cross-sections for the conductor and screen materials of
// a cable type, after a notice that says what follows.
#include <QString>

// The materials of the cable type, as the catalogue's predicates find them (conductor copper or
// copper-graphene, conductor aluminium; screen copper or copper-clad aluminium, screen aluminium).
struct KabelMaterialen {
  bool kern_koper = false;
  bool kern_aluminium = false;
  bool afscherming_koper = false;
  bool afscherming_aluminium = false;
};

// "CuCu", "CuAl", "AlCu", "AlAl", or empty when the materials form none of these pairs.
QString afscherming_materiaalpaar(const KabelMaterialen& m);

// The picture's path for the pair and the language; empty for a language without pictures.
QString afscherming_overzicht_bestand(const QString& paar, int taal);

// Shows the notice (while `melding_vlag` is 0; "niet meer tonen" sets it to 1), then the overview
// picture, or an error message when the materials have no overview. The cable-form callers pass
// the cable type's materials and the notice flag getoond_melding_057.
void toon_info_afscherming_doorsneden(const KabelMaterialen& m, int& melding_vlag);
