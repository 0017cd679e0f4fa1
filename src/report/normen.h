#pragma once
// The installation standard and the tables, clauses and product standards that the calculation of
// the cable rests on, by country, laying, conductor, insulation, screen, phases and neutral.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void print_normen(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                  lijst5 veiligheid, bool ongebruikt);
