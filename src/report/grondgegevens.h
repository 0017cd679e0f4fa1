#pragma once
// The soil of a route in the ground: thermal resistance, depth, duct, warm ducts nearby, ground
// warming and the corrected resistance, then the groundwater wizard's soil-condition data.
#include "model/lijst2.h"

struct KabelSectie;

void print_grondgegevens(KabelSectie& s, const lijst2& kabel);
