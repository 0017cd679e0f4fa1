#pragma once
// Routines of other parts of the program that the input check and the checks after sizing call.
#include <QString>

#include "engine/karakteristiek.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "texts/circuitteksten.h"
#include "texts/legwijzeteksten.h"
#include "texts/locatie.h"

// Belongs to the cable dialogs, which are not in the program yet; the checks' tests stand in for it.
void check_max_bedrijfstemp_tov_omgeving(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                         lijst2& kabel);
