#pragma once
// The help window and its related-topics picker. They show the state of the help module
// (help/tovuhelp.h) and pass every click back to it.
#include <QDialog>
#include <array>
#include <functional>

#include "help/tovuhelp.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class Ttovuhelpzieook_form : public QDialog {
  Q_OBJECT
 public:
  explicit Ttovuhelpzieook_form(QWidget* parent = nullptr);
  // Shows the list modally; the chosen line or -1.
  int kies();

  QFrame *Panel1, *Panel2, *Panel3, *Panel4;
  QListWidget* ListBox1;

  // A line of the list chosen by click, Enter or the arrow keys closes the picker with it.
  void ListBox1Click(int regel);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  int gekozen_ = -1;
  bool toets_beweging_ = false;
};

class Ttovuhelp_form : public QDialog, public HelpWeergave {
  Q_OBJECT
 public:
  explicit Ttovuhelp_form(QWidget* parent = nullptr);
  ~Ttovuhelp_form() override;

  // HelpWeergave
  void toon_modaal() override;
  void bijwerken() override;
  int kies_zie_ook() override;
  QSize schermgrootte() override;
  int zie_ook_knop_boven() override;
  int toon_infotekst() override;

  // The texts of both help windows in the language (0 Dutch, 1 English, 2 German).
  void zet_schermteksten(int taal);

  QFrame *P_top, *P_left, *P_kantlijnmarge, *P_panel_image, *P_bottom;
  QPlainTextEdit* Memo1;
  std::array<QLabel*, help_max_plaatjes + 1> Image{};  // [1..6]
  QPushButton *B_terug, *B_zie_ook, *B_close, *B_zoek, *B_zoeknext, *B_alles, *B_Abbreviations;
  QComboBox *CbB_zoek, *CbB_font;
  QWidget* SPIN_fontsize;
  QToolButton *SPIN_omhoog, *SPIN_omlaag;
  QLabel *L_fontsize, *L_terinfo_klikken_op_plaatjes;
  Ttovuhelpzieook_form* zieook;

  void B_closeClick();
  void B_zie_ookClick();
  void B_AbbreviationsClick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void na_actie();  // shows the state after a handler of the help module ran
  void schik_onderbalk();
  bool bezig_ = false;  // the form is being filled from the state
};

// The help window for the core until it exists: makes it with `maak` on first use and hands over.
class UitgesteldeHelpWeergave : public HelpWeergave {
 public:
  explicit UitgesteldeHelpWeergave(std::function<Ttovuhelp_form&()> maak) : maak_(std::move(maak)) {}
  void toon_modaal() override { maak_().toon_modaal(); }
  void bijwerken() override { maak_().bijwerken(); }
  int kies_zie_ook() override { return maak_().kies_zie_ook(); }
  QSize schermgrootte() override { return maak_().schermgrootte(); }
  int zie_ook_knop_boven() override { return maak_().zie_ook_knop_boven(); }
  int toon_infotekst() override { return maak_().toon_infotekst(); }

 private:
  std::function<Ttovuhelp_form&()> maak_;
};

// Mouse entry on a control with a help tag sets the help context; F1 in any window but the help
// window opens the help. Installed once on the application.
void installeer_helphaak();
