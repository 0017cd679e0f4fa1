#include "engine/kortsluitstromen.h"

#include <algorithm>
#include <cmath>

#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "engine/voedingsimpedantie.h"
#include "model/gedeelde_waarden.h"
#include "model/locatie.h"
#include "model/predicaten.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"

namespace {

constexpr double geen_limiet_A = 1e32;

void meld_impedantie_nul(int modulenummer, int deelnummer, const QString& naam, int aanroep_nr) {
  zet_taakbalk_foutstatus();
  const QString nr = QString::number(aanroep_nr);
  toon_melding(melding_fout, geef_locatie_omschrijving(modulenummer, deelnummer, naam),
               QStringLiteral("Programma fout nr ") + nr,
               QStringLiteral("Impedantie nul, in de kortsluitstroomberekening. Aangenomen wordt 0,1."),
               QStringLiteral("Programm error nr ") + nr,
               QStringLiteral("Impedance zero, in the short circuit calculation. Taken will be 0.1"),
               QStringLiteral("Programmfehlernr ") + nr,
               QStringLiteral("Impedanz null, in der Kurzschlussberehnung. Angenommen wird 0,1."));
}

}  // namespace

double bereken_kortsluitstromen(int modulenummer, int deelnummer, const QString& naam, double R, double X,
                                bool maximum, double I_nom, lijst1& circuit, const lijst2& /*kabel*/,
                                const lijst5& veiligheid, bool met_terugwerking, int aanroep_nr,
                                bool* afbreken, double R_bron, double X_bron, double* Ik_drie_fasen,
                                double deel_fase_aarde) {
  double Z = std::sqrt(R * R + X * X);
  if (Z < 0.00001) {
    meld_impedantie_nul(modulenummer, deelnummer, naam, aanroep_nr);
    if (afbreken) *afbreken = true;
    Z = 0.1;
  }
  // IEC 60909-0: the equivalent source c U0 drives the whole loop (c max or c min of Table 1).
  const double U = circuit.Unet * geef_spanningsfactor_kortsluiting(maximum, circuit);
  double Ik = 0.0;
  double I_drie = 0.0;
  if (circuit.fasen_is_3) {
    // I"k3 = c U/(√3·Z); I"k2 = c U/(2·Z) = √3/2·I"k3; phase to neutral over the loop of two equal
    // conductors and the source once: c U/(√3·|2 Z − Z bron|). A source without Z(0) brings it down to
    // 2/3 of Z at its terminals, never below.
    const double Z1 = std::max(std::hypot(2.0 * R - R_bron, 2.0 * X - X_bron), 2.0 / 3.0 * Z);
    const double I1 = U / (wortel_drie * Z1) * deel_fase_aarde;
    const double I2 = U / (2.0 * Z);
    const double I3 = U / (wortel_drie * Z);
    I_drie = I3;
    // The user's fault kind chooses the smallest current only. The largest is always the largest of the
    // three (IEC 60909-0): a three-phase circuit can have the three-phase fault, and breaking
    // capacity and withstand are judged by it whatever fault the disconnection is checked with.
    const int keuze = maximum ? 0 : keuze_drie_twee_fasen_kortsluiting;
    switch (keuze) {
      case 0:
        Ik = I3;
        if (maximum ? I2 > Ik : I2 < Ik) Ik = I2;
        if (maximum ? I1 > Ik : I1 < Ik) Ik = I1;
        break;
      case 1:
        Ik = I1;
        break;
      case 2:
        Ik = I2;
        break;
      case 3:
        Ik = I3;
        break;
      default:
        break;
    }
    if (maximum) {
      circuit.kortsluitstroom_max_asymmetrisch_1 = I1;
      circuit.kortsluitstroom_max_asymmetrisch_2 = I2;
      circuit.kortsluitstroom_max_symmetrisch = I3;
    } else {
      circuit.kortsluitstroom_foutstroom = I1;
    }
  } else {
    if (circuit.acdc_is_ac) {
      Ik = U / (2.0 * Z);
    } else {
      // A DC loop has no reactance; a loop without resistance takes the same fallback as Z. A reactance
      // left in it comes from an AC source behind a rectifier (a transformer, a step-up): it still limits
      // the current, so the smallest current keeps it (IEC 61660-1 takes the AC side's impedance).
      double R_dc = maximum ? R : Z;
      if (R_dc < 0.00001) {
        meld_impedantie_nul(modulenummer, deelnummer, naam, aanroep_nr);
        if (afbreken) *afbreken = true;
        R_dc = 0.1;
      }
      Ik = U / (2.0 * R_dc);
    }
    I_drie = Ik;
    if (maximum) {
      circuit.kortsluitstroom_max_asymmetrisch_1 = Ik;
      circuit.kortsluitstroom_max_asymmetrisch_2 = Ik;
      circuit.kortsluitstroom_max_symmetrisch = Ik;
    } else {
      circuit.kortsluitstroom_foutstroom = Ik;
    }
  }
  const double terugwerking_A = I_nom * terugwerking_factor;
  if (maximum && met_terugwerking) {
    if (circuit.incl_terugwerking_en_nauwkeurigheidspanning) {
      Ik += terugwerking_A;
      I_drie += terugwerking_A;
    }
    circuit.kortsluitstroom_max_asymmetrisch_1 += terugwerking_A;
    circuit.kortsluitstroom_max_asymmetrisch_2 += terugwerking_A;
    circuit.kortsluitstroom_max_symmetrisch += terugwerking_A;
  }
  // No back-feed on the smallest currents: IEC 60909-0 leaves the motors out of them (they may be stopped,
  // and a device upstream does not carry their share).

  // The permitted dip says how weak the supply may be, not how strong: it lowers the smallest current
  // only. The largest stays that of a supply without impedance (IEC 60909-0 takes the strongest source).
  // A negative dip would make the supply stronger than one without impedance: it counts as none.
  if (!maximum && circuit.keuze_kortsluitvermogen_voeding == 0 && !is_circuit_generator(veiligheid))
    Ik *= (100.0 - std::max(0.0, circuit.kortsluit_spanningsdaling_voeding)) / 100.0;
  if (Ik_drie_fasen) *Ik_drie_fasen = maximum ? I_drie : Ik;
  return Ik;
}

