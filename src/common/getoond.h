#pragma once
// A number as its field shows it and the value behind it: a field the user leaves as shown keeps the
// unrounded value (a power factor of 0.955 shown with two decimals stays 0.955).
#include <QString>

struct Getoond {
  QString tekst;
  double waarde = 0;

  // Remembers `t` as the text shown for `w` and gives it.
  const QString& toon(double w, const QString& t) {
    tekst = t;
    waarde = w;
    return tekst;
  }
  // Whether `t` is still the text shown, so that it stands for the value behind it.
  bool ongewijzigd(const QString& t) const { return !tekst.isEmpty() && t == tekst; }
};
