#pragma once
// The earthing system and how protection against indirect contact was judged.
#include <QString>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `achtervoegsel` is appended to the heading of language 0..4.
void print_aarding_bescherming(int modulenummer, int deelnummer, const QString& naam, bool ongebruikt,
                               const std::array<QString, 6>& achtervoegsel, lijst1 circuit, lijst2 kabel,
                               lijst2 kabel_route2, lijst5 veiligheid);
