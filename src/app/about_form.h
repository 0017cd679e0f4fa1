#pragma once
// The About box: release, company, program text, operating system and memory, and on request the
// conditions of use below the buttons.
#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tabout_AL_form : public QDialog {
  Q_OBJECT
 public:
  explicit Tabout_AL_form(QWidget* parent = nullptr);

  QLabel *Image1, *Image2;
  QFrame* Panel1;
  QLabel *L_programsoort, *L_Version, *L_Copyright, *L_windows_versie, *L_RAM;
  QLabel *L_gebruiker, *L_company;
  QFrame* Panel2;
  QPushButton *B_close, *B_copyright, *B_kleur;
  QPlainTextEdit* Memo1;

  // Fills the texts and the caption of B_close; the caller shows the box.
  void vul(bool bij_start);
  void B_copyrightClick();
  void B_kleurClick();
};

// The one instance (made on first use when the start-up has not made it).
Tabout_AL_form& about_AL_form();
// Fills the box and shows it modally: at start-up (Proceed) or from the Help menu (Close).
void toon_about(bool bij_start);
