#include "dialogs/laying/wizard_naast_elkaar.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/wiskunde.h"

bool toon_wizard_naast_elkaar(int, lijst2&) {
  return false;
}

int geef_aantal_rijen_naast_elkaar(int aantal) {
  if (aantal >= 100) return 23;
  if (aantal >= 40) return 22;
  if (aantal >= 21) return 21;
  return aantal;
}

namespace {
// Layers of cables that are not bunched: the total is divided by the factor of their number.
double laagfactor(int lagen) {
  if (lagen == 2) return 0.80;
  if (lagen == 3) return 0.73;
  if (lagen <= 5) return 0.70;
  if (lagen <= 8) return 0.68;
  if (lagen == 9) return 0.66;
  return 1;
}
}  // namespace

void bereken_aantal_naast_elkaar(lijst2& kabel, NaastElkaarUitkomst& uitkomst) {
  lijst240& w = kabel.wizard_naast_elkaar;
  if (w.aantal_keuzen > 23) w.aantal_keuzen = 23;
  const int n = w.aantal_keuzen;
  double T = 0;
  for (int i = 1; i <= n; ++i) {
    double x = (w.belasting[i] / 100.0) * w.gelijktijdig[i] / 100.0;
    if (w.lengte[i] > 40) {
      const double d = kabel.dumax <= 4 ? (5 - kabel.dumax) / 10 : 0.1;
      const double k = kabel.legwijze >= 5 ? 0.2 : 0.1;
      x *= std::max(0.3, 1.1 - (0.0025 * w.lengte[i] + d + k) / 3);
    }
    if (!w.ernaastcorrectberekend[i]) x *= 1.3;
    if (w.dikte[i] >= -4 && w.dikte[i] <= 4) w.dikte[i] = 0;
    x *= 1 + w.dikte[i] / 200.0;
    uitkomst.L_berekend[i] = formatteer_waarde(x);
    T += x;
  }
  if (w.eenaderiggeenmantels) T *= 1.2;
  if (w.mantelsgeleidenwarmtegoed) T *= 0.85;
  if (w.meerderelagennietgebundeld >= 2 && kabel.configuratie != 1) T /= laagfactor(w.meerderelagennietgebundeld);
  w.berekend_aantal = static_cast<int>(rond_af_even(T + 0.49));
  if (w.berekend_aantal >= 23) {
    uitkomst.E_resultaat = QStringLiteral(" ≥100");
    w.berekend_aantal = 23;
  } else if (w.berekend_aantal == 22) {
    uitkomst.E_resultaat = QStringLiteral(" ≥40");
  } else if (w.berekend_aantal == 21) {
    uitkomst.E_resultaat = QStringLiteral(" ≥21");
  } else {
    uitkomst.E_resultaat = formatteer_geheel_getal(w.berekend_aantal, 0, 1);
  }
}
