#pragma once
// The message dialog's window: a kind symbol, an optional subject, two text lines and up to three
// buttons, sized to the text by the core's layout.
#include <QDialog>

#include "common/melding.h"

class QLabel;
class QPushButton;

class Ttovuprocd_form : public QDialog {
  Q_OBJECT
 public:
  explicit Ttovuprocd_form(QWidget* parent = nullptr);

  // Shows a resolved message modally; returns 1, 7 or 2.
  int toon(const MeldingArgs& args, int taal);

  QLabel* Image1;
  QLabel* L_welkekabel;
  QLabel* L_berichttype_symbool;
  QLabel* L_vraag1;
  QLabel* L_vraag2;
  QLabel* L_vd_dag1;
  QLabel* L_vd_dag2;
  QPushButton* OKButton;
  QPushButton* NoButton;
  QPushButton* Cbutton;

 protected:
  // The window has no close button and no cancel button: only the three buttons end it.
  void reject() override {}
  void showEvent(QShowEvent* e) override;

 private:
  void opmaak_toepassen(const MeldingOpmaak& m);
};
