#include "dialogs/protection/userveiligheid.h"

#include "common/melding.h"

// The editor itself is not part of the program yet: the user is told so instead of a button that
// does nothing.
bool edit_userveiligheid(int, bool) {
  toon_melding(
      melding_info, QString(),
      QStringLiteral("De editor van de eigen karakteristieken is in deze versie nog niet beschikbaar."),
      QString(), QStringLiteral("The editor of own characteristics is not available in this version yet."),
      QString(),
      QStringLiteral("Der Editor der eigenen Charakteristiken ist in dieser Version noch nicht verfügbar."),
      QString());
  return false;
}
