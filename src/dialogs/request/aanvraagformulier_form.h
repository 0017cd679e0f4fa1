#pragma once
// The request form: shows aanvraag_venster, lets the user edit it and hands every button to the core.
#include <array>

#include "app/formhulp_qt.h"
#include "dialogs/request/aanvraagformulier.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroep;

class TEdit_aanvraagformulier_al_form : public HelpDialoog {
 public:
  TEdit_aanvraagformulier_al_form();

  // Shows the form modally on `v`: 1 for OK, 2 otherwise.
  int toon(AanvraagVenster& v);
  // Fills the form from `v` without showing it.
  void laad(AanvraagVenster& v);
  void vul_form();
  void lees_form();

  QLabel *L_doorsnede1, *L_doorsnede2, *L_enkeladerig, *L_parallel, *L_lengteafstand1, *L_lengteafstand2,
      *L_lengtetotaal1, *L_lengtetotaal2, *L_Unet, *L_Unet2, *L_UV, *L_water, *L_indegrond, *L_Chemisch,
      *L_chemischestoffen, *L_mechbelasting, *L_trilling, *L_dieren, *L_buigstraal, *Label1, *L_Materialen,
      *L_materiaalgeleider, *L_materiaalisolatie, *L_materiaalafscherming, *L_materiaalarmering,
      *L_materiaalmantel, *L_flexibel, *L_brand_en_rookklasse, *L_Kleuren, *L_kleurfasen, *L_kleurnul,
      *L_kleuraarde, *L_kleurschakel, *L_kleurmantel, *L_leverdatum, *L_leveradres, *L_uwnaam, *L_uwemail,
      *L_uwtelefoonnr, *L_leverancier, *L_leverancierkiezen, *L_nadereinfo1, *Label3;
  QLineEdit *E_doorsnede, *E_parallel, *E_enkeladerig, *E_lengteafstand, *E_lengtetotaal, *E_Unet,
      *E_chemischestoffen, *E_materiaalgeleider, *E_materiaalisolatie, *E_materiaalafscherming,
      *E_materiaalarmering, *E_materiaalmantel, *E_flexibel, *E_brand_en_rookklasse, *E_kleurfasen,
      *E_kleurnul, *E_kleuraarde, *E_kleurschakel, *E_kleurmantel, *E_leverdatum, *E_leveradres, *E_uwnaam,
      *E_uwemail, *E_uwtel, *E_leverancier, *E_nadereinfo1, *E_nadereinfo2;
  QComboBox *CbB_UV, *CbB_water, *CbB_indegrond, *CbB_Chemisch, *CbB_mechbelasting, *CbB_trilling,
      *CbB_dieren, *CbB_buigstraal;
  QCheckBox *CB_millikencompensatie, *CB_is_tbv_motor, *CB_is_tbv_instrument, *CB_is_fb, *CB_printen;
  RadioGroep *RG_is_fb;
  QPushButton *Button1, *Button2, *B_close, *B_cancel, *B_print, *B_email;
  QFrame *P_leverancier, *Panel1, *Panel2, *Panel3, *Panel4;
  std::array<QCheckBox *, 7> CB_leverancier{};   // 1 to 6
  std::array<QLineEdit *, 7> E_leverancier_n{};  // 1 to 6
  QPlainTextEdit *Memo1;

  void B_closeClick();
  void B_emailClick();
  void B_printClick();
  void Button1Click();
  void Button2Click();
  void CB_leverancierClick(int k);

 private:
  void na_opdracht();
  AanvraagVenster *v_ = nullptr;
};

TEdit_aanvraagformulier_al_form& aanvraagformulier_form();
void installeer_aanvraagformulier_form();
