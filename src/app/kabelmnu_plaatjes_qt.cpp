#include "app/kabelmnu_plaatjes_qt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor inkt(0x33, 0x44, 0x66);
const QColor accent(0x87, 0x90, 0xF1);
const QColor papier(0xFB, 0xFB, 0xF4);

QPixmap leeg(int b, int h) {
  QPixmap p(b, h);
  p.fill(Qt::transparent);
  return p;
}

void blad(QPainter& p, const QRectF& r) {
  QPainterPath pad;
  const double hoek = r.width() * 0.3;
  pad.moveTo(r.topLeft());
  pad.lineTo(r.right() - hoek, r.top());
  pad.lineTo(r.right(), r.top() + hoek);
  pad.lineTo(r.bottomRight());
  pad.lineTo(r.bottomLeft());
  pad.closeSubpath();
  p.setBrush(papier);
  p.drawPath(pad);
}

void schijf(QPainter& p, const QRectF& r) {
  p.setBrush(accent);
  p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
  p.setBrush(papier);
  p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.08, r.width() * 0.6, r.height() * 0.35));
  p.setBrush(inkt);
  p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.6, r.width() * 0.5, r.height() * 0.32));
}

}  // namespace

QIcon teken_glyph(Glyph g, int px) {
  QPixmap beeld = leeg(px, px);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(inkt, std::max(1.0, px / 16.0)));
  const double s = px;
  switch (g) {
    case Glyph::nieuw:
      blad(p, QRectF(s * 0.22, s * 0.1, s * 0.56, s * 0.8));
      p.setPen(QPen(accent, s / 10));
      p.drawLine(QPointF(s * 0.38, s * 0.55), QPointF(s * 0.62, s * 0.55));
      p.drawLine(QPointF(s * 0.5, s * 0.43), QPointF(s * 0.5, s * 0.67));
      break;
    case Glyph::recent:
      p.setBrush(papier);
      p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
      p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.5, s * 0.25));
      p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.68, s * 0.6));
      break;
    case Glyph::openen: {
      p.setBrush(QColor(0xF2, 0xC9, 0x4C));
      QPolygonF map;
      map << QPointF(s * 0.08, s * 0.3) << QPointF(s * 0.38, s * 0.3) << QPointF(s * 0.45, s * 0.38)
          << QPointF(s * 0.9, s * 0.38) << QPointF(s * 0.9, s * 0.82) << QPointF(s * 0.08, s * 0.82);
      p.drawPolygon(map);
      break;
    }
    case Glyph::opslaan:
      schijf(p, QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
      break;
    case Glyph::opslaan_als:
      schijf(p, QRectF(s * 0.08, s * 0.2, s * 0.6, s * 0.6));
      p.setPen(QPen(QColor(0xC0, 0x40, 0x30), s / 9, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(s * 0.55, s * 0.9), QPointF(s * 0.92, s * 0.45));
      break;
    case Glyph::afdrukken:
      p.setBrush(papier);
      p.drawRect(QRectF(s * 0.28, s * 0.1, s * 0.44, s * 0.3));
      p.setBrush(accent);
      p.drawRoundedRect(QRectF(s * 0.1, s * 0.38, s * 0.8, s * 0.32), s * 0.05, s * 0.05);
      p.setBrush(papier);
      p.drawRect(QRectF(s * 0.28, s * 0.6, s * 0.44, s * 0.3));
      break;
  }
  return QIcon(beeld);
}

QBrush kleurverloop(int hoogte) {
  QLinearGradient verloop(0, 0, 0, hoogte);
  verloop.setColorAt(0, QColor(0xC8, 0xC8, 0xC8));
  verloop.setColorAt(1, Qt::white);
  return QBrush(verloop);
}

QPixmap teken_gereedschap(Gereedschap g, int breedte, int hoogte) {
  QPixmap beeld = leeg(breedte, hoogte);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(inkt, std::max(1.0, breedte / 50.0)));
  const double b = breedte, h = hoogte;
  switch (g) {
    case Gereedschap::notitie: {
      // Two pads, one behind the other.
      p.setBrush(QColor(0xFF, 0xF5, 0x9D));
      p.drawRect(QRectF(b * 0.3, h * 0.08, b * 0.55, h * 0.72));
      p.drawRect(QRectF(b * 0.15, h * 0.18, b * 0.55, h * 0.74));
      p.setPen(QPen(accent, std::max(1.0, b / 60)));
      for (int r = 0; r < 5; ++r) {
        const double y = h * (0.35 + r * 0.11);
        p.drawLine(QPointF(b * 0.22, y), QPointF(b * 0.63, y));
      }
      break;
    }
    case Gereedschap::ventilatie: {
      p.setBrush(QColor(0xE6, 0xE9, 0xF2));
      p.drawRoundedRect(QRectF(b * 0.1, h * 0.08, b * 0.8, h * 0.84), b * 0.06, b * 0.06);
      const QPointF m(b * 0.5, h * 0.5);
      const double r = std::min(b, h) * 0.32;
      p.setBrush(accent);
      for (int i = 0; i < 4; ++i) {
        QPainterPath blad;
        const double hoek = i * M_PI / 2;
        blad.moveTo(m);
        blad.quadTo(m + QPointF(std::cos(hoek) * r, std::sin(hoek) * r),
                    m + QPointF(std::cos(hoek + 0.9) * r, std::sin(hoek + 0.9) * r));
        blad.closeSubpath();
        p.drawPath(blad);
      }
      p.setBrush(inkt);
      p.drawEllipse(m, r * 0.15, r * 0.15);
      break;
    }
    case Gereedschap::omrekentool: {
      QFont letter = p.font();
      letter.setPixelSize(std::max(8, static_cast<int>(h * 0.22)));
      letter.setBold(true);
      p.setFont(letter);
      p.setBrush(QColor(0xE6, 0xE9, 0xF2));
      p.drawRoundedRect(QRectF(b * 0.06, h * 0.1, b * 0.88, h * 0.8), b * 0.06, b * 0.06);
      p.drawText(QRectF(b * 0.06, h * 0.12, b * 0.88, h * 0.3), Qt::AlignCenter, QStringLiteral("kW"));
      p.drawText(QRectF(b * 0.06, h * 0.58, b * 0.88, h * 0.3), Qt::AlignCenter, QStringLiteral("kVA  I"));
      p.setPen(QPen(accent, std::max(1.0, b / 30)));
      p.drawLine(QPointF(b * 0.3, h * 0.5), QPointF(b * 0.7, h * 0.5));
      p.drawLine(QPointF(b * 0.6, h * 0.43), QPointF(b * 0.7, h * 0.5));
      p.drawLine(QPointF(b * 0.6, h * 0.57), QPointF(b * 0.7, h * 0.5));
      break;
    }
    case Gereedschap::rekenmachine: {
      p.setBrush(QColor(0x5A, 0x63, 0x78));
      p.drawRoundedRect(QRectF(b * 0.1, h * 0.05, b * 0.8, h * 0.9), b * 0.08, b * 0.08);
      p.setBrush(QColor(0xD8, 0xF0, 0xD8));
      p.drawRect(QRectF(b * 0.2, h * 0.12, b * 0.6, h * 0.18));
      p.setBrush(papier);
      for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k)
          p.drawRect(QRectF(b * (0.2 + k * 0.21), h * (0.37 + r * 0.14), b * 0.16, h * 0.1));
      break;
    }
  }
  return beeld;
}
