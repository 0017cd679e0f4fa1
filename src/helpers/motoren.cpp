#include "helpers/motoren.h"

#include <algorithm>
#include <cmath>

#include "common/melding.h"
#include "common/tekstbestand.h"
#include "common/wiskunde.h"

std::array<double, motor_stappen + 1> motor_kW{};
motor_tabel motor_rendement{};
motor_tabel motor_cosphi{};

namespace {
constexpr std::array<double, motor_stappen> standaard_kW = {
    0.75, 1.1, 1.5, 2.2, 3,   3.7, 4,   5.5, 7.5, 11,  15,  18.5, 22,  30,  37,
    45,   55,  75,  90,  110, 132, 150, 160, 185, 200, 220, 250,  300, 330, 375};

struct Rij {
  int frequentie;
  int klasse;
  int polen;
  std::array<double, motor_stappen> waarden;
};

// Nominal efficiencies in percent per standard power. 50 Hz: IEC 60034-30-1 tables 1 to 4 (the
// 200 kW value from there on); 60 Hz: its 60 Hz tables (NEMA MG 1 ratings). Powers between two
// rated values of a table are interpolated on the logarithm of the power.
const Rij rendementen[] = {
    {50, 2, 2, {77.4, 79.6, 81.3, 83.2, 84.6, 85.0, 85.8, 87.0, 88.1, 89.4, 90.3, 90.9, 91.3, 92.0, 92.5,
                92.9, 93.2, 93.8, 94.1, 94.3, 94.6, 94.7, 94.8, 94.9, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0}},
    {50, 2, 4, {79.6, 81.4, 82.8, 84.3, 85.5, 86.3, 86.6, 87.7, 88.7, 89.8, 90.6, 91.2, 91.6, 92.3, 92.7,
                93.1, 93.5, 94.0, 94.2, 94.5, 94.7, 94.8, 94.9, 95.0, 95.1, 95.1, 95.1, 95.1, 95.1, 95.1}},
    {50, 2, 6, {75.9, 78.1, 79.8, 81.8, 83.3, 84.2, 84.6, 86.0, 87.2, 88.7, 89.7, 90.4, 90.9, 91.7, 92.2,
                92.7, 93.1, 93.7, 94.0, 94.3, 94.6, 94.7, 94.8, 94.9, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0}},
    {50, 3, 2, {80.7, 82.7, 84.2, 85.9, 87.1, 87.8, 88.1, 89.2, 90.1, 91.2, 91.9, 92.4, 92.7, 93.3, 93.7,
                94.0, 94.3, 94.7, 95.0, 95.2, 95.4, 95.5, 95.6, 95.7, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8}},
    {50, 3, 4, {82.5, 84.1, 85.3, 86.7, 87.7, 88.3, 88.6, 89.6, 90.4, 91.4, 92.1, 92.6, 93.0, 93.6, 93.9,
                94.2, 94.6, 95.0, 95.2, 95.4, 95.6, 95.7, 95.8, 95.9, 96.0, 96.0, 96.0, 96.0, 96.0, 96.0}},
    {50, 3, 6, {78.9, 81.0, 82.5, 84.3, 85.6, 86.5, 86.8, 88.0, 89.1, 90.3, 91.2, 91.7, 92.2, 92.9, 93.3,
                93.7, 94.1, 94.6, 94.9, 95.1, 95.4, 95.5, 95.6, 95.7, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8}},
    {50, 4, 2, {83.5, 85.2, 86.5, 88.0, 89.1, 89.8, 90.0, 90.9, 91.7, 92.6, 93.3, 93.7, 94.0, 94.5, 94.8,
                95.0, 95.3, 95.6, 95.8, 96.0, 96.2, 96.3, 96.3, 96.4, 96.5, 96.5, 96.5, 96.5, 96.5, 96.5}},
    {50, 4, 4, {85.7, 87.2, 88.2, 89.5, 90.4, 90.9, 91.1, 91.9, 92.6, 93.3, 93.9, 94.2, 94.5, 94.9, 95.2,
                95.4, 95.7, 96.0, 96.1, 96.3, 96.4, 96.5, 96.6, 96.7, 96.7, 96.7, 96.7, 96.7, 96.7, 96.7}},
    {50, 4, 6, {82.7, 84.5, 85.9, 87.4, 88.6, 89.3, 89.5, 90.5, 91.3, 92.3, 92.9, 93.4, 93.7, 94.2, 94.5,
                94.8, 95.1, 95.4, 95.6, 95.8, 96.0, 96.1, 96.2, 96.3, 96.3, 96.3, 96.3, 96.3, 96.3, 96.3}},
    {60, 2, 2, {75.5, 82.5, 84.0, 85.5, 86.7, 87.5, 87.7, 88.5, 89.5, 90.2, 90.2, 91.0, 91.0, 91.7, 92.4,
                93.0, 93.0, 93.6, 94.5, 94.5, 94.8, 95.0, 95.1, 95.4, 95.4, 95.4, 95.4, 95.4, 95.4, 95.4}},
    {60, 2, 4, {82.5, 84.0, 84.0, 87.5, 87.5, 87.5, 87.9, 89.5, 89.5, 91.0, 91.0, 92.4, 92.4, 93.0, 93.0,
                93.6, 94.1, 94.5, 94.5, 95.0, 95.0, 95.0, 95.1, 95.4, 95.4, 95.4, 95.4, 95.4, 95.4, 95.4}},
    {60, 2, 6, {80.0, 85.5, 86.5, 87.5, 87.5, 87.5, 87.9, 89.5, 89.5, 90.2, 90.2, 91.7, 91.7, 93.0, 93.0,
                93.6, 93.6, 94.1, 94.1, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0, 95.0}},
    {60, 3, 2, {77.0, 84.0, 85.5, 86.5, 87.7, 88.5, 88.7, 89.5, 90.2, 91.0, 91.0, 91.7, 91.7, 92.4, 93.0,
                93.6, 93.6, 94.1, 95.0, 95.0, 95.2, 95.4, 95.5, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8}},
    {60, 3, 4, {85.5, 86.5, 86.5, 89.5, 89.5, 89.5, 90.0, 91.7, 91.7, 92.4, 93.0, 93.6, 93.6, 94.1, 94.5,
                95.0, 95.4, 95.4, 95.4, 95.8, 96.0, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2}},
    {60, 3, 6, {82.5, 87.5, 88.5, 89.5, 89.5, 89.5, 89.8, 91.0, 91.0, 91.7, 91.7, 93.0, 93.0, 94.1, 94.1,
                94.5, 94.5, 95.0, 95.0, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8}},
    {60, 4, 2, {82.5, 85.5, 86.5, 88.5, 89.1, 89.5, 89.6, 90.2, 91.7, 92.4, 92.4, 93.0, 93.0, 93.6, 94.1,
                94.1, 94.5, 95.0, 95.4, 95.4, 95.6, 95.8, 95.9, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2}},
    {60, 4, 4, {87.5, 88.5, 89.5, 91.0, 91.0, 91.0, 91.3, 92.4, 92.4, 93.6, 94.1, 94.5, 94.5, 95.0, 95.4,
                95.4, 95.8, 96.2, 96.2, 96.2, 96.4, 96.5, 96.6, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8}},
    {60, 4, 6, {85.5, 88.5, 88.5, 89.5, 89.5, 89.5, 89.8, 91.0, 91.0, 92.4, 92.4, 93.0, 94.1, 94.1, 94.5,
                94.5, 95.0, 95.4, 95.4, 95.4, 95.6, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8}},
};

// Power factors at 50 Hz by pole number; they hardly depend on the efficiency class, so IE3 and IE4
// take the IE2 values.
const std::array<double, motor_stappen> cosphi_2polig = {
    0.80, 0.80, 0.81, 0.81, 0.81, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.87,
    0.87, 0.87, 0.87, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.89, 0.89, 0.89, 0.89};
const std::array<double, motor_stappen> cosphi_4polig = {
    0.73, 0.74, 0.75, 0.76, 0.77, 0.79, 0.81, 0.81, 0.81, 0.81, 0.81, 0.82, 0.82, 0.82, 0.82,
    0.83, 0.83, 0.83, 0.83, 0.83, 0.83, 0.84, 0.84, 0.85, 0.85, 0.85, 0.86, 0.86, 0.86, 0.86};
const std::array<double, motor_stappen> cosphi_6polig = {
    0.65, 0.65, 0.65, 0.65, 0.65, 0.66, 0.68, 0.69, 0.70, 0.72, 0.75, 0.75, 0.77, 0.78, 0.80,
    0.81, 0.81, 0.81, 0.81, 0.81, 0.81, 0.82, 0.82, 0.82, 0.82, 0.83, 0.83, 0.84, 0.84, 0.84};

// The tables are filled at start-up; a call before that fills them rather than reading zeros.
void zorg_voor_tabellen() {
  if (motor_kW[1] == 0) vul_motortabellen();
}

// First step whose power x 1.01 reaches P; above the last step the last.
int vermogensstap(double kW) {
  for (int k = 1; k <= motor_stappen; ++k) {
    if (motor_kW[k] * 1.01 >= kW) return k;
  }
  return motor_stappen;
}

int begrens_klasse(int klasse) {
  return klasse < 2 ? 2 : (klasse > 4 ? 4 : klasse);
}

// The first number of a line ("-" and other text give false).
bool lees_eerste_getal(const QString& regel, double& waarde) {
  const QString woord = regel.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
  bool ok = false;
  waarde = woord.toDouble(&ok);
  return ok && std::isfinite(waarde);
}

QString motorbestand(int frequentie, const QString& map) {
  const bool zestig = frequentie == 60 || frequentie == 120;
  return map + (zestig ? QStringLiteral("/motor60.dat") : QStringLiteral("/motor50.dat"));
}

// Drive losses against the operating frequency w (Hz) for a synchronous speed; 1 at 50 Hz.
double omvormer_polynoom(int ns, double w, int& fout) {
  static constexpr double a[4][5] = {
      {5.2070038338, -0.61114584982, 0.029753671296, -0.00060330948885, 4.3807674017e-6},
      {-0.3092701303, 0.11548099788, -0.0041394013487, 7.0163987175e-5, -4.6188396139e-7},
      {-0.084277507571, 0.079898769306, -0.0024927925667, 3.7998586185e-5, -2.2856044762e-7},
      {3.442773711, -0.36432084065, 0.017844583601, -0.00036165235726, 2.6189366111e-6}};
  const int r = ns <= 901 ? 0 : (ns <= 1200 ? 1 : (ns <= 1801 ? 2 : 3));
  double d = a[r][0];
  for (int i = 1; i <= 4; ++i) {
    int f = 0;
    d += a[r][i] * macht(w, i, f);
    if (f != 0) fout = f;
  }
  return d;
}
}  // namespace

