#pragma once
// Access to the time-current characteristic files of the protective devices. The files are plain
// text in the program's Protectiontypes folder; each is read once per run of the program and kept in
// memory as lines of numbers, since the sizing asks for the same curves many times per calculation.
#include <QString>
#include <memory>
#include <vector>

// One characteristic file: its non-empty lines, each as the numbers on it.
struct KarakteristiekBestand {
  std::shared_ptr<const std::vector<std::vector<double>>> regels;
  QString pad;

  int aantal_regels() const { return regels ? static_cast<int>(regels->size()) : 0; }
  const std::vector<double>& regel(int i) const { return (*regels)[static_cast<size_t>(i)]; }
};

// Opens the file named by the catalogue (relative to the Protectiontypes folder). False when the name
// would leave that folder or the file cannot be read; the reason is shown to the user.
bool open_karakteristiek_bestand(KarakteristiekBestand& bestand, const QString& bestandsnaam, int aanroep_nr);

// Whether the file (relative to the Protectiontypes folder) exists; asked once per file like the reading.
bool karakteristiek_bestand_bestaat(const QString& naam);

// Forgets every file read, so that the next request reads it again.
void wis_karakteristiek_bestanden();
