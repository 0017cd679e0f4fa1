#pragma once
// The grouping wizard and the effective number of cables side by side it derives from the table of
// neighbouring cables: their load, simultaneity, length, thickness and whether they were themselves
// calculated for the grouping, bunched or in layers.
#include <QString>
#include <array>

#include "model/lijst2.h"

// True when the user closed with OK: then `kabel` holds the new naast_elkaar, possibly a changed
// configuratie and the edited wizard record. Without a window installed it changes nothing.
bool toon_wizard_naast_elkaar(int modus, lijst2& kabel);

// Rows the computation uses for a number of cables: 1 to 20 themselves, 21 for 21-39, 22 for 40-99,
// 23 for 100 and more (the coding of naast_elkaar).
int geef_aantal_rijen_naast_elkaar(int aantal);

// What the computation shows: each row's contribution and the result text.
struct NaastElkaarUitkomst {
  std::array<QString, 24> L_berekend;  // [1..23]
  QString E_resultaat;
};

// The effective number of cables side by side from kabel.wizard_naast_elkaar, written into its
// berekend_aantal (coded as naast_elkaar). A neighbour at 30 % or less of its capacity counts 0, any
// other cable at least 1. Thicknesses within ±4 are stored as 0; more than 23 rows become 23. Reads
// dumax, legwijze and configuratie of the cable.
void bereken_aantal_naast_elkaar(lijst2& kabel, NaastElkaarUitkomst& uitkomst);

// The window's state, named after its controls; index 1 to 23 is a row (0 unused).
struct NaastElkaarVenster {
  lijst2 kabel;  // working copy
  int modulenummer = 1;
  int CB_aantal = 1;  // number of cables, own cable included (1 to 120)
  bool CB_gebundeld = false;
  int CbB_meerderelagennietgebundeld = 1;  // 1 to 9
  bool meerderelagen_zichtbaar = true;     // L_/CbB_meerderelagennietgebundeld
  std::array<int, 24> TB_belasting{}, TB_gelijktijdig{}, TB_dikte{};
  std::array<QString, 24> E_lengte;
  std::array<bool, 24> CB{};
  std::array<bool, 24> rij_zichtbaar{};
  bool CB_eenaderiggeenmantels = false, CB_mantelsgeleidenwarmtegoed = false, CB_printen = false;
  // The picture: layers on a tray (P_plat, up to 4 layers of up to 20) or a bunch (P_gebundeld, up to 20).
  bool plat = true;
  std::array<int, 4> laag_cirkels{};
  int bundel_cirkels = 0;
  int P_dikte_midden_hoogte = 0;  // design pixels
  int gelijkzetknop = 0;          // the one "\/" button shown: 1 load ... 5 thickness, 0 none
  NaastElkaarUitkomst uitkomst;
};

// The start-here balloon shows from start-up until the user first works the table.
extern bool naast_elkaar_starthier_zichtbaar;
// The "\/" button shown last; it stays into the next opening.
extern int naast_elkaar_gelijkzetknop;
void toon_starthier_naast_elkaar();

void laad_naast_elkaar_in_form(NaastElkaarVenster& v);
void bewaar_naast_elkaar_uit_form(NaastElkaarVenster& v);
void toon_naast_elkaar_rijen_zichtbaar(NaastElkaarVenster& v, int aantal, bool gebundeld);
// Kind 1 load, 2 simultaneity, 3 length, 4 calculated-for-grouping, 5 thickness: entering a control of
// row 1 or 2 shows that column's "\/" button and hides the start-here balloon.
void toon_gelijkzetknop_naast_elkaar(NaastElkaarVenster& v, int soort);

// Handlers.
void naast_elkaar_B_calculateClick(NaastElkaarVenster& v);
void naast_elkaar_CB_aantalChange(NaastElkaarVenster& v, int aantal);
void naast_elkaar_CB_gebundeldClick(NaastElkaarVenster& v, bool aangevinkt);
void naast_elkaar_CbB_meerderelagenChange(NaastElkaarVenster& v, int lagen);
void naast_elkaar_gelijkzetten(NaastElkaarVenster& v, int soort);

class NaastElkaarScherm {
 public:
  virtual ~NaastElkaarScherm() = default;
  virtual bool toon(NaastElkaarVenster& v) = 0;
};
// Makes `scherm` the wizard's window; nullptr removes it (the wizard then changes nothing).
void installeer_naast_elkaar_scherm(NaastElkaarScherm* scherm);
