#include "helpers/transformatoren.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/tekstbestand.h"
#include "common/wiskunde.h"
#include "model/initialisatie.h"
#include "model/locatie.h"
#include "model/modules.h"
#include "model/stepup_ups.h"

void bereken_impedantie_stepup(int module, int deel, const QString& naam, const lijst1& circuit,
                               lijst5& veiligheid, bool& fout) {
  fout = false;
  if (!is_stepup_aanwezig(veiligheid)) {
    zet_default_stepup(false, veiligheid);
    return;
  }
  lijst510& s = veiligheid.stepup;
  if (s.keuze_RX_opgegeven) return;
  double S_kVA = s.kVA;
  if (!s.keuze_RX_berekenen_uitUK) {
    // The transformer's rated high voltage: the circuit voltage, or the supply voltage of a step-down (the
    // ratio is primary over secondary).
    const double U_voeding = s.overzet > 0 ? circuit.Unet * s.overzet : circuit.Unet;
    const double hoogspanning_V = std::max<double>(circuit.Unet, U_voeding);
    double nullast = 0;
    double waarde5 = 0;
    int g6 = 0, g7 = 0, g8 = 0, g9 = 0;
    bool te_groot = false;
    S_kVA = s.kVA;
    laad_trafo_data(module, deel, naam, hoogspanning_V, s.kVA, 0, S_kVA, s.kortsluitverlies, nullast, s.uk,
                    waarde5, s.type_stepuptrafo, g6, g7, g8, g9, true, te_groot);
    if (te_groot) {
      toon_melding(
          melding_fout, QString(),
          QStringLiteral("Fout tijden berekenen van de impedantie van de stepup-transformator."), QString(),
          QStringLiteral("Error while calculating the impedances of the stepup transformer."), QString(),
          QStringLiteral("Fehler whärend berechnen vom Schleiffenimpedanz vom Stepup-Transformator."),
          QString());
      fout = true;
      return;
    }
    // The file holds standard ratings; one larger than the transformer entered lends it its per-unit
    // figures (uk, load loss per kVA), not its impedance, which would overstate the fault currents behind a
    // smaller transformer (a 20 kVA one given the 50 kVA line's 2.5 times).
    if (S_kVA > s.kVA && s.kVA > stepup_grens - 0.0001) {
      s.kortsluitverlies *= s.kVA / S_kVA;
      S_kVA = s.kVA;
    }
  }
  if (S_kVA <= stepup_grens - 0.0001) S_kVA = s.kVA;
  if (S_kVA < 0.00001) S_kVA = 8000;
  const double S_VA = S_kVA * 1000;
  const double U = circuit.Unet;
  const double Z = s.uk / 100 * U * U / S_VA;
  s.R_stepup = s.kortsluitverlies * U * U / (S_VA * S_VA);
  if (s.R_stepup > Z) {
    toon_melding(
        melding_fout, QString(),
        QStringLiteral("Programma fout tijdens berekenen impedantie stepup transformator (") +
            formatteer_waarde(s.kVA) + QStringLiteral(" kVA, ") + QString::number(circuit.Unet) +
            QStringLiteral(" V). A.d.h.v. de gegevens werd de Z kleiner berekend als de R maar moet groter "
                           "zijn."),
        QStringLiteral("(berekend is Z=") + formatteer_waarde(Z) + QStringLiteral(", R=") +
            formatteer_waarde(s.R_stepup) + QStringLiteral(")"),
        QStringLiteral("Programm error while calculating stepup transformer impedance (") +
            formatteer_waarde(s.kVA) + QStringLiteral(" kVA, ") + QString::number(circuit.Unet) +
            QStringLiteral(" V). Based on the data, the Z was calculated to be smaller than the R but should "
                           "be larger."),
        QStringLiteral("(calculated is Z=") + formatteer_waarde(Z) + QStringLiteral(", R=") +
            formatteer_waarde(s.R_stepup) + QStringLiteral(")"),
        QStringLiteral("Programmfehler während berechnen vom Stepup Transformator (") +
            formatteer_waarde(s.kVA) + QStringLiteral(" kVA, ") + QString::number(circuit.Unet) +
            QStringLiteral(" V). Anhand der Daten wurde berechnet, dass der Z-Wert kleiner als der R-Wert "
                           "ist, aber größer sein sollte."),
        QStringLiteral("(Berechnet ist Z=") + formatteer_waarde(Z) + QStringLiteral(", R=") +
            formatteer_waarde(s.R_stepup) + QStringLiteral(")"));
    s.X_stepup = s.R_stepup;
    fout = true;
    return;
  }
  s.X_stepup = std::sqrt(Z * Z - s.R_stepup * s.R_stepup);
}

double geef_uk_minimum_iec60076_5(double kVA) {
  if (kVA <= 630) return 4.0;
  if (kVA <= 1250) return 5.0;
  if (kVA <= 2500) return 6.0;
  if (kVA <= 6300) return 7.0;
  if (kVA <= 25000) return 8.0;
  if (kVA <= 40000) return 10.0;
  if (kVA <= 63000) return 11.0;
  return 12.5;
}

double geef_trafo_kortsluitstroom_max(double kVA, double U, double uk_procent, double pk_W) {
  if (!(kVA > 0) || !(U > 0) || !(uk_procent > 0)) return 0;
  const double c_max = U > 1000.0001 ? 1.10 : 1.05;
  const double uk = uk_procent / 100.0;
  const double ur = std::clamp(pk_W / (kVA * 1000.0), 0.0, uk);
  const double KT = 0.95 * c_max / (1.0 + 0.6 * std::sqrt(uk * uk - ur * ur));
  const double ZT = uk * U * U / (kVA * 1000.0);
  return c_max * U / (wortel_drie * KT * ZT);
}

void geef_stepup_impedantie_maximum(const lijst510& s, double& R, double& X) {
  R = s.R_stepup;
  X = s.X_stepup;
  if (s.keuze_RX_opgegeven || s.keuze_RX_berekenen_uitUK || !(s.uk > 0.0) || !(s.kVA > 0.0)) return;
  const double uk_min = geef_uk_minimum_iec60076_5(s.kVA);
  if (s.uk <= uk_min) return;
  const double Z = std::hypot(R, X) * uk_min / s.uk;
  if (Z > R) X = std::sqrt(Z * Z - R * R);
}
