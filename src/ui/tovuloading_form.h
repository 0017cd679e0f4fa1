#pragma once
// The progress window: the program's name, the operation's title, a step bar and an overall bar.
// Made for one operation and freed when it ends.
#include <QWidget>

class QFrame;
class QLabel;
struct SplashVenster;

class Ttovuloading_form : public QWidget {
  Q_OBJECT
 public:
  explicit Ttovuloading_form(QWidget* parent = nullptr);
  void toon(const SplashVenster& v);

  QFrame* Panel;
  QLabel* Image1;
  QLabel* Label1;
  QLabel* L_stapnr;
  QFrame* stapbalk_achtergrond;
  QFrame* stapbalk;
  QFrame* totaalbalk_achtergrond;
  QFrame* totaalbalk;
};
