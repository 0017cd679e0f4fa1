#include "dialogs/cable/kabelgegevens.h"

#include "dialogs/kopregel.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"

bool edit_kabelgegevens(int, int, const QString&, int, int nieuw_volgnr, const lijst1&, lijst2& kabel,
                        const lijst5&, bool) {
  if (nieuw_volgnr < 1 || nieuw_volgnr > aantal_kabeltypen) return false;
  if (is_kopregel(kabeltypen.omschr[nieuw_volgnr][0])) return false;
  kabel.kabeltype_volgnr = nieuw_volgnr;
  zet_kabeltype_serienr(kabel);
  kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[nieuw_volgnr];
  // 99 leaves a choice to the user; any other value is what the type is made of.
  const int vrij = 99;
  if (kabeltypen.afscherming_aanwezig[nieuw_volgnr] != vrij)
    kabel.afgeschermd = kabeltypen.afscherming_aanwezig[nieuw_volgnr];
  if (kabeltypen.nul_aanwezig[nieuw_volgnr] != vrij) kabel.nul = kabeltypen.nul_aanwezig[nieuw_volgnr];
  if (kabeltypen.aarde_aanwezig[nieuw_volgnr] != vrij) kabel.aarde = kabeltypen.aarde_aanwezig[nieuw_volgnr];
  if (kabeltypen.enkeladerig[nieuw_volgnr] != vrij)
    kabel.een_aderig = kabeltypen.enkeladerig[nieuw_volgnr] == 1;
  return true;
}
