#pragma once
// Thermal selection: the smallest size and parallel count whose capacity carries the current the
// protective device requires (I2 / 1.45, IEC 60364-4-43 433.1), and the operating temperature of a
// conductor and its surface for a given load, and the expected life of the cable.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Raises the size, then the count, of the cable until one cable group carries I_nodig [A]; a factor
// above 0.0001 multiplies the current the table must reach. Writes doorsnedenr, parallel,
// iz_kabel_tabelA52_config_en_legfaktoren and the thermal criterion. When nothing suffices it reports,
// sets afbreken and leaves the start size with parallel 0.
void bepaal_doorsnede_thermisch(int module, int deel, const QString& naam, double I_nodig, lijst2& kabel,
                                const lijst1& circuit, const lijst5& veiligheid, double factor,
                                bool& afbreken);

// Conductor temperature [°C] of size `index` with `parallel` cables at the design current, or at
// `stroom` with gegeven_stroom. Writes the surface temperature into T_buiten unless vast_buiten or
// gegeven_stroom. The cable record comes back as it was given: the capacity routines work in it and
// what they write is put back on return.
int bereken_bedrijfstemperatuur(int module, int deel, const QString& naam, double& T_buiten, int index,
                                int parallel, double stroom, lijst2& kabel, const lijst5& veiligheid,
                                const lijst1& circuit, bool vast_buiten, bool gegeven_stroom, int foutnr1,
                                int foutnr2, bool& afbreken);

// Expected life of the cable in years. When the maximum temperature leaves no room above the reference
// temperature there is no estimate: the user is told, the result is 2 and `onbepaald` is set.
int bereken_levensduur(int module, int deel, const QString& naam, const lijst1& circuit, const lijst2& kabel,
                       bool* onbepaald = nullptr);
