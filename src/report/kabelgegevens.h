#pragma once
// The cable data section: heading, type, size, lengths and conductors, then the materials, the
// properties and withstand, the route with laying, soil and temperatures, the losses, the load
// profile and the price indication.
#include <QString>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "report/rapport.h"

struct KabelSectie;

// `kop`: the cable heading per report language. `invoer` holds the run's design current of the first
// pass, the power loss at the average load, the yearly energy-loss and CO2 texts and the cost choice.
// `doorsnede_regels` prints the lines that need the calculated size; `lengte_vet` prints the length
// in bold. `aanroep_nr` identifies the call in the messages of the screen size.
void print_kabel_gegevens(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                          lijst2 kabel_route2, lijst5 veiligheid, const std::array<QString, 6>& kop,
                          const RapportInvoer& invoer, bool doorsnede_regels, bool lengte_vet, int aanroep_nr);

// The first block: heading, type, size and parallel count, lengths, screen and armour, the
// corrections of the rating, the protective, neutral and external conductors and the maximum length.
void print_kabel_kop_en_geleiders(KabelSectie& s, const std::array<QString, 6>& kop);

// The protective-conductor (aarde) or neutral text of code `code`, without its unit.
QString geleider_tekst(const KabelSectie& s, int code, bool nul);
