#pragma once
// The print-information form shown before every printout. It shows printerinfo_venster, lets the
// user edit it and hands every button to the dialog's logic in the core.
#include <QDialog>

#include "report/printerinfo.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroep;

class TKabelprinterinfo_al_form : public QDialog {
 public:
  explicit TKabelprinterinfo_al_form(QWidget* parent = nullptr);

  // Shows the dialog modally on printerinfo_venster; 1 for Next, 2 otherwise.
  int toon();

  QLabel* IMG_logo;
  QFrame* P_projektgegevens;
  QLabel *L_omschrijving, *Label2, *L_projectnaam, *L_projectnr, *L_engineer, *L_checked;
  QLineEdit *E_omschrijving, *E_projektdatum, *E_projektname, *E_projektnumber, *E_engineer, *E_checked_by;
  QPushButton *B_tagname_is_filename, *B_filename_is_tagname, *B_clipboard_is_tagname, *B_today;
  QFrame* P_tagnr_kastnaam;
  QLabel *L_tagnr, *L_kastnaam;
  QLineEdit *E_tagnr, *E_kastnaam;
  QFrame* P_diverseinstellingen;
  QLabel *L_printertaal, *L_knoplogoaanpassen, *L_includetoelichting1, *L_includetoelichting2,
      *L_includecalc_info, *L_include_omschr;
  QComboBox* CbB_printertaal;
  QPushButton* B_knoplogoaanpassen;
  RadioGroep *RG_includetoelichting1, *RG_includetoelichting2, *RG_includecalc_info, *RG_include_omschr;
  QFrame* P_filenaamsamenstellen;
  QLabel* L_filename2clipboard;
  QPushButton* B_filename2clipboard;
  QCheckBox *CB_printer2pdf_incl_ext, *CB_printer2pdf_meteenopenen;
  QPushButton *B_back, *B_next;

  void B_nextClick();
  void B_backClick();
  void B_todayClick();
  void B_tagname_is_filenameClick();
  void B_filename_is_tagnameClick();
  void B_clipboard_is_tagnameClick();
  void B_knoplogoaanpassenClick();
  void CbB_printertaalChange();
  void B_filename2clipboardClick();
  void CB_printer2pdf_incl_extClick();
  void CB_printer2pdf_meteenopenenClick();
  void FormActivate();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* doel, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void vul_form();
  void lees_form();
  void plaats_panelen();
  // Runs a handler of the core on the dialog's state, with the controls read before and shown after.
  template <class F>
  void handel(F handler);
  PrinterinfoVenster& v_;
};

// The form, made on first use and freed when the application quits.
TKabelprinterinfo_al_form& kabelprinterinfo_al_form();
// Makes the form the screen of the print-information dialog.
void installeer_kabelprinterinfo_form();
