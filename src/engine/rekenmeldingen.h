#pragma once
// Small helpers the sizing core uses for its messages and result texts.
#include <QString>

#include "common/instellingen.h"

// The text of the current language; languages without their own text take the English one.
inline QString kies_taal(const QString& nl, const QString& en, const QString& de) {
  if (taal_index == 0) return nl;
  if (taal_index == 2) return de;
  return en;
}

// The text of the current language for Dutch, English and German only; empty otherwise.
inline QString kies_taal_of_leeg(const QString& nl, const QString& en, const QString& de) {
  if (taal_index == 0) return nl;
  if (taal_index == 1) return en;
  if (taal_index == 2) return de;
  return QString();
}

inline QString geheel(int n) {
  return QString::number(n);
}
