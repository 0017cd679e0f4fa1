#pragma once
// The small electrical routines every calculation leans on: guards that repair an impossible power
// factor or high voltage (the low-voltage guard check_spanning_niet_nul lives with the record rules),
// current and power of a circuit, the supply's R/X ratio and peak factor, and a few factors of cables
// and circuits. A guard repairs the value in place, says in a message what it changed and lets the
// calculation go on; none sets the abort flag.
#include <QString>

#include "common/wiskunde.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// False when the power factor lay outside 0.01..1 and became 0.85; one above 0.9999 becomes 0.99.
bool check_arbeidsfaktor(int module, int deel, double& cosphi, int aanroep_nr);
// A high voltage outside 100 V .. 500 kV becomes 10 kV.
void check_hoogspanning_bereik(int& spanning);

// Real power [kW] and apparent power [VA] of the circuit; they repair the record's power factor
// (kW, AC only) and voltage.
double bereken_kW(lijst1& circuit, int aanroep_nr);
double bereken_kVA(lijst1& circuit, int aanroep_nr);
// Current [A] of a power [W]. The voltage is repaired in the caller's variable, the power factor on a
// copy (unless `geen_cos_check` and the value is usable).
double bereken_stroom(double vermogen_W, int& spanning, double cosphi, bool driefase, bool ac,
                      bool geen_cos_check, int aanroep_nr);

double geef_rx_default_kortsluitvermogen(int kortsluitstroom_kA);
double geef_rx_default_trafo(int vermogen_kVA);
// Splits the supply impedance Z into R and X by the circuit's R/X ratio (repairing a contradictory
// setting in the record); a DC source is all resistance.
void bereken_rx_verhouding(int module, int deel, double Z, double& R, double& X, lijst1& circuit,
                           int aanroep_nr);

// Peak factor kappa of the short-circuit current; 1 for DC, 1.4 after a message when it cannot be had.
double bereken_stootfaktor(int module, int deel, const QString& naam, double R, double X,
                           const lijst1& circuit, int aanroep_nr);
double bereken_stootfaktor_uit_rx(int module, int deel, double rx);

// Margin [A] within which a current counts as equal to a standard rating.
double geef_tolerantiefactor(double stroom, const lijst5& veiligheid);
// Derating for harmonic currents; 1 when nothing applies.
double geef_harmonischen_factor(int doorsnedenr, const lijst1& circuit, const lijst2& kabel, bool overslaan);
// Thermal time constant [min]; 0 when it cannot be computed.
double bereken_tijdconstante(int module, int deel, const QString& naam, const lijst1& circuit,
                             const lijst2& kabel);
// Current in the neutral [A] of an unbalance in %.
double geef_asymmetrie_spanning(double stroom, int asymmetrie);
// Voltage on the neutral [V]; R and X of the path up to the end of the cable.
double bereken_asymmetrie_stroom(const lijst1& circuit, const lijst2& kabel, double stroom, double R,
                                 double X, bool overslaan);
// Contact resistance [ohm] of the cable's terminations.
double geef_doorsnede_tolerantie(int module, int deel, const QString& naam, const lijst2& kabel);
// What a motor's efficiency correction is judged against: the standard efficiency with the data file's
// factor (no correction, not capped), the power factor (1 on DC) and the phase factor of P = f U I cos eta.
// False when the data file cannot be read.
struct Motorbeoordeling {
  double eta = 0, cosphi = 1, fasen = 1;
};
bool geef_motorbeoordeling(double kW, const lijst1& circuit, const lijst5& veiligheid, Motorbeoordeling& b);
// Correction of the motor efficiency [percentage points] that makes the calculated motor current equal
// the measured one; 0 when it cannot be computed.
int check_spanning_en_motorstroom(double kW, double stroom, const lijst1& circuit, const lijst5& veiligheid,
                                  int aanroep_nr);
