#pragma once
// The single-core arrangement wizard's window: the route-1 settings above, the six arrangements as
// radio buttons with a picture each below.
#include <QLabel>
#include <functional>

#include "app/formhulp_qt.h"
#include "dialogs/cable/wizard_enkeladerig.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class RadioGroep;

// A picture that reports a click.
class KlikPlaatje : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> bij_klik;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class TWizard_enkeladerig_al_form : public HelpDialoog {
 public:
  explicit TWizard_enkeladerig_al_form(QWidget* parent = nullptr);

  bool toon(EnkeladerigVenster& venster);

  QLabel *L_legwijze, *L_tabel, *L_afscherming, *L_een_aderig, *L_toelichting;
  QComboBox *CbB_kabel_legwijze, *CbB_afscherming, *CbB_een_aderig;
  QCheckBox* CB_MS_afgeschermd_nietcrossbonding;
  QFrame *Panel5, *Panel_wit;
  QFrame* Panel[5];  // Panel0 to Panel4
  RadioGroep* RG_enkeladerig;
  KlikPlaatje* Image[6];  // Image0 to Image5
  QPushButton *B_close, *B_cancel;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void vul_form();
  void lijn_plaatjes_uit();
  template <class F>
  void handel(F handler);
  EnkeladerigVenster* v_ = nullptr;
};

TWizard_enkeladerig_al_form& Wizard_enkeladerig_al_form();
// Makes the form the window of toon_wizard_enkeladerig (start-up).
void installeer_wizard_enkeladerig_form();
