#pragma once
// The conductor temperature at the design current and at overload and the temperature of the
// cable's outside, for the cable or one of its routes.
#include "model/lijst2.h"

struct KabelSectie;

void print_kabel_temperaturen(KabelSectie& s, const lijst2& kabel);
