#include "qt_module.h"

#include <QCoreApplication>
#include <QLibrary>

ModuleIngang laad_module_ingang(const char* bestand, const char* ingang, const char* wat) {
  QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(bestand));
  ModuleIngang uit;
  uit.ingang = module.resolve(ingang);
  if (!uit.ingang)
    uit.fout = QStringLiteral("the %1 module could not be loaded: %2").arg(QLatin1String(wat), module.errorString());
  return uit;
}
