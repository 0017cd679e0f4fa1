#pragma once
// The layout of a project file of format 761, section by section, after line 1 (the format number):
// header, circuit blocks of every module, the settings and parameters with the trunk-cable and network
// tables between them, the user types, the row calculator, the reserve and the end-of-data line. The
// notes pads that follow are read and written by the frame (projectbestand.h), not here.
#include "projectfile/velden.h"

constexpr int projectbestand_formaat = 761;

template <class V>
void indeling_project_761(V& v, Doelen& d);

// The notice of a file whose copper and aluminium resistivities differ from the settings; it quotes the
// settings in force.
void meld_afwijkende_weerstand();

// The sections, in file order.
template <class V>
void indeling_kop(V& v, Doelen& d);
template <class V>
void indeling_circuitblokken(V& v, Doelen& d);
template <class V>
void indeling_rekenparameters(V& v, Doelen& d);
template <class V>
void indeling_stamkabels(V& v, Doelen& d);
template <class V>
void indeling_instellingen_1(V& v, Doelen& d);
// The first part of the above: the project blocks, lighting, air change, supply resistance and screen
// (all but its last line, the panel wiring).
template <class V>
void indeling_projectwaarden(V& v, Doelen& d);
template <class V>
void indeling_netwerktabel(V& v, Doelen& d);
template <class V>
void indeling_instellingen_2(V& v, Doelen& d);
template <class V>
void indeling_netwerk_namen_tabellen(V& v, Doelen& d);
template <class V>
void indeling_instellingen_3(V& v, Doelen& d);
template <class V>
void indeling_ventilatie(V& v, Doelen& d);
template <class V>
void indeling_user_beveiligingen(V& v, Doelen& d);
template <class V>
void indeling_user_kabels(V& v, Doelen& d);
template <class V>
void indeling_sil_verlichting_vlamboog(V& v, Doelen& d);
template <class V>
void indeling_rekenmachine(V& v, Doelen& d);
template <class V>
void indeling_reserve(V& v, Doelen& d);

#define AMPORA_PROJECT_INDELINGEN(V)                                      \
  extern template void indeling_project_761<V>(V&, Doelen&);              \
  extern template void indeling_kop<V>(V&, Doelen&);                      \
  extern template void indeling_circuitblokken<V>(V&, Doelen&);           \
  extern template void indeling_rekenparameters<V>(V&, Doelen&);          \
  extern template void indeling_stamkabels<V>(V&, Doelen&);               \
  extern template void indeling_instellingen_1<V>(V&, Doelen&);           \
  extern template void indeling_projectwaarden<V>(V&, Doelen&);           \
  extern template void indeling_netwerktabel<V>(V&, Doelen&);             \
  extern template void indeling_instellingen_2<V>(V&, Doelen&);           \
  extern template void indeling_netwerk_namen_tabellen<V>(V&, Doelen&);   \
  extern template void indeling_instellingen_3<V>(V&, Doelen&);           \
  extern template void indeling_ventilatie<V>(V&, Doelen&);               \
  extern template void indeling_user_beveiligingen<V>(V&, Doelen&);       \
  extern template void indeling_user_kabels<V>(V&, Doelen&);              \
  extern template void indeling_sil_verlichting_vlamboog<V>(V&, Doelen&); \
  extern template void indeling_rekenmachine<V>(V&, Doelen&);             \
  extern template void indeling_reserve<V>(V&, Doelen&);
AMPORA_PROJECT_INDELINGEN(VeldSchrijver)
AMPORA_PROJECT_INDELINGEN(VeldLezer)
AMPORA_PROJECT_INDELINGEN(VeldBezoeker)
#undef AMPORA_PROJECT_INDELINGEN

// Instantiates a section layout for the writer, the reader and the visitor (in the file that defines it).
#define AMPORA_INDELING_VOOR_BEIDE(naam)                      \
  template void naam<VeldSchrijver>(VeldSchrijver&, Doelen&); \
  template void naam<VeldLezer>(VeldLezer&, Doelen&);         \
  template void naam<VeldBezoeker>(VeldBezoeker&, Doelen&);
