#pragma once
// The fire and smoke class (CPR) of the cable: the choices made under the rules of the cable's CPR
// country, or the NEN 8012 risk analysis for a country without rules, and the resulting class.
#include <QString>
#include <array>

#include "model/lijst2.h"

// `voorvoegsel`: put in front of the heading of each report language.
void print_brand_en_rookklasse(int modulenummer, int deelnummer, const QString& naam, lijst2 kabel,
                               const std::array<QString, 6>& voorvoegsel);
