#include "qt_vormgeving.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "common/opstartgeheugen.h"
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

namespace {
Voorwerk& lettertypen_voorwerk() {
  static Voorwerk werk;
  return werk;
}
}  // namespace

void bereid_lettertypen_voor() {
  lettertypen_voorwerk().start([] { FcInit(); });
}

void wacht_op_lettertypen() {
  lettertypen_voorwerk().wacht();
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

// An icon theme, a right-to-left layout or another style may give other pictures: those go the long way.
bool eigen_plaatjes(const QStyle* stijl, bool rechts_naar_links) {
  return QIcon::themeName().isEmpty() && !rechts_naar_links && is_eigen_stijl(stijl);
}

// A picture read as `formaat` outright: a reader left to find the format itself loads every image plugin
// first, and the start-up has no use for them.
QImage lees_als(const QString& pad, const char* formaat) {
  QImageReader lezer(pad, formaat);
  lezer.setAutoDetectImageFormat(false);
  return lezer.read();
}

// Where the common style keeps its own pictures.
QString stijlpad(const QString& bestand) {
  return QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + bestand;
}

// One of the common style's own pictures.
QImage stijlbeeld(const QString& bestand) {
  return lees_als(stijlpad(bestand), "png");
}

// A value as Qt's cache keys write it: byte by byte in memory order, the low digit first.
template <typename T>
void voeg_hex_toe(QString& s, T waarde) {
  static constexpr char cijfers[] = "0123456789abcdef";
  const auto* b = reinterpret_cast<const unsigned char*>(&waarde);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    s += QLatin1Char(cijfers[b[i] & 0xf]);
    s += QLatin1Char(cijfers[b[i] >> 4]);
  }
}

}  // namespace

QPixmap lees_plaatje(const QString& pad) {
  // The formats Qt reads itself, without a plugin.
  for (const char* formaat : {"png", "bmp"})
    if (pad.endsWith(QLatin1Char('.') + QLatin1String(formaat), Qt::CaseInsensitive)) {
      QImage beeld = lees_als(pad, formaat);
      if (!beeld.isNull()) return QPixmap::fromImage(std::move(beeld));
    }
  // Anything else, or a file that is not what its name says, is read the usual way.
  return QPixmap(pad);
}

QPixmap stijlplaatje(const QWidget* w, QStyle::StandardPixmap soort, int px) {
  QStyle* stijl = w ? w->style() : QApplication::style();
  const QString bestand = stijlbestand(soort);
  if (bestand.isEmpty() || !eigen_plaatjes(stijl, QGuiApplication::isRightToLeft()))
    return stijl->standardIcon(soort, nullptr, w).pixmap(px);
  // The icon picks the smallest size that covers the request (else the largest) and scales it smoothly.
  int maat = 128;
  for (int m : {16, 32, 128})
    if (m >= px) {
      maat = m;
      break;
    }
  const QImage beeld = stijlbeeld(QStringLiteral("%1-%2.png").arg(bestand).arg(maat));
  if (beeld.isNull()) return stijl->standardIcon(soort, nullptr, w).pixmap(px);
  QPixmap uit = QPixmap::fromImage(beeld);
  QSize doel = uit.size();
  if (doel.width() > px || doel.height() > px) doel.scale(px, px, Qt::KeepAspectRatio);
  if (uit.size() != doel) uit = uit.scaled(doel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return uit;
}

QIcon stijlicoon(const QStyle* stijl, QStyle::StandardPixmap soort, const QStyleOption* optie) {
  // The extension buttons of the menu bar and the tool bars: every menu bar asks for its picture when made.
  struct Icoon {
    QStyle::StandardPixmap soort;
    const char* naam;
    int maten[3];
  };
  static constexpr Icoon icoons[] = {{QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h-%1.png", {8, 16, 32}},
                                     {QStyle::SP_ToolBarVerticalExtensionButton, "toolbar-ext-v-%1.png", {5, 10, 20}}};
  const auto* i = std::find_if(std::begin(icoons), std::end(icoons), [soort](const Icoon& c) { return c.soort == soort; });
  const Qt::LayoutDirection richting = optie ? optie->direction : QGuiApplication::layoutDirection();
  if (i == std::end(icoons) || !eigen_plaatjes(stijl, richting == Qt::RightToLeft)) return QIcon();
  QIcon icoon;
  for (int maat : i->maten) {
    const QImage beeld = stijlbeeld(QString::fromLatin1(i->naam).arg(maat));
    if (beeld.isNull()) return QIcon();
    icoon.addPixmap(QPixmap::fromImage(beeld));
  }
  return icoon;
}

QString pixmapsleutel(const QString& pad) {
  const QFileInfo info(pad);
  QString sleutel = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
  voeg_hex_toe(sleutel, static_cast<uint>(info.lastModified().toSecsSinceEpoch()));
  voeg_hex_toe(sleutel, static_cast<quint64>(info.size()));
  voeg_hex_toe(sleutel, 0u);  // a pixmap, not a bitmap
  return sleutel;
}

void bereid_stijlplaatjes_voor() {
  const QString bestand = QStringLiteral("fusion_groupbox.png");
  const QString sleutel = pixmapsleutel(stijlpad(bestand));
  QPixmap plaatje;
  if (QPixmapCache::find(sleutel, &plaatje)) return;
  const QImage beeld = stijlbeeld(bestand);
  if (!beeld.isNull()) QPixmapCache::insert(sleutel, QPixmap::fromImage(beeld));
}
