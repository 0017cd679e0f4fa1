#pragma once
// The row calculator's window: modeless, made once, hidden on close. It shows rekenmachine_toestand
// and rekenblad_weergave and hands every user action to the calculator's logic.
#include <QDialog>
#include <array>

#include "app/formhulp_qt.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RadioGroep;

class TEdit_rekenmachine_al_form : public HelpDialoog {
 public:
  explicit TEdit_rekenmachine_al_form(QWidget* parent = nullptr);

  // Fields by the calculator's index: 0 E_rekenmachine11, 1 E_rekenmachine12, 2..7 E_rekenmachine2..7.
  std::array<QLineEdit*, 8> E_rekenmachine{};
  std::array<QLabel*, 8> L_info{};
  std::array<QComboBox*, 8> CbB_wiskundigefunktie{}, CbB_specialsymbol{};
  std::array<QLabel*, 8> L_wiskundigefunktie{}, L_specialsymbol{};
  // Rows 1..7 (index 0 unused).
  std::array<QComboBox*, 8> CbB_operator{};
  std::array<QLineEdit*, 8> E_rekenmachine_result{};
  std::array<QLabel*, 8> L_inforesult{}, L_isteken{};
  QLabel *L_haakje12, *L_haakje2, *L_haakje3, *L_haakje4;
  QLabel *L_verbreden, *L_verhogen, *L_achterdekomma, *L_notitie;
  QFrame *P_Vergrotenverkleinen, *P_notitie, *Panel1;
  QPushButton* B_clear;
  QLineEdit* E_notitie;
  QLabel* IMG_save;
  QComboBox *CbB_specialkar_to_klembord, *CbB_achterdekomma;
  RadioGroep* RG_grad_rad;
  QCheckBox *CB_haakjes1, *CB_haakjes2, *CB_haakjes3, *CB_gebruiker_heeft_info_ingetypt;
  QMenu* PopupMenu1;
  QAction *PMNU_Deleteall1, *PMNU_Vergrotenverkleinen1, *PMNU_Achterdekomma1, *PMNU_wetenschappelijk,
      *PMNU_Schuifallesnaarlinks, *PMNU_Schuifallesnaarrechts, *PMNU_haakjesaanbrengen, *PMNU_haakjes1,
      *PMNU_haakjes2, *PMNU_haakjes3, *PMNU_instellenvoor, *PMNU_kW_naar_I, *PMNU_I_naar_kW,
      *PMNU_InstellenvoordU1_Cu, *PMNU_InstellenvoordU3_Cu, *PMNU_InstellenvoordU1_Al,
      *PMNU_InstellenvoordU3_Al, *PMNU_rho_tempafhankel_Cu, *PMNU_rho_tempafhankel_Al,
      *PMNU_berekenencapaciteit;

  // Shows the state in the controls and sets the window's size for the layout.
  void vul_form();
  void L_verbredenClick();
  void L_verhogenClick();
  void FormDblClick();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void zet_focus(int soort, int index);
  void voorinstelling(int v);
  void popup(const QPoint& waar);
};

// The one window, made on first use.
TEdit_rekenmachine_al_form& Edit_rekenmachine_al_form();
// Makes the window the calculator's screen.
void installeer_rekenmachine_form();
// The main window's calculator picture: gives a visible calculator the focus, otherwise opens it
// cleared, narrow and low, below the main window's tool pictures.
void toon_rekenmachine();
// Shows the calculator again as it stands (a project saved with it open), recomputed.
void toon_rekenmachine_opnieuw();
// A new calculation: the sheet is cleared, the window shows it without recomputing.
void reset_rekenmachine_form();
