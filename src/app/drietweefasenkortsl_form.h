#pragma once
// The choice between which conductors the short circuit is calculated. The choice is the position in
// the list and is stored only by the Close button.
#include "app/formhulp_qt.h"

class QLabel;
class QPushButton;
class RadioGroep;

class TEdit_DrieTweefasenkortsl_al_form : public HelpDialoog {
 public:
  explicit TEdit_DrieTweefasenkortsl_al_form(QWidget* parent = nullptr);

  QWidget* Panel1;
  QLabel* L_KiesDrieTweefasenkortsl;
  RadioGroep* RG_KiesDrieTweefasenkortsl;
  QPushButton* B_close;

  void B_closeClick();
  // Shows the stored choice; runs each time the form is shown.
  void FormActivate();

 protected:
  void showEvent(QShowEvent* e) override;
};

TEdit_DrieTweefasenkortsl_al_form& Edit_DrieTweefasenkortsl_al_form();

// Colours set once at start-up: the form's and that of its panel.
void zet_kleur_drietweefasenkortsl_form();
void zet_panelkleur_drietweefasenkortsl();
