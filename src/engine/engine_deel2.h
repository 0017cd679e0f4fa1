#pragma once
// The protective side of the engine that the sizing core calls: supply impedance and the selection of
// the size by short-circuit heating.
#include "engine/kortsluitselectie.h"
#include "engine/voedingsimpedantie.h"
