#pragma once
// The life-cycle form: shows lca_venster, hands typed fields and clicked boxes to the core and shows the
// recomputed CO2 figures at once. Modal; closing by its button keeps the changes.
#include "app/formhulp_qt.h"
#include "dialogs/tools/lca.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TEdit_LCA_al_form : public HelpDialoog {
 public:
  explicit TEdit_LCA_al_form(QWidget *parent = nullptr);

  // Shows the form modally on lca_venster; 1 for the close button, 2 otherwise.
  int toon();

  QLabel *L_indikatie;
  QFrame *P_materiaal, *P_parameters, *P_result;
  QLabel *L_doorsnede1, *L_doorsnede2, *L_kabel_lengte1, *L_kabellengte2, *L_omschrijving1, *L_omschrijving2;
  QLabel *L_materiaalgeleider1, *L_materiaalgeleider2, *L_kernrecyclebaar, *L_kernrecyclebaar2;
  QLabel *L_materiaalisolatie1, *L_materiaalisolatie2, *L_isolatierecyclebaar, *L_isolatierecyclebaar2;
  QLabel *L_materiaalafscherming1, *L_materiaalafscherming2, *L_afschermingrecyclebaar1,
      *L_afschermingrecyclebaar2;
  QLabel *L_materiaalmantel1, *L_materiaalmantel2, *L_mantelrecyclebaar1, *L_mantelrecyclebaar2;
  QLineEdit *E_kernrecyclebaar, *E_isolatierecyclebaar, *E_afschermingrecyclebaar, *E_mantelrecyclebaar;
  QCheckBox *CB_ismetmantel;
  QLabel *L_bedrijfs_uren1, *L_bedrijfs_uren2, *L_bedrijfs_uren_jaren1, *L_bedrijfs_uren_jaren2,
      *L_werkelijke_werktuig_belasting1, *L_werkelijke_werktuig_belasting2, *L_transportafstand1,
      *L_transportafstand2, *L_CO2_kg_per_kWh1, *L_CO2_kg_per_kWh2;
  QLineEdit *E_bedrijfs_uren, *E_bedrijfs_uren_jaren, *E_werkelijke_werktuig_belasting, *E_transportafstand,
      *E_CO2_kg_per_kWh;
  QLabel *L_emissie_productie1, *L_emissie_materiaal1, *L_emissie_transport1, *L_emissie_energieverlies1,
      *L_emissie_totaal1;
  QLineEdit *E_emissie_productie, *E_emissie_materiaal, *E_emissie_transport, *E_emissie_energieverlies,
      *E_emissie_totaal;
  QLabel *L_emissie_productie2, *L_emissie_materiaal2, *L_emissie_transport2, *L_emissie_energieverlies2,
      *L_emissie_totaal2;
  QCheckBox *CB_ishergebruik, *CB_afdrukken;
  QPushButton *B_close;

  void vul_form();

 private:
  LcaVenster &v_;
};

TEdit_LCA_al_form &Edit_LCA_al_form();
// Installs the form as the screen of the life-cycle form.
void installeer_LCA_form();
