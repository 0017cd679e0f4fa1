#pragma once
// The value-query window: up to four rows of a label, a combo box and a unit label.
#include <QDialog>
#include <array>

#include "common/waardeopvragen.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class Ttovuwaardeopvragen_form : public QDialog {
  Q_OBJECT
 public:
  explicit Ttovuwaardeopvragen_form(QWidget* parent = nullptr);

  // Shows the prepared query modally; on OK writes the boxes back into `v`.
  bool toon(WaardeopvragenVenster& v);

  QFrame* Panel1;
  QFrame* Panel2;
  std::array<QLabel*, 5> L_links{};  // rows 1 to 4
  std::array<QLabel*, 5> L_rechts{};
  std::array<QComboBox*, 5> CbB_edit{};
  QPushButton* B_close;
  QPushButton* B_cancel;

 protected:
  // Escape cancels only while the Cancel button is shown.
  void reject() override;
};
