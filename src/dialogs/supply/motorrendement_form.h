#pragma once
// The motor-efficiency form: it shows motorrendement_venster, lets the user type the motor's power and
// nameplate current and hands every button to the dialog's logic in the core.
#include "app/formhulp_qt.h"
#include "dialogs/supply/motorrendement.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TEdit_motorrendement_plus_al_form : public HelpDialoog {
 public:
  explicit TEdit_motorrendement_plus_al_form(QWidget* parent = nullptr);

  // Shows the form modally on motorrendement_venster; 1 for OK, 2 otherwise.
  int toon();

  QLabel* L_toelichting;
  QGroupBox* GB_berekeningrendement;
  QLabel *L_kw, *L_kw_eenheid, *L_stroom, *L_stroom_eenheid, *L_cosinus1;
  QLabel *L_rendement_correctie, *L_rendement_plusteken, *L_rendement_procent;
  QLineEdit *E_kW, *E_stroom, *E_cosinus, *E_rendement_plus;
  QCheckBox* CB_is_standaardmotor;
  QPushButton *B_calculate, *B_default, *B_cancel, *B_close;

  void vul_form();
  void lees_form();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  template <class F>
  void handel(F handler);

  MotorrendementVenster& v_;
};

TEdit_motorrendement_plus_al_form& Edit_motorrendement_plus_al_form();
// The form's colours of the start-up: its own and those of the result field.
void zet_kleur_motorrendement_plus_form();
// Installs the form as the screen of the motor-efficiency tool.
void installeer_motorrendement_form();
