#pragma once
// The results of the motor start: starting current, voltage drop at the supply and over the cable.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `du_extrakabels`: the voltage drop in % over the extra supply cables during the start.
void print_motor_aanloop_berekend(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit,
                                  lijst2 kabel, lijst5 veiligheid, double du_extrakabels);
