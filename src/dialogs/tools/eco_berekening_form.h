#pragma once
// The economic-sizing form: the chart of investment, energy and their sum against the permitted voltage
// drop, the inputs of the search and its result. Modal; the search repaints the result and the chart at
// every step while the calculation runs.
#include "app/formhulp_qt.h"
#include "dialogs/tools/eco_berekening.h"

class Grafiekbeeld;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TKabelu15_al_form : public HelpDialoog {
 public:
  explicit TKabelu15_al_form(QWidget* parent = nullptr);

  // Shows the form modally on eco_venster; 1 for the close button, 2 otherwise.
  int toon();
  void vul_form();
  // The result field and the chart as they stand, painted at once.
  void toon_stap();

  Grafiekbeeld* Chart1;
  QLabel* Chart1_as_onder;  // the title of the chart's bottom axis
  QWidget* Panel2;
  QLabel *L_jaren, *L_running_hours, *L_running_hours2, *L_true_consumption1, *L_true_consumption2,
      *L_maxspanningsverlies1, *L_maxspanningsverlies2, *L_du_optimum, *L_du_optimum2;
  QLineEdit *E_aantaljaren, *E_running_hours, *E_true_consumption, *E_du_goedkoopst;
  QComboBox* CbB_maxspanningsverlies;
  QCheckBox* CB_eco_isopCO2;
  QPushButton *B_editkabelprijsinfo, *B_LCA, *B_bereken_kbl_afgaand, *B_bereken_kbl_trafo, *B_close;

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  void teken_grafiek();
  EcoVenster& v_;
};

TKabelu15_al_form& Kabelu15_al_form();
// Installs the form as the economic-sizing screen and links the search to the calculation form.
void installeer_eco_berekening_form();
