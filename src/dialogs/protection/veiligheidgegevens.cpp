#include "dialogs/protection/veiligheidgegevens.h"

#include "dialogs/kopregel.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

bool kies_type_veiligheid(int, int, int, lijst1&, lijst2&, lijst5&, int, int, bool, bool, bool, bool) {
  return false;
}

bool edit_veiligheidgegevens(int, int, const QString&, int, int nieuw_volgnr, lijst1&, lijst2&,
                             lijst5& veiligheid, bool, bool, bool, bool) {
  if (nieuw_volgnr < 1 || nieuw_volgnr > aantal_veiligheidtypen) return false;
  if (is_kopregel(veiligheidstypen.omschr[nieuw_volgnr][0])) return false;
  veiligheid.veiligheidtype_volgnr = nieuw_volgnr;
  zet_veiligheidtype_serienr(veiligheid);
  return true;
}
