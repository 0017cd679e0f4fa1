#pragma once
// Physical figures of a sized cable estimated from its conductor sizes and materials: weight per
// metre, outer diameter, permitted pulling force, the area left effective by the skin effect, and the
// life-cycle (CO2) figures.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"

// Weight [kg/m] of the whole circuit, all parallel cables; metal only unless `met_isolatie`. A user
// construction gives its own weight per cable times the parallel count.
double bereken_kabelgewicht(int module, int deel, const QString& naam, const lijst1& circuit,
                            const lijst2& kabel, bool met_isolatie);
// The weight with insulation in its parts [kg/m, all parallel cables]: conductors, screen, core insulation
// and sheath. A user construction has only its catalogue weight, given as the conductors', and false.
struct KabelgewichtDelen {
  double kern = 0, scherm = 0, isolatie = 0, mantel = 0;
};
bool bereken_kabelgewicht_delen(int module, int deel, const QString& naam, const lijst1& circuit,
                                const lijst2& kabel, KabelgewichtDelen& delen);
// Outer diameter [mm] of one cable.
double bereken_buitendiameter(int module, int deel, const QString& naam, const lijst2& kabel,
                              const lijst1& circuit);
// Permitted pulling force (shown in "kg").
double bereken_trekkracht(int module, int deel, const QString& naam, const lijst1& circuit,
                          const lijst2& kabel, int aanroep_nr);
// Fills kabel.LCA_CO2 of route 1; nothing when the size number is out of range.
void bereken_LCA_CO2(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                     const lijst2& kabel_route2);
// A life-cycle result in kg CO2 as the form and the report show it: the number and its unit ("g CO2" ..
// "Mton CO2"). Transport alone has a gram step, energy loss and total alone a megaton step.
enum class LcaResultaat { productie, materiaal, transport, energieverlies, totaal };
void lca_in_eenheid(LcaResultaat soort, double kg, QString& getal, QString& eenheid);
// kg CO2 of a loss [kW] over the operating life at the circuit's load.
double geef_energieverlies_co2(const lijst1& circuit, double verlies_kW);
// AC resistance over DC resistance, 1 + ys + yp (IEC 60287-1-1 skin and proximity effect), of a core of
// the cable at the circuit's frequency and the conductor temperature [°C]; 1 without a frequency.
double bereken_ac_weerstandsfactor(double doorsnede_mm2, double temperatuur, const lijst1& circuit,
                                   const lijst2& kabel);
// Conductor area [mm2] whose DC resistance equals the core's AC resistance: S / (1 + ys + yp).
double bereken_effectieve_doorsnede(double doorsnede_mm2, double temperatuur, const lijst1& circuit,
                                    const lijst2& kabel);
