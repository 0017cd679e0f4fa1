#include "qt_vormgeving.h"

#include <QPalette>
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
