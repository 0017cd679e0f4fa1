#pragma once
// The cable price form: shows kabelprijs_venster, follows the capitalisation fields with their hints
// and hands the fields back to the core on confirmation. Modal.
#include "app/formhulp_qt.h"
#include "dialogs/tools/kabelprijsinfo.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TEdit_kabelprijsinfo_al_form : public HelpDialoog {
 public:
  explicit TEdit_kabelprijsinfo_al_form(QWidget* parent = nullptr);

  // Shows the form modally on kabelprijs_venster; 1 for the close button, 2 otherwise.
  int toon();

  QFrame* P_kosten;
  QLabel *L_info, *L_calculatie_parameters;
  QLabel *L_prijs_kg_cu1, *L_prijs_kg_al1, *L_prijs_kg_p1, *L_prijsmontageuur1, *L_prijskorting,
      *L_kwh_tarief1, *L_kapitalisatie_kabelprijs1, *L_kapitalisatie_uurprijs1, *L_kapitalisatie_energie1;
  QLabel *L_prijs_kg_cu2, *L_prijs_kg_al2, *L_prijs_kg_p2, *L_prijsmontageuur2, *Label13, *L_kwh_tarief2,
      *L_kapitalisatie_kabelprijs2, *L_kapitalisatie_uurprijs2, *L_kapitalisatie_energie2;
  QLineEdit *E_prijs_kg_cu, *E_prijs_kg_al, *E_prijs_kg_p, *E_prijsmontageuur, *E_prijskorting, *E_kwh_tarief,
      *E_kapitalisatie_kabelprijs, *E_kapitalisatie_uurprijs, *E_kapitalisatie_energie;
  QCheckBox* CB_gebeugeld;
  QPushButton *B_link_koperprijsgrafiek, *B_link_aluminiumprijsgrafiek, *B_close, *B_cancel;

  void vul_form();
  void lees_form();

 private:
  KabelprijsVenster& v_;
};

TEdit_kabelprijsinfo_al_form& Edit_kabelprijsinfo_al_form();
// Installs the form as the screen of the cable price parameters.
void installeer_kabelprijsinfo_form();
