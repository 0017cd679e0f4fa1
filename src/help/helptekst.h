#pragma once
// The help text files: help_<language>.dat in the help folder, one item per header line "@tag"
// followed by its text up to the first empty line or the next line that begins with "@".
#include <QString>
#include <QStringList>

// True when `regel` is a header: longer than two characters and beginning with "@".
bool is_helpkop(const QString& regel);

// The text lines of the first item whose tag equals `tag` without regard to case; false when no
// header matches. A header on the file's last line is an item without text.
bool zoek_helpitem(const QStringList& regels, const QString& tag, QStringList& tekst);

// Every tag of the file, in file order, as written.
QStringList helptags(const QStringList& regels);

// help_<taal>.dat in the help folder.
QString helptekst_bestand(int taal);

// The lines of the all-items view: the file from its seventh line on, each line longer than one
// character that begins with "@" replaced by a rule.
QStringList alle_helpitems(const QStringList& regels);
QString helpitem_scheiding();  // the rule of 74 "═"
