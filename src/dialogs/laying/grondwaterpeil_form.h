#pragma once
// The groundwater-level wizard's window: the soil column drawn to the depths, the soil and rain
// choices beside it and the red cable panel the user drags to the cable's depth.
#include <QFrame>
#include <functional>

#include "app/formhulp_qt.h"
#include "dialogs/laying/grondwaterpeil.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroep;

// The cable panel: dragging it moves it, with Shift held it is resized; on release the form reads its
// depth from its centre.
class SleepPaneel : public QFrame {
 public:
  using QFrame::QFrame;
  std::function<void()> bij_loslaten, bij_klik;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool sleep_actief_ = false;
  QPoint sleep_startpunt_;
};

class TWizard_grondwaterpeil_al_form : public HelpDialoog {
 public:
  explicit TWizard_grondwaterpeil_al_form(QWidget* parent = nullptr);

  bool toon(GrondwaterVenster& venster);

  RadioGroep *RG_regenval, *RG_pendulair, *RG_funicu_capillair, *RG_grondwater, *RG_backfill;
  QCheckBox *CB_meerderebuizenindegrond, *CB_backfill;
  QFrame *P_gras, *P_maaiveld, *P_pendulair, *P_funicu_capillair, *P_funiculair, *P_capillair, *P_Grondwater;
  QFrame *P_grondwater_lijn, *P_funicu_capillair_lijn, *P_kabels_lijn;
  QLabel *L_pendulair, *L_funicu_capillair, *L_funiculair, *L_capilllair, *L_Grondwater;
  SleepPaneel* P_kabels;
  QLabel *IMG_kabel, *IMG_meerderebuizenindegrond1, *IMG_meerderebuizenindegrond2;
  QLineEdit *E_diepte_funicu_capillair, *E_diepte_grondwater, *E_diepte_kabels;
  QLabel *L_diepte_funicu_capillair, *L_diepte_grondwater, *L_diepte_kabels;
  QLabel *L_berekende_weerstand, *L_bepaalde_laag;
  QFrame *P_starthier11, *P_starthier1;
  QLabel *L_starthier41, *L_starthier42;
  QPushButton *B_close, *B_Cancel;

  // The depth (cm) the cable panel's centre stands for.
  double diepte_van_kabelpaneel() const;

 private:
  void vul_form();
  void zet_grondprofiel_posities();
  int diepte_naar_y(double cm) const;  // design pixels
  template <class F>
  void handel(F handler);
  GrondwaterVenster* v_ = nullptr;
  QLineEdit* bewerkt_ = nullptr;
};

TWizard_grondwaterpeil_al_form& Wizard_grondwaterpeil_al_form();
// Makes the form the window of the groundwater wizard the engine opens (start-up).
void installeer_grondwaterpeil_form();
