#pragma once
// The circuit block of the older formats of the circuit-block family (650 to 760): the circuit record,
// the cable records of route 1 and route 2, the device record, from 702 the record of the device in
// series when the device says there is one, and from 670 the end marker. There are no headers or
// separators: each record runs on from the reserve of the record before it. Each record is a table
// (oud_tabel.h) merged over the formats.
#include <QString>

#include "projectfile/circuitblok.h"
#include "projectfile/oud_tabel.h"

struct OudBlokLezing : OudLezing {
  OudBlokLezing(VeldLezer& lezer_, int formaat_, const Circuitblok& blok, int module_, int deel_)
      : OudLezing(lezer_, formaat_), b(blok), apparaat(&blok.veiligheid), module(module_), deel(deel_) {}
  Circuitblok b;
  lijst2* route = nullptr;  // the cable record being read: route 1 or route 2
  lijst5* apparaat;         // the device record being read: the device or the device in series
  int module, deel;         // name the block in the notices of replaced types
  // 730 files written by the builds 7.3.0-62 and 7.3.0-63 hold the 23rd neighbour of the grouping
  // wizard in five extra lines of the route-1 reserve.
  bool versie_730_62 = false;
  int grondcode = 0;             // 720: the soil class code of the route being read
  bool afstanden_lezen = false;  // 760: the two distance lines of a cable reserve hold values
  int positie_650 = 0;           // 650: the cable type as the catalogue position the file gives
  bool dummy = false;            // 706: the screen line of the last extra cable said "dummy"
  lijst2* kabel() const { return route; }
};

// Reads one block of `formaat`, its end marker included, into the records of `b` (the device and the
// device in series may be one record). `versietekst`: line 2 of the file. Module and part name the
// block in the notices of replaced cable and device types.
void do_load_basis_amx_circuit_oud(int formaat, const QString& versietekst, int module, int deel,
                                   VeldLezer& v, const Circuitblok& b);

// The block reader of each of the formats 650 to 711, whose files name no writer's build.
template <int formaat>
void do_load_basis_amx_circuit_formaat(int module, int deel, VeldLezer& v, const Circuitblok& b) {
  do_load_basis_amx_circuit_oud(formaat, QString(), module, deel, v, b);
}
inline constexpr auto do_load_basis_amx_circuit_650 = &do_load_basis_amx_circuit_formaat<650>;
inline constexpr auto do_load_basis_amx_circuit_660 = &do_load_basis_amx_circuit_formaat<660>;
inline constexpr auto do_load_basis_amx_circuit_670 = &do_load_basis_amx_circuit_formaat<670>;
inline constexpr auto do_load_basis_amx_circuit_671 = &do_load_basis_amx_circuit_formaat<671>;
inline constexpr auto do_load_basis_amx_circuit_672 = &do_load_basis_amx_circuit_formaat<672>;
inline constexpr auto do_load_basis_amx_circuit_680 = &do_load_basis_amx_circuit_formaat<680>;
inline constexpr auto do_load_basis_amx_circuit_681 = &do_load_basis_amx_circuit_formaat<681>;
inline constexpr auto do_load_basis_amx_circuit_700 = &do_load_basis_amx_circuit_formaat<700>;
inline constexpr auto do_load_basis_amx_circuit_701 = &do_load_basis_amx_circuit_formaat<701>;
inline constexpr auto do_load_basis_amx_circuit_702 = &do_load_basis_amx_circuit_formaat<702>;
inline constexpr auto do_load_basis_amx_circuit_703 = &do_load_basis_amx_circuit_formaat<703>;
inline constexpr auto do_load_basis_amx_circuit_704 = &do_load_basis_amx_circuit_formaat<704>;
inline constexpr auto do_load_basis_amx_circuit_705 = &do_load_basis_amx_circuit_formaat<705>;
inline constexpr auto do_load_basis_amx_circuit_706 = &do_load_basis_amx_circuit_formaat<706>;
inline constexpr auto do_load_basis_amx_circuit_710 = &do_load_basis_amx_circuit_formaat<710>;
inline constexpr auto do_load_basis_amx_circuit_711 = &do_load_basis_amx_circuit_formaat<711>;

bool is_versie_730_62(const QString& versietekst);
// The number the message of a wrong end marker quotes.
int oud_blok_eindfout(int formaat);

// The records of a block, in file order (also walked by the test writer).
const OudRecord<OudBlokLezing>& oud_circuitrecord();
const OudRecord<OudBlokLezing>& oud_kabelrecord_route1();
const OudRecord<OudBlokLezing>& oud_kabelrecord_route2();
const OudRecord<OudBlokLezing>& oud_veiligheidrecord();
const OudRecord<OudBlokLezing>& oud_serierecord();

// The reserve behind each record of a block: 10 lines up to 706, 20 in 710 to 720, 40 from 721 on.
int oud_blok_reserve(int formaat);
