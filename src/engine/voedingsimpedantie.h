#pragma once
// Everything between the source and the start of the cable: the supply (given short-circuit level or
// the coupled transformer module), the step-up transformer, the UPS, up to three extra supply cables
// with their devices and the internal impedance of the protective devices, added in series; the
// voltage drops over those parts; and the voltage factor c of IEC 60909-0.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// waarde x c: c for maximum currents, or for minimum currents by voltage (1 above 1000 V AC / 1500 V DC).
// A supply given by its short-circuit current, transformer or DC source (choice 1 and up) takes no c.
double bepaal_spanningsfactor_c(bool maximum, const lijst1& circuit, double waarde);
// The voltage factor c of the short-circuit currents (IEC 60909-0, Table 1): the equivalent source
// c U0 drives the whole loop, for a supply given by its voltage dip, its short-circuit currents or a
// transformer; a DC source and the other supplies limit their own currents and take 1.
double geef_spanningsfactor_kortsluiting(bool maximum, const lijst1& circuit);

// An AC network feeder on the proposed R/X: its largest currents take RQ = 0.1 XQ (IEC 60909-0, 6.2),
// whatever its voltage; its smallest keep the proposal by level.
bool is_netvoeding_op_voorstel(const lijst1& circuit, const lijst5& veiligheid);

// A supply given by its permitted voltage dip bounds the fault current only further down the cable: just
// after the device the busbar no longer holds its voltage. For a fault there the circuit is taken on the
// supply's short-circuit current it keeps beside the dip (the one last given, or the default level).
// False for such a supply that keeps none; a supply given otherwise is left as it is.
bool zet_voeding_voor_fout_bij_beveiliging(lijst1& circuit);

// Estimated internal resistance per pole of the device [ohm], from its kind and rating.
double bepaal_inwendige_impedantie_beveiliging(int modulenummer, int deelnummer, const QString& naam,
                                               const lijst1& circuit, const lijst5& veiligheid,
                                               bool met_extrakabels);

// Adds the supply-side impedance to R and X and returns the voltage drops [% of Unet] over the extra cables
// (with R0/X0), the step-up transformer and the UPS: in normal operation, at motor start and during the short
// circuit. rx_standaard and rx are written only for a supply given by its short-circuit current. The devices
// the program assumes ahead of the supply and of the extra cables count in the smallest current only
// (`maximum` false); a largest fault current leaves out the circuit's own device as well
// (`met_eigen_beveiliging` false). Modules other than 1, 3, 4 and 5 leave every output untouched.
// R_bron/X_bron, when given, receive the part of R and X that is the source itself (the supply given by its
// short-circuit current, or the coupled transformer), as much less than twice as a phase-to-earth loop holds
// of it: the source itself where its Z(0) is taken equal to Z(1), so that it enters the loop once (IEC
// 60909-0); 4/3 of a generator's for the largest currents, whose Z(0) is taken as nothing. Behind a
// three-phase step-up transformer, for the largest currents: 4/3 of everything ahead of it and the
// transformer less its Z(0) of RT + j0.95 XT. R_bron_dyn/X_bron_dyn, when given, receive that share for the
// smallest currents behind a three-phase step-up (0 elsewhere): the loop the device on its primary is judged
// on (is_beveiliging_voor_dyn).
void bereken_voedingsimpedantie(int modulenummer, int deelnummer, const QString& naam, double R0, double X0,
                                bool met_motorstart, bool maximum, double& R, double& X,
                                const lijst1& circuit, const lijst2& kabel, const lijst5& veiligheid,
                                double& du_extra, double& du_extra_start, double& du_extra_kortsluiting,
                                double& du_stepup, double& du_stepup_start, double& du_stepup_kortsluiting,
                                double& du_ups, double& du_ups_start, double& du_ups_kortsluiting,
                                bool& rx_standaard, double& rx, bool met_voedingsbeveiliging,
                                bool met_eigen_beveiliging, bool korte_melding, bool& afbreken,
                                double* R_bron = nullptr, double* X_bron = nullptr,
                                double* R_bron_dyn = nullptr, double* X_bron_dyn = nullptr);

// Whether the device sits on the primary of a three-phase step-up transformer, taken as Dyn: a fault from a
// line to earth or the neutral behind it reaches two of the device's lines through one delta winding,
// each carrying 1/√3 of the fault current over the ratio; a fault between lines, the current over it.
bool is_beveiliging_voor_dyn(const lijst1& circuit, const lijst5& veiligheid);
// The share of a fault to earth or the neutral that reaches the device's lines: 1/√3 there, 1 elsewhere.
double geef_aardfoutdeel_beveiliging(const lijst1& circuit, const lijst5& veiligheid);

// KT of IEC 60909-0, 6.3.3 for the step-up transformer (its impedance referred to the circuit voltage,
// xT at its rated power); 1 when its rating is unknown.
double geef_correctiefactor_transformator(const lijst1& circuit, const lijst510& stepup);

// The step-up ratio; 1 when the record holds none.
double geef_stepup_verhouding(const lijst5& veiligheid);

// Whether the transformer impedances for the smallest and for the largest currents are both given. A
// project file keeps at most the first resistance and this program computes none, so a link read from a
// file has none: the supply is then the one its stated currents give.
bool is_trafo_impedantie_bekend();

// A cable record for extra supply cable i (1..3) of the device: the main cable with the extra
// cable's length, size, parallel count, neutral (with its fixed size, when it gives one), screen and
// conductor class, and the first catalogue type from 11 up whose conductor material matches (101 when
// none does).
lijst2 maak_extrakabel_record(const lijst2& kabel, const lijst514& extra);
