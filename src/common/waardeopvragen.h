#pragma once
// The value-query dialog: up to four rows of a label, a combo box and a unit label. The caller
// fills the combo boxes of tovuwaardeopvragen_form before the call and reads them after a true
// result.
#include <QString>
#include <array>

#include "keuzeveld.h"

constexpr int waardeopvragen_talen = 5;  // Dutch, English, German, French, Spanish

struct WaardeopvragenVenster {
  QString Caption;
  std::array<Label, 5> L_links, L_rechts;  // rows 1 to 4; 0 unused
  Keuzeveld CbB_edit1, CbB_edit2, CbB_edit3, CbB_edit4;
  QString B_close_caption, B_close_hint;
  QString B_cancel_caption, B_cancel_hint;
  bool B_cancel_zichtbaar = true;
  int kleur = 0x00FDFDFD;
  int focus_rij = 0;  // row whose combo box gets the focus, 0 = none

  Keuzeveld& CbB_edit(int rij);
};

extern WaardeopvragenVenster tovuwaardeopvragen_form;
extern QString waardeopvragen_helpsleutel;

// The texts of one query; [rij] runs 1 to 4, [taal] 0 to 4.
struct WaardeopvragenArgs {
  std::array<QString, waardeopvragen_talen> caption;
  std::array<std::array<QString, waardeopvragen_talen>, 5> links, rechts, hint;
  bool annuleren = true;
  std::array<bool, 5> vaste_lijst{};
  std::array<bool, 5> rij_zichtbaar{};
  int kleur = 0;  // 0 or less: near white
  QString helpsleutel;
  int focus = 0;  // 1 to 4; 0 = the first shown row
};

// Shows the query modally; true when the user pressed OK.
bool opvragen_waarde(const WaardeopvragenArgs& args);

// Help tag of a row's combo box in the current query.
QString waardeopvragen_helptag(int rij);
