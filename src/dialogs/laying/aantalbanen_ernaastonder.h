#pragma once
// Trays beside and below: how many other trays lie below and beside the cable's tray, how far away
// they are and whether air flows between them, with the reduction factor the engine derives at once.
// The state lives here so that the logic runs without a window; the form shows it.
#include <QString>
#include <array>

#include "model/lijst2.h"

struct AantalbanenVenster {
  lijst2 kabel;  // the working copy; OK hands it back
  int modulenummer = 1;
  bool CB_eronder_minderdan = false, CB_eronder_meerdan = false;
  bool CB_ernaast_minderdan = false, CB_ernaast_meerdan = false;
  bool CB_geenluchtstroom = false, CB_welluchtstroom = false;
  bool eronder_zichtbaar = false, ernaast_zichtbaar = false, lucht_zichtbaar = false;
  QString L_faktor;
  // The drawing: a vertical layer has its own panel.
  bool vertikaal = false;
  std::array<std::array<bool, 3>, 3> P_horz{};  // [column - 1][level]
  std::array<std::array<bool, 3>, 6> P_vert{};
  bool eronder_pijlen = false, L_eronder_pijl22cm = false, L_vert_pijl = false;
  bool L_etc1 = false, L_etc2 = false, L_vert_etc2 = false;
  // The form widens when there are trays beside, and grows to show the second example.
  bool breed = false, hoog = false;
};

// Shows the dialog modally on the state; true for OK.
class AantalbanenScherm {
 public:
  virtual ~AantalbanenScherm() = default;
  virtual bool toon(AantalbanenVenster& venster) = 0;
};
// With no screen installed the dialog counts as cancelled.
void installeer_aantalbanen_scherm(AantalbanenScherm* scherm);

// Opens the dialog on a copy of `kabel`; OK writes the copy back, anything else leaves it.
void edit_aantalbanen_ernaastonder(int modulenummer, lijst2& kabel);

// Handlers, on the state.
void toon_aantalbanen(AantalbanenVenster& v);
void aantalbanen_CbB_eronderChange(AantalbanenVenster& v, const QString& tekst);
void aantalbanen_CbB_ernaastChange(AantalbanenVenster& v, const QString& tekst);
// A box the user clicked, with its new tick; `naam` is the box's control name.
void aantalbanen_CBClick(AantalbanenVenster& v, const QString& naam, bool aangevinkt);
