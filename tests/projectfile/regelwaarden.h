#pragma once
// Fields and the values the test writers of older formats put on their lines: the whole number n, the
// real n.25, TRUE on odd lines, the text "Ln" (oud_schrijver.h).
#include <QString>
#include <string>
#include <variant>

using Veld = std::variant<int*, double*, bool*, QString*>;

// Six decimals and a point, whatever the locale.
inline std::string als_tekst(double w) {
  return QString::number(w, 'f', 6).toStdString();
}

// The value of a field of that kind written on line `regel`.
inline std::string regelwaarde(const Veld& veld, int regel) {
  if (std::holds_alternative<int*>(veld)) return std::to_string(regel);
  if (std::holds_alternative<double*>(veld)) return als_tekst(regel + 0.25);
  if (std::holds_alternative<bool*>(veld)) return regel % 2 == 1 ? "true" : "false";
  return "L" + std::to_string(regel);
}

inline std::string veldwaarde(const Veld& veld) {
  if (auto p = std::get_if<int*>(&veld)) return std::to_string(**p);
  if (auto p = std::get_if<double*>(&veld)) return als_tekst(**p);
  if (auto p = std::get_if<bool*>(&veld)) return **p ? "true" : "false";
  return std::get<QString*>(veld)->toStdString();
}