void vul_motortabellen() {
  for (int k = 1; k <= motor_stappen; ++k) motor_kW[k] = standaard_kW[k - 1];
  motor_rendement = motor_tabel{};
  motor_cosphi = motor_tabel{};
  for (const Rij& rij : rendementen) {
    const int f = rij.frequentie == 50 ? 1 : 2;
    for (int k = 1; k <= motor_stappen; ++k)
      motor_rendement[f][rij.polen][rij.klasse][k] = rij.waarden[k - 1];
  }
  for (int klasse = 2; klasse <= 4; ++klasse) {
    for (int k = 1; k <= motor_stappen; ++k) {
      motor_cosphi[1][2][klasse][k] = cosphi_2polig[k - 1];
      motor_cosphi[1][4][klasse][k] = cosphi_4polig[k - 1];
      motor_cosphi[1][6][klasse][k] = cosphi_6polig[k - 1];
    }
  }
}

int bepaal_poolaantal(int toerental) {
  if (toerental <= 450) return 16;
  if (toerental <= 600) return 12;
  if (toerental <= 720) return 10;
  if (toerental <= 900) return 8;
  if (toerental <= 1200) return 6;
  if (toerental <= 1800) return 4;
  return 2;
}

double bereken_rendement_motor(double kW, bool driefase, bool ac, int klasse, int ns, int n, bool is_50Hz,
                               bool freqomvormer, bool aanloopreductie, int& fout) {
  if (!ac) {
    if (kW < 0.2) return 0.6;
    if (kW < 0.5) return 0.7;
    if (kW < 1) return 0.75;
    if (kW < 10) return 0.85;
    if (kW < 100) return 0.87;
    return 0.875;
  }
  zorg_voor_tabellen();
  int polen = bepaal_poolaantal(ns);
  double reductie = 1.0;
  switch (polen) {
    case 8:
      reductie = 0.99;
      break;
    case 10:
      reductie = 0.98;
      break;
    case 12:
      reductie = 0.96;
      break;
    case 16:
      reductie = 0.94;
      break;
    default:
      break;
  }
  if (polen > 6) polen = 6;
  const int f = is_50Hz ? 1 : 2;
  double eta = motor_rendement[f][polen][begrens_klasse(klasse)][vermogensstap(kW)] / 100.0 * reductie;
  if (!driefase) eta *= 0.9;
  if (freqomvormer) {
    eta *= kW < 120 ? 0.985 : 0.97;
    const double w = ns > 0 ? static_cast<double>(n) / ns * 50.0 : 50.0;
    eta *= omvormer_polynoom(ns, w, fout);
  } else if (aanloopreductie) {
    eta *= 0.99;
  }
  if (eta < 0.65 || eta > 0.97) {
    toon_melding(
        melding_fout, QString(), QStringLiteral("Fout in de rendementsberekening van de motor"),
        QStringLiteral("Programma fout"), QStringLiteral("Error in the efficiency calculation of the motor"),
        QStringLiteral("Program error"), QStringLiteral("Fehler in der Effiizienzberechnung des Motors"),
        QStringLiteral("Programmfehler"));
  }
  return eta;
}

