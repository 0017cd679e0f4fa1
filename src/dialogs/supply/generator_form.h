#pragma once
// The generator form: it shows generator_venster, lets the user type the generator's power, power factor
// and reactance and hands every change to the dialog's logic in the core.
#include "app/formhulp_qt.h"
#include "dialogs/supply/generator.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TEdit_generator_al_form : public HelpDialoog {
 public:
  explicit TEdit_generator_al_form(QWidget* parent = nullptr);

  // Shows the form modally on generator_venster; 1 for OK, 2 otherwise.
  int toon();

  QLabel* L_omschrijving;
  QFrame* P_power;
  QLabel *L_kva, *L_kva_eenheid, *L_cosphi, *L_Xd_ohm, *L_Xd_ohm_eenheid, *L_xd_percentage, *L_xd_percentage_eenheid;
  QLineEdit *E_kva, *E_cosphi, *E_Xd_ohm, *E_xd_percentage;
  QCheckBox* CB_generatorXd_door_programma_berekend;
  QPushButton *B_cancel, *B_close;

  void vul_form();
  void lees_form();

 private:
  template <class F>
  void handel(F handler);

  GeneratorVenster& v_;
  QString omschrijving_taal_;  // the description of the current language, put back for part 0
};

TEdit_generator_al_form& Edit_generator_al_form();
// The start-up colours: the form's own, and the supply-panel colour of the power panel.
void zet_kleur_generator_form();
void zet_kleur_generator_panel();
// Installs the form as the screen of the generator dialog.
void installeer_generator_form();
