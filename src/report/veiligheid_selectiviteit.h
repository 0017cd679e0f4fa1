#pragma once
// The protective device section: type, ratings, tripping values, thermal, magnetic and
// instantaneous releases, limiting and breaking capacity, then (veiligheid_instellingen) the
// time-current settings, conditions, temperatures and commissioning notes.
#include <QString>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// `kop`: heading per report language (printed when longer than one character).
// `trafo_gekoppeld` enables the breaking-capacity line. `regels_instellingen` selects the rating,
// load and setting lines, `regels_type` the type and magnetic lines, `regels_temperatuur` the
// temperature lines. `nominaal_vet` prints the rated current in bold.
void print_veiligheid_selectiviteit(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit,
                                    lijst2 kabel, lijst5 veiligheid, lijst5 voorbeveiliging,
                                    const std::array<QString, 6>& kop, bool ongebruikt_1, bool ongebruikt_2,
                                    bool trafo_gekoppeld, bool regels_instellingen, bool regels_type,
                                    bool regels_temperatuur, const QString& ongebruikt_tekst,
                                    bool nominaal_vet);

// The step-up ratio that divides the device's settings: only a device on the primary side of a
// step-up transformer sees the cable's currents divided by it.
double stepup_deler(const lijst5& veiligheid);
