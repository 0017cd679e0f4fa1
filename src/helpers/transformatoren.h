#pragma once
// The impedance of a step-up transformer referred to the circuit voltage.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/trafo_data.h"

// R_stepup and X_stepup of the device's step-up transformer (and in file mode its uk and load loss).
// Without a step-up transformer its data are reset. `fout` is set when they cannot be had.
void bereken_impedantie_stepup(int module, int deel, const QString& naam, const lijst1& circuit,
                               lijst5& veiligheid, bool& fout);
