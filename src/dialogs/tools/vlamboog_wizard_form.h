#pragma once
// The arc-flash window: modal, made once. It shows vlamboog_venster; the working distances and the
// arcing times are the only fields the program reads.
#include <array>

#include "app/formhulp_qt.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TWizard_vlamboog_al_form : public HelpDialoog {
 public:
  explicit TWizard_vlamboog_al_form(QWidget* parent = nullptr);

  // [1..2] per location; [..][0..3] per configuration.
  std::array<QLabel*, 3> L_vbpl{}, L_werkafstand{}, L_kortsluitstroom{}, L_afschakeltijd{}, L_afschakeltijd_eenheid{},
      L_PPE{}, L_buitenbereik{}, L_tijd{};
  std::array<QLineEdit*, 3> E_afschakeltijd{}, E_kortsluitstroom{}, E_werkafstand{}, E_PPE{};
  std::array<std::array<QFrame*, 4>, 3> P_resultaat{};
  std::array<std::array<QLabel*, 4>, 3> L_resultaat{}, L_gap{}, L_incidental_energy{}, L_risico{},
      L_vlamboogstroom{}, L_veiligeafstand{};
  std::array<std::array<QLineEdit*, 4>, 3> E_vlamboogstroom{}, E_gap{}, E_incidental_energy{}, E_risico{},
      E_veiligeafstand{};
  QFrame* Panel1;
  QPushButton* B_close;

  void vul_form();
  int toon();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  QLineEdit* getypt_ = nullptr;  // the field the user is typing in keeps its text
};

TWizard_vlamboog_al_form& Wizard_vlamboog_al_form();
void installeer_vlamboog_form();
