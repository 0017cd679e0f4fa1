#pragma once
// TEMPORARY stand-ins for routines of other parts of the program that the sizing core calls and that
// do not exist yet: the generator impedance of a generator load and the help viewer. Each has the real
// routine's arguments; the switch is a rename.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Leaves the generator fields as they are.
void bereken_generator_impedantie_tijdelijk(int module, int deel, const QString& naam, lijst1& circuit,
                                            const lijst5& veiligheid);
// Counts the requests; shows nothing.
void open_help_tijdelijk(const QString& tag, const QString& plaatje1, const QString& plaatje2);
extern int help_geopend_tijdelijk;
