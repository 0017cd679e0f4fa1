#pragma once
// The laying group and the calculation parameters of the calculation form: what their inputs write
// into enkel_kabel (route 1) and enkel_kabel_route2, with the notices and queries that follow, and the
// search for the maximum length.
#include <QString>
#include <functional>

#include "model/lijst2.h"

// The double route switched on or off. False when it is refused (a fire-preservation cable): nothing
// changed. Switching it off with route 2 in the ground and route 1 not, on a screened cable, says that
// the cable is still screened.
bool wijzig_dubbele_legwijze(bool aan);

// The length typed in the length field (m or ft by the unit setting); the value read is stored even
// when the text went on, but only a complete number returns true (and gives the second-route notice).
bool wijzig_lengte(const QString& tekst);
void wijzig_maxspanningsverlies(const QString& tekst);
// °C or °F by the unit setting, stored in whole °C; the maximum core temperature is checked against it.
void wijzig_omgevingstemp(const QString& tekst);
void wijzig_harmonischen(const QString& tekst);
// Depth in m or ft; no number gives 0 (not applicable).
void wijzig_grondkabeldiepte(const QString& tekst);
// Soil resistivity; returns whether it is above 0.001 (the hints are only refreshed then).
bool wijzig_grondweerstand(const QString& tekst);

// The option boxes that ask or may be refused; each returns whether the box is ticked afterwards, so
// that box and record never disagree.
bool wijzig_EX(bool aan);
bool wijzig_grond_intermittend(bool aan);
bool wijzig_schip_intermittend(bool aan);
bool wijzig_korterelevensduur(bool aan);
bool wijzig_parallel_meetellen(bool aan);
// Whether the parallel cables join the grouping: the correction alone counts nothing, so the box that
// says they do stays unticked.
bool is_parallel_meetellen_aan(const lijst2& k);

// The search for the greatest length at which the cross-section just calculated still meets the
// voltage drop and the short-circuit length. `bereken` runs one calculation (false when it did not
// complete), `knoppen` enables or disables the result buttons and `toon_lengte` shows the length found.
// Returns whether a length was found.
bool zoek_maximale_lengte(const std::function<bool()>& bereken, const std::function<void(bool)>& knoppen,
                          const std::function<void()>& toon_lengte);
