#pragma once
// The first-run dialog: language, mains voltage and frequency, and country, one row after the other.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TKiestaalenspanning_en_tonengarantie_al_form : public QDialog {
  Q_OBJECT
 public:
  explicit TKiestaalenspanning_en_tonengarantie_al_form(QWidget* parent = nullptr);

  QLabel* L_kies_taal;
  QComboBox* CbB_kies_taal;
  QLabel *L_Unet1, *L_Unet2;
  QLineEdit* E_Unet;
  QLabel *L_Hz1, *L_Hz2;
  QLineEdit* E_Hz;
  QLabel* L_land;
  QComboBox* CbB_land;
  QPushButton *B_close, *B_cancel;
  // The conditions of use that "Disagree" refers to, below the rows.
  QPlainTextEdit* Memo1;

  // Back to its first state: only the language row, "400" and "50" filled in.
  void begin();

  void CbB_kies_taalChange();
  void E_UnetChange();
  void E_HzChange();
  void CbB_landChange();
  void B_closeClick();
  void B_cancelClick();

  bool niet_akkoord() const { return niet_akkoord_; }

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;
  void reject() override;

 private:
  bool niet_akkoord_ = false;
};

// Shows the first-run dialog when no valid language or another version is stored, until a language has been
// chosen. False when the user disagreed: the program then ends.
bool check_eerste_keer();
// The one instance.
TKiestaalenspanning_en_tonengarantie_al_form& kiestaalenspanning_form();
