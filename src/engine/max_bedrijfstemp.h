#pragma once
// Check of a maximum operating (core) temperature set below the type's own: a value that does not lie
// at least 10 °C above the ambient temperature leaves the cable almost no capacity.
#include <QString>

#include "model/lijst2.h"

// Warns and, on the user's request, corrects temp_core_maxbedrijfstemp of `kabel`. The first three
// arguments name the location in the message's subject line.
void check_max_bedrijfstemp_tov_omgeving(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                         lijst2& kabel);
