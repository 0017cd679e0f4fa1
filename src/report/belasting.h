#pragma once
// The load: the inrush data of a load that draws an inrush current, then the load data of every
// circuit (power and current of a load that is not a motor; harmonics, asymmetry, operating hours,
// neutral, PV data, dimensioning and load profile of every circuit).
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `elektrisch`: print the computed electrical data.
void print_belasting_inschakelstroom(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit,
                                     lijst2 kabel, lijst5 veiligheid, bool elektrisch, bool ongebruikt);
void print_belasting(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                     lijst5 veiligheid, bool elektrisch, bool ongebruikt);
