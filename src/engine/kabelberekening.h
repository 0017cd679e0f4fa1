#pragma once
// The sizing driver: checks the input, loads the size and current tables of the cable type, searches
// the maximum length when asked, runs the selection, adds the parallel cables and size steps the user
// asked for and computes the final values of both routes.
#include <QString>

#include "engine/rekenstatus.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// R_voor/X_voor and R_voor_2/X_voor_2 [ohm]: cables ahead of a frequency converter in series (0 when
// none). afbreken is set when the input is refused or a step cannot go on.
void do_kabelberekening(int module, int deel, const QString& naam, double R_voor, double X_voor,
                        double R_voor_2, double X_voor_2, lijst1& circuit, lijst2& kabel, lijst2& kabel2,
                        lijst5& veiligheid, lijst5& veiligheid_serie, bool trafo_gekoppeld, bool& afbreken);

// Start size of a selection run; both routes one size below it, with alle_parallel_op_1 one cable each.
void zet_startdoorsnede(rekenstatus& rs, bool alle_parallel_op_1);
