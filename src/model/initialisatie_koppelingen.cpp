#include "model/initialisatie_koppelingen.h"

#include "common/voortgang.h"
#include "common/wiskunde.h"
#include "model/bodemfactoren.h"
#include "model/doorsnede_stappen.h"
#include "model/doorsneden.h"
#include "model/kabeldef.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/obsoleet.h"
#include "model/predicaten.h"
#include "model/projektinfo.h"
#include "model/reeksen.h"
#include "model/registerdefaults.h"
#include "model/trafo_data.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

void init_toon_voortgang(const QString& nl, const QString& en, const QString& de, int stappen,
                         double fractie) {
  toon_splash(nl, en, de, stappen, fractie);
}
void init_stap_voortgang() {
  stap_splash();
}
void init_sluit_voortgang() {
  sluit_splash();
}
void init_sluit_voortgang_na(int ms) {
  sluit_splash_na(ms);
}

void init_wis_projektinfo() {
  projektinfo.omschrijving = QStringLiteral("noname");
  projektinfo.projektnaam.clear();
  projektinfo.projektnummer.clear();
  projektinfo.engineer.clear();
  projektinfo.checked_by.clear();
  projektinfo.datum.clear();
  projektinfo.print_toelichting1 = false;
  projektinfo.print_toelichting2 = false;
  projektinfo.logo_op_2depag = false;
  projektinfo.print_omschrijvingen = false;
}

void init_laad_reeksen() {
  laad_zekeringen_range();
  laad_trafozekeringen_range();
  laad_automaten_range(false);
}

void init_laad_veiligheidtypen() {
  laad_obsolete_veiligheidtypen();
  laad_veiligheidtypen();
}

void init_laad_kabeltypen() {
  laad_obsolete_kabeltypen();
  laad_kabeltypen();
}

bool init_laad_doorsnede_stappen() {
  std::array<stappentabel, aantal_doorsnede_systemen> waarden{};
  for (int s = 0; s < aantal_doorsnede_systemen; ++s) waarden[s] = doorsnede_systemen[s].waarden;
  return laad_alle_doorsnede_stappen(waarden);
}

void init_vul_doorsneden_tabel(int is_awg) {
  vul_doorsneden_tabel(is_awg);
}

void init_laad_default_spanning() {
  laad_default_spanning();
}

void init_laad_trafo_data(double hoogspanning_v, double vermogen_kva, int stappen, int soort,
                          std::array<double, 5>& w) {
  int getal6 = 0, getal7 = 0, getal8 = 0, getal9 = 0;
  bool te_groot = false;
  laad_trafo_data(0, 0, QString(), hoogspanning_v, vermogen_kva, stappen, w[0], w[1], w[2], w[3], w[4], soort,
                  getal6, getal7, getal8, getal9, false, te_groot);
}

void init_kabeltype_serienr_naar_volgnr(lijst2& kabel) {
  kabeltype_serienr_naar_volgnr(0, 0, QString(), kabel, true);
}

void init_veiligheidtype_serienr_naar_volgnr(lijst5& veiligheid) {
  veiligheidtype_serienr_naar_volgnr(0, 0, QString(), veiligheid, true);
}

int init_kabelmaxbedrijfstemp(int volgnr) {
  return is_geldig_kabeltype_volgnr(volgnr) ? kabeltypen.kabelmaxbedrijfstemp[volgnr] : 0;
}

void init_zet_standaard_belastingcyclus(lijst2& kabel, int piek_procent) {
  zet_standaard_belastingcyclus(kabel, piek_procent);
}

void init_zet_fo_ingangsharmonischen(lijst516& f) {
  zet_fo_ingangsharmonischen(f);
}
bool init_is_stelsel_TN(const lijst1& c) {
  return is_stelsel_TN(c);
}
bool init_is_stelsel_TT(const lijst1& c) {
  return is_stelsel_TT(c);
}
bool init_is_circuit_freqomv_primair(const lijst5& v) {
  return is_circuit_freqomv_primair(v);
}
bool init_is_vrijwel_nul(double waarde) {
  return is_vrijwel_nul(waarde);
}

