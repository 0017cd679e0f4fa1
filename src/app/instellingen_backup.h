#pragma once
// The settings backup: a dated text file with the most important settings, one name line and one
// value line each, that the user can take to another computer and restore there. A restore writes
// only the values the backup list holds, each in the form its setting needs; anything else in the
// file is reported and skipped.
#include <QString>
#include <QStringList>

class TekstBestand;

// Today as yyyymmdd followed by "_backup_ampora_settings.dat" (the combined settings form:
// "_backup_kabel_settings.dat").
QString voorgestelde_backup_naam(bool gecombineerd);

// The file a chosen name stands for: its extension, if any, replaced by ".dat".
QString backup_pad(const QString& gekozen);

// Writes the name line and the stored value line of one setting.
void schrijf_registerwaarde_backup(TekstBestand& f, const QString& naam);

// Writes the backup file; false, with a message, when it could not be written whole.
bool schrijf_instellingen_backup(const QString& pad, bool gecombineerd);

struct HerstelUitkomst {
  bool geopend = false;
  int hersteld = 0;          // values written
  QStringList overgeslagen;  // "name = value" of every pair refused
};

// Reads a backup file back into the settings. The version line is not tested; a pair with an empty
// value changes nothing. Refused pairs are listed in a message.
HerstelUitkomst herstel_instellingen_backup(const QString& pad);
