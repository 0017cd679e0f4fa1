#pragma once
// The further-results form: what the calculation run computes beyond the main results, on three
// pages (cable data, energy and costs, impedances). Modeless; showing it calculates, and Enter
// anywhere in it calculates. Its result fields are written by the run only; its own handlers store
// the six economic inputs, switch pages and set the help context.
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QStackedWidget;
class QTabBar;

class TKabelu12_form : public QWidget {
 public:
  explicit TKabelu12_form(QWidget* ouder = nullptr);
  ~TKabelu12_form() override;

  // Shows the texts the run has written since the last call (all of them with `alles`).
  void toon_resultaten(bool alles);

  // The full calculation of the calculation form (its backup, checks and run).
  std::function<void()> bereken;
  // Shortcuts shared with the main window, and the main window's hints switch.
  std::function<void(int toets, Qt::KeyboardModifiers)> sneltoetsen;
  std::function<void()> hints_aanuit;

  void FormActivate();
  void TabSetClick(int tab);
  void Calculate1Click();
  void B_calculateClick();
  void B_closeClick();

  QWidget* P_knoppen;
  QPushButton *B_close, *B_calculate;
  QTabBar* TabSet;
  QStackedWidget* Notebook;
  QWidget *Page1, *Page2, *Page3;
  QMenu* PopupMenu1;
  QAction *Calculate1, *PMNU_Showhints1, *PMNU_Close1;
  // The economic inputs of the energy page.
  QLineEdit *E_prijs_per_kwh, *E_running_hours, *E_true_consumption, *E_prijsmontageuur, *E_kabelprijscorrectie,
      *E_aantaljaren;
  QLabel *Label042, *L_Ik_min3, *L_Ik_max3, *Label51, *L_rc, *Label337;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void bouw_diverse(QWidget* pagina);
  void bouw_energie(QWidget* pagina);
  void bouw_impedanties(QWidget* pagina);
  void muis_binnen(QWidget* w);
  bool bezig_ = false;  // a calculation started by this form is running
};

extern TKabelu12_form* kabelu12_form;
// The further results, made over the main window when first asked for.
TKabelu12_form& maak_kabelu12_form();
