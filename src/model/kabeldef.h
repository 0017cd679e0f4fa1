#pragma once
// The defaults file "kabel.def": the factory state of the whole data model, read at every start, New
// and Load, never written. A header (line 2 must equal the program's version text) and 24 sections in
// a fixed order: general settings and colours (1), the default circuit, cable and device records of
// every module (2 to 4), calculation parameters, engine constants, prices and the tool defaults
// (5 to 22), the eight user protective devices (23) and the eight user cable constructions (24).
#include <QString>
#include <array>

#include "model/kabeldef_lezer.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// --- Section 1 ---------------------------------------------------------------------------------
extern bool toon_about_bij_start;  // the About window at a normal start
// Input-panel colours [1..11]: three unused entries, then kleur_invulform_algemeen .. kleur_invulform_8.
extern std::array<int, 12> invulform_kleuren;

// The general-settings panels are always this light grey, whatever the file holds.
constexpr int kleur_invulform_algemeen_vast = 14803425;  // $E1E1E1
constexpr int kleur_tweede_route_vast = 15793151;        // $F0FBFF

// --- Sections 23 and 24: the user types as the file gives them ---------------------------------
constexpr int aantal_user_typen = 8;
constexpr int aantal_user_punten = 20;  // two curves of ten points

struct UserVeiligheidDefault {
  std::array<QString, 6> omschr{};                                // languages 0..5
  std::array<double, aantal_user_punten + 1> user_punt_stroom{};  // [1..20] multiples of In
  std::array<double, aantal_user_punten + 1> user_punt_tijd{};    // [1..20] [s]
  int user_soort{};                                               // 0 fuse, otherwise breaker
};

struct UserKabelDefault {
  std::array<QString, 6> omschr{};  // at most 45 characters
  QString kern_materiaal{};         // at most 16 characters
  KabeldefLijst kern_doorsnede{};
  int doorsneden_max{};                         // sizes read for the conductor
  std::array<QString, 6> isolatie_materiaal{};  // at most 20 characters
  int isolatie_extra{};
  int bron_warmtegeleidingscoefficient{};
  double warmtegeleidingscoefficient{};
  double warmtegeleiding_relatievedikte{};
  int aarde_aanwezig{};
  QString aarde_materiaal{};
  KabeldefLijst aarde_doorsnede{};
  int aarde_aantal{};
  int nul_aanwezig{};
  QString nul_materiaal{};
  KabeldefLijst nul_doorsnede{};
  int nul_aantal{};
  int enkeladerig{};
  int afscherming_aanwezig{};
  QString afscherming_materiaal{};
  KabeldefLijst afscherming_doorsnede{};
  int afscherming_aantal{};
  int armering_aanwezig{};
  QString armering_materiaal{};
  KabeldefLijst armering_doorsnede{};
  int armering_aantal{};
  std::array<QString, 6> mantelmateriaal{};
  int functiebehoud{};
  int kabelmaxbedrijfstemp{};  // [°C]
  double tan_d{};
  KabeldefLijst buitendiameter{};  // [mm]
  KabeldefLijst gewicht{};         // [kg/m]
  KabeldefLijst prijs{};
};

extern std::array<UserVeiligheidDefault, aantal_user_typen + 1> kabeldef_user_veiligheden;  // [1..8]
extern std::array<UserKabelDefault, aantal_user_typen + 1> kabeldef_user_kabels;            // [1..8]

// --- Readers -------------------------------------------------------------------------------------
// Header: line 2 against the program's version text. On a mismatch shows the version message, closes
// the file and tells the program to end; false.
bool lees_kabeldef_kop(KabeldefLezer& f);
void lees_algemene_parameters(KabeldefLezer& f);  // section 1 with its end line

// One default record each (the file's record layouts); the record is read in place, so fields the
// file does not set keep their value.
void lees_def_vermogen_record(KabeldefLezer& f, lijst1& circuit);
void lees_def_kabel_record(KabeldefLezer& f, lijst2& kabel);
void lees_def_circuit_record(KabeldefLezer& f, lijst5& veiligheid);

// Sections 2, 3 and 4: every default record read into its module record and spread over the module;
// after section 4 the reserve segment tables.
void lees_basis_vermogen_sectie(KabeldefLezer& f);
void lees_kabel_sectie(KabeldefLezer& f);
void lees_circuit_sectie(KabeldefLezer& f);

// Sections 23 and 24 into kabeldef_user_veiligheden / kabeldef_user_kabels and the catalogues.
void lees_user_veiligheden(KabeldefLezer& f);
void lees_user_kabels(KabeldefLezer& f);
