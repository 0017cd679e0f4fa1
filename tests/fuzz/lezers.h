#pragma once
// The readers of the program, each as one entry the fuzz targets run: which file of the data folder the
// input stands in for, and how the program reads it. A new reader gets an entry here and is fuzzed by
// the next run of scripts/fuzz.sh.
#include <QByteArray>
#include <QString>
#include <vector>

struct FuzzLezer {
  const char* naam;      // the target is fuzz_<naam>
  const char* bestand;   // the input is written here, relative to the program folder
  void (*lees)(const QString& pad);
  // Files of the data folder that seed the corpus (relative to the data folder).
  std::vector<const char*> zaden;
  // The largest input, when the reader's files are larger than libFuzzer's default of 1 MB.
  int grootste_invoer = 0;
};

const std::vector<FuzzLezer>& fuzz_lezers();
const FuzzLezer* zoek_fuzz_lezer(const char* naam);

// Extra seeds a reader's corpus gets besides the data files (a saved project for the project file).
std::vector<std::pair<QString, QByteArray>> extra_zaden(const FuzzLezer& lezer);
