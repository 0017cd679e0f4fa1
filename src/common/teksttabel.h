#pragma once
// Option texts are kept as data: one row per option code with a text per language (0 Dutch,
// 1 English, 2 German, 3 French, 4 Spanish, 5 the sixth language). A missing text is nullptr and
// reads as the empty text.
#include <QString>
#include <array>
#include <span>

using Teksten6 = std::array<const char16_t*, 6>;

struct CodeTekst {
  int code;
  Teksten6 tekst;
};

// The text of `taal` (0..5); empty for another index or a missing text.
inline QString tekst_in_taal(const Teksten6& teksten, int taal) {
  if (taal < 0 || taal >= static_cast<int>(teksten.size()) || teksten[taal] == nullptr) return QString();
  return QString::fromUtf16(teksten[taal]);
}

// The text of the current language.
QString tekst_in_taal(const Teksten6& teksten);

// The row of `code`, or nullptr.
inline const Teksten6* zoek_code(std::span<const CodeTekst> tabel, int code) {
  for (const CodeTekst& rij : tabel)
    if (rij.code == code) return &rij.tekst;
  return nullptr;
}

// The text of `code` in the current language; empty for an unknown code.
QString code_tekst(std::span<const CodeTekst> tabel, int code);
