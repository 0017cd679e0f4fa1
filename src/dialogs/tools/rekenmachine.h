#pragma once
// The row calculator: up to seven chained steps, each an operator between the running value and a
// typed operand, with functions, constants, unit conversions and ready-made electrical formulas.
// The sheet's inputs are rekenmachine_toestand (what the project file keeps); the results and what
// is visible follow from them through herbereken_rekenblad. The small calculator of the calculation
// form uses bereken_bewerking with the first four operators.
#include <QString>
#include <array>

#include "projectfile/projectgegevens.h"

// Operation codes: the item index of an operator menu; -1 (no item) multiplies.
enum RekenOperator {
  operator_maal = 0,
  operator_deel = 1,
  operator_plus = 2,
  operator_min = 3,
  operator_macht = 4,
  operator_wortel = 5,
  operator_kwadraat = 6,
  operator_omgekeerd = 7,
  operator_omgekeerd_wortel = 8,
  operator_omgekeerd_kwadraat = 9,
  operator_log = 10,
  operator_ln = 11,
  operator_exp = 12,
  operator_cos = 13,
  operator_sin = 14,
  operator_tan = 15,
  operator_acos = 16,
  operator_asin = 17,
  operator_atan = 18,
  operator_btw = 19
};

extern double laatste_uitkomst;               // the running value: the step evaluated last
extern std::array<double, 8> rij_uitkomst;    // [1..7] the exact value behind each result; [0] scratch
extern bool rekenmachine_wetenschappelijk;    // PMNU_wetenschappelijk

// Fields of the sheet by index: 0 E_rekenmachine11, 1 E_rekenmachine12, 2..7 E_rekenmachine2..7. Row k
// (1..7) takes operator CbB_operatork and operand field k; its result is E_rekenmachine_resultk.
constexpr int rekenvelden = 8;
QString& rekenveld(RekenmachineToestand& r, int veld);
int& rekenoperator(RekenmachineToestand& r, int rij);
int& rekenfunctie(RekenmachineToestand& r, int veld);
int& rekensymbool(RekenmachineToestand& r, int veld);
QString& rekeninfo(RekenmachineToestand& r, int veld);       // L_info11, L_info12, L_info2..7
QString& rekeninforesult(RekenmachineToestand& r, int rij);  // L_inforesult1..7
bool& rekenhaakjes(RekenmachineToestand& r, int modus);      // CB_haakjes1..3

// What the sheet shows besides its inputs.
struct RekenbladWeergave {
  std::array<QString, 8> resultaat;              // [1..7]
  std::array<bool, 8> resultaat_zichtbaar{};     // [1..7], also the "=" signs
  std::array<bool, rekenvelden> veld_zichtbaar{};  // with its function and symbol menus
  bool L_haakje12 = false, L_haakje2 = false, L_haakje3 = false, L_haakje4 = false;
  bool breed = false;  // rows 2 to 7 shown
  bool hoog = false;   // the menus and the note panel shown
};
extern RekenbladWeergave rekenblad_weergave;

// --- The sheet --------------------------------------------------------------------------------------
// An operand as the calculator reads it ("100%", "230V" and "400V" as numbers, blanks removed, "∞" and
// nothing as 0, commas as points, o/O as 0).
QString normaliseer_invoerwaarde(const QString& tekst);
// A cleaned operand as a plain decimal number (sign, digits, point, exponent); false for anything else.
bool lees_rekengetal(const QString& tekst, double& waarde);
// The display of a value with `decimalen` (0..6) decimals: more for small values, exponent form for
// values below 1e-6 or above 99999, the language's decimal sign.
QString formatteer_rekenwaarde(double waarde, int decimalen);
// One step: operation `bewerking` on the left and (for codes below 5) the right text. Sets
// laatste_uitkomst and rij_uitkomst[slot]; "∞" when an operand is not a number.
QString bereken_bewerking(const QString& links, const QString& rechts, int bewerking, int decimalen, int slot);
void herbereken_rekenblad();
void toon_haakjes();
void toon_rekenmachine_info(const QString& nl, const QString& en, const QString& de);
void wis_rekenmachine_info();
bool is_rekenblad_verbreed();
// The value-added-tax factor of the chosen country; 0 for a country without one.
double geef_btw_factor();
// The calculator's angles, in degrees or radians. A whole quarter turn in degrees is exact (sin 180° is
// 0, tan 90° has no value: `fout` set); the arc functions give their angle back in the same unit.
double reken_cos(double x, bool graden);
double reken_sin(double x, bool graden);
double reken_tan(double x, bool graden, int& fout);
double reken_hoek_uit_radialen(double h, bool graden);

// --- Functions, constants and conversions ----------------------------------------------------------
// A function of the field's value; empty when it has no value, "?" (with a message) when the field
// holds no number.
QString bereken_wiskundige_funktie(const QString& tekst, int functiecode, int slot);
QString opvragen_symboolwaarde(const QString& tekst, int symboolcode);
void toon_beaufort_info(int klasse);
void toon_voorvoegsel_info(const QString& naam);

// --- The window's commands, on the state ------------------------------------------------------------
// Which control gets the focus after a command: a field index, an operator row (as -row), or none.
struct RekenFocus {
  enum Soort { geen, veld, operator_menu } soort = geen;
  int index = 0;
};

void reset_rekenmachine();
void zet_rekenblad_breedte(bool breed);
void zet_rekenblad_hoogte(bool hoog);
void toon_volledig_rekenblad();
void zet_rekenblad_klaar(bool haakjes1, bool haakjes23);
void wis_infoteksten();
// A typed change of a field; `tekst` is what the field holds now.
RekenFocus wijzig_rekenveld(int veld, const QString& tekst);
RekenFocus kies_rekenfunctie(int veld, int functiecode);
RekenFocus kies_rekensymbool(int veld, int symboolcode);
void dubbelklik_rekenveld(int veld);
// The exact value of result `rij` as the clipboard takes it.
QString kopieer_rekenresultaat(int rij);
void kies_haakjes(int modus);
void schuif_rekenblad_links();
void schuif_rekenblad_rechts();
// Asks the number of decimals (0, 1 or 2).
void vraag_achterdekomma();
void wijzig_notitie(const QString& tekst);
// A special character chosen from the list: copied to the clipboard and, in a typed note, appended.
void kies_speciaal_teken(const QString& item);

// The ready-made formulas of the popup menu.
enum class Rekenvoorinstelling {
  stroom_uit_vermogen,   // PMNU_kW_naar_I
  vermogen_uit_stroom,   // PMNU_I_naar_kW
  du_1fase_cu,
  du_3fase_cu,
  du_1fase_al,
  du_3fase_al,
  rho_cu,
  rho_al,
  capaciteit
};
// Fills the sheet with the formula; returns the field that takes the focus.
int zet_rekenvoorinstelling(Rekenvoorinstelling v);

// --- Opening ----------------------------------------------------------------------------------------
// The window, installed by the form: shows it (modeless) and shows the state again.
class RekenmachineScherm {
 public:
  virtual ~RekenmachineScherm() = default;
  virtual void toon() = 0;
  virtual void ververs() = 0;
};
void installeer_rekenmachine_scherm(RekenmachineScherm* scherm);
// Opens the calculator: optionally cleared, narrow and low unless groot, with the notices of the first
// openings.
void edit_rekenmachine(bool groot, bool wissen);

// The notice that a calculator also opens from the calculation sheet (shown until "niet meer tonen").
void meld_calculator_in_rekenblad();
