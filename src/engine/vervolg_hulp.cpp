#include "engine/vervolg_hulp.h"

#include <climits>
#include <cmath>

#include "engine/vervolg_afhankelijk.h"

namespace {
constexpr int toets_f1 = 112;

// Length of the number at the start of `t`: sign, digits, a decimal point and an exponent when
// `reeel`. Zero when no digit was found.
int lengte_getal(const QString& t, bool reeel) {
  int i = 0;
  const int n = static_cast<int>(t.size());
  auto is_cijfer = [&](int p) { return p < n && t[p].isDigit(); };
  if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
  int cijfers = 0;
  while (is_cijfer(i)) ++i, ++cijfers;
  if (reeel && i < n && t[i] == QLatin1Char('.')) {
    int j = i + 1;
    int decimalen = 0;
    while (is_cijfer(j)) ++j, ++decimalen;
    if (cijfers + decimalen > 0) {
      i = j;
      cijfers += decimalen;
    }
  }
  if (cijfers == 0) return 0;
  if (reeel && i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    int j = i + 1;
    if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) ++j;
    if (is_cijfer(j)) {
      while (is_cijfer(j)) ++j;
      i = j;
    }
  }
  return i;
}
}  // namespace

MeldingArgs maak_vervolgmelding(int soort, const QString& onderwerp, const Tweeregels& nl,
                                const Tweeregels& en, const Tweeregels& de, const Drieknoppen& knoppen_nl,
                                const Drieknoppen& knoppen_en, const Drieknoppen& knoppen_de, int focus) {
  MeldingArgs a;
  a.soort = soort;
  a.onderwerp = onderwerp;
  a.tekst[0] = nl;
  a.tekst[1] = en;
  a.tekst[2] = de;
  a.knop[0] = knoppen_nl;
  a.knop[1] = knoppen_en;
  a.knop[2] = knoppen_de;
  a.focus = focus;
  return a;
}

int toon_melding_met_helpknop(const MeldingArgs& args, void (*zet_help)()) {
  for (;;) {
    const int antwoord = toon_melding(args);
    if (antwoord != melding_knop3) return antwoord;
    zet_help();
    check_helptoets(toets_f1);
  }
}

bool lees_reeel_uit_invoer(const QString& tekst, double& waarde) {
  const QString t = tekst.trimmed();
  const int n = lengte_getal(t, true);
  waarde = n > 0 ? t.left(n).toDouble() : 0.0;
  if (!std::isfinite(waarde)) waarde = 0.0;
  return n > 0 && n == t.size();
}

bool lees_geheel_uit_invoer(const QString& tekst, int& waarde) {
  const QString t = tekst.trimmed();
  const int n = lengte_getal(t, false);
  bool past = false;
  const qlonglong v = n > 0 ? t.left(n).toLongLong(&past) : 0;
  waarde = !past ? 0 : v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
  return past && n == t.size() && v >= INT_MIN && v <= INT_MAX;
}

void vul_ontbrekende_talen_aan(WaardeopvragenArgs& args) {
  auto vul = [](std::array<QString, waardeopvragen_talen>& veld) {
    for (int taal = 3; taal < waardeopvragen_talen; ++taal)
      if (veld[taal].isEmpty()) veld[taal] = veld[1];
  };
  vul(args.caption);
  for (int rij = 1; rij <= 4; ++rij) {
    vul(args.links[rij]);
    vul(args.rechts[rij]);
    vul(args.hint[rij]);
  }
}

void zet_queryteksten(std::array<QString, waardeopvragen_talen>& veld, const QString& nl, const QString& en,
                      const QString& de) {
  veld[0] = nl;
  veld[1] = en;
  veld[2] = de;
}

bool is_ja_antwoord(const QString& tekst) {
  static const char* const ja[] = {"ja", "yes", "oui", "si", "sí", "sì"};
  const QString t = tekst.trimmed().toLower();
  for (const char* w : ja)
    if (t == QString::fromUtf8(w)) return true;
  return false;
}