double bereken_rendement_freqomvormer(double belasting, double nominaal) {
  // No load: every watt is loss.
  if (!(belasting > 0)) return 0.0;
  double basis = 0.01;
  if (nominaal > 100) {
    basis = 0.1;
  } else if (nominaal > 10) {
    basis = 0.05;
  } else if (nominaal > 1) {
    basis = 0.02;
  }
  return 1.0 - (basis + 0.01 * nominaal + (1.0 - 0.98) * belasting) / belasting;
}

double bereken_rendement_trafo(double belasting, double nominaal, bool giethars) {
  double e = 0.96;
  if (nominaal > 900) {
    e = 0.989;
  } else if (nominaal > 600) {
    e = 0.988;
  } else if (nominaal > 180) {
    e = 0.985;
  } else if (nominaal > 90) {
    e = 0.98;
  } else if (nominaal > 10) {
    e = 0.97;
  }
  const bool in_band = nominaal > 0 && belasting / nominaal <= 0.8 && belasting / nominaal >= 0.6;
  if (!in_band) e *= 0.9;
  if (giethars) e *= 0.98;
  return e;
}

double bepaal_aanloop_cosinus(double kW, bool omvormer, bool ac) {
  if (!ac) return 1.0;
  if (omvormer) return 0.95;
  if (kW < 0.5) return 0.7;
  if (kW < 1) return 0.67;
  if (kW < 5) return 0.62;
  if (kW < 10) return 0.51;
  if (kW < 30) return 0.41;
  if (kW < 50) return 0.36;
  if (kW < 100) return 0.3;
  if (kW < 200) return 0.22;
  if (kW < 350) return 0.19;
  if (kW < 500) return 0.13;
  if (kW < 1000) return 0.08;
  return 0.07;
}

