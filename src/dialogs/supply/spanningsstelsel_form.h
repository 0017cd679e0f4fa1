#pragma once
// The earthing-system form and the disconnection-time form: they show the dialogs' state of
// dialogs/supply/spanningsstelsel.h and hand every click to its handlers.
#include "app/formhulp_qt.h"
#include "dialogs/supply/spanningsstelsel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroep;

class TEdit_spanningsstelsel_al_form : public HelpDialoog {
 public:
  explicit TEdit_spanningsstelsel_al_form(QWidget* parent = nullptr);

  // Shows the form modally on spanningsstelsel_venster and reads it back, however it is closed.
  void toon();

  RadioGroep *RG_spanningsstelsel, *RG_spanningsstelsel_TN, *RG_aanraakveilig, *RG_lichaamsvochtigheid,
      *RG_medischeruimte;
  QCheckBox* CB_TT_IT_vreemde_delengeaard;
  QLabel* IMG_schema;
  QLabel *L_aardverspreidingsweerstand1, *L_aardverspreidingsweerstand2;
  QLabel *L_extraAardedraadweerstand, *L_extraAardedraadweerstand2;
  QLabel *L_kontaktweerstand, *L_kontaktweerstand2;
  QLineEdit *E_aardverspreidingsweerstand, *E_extraAardedraadweerstand_R, *E_kontaktweerstand;
  QPushButton* B_close;

  void vul_form();
  void lees_form();

 private:
  SpanningsstelselVenster& v_;
};

class TEdit_alleswatmetafs_tijd_temakenheeft_al_form : public HelpDialoog {
 public:
  explicit TEdit_alleswatmetafs_tijd_temakenheeft_al_form(QWidget* parent = nullptr);

  // Shows the form modally on afschakeltijd_venster; 1 for OK, 2 otherwise.
  int toon();

  QWidget *Panel1, *P_spanningsstelsel;
  QLabel *L_info, *L_aanrakingsveilig, *L_is_eindgroep;
  QComboBox *CbB_aanraakveilig1, *CbB_is_eindgroep1;
  RadioGroep* RG_spanningsstelsel;
  QCheckBox* CB_TT_IT_vreemde_delengeaard;
  QPushButton *B_close, *B_cancel;

  void vul_form();
  void lees_form();

 private:
  AfschakeltijdVenster& v_;
};

TEdit_spanningsstelsel_al_form& Edit_spanningsstelsel_al_form();
TEdit_alleswatmetafs_tijd_temakenheeft_al_form& Edit_alleswatmetafs_tijd_temakenheeft_al_form();
// The earthing-system form's colours of the start-up.
void zet_kleur_spanningsstelsel_form();
// Installs both forms as the screens of their dialogs.
void installeer_spanningsstelsel_forms();
