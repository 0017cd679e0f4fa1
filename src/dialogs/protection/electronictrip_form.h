#pragma once
// The form of the electronic-trip settings: it shows electronictrip_venster, lets the user type the
// points of the characteristic and hands the notes and hints to the dialog's logic in the core.
#include "app/formhulp_qt.h"
#include "dialogs/protection/electronictrip.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TEdit_electronictrip_al_Form : public HelpDialoog {
 public:
  explicit TEdit_electronictrip_al_Form(QWidget* parent = nullptr);

  // Shows the form modally on electronictrip_venster and writes the controls back however it closes.
  void toon();

  QFrame* P_schakeling;
  QLabel* Image1;
  QLabel *L_t4, *L_t3, *L_t2, *L_t1, *L_t41, *L_t31, *L_t21, *L_t11;
  QLineEdit *E_t4, *E_t3, *E_t2, *E_t1;
  QLabel *L_J4, *L_J2, *L_J1, *L_x4, *L_x2, *L_x1;
  QLineEdit *E_i4, *E_i2, *E_i1;
  QLabel *L_info_selektiviteit, *L_info_no_double_lines, *L_is_maal_grootte;
  QLabel *L_automaat_marge_electrtrip_release, *L_plusmin, *L_procent;
  QLineEdit* E_automaat_marge_electrtrip_release;
  QLabel *L_note, *L_note1, *L_note2, *L_note3;
  QLineEdit *E_note1, *E_note2, *E_note3;
  QPushButton* B_close;

  void vul_form();
  void lees_form();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;
  void done(int r) override;

 private:
  ElectronictripVenster& v_;
};

TEdit_electronictrip_al_Form& Edit_electronictrip_al_Form();
// Sets the form's colour (made once at start-up).
void zet_kleur_electronictrip_form();
// Installs the form as the screen of the electronic-trip settings.
void installeer_electronictrip_form();
