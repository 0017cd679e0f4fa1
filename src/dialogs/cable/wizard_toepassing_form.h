#pragma once
// The application wizard's window: one radio group of the sixteen applications under a short
// explanation; Close applies the chosen one.
#include <QLabel>

#include "app/formhulp_qt.h"
#include "dialogs/cable/wizard_toepassing.h"

class QFrame;
class QPushButton;
class RadioGroep;

class TWizard_toepassing_al_form : public HelpDialoog {
 public:
  explicit TWizard_toepassing_al_form(QWidget* parent = nullptr);

  int toon(ToepassingVenster& venster);

  QFrame* Panel1;
  QLabel* L_info;
  RadioGroep* RG_bedradingkeuze;
  QPushButton *B_close, *B_cancel;
};

TWizard_toepassing_al_form& Wizard_toepassing_al_form();
// Makes the form the window of toon_wizard_toepassing (start-up).
void installeer_wizard_toepassing_form();
