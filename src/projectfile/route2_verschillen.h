#pragma once
// Route 2 of a circuit block stores only the fields that the second-route dialog edits; on reading,
// every other field is taken from route 1. So that a route-2 field that differs from route 1 all the
// same survives a save, one reserve line of the route-2 section lists those fields as
// "n=value|n=value", n being the field's place in the route-1 section (0 = the first line), or "0"
// when there are none. Older readers skip the line.
#include <functional>

#include "model/lijst2.h"
#include "projectfile/projectregels.h"

// A real that is not finite is written as the value lines write it (NaN as 0, the infinities as the
// largest value of their sign), so that the line reads back; `bij_aanpassing` hears of each one with
// the value as held and as written.
void schrijf_route2_verschillen(RegelSchrijver& f, lijst2& route2, lijst2& route1,
                                const std::function<void(double, double)>& bij_aanpassing = {});
// Reads the line into route 2, which already holds route 1 and its own section.
void lees_route2_verschillen(RegelLezer& f, lijst2& route2);
