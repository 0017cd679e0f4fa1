#pragma once
// The laying of one route of the cable: laying method, arrangement, surroundings, length, grouping
// (with the grouping wizard's details and the correction for parallel cables), spacing, wind, sun
// and dust, single-core arrangement, cable trays, the soil of a route in the ground and, with two
// routes, the temperatures of the route.
#include "model/lijst2.h"

struct KabelSectie;

// `route` 1 or 2; `twee_routes` when the cable continues on a second route.
void print_legwijze_naast_elkaar(KabelSectie& s, int route, const lijst2& kabel, bool twee_routes);
