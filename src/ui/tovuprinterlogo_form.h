#pragma once
// The printer-logo form: position and size of the logo on printouts, its file, a test page and a
// reset to the program's own logo.
#include <QDialog>
#include <array>

#include "common/printerlogo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Ttovuprinterlogo_form : public QDialog {
  Q_OBJECT
 public:
  explicit Ttovuprinterlogo_form(QWidget* parent = nullptr);

  // Fills the form from the registry, shows it modally and stores the settings on OK.
  void toon(bool liggend);

  void laad_logo_instellingen_in_form();
  LogoInstellingen instellingen() const;

  QLabel* L_titel;
  // Rows: horizontal position, vertical position, horizontal scale, vertical scale, landscape.
  std::array<QLabel*, 5> L_rij1{};    // captions: L_hor_pos1 ... L_hor_land_pos1
  std::array<QLineEdit*, 5> E_rij{};  // E_hor_pos ... E_hor_land_pos
  std::array<QLabel*, 5> L_rij2{};    // range labels: L_hor_pos2 ... L_hor_land_pos2
  QCheckBox* CB_repeatlogo;
  QCheckBox* CB_emptylines;
  QLabel* L_logofilename;
  QLineEdit* E_logofilename;
  QPushButton* B_logofilename;
  QLabel* IMG_logo;
  QLabel* L_logo_exist;
  QPushButton* B_close;
  QPushButton* B_cancel;
  QPushButton* B_test;
  QPushButton* B_reset;

  void B_closeClick();
  void B_logofilenameClick();
  void E_logofilenameChange();
  void B_resetClick();
  void B_testClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  void plaats_onder_landscape(bool liggend);
};
