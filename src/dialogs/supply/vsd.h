#pragma once
// The variable-speed drive and the soft starter.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The converter and soft-starter dialogs confirm with the values the records hold.
bool edit_vsd(int modus, lijst1& circuit, lijst2& kabel, lijst5& veiligheid, bool vlag);
bool edit_softstarter(int modus, lijst5& veiligheid);
