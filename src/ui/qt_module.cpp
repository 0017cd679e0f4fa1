#include "qt_module.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer laad_module_ingang(const char* bestand, const char* ingang, const char* wat, QString& fout) {
  QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(bestand));
  const QFunctionPointer f = module.resolve(ingang);
  if (!f)
    fout = QStringLiteral("the %1 module could not be loaded: %2").arg(QLatin1String(wat), module.errorString());
  return f;
}
