#include "app/kabelu1_meldhulp.h"

int meld(int soort, const Drietalig& t, const QString& knop1, const QString& knop2, const QString& knop3,
         int focus) {
  return toon_melding(soort, QString(), t.nl1, t.nl2, t.en1, t.en2, t.de1, t.de2, knop1, knop2, knop3, focus);
}

int meld_tenzij_gezien(int& vlag, int soort, const Drietalig& t, int focus) {
  if (vlag != 0) return 0;
  const int antwoord =
      meld(soort, t, QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), focus);
  if (antwoord == melding_knop2) vlag = 1;
  return antwoord;
}
