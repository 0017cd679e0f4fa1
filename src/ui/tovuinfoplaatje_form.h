#pragma once
// The picture viewer: an information picture sized to the screen, with an OK button below.
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

class Ttovuinfoplaatje_form : public QWidget {
  Q_OBJECT
 public:
  explicit Ttovuinfoplaatje_form(QWidget* parent = nullptr);
  // Shows the picture modeless; false when the file holds no picture.
  bool toon(const QString& titel, const QString& bestand, bool half_scherm);

  QLabel* Image1;
  QFrame* Panel1;
  QPushButton* B_close;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};
