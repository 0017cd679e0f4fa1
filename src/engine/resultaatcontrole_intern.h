#pragma once
// The later groups of the checks after sizing; false ends the calculation.
#include "engine/invoercontrole_intern.h"

bool controleer_schip(const Controleblok& c);
bool controleer_spanningsverlies_norm(const Controleblok& c);
void advies_beveiliging(const Controleblok& c);
