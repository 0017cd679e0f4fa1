#include "woorden.h"

#include <QLocale>
#include <algorithm>
#include <array>

#include "instellingen.h"
#include "melding.h"

bool eenheden_metrisch = true;

namespace {

using Woorden = std::array<const char*, 6>;  // Dutch, English, German, French, Spanish, sixth language

QString woord(const Woorden& w) {
  if (taal_index < 0 || taal_index >= 6 || w[taal_index] == nullptr) return QString();
  return QString::fromUtf8(w[taal_index]);
}

QString met_hoofdletter(QString t, bool hoofdletter) {
  if (hoofdletter && !t.isEmpty() && t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z'))
    t[0] = QChar(t[0].unicode() - 32);
  return t;
}

}  // namespace

QString knip_string(const QString& tekst, int lengte) {
  if (tekst.size() <= lengte) return tekst;
  return lengte > 0 ? tekst.left(lengte) : QString();
}

QString vul_aan_met_spaties(const QString& tekst, int lengte) {
  return tekst.size() < lengte ? tekst + QString(lengte - tekst.size(), QLatin1Char(' ')) : tekst;
}

QString lijn_rechts_uit(const QString& tekst, int breedte) {
  return tekst.size() < breedte ? QString(breedte - tekst.size(), QLatin1Char(' ')) + tekst : tekst;
}

QString trim_spaties(const QString& tekst) {
  QString t = tekst;
  while (t.size() > 2 && t.endsWith(QLatin1Char(' '))) t.chop(1);
  while (t.size() > 2 && t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
  return t;
}

QString maak_hoofdletters(const QString& tekst) {
  // Most texts asked for (material codes) are capitals already: those are given back without a copy.
  const auto verandert = [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= 223 && u <= 253);
  };
  if (std::none_of(tekst.begin(), tekst.end(), verandert)) return tekst;
  QString t;
  t.reserve(tekst.size() + 2);
  for (const QChar c : tekst) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
      t += QChar(u - 32);
    else if (u == 223)
      t += QStringLiteral("SS");
    else if (u >= 224 && u <= 253)
      t += QChar(u - 32);
    else
      t += c;
  }
  return t;
}

bool is_gelijk_in_hoofdletters(QStringView a, QLatin1String b) {
  const auto hoofdletter = [](char16_t u) -> char16_t {
    return (u >= u'a' && u <= u'z') || (u >= 224 && u <= 253) ? char16_t(u - 32) : u;
  };
  // Up to the first ß both give one capital per character, so a difference there is final.
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = a[i].unicode();
    const char16_t y = static_cast<unsigned char>(b[i].toLatin1());
    if (x == 223 || y == 223) return maak_hoofdletters(a.toString()) == maak_hoofdletters(QString(b));
    if (hoofdletter(x) != hoofdletter(y)) return false;
  }
  if (a.size() == b.size()) return true;
  // The shorter text has no ß: its capitals are as many as its characters, fewer than the other's.
  return false;
}

QString verwijder_teken(const QString& tekst, QChar teken) {
  if (tekst.size() <= 1) return tekst;
  QString t = tekst;
  t.remove(teken);
  return t;
}

