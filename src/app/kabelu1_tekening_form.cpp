#include "app/kabelu1_tekening_form.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "common/schermmaat.h"
#include "ui/qt_vormgeving.h"

Kabeldoorsnedetekening::Kabeldoorsnedetekening(QWidget* ouder) : QWidget(ouder) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void Kabeldoorsnedetekening::zet(const Kabeltekening& tekening) {
  tekening_ = tekening;
  update();
}

void Kabeldoorsnedetekening::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && tekening_.getoond && bij_klik) bij_klik();
}

void Kabeldoorsnedetekening::paintEvent(QPaintEvent*) {
  const Kabeltekening& t = tekening_;
  if (!t.getoond) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double h = height();
  const double d = h * 0.36;  // conductor diameter
  const QPen rand(Qt::black, std::max(1.0, h / 60));
  auto geleider = [&](QPointF midden, int kleur) {
    p.setPen(rand);
    p.setBrush(qt_kleur(kleur));
    p.drawEllipse(midden, d / 2, d / 2);
  };
  int aantal = 0;
  for (int i = 1; i <= 5; ++i)
    if (t.kleur[i] >= 0) ++aantal;

  if (t.platvlak) {
    // Single cores side by side on their support.
    const double y = h * 0.4;
    double x = d * 0.7;
    for (int i = 1; i <= 5; ++i) {
      if (t.kleur[i] < 0) continue;
      geleider({x, y}, t.kleur[i]);
      x += d * 1.15;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(qt_kleur(0x808080));
    p.drawRect(QRectF(d * 0.1, y + d / 2 + h * 0.06, x - d * 0.5, h * 0.08));
    return;
  }
  // A bundle: the conductors on a circle, in a multi-core cable with its filling and screen.
  const double straal = aantal <= 1 ? 0 : d * (aantal <= 2 ? 0.55 : 0.62 + 0.06 * (aantal - 3));
  const QPointF m(h / 2, h * (t.ondersteuning ? 0.42 : 0.5));
  if (t.vulling) {
    const double buiten = straal + d * 0.62;
    if (t.afscherming) {
      p.setPen(QPen(qt_kleur(0x606060), std::max(1.5, h / 25)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(m, buiten + h / 30, buiten + h / 30);
    }
    p.setPen(rand);
    p.setBrush(qt_kleur(0xC8C8C8));
    p.drawEllipse(m, buiten, buiten);
  }
  int n = 0;
  for (int i = 1; i <= 5; ++i) {
    if (t.kleur[i] < 0) continue;
    const double hoek = -M_PI / 2 + 2 * M_PI * n / std::max(1, aantal);
    geleider({m.x() + straal * std::cos(hoek), m.y() + straal * std::sin(hoek)}, t.kleur[i]);
    ++n;
  }
  if (t.ondersteuning) {
    p.setPen(Qt::NoPen);
    p.setBrush(qt_kleur(0x808080));
    p.drawRect(QRectF(m.x() - straal - d / 2, m.y() + straal + d / 2 + h * 0.04, 2 * straal + d, h * 0.08));
  }
}

Kriteriumbalk::Kriteriumbalk(QWidget* ouder, int ontwerpbreedte)
    : QWidget(ouder), ontwerpbreedte_(std::max(9, ontwerpbreedte)) {}

void Kriteriumbalk::zet_niveau(int procent) {
  niveau_ = procent;
  update();
}

int Kriteriumbalk::balkbreedte() const {
  // 100 % fills the control less 8 design pixels; the margin scales with the control at any zoom.
  const double vol = width() * (1.0 - 8.0 / ontwerpbreedte_);
  return static_cast<int>(std::nearbyint(niveau_ * vol / 100.0));
}

void Kriteriumbalk::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), qt_kleur(0xFFFFFF));
  const int breedte = std::min(balkbreedte(), width());
  if (breedte > 0) p.fillRect(QRect(0, 0, breedte, height()), qt_kleur(kleur_));
}
