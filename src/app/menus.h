#pragma once
// What the main window's menus and captions show: the window captions with the open file, the recent-files
// menus, the language and country menus and their commands.
#include <QString>
#include <array>

#include "app/hoofdvenster.h"

// The captions of the main window and the calculation form for the open file (no folder: name only); the
// name "noname" in any case shows no file. Languages outside 0..5 change neither caption.
void zet_captions(const QString& map, const QString& naam);
QString maak_hoofdcaption(const QString& map, const QString& naam);
QString maak_berekeningscaption(const QString& map, const QString& naam);

// The 19 entries of the recent-files list under `sleutel` as the two menus show them; folders longer than
// `breedte` + 1 characters are shortened. With "/R" no entry is read and every item is hidden.
RecenteMenu maak_lastfiles_menu(const QString& sleutel, int breedte);
void vul_lastfiles_menu(const QString& sleutel, int breedte);

// Ticks the language item of taal_index and words the Dutch item as Flemish in Belgium.
void zet_taalmenu();
// Ticks the country item of land_index (France, Spain and Japan have no tick) and applies the country.
void zet_landmenu(bool met_meldingen);

// The language items: the language becomes that of the program and of the calculation, every window
// switches, and the user is told the language is kept with the calculation.
void kies_taal(int taal);
// The country items by their code.
void kies_land(int landcode);

// Country items of the menu in menu order with their codes.
struct LandItem {
  const char* naam;  // objectName of the menu item
  int code;
};
constexpr std::array<LandItem, 10> land_items = {{{"SMNU_land_nl", 0},
                                                   {"SMNU_land_be", 11},
                                                   {"SMNU_land_en", 1},
                                                   {"SMNU_land_de", 2},
                                                   {"SMNU_land_at", 22},
                                                   {"SMNU_land_fr", 3},
                                                   {"SMNU_land_es", 4},
                                                   {"SMNU_land_jp", 30},
                                                   {"SMNU_land_eu", 88},
                                                   {"SMNU_land_us", 99}}};
// The item a code ticks, or -1 for France, Spain, Japan and unknown codes (those items never carry a tick).
int land_vink(int landcode);
