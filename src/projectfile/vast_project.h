#pragma once
// The file readers of the fixed-layout formats (601, 602, 603, 610, 620, 621 and 630): the circuit
// values of every module, then their cable values, then their device values, each block of a fixed
// length; then the general sections, a reserve of fixed length and, after the line "MEMO", the notes.
// Nothing but that marker shows where a section starts, so every line is read strictly.
//
// Each section is a table of its lines (oud_tabel.h) merged over the formats, in a file of its own;
// the order of the module blocks is a table too. A family of formats joins by adding rows and format
// ranges to these tables and its numbers to `vaste_indeling_lezer`.
#include <QString>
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
};

struct Blokrecords {
  lijst1* circuit;
  lijst2* kabel;
  lijst5* veiligheid;
};
// The records of a module position; `nr` is the generator, the trunk cable or the network row.
Blokrecords vast_records(Vastdoel doel, int nr);

// A run of module positions: element `van` to `tot` (generators, trunk cables, network rows), the
// whole run read `keer` times over.
struct Blokpositie {
  Formaten formaten;
  Vastdoel doel;
  int van = 0, tot = 0;
  int keer = 1;
  bool alleen_veiligheden = false;  // a position of the device section only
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
  Vastdoel doel = Vastdoel::enkel;
  lijst1* circuit = nullptr;
  lijst2* kabel = nullptr;
  lijst5* apparaat = nullptr;
  int rasterrij = 0;  // the network grid row being read
  lijst5 weggooi{};   // extra cables that are read and not kept
  // Points the block pointers at the records of a position (scratch records in a trial).
  void kies_blok(Vastdoel d_, int nr);
};

// A module position as the index of a table row (OudTabel::herhaal at the top level), and back.
constexpr int positie_index(Vastdoel doel, int nr) {
  return static_cast<int>(doel) * 10000 + nr;
}
lijst1& circuit_op(VastLezing& x, int index);
lijst2& kabel_op(VastLezing& x, int index);
lijst5& veiligheid_op(VastLezing& x, int index);

// The tables of the sections, in file order (also walked by the test writer).
const OudTabel<VastLezing>& vast_kop();
const OudTabel<VastLezing>& vast_circuitblok();
const OudTabel<VastLezing>& vast_kabelblok();
const OudTabel<VastLezing>& vast_veiligheidblok();
const OudTabel<VastLezing>& vast_parameters();
const OudTabel<VastLezing>& vast_stamkabel();
const OudTabel<VastLezing>& vast_projectblokken();
const OudTabel<VastLezing>& vast_extrakabels();
const OudTabel<VastLezing>& vast_rasterrij();  // one row of the network grid, read for rows 1 to 1000
const OudTabel<VastLezing>& vast_kolombreedten();
const OudTabel<VastLezing>& vast_netwerktabellen();
const OudTabel<VastLezing>& vast_instellingen();
const OudTabel<VastLezing>& vast_ventilatie();
const OudTabel<VastLezing>& vast_usertypen();
const OudTabel<VastLezing>& vast_sil_verlichting();
const OudTabel<VastLezing>& vast_eindreserve();
int vast_eindreserve_grootte(int formaat);
constexpr int vast_rasterrijen = 1000;

// The lines of the size tables 1 to 8, for the tables that hold them.
void vast_doorsnedetabellen(OudTabel<VastLezing>& t, Formaten f);

// The sections that are more than a walk over one table.
void lees_vast_blokken(VastLezing& x, const OudTabel<VastLezing>& blok, bool veiligheden);
void lees_vast_raster(VastLezing& x);

// A number of the network grid in the decimal separator of language `taal`; any other text unchanged.
QString vast_getalcel(const QString& cel, int taal);
// The width of a grid column as these formats stored it: below 10 it is 20; on a screen with a factor
// above 1.001 it is scaled by 0.89 times that factor. At most 100000 pixels.
int vast_kolombreedte(double breedte, double schermfactor_, bool geschaald);
// An efficiency-class line: exactly "TRUE" or "3" is class 3, "2" and "1" their class, and 0 (the field
// keeps its value) for FALSE or another whole number; any other line is refused.
int vast_rendementsklasse(RegelLezer& l, QStringView regel);

// Reads a file of `formaat` after line 1, notes pad included.
void laad_versie_vast(VeldLezer& v, Doelen& d, int formaat);
template <int formaat>
void laad_versie_vast_formaat(VeldLezer& v, Doelen& d) {
  laad_versie_vast(v, d, formaat);
}
inline constexpr auto laad_versie_601 = &laad_versie_vast_formaat<601>;
inline constexpr auto laad_versie_602 = &laad_versie_vast_formaat<602>;
inline constexpr auto laad_versie_603 = &laad_versie_vast_formaat<603>;
inline constexpr auto laad_versie_610 = &laad_versie_vast_formaat<610>;
inline constexpr auto laad_versie_620 = &laad_versie_vast_formaat<620>;
inline constexpr auto laad_versie_621 = &laad_versie_vast_formaat<621>;
inline constexpr auto laad_versie_630 = &laad_versie_vast_formaat<630>;

// The reader of a fixed-layout format, nullptr for the others.
Formaatlezer vaste_indeling_lezer(int formaat);
