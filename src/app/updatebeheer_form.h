#pragma once
// The update manager: the version on offer beside the installed one, what is new in it, the download
// of its setup to a file of the user's choice, and whether updates are announced at start.
#include <functional>

#include "app/formhulp_qt.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class HelpBijBinnenkomst;

class TMenu_updatebeheer_al_form : public HelpDialoog {
 public:
  explicit TMenu_updatebeheer_al_form(QWidget* parent = nullptr);

  QLabel* L_huidigeversie1;
  QLabel* L_huidigeversie2;
  QLabel* L_uwversie1;
  QLabel* L_uwversie2;
  QWidget* Panel1;  // separator
  QLabel* L_nieuwindezeupdate1;
  QLabel* L_nieuwindezeupdate2;
  QCheckBox* CB_updatemelden;
  QCheckBox* CB_viaproxy;
  QProgressBar* ProgressBar1;
  QLabel* L_update;
  QLabel* L_update2;
  QPushButton* B_update;
  QPushButton* B_close;
  QFileDialog* SaveDialog1 = nullptr;  // made at the first download

  // Fetches the version list and fills the form.
  void opvragen_online_versie();

  void B_updateClick();
  void CB_viaproxyClick();
  void CB_updatemeldenClick();

  // Closes the program the way the user would, so that unsaved work is asked about first.
  std::function<void()> sluit_programma;

  void reject() override;

 private:
  HelpBijBinnenkomst* help_;
  bool downloadt_ = false;  // a setup is coming in
  bool annuleren_ = false;  // the user asked to stop it
};

// The one update manager, made on first use.
TMenu_updatebeheer_al_form& Menu_updatebeheer_al_form();

// The main window's "Update management": fills the form, places it at 100, 100 and shows it modally.
void toon_updatebeheer();
