#include "model/initialisatie_koppelingen.h"

#include <cmath>

#include "model/kabeldef.h"

// Stand-ins, each to be replaced by a call of its owner's routine once that is in the tree.

void init_toon_voortgang(const QString&, const QString&, const QString&, int, double) {}  // toon_splash
void init_stap_voortgang() {}             // stap_splash
void init_sluit_voortgang() {}            // sluit_splash

void init_wis_projektinfo() {}  // projektinfo: omschrijving "noname", texts empty, print choices off

void init_laad_reeksen() {}          // laad_zekeringen_range, laad_trafozekeringen_range, laad_automaten_range
void init_laad_veiligheidtypen() {}  // laad_obsolete_veiligheidtypen, laad_veiligheidtypen
void init_laad_kabeltypen() {}       // laad_obsolete_kabeltypen, laad_kabeltypen
bool init_laad_doorsnede_stappen() { return true; }  // the step files
void init_vul_doorsnede_systemen() {}                // sizes, names and current tables per size system
void init_vul_doorsneden_tabel(int) {}               // vul_doorsneden_tabel

void init_laad_default_spanning() {}  // laad_default_spanning

void init_laad_trafo_data(double, double, int, int, std::array<double, 5>& waarden) {
  waarden = {};  // laad_trafo_data
}

void init_kabeltype_serienr_naar_volgnr(lijst2&) {}         // kabeltype_serienr_naar_volgnr(0, 0, "", k, true)
void init_veiligheidtype_serienr_naar_volgnr(lijst5&) {}    // veiligheidtype_serienr_naar_volgnr(0, 0, "", v, true)
int init_kabelmaxbedrijfstemp(int) { return 90; }          // kabeltypen.kabelmaxbedrijfstemp[volgnr]

void init_zet_standaard_belastingcyclus(lijst2&, int) {}  // zet_standaard_belastingcyclus

void init_zet_fo_ingangsharmonischen(lijst516& f) {
  f.fo_ingangsharmonischen = f.fo_ingangsharmonischen_default;
  if (f.fo_ingangsfilteraanwezig) f.fo_ingangsharmonischen = f.fo_ingangsharmonischen_metfilter;
  if (f.fo_ingangsactieffilteraanwezig) f.fo_ingangsharmonischen = f.fo_ingangsharmonischen_metactieffilter;
  if (f.fo_ingang12diodes) f.fo_ingangsharmonischen = f.fo_ingangsharmonischen_12pulsig;
  f.fo_uitgangsharmonischen =
      f.fo_uitgangsfilteraanwezig ? f.fo_uitgangsharmonischen_metfilter : f.fo_uitgangsharmonischen_default;
}

bool init_is_stelsel_TN(const lijst1& c) { return c.stelsel == 1; }
bool init_is_stelsel_TT(const lijst1& c) { return c.stelsel == 2; }
bool init_is_circuit_freqomv_primair(const lijst5& v) {
  return v.circuit == 40 || v.circuit == 41 || v.circuit == 43 || v.circuit == 45;
}
bool init_is_vrijwel_nul(double waarde) { return std::fabs(waarde) < 0.0001; }

void init_zet_user_veiligheid(int, const UserVeiligheidDefault&) {}  // veiligheidstypen entries 1..8
void init_zet_user_kabel(int, const UserKabelDefault&) {}  // kabeltypen entries 1..8, zet_kabeltype_eigenschappen(nr, 1333)
