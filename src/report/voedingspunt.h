#pragma once
// The supply point section: system voltage, frequency and phases, the short-circuit allowances,
// generator or PV data and the strength of the supply.
#include <QString>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `kop` holds the heading per report language; `trafo_gekoppeld`: the supply comes from the
// transformer calculation; `kortsluitdeel`: print the short-circuit part.
void print_voedingspunt(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                        lijst5 veiligheid, const std::array<QString, 6>& kop, bool trafo_gekoppeld,
                        bool kortsluitdeel);
