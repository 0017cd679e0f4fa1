#pragma once
// The protective-device catalogue: entries 1..8 are the user's own devices (with their time-current
// points), 9..2000 the types of "List_protectiontypes.dat". A device record keeps its type by serial
// number and by sequence number.
#include <QString>
#include <array>

constexpr int max_veiligheidtypen = 2000;
constexpr int aantal_user_veiligheidtypen = 8;
constexpr int max_user_punten = 20;  // points 1..10 the lower edge of the band, 11..20 the upper
constexpr int veiligheidtype_omschr_lengte = 40;

template <class T>
using per_veiligheidtype = std::array<T, max_veiligheidtypen + 1>;  // [1..2000], 0 unused
template <class T>
using per_userveiligheid = std::array<T, aantal_user_veiligheidtypen + 1>;  // [1..8], 0 unused
using per_userpunt = std::array<double, max_user_punten + 1>;               // [1..20], 0 unused

// Kind codes (field soort).
constexpr int soort_niet_in_gebruik = 0;
constexpr int soort_zekering = 1;
constexpr int soort_zekering_2 = 2;
constexpr int soort_automaat_karakteristiek = 4;
constexpr int soort_elektronisch = 5;
constexpr int soort_tripclass = 9;
constexpr int soort_inverse_time = 10;
constexpr int soort_16 = 16;
constexpr int soort_kortvertraagd = 17;
constexpr int soort_dc = 20;
constexpr int soort_trafozekering = 31;
constexpr int soort_titelregel = 66;
constexpr int soort_speciaal_77 = 77;
constexpr int soort_speciaal_78 = 78;
constexpr int soort_alles_instelbaar = 85;
constexpr int soort_zekering_88 = 88;
constexpr int soort_nvt = 99;

// One record of parallel arrays, indexed by sequence number.
struct lijst7 {
  per_veiligheidtype<int> serienr{};
  per_veiligheidtype<std::array<QString, 7>> omschr{};
  per_veiligheidtype<std::array<QString, 7>> omschr_lang{};
  per_veiligheidtype<int> favoriet{};
  per_veiligheidtype<QString> laatstewijziging{};
  per_veiligheidtype<int> soort{};
  per_veiligheidtype<int> HSpanning{};  // 0..50
  per_veiligheidtype<int> automaat_is_DC_geschikt{};
  per_veiligheidtype<int> automaat_is_n50Hz_geschikt{};
  per_veiligheidtype<int> vaste_waarde{};  // 0..50000
  per_veiligheidtype<int> magnvertraagd{};
  per_veiligheidtype<int> max_kortsluittijd_zichtbaar{};
  per_veiligheidtype<double> inverse_k_waarde{};
  per_veiligheidtype<double> Tr_timeshift{};
  per_veiligheidtype<int> limiterend{};
  per_veiligheidtype<int> thermisch{};  // 1 adjustable
  per_veiligheidtype<int> thermisch_tolerantie{};
  per_veiligheidtype<double> magnetisch{};  // 98 adjustable, otherwise the fixed multiple
  per_veiligheidtype<int> magnetisch_tolerantie{};
  per_veiligheidtype<int> instantaneous{};  // 98 adjustable, above 0 present
  per_veiligheidtype<int> instantaneous_tolerantie{};
  per_veiligheidtype<int> elektronisch{};
  per_veiligheidtype<int> aardlek{};  // 1 present
  per_veiligheidtype<int> InN50prcnt{};
  per_veiligheidtype<int> automaten_extendedrange{};
  per_veiligheidtype<int> Tripclass{};
  per_veiligheidtype<double> Tripclass_magn{};
  per_veiligheidtype<int> inversetimetype{};  // 99 none
  per_veiligheidtype<int> calibratietemp_veiligheid{};
  per_veiligheidtype<int> calibratietemp_veiligheid_isgecompenseerd{};
  per_veiligheidtype<QString> picture_name1{};
  per_veiligheidtype<QString> picture_name2{};
  per_veiligheidtype<QString> filename_l{};  // characteristic files, relative to the Protectiontypes folder
  per_veiligheidtype<QString> filename_r{};
  per_veiligheidtype<QString> filename_l_tempdir{};  // readable copies, in the private temporary folder
  per_veiligheidtype<QString> filename_r_tempdir{};
  per_userveiligheid<per_userpunt> user_punt_stroom{};
  per_userveiligheid<per_userpunt> user_punt_tijd{};
  per_userveiligheid<int> user_soort{};  // 0 fuse, otherwise breaker
  per_veiligheidtype<int> arceren{};
};

extern lijst7 veiligheidstypen;
extern int aantal_veiligheidtypen;  // highest sequence number in use; 8 when the file gave nothing

inline bool is_geldig_veiligheidtype_volgnr(int volgnr) {
  return volgnr >= 1 && volgnr <= max_veiligheidtypen;
}

// Reads "List_protectiontypes.dat" from the data folder into entries 9 and up. A malformed record
// is reported and ends the program; a missing file is reported and leaves the table as it was.
void laad_veiligheidtypen();

bool is_geldige_beveiligingssoort(int soort);

// A characteristic file name of the catalogue stays inside the Protectiontypes folder: relative,
// without "..", not empty.
bool is_veilige_karakteristieknaam(const QString& naam);

// Full path of the lower (rechts false) or upper characteristic file of an entry; empty when the
// entry names none or its name would leave the folder.
QString geef_karakteristiekbestand(int volgnr, bool rechts);
