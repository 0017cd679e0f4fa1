#pragma once
// The earthing system and the disconnection conditions.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The earthing system chosen on the form (0 TN, 1 TT, 2 IT) is stored.
void edit_spanningsstelsel(int nummer, int stelsel_index, lijst1& circuit, lijst2& kabel);
void edit_alleswatmetafs_tijd_temakenheeft(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
