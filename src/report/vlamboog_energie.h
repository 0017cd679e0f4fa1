#pragma once
// The arc-flash assessment at the protective device and at the end of the cable: short-circuit
// current, working distance and protective clothing, and per kind of installation part the gap,
// incident energy, risk class, arcing current and safe distance.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `Ik_beveiliging`: the run's largest three-phase fault current at the place of the protective device [A]; 0 when
// unknown, and the cable's end current stands in. Computed with the run's currents and disconnection
// time and the locations' working distances; the stored arc-flash data are left as they were.
void print_vlamboog_energie(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                            lijst5 veiligheid, double Ik_beveiliging);
