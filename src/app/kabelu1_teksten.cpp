#include "app/kabelu1_teksten.h"

#include "common/woorden.h"
#include "texts/constructieteksten.h"
#include "texts/legwijzeteksten.h"
#include "texts/schermteksten.h"

void registreer_kabelu1_tekstbouwers() {
  registreer_tekstbouwer(QStringLiteral("afscherming"),
                         [](const QString& a) { return geef_afscherming_tekst(a.toInt()); });
  registreer_tekstbouwer(QStringLiteral("legwijze"),
                         [](const QString& a) { return geef_legwijze_tekst(a.toInt(), 2, true); });
  registreer_tekstbouwer(QStringLiteral("groepering"),
                         [](const QString& a) { return geef_groepering_tekst(a.toInt()); });
  registreer_tekstbouwer(QStringLiteral("zon"),
                         [](const QString& a) { return geef_zon_tekst(a.toInt(), true); });
  registreer_tekstbouwer(QStringLiteral("vast"),
                         [](const QString& a) { return geef_vast_tekst(a.toInt(), false); });
  registreer_tekstbouwer(QStringLiteral("mbt"), [](const QString&) { return geef_mbt(); });
}
