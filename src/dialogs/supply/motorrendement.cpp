#include "dialogs/supply/motorrendement.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/getoond.h"
#include "common/tekstbestand.h"
#include "dialogs/beschikbaar.h"
#include "helpers/motoren.h"
#include "helpers/omrekeningen.h"
#include "model/initialisatie.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/referentie_hulp.h"

MotorrendementVenster motorrendement_venster;
lijst1 motorrendement_circuit;
lijst5 motorrendement_veiligheid;

namespace {

MotorrendementScherm* het_scherm = nullptr;
int modulenummer_open = 1;

Getoond kW_getoond, stroom_getoond, cos_getoond;

void toon(QString& veld, Getoond& getoond, double waarde, const QString& tekst) {
  veld = getoond.toon(waarde, tekst);
}

bool lees_veld(const QString& tekst, const Getoond& getoond, double& waarde) {
  if (getoond.ongewijzigd(tekst)) {
    waarde = getoond.waarde;
    return true;
  }
  double x = 0;
  if (!lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x)) return false;
  waarde = x;
  return true;
}

// The motor data file holds the standard powers and the efficiency factor. It is checked (and a failure
// reported) without ending the program, before any routine that would stop on it.
QString motorbestand_naam(int frequentie) {
  return geef_dataalg_map() + (frequentie == 60 || frequentie == 120 ? QStringLiteral("/motor60.dat")
                                                                     : QStringLiteral("/motor50.dat"));
}
bool motorbestand_leesbaar(int frequentie) {
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, motorbestand_naam(frequentie), false, 881)) return false;
  f.sluit();
  return true;
}

// The standard efficiency of the working circuit's motor at power `kW`, without the file's factor.
double standaard_rendement(double kW) {
  const lijst1& c = motorrendement_circuit;
  const lijst5& v = motorrendement_veiligheid;
  const bool omvormer = is_circuit_freqomv_in_verdeler(v) || is_circuit_freqomv_naast_motor(v);
  const bool reductie = is_circuit_11(v) || is_circuit_sterdriehoek(v);
  int fout = 0;
  return bereken_rendement_motor(kW, c.fasen_is_3, c.acdc_is_ac, c.IE, c.rpm, c.rpm, c.freq == 50, omvormer,
                                 reductie, fout);
}

// The current of the working motor at its present correction, as the tool judges it. Behind a drive the
// design current is no motor current: it holds the harmonic share and, beside the motor, the drive's
// input side; shown as such it would read as a different nameplate and OK alone would move the correction.
double motorstroom_bij_correctie() {
  const lijst1& c = motorrendement_circuit;
  const lijst5& v = motorrendement_veiligheid;
  if (!is_circuit_motor(v) || !is_circuit_freqomv(v)) return c.nom_stroom;
  Motorbeoordeling b;
  if (c.Unet <= 0 || !is_bestand_leesbaar(motorbestand_naam(c.freq)) ||
      !geef_motorbeoordeling(c.kW, c, v, b))
    return c.nom_stroom;
  const double eta = b.eta + c.motorrendement_plus * 0.01;
  const double I = c.kW * 1000.0 / (eta * b.fasen * c.Unet * b.cosphi);
  return std::isfinite(I) && I > 0 && eta > 0 ? I : c.nom_stroom;
}

}  // namespace

void installeer_motorrendement_scherm(MotorrendementScherm* scherm) {
  het_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_motorrendement_plus"), scherm != nullptr);
}

void edit_motorrendement_plus(int modulenummer, lijst1& circuit, const lijst5& veiligheid) {
  modulenummer_open = modulenummer;
  motorrendement_circuit = circuit;
  motorrendement_veiligheid = veiligheid;
  MotorrendementVenster& v = motorrendement_venster;
  v.GB_berekeningrendement_kleur = geef_invulform_kleur(modulenummer, 1);
  toon(v.E_kW, kW_getoond, circuit.kW, formatteer_getal_auto(circuit.kW, 0, 1));
  const double I = motorstroom_bij_correctie();
  toon(v.E_stroom, stroom_getoond, I, formatteer_getal_auto(I, 0, 1));
  toon(v.E_cosinus, cos_getoond, circuit.cosphi, formatteer_getal(circuit.cosphi, 3, 1));
  v.E_cosinus_enabled = !(is_circuit_motor(veiligheid) && circuit.motor_heeft_standaard_cos);
  v.CB_is_standaardmotor = circuit.motor_is_uit_standaard_reeks;
  v.actief = QStringLiteral("E_stroom");
  if (!het_scherm || het_scherm->toon(v) == 2) return;
  circuit = motorrendement_circuit;
}

