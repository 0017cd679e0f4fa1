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

// k after IEC 60949 with the material constants alone (90 °C to 250 °C).
STANDIN double bereken_k_factor(int, int, const QString&, const lijst2&, const QString& materiaal, bool) {
  const QString m = materiaal.toUpper();
  if (m == QLatin1String("AL")) return 94;
  if (m == QLatin1String("ST")) return 52;
  return 143;
}

STANDIN bool check_arbeidsfaktor(int, int, double& cosphi, int) {
  if (cosphi >= 0.01 && cosphi <= 1) return true;
  cosphi = 0.85;
  return false;
}

STANDIN bool check_kortsluitvermogen_trafomodule(int, int, const QString&, int, lijst1&) {
  return true;
}

STANDIN double bereken_aanloopstroom(int, const lijst5&, const lijst1& circuit) {
  const double factor = circuit.aanloopstroom > 0 ? circuit.aanloopstroom : 6.0;
  return circuit.nom_stroom * factor;
}

STANDIN bool check_dubbele_route_functiebehoud(int, int, const QString&, bool dubbele_route,
                                               bool functiebehoud, bool) {
  if (!dubbele_route || !functiebehoud) return false;
  toon_melding(
      melding_fout, QString(), QString(), QString(),
      QStringLiteral("It is not possible to choose for cables with functional preservation simultaneously "
                     "with a double cable route."),
      QString(), QString(), QString());
  return true;
}

// User constructions keep their diameter per size; catalogue types get a rough estimate.
STANDIN double bereken_buitendiameter(int, int, const QString&, const lijst2& kabel, const lijst1&) {
  const int n = kabel.doorsnedenr;
  if (n < 1 || n > max_kabeldoorsneden) return 0;
  if (kabel.kabeltype_volgnr >= 1 && kabel.kabeltype_volgnr <= aantal_user_kabeltypen)
    return kabeltypen.buitendiameter[kabel.kabeltype_volgnr][n];
  return 2 * std::sqrt(3 * doorsneden[n] * 1.69 / 3.14159265358979) * 1.3;
}

STANDIN double bereken_tijdconstante(int modulenummer, int deelnummer, const QString& naam,
                                     const lijst1& circuit, const lijst2& kabel) {
  return 0.245 * std::pow(bereken_buitendiameter(modulenummer, deelnummer, naam, kabel, circuit), 1.35);
}

STANDIN double bereken_afschakeltijd_beveiliging(int, int, const QString&, lijst5, double, int, bool, bool,
                                                 lijst1, double, bool, const QString&, const QString&,
                                                 const QString&, int, int, bool, bool, bool, bool&) {
  return standin_afschakelstroom_a;
}

STANDIN void check_max_bedrijfstemp_tov_omgeving(int, int, const QString&, lijst2&) {}
