#pragma once
// The settings of the current calculation: short-circuit phases and start times, the Imax multiple of
// delayed breakers, back-feed of motors, the maximum parallel count, the voltage drop at motor start,
// the resistivities and their IEC 60228 correction, and the editors of the user's own devices and
// cable constructions. The values are applied when the form is closed with its Close button. The
// controls live on a page that the combined settings form shows as well.
#include <QString>

#include "app/formhulp_qt.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct InstellingenBerekeningVelden;

class InstellingenBerekeningPagina : public QWidget {
 public:
  // `helpvoorvoegsel`: the start of the help tags ("instellingen_berekening_al.").
  InstellingenBerekeningPagina(const QString& helpvoorvoegsel, QWidget* parent);

  QWidget* P_basis_geg;
  QLabel* L_kiesFasenKortsluiting;
  QPushButton* B_kiesFasenKortsluiting;
  QLabel* L_terugwerking;
  QLineEdit* E_terugwerking;
  QWidget* P_schakeling;
  QLabel* L_tijd_magn_vanaf1;
  QLineEdit* E_tijd_magn_vanaf;
  QLabel* L_tijd_magn_vanaf2;
  QLabel* L_tijd_thermisch_vanaf1;
  QLineEdit* E_tijd_thermisch_vanaf;
  QLabel* L_tijd_thermisch_vanaf2;
  QLabel* L_Imax_bij_magnvertraagd;
  QLineEdit* E_Imax_bij_magnvertraagd;
  QLabel* L_usersafeties;
  QPushButton* B_usersafeties;
  QLabel* L_userkabelopbouw;
  QPushButton* B_userkabelopbouw;
  QWidget* P_kabel;
  QLabel* L_maxparallel;
  QLineEdit* E_maxparallel;
  QLabel* L_dumax_aanloop;
  QLineEdit* E_dumax_aanloop;
  QLabel* L_R_cu;
  QLineEdit* E_R_cu;
  QLabel* L_R_al;
  QLineEdit* E_R_al;
  QCheckBox* CB_weerstandcorrigerenvooriec60228;
  QLabel* L_kontaktweerstand;  // hidden: never filled or read
  QLineEdit* E_kontaktweerstand;

  // Fills the fields from the records and colours the panels.
  void vul();
  // Applies the fields to the records.
  void pas_toe();
  InstellingenBerekeningVelden velden() const;

  void B_kiesFasenKortsluitingClick();
  void B_usersafetiesClick();
  void B_userkabelopbouwClick();
};

class TInstellingen_berekening_al_form : public HelpDialoog {
 public:
  explicit TInstellingen_berekening_al_form(QWidget* parent = nullptr);

  QLabel* L_info1;
  InstellingenBerekeningPagina* berekening;
  QPushButton* B_close;

  void B_closeClick();
};

TInstellingen_berekening_al_form& Instellingen_berekening_al_form();

// The main window's "Settings current calculation": fills the form and shows it modally.
void toon_instellingen_berekening();

// The form's colour, set once at start-up.
void zet_kleur_instellingen_berekening_form();
