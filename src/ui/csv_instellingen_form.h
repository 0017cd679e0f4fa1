#pragma once
// The CSV settings window: quotes, decimal character and separator. It edits csv_instellingen and
// stores the three settings whenever it closes, whatever closed it.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class Ttovucsv_form : public QDialog {
 public:
  explicit Ttovucsv_form(QWidget* parent = nullptr);

  QWidget* Panel1;
  QCheckBox* CB_surroundwithquotes;
  QLabel* L_decimalcharacter;
  QGroupBox* RG_decimalepuntkomma;
  QRadioButton* RG_item[2];  // 0 comma, 1 point; the screen texts replace their captions
  QLabel* L_seperator;
  QComboBox* CbB_seperator;
  QPushButton* B_close;

  // The chosen radio item; choosing one writes it through to csv_instellingen.
  int rg_itemindex() const;
  void zet_rg_itemindex(int item);

  void done(int resultaat) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void toon_instellingen();
  void neem_instellingen_over();

  QButtonGroup* rg_groep_;
};

// The one instance, created at start-up.
extern Ttovucsv_form* tovucsv_form;
