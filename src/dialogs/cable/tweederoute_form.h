#pragma once
// The second-route form: a header with both descriptions and lengths, the laying panel (method,
// grouping, spacing, options, soil) and the parameters panel (length, ambient temperature).
#include <functional>
#include <vector>

#include "app/formhulp_qt.h"
#include "dialogs/cable/tweederoute.h"
#include "dialogs/cable/wizard_enkeladerig_form.h"  // KlikPlaatje

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;


class TEdit_tweederoute_al_form : public HelpDialoog {
 public:
  explicit TEdit_tweederoute_al_form(QWidget* parent = nullptr);

  // Shows the dialog modally on `venster`; true for OK (Close).
  bool toon(TweederouteVenster& venster);
  // Shows the open dialog's values again, with the texts that follow the language.
  void ververs();

  QLabel *L_koptekst, *L_omschrijvingroute1, *L_omschrijvingroute2, *L_lengte1, *L_lengte2;
  QLineEdit *E_omschrijvingroute1, *E_omschrijvingroute2;
  QFrame *P_kabel_ligging, *P_kabel_params, *P_ground1, *P_ground2;
  QLabel *L_legwijze, *L_kabel_configuratie, *L_naast_elkaar, *L_onderlinge_afstand, *L_mantelkleur;
  QComboBox *CbB_kabel_legwijze, *CbB_kabel_configuratie, *CbB_kabel_naast_elkaar, *CbB_onderlinge_afstand,
      *CbB_mantelkleur;
  QPushButton *B_kabel_legwijze_wizard, *B_naast_elkaar_wizard;
  QCheckBox *CB_vertikaalgelegd, *CB_platvlakgelegd, *CB_eenaderig_bundelsopafstand, *CB_aantalbanen_ernaastonder,
      *CB_EX, *CB_eris_windzonstof;
  KlikPlaatje *IMG_platvlakgelegd, *IMG_eenaderig_bundelsopafstand;
  QLabel *L_grondkabeldiepte1, *L_grondkabeldiepte2, *L_grondweerstand1, *L_grondweerstand2;
  QComboBox *CbB_grondkabeldiepte, *CbB_grondweerstand;
  QPushButton* B_grondweerstand_wizard;
  QCheckBox *CB_grondkabel_is_in_buis, *CB_corrigerenvoorhogebedrijfstemp, *CB_meerderebuizenindegrond;
  QLabel *L_kabel_lengte1, *L_kabel_lengte2, *L_omgevingstemp1, *L_omgevingstemp2;
  QComboBox *CbB_kabel_lengte, *CbB_omg_temp;
  KlikPlaatje *IMG_undo, *IMG_notitie;
  QLabel* IMG_knoppen_verloop;
  QPushButton *B_close, *B_cancel;

 private:
  void handel(const std::function<void(TweederouteVenster&)>& f);
  void vul_form();
  void typveld(QComboBox* c, void (*handler)(TweederouteVenster&, const QString&));
  TweederouteVenster* v_ = nullptr;
  std::vector<std::function<void()>> open_invoer_;  // takes a typed value the user has not left yet
};

TEdit_tweederoute_al_form& Edit_tweederoute_al_form();
// Makes the form the screen of the second-route dialog (start-up).
void installeer_tweederoute_form();
