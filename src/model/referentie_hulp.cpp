#include "referentie_hulp.h"

#include "model/initialisatie.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/tekstbestand.h"

QString referentie_dataalg_map() {
  return dataalg_map.isEmpty() ? programmamap + QStringLiteral("/DataAlg") : dataalg_map;
}

QString referentie_protectiontypes_map() {
  return programmamap + QStringLiteral("/Protectiontypes");
}

int lees_geheel(const QString& tekst, bool* ok) {
  qsizetype i = 0;
  const qsizetype n = tekst.size();
  while (i < n && tekst[i] == QLatin1Char(' ')) ++i;
  bool negatief = false;
  if (i < n && (tekst[i] == QLatin1Char('+') || tekst[i] == QLatin1Char('-'))) {
    negatief = tekst[i] == QLatin1Char('-');
    ++i;
  }
  const qsizetype begin = i;
  qint64 waarde = 0;
  while (i < n && tekst[i] >= QLatin1Char('0') && tekst[i] <= QLatin1Char('9')) {
    // Beyond the 32-bit range the conversion fails; the value stops growing.
    if (waarde <= 2147483648LL) waarde = waarde * 10 + (tekst[i].unicode() - u'0');
    ++i;
  }
  const bool cijfers = i > begin;
  if (negatief) waarde = -waarde;
  const bool binnen = waarde >= -2147483648LL && waarde <= 2147483647LL;
  if (ok) *ok = cijfers && i == n && binnen;
  if (!binnen) return 0;
  return static_cast<int>(waarde);
}

namespace {
// -ddd.ddd[e[+-]ddd], at least one mantissa digit: a form the standard conversion accepts, and one
// from_chars reads to the same correctly rounded value.
bool is_gewoon_getal(const char* d, qsizetype n) {
  qsizetype i = 0;
  if (i < n && d[i] == '-') ++i;
  qsizetype cijfers = 0;
  while (i < n && d[i] >= '0' && d[i] <= '9') ++i, ++cijfers;
  if (i < n && d[i] == '.') {
    ++i;
    while (i < n && d[i] >= '0' && d[i] <= '9') ++i, ++cijfers;
  }
  if (cijfers == 0) return false;
  if (i < n && (d[i] == 'e' || d[i] == 'E')) {
    ++i;
    if (i < n && (d[i] == '+' || d[i] == '-')) ++i;
    const qsizetype begin = i;
    while (i < n && d[i] >= '0' && d[i] <= '9') ++i;
    if (i == begin) return false;
  }
  return i == n;
}
}  // namespace

bool lees_reeel(QStringView tekst, double& waarde) {
  waarde = 0;
  qsizetype i = 0;
  while (i < tekst.size() && tekst[i] == QLatin1Char(' ')) ++i;
  const QStringView kern = tekst.mid(i);
  if (kern.isEmpty()) return false;
  char buf[64];
  const bool past = kern.size() <= static_cast<qsizetype>(sizeof buf);
  for (qsizetype k = 0; k < kern.size(); ++k) {
    const char16_t u = kern[k].unicode();
    const bool toegestaan =
        (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'+' || u == u'e' || u == u'E';
    if (!toegestaan) return false;
    if (past) buf[k] = static_cast<char>(u);
  }
  // The common forms without the general parser (the data files hold thousands of them); anything
  // else, and a value out of range, goes the standard way.
  if (past && is_gewoon_getal(buf, kern.size())) {
    double w = 0;
    const auto [p, ec] = std::from_chars(buf, buf + kern.size(), w);
    if (ec == std::errc() && p == buf + kern.size() && std::isfinite(w)) {
      waarde = w;
      return true;
    }
  }
  bool ok = false;
  const double w = kern.toDouble(&ok);
  if (!ok || !std::isfinite(w)) return false;
  waarde = w;
  return true;
}

double lees_voorste_getal(const QString& tekst) {
  const QString t = maak_invoer_numeriek(tekst);
  double w = 0;
  for (qsizetype n = t.size(); n > 0; --n)
    if (lees_reeel(t.left(n), w)) return w;
  return 0;
}

GetalLezer::GetalLezer(TekstBestand& f) {
  while (!f.eof()) {
    inhoud_ += f.lees_regel();
    inhoud_ += QLatin1Char('\n');
  }
}

bool GetalLezer::lees(double& waarde) {
  waarde = 0;
  const qsizetype n = inhoud_.size();
  while (pos_ < n && inhoud_[pos_].unicode() <= 32) ++pos_;
  if (pos_ >= n) return true;
  const qsizetype begin = pos_;
  while (pos_ < n && inhoud_[pos_].unicode() > 32) ++pos_;
  return lees_reeel(QStringView(inhoud_).mid(begin, pos_ - begin), waarde);
}

bool GetalLezer::einde_regel() const {
  return pos_ >= inhoud_.size() || inhoud_[pos_] == QLatin1Char('\n');
}

void GetalLezer::volgende_regel() {
  const qsizetype n = inhoud_.size();
  while (pos_ < n && inhoud_[pos_] != QLatin1Char('\n')) ++pos_;
  if (pos_ < n) ++pos_;
}

void meld_ongeldig_getal(const QString& bestand) {
  toon_melding(melding_fout, QString(),
               QStringLiteral("Fout 106, ongeldige numerieke invoer in bestand: ") + bestand,
               QStringLiteral("Het inlezen van dit bestand is afgebroken."),
               QStringLiteral("Error 106, invalid numeric input in file: ") + bestand,
               QStringLiteral("Reading this file has been stopped."),
               QStringLiteral("Fehler 106, ungültige numerische Eingabe in der Datei: ") + bestand,
               QStringLiteral("Das Einlesen dieser Datei wurde abgebrochen."));
}
