#pragma once
// The file readers of the fixed-layout formats (564 to 600 and 601, 602, 603, 610, 620, 621, 630, 631,
// 632, 633, 640, 641 and 642): the circuit values of every module, then their cable values, then their
// device values, each block of a fixed length; then the general sections, a reserve of fixed length
// and, after one more line (from 590 the line "MEMO"), the notes.
// Nothing but that marker shows where a section starts, so every line is read strictly.
//
// Each section is a table of its lines (oud_tabel.h) merged over the formats, in a file of its own;
// the order of the module blocks is a table too. A family of formats joins by adding rows and format
// ranges to these tables and its numbers to `vaste_indeling_lezer`.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "projectfile/formaten.h"
#include "projectfile/oud_tabel.h"

// The module records that a block or a reserve line belongs to.
enum class Vastdoel : std::uint8_t {
  enkel,            // single-cable module
  voorbeveiliging,  // its upstream protection (device section only)
  trafo,            // transformer cable
  generator,        // generator cable nr
  trafo_hs,         // high-voltage cable of the transformer module
  stam40,           // trunk cable nr, block 40
  stam41,           // trunk cable nr, block 41
  voeding,          // network supply cable
  netwerkrij,       // network row nr
  weg,              // a block read and not kept
};

struct Blokrecords {
  lijst1* circuit;
  lijst2* kabel;
  lijst2* kabel_route2;
  lijst5* veiligheid;
};
// The records of a module position; `nr` is the generator, the trunk cable or the network row.
Blokrecords vast_records(Vastdoel doel, int nr);

// The three sections that hold one block per module position.
enum class Bloksectie : std::uint8_t { circuits, kabels, veiligheden };
constexpr std::uint8_t in_sectie(Bloksectie s) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(s));
}
constexpr std::uint8_t alle_secties = 7;
constexpr std::uint8_t alleen_veiligheden = in_sectie(Bloksectie::veiligheden);

// A run of module positions: element `van` to `tot` (generators, trunk cables, network rows), the
// whole run read `keer` times over. Where a line of a position differs from its section's table, the
// position says so for the formats concerned; the table's rows ask (see VastLezing::positie).
struct Blokpositie {
  Formaten formaten;
  Vastdoel doel;
  int van = 0, tot = 0;
  int keer = 1;
  std::uint8_t secties = alle_secties;  // the sections (in_sectie) that hold the position
  bool reserve = false;                 // a spare block (doel weg): its number lines are all whole numbers
  bool route2_pas = false;              // a pass of the cable section over route 2 alone
  Formaten afstand_vlag{};              // the spacing line is TRUE/FALSE, as in every block before 632
  Formaten limiterend_vlag{};           // the current-limiting line may be TRUE/FALSE instead of a number
  Formaten route2_na_rijen{};           // the route-2 lines stand in a pass after the rows, not in the block
  Formaten nul_vlag{};                  // the neutral conductor is still TRUE/FALSE (568: one, 569: two)
  int koppeling = 0;                    // 566: the cable block whose first line decides the device's code
};
// The order of the blocks in the circuit, cable and device sections.
const std::vector<Blokpositie>& vast_blokvolgorde();

// The context every table of these formats reads with. Fields are reached through `d`, so that the
// trial read fills scratch copies.
struct VastLezing : OudLezing {
  VastLezing(VeldLezer& lezer_, Doelen& doelen, int formaat_) : OudLezing(lezer_, formaat_), d(doelen) {}
  Doelen& d;
  int taal = 1;  // the file's language: the load ends in it, and the grid's numbers take its separator
  // The block being read.
  const Blokpositie* positie = nullptr;
  Vastdoel doel = Vastdoel::enkel;
  lijst1* circuit = nullptr;
  lijst2* kabel = nullptr;
  lijst2* kabel2 = nullptr;  // route 2
  lijst5* apparaat = nullptr;
  int rasterrij = 0;  // the network grid row being read
  lijst5 weggooi{};   // extra cables, and the device of a block, that are read and not kept
  // The circuit and cables of a block that is read and not kept.
  lijst1 weg_circuit{};
  lijst2 weg_kabel{}, weg_kabel2{};
  // 566: the first line of each cable block, by the position's koppeling.
  std::array<int, 8> kabelregel1{};
  // Points the block pointers at the records of a position (scratch records in a trial).
  void kies_blok(Vastdoel d_, int nr);
};

