#include "app/kabelu1_dialogen.h"

#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {
// Catalogue headings start with "--" or "=" and cannot be chosen.
bool is_kopregel(const QString& omschr) {
  return omschr.startsWith(QStringLiteral("--")) || omschr.startsWith(QLatin1Char('='));
}
}  // namespace

void edit_generator(int, lijst1&, lijst2&, lijst5&, int, int) {}

void edit_voedingskracht(int, int, const QString&, int, int, lijst1&, lijst2&, lijst5&, bool) {}

void toon_wizard_schatten_kortsluitvermogen(int, int, const QString&, lijst1&, lijst5&, bool) {}

void edit_spanningsstelsel(int, int stelsel_index, lijst1& circuit, lijst2&) {
  if (stelsel_index >= 0 && stelsel_index <= 2) circuit.stelsel = stelsel_index + 1;
}

void edit_alleswatmetafs_tijd_temakenheeft(int, lijst1&, lijst2&, lijst5&) {}

void meld_terug_naar_AC(int, lijst1&, lijst2&, lijst5&) {}

void vraag_automaat_dc_type(const lijst1&, lijst5&, const QString&, const QString&, const QString&) {}

int edit_DCvoeding(int, lijst1&, lijst5&, int) {
  return 0;
}

void edit_DCinstellingen(int, lijst1&, lijst2&, lijst5&) {}

void edit_motorrendement_plus(int, lijst1&, lijst5&) {}

bool edit_vsd(int, lijst1&, lijst2&, lijst5&, bool) {
  return true;
}

bool edit_softstarter(int, lijst5&) {
  return true;
}

int toon_wizard_PVkeuze(int, lijst1&, lijst2&, lijst2&, lijst5&) {
  return 0;
}

void edit_electronictrip(lijst5&) {}

bool toon_wizard_veiligheidkeuze(int, int, const QString&, lijst1&, lijst5&, bool) {
  return false;
}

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

bool kies_kabeltype_uit_favorieten(int, int, const QString&, const lijst1&, lijst2&, const lijst5&, int, int,
                                   bool, bool) {
  return false;
}

bool toon_wizard_kabelkeuze(int, int, const QString&, lijst2&, bool) {
  return false;
}

void toon_wizard_enkeladerig(int, lijst1&, lijst2&, lijst2&, lijst5&) {}

void edit_flexibel(int, lijst2& kabel) {
  kabel.flexibel = is_flexibel_klasse_5_of_6(kabel.flexibel) ? 2 : 5;
}

void edit_tweederoute(int, lijst1&, lijst2&, lijst2&) {}

void edit_stofwind(int, lijst2&) {}

void edit_naast_elkaar_ivmparallmeetellen(int, lijst2& kabel) {
  kabel.naast_elkaar_ivmparallmeetellen = 1;
  kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
}

void toon_wizard_toepassing(int, lijst1&, lijst2&, lijst2&, lijst5&) {}

void edit_aantalbanen_ernaastonder(int, lijst2&) {}

bool toon_wizard_naast_elkaar(int, lijst2&) {
  return false;
}

void edit_grondcyclus(lijst2& kabel, bool aanzetten) {
  kabel.grond_intermittend_keuze = aanzetten ? 1 : 0;
}

bool kies_cpr_land(lijst2&) {
  return false;
}
