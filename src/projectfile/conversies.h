#pragma once
// Conversions after loading: values whose meaning changed since an older file format or an older
// build of the program are brought up to date in every module, with notices about changed rules.
#include <QString>

// `omgezet`: the file was of an older format; `nummer`: its three-digit format number (400 for a
// format-40 file); `versietekst`: the version text of the writing program, empty for old formats.
void do_converteer_na_inladen(bool omgezet, int nummer, const QString& versietekst);

// Device-type numbers above 30 raised by `aantal` in the main device records, and, when `kolom` is
// not 0, whole numbers above 30 in that column of network-table rows 1 to 1000 (format 566).
void verschuif_veiligheidtype_volgnr(int aantal, int kolom);

// Compares two version texts "major.minor.release-build" by their numbers (build 9 before build 40);
// missing parts count as 0 and the empty text comes before every version. Negative, 0 or positive.
int vergelijk_versieteksten(const QString& a, const QString& b);
inline bool is_geschreven_voor(const QString& versietekst, const QString& versie) {
  return vergelijk_versieteksten(versietekst, versie) < 0;
}

// The steps of the writer versions (V1 to V8 for converted files, V9 for every file).
void converteer_versies_omgezet(const QString& versietekst);
void converteer_versie_afscherming(const QString& versietekst);
