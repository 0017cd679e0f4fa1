#pragma once
// The selection list window: the entries, a description of the current one, type-ahead and a
// search row. Its logic lives in the core; this window shows the core's state and passes on keys.
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
struct LijstVenster;

class Ttovulistbox_form : public QDialog {
  Q_OBJECT
 public:
  explicit Ttovulistbox_form(QWidget* parent = nullptr);

  // Shows the prepared list modally; returns 1 (chosen) or 2 (cancelled).
  int toon(LijstVenster& v);

  QFrame* P_top;
  QLabel* Label1;
  QFrame* P_left;
  QFrame* P_right;
  QFrame* Panel1;
  QListWidget* ListBox1;
  QFrame* P_bottom;
  QPushButton* B_zoek;
  QComboBox* CbB_zoek;
  QPushButton* B_zoeknext;
  QFrame* P_bottombottom;
  QPushButton* B_close;
  QPushButton* B_cancel;

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;
  void reject() override {}  // Escape has no function here
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void naar_kern();
  void van_kern();
  void B_zoekClick();
  void B_zoeknextClick();
  bool bezig_ = false;
};
