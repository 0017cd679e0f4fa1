#pragma once
// What the tests of the older formats share: reading a generated file with one format's reader, fields
// and the values the test writer puts on their lines, and generated files with lines replaced.
#include <QByteArray>
#include <QString>
#include <string>
#include <variant>
#include <vector>

#include "common/tekstbestand.h"
#include "oud_schrijver.h"

// Reads a file with the reader of `formaat`, without the loader around it; the refusal, if any.
inline LeesFout lees_oud(const QByteArray& inhoud, int formaat, bool proef = false) {
  RegelLezer l(decodeer_ansi(inhoud));
  l.regel();
  VeldLezer v(l, proef);
  Doelen d(proef);
  laad_versie_oud(v, d, formaat);
  return l.leesfout();
}

// A field of any kind.
using Veld = std::variant<int*, double*, bool*, QString*>;

// Six decimals and a point, whatever the locale.
inline std::string als_tekst(double w) {
  return QString::number(w, 'f', 6).toStdString();
}

// The value the writer puts on line `regel`.
inline std::string verwacht(const Veld& veld, int regel) {
  if (std::holds_alternative<int*>(veld)) return std::to_string(regel);
  if (std::holds_alternative<double*>(veld)) return als_tekst(regel + 0.25);
  if (std::holds_alternative<bool*>(veld)) return regel % 2 == 1 ? "true" : "false";
  return "L" + std::to_string(regel);
}
inline std::string gelezen(const Veld& veld) {
  if (auto p = std::get_if<int*>(&veld)) return std::to_string(**p);
  if (auto p = std::get_if<double*>(&veld)) return als_tekst(**p);
  if (auto p = std::get_if<bool*>(&veld)) return **p ? "true" : "false";
  return std::get<QString*>(veld)->toStdString();
}

// One line of a generated file replaced: line `regel` of the n-th section of that name.
struct Wijziging {
  const char* sectie;
  int n;
  int regel;
  const char* tekst;
};
// A conversion case: the file of `formaat` with lines replaced, and what the field then holds.
struct Omzetting {
  int formaat;
  std::vector<Wijziging> regels;
  Veld veld;
  const char* verwacht;  // nullptr: the value the field held before the load
};

inline QByteArray met_wijzigingen(const OudBestand& b, const std::vector<Wijziging>& w) {
  QByteArray uit = b.inhoud;
  for (const Wijziging& x : w) {
    const int regel = b.begin(x.sectie, x.n) + x.regel - 1;
    qsizetype begin = 0;
    for (int i = 1; i < regel; ++i) begin = uit.indexOf('\n', begin) + 1;
    uit.replace(begin, uit.indexOf('\r', begin) - begin, x.tekst);
  }
  return uit;
}
