#include "dialogs/tools/lca.h"

void edit_LCA(int, int, int, lijst1&, lijst2&, lijst2, lijst5, bool, bool, bool) {}