double bepaal_aanloop_sinus(double kW, bool omvormer, bool ac) {
  if (!ac) return 0.0;
  int fout = 0;
  return std::sin(arccos_veilig(bepaal_aanloop_cosinus(kW, omvormer, ac), fout));
}

bool lees_motor_rendementsfactor(int frequentie, const QString& map, int aanroep_nr, double& factor) {
  factor = 1.0;
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, motorbestand(frequentie, map), true, aanroep_nr)) return false;
  double waarde = 0;
  if (lees_eerste_getal(f.lees_regel(), waarde)) factor = waarde;
  f.sluit();
  return true;
}

void zoek_standaard_motorvermogen(double& kW, double& factor, int frequentie, bool afronden,
                                  const QString& map, bool& fout) {
  if (!afronden) return;
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, motorbestand(frequentie, map), true, 970)) {
    fout = true;
    return;
  }
  double waarde = 0;
  factor = lees_eerste_getal(f.lees_regel(), waarde) ? waarde : 1.0;
  while (!f.eof()) {
    // Lines that hold no number ("-" between groups) are passed over.
    if (lees_eerste_getal(f.lees_regel(), waarde) && waarde + 0.0001 >= kW) {
      kW = waarde;
      break;
    }
  }
  f.sluit();
}

double bepaal_motor_cosinus(double kW, int klasse, int toerental) {
  if (kW <= 0.05) return 0.7;
  zorg_voor_tabellen();
  const int polen = std::min(bepaal_poolaantal(toerental), 6);
  return motor_cosphi[1][polen][begrens_klasse(klasse)][vermogensstap(kW)];
}

double bereken_ventilatorvermogen(double luchtdichtheid, double debiet_m3_per_h, double luchttemp,
                                  double opvoerhoogte, double rendement, bool compressor) {
  if (!(rendement > 0)) return 0.0;
  if (compressor) {
    int fout = 0;
    const double verhouding = macht((opvoerhoogte * 0.0981 + 1.013) / 1.013, 0.283, fout);
    return debiet_m3_per_h * 99.37529999999998 * (verhouding - 1) / rendement;
  }
  if (!(luchttemp + 273.15 > 0)) return 0.0;
  return debiet_m3_per_h * 9.81 * opvoerhoogte * luchtdichtheid * 273.15 / (luchttemp + 273.15) / 3600 /
         rendement;
}
