#include "dialogs/tools/rekenmachine.h"

#include <cmath>

#include "common/getallen.h"
#include "common/wiskunde.h"

double rekenmachine_laatste_resultaat = 0;
std::array<double, 8> rekenmachine_resultaten{};
bool rekenmachine_wetenschappelijk = false;

QString normaliseer_invoerwaarde(const QString& tekst) {
  QString t = tekst;
  t.remove(QLatin1Char(' '));
  if (t.compare(QStringLiteral("PI"), Qt::CaseInsensitive) == 0) return QStringLiteral("3.14159265359");
  if (t.isEmpty() || t == QStringLiteral("∞")) return QStringLiteral("0");
  if (t.endsWith(QLatin1Char('%'))) t.chop(1);
  if (t.endsWith(QLatin1Char('V'), Qt::CaseInsensitive)) t.chop(1);
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t.isEmpty() ? QStringLiteral("0") : t;
}

namespace {
QString toon_resultaat(double r, int decimalen) {
  if (rekenmachine_wetenschappelijk || std::fabs(r) > 99999)
    return zet_decimaalteken(QString::number(r, 'E', std::max(0, decimalen)));
  int d = std::max(0, decimalen);
  // Small values keep their first significant digits.
  while (r != 0 && std::fabs(r) < std::pow(10.0, -d) && d < 12) ++d;
  return zet_decimaalteken(QString::number(r, 'f', d));
}
}  // namespace

QString bereken_bewerking(const QString& eerste, const QString& tweede, int bewerking, int decimalen, int slot) {
  bool ok1 = false, ok2 = false;
  const double a = normaliseer_invoerwaarde(eerste).toDouble(&ok1);
  const double b = normaliseer_invoerwaarde(tweede).toDouble(&ok2);
  if (!ok1 || !ok2) return QStringLiteral("∞");
  int fout = 0;
  double r = 0;
  switch (bewerking) {
    case operator_maal:
      r = a * b;
      break;
    case operator_deel:
      r = deel_veilig(a, b, fout);
      break;
    case operator_plus:
      r = a + b;
      break;
    case operator_min:
      r = a - b;
      break;
    case operator_macht:
      r = macht(a, b, fout);
      break;
    default:
      return QStringLiteral("∞");
  }
  if (!is_geldig_getal(r)) return QStringLiteral("∞");
  rekenmachine_laatste_resultaat = r;
  if (slot >= 0 && slot < static_cast<int>(rekenmachine_resultaten.size())) rekenmachine_resultaten[slot] = r;
  return toon_resultaat(r, decimalen);
}
