#include "csv_instellingen.h"

#include "instellingen.h"
#include "register.h"
#include "woorden.h"

CsvInstellingen csv_instellingen;
QChar csv_scheidingsteken = QLatin1Char('\t');

namespace {
const QString naam_quotes = QStringLiteral("cvsquoates");
const QString naam_item = QStringLiteral("cvsitemindex");
const QString naam_scheiding = QStringLiteral("cvsseperator");
}  // namespace

void laad_csv_instellingen() {
  const QString quotes = lees_registry_string(registersleutel, naam_quotes);
  csv_instellingen.met_aanhalingstekens = quotes.isEmpty() || quotes == QStringLiteral("true");

  // A stored item that is no 0 or 1 is taken as absent: the radio group has only two items.
  bool ok = false;
  const int item = lees_registry_string(registersleutel, naam_item).toInt(&ok);
  csv_instellingen.decimaal_item = (ok && (item == 0 || item == 1)) ? item : (taal_index == 1 ? 1 : 0);

  const QString scheiding = lees_registry_string(registersleutel, naam_scheiding);
  csv_instellingen.scheidingsteken = scheiding.isEmpty() ? QStringLiteral("\t") : scheiding;

  lees_csv_scheidingsteken();
}

void lees_csv_scheidingsteken() {
  const QString t = lees_registry_string(registersleutel, naam_scheiding);
  const QString hoofd = maak_hoofdletters(t);
  // An empty text has no first character, so it counts as absent.
  if (t.isEmpty() || hoofd == QStringLiteral("TAB"))
    csv_scheidingsteken = QLatin1Char('\t');
  else if (hoofd == QStringLiteral("SPACE"))
    csv_scheidingsteken = QLatin1Char(' ');
  else
    csv_scheidingsteken = t[0];
}

void bewaar_csv_instellingen() {
  schrijf_registry_string(registersleutel, naam_quotes,
                          csv_instellingen.met_aanhalingstekens ? QStringLiteral("true") : QStringLiteral("false"));
  schrijf_registry_string(registersleutel, naam_item, QString::number(csv_instellingen.decimaal_item));
  schrijf_registry_string(registersleutel, naam_scheiding, csv_instellingen.scheidingsteken);
  lees_csv_scheidingsteken();
}
