#pragma once
// The file readers of the oldest formats, 40 to 563: one value per line, the circuit values of the
// blocks, then their cable values, then their device values, then the general section and, after a few
// spare text lines, the notes. Nothing marks where a section starts, so every line is read strictly,
// with the line rules and the table rows of the fixed-layout reader (vast_project.h, oud_tabel.h).
//
// The formats are told in age order, which is not the order of their numbers (541 to 543 lie between 54
// and 55). The tables therefore name a format by its age number, the number the conversions after
// loading receive: 40 to 54 times ten, 55 as 550, the three-digit formats as they are. Those rise with
// age, so a format range of the tables holds the formats between two ages.
#include <cstdint>
#include <vector>

#include "projectfile/vast_project.h"

// The age number of a format: 40 → 400, 55 → 550, 541 → 541.
constexpr int oudst_leeftijd(int formaat) {
  return formaat < 100 ? formaat * 10 : formaat;
}

// The blocks of these formats. A legacy network row (k1, k2) is read and not kept: nothing in the
// program reads those records.
enum class Oudstblok : std::uint8_t {
  enkel,            // single-cable module
  voorbeveiliging,  // its upstream device (device section, from 543)
  trafo,            // transformer cable
  generator,        // generator cable 1 (from 562)
  trafo_hs,         // high-voltage cable
  stam40,           // trunk cable 0, block 40
  stam41,           // trunk cable 0, block 41
  netwerk,          // network row 1 (device section only)
  oud_k1,           // legacy network row k1
  oud_k2,           // legacy network row k2
};

enum class Oudstsectie : std::uint8_t { circuit, kabel, veiligheid };

struct Oudstpositie {
  Formaten formaten;
  Oudstblok blok;
};
// The order of the blocks in a section.
const std::vector<Oudstpositie>& oudst_volgorde(Oudstsectie sectie);

struct OudstLezing : VastLezing {
  // `leeftijd`: the age number of the format.
  OudstLezing(VeldLezer& lezer_, Doelen& doelen, int leeftijd) : VastLezing(lezer_, doelen, leeftijd) {}
  Oudstblok blok = Oudstblok::enkel;
  // The file ended where its format allows it (before a group that 41 to 51 read only when there is
  // more): every later value keeps what it held.
  bool kort = false;
  // 41 holds the single cable's power or current until its device tells which of the two it is.
  double uitgestelde_belasting = 0;
  // The records of a legacy network row: read, then dropped.
  lijst1 oud_circuit{};
  lijst2 oud_kabel{};
  lijst5 oud_veiligheid{};
  // Points the block pointers at the records of a block (scratch records in a trial).
  void kies(Oudstblok b);
};

// The tables of the sections, in file order (also walked by the test writer).
const OudTabel<OudstLezing>& oudst_kop();
const OudTabel<OudstLezing>& oudst_circuitblok();
const OudTabel<OudstLezing>& oudst_kabelblok();
const OudTabel<OudstLezing>& oudst_veiligheidblok();
const OudTabel<OudstLezing>& oudst_parameters();   // from the high-voltage lines to the current screen
const OudTabel<OudstLezing>& oudst_extrakabels();  // the extra cables and the groups 41 to 51 may lack
const OudTabel<OudstLezing>& oudst_rasterrij();    // one row of the network grid (50 on), rows 1 to 1000
const OudTabel<OudstLezing>& oudst_kolombreedten();
const OudTabel<OudstLezing>& oudst_instellingen();  // from project block b to the last value
// The spare text lines between the last value and the notes (41: the line before the marker search).
int oudst_reserveregels(int leeftijd);
constexpr int oudst_rasterrijen = 1000;

// Reads a file of `formaat` (the number on line 1) after line 1, notes pad included.
void laad_versie_oudst(VeldLezer& v, Doelen& d, int formaat);
template <int formaat>
void laad_versie_oudst_formaat(VeldLezer& v, Doelen& d) {
  laad_versie_oudst(v, d, formaat);
}
inline constexpr auto laad_versie_40 = &laad_versie_oudst_formaat<40>;
inline constexpr auto laad_versie_41 = &laad_versie_oudst_formaat<41>;
inline constexpr auto laad_versie_42 = &laad_versie_oudst_formaat<42>;
inline constexpr auto laad_versie_43 = &laad_versie_oudst_formaat<43>;
inline constexpr auto laad_versie_44 = &laad_versie_oudst_formaat<44>;
inline constexpr auto laad_versie_50 = &laad_versie_oudst_formaat<50>;
inline constexpr auto laad_versie_51 = &laad_versie_oudst_formaat<51>;
inline constexpr auto laad_versie_52 = &laad_versie_oudst_formaat<52>;
inline constexpr auto laad_versie_53 = &laad_versie_oudst_formaat<53>;
inline constexpr auto laad_versie_54 = &laad_versie_oudst_formaat<54>;
inline constexpr auto laad_versie_541 = &laad_versie_oudst_formaat<541>;
inline constexpr auto laad_versie_542 = &laad_versie_oudst_formaat<542>;
inline constexpr auto laad_versie_543 = &laad_versie_oudst_formaat<543>;
inline constexpr auto laad_versie_55 = &laad_versie_oudst_formaat<55>;
inline constexpr auto laad_versie_551 = &laad_versie_oudst_formaat<551>;
inline constexpr auto laad_versie_560 = &laad_versie_oudst_formaat<560>;
inline constexpr auto laad_versie_561 = &laad_versie_oudst_formaat<561>;
inline constexpr auto laad_versie_562 = &laad_versie_oudst_formaat<562>;
inline constexpr auto laad_versie_563 = &laad_versie_oudst_formaat<563>;

// The reader of one of these formats (the number on line 1), nullptr for the others.
Formaatlezer oudste_indeling_lezer(int formaat);
