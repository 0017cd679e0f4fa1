#pragma once
// One complete sizing for the present input: thermal selection of both routes, grouping of parallel
// cables, low-temperature correction, soil drying, voltage drop, short circuit (also for a device in
// series) and motor start, then the withstand and life-cycle figures of the result.
#include <QString>

#include "engine/rekenstatus.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

void do_doorsnede_selectie(rekenstatus& rs, int module, int deel, const QString& naam);

// Recomputes the operating temperature of both routes and reports a program error when they disagree.
void check_routes_na_selectie(rekenstatus& rs, int foutnummer);

// Raises the soil thermal resistivity rho [K.m/W] for a conductor at T °C (soil drying).
void bereken_verhoogde_grondweerstand(double& rho, double T);

// With a double laying route 2 becomes a copy of route 1 that keeps its own laying data.
void kopieer_kabel_naar_tweede_route(const lijst2& kabel, lijst2& kabel2);
// With a device in series, the series device takes the circuit settings of the device.
void kopieer_serie_zekering(const lijst5& veiligheid, lijst5& veiligheid_serie);