void init_zet_user_veiligheid(int nr, const UserVeiligheidDefault& d) {
  lijst7& v = veiligheidstypen;
  for (int t = 0; t < 6; ++t) v.omschr[nr][t] = d.omschr[t].left(veiligheidtype_omschr_lengte);
  for (int p = 1; p <= max_user_punten; ++p) {
    v.user_punt_stroom[nr][p] = d.user_punt_stroom[p];
    v.user_punt_tijd[nr][p] = d.user_punt_tijd[p];
  }
  v.user_soort[nr] = d.user_soort;
  // Held by a project file but not by the defaults: a new project starts them as the program does.
  v.limiterend[nr] = 0;
  v.instantaneous[nr] = 0;
  v.arceren[nr] = 0;
}

void init_zet_user_kabel(int nr, const UserKabelDefault& d) {
  lijst11& k = kabeltypen;
  for (int t = 0; t < 6; ++t) {
    k.omschr[nr][t] = d.omschr[t];
    k.isolatie_materiaal[nr][t] = d.isolatie_materiaal[t];
    k.mantelmateriaal[nr][t] = d.mantelmateriaal[t];
  }
  k.isnietuser[nr] = 0;
  k.toepassing[nr] = 0;
  k.kern_materiaal[nr] = d.kern_materiaal;
  // The positions after the defaults' own go to 0, as at program start: a project file holds all of them.
  auto kopieer = [](const KabeldefLijst& van, per_kabeldoorsnede& naar, int aantal) {
    for (int i = 1; i <= max_kabeldoorsneden; ++i) naar[i] = i <= aantal ? van[i] : 0.0;
  };
  kopieer(d.kern_doorsnede, k.kern_doorsnede[nr], d.doorsneden_max);
  k.doorsneden_max[nr] = d.doorsneden_max;
  k.isolatie_extra[nr] = d.isolatie_extra;
  k.bron_warmtegeleidingscoefficient[nr] = d.bron_warmtegeleidingscoefficient;
  k.warmtegeleidingscoefficient[nr] = d.warmtegeleidingscoefficient;
  k.warmtegeleiding_relatievedikte[nr] = d.warmtegeleiding_relatievedikte;
  k.aarde_aanwezig[nr] = d.aarde_aanwezig;
  k.aarde_materiaal[nr] = d.aarde_materiaal;
  kopieer(d.aarde_doorsnede, k.aarde_doorsnede[nr], d.aarde_aantal);
  k.nul_aanwezig[nr] = d.nul_aanwezig;
  k.nul_materiaal[nr] = d.nul_materiaal;
  kopieer(d.nul_doorsnede, k.nul_doorsnede[nr], d.nul_aantal);
  k.enkeladerig[nr] = d.enkeladerig;
  k.afscherming_aanwezig[nr] = d.afscherming_aanwezig;
  k.afscherming_materiaal[nr] = d.afscherming_materiaal;
  kopieer(d.afscherming_doorsnede, k.afscherming_doorsnede[nr], d.afscherming_aantal);
  k.armering_aanwezig[nr] = d.armering_aanwezig;
  k.armering_materiaal[nr] = d.armering_materiaal;
  kopieer(d.armering_doorsnede, k.armering_doorsnede[nr], d.armering_aantal);
  k.functiebehoud[nr] = d.functiebehoud;
  k.kabelmaxbedrijfstemp[nr] = d.kabelmaxbedrijfstemp;
  k.tan_d[nr] = d.tan_d;
  kopieer(d.buitendiameter, k.buitendiameter[nr], max_kabeldoorsneden);
  kopieer(d.gewicht, k.gewicht[nr], max_kabeldoorsneden);
  kopieer(d.prijs, k.prijs[nr], max_kabeldoorsneden);
  zet_kabeltype_eigenschappen(nr, 1333);
}
