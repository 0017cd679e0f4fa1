#include "ui/zoom_qt.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/instellingen.h"
#include "common/opstart.h"
#include "common/schermmaat.h"

namespace {

struct Ontwerp {
  QRect geometrie;
  bool eigen_letter = false;
  double punten = 0;
  int pixels = 0;
};

struct ZoomForm {
  QPointer<QWidget> form;
  ZoomWijze wijze;
  QSize vast;  // fixed size of a window that has one, else invalid
};

std::vector<ZoomForm>& forms() {
  static std::vector<ZoomForm> f;
  return f;
}

// The design is kept on the widget itself, so it goes when the widget goes: its geometry, and only for a
// widget with a letter of its own, that letter's size (points, pixels). One or two properties per control,
// since a form registers hundreds of them while the program starts.
const char* const sleutel_geometrie = "ampora_zoom_geometrie";
const char* const sleutel_letter = "ampora_zoom_letter";

int rond(double x) {
  return static_cast<int>(std::nearbyint(x));
}

// The design of a widget, taken the first time the zoom meets it (a control made later starts at its own
// size then).
Ontwerp ontwerp_van(QWidget* w) {
  Ontwerp o;
  const QVariant g = w->property(sleutel_geometrie);
  if (g.isValid()) {
    o.geometrie = g.toRect();
    const QVariant l = w->property(sleutel_letter);
    o.eigen_letter = l.isValid();
    if (o.eigen_letter) {
      const QPointF maat = l.toPointF();
      o.punten = maat.x();
      o.pixels = static_cast<int>(maat.y());
    }
    return o;
  }
  o.geometrie = w->geometry();
  o.eigen_letter = w->testAttribute(Qt::WA_SetFont);
  w->setProperty(sleutel_geometrie, o.geometrie);
  if (o.eigen_letter) {
    o.punten = w->font().pointSizeF();
    o.pixels = w->font().pixelSize();
    w->setProperty(sleutel_letter, QPointF(o.punten, o.pixels));
  }
  return o;
}

QRect geschaald(const QRect& r, double f) {
  return QRect(rond(r.x() * f), rond(r.y() * f), rond(r.width() * f), rond(r.height() * f));
}

void schaal_letter(QWidget* w, const Ontwerp& o, double f) {
  if (!o.eigen_letter) return;
  QFont letter = w->font();
  if (o.punten > 0)
    letter.setPointSizeF(o.punten * f);
  else if (o.pixels > 0)
    letter.setPixelSize(std::max(1, rond(o.pixels * f)));
  w->setFont(letter);
}

}  // namespace

void zoom_form(QWidget* form, double factor) {
  const Ontwerp o = ontwerp_van(form);
  const QSize maat(rond(o.geometrie.width() * factor), rond(o.geometrie.height() * factor));
  ZoomWijze wijze = ZoomWijze::schalen;
  QSize vast;
  for (const ZoomForm& z : forms())
    if (z.form == form) wijze = z.wijze, vast = z.vast;
  if (vast.isValid())
    form->setFixedSize(rond(vast.width() * factor), rond(vast.height() * factor));
  else
    form->resize(maat);
  if (wijze == ZoomWijze::venster) return;
  schaal_letter(form, o, factor);
  for (QWidget* kind : form->findChildren<QWidget*>()) {
    if (kind->isWindow()) continue;
    const Ontwerp k = ontwerp_van(kind);
    // Controls in a layout follow the layout; only their letters scale.
    if (!kind->parentWidget() || !kind->parentWidget()->layout()) kind->setGeometry(geschaald(k.geometrie, factor));
    schaal_letter(kind, k, factor);
  }
}

void registreer_zoom_form(QWidget* form, ZoomWijze wijze) {
  if (!form) return;
  for (const ZoomForm& z : forms())
    if (z.form == form) return;
  ZoomForm z{form, wijze, QSize()};
  if (form->minimumSize() == form->maximumSize()) z.vast = form->minimumSize();
  forms().push_back(z);
  ontwerp_van(form);
  for (QWidget* kind : form->findChildren<QWidget*>()) ontwerp_van(kind);
  if (zoomstap != 0) zoom_form(form, geef_zoomfactor());
}

std::vector<std::pair<int, int>> pas_zoom_toe_op_alle_forms() {
  std::vector<std::pair<int, int>> bereik;
  const double f = geef_zoomfactor();
  auto& lijst = forms();
  lijst.erase(std::remove_if(lijst.begin(), lijst.end(), [](const ZoomForm& z) { return z.form.isNull(); }),
              lijst.end());
  for (const ZoomForm& z : lijst) {
    zoom_form(z.form, f);
    if (z.wijze == ZoomWijze::schalen) bereik.emplace_back(0, 0);
  }
  return bereik;
}

int zoom_schaal(double ontwerp_px) {
  return schaal(ontwerp_px * geef_zoomfactor());
}
