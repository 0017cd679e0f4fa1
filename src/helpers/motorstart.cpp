#include "helpers/motorstart.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/melding.h"
#include "model/gedeelde_waarden.h"
#include "model/predicaten.h"

namespace {
// Locked-rotor current of a motor as a multiple of In, by efficiency class and power; the efficient
// classes IE3 and IE4 start with more current.
double aanloopverhouding(const lijst1& c) {
  const double P = c.kW;
  double r = 0;
  if (c.IE >= 3) {
    r = P <= 1 ? 8.0 : (P <= 60 ? 9.5 : 8.0);
  } else {
    r = P <= 5.4 ? 0.636 * P + 2.5 : 7.5;
  }
  // Slow motors start with less current.
  switch (c.rpm) {
    case 375:
      r *= 0.85;
      break;
    case 750:
      r *= 0.9;
      break;
    case 1000:
      r *= 0.95;
      break;
    default:
      break;
  }
  return r;
}

double motor_aanloopstroom(const lijst5& v, const lijst1& c) {
  const double In = c.nom_stroom;
  if (c.aanloopstroom >= 0.0001) return c.aanloopstroom * In;
  if (!c.acdc_is_ac) return aanloopstroom_factor * In;
  const double r = aanloopverhouding(c);
  if (is_circuit_generator(v) || is_circuit_11(v) || is_circuit_12(v)) return r * In;
  if (is_circuit_13(v)) return r * 0.35 * In;
  if (is_circuit_sterdriehoek(v)) return r * 0.42 * In;
  if (is_circuit_softstarter(v)) return v.softst.ss_aanloopstroom * In;
  if (is_circuit_freqomv_in_verdeler(v) || is_circuit_freqomv_naast_motor(v) || is_circuit_45(v)) {
    return v.freqomv.fo_aanloopstroom * In;
  }
  return r * In;
}
}  // namespace

double bereken_aanloopstroom(int aanroep_nr, const lijst5& veiligheid, const lijst1& circuit) {
  const double In = circuit.nom_stroom;
  double I = In;
  if (is_circuit_motor(veiligheid) || is_circuit_generator(veiligheid)) {
    I = std::max(In, motor_aanloopstroom(veiligheid, circuit));
  } else if (is_circuit_inschakelstroom(veiligheid)) {
    if (circuit.aanloopstroom >= 0.0001) {
      I = circuit.aanloopstroom * In;
    } else {
      I = (circuit.acdc_is_ac ? aanloopstroom_default : aanloopstroom_factor) * In;
    }
    I = std::max(In, I);
  }
  if (I < nom_stroom_min) {
    const QString v = formatteer_waarde(nom_stroom_min);
    const QString n = QString::number(aanroep_nr);
    toon_melding(
        melding_fout, QString(),
        QStringLiteral("De motor aanloopstroom is op kleiner dan ") + v +
            QStringLiteral(" A berekend, en wordt nu op 10 A ingesteld om delen door nul te voorkomen."),
        QStringLiteral("fout nr. ") + n,
        QStringLiteral("The motor starting current is calculated smaller as ") + v +
            QStringLiteral(" A, but will be set to 10 A to prevent a divide by zero error."),
        QStringLiteral("Error nr. ") + n,
        QStringLiteral("Der Motorstartstrom ist berechnet auf weniger wie ") + v +
            QStringLiteral(" A, aber wird jetzt auf 10 A eingestellt um teilen durch Null zo vermeiden."),
        QStringLiteral("Fehler nr. ") + n);
    return 10.0;
  }
  return I;
}

double geef_aanlooptijd(const lijst5& veiligheid, const lijst1& circuit) {
  double t = circuit.aanlooptijd;
  if (t >= 0.0001) return t;
  if (is_circuit_inschakelstroom(veiligheid)) t = aanlooptijd_default;
  if (is_circuit_motor(veiligheid)) t = circuit.aanlooptijd_default;
  if (is_circuit_sterdriehoek(veiligheid)) t = circuit.aanlooptijd_ster_d_default;
  return t;
}
