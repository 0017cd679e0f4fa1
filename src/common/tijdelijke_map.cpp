#include "tijdelijke_map.h"

#include <QDir>
#include <QTemporaryDir>

QString geef_tijdelijke_map() {
  static QTemporaryDir map(QDir::tempPath() + QStringLiteral("/Ampora-XXXXXX"));
  return map.isValid() ? map.path() : QString();
}
