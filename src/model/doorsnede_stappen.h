#pragma once
// Step tables of the conductors that go with a phase conductor: earth and neutral, concentric
// screens and armour. Entry i is the cross-section in mm² that belongs to phase size i of the
// table's size system. Each size system has its own tables; start-up reads them from the
// "Crosssection_..." files and derives by area from the mm² tables what no file of a system gives.
#include <QString>
#include <array>

constexpr int aantal_doorsnede_systemen = 4;  // 0 mm², 1 AWG, 2 SWG, 3 the Japanese metric series
using stappentabel = std::array<double, 32>;  // [1..31], 0 unused

struct doorsnede_stappen_systeem {
  stappentabel EarthNeutral_half{}, EarthNeutral_Cu_thinnest{}, EarthNeutral_Al_thinnest{},
      EarthNeutral_by3{};
  // The neutral tables are copies of the earth tables of the same variant.
  stappentabel nul_half_1{}, nul_thinnest_1{}, nul_thinnest_2{}, nul_by3_1{};
  stappentabel screen_CuCu_HD604{}, screen_CuCu_HD603{}, screen_CuCu_HD604_sc{}, screen_CuCu_HD603_sc{};
  stappentabel screen_CuCu_thinner{}, screen_CuCu_thinnest{}, screen_CuCu_thinnest_sc{};
  stappentabel screen_CuAl{}, screen_CuAl_thinner{}, screen_CuAl_thinnest{}, screen_CuAl_thinnest_sc{};
  stappentabel screen_AlCu{}, screen_AlCu_thinner{}, screen_AlCu_thinnest{}, screen_AlCu_thinnest_sc{};
  stappentabel screen_AlAl{}, screen_AlAl_thinner{}, screen_AlAl_thinnest{}, screen_AlAl_thinnest_sc{};
  stappentabel screen_CuSt{}, screen_CuSt_thinner{}, screen_CuSt_thinnest{}, screen_CuSt_thinnest_sc{};
  stappentabel screen_AlSt{}, screen_AlSt_thinner{}, screen_AlSt_thinnest{}, screen_AlSt_thinnest_sc{};
  stappentabel armour_CuSt{}, armour_AlSt{};
};

extern std::array<doorsnede_stappen_systeem, aantal_doorsnede_systemen> doorsnede_stappen;

// The mm² tables under the names the cable-construction defaults use.
extern stappentabel& crosssection_mm2_EarthNeutral_half;
extern stappentabel& crosssection_mm2_EarthNeutral_Cu_thinnest;
extern stappentabel& crosssection_mm2_EarthNeutral_Al_thinnest;
extern stappentabel& crosssection_mm2_nul_half_1;
extern stappentabel& crosssection_mm2_nul_thinnest_1;
extern stappentabel& crosssection_mm2_nul_thinnest_2;
extern stappentabel& crosssection_mm2_screen_CuCu_HD604;
extern stappentabel& crosssection_mm2_screen_AlCu;
extern stappentabel& crosssection_mm2_screen_AlAl;

// Reads "Crosssection_<systeem>_<rol>[_<materiaal>][_<variant>][_sc].dat" from the data folder into
// `doel`: line 1 a title, then per line a sequence number and a cross-section. Entries no line
// reaches keep their value. False when the file could not be opened (reported); a value that is
// not a number is reported and ends the read.
bool laad_doorsnede_stappen(const QString& systeem, const QString& rol, const QString& materiaal,
                            const QString& variant, int sc, stappentabel& doel);

// Fills the step tables of all four size systems. `waarden[s]` holds the conductor cross-sections
// in mm² of size system s (entries 1..31, 0 where a system has no size). A missing file is reported
// and the load goes on; true when every expected file was read.
bool laad_alle_doorsnede_stappen(const std::array<stappentabel, aantal_doorsnede_systemen>& waarden);

// A table of another size system derived from an mm² table, by linear interpolation in area between
// the mm² sizes around each size of the system.
void leid_stappen_af(const stappentabel& mm2_tabel, const stappentabel& mm2_waarden,
                     const stappentabel& waarden, stappentabel& doel);
