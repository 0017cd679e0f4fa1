#pragma once
// Short-circuit currents from a loop impedance (IEC 60909-0 style, with the voltage factor c, motor
// back-feed and the supply's permitted voltage dip), the current at the place of the breaker, and the
// limiting of a fault current by a current-limiting protective device.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The fault current for the loop R, X (ohm per conductor) with the voltage factor c. Writes the three
// maximum values (phase to neutral, two phases, three phases) or the minimum fault current into the
// circuit record. A loop of no impedance is reported and sets *afbreken when given (0.1 ohm is then
// taken only to give the caller a number). R_bron, X_bron: how much less than twice the source the
// phase-to-neutral (earth) loop holds: I"k1 = √3 c Un / |Z(1) + Z(2) + Z(0)| (IEC 60909-0), the source
// itself where its Z(0) = Z(2) = Z(1), so that it enters once, the rest of the loop being two conductors.
// Ik_drie_fasen, when given, receives the largest three-phase current as the returned one is counted (the
// returned one itself for a single-phase or DC circuit and for the smallest). deel_fase_aarde scales the
// three-phase circuit's phase-to-neutral (earth) current before the kinds are compared: the share a device
// on the primary of a Dyn step-up carries of it (is_beveiliging_voor_dyn).
double bereken_kortsluitstromen(int modulenummer, int deelnummer, const QString& naam, double R, double X,
                                bool maximum, double I_nom, lijst1& circuit, const lijst2& kabel,
                                const lijst5& veiligheid, bool met_terugwerking, int aanroep_nr,
                                bool* afbreken = nullptr, double R_bron = 0.0, double X_bron = 0.0,
                                double* Ik_drie_fasen = nullptr, double deel_fase_aarde = 1.0);

// The maximum fault current at the supply side of the cable (breaking capacity of the breaker); adds
// the supply impedance to R_totaal and X_totaal. 0 when not enabled, or for a voltage-dip supply that
// keeps no short-circuit current (zet_voeding_voor_fout_bij_beveiliging). The caller's records stay as
// they are. Ik_drie_fasen, when given, receives the three-phase part of it (an arc burns between
// phases: a generator's phase-to-earth current lies above it).
double bereken_kortsluitstroom_automaat(int modulenummer, int deelnummer, double R, double X,
                                        double& R_totaal, double& X_totaal, double I_nom,
                                        const lijst1& circuit, const lijst2& kabel, const lijst5& veiligheid,
                                        bool ingeschakeld, bool korte_melding, int aanroep_nr,
                                        double* Ik_drie_fasen = nullptr);

// The current [A] a supply unit that limits its own current (supply choice 3) can deliver to a fault
// lasting t s; no bound (1e300) for any other supply.
double geef_dc_voeding_limiet(const lijst1& circuit, double t);

// Let-through current of a current-limiting device for a prospective current I [A].
double bereken_begrensde_kortsluitstroom(const lijst5& veiligheid, double I);

// Limits I in place by the device's limiting setting.
void bereken_limitering_voorbeveiliging(int modulenummer, int deelnummer, const QString& naam, double& I,
                                        const lijst1& circuit, const lijst5& veiligheid);

// Release times too small to use are replaced by their defaults (0.01 s and 25 s).
void zet_standaard_kortsluitinstellingen(lijst5& veiligheid);
