#include "dialogs/cable/naast_elkaar_ivmparallmeetellen.h"

void edit_naast_elkaar_ivmparallmeetellen(int, lijst2& kabel) {
  kabel.naast_elkaar_ivmparallmeetellen = 1;
  kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
}
