#pragma once
// The combined settings form: the general and the calculation settings on one form, through the same
// pages as the two separate forms. The program makes it but never opens it, and nothing fills it.
#include "app/formhulp_qt.h"

class QLabel;
class QPushButton;
class InstellingenAlgemeenPagina;
class InstellingenBerekeningPagina;

class TMenu_Instellingen_al_form : public HelpDialoog {
 public:
  explicit TMenu_Instellingen_al_form(QWidget* parent = nullptr);

  QLabel* L_info1;
  InstellingenBerekeningPagina* berekening;
  QLabel* L_info2;
  InstellingenAlgemeenPagina* algemeen;
  QPushButton* B_close;

  // Applies the calculation values as the calculation settings form does.
  void B_closeClick();
};

TMenu_Instellingen_al_form& Menu_Instellingen_al_form();