// A module position as the index of a table row (OudTabel::herhaal at the top level), and back.
constexpr int positie_index(Vastdoel doel, int nr) {
  return static_cast<int>(doel) * 10000 + nr;
}
lijst1& circuit_op(VastLezing& x, int index);
lijst2& kabel_op(VastLezing& x, int index);
lijst2& kabel2_op(VastLezing& x, int index);
lijst5& veiligheid_op(VastLezing& x, int index);
// Whether the position being read holds its line in the other form in this format.
inline bool is_afstand_vlag(const VastLezing& x) {
  return x.positie && x.positie->afstand_vlag.bevat(x.formaat);
}
inline bool is_limiterend_vlag(const VastLezing& x) {
  return x.positie && x.positie->limiterend_vlag.bevat(x.formaat);
}
inline bool is_route2_in_blok(const VastLezing& x) {
  return !x.positie || !x.positie->route2_na_rijen.bevat(x.formaat);
}
inline bool is_reserveblok(const VastLezing& x) {
  return x.positie && x.positie->reserve;
}
// The TRUE/FALSE lines of the neutral conductor in the block being read: two up to 567; the supply
// block and the spare blocks keep one in 568 and two in 569; none (a number) in every other block.
inline int nul_vlaggen(const VastLezing& x) {
  if (x.formaat <= 567) return 2;
  if (!x.positie || !x.positie->nul_vlag.bevat(x.formaat)) return 0;
  return x.formaat == 568 ? 1 : 2;
}

// The tables of the sections, in file order (also walked by the test writer).
const OudTabel<VastLezing>& vast_kop();
const OudTabel<VastLezing>& vast_circuitblok();
const OudTabel<VastLezing>& vast_kabelblok();
const OudTabel<VastLezing>& vast_route2blok();  // the route-2 lines of a cable block, for their own pass
const OudTabel<VastLezing>& vast_veiligheidblok();
const OudTabel<VastLezing>& vast_parameters();
const OudTabel<VastLezing>& vast_stamkabel();
const OudTabel<VastLezing>& vast_projectblokken();
const OudTabel<VastLezing>& vast_extrakabels();
const OudTabel<VastLezing>& vast_rasterrij();  // one row of the network grid
const OudTabel<VastLezing>& vast_kolombreedten();
const OudTabel<VastLezing>& vast_netwerktabellen();
const OudTabel<VastLezing>& vast_instellingen();
const OudTabel<VastLezing>& vast_ventilatie();
const OudTabel<VastLezing>& vast_usertypen();
const OudTabel<VastLezing>& vast_user_kabels();  // from 640
const OudTabel<VastLezing>& vast_sil_verlichting();
const OudTabel<VastLezing>& vast_eindreserve();
int vast_eindreserve_grootte(int formaat);
constexpr int vast_rasterrijen = 1000;  // rows of the network's text tables, and of the grid up to 640
int vast_rasterrijen_in(int formaat);   // rows of the network grid

// The step-up ratings of the extra-cable section's devices in the formats `f` (from 610 also the
// ratio and the UPS in the formats `vanaf_610`).
void vast_stepup(OudTabel<VastLezing>& t, Formaten f, Formaten vanaf_610);
// The extra-cable groups of the four further devices as 575 holds them twice in its reserve.
void vast_extrakabelgroepen_575(OudTabel<VastLezing>& t);
// The line of the calculation's language: 0 to 5 (another becomes English), the language the grid's
// numbers follow.
void vast_taal_berekening(VastLezing& x, void* waarde, int);
// One flag for the first four generators: the hook of the line of the first, which copies it.
void vast_generatorvlaggen(VastLezing& x, void* waarde, int);

// The lines of the size tables 1 to 8, for the tables that hold them.
void vast_doorsnedetabellen(OudTabel<VastLezing>& t, Formaten f);

// The sections that are more than a walk over one table.
void lees_vast_blokken(VastLezing& x, Bloksectie sectie);
void lees_vast_raster(VastLezing& x);