double bereken_kortsluitstroom_automaat(int modulenummer, int deelnummer, double R, double X,
                                        double& R_totaal, double& X_totaal, double I_nom,
                                        const lijst1& circuit, const lijst2& kabel, const lijst5& veiligheid,
                                        bool ingeschakeld, bool korte_melding, int aanroep_nr,
                                        double* Ik_drie_fasen) {
  double I_drie = 0.0;
  if (!Ik_drie_fasen) Ik_drie_fasen = &I_drie;
  *Ik_drie_fasen = 0.0;
  if (!ingeschakeld) return 0.0;
  lijst1 c = circuit;
  if (!zet_voeding_voor_fout_bij_beveiliging(c)) return 0.0;
  const lijst2& k = kabel;
  lijst5 v = veiligheid;
  // No motor-start terms at the breaker; a generator stays the source it is.
  if (!is_circuit_generator(v)) v.circuit = circuit_statisch_stroom;
  double R_s = 0.0, X_s = 0.0, du = 0.0, R_bron = 0.0, X_bron = 0.0;
  bool eigen_afbreken = false;
  bereken_voedingsimpedantie(modulenummer, deelnummer, QString(), R, X, false, true, R_s, X_s, c, k, v, du,
                             du, du, du, du, du, du, du, du, c.RX_is_standaard, c.RX, false, false,
                             korte_melding, eigen_afbreken, &R_bron, &X_bron);
  R_totaal += R_s;
  X_totaal += X_s;
  // A supply unit that limits its own current adds no impedance: up to the device the loop may have none,
  // and the unit's limit is the current there.
  const double limiet = geef_dc_voeding_limiet(c, v.tijd_magn_vanaf);
  if (c.keuze_kortsluitvermogen_voeding == 3 && std::hypot(R_totaal, X_totaal) < 0.00001) {
    *Ik_drie_fasen = limiet;
    return limiet;
  }
  // The source enters the phase-to-neutral loop once, as at the cable's ends.
  const double Ik =
      bereken_kortsluitstromen(modulenummer, deelnummer, QStringLiteral("kortsl-automaat"), R_totaal, X_totaal,
                               true, I_nom, c, k, v, true, aanroep_nr, nullptr, R_bron, X_bron, Ik_drie_fasen);
  *Ik_drie_fasen = std::min(limiet, *Ik_drie_fasen);
  return std::min(limiet, Ik);
}

double geef_dc_voeding_limiet(const lijst1& circuit, double t) {
  if (circuit.keuze_kortsluitvermogen_voeding != 3) return 1e300;
  const lijst105& dc = circuit.DCvoeding;
  return dc.time_veryshort >= t ? dc.stroom_veryshort * dc.stroom_nom
         : dc.time_short >= t   ? dc.stroom_short * dc.stroom_nom
                                : dc.stroom_long * dc.stroom_nom;
}

double bereken_begrensde_kortsluitstroom(const lijst5& veiligheid, double I) {
  const double In = veiligheid.zekering;
  const double Ic = is_veiligheid_zekering(veiligheid) ? (In * 0.083 + 3.2) * 1000.0 : In * 15.0;
  return I > Ic ? Ic + (I - Ic) * 0.2 : I;
}

void bereken_limitering_voorbeveiliging(int /*modulenummer*/, int /*deelnummer*/, const QString& /*naam*/,
                                        double& I, const lijst1& /*circuit*/, const lijst5& veiligheid) {
  // The device carries the circuit's current over the ratio where it sits ahead of the step-up, wherever
  // the supply cables lie.
  const bool primair = is_stepup_aanwezig(veiligheid) && veiligheid.stepup.bevlgng_is_prim_op_stepup;
  const double u = geef_stepup_verhouding(veiligheid);
  double I_d = primair ? I / u : I;
  double L = geen_limiet_A;
  switch (veiligheid.limiterend) {
    case 0:
      break;
    case 1:
      // Without a usable rating or current the approximation gives nothing: no limit rather than 0 A.
      if (I_d > 0.001 && veiligheid.zekering > 0.001) L = bereken_begrensde_kortsluitstroom(veiligheid, I_d);
      break;
    case 2:
      if (veiligheid.zekering * veiligheid.limiterend_instelling > 0.001)
        L = veiligheid.zekering * veiligheid.limiterend_instelling;
      break;
    default:
      toon_melding(
          melding_fout, QString(),
          QStringLiteral(
              "programma fout 342341 in de limietberekening van de veiligheid, graag melden bij Ampora"),
          QString(),
          QStringLiteral("program error 342341 in limiting calculation of the protection device, please "
                         "report to Ampora"),
          QString(),
          QStringLiteral("Programmfehler 342341 bei der Limietberechnung der Schutzeinrichtung, bitte an "
                         "Ampora melden."),
          QString());
      break;
  }
  if (I_d > L) I_d = L;
  I = primair ? I_d * u : I_d;
}

void zet_standaard_kortsluitinstellingen(lijst5& veiligheid) {
  if (veiligheid.tijd_magn_vanaf < 0.001) veiligheid.tijd_magn_vanaf = 0.01;
  if (veiligheid.tijd_thermisch_vanaf < 5.0) veiligheid.tijd_thermisch_vanaf = 25.0;
}
