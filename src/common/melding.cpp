#include "melding.h"

#include "instellingen.h"
#include "presenter.h"

int toon_melding(const MeldingArgs& args) {
  const int taal = (taal_index >= 0 && taal_index < aantal_talen) ? taal_index : 1;
  MeldingArgs klaar = args;
  if (klaar.knop[0][0].trimmed().isEmpty()) klaar.knop[0][0] = QStringLiteral("&OK");
  return presenter().melding(klaar, taal);
}

int toon_melding(int soort, const QString& onderwerp, const QString& nl1, const QString& nl2,
                 const QString& en1, const QString& en2, const QString& de1, const QString& de2,
                 const QString& knop1, const QString& knop2, const QString& knop3, int focus) {
  MeldingArgs a;
  a.soort = soort;
  a.onderwerp = onderwerp;
  a.tekst[0] = {nl1, nl2};
  a.tekst[1] = {en1, en2};
  a.tekst[2] = {de1, de2};
  a.knop[0] = {knop1, knop2, knop3};
  a.focus = focus;
  return toon_melding(a);
}
