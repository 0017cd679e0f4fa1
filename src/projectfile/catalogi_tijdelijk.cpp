// TEMPORARY stand-ins of catalogi.h; compiled away once the real owners are in the tree.
#include "projectfile/catalogi.h"

#ifdef AMPORA_CATALOGI_TIJDELIJK
lijst11 kabeltypen;
lijst7 veiligheidstypen;
void wis_gemelde_kabeltypen() {}
void wis_gemelde_veiligheidtypen() {}
void meld_vervangend_kabeltype(int, int, lijst2&) {}
void meld_vervangend_veiligheidtype(int, int, lijst5&) {}
bool zet_kabeltype_eigenschappen(int, int) {
  return true;
}
void zet_soortelijke_weerstanden(double, double) {}
void kabeltype_serienr_naar_volgnr(int, int, const QString&, lijst2& kabel, bool) {
  kabel.kabeltype_volgnr = kabel.kabeltype_serienr;
}
void veiligheidtype_serienr_naar_volgnr(int, int, const QString&, lijst5& veiligheid, bool) {
  veiligheid.veiligheidtype_volgnr = veiligheid.veiligheidtype_serienr;
}
bool is_magnetisch_98(int, int, const QString&, const lijst5&) {
  return false;
}
#endif

#ifdef AMPORA_PARAMETERS_TIJDELIJK
Rekenparameters rekenparameters;
Kastventilatie kastventilatie;
Trafoventilatie trafoventilatie;
Verversdebiet verversdebiet;
VerlichtingParameters verlichting_parameters;
std::array<vlamboog_locatie, 3> vlamboog_gegevens;
ProjectblokA projectblok_a;
ProjectblokB projectblok_b;
ProjectblokC projectblok_c;
ProjectblokD projectblok_d;
ProjectblokE projectblok_e;
ProjectblokF projectblok_f;
#endif

#ifdef AMPORA_DOORSNEDEN_TIJDELIJK
int aantal_doorsneden = 31;
#endif