void bereken_motorrendement_plus() {
  MotorrendementVenster& v = motorrendement_venster;
  lijst1& c = motorrendement_circuit;
  double P = 0, I = 0, cosphi = 0;
  if (!lees_veld(v.E_kW, kW_getoond, P) || !lees_veld(v.E_stroom, stroom_getoond, I) ||
      !lees_veld(v.E_cosinus, cos_getoond, cosphi)) {
    v.E_rendement_plus = QStringLiteral("-");
    return;
  }
  // Without the file the standard efficiency has no factor: the correction would be meaningless, so the
  // stored one stays.
  if (!motorbestand_leesbaar(c.freq)) {
    v.E_rendement_plus = QStringLiteral("-");
    return;
  }
  c.cosphi = cosphi;
  double factor = 1.0;
  bool fout = false;
  zoek_standaard_motorvermogen(P, factor, c.freq, c.motor_is_uit_standaard_reeks, geef_dataalg_map(), fout);
  toon(v.E_kW, kW_getoond, P, formatteer_getal_auto(P, 0, 1));
  if (c.motor_heeft_standaard_cos) c.cosphi = bepaal_motor_cosinus(P, c.IE, c.rpm);
  check_arbeidsfaktor(modulenummer_open, 0, c.cosphi, 74446);
  toon(v.E_cosinus, cos_getoond, c.cosphi, formatteer_getal(c.cosphi, 3, 1));
  const int correctie = check_spanning_en_motorstroom(P, I, c, motorrendement_veiligheid, 74448);
  v.E_rendement_plus = QLatin1Char(' ') + QString::number(correctie);
  c.motorrendement_plus = correctie;
  c.nom_stroom = I;
  c.kW = P;
}

void motorrendement_B_calculateClick() {
  bereken_motorrendement_plus();
}

void motorrendement_B_closeClick() {
  bereken_motorrendement_plus();
}

void motorrendement_B_defaultClick() {
  MotorrendementVenster& v = motorrendement_venster;
  const lijst1& c = motorrendement_circuit;
  double P = 0;
  if (!lees_veld(v.E_kW, kW_getoond, P)) {
    v.E_rendement_plus = QStringLiteral("-");
    return;
  }
  const double eta = standaard_rendement(P);
  const double P_in = eta > 0 ? P / eta : P;
  // A motor with its standard power factor is judged on that one, also behind a drive beside it (the
  // nameplate current is the motor's): the drive's input power factor gave a current that the correction
  // read as some 14 points of efficiency too many.
  const bool drive_cos =
      is_circuit_freqomv_naast_motor(motorrendement_veiligheid) && !c.motor_heeft_standaard_cos;
  const double cosphi =
      drive_cos ? motorrendement_veiligheid.freqomv.fo_arbeidsfactor : bepaal_motor_cosinus(P, c.IE, c.rpm);
  toon(v.E_cosinus, cos_getoond, cosphi, formatteer_waarde(cosphi, false, false, 0, 1));
  int U = c.Unet;
  const double I = bereken_stroom(P_in * 1000.0, U, cosphi, c.fasen_is_3, c.acdc_is_ac, false, 74447);
  toon(v.E_stroom, stroom_getoond, I, formatteer_waarde(I, false, false, 0, 1));
  bereken_motorrendement_plus();
}

void motorrendement_CB_is_standaardmotorClick() {
  motorrendement_circuit.motor_is_uit_standaard_reeks = motorrendement_venster.CB_is_standaardmotor;
}

QString motorrendement_helptag(const QString& control) {
  if (control == QLatin1String("E_kW")) return QStringLiteral("Edit_motorrendement_plus_al.kabelu1.E_kW");
  if (control == QLatin1String("E_stroom")) return QStringLiteral("Edit_motorrendement_plus_al.kabelu1.E_stroom");
  return {};
}
