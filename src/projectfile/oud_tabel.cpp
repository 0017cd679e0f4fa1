#include "projectfile/oud_tabel.h"

#include <algorithm>
#include <charconv>
#include <string>

QString knip_tekst(QStringView regel, int max) {
  if (regel.size() <= max) return regel.toString();
  qsizetype n = max;
  if (n > 0 && regel[n - 1].isHighSurrogate()) --n;  // never half a character
  return regel.left(n).toString();
}

int tekst_als_geheel(QStringView tekst) {
  qsizetype i = 0;
  while (i < tekst.size() && tekst[i] == u' ') ++i;
  bool negatief = false;
  if (i < tekst.size() && (tekst[i] == u'+' || tekst[i] == u'-')) negatief = tekst[i++] == u'-';
  qint64 w = 0;
  for (; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i)
    w = std::min<qint64>(w * 10 + (tekst[i].unicode() - u'0'), qint64(INT_MAX) + 1);
  return static_cast<int>(std::clamp<qint64>(negatief ? -w : w, INT_MIN, INT_MAX));
}

double tekst_als_reeel(QStringView tekst) {
  qsizetype i = 0;
  while (i < tekst.size() && tekst[i] == u' ') ++i;
  std::string getal;
  auto cijfers = [&] {
    int n = 0;
    for (; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i, ++n)
      getal += static_cast<char>(tekst[i].unicode());
    return n;
  };
  if (i < tekst.size() && (tekst[i] == u'+' || tekst[i] == u'-')) {
    if (tekst[i] == u'-') getal += '-';
    ++i;
  }
  int n = cijfers();
  if (i < tekst.size() && tekst[i] == u'.') {
    getal += '.';
    ++i;
    n += cijfers();
  }
  if (n == 0) return 0.0;
  // An exponent counts only with its digits.
  if (i + 1 < tekst.size() && (tekst[i] == u'E' || tekst[i] == u'e')) {
    qsizetype j = i + 1;
    if (tekst[j] == u'+' || tekst[j] == u'-') ++j;
    if (j < tekst.size() && tekst[j] >= u'0' && tekst[j] <= u'9') {
      getal += 'e';
      if (tekst[i + 1] == u'-') getal += '-';
      i = j;
      cijfers();
    }
  }
  double w = 0.0;
  const auto [p, ec] = std::from_chars(getal.data(), getal.data() + getal.size(), w);
  (void)p;
  return ec == std::errc() && std::isfinite(w) ? w : 0.0;
}

bool nul_of_waar(QStringView regel) {
  return regel == QLatin1String("0") || regel.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

int vlag_of_getal(QStringView tekst, int waar) {
  if (tekst.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) return waar;
  if (tekst.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) return 0;
  return tekst_als_geheel(tekst);
}

bool is_bekend_scherm(int scherm) {
  return scherm == 0 || scherm == 1 || (scherm >= 12 && scherm <= 14) || scherm == 99;
}

bool rond_geheel(RegelLezer& l, double waarde, int& uit) {
  const double x = std::nearbyint(waarde);
  if (x < INT_MIN || x > INT_MAX) {
    l.buiten_bereik(static_cast<qint64>(std::clamp(x, -1e18, 1e18)), INT_MIN, INT_MAX);
    return false;
  }
  uit = static_cast<int>(x);
  return true;
}
