#pragma once
// Routines of the protective side of the engine (supply impedance, short-circuit selection) that the
// sizing core calls, and the point table of the short-circuit heating run. They are defined with the
// short-circuit calculation; the sizing core only declares what it uses.
#include <QString>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#if __has_include("engine/kortsluitselectie.h") && __has_include("engine/voedingsimpedantie.h")
#include "engine/kortsluitselectie.h"
#include "engine/voedingsimpedantie.h"
#else
// The point table of the short-circuit heating run: [0] the currents in A, [1] the times in s, each
// indexed 0..1000. Entries 993..999 of the current array hold the summary of the run.
using kortsluit_curvetabel = std::array<std::array<double, 1001>, 2>;
extern kortsluit_curvetabel kortsluit_curvepunten;

// Impedance of everything between the source and the start of the cable, added to R and X [ohm], with
// the voltage drops [%] over the extra supply cables (with R0/X0), the step-up transformer and the UPS
// in normal operation, at motor start and during the short circuit. The records are read from copies.
void bereken_voedingsimpedantie(int module, int deel, const QString& naam, double R0, double X0,
                                bool met_aanloop, bool maximaal, double& R, double& X, const lijst1& circuit,
                                const lijst2& kabel, const lijst5& veiligheid, double& du_extra,
                                double& du_extra_aanloop, double& du_extra_kortsluiting, double& du_stepup,
                                double& du_stepup_aanloop, double& du_stepup_kortsluiting, double& du_ups,
                                double& du_ups_aanloop, double& du_ups_kortsluiting, bool& rx_standaard,
                                double& rx, bool met_voedingsbeveiliging, bool met_eigen_beveiliging,
                                bool korte_melding, bool& afbreken);

// Raises size and parallel count of route 1 until a fault at the end of the cable is cleared in time
// without overheating the conductors. With `meldingen` the advice after a failed selection is shown.
void bepaal_doorsnede_kortsluiting(int module, int deel, const QString& naam, double R_voor, double X_voor,
                                   double R_voor_2, double X_voor_2, lijst2& kabel, lijst2& kabel2,
                                   lijst5& veiligheid, lijst1& circuit, bool trafo_gekoppeld, bool meldingen,
                                   bool& afbreken);
#endif
