#pragma once
// The starting equipment between the device and the motor: the soft starter's current setting and
// the frequency converter's place, side, limits and power factors.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void print_softstarter(int modulenummer, int deelnummer, const QString& naam, lijst5 veiligheid);
// `kabeldeel`: 0 the circuit as one cable, 1 the cable before the converter, 2 the cable after it.
void print_frequentie_omvormer(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit,
                               lijst2 kabel, lijst5 veiligheid, int kabeldeel);
