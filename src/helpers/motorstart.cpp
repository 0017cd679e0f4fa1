#include "helpers/motorstart.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/melding.h"
#include "helpers/motoren.h"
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

// IEC 60034-12, design N: the highest locked-rotor apparent power S_LR / P_N [kVA/kW] of a three-phase
// cage motor of more than 0.4 kW; 0 outside that range.
double ontwerp_N_kVA_per_kW(double kW) {
  if (kW <= 0.4) return 0.0;
  if (kW <= 0.63) return 13.0;
  if (kW <= 1.0) return 12.0;
  if (kW <= 1.8) return 11.0;
  if (kW <= 4.0) return 10.0;
  if (kW <= 6.3) return 9.0;
  if (kW <= 10.0) return 8.5;
  if (kW <= 25.0) return 8.0;
  if (kW <= 63.0) return 7.5;
  return 7.0;
}

// Locked-rotor current of a standard motor at the design N limit as a multiple of its rated current:
// I_LR / In = (S_LR / P_N) * eta * cos phi, with S_LR = sqrt(3) U I_LR and P_N = sqrt(3) U In eta cos phi.
// A motor of unknown make may draw that much, so the rule of thumb is not taken below it. I_LR itself does
// not depend on the motor's power factor or efficiency, so the multiple takes the ones its design current
// is worked with: the power factor entered for the motor, and an efficiency raised by the correction
// (a lowered one keeps the class value, which gives the larger multiple).
double ontwerp_N_verhouding(const lijst1& c) {
  const double s = ontwerp_N_kVA_per_kW(c.kW);
  if (!c.fasen_is_3 || s <= 0) return 0.0;
  int fout = 0;
  double eta =
      bereken_rendement_motor(c.kW, true, true, c.IE, c.rpm, c.rpm, c.freq == 50, false, false, fout);
  eta = std::min(1.0, eta + std::max(0, c.motorrendement_plus) * 0.01);
  const double cos = c.motor_heeft_standaard_cos || c.cosphi <= 0 || c.cosphi > 1
                         ? bepaal_motor_cosinus(c.kW, c.IE, c.rpm)
                         : c.cosphi;
  return s * eta * cos;
}

double motor_aanloopstroom(const lijst5& v, const lijst1& c) {
  const double In = c.nom_stroom;
  if (c.aanloopstroom >= 0.0001) return c.aanloopstroom * In;
  if (!c.acdc_is_ac) return aanloopstroom_factor * In;
  if (is_circuit_generator(v)) return aanloopverhouding(c) * In;
  const double r = std::max(aanloopverhouding(c), ontwerp_N_verhouding(c));
  if (is_circuit_11(v) || is_circuit_12(v)) return r * In;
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

bool is_directe_aanloop(const lijst5& veiligheid, const lijst1& circuit) {
  return is_circuit_motor(veiligheid) && circuit.acdc_is_ac && !is_circuit_13(veiligheid) &&
         !is_circuit_sterdriehoek(veiligheid) && !is_circuit_softstarter(veiligheid) &&
         !is_circuit_freqomv(veiligheid);
}

double geef_aanlooptijd(const lijst5& veiligheid, const lijst1& circuit) {
  double t = circuit.aanlooptijd;
  if (t >= 0.0001) return t;
  if (is_circuit_inschakelstroom(veiligheid)) t = aanlooptijd_default;
  if (is_circuit_motor(veiligheid)) t = circuit.aanlooptijd_default;
  if (is_circuit_sterdriehoek(veiligheid)) t = circuit.aanlooptijd_ster_d_default;
  return t;
}
