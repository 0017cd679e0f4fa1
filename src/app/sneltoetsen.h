#pragma once
// The shortcut keys the main window, the calculation form and the further-results form share.
#include <Qt>

enum class Sneltoets {
  geen,
  notitieblok1,
  notitieblok2,
  afsluiten,
  berekeningsform,
  hints,
  opslaan_als,
  grafiek,
  openen,
  afdrukken,
  opslaan
};

// The command of a key with its shift state compared as a whole (Ctrl alone, Alt alone); letters and digits
// of the main keyboard. Ctrl+C and Ctrl+K do nothing while the calculation form is the screen on show.
Sneltoets bepaal_sneltoets(int toets, Qt::KeyboardModifiers shift);
