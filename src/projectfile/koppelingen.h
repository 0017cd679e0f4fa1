#pragma once
// TEMPORARY: routines of other parts of the program that the project file calls and that are not yet
// available to it. Their owners install them at start-up (or the calls become direct ones once the
// routines are in place). While a routine is not installed its step is left out.
#include <QString>
#include <functional>

struct ProjectbestandKoppelingen {
  // Main window: rebuild the recent-files menu.
  std::function<void(const QString& sleutel, int breedte)> vul_lastfiles_menu;
};

extern ProjectbestandKoppelingen projectbestand_koppelingen;
