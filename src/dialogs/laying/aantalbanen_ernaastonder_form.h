#pragma once
// The form of the trays beside and below: two number lists, the distance and air boxes, the live
// factor and a drawing of the trays that grows with the numbers.
#include <array>

#include "app/formhulp_qt.h"
#include "dialogs/laying/aantalbanen_ernaastonder.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class Tedit_aantalbanen_ernaastonder_al_form : public HelpDialoog {
 public:
  explicit Tedit_aantalbanen_ernaastonder_al_form(QWidget* parent = nullptr);

  // Shows the dialog modally on `venster`; true for OK (Close).
  bool toon(AantalbanenVenster& venster);

  QFrame* P_ernaastonder;
  QLabel *L_aantalbanen_eronder, *L_aantalbanen_ernaast, *L_faktor;
  QComboBox *CbB_aantalbanen_eronder, *CbB_aantalbanen_ernaast;
  QCheckBox *CB_eronder_minderdan, *CB_eronder_meerdan, *CB_ernaast_minderdan, *CB_ernaast_meerdan;
  QCheckBox *CB_geenluchtstroom, *CB_welluchtstroom;
  QFrame* P_horz_banen;
  std::array<std::array<QFrame*, 3>, 3> P_horz{};  // P_10 .. P_32: [column - 1][level]
  QLabel *L_etc1, *L_etc2, *L_eronder_pijl1, *L_eronder_pijl2, *L_eronder_pijl3, *L_eronder_pijl22cm;
  QFrame *P_eronder_pijl1, *P_eronder_pijl2;
  QFrame* P_vert_banen;
  std::array<std::array<QFrame*, 3>, 6> P_vert{};  // P_vert_10 .. P_vert_62
  QLabel *L_vert_etc2, *L_vert_pijl, *L_vert_eronder_pijl1, *L_vert_eronder_pijl2, *L_vert_eronder_pijl3;
  QFrame *P_vert_eronder_pijl1, *P_vert_eronder_pijl2;
  QFrame *P_andervoorbeeld_lijn, *P_andervoorbeeld;
  QLabel* L_voorbeeld;
  QPushButton *B_close, *B_cancel;

 private:
  void vul_form();
  void doos_geklikt(QCheckBox* doos);
  AantalbanenVenster* v_ = nullptr;
};

Tedit_aantalbanen_ernaastonder_al_form& edit_aantalbanen_ernaastonder_al_form();
// Makes the form the screen of the trays dialog (start-up).
void installeer_aantalbanen_ernaastonder_form();
