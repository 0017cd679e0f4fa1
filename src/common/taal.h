#pragma once
// Language and country: names, the country-list positions, the small tests and the language dialog.
// The codes themselves (taal_index, land_index) live in instellingen.h.
#include <QString>
#include <QStringList>
#include <array>

constexpr int aantal_landen = 11;

// Name of language 0..4 in the current language (Dutch is Flemish in Belgium); empty otherwise.
QString geef_taalnaam(int taal);
// Name of a country in language `taal` (0..4), or its two-letter code; empty for an unknown code.
QString geef_landnaam(int landcode, int taal, bool kort);

// Position in the country lists of the forms and back; anything unknown is the Netherlands (0).
int index_naar_landcode(int index);
int landcode_naar_index(int landcode);

bool is_land_nl();
bool is_land_en();
bool is_land_de();
bool is_land_fr();
bool is_land_be();
bool is_land_at();
bool is_land_jp();
bool is_land_us();
bool is_taal_nl();
bool is_taal_en();
bool is_taal_de();

// The question change_taal asks through the value-query dialog (row 2, free text with suggestions).
struct TaalVraag {
  QStringList keuzes;              // "Nederlands", "English", "German"
  int voorkeuze = -1;              // entry selected at the start, -1 none
  std::array<QString, 5> titel;    // window caption, languages 0..4
  std::array<QString, 5> label;    // left label of row 2
  std::array<QString, 5> hint;     // hint of row 2's list
  QString helpsleutel;
};

TaalVraag maak_taalvraag();


// Asks the language; a chosen entry becomes taal_index and taal_keuze and is stored as "language".
void change_taal();
