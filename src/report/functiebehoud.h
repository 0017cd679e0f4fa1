#pragma once
// Whether the cable keeps its circuit integrity in a fire, with the checks made for the fire
// situation, and the EX zone with its temperature class.
#include <QString>

#include "model/lijst2.h"
#include "model/lijst5.h"

void print_functiebehoud(int modulenummer, int deelnummer, const QString& naam, lijst2 kabel, lijst5 veiligheid);
