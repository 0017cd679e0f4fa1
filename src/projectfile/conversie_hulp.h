#pragma once
// Shared pieces of the conversions after loading: the notices and the record lists the steps walk.
#include <QString>
#include <array>

#include "common/melding.h"
#include "model/modules.h"
#include "projectfile/catalogi.h"
#include "projectfile/projectgegevens.h"

// Internal to the conversion files.
namespace {

inline void melding(int soort, const char* nl, const char* en, const char* de, const char* nl2 = "",
                    const char* en2 = "", const char* de2 = "") {
  toon_melding(soort, QString(), QString::fromUtf8(nl), QString::fromUtf8(nl2), QString::fromUtf8(en),
               QString::fromUtf8(en2), QString::fromUtf8(de), QString::fromUtf8(de2));
}

template <class T, size_t N, class F>
void reeks(std::array<T, N>& tabel, int van, int tot, F&& f) {
  for (int i = van; i <= tot; ++i) f(tabel[i]);
}

template <class T, int N, class F>
void reeks(rijtabel<T, N>& tabel, int van, int tot, F&& f) {
  tabel.bewerk(van, tot, f);
}

inline bool is_geldig_type(int volgnr) {
  return volgnr >= 1 && volgnr <= 2000;
}

// The catalogue's operating temperature of the cable's type, where the type number is usable.
inline void zet_catalogus_temp(lijst2& k) {
  if (is_geldig_type(k.kabeltype_volgnr))
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
}

inline void reset_tr_timeshift(lijst5& d) {
  const int v = d.veiligheidtype_volgnr;
  if (d.Tr_timeshift > 0 && is_geldig_type(v) && veiligheidstypen.Tr_timeshift[v] > 0.01 &&
      veiligheidstypen.soort[v] != 10)
    d.Tr_timeshift = 0;
}

inline void hernummer_legwijze_750(lijst2& k) {
  static constexpr int nieuw[] = {0, 2, 4, 5, 6, 7};
  if (k.legwijze >= 1 && k.legwijze <= 5) k.legwijze = nieuw[k.legwijze];
}

// A cell that holds a whole number.
inline bool is_geheel(const QString& tekst, int& w) {
  bool ok = false;
  w = tekst.toInt(&ok);
  return ok;
}

// The device records that most steps treat; `alle` from 0 (or 1) to 2000 for the large tables,
// otherwise only their first record.
template <class F>
void veiligheden(int generatoren, bool alle, int stam_vanaf, F&& f) {
  for (lijst5* d : {&enkel_veiligheid, &voorbeveiliging, &trafo_veiligheid, &trafo_hs_veiligheid,
                    &verdeelnet_voeding_veiligheid, &pv_blok80_veiligheid, &pv_blok81_veiligheid})
    f(*d);
  reeks(generator_veiligheden, 1, generatoren, f);
  reeks(stamkabel_blok40_veiligheden, alle ? stam_vanaf : 0, alle ? stamkabel_max : 0, f);
  reeks(stamkabel_blok41_veiligheden, alle ? stam_vanaf : 0, alle ? stamkabel_max : 0, f);
  reeks(verdeelnet_veiligheden, 1, alle ? verdeelnet_max : 1, f);
}

// The cable records of the temperature steps.
template <class F>
void kabels_temp(int stam_vanaf, F&& f) {
  for (lijst2* k :
       {&enkel_kabel, &voorbeveiliging_kabel, &trafo_kabel, &trafo_hs_kabel, &verdeelnet_voeding_kabel})
    f(*k);
  reeks(generator_kabels, 1, 4, f);
  reeks(stamkabel_blok40_kabels, stam_vanaf, stamkabel_max, f);
  reeks(stamkabel_blok41_kabels, stam_vanaf, stamkabel_max, f);
  reeks(verdeelnet_kabels, 1, verdeelnet_max, f);
}

// The cable records of steps 5, 11 and 12.
template <class F>
void kabels_oud(F&& f) {
  for (lijst2* k : {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0],
                    &stamkabel_blok41_kabels[0], &verdeelnet_voeding_kabel, &verdeelnet_werk_kabel})
    f(*k);
  reeks(generator_kabels, 1, 4, f);
  reeks(verdeelnet_kabels, 1, 100, f);
}

template <class F>
void circuits_alle(F&& f) {
  for (lijst1* c : {&enkel_circuit, &trafo_circuit, &trafo_hs_circuit, &verdeelnet_voeding_circuit}) f(*c);
  reeks(generator_circuits, 1, 4, f);
  reeks(stamkabel_blok40_circuits, 0, stamkabel_max, f);
  reeks(stamkabel_blok41_circuits, 0, stamkabel_max, f);
  reeks(verdeelnet_circuits, 1, verdeelnet_max, f);
}

template <class F>
void netwerkrijen(int tot, F&& f) {
  for (int r = 1; r <= tot; ++r) f(netwerk_tabel.cel[r]);
}

// The network row that the older steps use as record number of the cable list; 0 when unusable.
inline int kabellijst_rij() {
  const int n = netwerk_structuur.coden_2delaag_gridregel[1];
  return n >= 1 && n <= verdeelnet_max ? n : 0;
}

}  // namespace

// Steps of the formats up to 681, and the device types a step of theirs needs.
void zet_types_naar_default(lijst2& k, lijst5& d);
void converteer_oude_formaten_1(int nr);
void converteer_oude_formaten_2(int nr);
