#pragma once
// What the hint builders share: the language test, the formatting of values as the hints write them
// and the text tables' look-up.
#include <QString>
#include <optional>

#include "app/hints.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/teksttabel.h"
#include "model/bereikcontrole.h"

namespace hints {

inline const QString regel = QStringLiteral("\r");

// The hints of most fields exist in Dutch, English and German only.
inline bool drie_talen() {
  return taal_index >= 0 && taal_index <= 2;
}

// The text of the current language; empty where the table has none.
inline QString t(const Teksten6& teksten) {
  return tekst_in_taal(teksten);
}

// A real as the hints write it: no exponent, no rounding, no width.
inline QString fw(double x) {
  return formatteer_waarde(x, false, false, 0, 0);
}
// The same, very large and very small values in exponent form.
inline QString fwe(double x) {
  return formatteer_waarde(x, true, false, 0, 0);
}
inline QString fg(int x) {
  return formatteer_geheel_getal(x, 0, 0);
}

// A size number the active size table holds; nothing is reported and nothing changes.
inline bool is_geldige_doorsnede(int nummer) {
  return check_doorsnede_volgnr(1, 0, QString(), 98143, 1324, 0, nummer, false);
}

// A temperature in °C as the unit setting shows it: °F for imperial units.
double getoonde_temperatuur(double celsius);
// The same in whole degrees with the unit: "90 °C", "194 °F".
QString hele_graden(double celsius);

// A current in amperes written in kA.
inline QString kA(double ampere) {
  return fw(ampere / 1000.0) + QStringLiteral(" kA  ");
}
// The supply's highest and lowest short-circuit current, a line each.
inline QString ik_max_min(const lijst1& c) {
  return QStringLiteral(" Ik max = ") + kA(c.kortsluitstroom_max) + regel + QStringLiteral(" Ik min = ") +
         kA(c.kortsluitstroom_min);
}

// The conventional tripping factor as the hints write it: "1.45" or "1.25", the language's separator.
QString factor_I2_tekst();

// The voltage drop over the whole cable (both routes) while the motor starts [%].
double du_kabel_tijdens_aanloop(const Hintbron& h);

// The hint of the panel-temperature field, or nothing while that field is hidden.
std::optional<QString> temp_panel_hint(const Hintbron& h);

}  // namespace hints
