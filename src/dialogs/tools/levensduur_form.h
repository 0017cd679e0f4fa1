#pragma once
// The cable-life form: shows levensduur_venster, hands typed fields and clicked boxes to the core and
// shows the recomputed life at once. Modal; closing by its button keeps the changes.
#include "app/formhulp_qt.h"
#include "dialogs/tools/levensduur.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TEdit_levensduur_al_form : public HelpDialoog {
 public:
  explicit TEdit_levensduur_al_form(QWidget* parent = nullptr);

  // Shows the form modally on levensduur_venster; 1 for the close button, 2 otherwise.
  int toon();

  QLabel *L_bedrijfs_uren1, *L_bedrijfs_uren2, *L_werkelijke_werktuig_belasting1, *L_werkelijke_werktuig_belasting2,
      *L_tijdensbedrijfsuren, *L_20000h1, *L_20000h2, *L_levensduur1, *L_levensduur2;
  QLabel *L_NB1, *L_NB21, *L_NB22, *L_NB23, *L_NB31, *L_NB32, *L_NB33, *L_infolevensduurbeperkendeparameters;
  QLineEdit *E_bedrijfs_uren, *E_werkelijke_werktuig_belasting, *E_20000h, *E_levensduur;
  QCheckBox *CB_erisUVstraling, *CB_eristrilling, *CB_eriscoating, *CB_verkeerdevochtigheid, *CB_afdrukken;
  // The information boxes show what is set elsewhere; the user cannot tick them.
  QCheckBox *CB_max_core_temp_h, *CB_max_core_temp_l, *CB_korterelevensduur_k, *CB_korterelevensduur_l,
      *CB_corrigerenvoorhogebedrijfstemp, *CB_kontinuebelasting_enmaximaal, *CB_schip_intermittend,
      *CB_naast_elkaar_ivmparallmeetellen;
  QPushButton* B_close;

  void vul_form();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  void rij_nb();
  LevensduurVenster& v_;
};

TEdit_levensduur_al_form& Edit_levensduur_al_form();
// Installs the form as the screen of the cable-life form.
void installeer_levensduur_form();
