#pragma once
// The cooling window: cabinet ventilation, transformer room and air change on three tabs. Modeless,
// made once, hidden on close; every input writes its record at once and each activation refills the
// pages from the records and recalculates.
#include "app/formhulp_qt.h"
#include "dialogs/tools/kastventilatie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QWidget;

class TKabelu6_al_form : public HelpDialoog {
 public:
  explicit TKabelu6_al_form(QWidget* parent = nullptr);

  QTabBar* TabSet1;
  QStackedWidget* Notebook1;
  QWidget *Page1, *Page2, *Page3;
  QPushButton *B_Close, *B_bereken_kastventilatie, *B_print, *B_Bereken_trafoventilatie, *B_calculate_verversdebiet;

  // Page 1.
  QGroupBox *GB_heatlosses, *GB_measurements, *GB_environment, *GB_convection, *GB_radiation, *GB_ventilation;
  QSpinBox *SE_aantal_computer, *SE_aantal_DCsupply, *SE_aantal_ACsupply, *SE_aantal_contactor3w,
      *SE_aantal_contactor6w, *SE_aantal_contactor10w, *SE_aantal_contactor16w, *SE_aantal_stuurstroomautomaten_1f,
      *SE_aantal_stuurstroomautomaten_3f, *SE_aantal_hulprelais, *SE_aantal_FO1, *SE_aantal_FO2, *SE_aantal_FO3,
      *SE_aantal_FO4;
  QLineEdit *E_amp_DCsupply, *E_amp_ACsupply, *E_kWas_FO1, *E_kWas_FO2, *E_kWas_FO3, *E_kWas_FO4, *E_apartberekend,
      *E_gelijktijdig, *E_totaalvermogen, *E_diepte, *E_hoogte, *E_lengte, *E_kasttemp, *E_schakelruimtetemp,
      *E_buitentemp, *E_hoogtebovenzee1, *E_heatcoeff, *E_convectionheat, *E_radiationheat, *E_remainingheatloss,
      *E_advicedflow, *E_berekend_asvermogen, *E_tempwithoutfan, *E_werkelijkeflow, *E_werkelijketemp;
  QCheckBox *CB_signaallamp, *CB_luchtdirectvanbuiten, *CB_zonneinstraling, *Cb_voorkant, *CB_achterkant,
      *CB_linkerkant, *CB_rechterkant, *CB_bovenkant, *CB_onderkant, *CB_interneflow, *CB_externeflow;
  QRadioButton *RB_gecoatstaal, *RB_RVS, *RB_aluminium, *RB_kunststof;
  QSlider* TB_kleurdiepte;
  QLabel *L_aantal_computer, *L_aantal_DCsupply, *L_aantal_ACsupply, *L_aantal_contactor3w, *L_aantal_contactor6w,
      *L_aantal_contactor10w, *L_aantal_contactor16w, *L_aantal_stuurstroomautomaten_1f,
      *L_aantal_stuurstroomautomaten_3f, *L_aantal_hulprelais, *L_aantal_FO1, *L_aantal_FO2, *L_aantal_FO3,
      *L_aantal_FO4, *L_apartberekend, *L_gelijktijdig, *L_totaalvermogen, *L_breedte, *L_hoogte, *L_lengte,
      *L_kasttemp, *L_schakelruimtetemp, *L_buitentemp, *L_hoogtebovenzee1, *L_heatcoeff, *L_convectionheat,
      *L_Colordepth, *L_white, *L_black, *L_radiationheat, *L_remainingheatloss1, *L_remainingheatloss2,
      *L_advicedflow, *L_berekend_asvermogen, *L_tempwithoutfan, *L_werkelijkeflow, *L_werkelijketemp,
      *L_melding;

  // Page 2.
  QGroupBox *GB_extrawarmtebron, *GB_transformersize, *GB_zonneinstraling, *GB_natural, *GB_forced;
  QLineEdit *E_extrawarmtebron, *E_voltage, *E_nullastverlies, *E_kortsluitverlies, *E_hoogtebovenzee2, *E_glasopp,
      *E_muuropp, *E_platdak, *E_zonneinstraling, *E_afstandroosters, *E_roosterrendement, *E_surface, *E_airtemp,
      *E_maxtemp, *E_trafoflow, *E_geforceerde_ventilatorasvermogen;
  QComboBox *CbB_transformersize, *CbB_trafo_type;
  QLabel *L_ruimteventilatiekoeling, *L_extrawarmtebron, *L_trafo_kVA, *L_trafo_type, *L_voltage, *L_zeroburden,
      *L_kortslverlies, *L_hoogtebovenzee2, *L_glasopp, *L_muuropp, *L_platdak, *L_zonneinstraling,
      *L_afstandroosters, *L_roosterrendement, *L_oppervlak, *L_of, *L_airtemp, *L_maxtemp,
      *L_geforceerdeluchtstroom, *L_geforceerde_ventilatorasvermogen;

  // Page 3.
  QWidget* P_ventilatievoud;
  QLineEdit *E_verversdebiet_ventilatievoud, *E_verversdebiet_hoogte, *E_verversdebiet_breedte,
      *E_verversdebiet_lengte, *E_verversdebiet_Q;
  QLabel *L_verversdebiet, *L_verversdebiet_ventilatievoud, *L_verversdebiet_hoogte, *L_verversdebiet_breedte,
      *L_verversdebiet_lengte, *L_verversdebiet_Q;

  void TabSet1Click(int tab);
  void FormActivate();
  void laad_kastventilatie_form();
  void toon_resultaten(const KastventilatieResultaat& r);
  void B_bereken_kastventilatieClick();
  void CB_luchtdirectvanbuitenClick(bool aan);
  void B_printClick();
  void laad_verversdebiet_form();
  void B_calculate_verversdebietClick();
  // False when the transformer data file could not be read (reported); without `lijst_lezen` the rating
  // list is kept as it is and not read.
  bool laad_trafo_tabel(bool lijst_lezen = true);
  void B_Bereken_trafoventilatieClick();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool bezig_ = false;
  bool trafo_onleesbaar_ = false;  // reported in this showing: not read again at every activation
};

TKabelu6_al_form& Kabelu6_al_form();
// At start-up: makes the window, installs its screen and the main window's ventilation hook.
void installeer_kabelu6_form();
// The main window's ventilation button and picture: shows the window (or brings it to the front).
void toon_kabelu6();
