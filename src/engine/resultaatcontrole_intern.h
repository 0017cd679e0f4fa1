#pragma once
// The later groups of the checks after sizing; false ends the calculation.
#include "engine/invoercontrole_intern.h"

bool controleer_schip(const Controle& c);
bool controleer_spanningsverlies_norm(const Controle& c);
void advies_beveiliging(const Controle& c);
