#include "app/kabelu1_meldhulp.h"

#include "common/woorden.h"
#include "help/helpinfo.h"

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

void zet_helpcontext(const QString& tag, std::initializer_list<const char*> plaatjes,
                     std::initializer_list<ZieOokTopic> zie_ook) {
  wis_helpinfo();
  helpinfo.item_tag = tag;
  int n = 1;
  for (const char* p : plaatjes) helpinfo.image_filenaam[n++] = QString::fromUtf8(p);
  n = 1;
  for (const ZieOokTopic& z : zie_ook) {
    helpinfo.zie_ook[n].link = QString::fromUtf8(z.link);
    helpinfo.zie_ook[n].visible =
        kies_taal(QString::fromUtf8(z.nl), QString::fromUtf8(z.en), QString::fromUtf8(z.de));
    ++n;
  }
}