bool is_toegestaan_teken(QChar teken, bool leestekens, bool accenten, bool scheidingstekens) {
  const char16_t u = teken.unicode();
  if (u == '&' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  if (leestekens) {
    static const char16_t set[] = {10, 11, 13, 32, 33, 34, 39, 42, 43, 44, 45, 46, 47, 58, 60, 62, 63, 64, 92, 95, 124};
    for (char16_t s : set)
      if (u == s) return true;
  }
  if (accenten) {
    static const char16_t set[] = {139, 162, 171, 196, 203, 214, 216, 220, 223, 228, 246, 248, 252};
    for (char16_t s : set)
      if (u == s) return true;
  }
  if (scheidingstekens) {
    static const char16_t set[] = {32, 44, 45, 60, 62, 95};
    for (char16_t s : set)
      if (u == s) return true;
  }
  return false;
}

QString vervang_ongeldige_tekens(const QString& tekst, bool leestekens, bool accenten, bool scheidingstekens) {
  QString t = tekst;
  for (QChar& c : t)
    if (!is_toegestaan_teken(c, leestekens, accenten, scheidingstekens)) c = QLatin1Char(' ');
  return t;
}

QString verdubbel_ampersand(const QString& tekst) {
  QString t = tekst;
  t.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return t;
}

bool check_zelfde_einde(const QString& a, const QString& b, int aantal) {
  const int n = std::min<qsizetype>({aantal, a.size(), b.size()});
  for (int i = 1; i <= n; ++i)
    if (a[a.size() - i] != b[b.size() - i]) return false;
  return true;
}

QString geef_ja_nee(bool waar, int breedte) {
  static const Woorden ja = {"ja", "yes", "ja", "oui", "sí", "sì"};
  static const Woorden nee = {"nee", "no", "nein", "non", "no", "no"};
  const QString w = woord(waar ? ja : nee);
  return breedte > 0 ? lijn_rechts_uit(w, breedte) : w;
}

QString geef_nvt() { return woord({"n.v.t.", "n/a", "n.z.", "s.o.", "N/A", "N/D."}); }
QString geef_bijv() { return woord({"bijv.", "e.g.", "z.B.", "p.ex.", "p.ej.", "es."}); }
QString geef_mbt() {
  return woord({"m.b.t.", "w.r.t.", "bzgl.", "concernant", "acerca de", "per quanto riguarda"});
}
QString geef_ipv() { return woord({"i.p.v.", "I/O", "statt", "au lieu", "en lugar", "invece di"}); }

QString geef_geen(int vorm) {
  switch (taal_index) {
    case 0:
      return QStringLiteral("geen");
    case 1:
      return QStringLiteral("none");
    case 5:
      return QStringLiteral("nessuno");
    default:
      break;
  }
  if (vorm < 0 || vorm > 2) return QString();
  static const std::array<Woorden, 3> vormen = {{{nullptr, nullptr, "kein", "aucun", "ningún", nullptr},
                                                 {nullptr, nullptr, "keiner", "aucun", "ninguno", nullptr},
                                                 {nullptr, nullptr, "keine", "aucune", "ninguna", nullptr}}};
  return woord(vormen[vorm]);
}

QString geef_standaard() {
  return woord({"standaard", "default", "standard", "standard", "estándar", "стандарт"});
}
QString geef_sec() { return woord({"sec", "sec", "Sek", "sec", "sec", "sec"}); }
QString geef_wacht_op_berekening() {
  return woord({"wacht op berekening", "waiting for being calculated", "warten auf die Berechnung",
                "en attente de calcul", "esperando calculo", nullptr});
}

QString geef_ingesteld_op(bool met_voorzetsel) {
  static const Woorden w = {"ingesteld", "set", "eingestellt", "fixé", "establece", nullptr};
  static const Woorden v = {" op", " to", " auf", " à", " en", nullptr};
  return met_voorzetsel ? woord(w) + woord(v) : woord(w);
}

QString geef_parallel() { return woord({"parallel", "parallel", "parallel", "parallèle", "paralelo", nullptr}); }

QString geef_aantal(bool hoofdletter) {
  return met_hoofdletter(woord({"aantal", "number", "Anzahl", "nombre de", "número de", nullptr}), hoofdletter);
}

QString geef_softstarter(bool hoofdletter) {
  return met_hoofdletter(
      woord({"softstarter", "softstarter", "softstarter", "softstarter", "softstarter", nullptr}), hoofdletter);
}

QString geef_ster_driehoek(bool hoofdletter) {
  return met_hoofdletter(
      woord({"ster-driehoek", "star delta", "Stern-Dreieck", "étoile-triangle", "estrella-triángulo", nullptr}),
      hoofdletter);
}

QString geef_freq_omvormer(bool hoofdletter) {
  return met_hoofdletter(woord({"Freq.omv", "Freq.conv", "Freq.Umrichter", nullptr, nullptr, nullptr}),
                         hoofdletter);
}

QString geef_automaat(bool meervoud) {
  if (meervoud)
    return woord({"automaten", "circuit breakers", "Schutzschalter", "disjoncteurs", "disyuntorer", nullptr});
  return woord({"automaat", "circuit breaker", "Schutzschalter", "disjoncteur", "disyuntor", nullptr});
}

QString geef_zekering(bool meervoud) {
  if (meervoud) return woord({"zekeringen", "fuses", "Sicherungen", "fusibles", "fusibles", nullptr});
  return woord({"zekering", "fuse", "Sicherung", "fusible", "fusible", nullptr});
}

QString geef_automaat_of_zekering(bool zekering, bool meervoud) {
  return zekering ? geef_zekering(meervoud) : geef_automaat(meervoud);
}

QString geef_afdrukken() {
  if (taal_index == 0 && land_index == 11) return QStringLiteral("afprinten");
  return woord({"afdrukken", "printing", "abdrucken", "imprimer", "imprimir", nullptr});
}

QString geef_nog_niet_berekend() {
  return woord({"nog niet berekend", "not yet calculated", "noch nicht berechnet", nullptr, nullptr, nullptr});
}

QString geef_lengte_eenheid() { return eenheden_metrisch ? QStringLiteral("m") : QStringLiteral("ft"); }

QString datum_tekst(const QDate& datum, int soort, bool morgen, bool gisteren) {
  if (soort == 3) {
    if (morgen || gisteren)
      toon_melding(melding_fout, QString(), QStringLiteral("in procedure huidige-tijd is een discrepantie in de aanroep!"),
                   QString(), QStringLiteral("in procedure huidige-tijd a discrepantie occured in the jump to!"),
                   QString(), QStringLiteral("im Verfahren heutige Zeit ist eine Diskrepanz im Aufruf!"), QString());
    return QLocale::system().toString(datum, QLocale::ShortFormat);
  }
  if (soort != 1 && soort != 2) return QString();
  QDate d = datum;
  if (morgen) d = d.addDays(1);
  if (gisteren) d = d.addDays(-1);
  if (soort == 2) return d.toString(QStringLiteral("yyyyMMdd"));
  static const std::array<std::array<const char*, 12>, 3> maanden = {{
      {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sept", "okt", "nov", "dec"},
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"},
      {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sept", "Okt", "Nov", "Dez"},
  }};
  const QString maand =
      (taal_index >= 0 && taal_index <= 2) ? QString::fromUtf8(maanden[taal_index][d.month() - 1]) : QString();
  return QString::number(d.day()) + QLatin1Char(' ') + maand + QLatin1Char(' ') + QString::number(d.year());
}

QString huidige_tijd(int soort, bool morgen, bool gisteren) {
  return datum_tekst(QDate::currentDate(), soort, morgen, gisteren);
}
