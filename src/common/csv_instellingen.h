#pragma once
// How lists are written as CSV text for spreadsheets: quotes, decimal character and field separator.
// The settings window shows and edits `csv_instellingen`; the registry keeps them between runs.
#include <QChar>
#include <QString>

struct CsvInstellingen {
  bool met_aanhalingstekens = true;              // "cvsquoates"
  int decimaal_item = 0;                         // "cvsitemindex": 0 comma, 1 point
  QString scheidingsteken = QStringLiteral("\t");  // "cvsseperator", as typed or chosen
};

extern CsvInstellingen csv_instellingen;

// The separator derived from the stored text: "tab" and "space" in any case name their character,
// any other text gives its first character.
extern QChar csv_scheidingsteken;

void laad_csv_instellingen();
void lees_csv_scheidingsteken();
void bewaar_csv_instellingen();
