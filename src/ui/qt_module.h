#pragma once
// Parts of the program that live in a module beside it (the web fetch, the printer), so that the libraries
// they need stay out of the start-up.
#include <QString>
#include <QtGlobal>

// The entry `ingang` of the module `bestand`, loaded from the program's own folder only; null when it cannot
// be loaded, with the reason in `fout` ("the <wat> module could not be loaded: ...").
QFunctionPointer laad_module_ingang(const char* bestand, const char* ingang, const char* wat, QString& fout);
