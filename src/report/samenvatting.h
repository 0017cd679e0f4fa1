#pragma once
// The summary at the top of the calculation report: identification and main results of the circuit.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void print_samenvatting(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                        lijst2 kabel_route2, lijst5 veiligheid);
