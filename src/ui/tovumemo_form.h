#pragma once
// The windows of the two notes pads. The text belongs to the core's pad; the window edits it and
// shows changes that code makes to it.
#include <QDialog>

class QComboBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class Notitieblok;

class Ttovumemo_form : public QDialog {
  Q_OBJECT
 public:
  explicit Ttovumemo_form(QWidget* parent = nullptr) : Ttovumemo_form(1, parent) {}
  ~Ttovumemo_form() override;

  void toon();

  QPlainTextEdit* Memo;  // Memo1 of pad 1, Memo2 of pad 2
  QFrame* P_linkermarge;
  QFrame* P_onder;
  QPushButton* B_selectall;
  QPushButton* B_close;
  QComboBox* CbB_zoek;
  QPushButton* B_zoek;
  QPushButton* B_zoeknext;
  QPushButton* B_undo;

  void B_zoekClick();
  void B_zoeknextClick();

 protected:
  Ttovumemo_form(int pad, QWidget* parent);
  bool eventFilter(QObject* doel, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool toets(QKeyEvent* e);
  void van_kern();
  void tekst_van_blok();
  void selecteer_gevonden();
  Notitieblok& blok_;
  bool bezig_ = false;
};

class Ttovumemo2_form : public Ttovumemo_form {
  Q_OBJECT
 public:
  explicit Ttovumemo2_form(QWidget* parent = nullptr) : Ttovumemo_form(2, parent) {}
};