// A number of the network grid in the decimal separator of language `taal`; any other text unchanged.
QString vast_getalcel(const QString& cel, int taal);
// The width of a grid column as these formats stored it: below 10 it is 20; on a screen with a factor
// above 1.001 it is scaled by 0.89 times that factor. At most 100000 pixels.
int vast_kolombreedte(double breedte, double schermfactor_, bool geschaald);
// An efficiency-class line: exactly "TRUE" or "3" is class 3, "2" and "1" their class, and 0 (the field
// keeps its value) for FALSE or another whole number; any other line is refused.
int vast_rendementsklasse(RegelLezer& l, QStringView regel);
// A TRUE/FALSE line where a writer may have put the number that replaced the flag: true for TRUE in any
// case, false for FALSE or a whole number; any other line is refused.
bool vast_vlag_of_getal(RegelLezer& l, QStringView regel);

// Reads a file of `formaat` after line 1, notes pad included.
void laad_versie_vast(VeldLezer& v, Doelen& d, int formaat);
template <int formaat>
void laad_versie_vast_formaat(VeldLezer& v, Doelen& d) {
  laad_versie_vast(v, d, formaat);
}
inline constexpr auto laad_versie_564 = &laad_versie_vast_formaat<564>;
inline constexpr auto laad_versie_565 = &laad_versie_vast_formaat<565>;
inline constexpr auto laad_versie_566 = &laad_versie_vast_formaat<566>;
inline constexpr auto laad_versie_567 = &laad_versie_vast_formaat<567>;
inline constexpr auto laad_versie_568 = &laad_versie_vast_formaat<568>;
inline constexpr auto laad_versie_569 = &laad_versie_vast_formaat<569>;
inline constexpr auto laad_versie_570 = &laad_versie_vast_formaat<570>;
inline constexpr auto laad_versie_571 = &laad_versie_vast_formaat<571>;
inline constexpr auto laad_versie_572 = &laad_versie_vast_formaat<572>;
inline constexpr auto laad_versie_573 = &laad_versie_vast_formaat<573>;
inline constexpr auto laad_versie_574 = &laad_versie_vast_formaat<574>;
inline constexpr auto laad_versie_575 = &laad_versie_vast_formaat<575>;
inline constexpr auto laad_versie_576 = &laad_versie_vast_formaat<576>;
inline constexpr auto laad_versie_577 = &laad_versie_vast_formaat<577>;
inline constexpr auto laad_versie_580 = &laad_versie_vast_formaat<580>;
inline constexpr auto laad_versie_581 = &laad_versie_vast_formaat<581>;
inline constexpr auto laad_versie_590 = &laad_versie_vast_formaat<590>;
inline constexpr auto laad_versie_591 = &laad_versie_vast_formaat<591>;
inline constexpr auto laad_versie_592 = &laad_versie_vast_formaat<592>;
inline constexpr auto laad_versie_600 = &laad_versie_vast_formaat<600>;
inline constexpr auto laad_versie_601 = &laad_versie_vast_formaat<601>;
inline constexpr auto laad_versie_602 = &laad_versie_vast_formaat<602>;
inline constexpr auto laad_versie_603 = &laad_versie_vast_formaat<603>;
inline constexpr auto laad_versie_610 = &laad_versie_vast_formaat<610>;
inline constexpr auto laad_versie_620 = &laad_versie_vast_formaat<620>;
inline constexpr auto laad_versie_621 = &laad_versie_vast_formaat<621>;
inline constexpr auto laad_versie_630 = &laad_versie_vast_formaat<630>;
inline constexpr auto laad_versie_631 = &laad_versie_vast_formaat<631>;
inline constexpr auto laad_versie_632 = &laad_versie_vast_formaat<632>;
inline constexpr auto laad_versie_633 = &laad_versie_vast_formaat<633>;
inline constexpr auto laad_versie_640 = &laad_versie_vast_formaat<640>;
inline constexpr auto laad_versie_641 = &laad_versie_vast_formaat<641>;
inline constexpr auto laad_versie_642 = &laad_versie_vast_formaat<642>;

// The reader of a fixed-layout format, nullptr for the others.
Formaatlezer vaste_indeling_lezer(int formaat);
