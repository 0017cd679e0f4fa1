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

// The bar of the deciding criterion: filled to the level the criterion is used, 100 % filling the
// background less 8 design pixels; a level beyond that is cut off at the background's edge.
class Kriteriumbalk : public QWidget {
 public:
  // `ontwerpbreedte`: the control's width in the design, in which the 8 pixels are counted.
  Kriteriumbalk(QWidget* ouder, int ontwerpbreedte);
  void zet_niveau(int procent);
  void zet_kleur(int kleur) { kleur_ = kleur; }
  int niveau() const { return niveau_; }
  // The bar's width at the present size [pixels].
  int balkbreedte() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int ontwerpbreedte_;
  int niveau_ = 0;
  int kleur_ = 0x808080;
};
