// TEMPORARY stand-ins for the routines of engine/checks_afhankelijk.h that are not in the tree yet, so
// that the checks link and run in their tests. Weak: the real routine replaces its stand-in as soon as
// it is linked in. Delete each stand-in when its routine lands, and this file with the last.
#include <cmath>

#include "engine/checks_afhankelijk.h"
#include "invoercontrole_test_opbouw.h"

double standin_afschakelstroom_a = 100.0;

#define STANDIN __attribute__((weak))

STANDIN QString geef_locatie_omschrijving(int, int, const QString&) {
  return QString();
}

STANDIN QString geef_legwijze_tekst(int legwijze, int, bool) {
  static const char* const teksten[] = {"",
                                        "A1) in profile against a wall",
                                        "A2) in isolated wall",
                                        "B1) in open concrete/pipe",
                                        "B2) in closed braced/tray/concrete/pipe",
                                        "C) open not perforated tray",
                                        "D) in the ground",
                                        "EF) free air/on ladder/perforated"};
  return legwijze >= 1 && legwijze <= 7 ? QString::fromUtf8(teksten[legwijze]) : QString();
}

STANDIN QString geef_groepering_tekst(int configuratie) {
  return configuratie >= 1 && configuratie <= 6 ? QStringLiteral("%1) arrangement").arg(configuratie)
                                                : QString();
}

STANDIN QString geef_tegen_elkaar_tekst(lijst2 kabel) {
  static const char* const teksten[] = {"touching", "1 x diameter", "distance 12.5 cm", "distance 25 cm",
                                        "distance 50 cm"};
  const int a = kabel.onderlinge_afstand;
  return a >= 0 && a <= 4 ? QString::fromUtf8(teksten[a]) : QString();
}

STANDIN bool check_kabeltype_volgnr(int, int, const QString&, lijst2& kabel) {
  if (kabel.kabeltype_volgnr >= 1 && kabel.kabeltype_volgnr <= 2000) return true;
  toon_melding(melding_fout, QString(), QString(), QString(),
               QStringLiteral("Kabeltype number out of range."), QStringLiteral("Default will be taken."),
               QString(), QString());
  kabel.kabeltype_volgnr = kabel.kabeltype_volgnr_default;
  return false;
}

STANDIN double bereken_afschakeltijd_beveiliging(int, int, const QString&, lijst5, double, int, bool, bool,
                                                 lijst1, double, bool, const QString&, const QString&,
                                                 const QString&, int, int, bool, bool, bool, bool&) {
  return standin_afschakelstroom_a;
}

STANDIN void check_max_bedrijfstemp_tov_omgeving(int, int, const QString&, lijst2&) {}
