#include "help/helptekst.h"

#include "common/instellingen.h"
#include "common/woorden.h"

bool is_helpkop(const QString& regel) {
  return regel.size() > 2 && regel.startsWith(QLatin1Char('@'));
}

bool zoek_helpitem(const QStringList& regels, const QString& tag, QStringList& tekst) {
  tekst.clear();
  const QString gezocht = maak_hoofdletters(tag);
  for (qsizetype i = 0; i < regels.size(); ++i) {
    if (!is_helpkop(regels[i]) || maak_hoofdletters(regels[i].mid(1)) != gezocht) continue;
    for (qsizetype j = i + 1; j < regels.size(); ++j) {
      const QString& r = regels[j];
      if (r.isEmpty() || r.startsWith(QLatin1Char('@'))) break;
      tekst << r;
    }
    return true;
  }
  return false;
}

QStringList helptags(const QStringList& regels) {
  QStringList tags;
  for (const QString& r : regels)
    if (is_helpkop(r)) tags << r.mid(1);
  return tags;
}

QString helptekst_bestand(int taal) {
  return helpmap + QStringLiteral("/help_") + QString::number(taal) + QStringLiteral(".dat");
}

QString helpitem_scheiding() {
  return QString(74, QChar(0x2550));
}

QStringList alle_helpitems(const QStringList& regels) {
  QStringList uit;
  for (qsizetype i = 6; i < regels.size(); ++i) {
    const QString& r = regels[i];
    uit << ((r.size() > 1 && r.startsWith(QLatin1Char('@'))) ? helpitem_scheiding() : r);
  }
  return uit;
}
