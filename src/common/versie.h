#pragma once
// The program's version, its registration in the settings, the reminder when it has grown old,
// and the operating-system text of the About box.
#include <QDate>
#include <QString>

// The program's own version, compiled in: 7.6.1, build 59.
constexpr int versie_hoofd = 7;
constexpr int versie_sub = 6;
constexpr int versie_uitgave = 1;
constexpr int versie_build = 59;

// "7.6.1-59", 761 and 59 from the four parts; the version number is the decimal digits of the
// first three parts written one after the other (7, 10, 0 gives 7100).
void maak_versie_info(int hoofd, int sub, int uitgave, int build, QString& tekst, int& versie, int& build_nr);
void lees_versie_info(QString& tekst, int& versie, int& build_nr);

// Writes "version", "version_sub" and "version_datum" (today, yyyymmdd).
void zet_versie_in_registry();
void zet_versie_in_registry(const QDate& vandaag);

// Counts the starts and, once the registered version is more than 24 months old, warns on
// every 30th start.
void check_versie_ouderdom(const QString& sleutel);
void check_versie_ouderdom(const QString& sleutel, const QDate& vandaag);

// The operating system's name, kernel build, word size and processor; with "/R" only the major
// version number.
QString geef_windows_versie();
