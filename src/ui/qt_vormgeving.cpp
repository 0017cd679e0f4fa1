#include "qt_vormgeving.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

#include "common/schermmaat.h"

QString qt_lettertype(const QString& naam) {
  const QString n = naam.trimmed().toLower();
  if (n == QLatin1String("arial") || n == QLatin1String("microsoft sans serif") ||
      n == QLatin1String("tahoma") || n == QLatin1String("ms sans serif"))
    return QStringLiteral("Liberation Sans");
  if (n == QLatin1String("courier new") || n == QLatin1String("courier") ||
      n == QLatin1String("lucida console"))
    return QStringLiteral("Liberation Mono");
  if (n == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
  if (n.isEmpty()) return QStringLiteral("Liberation Mono");
  return naam;
}

QFont qt_font(const QString& naam, int punten, bool vet) {
  QFont f(qt_lettertype(naam));
  f.setPointSize(punten);
  f.setBold(vet);
  return f;
}

QColor qt_kleur(int kleur) {
  return QColor(kleur & 0xFF, (kleur >> 8) & 0xFF, (kleur >> 16) & 0xFF);
}

void zet_achtergrond(QWidget* w, int kleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, qt_kleur(kleur));
  p.setColor(QPalette::Base, qt_kleur(kleur));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void plaats(QWidget* w, int links, int boven, int breedte, int hoogte) {
  w->setGeometry(schaal(links), schaal(boven), schaal(breedte), schaal(hoogte));
}

void zet_helptag(QWidget* w, const QString& tag) {
  w->setProperty("helptag", tag);
}

namespace {

// The file names of the pictures the common style draws from its resources when no icon theme is set.
QString stijlbestand(QStyle::StandardPixmap soort) {
  switch (soort) {
    case QStyle::SP_ArrowBack:
      return QStringLiteral("left");
    case QStyle::SP_DialogSaveButton:
      return QStringLiteral("standardbutton-save");
    case QStyle::SP_FileDialogDetailedView:
      return QStringLiteral("viewdetailed");
    default:
      return QString();
  }
}

bool is_eigen_stijl(const QStyle* stijl) {
  if (const auto* proxy = qobject_cast<const QProxyStyle*>(stijl)) stijl = proxy->baseStyle();
  const QString naam = stijl ? stijl->name().toLower() : QString();
  return naam == QLatin1String("fusion");
}

}  // namespace

QPixmap stijlplaatje(const QWidget* w, QStyle::StandardPixmap soort, int px) {
  QStyle* stijl = w ? w->style() : QApplication::style();
  const QString bestand = stijlbestand(soort);
  // An icon theme, a right-to-left layout or another style may give other pictures: those go the long way.
  if (bestand.isEmpty() || !QIcon::themeName().isEmpty() || QGuiApplication::isRightToLeft() || !is_eigen_stijl(stijl))
    return stijl->standardIcon(soort, nullptr, w).pixmap(px);
  // The icon picks the smallest size that covers the request (else the largest) and scales it smoothly.
  int maat = 128;
  for (int m : {16, 32, 128})
    if (m >= px) {
      maat = m;
      break;
    }
  QImageReader lezer(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(bestand).arg(maat),
                     "png");
  lezer.setAutoDetectImageFormat(false);
  const QImage beeld = lezer.read();
  if (beeld.isNull()) return stijl->standardIcon(soort, nullptr, w).pixmap(px);
  QPixmap uit = QPixmap::fromImage(beeld);
  QSize doel = uit.size();
  if (doel.width() > px || doel.height() > px) doel.scale(px, px, Qt::KeepAspectRatio);
  if (uit.size() != doel) uit = uit.scaled(doel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return uit;
}
