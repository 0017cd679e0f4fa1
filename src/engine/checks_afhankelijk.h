#pragma once
// Routines of other parts of the program that the input check and the checks after sizing call.
#include <QString>

#include "engine/karakteristiek.h"
#include "engine/max_bedrijfstemp.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/locatie.h"
#include "texts/circuitteksten.h"
#include "texts/legwijzeteksten.h"
