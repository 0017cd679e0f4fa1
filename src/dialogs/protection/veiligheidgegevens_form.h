#pragma once
// The protective-device data form: it shows veiligheidgegevens_venster, lets the user set the releases of
// the chosen type and hands every action to the dialog's logic in the core.
#include <vector>

#include "app/formhulp_qt.h"
#include "dialogs/protection/veiligheidgegevens.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TEdit_veiligheidgegevens_al_form : public HelpDialoog {
 public:
  explicit TEdit_veiligheidgegevens_al_form(QWidget* parent = nullptr);

  // Shows the form modally on veiligheidgegevens_venster; 1 for OK, 2 otherwise.
  int toon();

  QFrame *P_geel, *P_panel_image;
  QLabel *L_typebeveiliging1, *L_typebeveiliging2, *IMG_copytoclipboard, *IMG_is_favoriet_veiligheid;
  QLabel *L_omschr_lang, *L_laatstewijziging1, *L_laatstewijziging2;
  QLabel *L_thermisch_instelbaar1, *L_thermisch_tolerantie1, *L_thermisch_tolerantie2;
  QComboBox* CbB_thermisch_instelbaar;
  QLineEdit* E_thermisch_tolerantie;
  QLabel *L_magnInstelbaar1, *L_magnInstelbaar2, *L_magnInstelbaar3, *L_magnInstelbaar4;
  QComboBox* CbB_fuse_magnetisch;
  QLabel *L_magnetisch_tolerantie1, *L_magnetisch_tolerantie2;
  QLineEdit* E_magnetisch_tolerantie;
  QLabel *L_elektronisch1, *L_elektronisch2;
  QLabel *L_instantaneous1, *L_instantaneous3, *L_instantaneous4;
  QComboBox* CbB_instantaneous;
  QLineEdit *E_fuse_instantaneous, *E_instantaneous_tolerantie;
  QLabel *L_instantaneous_tolerantie1, *L_instantaneous_tolerantie2;
  QLabel *L_max_kortsluittijd1, *L_max_kortsluittijd_ster, *L_max_kortsluittijd2;
  QPushButton* B_tonen_info_kortsluiting_mag_langere_tijd_staan;
  QComboBox* CbB_max_kortsluittijd;
  QLabel *L_limiterend1, *L_limiterend_ingesteldewaarde1, *L_limiterend_ingesteldewaarde2;
  QComboBox* CbB_limiterend;
  QLineEdit* E_limiterend_ingesteldewaarde;
  QLabel* L_aarddet;
  QComboBox* CbB_met_aardlek;
  QLabel* L_magnvertraagd1;
  QComboBox* CbB_magnvertraagd;
  QLabel *L_tripclass1, *L_tripclass2;
  QComboBox* CbB_tripclass;
  QLabel *L_inversetype, *L_inverse_K_waarde1;
  QComboBox* CbB_inversetimetype;
  QLineEdit* E_inverse_K_waarde;
  QLabel *L_Tr_timeshift1, *L_Tr_timeshift2;
  QLineEdit* E_Tr_timeshift;
  QLabel* L_InN50prcnt;
  QComboBox* CbB_InN50prcnt;
  QLabel* L_automaat_is_DC_geschikt;
  QComboBox* CbB_automaat_is_DC_geschikt;
  QLabel* L_automaat_is_n50Hz_geschikt;
  QComboBox* CbB_automaat_is_n50Hz_geschikt;
  QLabel *L_temp_panel1, *L_temp_panel_ster, *L_temp_panel2;
  QComboBox* CbB_temp_panel;
  QLabel *L_defaulttemp_veiligheid1, *L_defaulttemp_veiligheid2;
  QLineEdit* E_defaulttemp_veiligheid;
  QLabel* L_temp_panel_gecompenseerd;
  QComboBox* CbB_temp_panel_gecompenseerd;
  QLabel* L_automaten_extendedrange;
  QCheckBox *CB_automaten_extendedrange, *CB_automaten_tegen_elkaar, *CB_arceren;
  QLabel *L_info, *L_info_ster, *L_info_niet_op_bevapp;
  QLabel *L_note, *L_note1, *L_note2, *L_note3;
  QLineEdit *E_note1, *E_note2, *E_note3;
  QLabel *Image1, *Image2, *L_terinfo_klikken_op_plaatjes;
  QPushButton *B_default_settings, *B_vorig, *B_close, *B_cancel;

  void vul_form();
  void lees_form();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  template <class F>
  void handel(F handler);
  void plaats_rijen();
  void zet_ster();

  VeiligheidgegevensVenster& v_;
  std::vector<std::vector<QWidget*>> rijen_;
  int volle_breedte_ = 0;
};

TEdit_veiligheidgegevens_al_form& Edit_veiligheidgegevens_al_form();
// Installs the form as the screen of the device data form and the type choice.
void installeer_veiligheidgegevens_form();
