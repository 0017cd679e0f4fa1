#pragma once
// The minimum cross-sections of the earthing and bonding conductors that go with the cable.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void print_aarding_doorsneden(int modulenummer, int deelnummer, const QString& naam, bool ongebruikt, lijst1 circuit,
                              lijst2 kabel, lijst5 veiligheid);
