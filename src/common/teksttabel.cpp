#include "common/teksttabel.h"

#include "common/instellingen.h"

QString tekst_in_taal(const Teksten6& teksten) {
  return tekst_in_taal(teksten, taal_index);
}

QString code_tekst(std::span<const CodeTekst> tabel, int code) {
  const Teksten6* rij = zoek_code(tabel, code);
  return rij ? tekst_in_taal(*rij) : QString();
}
