#pragma once
// TEMPORARY stand-ins for routines of other parts of the program that the sizing core calls and that
// do not exist yet: the input check before sizing and the checks after it, the generator impedance of
// a generator load and the help viewer. Each has the real routine's arguments; the switch is a rename.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Accepts every input (the real check corrects and may refuse).
bool check_invoer_tijdelijk(int module, int deel, const QString& naam, lijst1& circuit, lijst2& kabel,
                            lijst2& kabel2, lijst5& veiligheid, lijst5& veiligheid_serie,
                            bool trafo_gekoppeld, bool volledig);
// Checks nothing.
void check_resultaat_tijdelijk(int module, int deel, const QString& naam, lijst1& circuit, lijst2& kabel,
                               lijst2& kabel2, lijst5& veiligheid, lijst5& veiligheid_serie, bool& afbreken);
// Leaves the generator fields as they are.
void bereken_generator_impedantie_tijdelijk(int module, int deel, const QString& naam, lijst1& circuit,
                                            const lijst5& veiligheid);
// Counts the requests; shows nothing.
void open_help_tijdelijk(const QString& tag, const QString& plaatje1, const QString& plaatje2);
extern int help_geopend_tijdelijk;
