#pragma once
// The circuit block of a project file: the five records of one circuit (circuit, cable route 1,
// cable route 2, device, device in series), each section opened by a fixed header and closed by a
// reserve of 40 lines, the block closed by a fixed end marker. 873 lines with a device in series,
// 778 without.
//
// Fields added since the format was fixed sit in their section's reserve after a line "+1", so the
// block keeps its length, older readers skip them and a file without them (a "0" there) leaves them
// as they were: the DC supply of the circuit; the cable's description, halogen-free choice,
// circuit-integrity checks, ageing hours and extra size steps; the electronic trip of both devices and
// the cascading of the device in series. On route 2 one reserve line lists the route-2 fields outside
// the route-2 section that differ from route 1 ("0": none).
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "projectfile/velden.h"

// The records of one block; the device and the device in series may be one record.
struct Circuitblok {
  lijst1& circuit;
  lijst2& kabel;
  lijst2& kabel_route2;
  lijst5& veiligheid;
  lijst5& veiligheid_serie;
};

constexpr int circuitblok_regels_met_serie = 873;
constexpr int circuitblok_regels_zonder_serie = 778;

// Writes one block; the records are not changed.
void do_save_basis_amx_circuit(RegelSchrijver& f, const lijst1& circuit, const lijst2& kabel,
                               const lijst2& kabel_route2, const lijst5& veiligheid,
                               const lijst5& veiligheid_serie);
// Reads one block into the records. Module and part name the block in the notices of obsolete types.
void do_load_basis_amx_circuit_761(int module, int deel, VeldLezer& f, lijst1& circuit, lijst2& kabel,
                                   lijst2& kabel_route2, lijst5& veiligheid, lijst5& veiligheid_serie);

// The layouts, for the writer, the reader and the readers of other formats.
template <class V>
void indeling_circuitblok(V& v, const Circuitblok& b, int module, int deel);
template <class V>
void indeling_circuit(V& v, lijst1& c);
template <class V>
void indeling_kabel_route1(V& v, lijst2& k);
// `route1`: the route-1 record of the block, against which the differences line is written.
template <class V>
void indeling_kabel_route2(V& v, lijst2& k, lijst2& route1);
template <class V>
void indeling_veiligheid(V& v, lijst5& d);
template <class V>
void indeling_veiligheid_serie(V& v, lijst5& d);

#define AMPORA_CIRCUITBLOK_INDELINGEN(V)                                          \
  extern template void indeling_circuitblok<V>(V&, const Circuitblok&, int, int); \
  extern template void indeling_circuit<V>(V&, lijst1&);                          \
  extern template void indeling_kabel_route1<V>(V&, lijst2&);                     \
  extern template void indeling_kabel_route2<V>(V&, lijst2&, lijst2&);            \
  extern template void indeling_veiligheid<V>(V&, lijst5&);                       \
  extern template void indeling_veiligheid_serie<V>(V&, lijst5&);
AMPORA_CIRCUITBLOK_INDELINGEN(VeldSchrijver)
AMPORA_CIRCUITBLOK_INDELINGEN(VeldLezer)
AMPORA_CIRCUITBLOK_INDELINGEN(VeldVerzamelaar)
AMPORA_CIRCUITBLOK_INDELINGEN(VeldBezoeker)
#undef AMPORA_CIRCUITBLOK_INDELINGEN
