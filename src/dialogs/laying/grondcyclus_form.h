#pragma once
// The form of the cyclic load of ground cables: the two questions, the 24 hour fields with the
// presets and the shift button. Closing in any way applies the answers.
#include <array>

#include "app/formhulp_qt.h"
#include "dialogs/laying/grondcyclus.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RadioGroep;

class TEdit_grondcyclus_al_form : public HelpDialoog {
 public:
  explicit TEdit_grondcyclus_al_form(QWidget* parent = nullptr);

  void toon(GrondcyclusVenster& venster);

  QLabel *L_toelichting1, *L_toelichting2, *L_toelichting3;
  QFrame* P_RG_grond_intermittend;
  RadioGroep* RG_grond_intermittend;
  QFrame* P_grondcylus_keuze;
  RadioGroep* RG_grondcylus_keuze;
  QLabel *L_grondcylus_keuze, *L_uren;
  QFrame* P_uren;
  QLabel *L_uur, *L_percentage;
  std::array<QLabel*, 24> L_uurk{};   // L_uur1 .. L_uur24
  std::array<QLineEdit*, 24> E_uur{};  // E_uur1 .. E_uur24
  QPushButton *B_shift_perctage_down, *B_instellen_voor_windmolend_opland, *B_instellen_voor_windmolend_opzee,
      *B_instellen_voor_PV, *B_instellen_voor_laadpaal, *B_instellen_voor_DW, *B_instellen_voor_OV,
      *B_instellen_voor_vakantiehuis;
  QPushButton* B_close;
  QMenu* PAB_popupactionbar;
  QAction *PAB_Helponcurrentfield, *PAB_rchtrmuisnotitieblok1, *PAB_rchtrmuisnotitieblok2;

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  void vul_form();
  void lees_form();
  void zet_grondcyclus_formaat();
  template <class F>
  void handel(F handler);
  GrondcyclusVenster* v_ = nullptr;
};

TEdit_grondcyclus_al_form& Edit_grondcyclus_al_form();
// Makes the form the screen of the cyclic-load dialog (start-up).
void installeer_grondcyclus_form();
