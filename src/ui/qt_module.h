#pragma once
// Parts of the program that live in a module beside it (the web fetch, the printer), so that the libraries
// they need stay out of the start-up.
#include <QString>
#include <QtGlobal>

// A module's entry as loaded: null when it could not be loaded, with the reason in `fout`
// ("the <wat> module could not be loaded: ...").
struct ModuleIngang {
  QFunctionPointer ingang = nullptr;
  QString fout;
};

// The entry `ingang` of the module `bestand`, loaded from the program's own folder only.
ModuleIngang laad_module_ingang(const char* bestand, const char* ingang, const char* wat);
