#include "projectfile/oud_tabel.h"

#include <algorithm>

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

int vlag_of_getal(QStringView tekst, int waar) {
  if (tekst.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) return waar;
  if (tekst.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) return 0;
  return tekst_als_geheel(tekst);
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
