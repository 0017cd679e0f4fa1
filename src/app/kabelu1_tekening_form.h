#pragma once
// The small drawing of the calculated cable's cross-section in the result group: the conductors in
// their colours, round in a multi-core cable (with its filling and screen) or as single cores, in a
// bundle or laid flat on their support. Painted to the control's size, so it stays sharp at any zoom.
#include <QWidget>
#include <functional>

#include "app/rekenweergave.h"

class Kabeldoorsnedetekening : public QWidget {
 public:
  explicit Kabeldoorsnedetekening(QWidget* ouder);
  void zet(const Kabeltekening& tekening);
  const Kabeltekening& tekening() const { return tekening_; }
  // A press on the drawing (the cable-data dialog).
  std::function<void()> bij_klik;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Kabeltekening tekening_;
};
