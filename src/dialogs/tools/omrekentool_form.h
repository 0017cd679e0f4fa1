#pragma once
// The kW / kVA / current converter's window: modeless, made once, hidden on close. It shows
// omrekentool_venster; typing in a field recomputes the others at once.
#include "app/formhulp_qt.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TEdit_omrekentool_kWkVAI_al_form : public HelpDialoog {
 public:
  explicit TEdit_omrekentool_kWkVAI_al_form(QWidget* parent = nullptr);

  QLineEdit *E_tooltje1_kw, *E_tooltje1_cos, *E_tooltje1_kva, *E_tooltje2_kw, *E_tooltje2_cos, *E_tooltje2_I,
      *E_tooltje1_U, *E_tooltje2_Z;
  QCheckBox* CB_tooltje2_3fase;
  QLabel *L_tooltje1_U, *L_tooltje2_Z, *L_tooltje1_kw, *L_tooltje1_cos, *L_tooltje_kva, *L_tooltje2_kw,
      *L_tooltje2_cos, *L_tooltje2_I, *Label2, *Label6, *Label5, *Label4, *Label1, *Label10, *Label3, *Image1;

  void vul_form();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QLineEdit* getypt_ = nullptr;  // the field the user is typing in keeps its text
};

TEdit_omrekentool_kWkVAI_al_form& Edit_omrekentool_kWkVAI_al_form();
void installeer_omrekentool_form();
// The main window's converter button and picture: brings a visible converter to the front, otherwise
// fills and shows it.
void toon_omrekentool();
