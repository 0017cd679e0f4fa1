#pragma once
// Reference data built into the program: the current-carrying capacities of copper conductors in the
// mm2 size system, the factors of single-core arrangements, the grouping factors for cables in air
// and in the ground, two reference temperatures and the sizes from which the Milliken choice is
// offered. The start-up initialisation fills the globals; everything else only reads them.
#include <array>

#include "model/doorsneden.h"

// Reference ambient temperatures of the current tables [°C] (IEC 60364-5-52): in air, in the ground.
extern int naast_elkaar_param_a;
extern int naast_elkaar_param_b;

// Size sequence numbers from which the cable-data dialog offers Milliken compensation.
extern int doorsnede_max_mm2;
extern int doorsnede_max_awg;
extern int doorsnede_max_swg;
extern int doorsnede_max_systeem3;

// The four current tables of the mm2 system, [1..4], [1..31][1..7] in A: row the size sequence number,
// column the laying method (A1, A2, B1, B2, C, D in the ground, E or F in free air). XLPE/EPR copper at 90 °C
// (IEC 60364-5-52 B.52.3, B.52.5, B.52.12) with the program's own extension below 1.5 and above 300 mm2.
//   1 two loaded conductors, multi-core, column 7 method E
//   2 three loaded conductors, multi-core, column 7 method E
//   3 two loaded conductors, single-core, column 7 method F touching
//   4 three loaded conductors, single-core, column 7 method F trefoil
const std::array<stroomtabel, 5>& ingebouwde_stroomtabellen_mm2();

// The capacities of the standard's own tables that the XLPE copper tables above do not hold: PVC (and
// every insulation of at most 70 °C) with copper and with aluminium conductors, IEC 60364-5-52 Tables
// B.52.2 and B.52.4 (methods A1, A2, B1, B2, C, D2 direct in the ground) and B.52.10 and B.52.11
// (E multi-core, F single-core touching or in trefoil). Copper from 1.5 mm², aluminium from 2.5 mm²
// (D2 from 16 mm²); the single-core F columns from 25 mm²; up to 300 mm².
// XLPE (and the other insulations above 70 °C) with aluminium conductors rest on the XLPE copper tables
// times the standard's own aluminium-over-copper ratio: that of the column of the standard's simplified
// table (IEC 60364-5-52 C.52.1) the method belongs to, and for the ground that of the PVC tables; never
// above the ratio of the standard's own aluminium tables (B.52.3, B.52.5, B.52.13) to the copper ones.
enum class Tabelbasis { xlpe_koper, pvc_koper, pvc_aluminium, xlpe_aluminium };

// The PVC tables hold their own insulation.
inline bool is_pvc_basis(Tabelbasis b) {
  return b == Tabelbasis::pvc_koper || b == Tabelbasis::pvc_aluminium;
}

// The value [A] of base b, current table `soort` (1..4 as the stroomtabel kinds) and laying-method
// column `kolom` (1..7) for a conductor of exactly S mm² that the standard's table holds. False for any
// other size, column or base (the XLPE copper values are the current tables themselves).
bool geef_tabelwaarde(Tabelbasis b, int soort, int kolom, double S, double& I);
// Base b over the XLPE copper table at S mm², interpolated over ln S between the tabled sizes and the
// ratio of the nearest tabled size beyond them: for sizes of other size systems and user constructions,
// and for every size of XLPE aluminium.
double geef_tabelverhouding(Tabelbasis b, int soort, int kolom, double S);
// The standard's own value where the program's capacity at a tabled size rests on something else: the
// XLPE copper tables hold whole amperes and round the standard's three half amperes of 1.5 mm² up
// (B.52.3, B.52.5), XLPE aluminium takes a ratio (B.52.3, B.52.5, B.52.13 aluminium). The capacity
// stays at or below it. False where there is no such value.
bool geef_normgrens(Tabelbasis b, int soort, int kolom, double S, double& I);
// Method D1 (in a duct in the ground) over D2 (direct in the ground) of the standard's tables for base
// b and the loaded conductors of current-table kind `soort` (IEC 60364-5-52 B.52.2 to B.52.5, D2 of
// XLPE copper as the current tables hold it), over ln S between the tabled sizes and the nearest
// tabled size's beyond them.
double geef_buisverhouding(Tabelbasis b, int soort, double S);
// The XLPE copper current table of the mm² system for kind `soort` and column `kolom` at any S within
// its sizes, over ln S between them; 0 outside them. Other size systems derive their tables from the
// mm² one in proportion to the area, which credits a size just above a metric one with more than the
// metric table's own rise: their capacity stays at or below this.
double geef_tabelstroom_tussen(int soort, int kolom, double S);
// The factor of a single-core arrangement in free air against trefoil for base b (1 flat touching,
// 2 flat spaced horizontal, 3 flat spaced vertical; IEC 60364-5-52 B.52.10 to B.52.13), over ln S
// between the tabled sizes, the nearest beyond 25..630 mm². By the size, not the size number: the
// doorsnedetabel_mm2_2x arrays hold XLPE copper's by the metric size number only.
double geef_opstellingsfactor(Tabelbasis b, int opstelling, double S);

// The layings of IEC 60502-2 Annex B: single cores direct in the ground in trefoil or flat, in free air
// in trefoil, flat touching or flat spaced; three-core cables in the ground or in free air.
enum class MsLegging {
  grond_driehoek,
  grond_plat,
  lucht_driehoek,
  lucht_plat_tegen,
  lucht_plat_afstand,
  drieader_grond,
  drieader_lucht
};
// The standard's capacity of a medium-voltage XLPE copper cable (IEC 60502-2 Tables B.2 and B.6, at its
// own conditions) over the program's XLPE copper value of the same laying: the current table's ground
// (D) or free-air (E, F trefoil) column of three loaded conductors, times the single-core arrangement
// factor in air. At the standard's sizes 16 to 400 mm², over ln S between them and the nearest beyond.
double geef_middenspanning_verhouding(MsLegging legging, bool gewapend, double S);

// Single-core arrangement factors [1..31] against trefoil: flat touching, flat spaced horizontal, flat
// spaced vertical (IEC 60364-5-52 B.52.12).
extern std::array<double, max_doorsneden + 1> doorsnedetabel_mm2_21;
extern std::array<double, max_doorsneden + 1> doorsnedetabel_mm2_22;
extern std::array<double, max_doorsneden + 1> doorsnedetabel_mm2_23;

// Grouping factors. Cables in the ground: [cables side by side 1..23][spacing code 0..5].
constexpr int naast_elkaar_max = 23;
extern std::array<std::array<double, 6>, naast_elkaar_max + 1> factor_naast_elkaar_tabel_a;
// Not in the ground: [configuration 1..6][cables side by side 1..23][spacing code 0..2], table b for
// multi-core and table c for single-core cables.
using GroeperingTabel = std::array<std::array<std::array<double, 3>, naast_elkaar_max + 1>, 7>;
extern GroeperingTabel factor_naast_elkaar_tabel_b;
extern GroeperingTabel factor_naast_elkaar_tabel_c;

// The blocks in the order of the start-up initialisation.
void vul_ingebouwde_tabellen_eerste_blok();  // reference temperatures, Milliken sizes, arrangement factors
void vul_ingebouwde_tabellen_tweede_blok();  // doorsnede_max_systeem3
void vul_groeperingstabellen_b_en_c();
void vul_groeperingstabel_a();
