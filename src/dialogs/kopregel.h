#pragma once
#include <QString>

// Catalogue headings start with "--" or "=" and cannot be chosen.
inline bool is_kopregel(const QString& omschr) {
  return omschr.startsWith(QStringLiteral("--")) || omschr.startsWith(QLatin1Char('='));
}
