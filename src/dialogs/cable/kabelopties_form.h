#pragma once
// The small option dialogs of a cable: flexibility, parallel counting, superconducting factors, sheath,
// and wind, sun and dust. Each form is made once; its install function hangs it behind its entry
// routine (nullptr-like removal with `aan` false).
#include "app/formhulp_qt.h"
#include "dialogs/cable/flexibel.h"
#include "dialogs/cable/mantelparameters.h"
#include "dialogs/cable/naast_elkaar_ivmparallmeetellen.h"
#include "dialogs/cable/stofwind.h"
#include "dialogs/cable/supergeleidend.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class RadioGroep;

class TEdit_flexibel_al_form : public HelpDialoog {
 public:
  explicit TEdit_flexibel_al_form(QWidget* parent = nullptr);
  int toon(FlexibelVenster& v);

  QFrame* P_flexibel;
  QLabel* L_flexibel;
  RadioGroep* RG_flexibel;
  QPushButton* B_close;
  QPushButton* B_cancel;
};

class TEdit_naast_elkaar_ivmparallmeetellen_al_form : public HelpDialoog {
 public:
  explicit TEdit_naast_elkaar_ivmparallmeetellen_al_form(QWidget* parent = nullptr);
  int toon(ParallmeetellenVenster& v);

  QFrame* Panel1;
  QCheckBox* CB_naast_elkaar_ivmparallmeetellen_1;
  QCheckBox* CB_naast_elkaar_ivmparallmeetellen_totdat;
  QCheckBox* CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren;
  QFrame* Panel2;
  QPushButton* B_openhelp;
  QPushButton* B_default;
  QPushButton* B_close;
  QPushButton* B_cancel;

 private:
  void vul();
  void lees();
  void na_klik(void (*handler)(ParallmeetellenVenster&));
  ParallmeetellenVenster* v_ = nullptr;
};

class TEdit_supergeleidend_al_form : public HelpDialoog {
 public:
  explicit TEdit_supergeleidend_al_form(QWidget* parent = nullptr);
  int toon(SupergeleidendVenster& v);

  QFrame* P_supergeleidend;
  QLabel* L_experimenteel;
  QLabel* L_faktor_load;
  QLineEdit* E_faktor_load;
  QLabel* L_faktor_impedantie;
  QLineEdit* E_faktor_impedantie;
  QPushButton* B_close;
  QPushButton* B_cancel;
};

class TEdit_mantelparameters_al_form : public HelpDialoog {
 public:
  explicit TEdit_mantelparameters_al_form(QWidget* parent = nullptr);
  int toon(MantelparametersVenster& v);

  QFrame* P_mantelparameters;
  QLabel* L_manteluitvoering;
  QComboBox* CbB_manteluitvoering;
  QLabel* L_mantelkleur;
  QComboBox* CbB_mantelkleur;
  QCheckBox* CB_mantelgeribbeldoppervlak;
  QPushButton* B_default;
  QPushButton* B_close;
  QPushButton* B_cancel;
  QMenu* PAB_popupactionbar;

 private:
  void vul();
  void lees();
  MantelparametersVenster* v_ = nullptr;
};

class TEdit_stofwind_al_form : public HelpDialoog {
 public:
  explicit TEdit_stofwind_al_form(QWidget* parent = nullptr);
  int toon(StofwindVenster& v);

  QFrame* P_Edit_stofwind;
  QLabel* L_stofwind_effect;
  QCheckBox* CB_eris_altijdwind;
  QSlider* TB_eris_altijdwind;
  QLabel* L_eris_altijdwind1;
  QLabel* L_eris_altijdwind2;
  QCheckBox* CB_eris_zon;
  QSlider* TB_eris_zon;
  QLabel* L_eris_zon1;
  QLabel* L_eris_zon2;
  QCheckBox* CB_eris_laagstof;
  QSlider* TB_eris_laagstof;
  QLabel* L_eris_laagstof1;
  QLabel* L_eris_laagstof2;
  QPushButton* B_default;
  QPushButton* B_close;
  QPushButton* B_cancel;
  QMenu* PAB_popupactionbar;

  // Shows the sliders of the influences switched on and gives every slider its hint and label.
  void toon_stofwind_factoren();

 private:
  void vul();
  void lees();
  StofwindVenster* v_ = nullptr;
};

TEdit_flexibel_al_form& Edit_flexibel_al_form();
TEdit_naast_elkaar_ivmparallmeetellen_al_form& Edit_naast_elkaar_ivmparallmeetellen_al_form();
TEdit_supergeleidend_al_form& Edit_supergeleidend_al_form();
TEdit_mantelparameters_al_form& Edit_mantelparameters_al_form();
TEdit_stofwind_al_form& Edit_stofwind_al_form();

// Hangs the five forms behind their entry routines (or takes them away) and marks them available.
void installeer_kabelopties_forms(bool aan = true);

// Start-up colouring of the superconducting form ($EFEFEF) and its panel.
void zet_kleur_supergeleidend_form();
void zet_kleur_supergeleidend_panel();
