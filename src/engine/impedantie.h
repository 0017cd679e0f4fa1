#pragma once
// Impedance of one conductor of a cable route at a conductor temperature, and the voltage-drop formula
// (IEC 60364-5-52 Annex G).
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"

// Conductor roles of bereken_kabelimpedantie.
constexpr int rol_fase = 0;
constexpr int rol_aarde = 1;
constexpr int rol_nul = 2;
constexpr int rol_scherm = 3;
constexpr int rol_scherm_kleinste = 4;  // screen taken at size number 1
constexpr int rol_wapening = 5;

// Conductors of one role over `parallel` cables: a neutral or protective conductor of code 3 is one
// 16/25 mm² conductor that all parallel cables share.
constexpr int parallel_geleiders(int code, int parallel) {
  return code == 3 ? 1 : parallel;
}

// R, X and Xc [ohm] and the dielectric loss P_d [W] of the whole route of `parallel` cables of
// `lengte` m at T °C. Corrected inputs are reported and set afbreken. Without wisselstroomweerstand a
// conductor keeps its DC resistance (no skin or proximity effect), as the maximum fault currents take it.
void bereken_kabelimpedantie(int module, int deel, const QString& naam, int rol, int index, int parallel,
                             double lengte, double T, double& R, double& X, double& Xc, double& P_d,
                             const lijst2& kabel, const lijst1& circuit, int foutnr, bool& afbreken,
                             bool wisselstroomweerstand = true);
// Estimated inductance [H/m] of a conductor of S mm² when the type gives none.
double schat_reactantie_kabel(int module, int deel, const QString& naam, double S, const lijst1& circuit,
                              const lijst2& kabel);
// Nominal insulation thickness [mm] of a core of S mm² at the supply voltage Unet [V]: the 0.6/1 kV
// walls of PVC or XLPE up to 1 kV, above it by the voltage.
double geef_isolatiedikte(double S, double Unet, bool pvc);
// Capacitance [F/m] of one core of S mm² by IEC 60287-1-1: C = εr / (18 ln(Di/dc)) 10⁻⁹, dc the
// conductor (with its screen above 3.6 kV) as a round conductor of its area, Di over the insulation.
double bereken_capaciteit_constructie(double S, double Unet, double epsilon_r, bool pvc);
// Capacitance [F/m] of one core from its construction; it takes the size of the record's doorsnedenr.
double schat_capacitieve_reactantie_kabel(int module, int deel, const QString& naam, double S,
                                          const lijst1& circuit, const lijst2& kabel);

// Voltage drop [% of Unet] of current I [A] at power factor cosphi over R and X [ohm] of the route:
// three-phase sqrt(3) I (R cos + X sin), single-phase AC 2 I (R cos + X sin), DC 2 I R.
double bereken_spanningsverlies(int module, int deel, const QString& naam, const lijst1& circuit, double I,
                                double cosphi, double R, double X, double Xc, int extra, int foutnr);
