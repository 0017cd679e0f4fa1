#pragma once
// The seven fire-class forms. They share one frame (the class field, print choice and close button
// below the questions); each form adds its own radio groups, named as the rules name them.
#include <vector>

#include "app/formhulp_qt.h"
#include "dialogs/firesafety/cpr_land.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroep;

class BrandveiligBasisForm : public HelpDialoog {
 public:
  BrandveiligBasisForm(Brandform form, const char* naam);

  // Shows the form modally on `v`; every change stays in `v` (no cancel).
  void toon(BrandveiligVenster& v);
  // Lays the form out for `v` and fills it, without showing it.
  void laad(BrandveiligVenster& v);
  // Copies the state into the controls with the load guard off.
  void vul_form();

  QFrame* Panel1;
  QFrame* Panel3;
  QLabel* Label1 = nullptr;
  QLabel* L_brand_en_rookklasse;
  QLineEdit* E_brand_en_rookklasse;
  QCheckBox* CB_printen;
  QPushButton* B_print;
  QPushButton* B_close;

  void CB_printenClick();
  void B_closeClick();
  virtual void B_printClick() {}

 protected:
  struct Vraag {
    Brandgroep groep;
    QLabel* label;
    RadioGroep* knoppen;
    int kolom;
  };
  // A question of the form in column `kolom`; the label keeps the text the rules give it.
  RadioGroep* vraag(Brandgroep groep, const char* rg_naam, QLabel*& label, const char* l_naam,
                    const char* l_tekst, int kolom);
  QLabel* titel(const char* tekst);
  void schik();
  virtual void na_schikken() {}

  Brandform form_;
  std::vector<Vraag> vragen_;
  std::vector<QWidget*> extra_onder_;  // controls below the questions of the first column
  BrandveiligVenster* v_ = nullptr;
  bool geladen_ = false;  // the load guard: false while code fills the controls

 private:
  void groep_gekozen(Brandgroep groep, int index);
};

class TEdit_brandveilig_NL_al_form : public BrandveiligBasisForm {
 public:
  TEdit_brandveilig_NL_al_form();
  QLabel *L_Gebruiksfunctie, *L_Grenswaarden, *L_Vrijgesteld;
  RadioGroep *RG_Gebruiksfunctie, *RG_grenswaarden, *RG_vrijgesteld;
  QCheckBox* CB_halogeenvrij;
  QPushButton* B_bouwbesluit269;
  void CB_halogeenvrijClick();
  void B_bouwbesluit269Click();
  void B_printClick() override;
};

class TEdit_brandveilig_NEN8012_al_form : public BrandveiligBasisForm {
 public:
  TEdit_brandveilig_NEN8012_al_form();
  QLabel *L_gebruikers, *L_bouwkundig, *L_bezettingsgraad, *L_aantalkabels, *L_brandgevaar, *L_vluchtweg,
      *L_risico_ipv_stappenplan;
  RadioGroep *RG_gebruikers, *RG_bouwkundig, *RG_bezetting, *RG_aantalkabels, *RG_brandgevaar, *RG_vluchtweg;
};

class TEdit_brandveilig_BE_al_form : public BrandveiligBasisForm {
 public:
  TEdit_brandveilig_BE_al_form();
  QLabel* L_Bouwklasse;
  RadioGroep* RG_Bouwklasse;
};

class TEdit_brandveilig_EN_al_form : public BrandveiligBasisForm {
 public:
  TEdit_brandveilig_EN_al_form();
  QLabel* L_Klasse;
  RadioGroep* RG_Klasse;
};

// The German and Austrian forms: three exclusive questions and the escape route.
class TEdit_brandveilig_DE_al_form : public BrandveiligBasisForm {
 public:
  TEdit_brandveilig_DE_al_form();
  QLabel *L_Klasse, *L_Sonderbauten, *L_Weitere_Zuordnung, *L_vluchtweg;
  RadioGroep *RG_Bouwklasse, *RG_Sonderbauten, *RG_Weitere_Zuordnung, *RG_vluchtweg;
  QFrame* Panel2;

 protected:
  void na_schikken() override;
};

class TEdit_brandveilig_AT_al_form : public BrandveiligBasisForm {
 public:
  TEdit_brandveilig_AT_al_form();
  QLabel *L_bron, *L_Klasse, *L_Sonderbauten, *L_Weitere_Zuordnung, *L_vluchtweg;
  RadioGroep *RG_bron, *RG_Bouwklasse, *RG_Sonderbauten, *RG_Weitere_Zuordnung, *RG_vluchtweg;
};

class TEdit_brandveilig_FR_al_form : public BrandveiligBasisForm {
 public:
  TEdit_brandveilig_FR_al_form();
  QLabel *L_Klasse, *L_Sonderbauten, *L_Weitere_Zuordnung;
  RadioGroep *RG_Bouwklasse, *RG_Sonderbauten, *RG_Weitere_Zuordnung;
};

// The one instance of a form, made on first use.
BrandveiligBasisForm& brandveilig_form(Brandform form);
void installeer_brandveilig_forms();
