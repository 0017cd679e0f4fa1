#include "helpers/vlamboog.h"

#include <algorithm>
#include <cmath>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/teksttabel.h"
#include "common/wiskunde.h"
#include "model/parameters.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"

int vlamboog_werkafstand_keuze = 1;
std::array<double, 3> vlamboog_tijd_gebruiker{};

namespace {

// Voltage bands of IEEE 1584-2002: up to 1 kV, up to 5 kV, above.
bool is_laagspanning(const lijst1& c) {
  return c.Unet < 1000.001;
}
bool is_middenband(const lijst1& c) {
  return c.Unet < 5000.001;
}
// Above 15 kV IEEE 1584-2002 has no empirical model and takes Lee's equation.
bool is_boven_15kV(const lijst1& c) {
  return c.Unet > 15000.001;
}
// IEEE 1584-2002 equations (7) and (9): 2.142e6 V Ibf t / D², V in kV, Ibf in kA, D in mm [J/cm²].
double lee_energie_maal_D2(const lijst1& c, double Ibf_A, double tijd_s) {
  return 2.142e6 * (c.Unet / 1000.0) * (Ibf_A / 1000.0) * tijd_s;
}
// NFPA 70E Annex D: the box equations hold up to 600 V; above it only the open-air (Lee) equation.
bool is_boven_600V(const lijst1& c) {
  return c.Unet >= 601;
}
// Calculation factor Cf of IEEE 1584-2002.
double factor_cf(const lijst1& c) {
  return c.Unet <= 1000.001 ? 1.5 : 1.0;
}

vlamboog_locatie& gekozen_locatie() {
  const int l = vlamboog_werkafstand_keuze == 2 ? 2 : 1;
  return vlamboog_gegevens[static_cast<size_t>(l)];
}

bool is_geldige_configuratie(int configuratie) {
  return configuratie >= vlamboog_open_lucht && configuratie <= vlamboog_kabel;
}

double tien_tot(double x) {
  int fout = 0;
  return macht(10.0, x, fout);
}

double lg(double x) {
  int fout = 0;
  return log10_veilig(x, fout);
}

void waarschuw_box_methode() {
  toon_melding(melding_waarschuwing, QString(),
               QStringLiteral("De box methode is alleen te berekenen voor <= 600 V."), QString(),
               QStringLiteral("The box method can only be calculated for <= 600 V."), QString(),
               QStringLiteral("Die Box-Methode kann nur bei <= 600 V berechnet werden."), QString());
}

// Energy at the arc-flash boundary, IEEE 1584-2002 equation (8): 5.0 J/cm² (1.2 cal/cm²), the onset of
// a second-degree burn, whatever the arc duration.
constexpr double grens_J = 5.0;

}  // namespace

int opvragen_vlamboog_gap(const lijst1& circuit, int configuratie) {
  static constexpr int laag[4] = {25, 32, 25, 13};
  // Typical gaps of IEEE 1584-2002 Table 4; panels are not listed above 1 kV and keep their gap.
  static constexpr int midden[4] = {102, 102, 25, 13};
  static constexpr int hoog[4] = {83, 153, 25, 13};
  if (!is_geldige_configuratie(configuratie)) return 0;
  if (is_laagspanning(circuit)) return laag[configuratie];
  return is_middenband(circuit) ? midden[configuratie] : hoog[configuratie];
}

double opvragen_afstandsexponent(const lijst1& circuit, int configuratie) {
  static constexpr double laag[4] = {2.0, 1.473, 1.641, 2.0};
  static constexpr double hoger[4] = {2.0, 0.973, 1.2, 2.0};
  if (!is_geldige_configuratie(configuratie)) return 0;
  return is_laagspanning(circuit) ? laag[configuratie] : hoger[configuratie];
}

double bereken_vlamboogstroom(double Ibf_A, int gap_mm, const lijst1& circuit, int configuratie) {
  // IEEE 1584-2002 equations (1) and (2), currents in kA.
  const double lgIbf = lg(Ibf_A / 1000.0);
  double lgIa = 0;
  if (is_laagspanning(circuit)) {
    const double V = circuit.Unet / 1000.0;
    const double K = configuratie == vlamboog_open_lucht ? -0.153 : -0.097;
    const double G = gap_mm;
    lgIa = K + 0.662 * lgIbf + 0.0966 * V + 0.000526 * G + 0.5588 * V * lgIbf - 0.00304 * G * lgIbf;
  } else {
    lgIa = 0.00402 + 0.983 * lgIbf;
  }
  return tien_tot(lgIa) * 1000.0;
}

double bereken_energie_genormaliseerd(const lijst1& circuit, double Ibf_A, int configuratie) {
  // IEEE 1584-2002 equation (4); 1/0.239 is the 4.184 of equation (6).
  const int G = gekozen_locatie().gap[static_cast<size_t>(std::clamp(configuratie, 0, 3))];
  const double Ia = bereken_vlamboogstroom(Ibf_A, G, circuit, configuratie);
  const double K1 = configuratie == vlamboog_open_lucht ? -0.792 : -0.555;
  // K2 is 0 for ungrounded and high-resistance grounded systems (an IT system), -0.113 for grounded ones.
  const double K2 = is_stelsel_IT(circuit) ? 0.0 : -0.113;
  const double lgEn = K1 + K2 + 1.081 * lg(Ia / 1000.0) + 0.0011 * G;
  return tien_tot(lgEn) / cal_per_joule;
}

double bereken_energie_IEEE(const lijst1& circuit, int werkafstand_cm, double tijd_s, double Ibf_A,
                            int configuratie) {
  if (werkafstand_cm <= 0 || !is_geldige_configuratie(configuratie)) return 0;
  const double D_mm = 10.0 * werkafstand_cm;
  if (is_boven_15kV(circuit)) return lee_energie_maal_D2(circuit, Ibf_A, tijd_s) / (D_mm * D_mm);
  // IEEE 1584-2002 equation (6); the standard has no reduction for cables.
  const double En = bereken_energie_genormaliseerd(circuit, Ibf_A, configuratie);
  const double x = opvragen_afstandsexponent(circuit, configuratie);
  int fout = 0;
  return factor_cf(circuit) * En * (tijd_s / 0.2) * macht(610.0 / D_mm, x, fout);
}

double bereken_energie_NFPA(const lijst1& circuit, int werkafstand_cm, double tijd_s, double Ibf_A,
                            int configuratie) {
  if (werkafstand_cm <= 0) return 0;
  const double D = werkafstand_cm / 2.54;  // inch
  const double F = Ibf_A / 1000.0;         // kA
  const double V = circuit.Unet / 1000.0;  // kV
  int fout = 0;
  double E = 0;
  if (configuratie == vlamboog_open_lucht) {
    if (is_boven_600V(circuit))
      E = 793.0 * F * V * tijd_s / (D * D);
    else
      E = 5271.0 * macht(D, -1.9593, fout) * tijd_s * (0.0016 * F * F - 0.0076 * F + 0.8938);
  } else if (!is_boven_600V(circuit)) {
    E = 1038.7 * macht(D, -1.4738, fout) * tijd_s * (0.0093 * F * F - 0.3453 * F + 5.9675);
  }
  return E;
}

double bereken_energie_joule(const lijst1& circuit, int werkafstand_cm, double tijd_s, double Ibf_A,
                             int configuratie) {
  return bereken_energie_NFPA(circuit, werkafstand_cm, tijd_s, Ibf_A, configuratie) / cal_per_joule;
}

double bereken_veilige_afstand(const lijst1& circuit, double tijd_s, double Ibf_A, int configuratie) {
  // IEEE 1584-2002 equation (8), above 15 kV equation (9).
  const double x = opvragen_afstandsexponent(circuit, configuratie);
  if (x <= 0) return 0;
  if (is_boven_15kV(circuit)) return std::sqrt(lee_energie_maal_D2(circuit, Ibf_A, tijd_s) / grens_J) / 10.0;
  const double En = bereken_energie_genormaliseerd(circuit, Ibf_A, configuratie);
  int fout = 0;
  const double DB_mm = 610.0 * macht(factor_cf(circuit) * En * (tijd_s / 0.2) / grens_J, 1.0 / x, fout);
  return DB_mm / 10.0;
}

int geef_risico_categorie(double energie_cal) {
  // NFPA 70E: arc-rated clothing of 4, 8, 25 and 40 cal/cm² for categories 1 to 4; category 0 (no arc
  // rating) only up to 1.2 cal/cm², above which arc-rated clothing is required.
  if (energie_cal > 40) return 5;
  if (energie_cal > 25) return 4;
  if (energie_cal > 8) return 3;
  if (energie_cal > 4) return 2;
  if (energie_cal > 1.2) return 1;
  return 0;
}

QString geef_PBM_tekst(const lijst5& veiligheid, const vlamboog_locatie* locatie) {
  static constexpr Teksten6 volledig = {
      u"volledig op basis van berekende waarde",    u"full based on calculated value",
      u"vollständig basierend auf berechneten Wert", u"entièrement basé sur la valeur calculée",
      u"totalmente basado en valor calculado",      u"полностью на основе рассчитанного значения"};
  static constexpr Teksten6 lichaam = {u"gehele lichaam", u"total body",    u"ganzer Körper",
                                       u"corps entier",   u"cuerpo entero", u"все тело"};
  static constexpr Teksten6 handschoenen = {u"handschoenen", u"gloves",  u"Handschuhe",
                                            u"des gants",    u"guantes", u"перчатки"};
  static constexpr Teksten6 niet_nodig = {u"niet nodig",     u"not necessary",   u"nicht nötig",
                                          u"pas nécessaire", u"no es necesario", u"не обязательно"};
  const double In = veiligheid.zekering;
  const bool automaat = is_veiligheid_automaat(veiligheid);
  // The rating's rule of thumb gave gloves beside 40 cal/cm² and more: above 1.2 cal/cm² no clothing
  // without an arc rating will do (NFPA 70E), so the calculated energy decides.
  const bool boven_drempel =
      locatie && std::any_of(locatie->risico.begin(), locatie->risico.end(), [](int r) { return r >= 1; });
  if (boven_drempel || (automaat && In > 80.0001) || In > 630.0001) return tekst_in_taal(volledig);
  if ((automaat && In > 25.0001) || In > 80.0001) return tekst_in_taal(lichaam);
  if ((automaat && In > 16.0001) || In > 25.0001) return tekst_in_taal(handschoenen);
  return tekst_in_taal(niet_nodig);
}

QString geef_vlamboog_geldigheid_tekst(double Ibf_A) {
  const bool buiten_ieee = Ibf_A < 699.99 || Ibf_A > 106000.001;
  const bool buiten_nfpa = Ibf_A < 15999.99 || Ibf_A > 50000.001;
  if (buiten_ieee && buiten_nfpa)
    return tekst_in_taal({u"Energieberekening buiten geldigheidsbereik van de IEEE en de NFPA",
                          u"Energy calculation out of validity range of the IEEE and the NFPA",
                          u"Energieberechnung außer Gültigkeitsbereich von der IEEE und der NFPA"});
  if (buiten_ieee)
    return tekst_in_taal({u"Energieberekening buiten geldigheidsbereik van de IEEE",
                          u"Energy calculation out of validity range of the IEEE",
                          u"Energieberechnung außer Gültigkeitsbereich von der IEEE"});
  if (buiten_nfpa)
    return tekst_in_taal({u"Energieberekening buiten geldigheidsbereik van de NFPA",
                          u"Energy calculation out of validity range of the NFPA",
                          u"Energieberechnung außer Gültigkeitsbereich von der NFPA"});
  return QString();
}

void bereken_en_toon_vlamboog(int locatie, const lijst1& circuit, const lijst5& veiligheid) {
  (void)veiligheid;
  vlamboog_werkafstand_keuze = locatie == 2 ? 2 : 1;
  vlamboog_locatie& R = gekozen_locatie();
  const bool berekenen = R.kortsluitstroom > 0.001;
  if (is_boven_600V(circuit)) waarschuw_box_methode();
  for (int c = vlamboog_open_lucht; c <= vlamboog_kabel; ++c) {
    const auto i = static_cast<size_t>(c);
    R.gap[i] = opvragen_vlamboog_gap(circuit, c);
    if (!berekenen) {
      R.energie_NFPA[i] = R.energie_IEEE[i] = R.vlamboogstroom[i] = 0;
      R.veiligeafstand[i] = R.risico[i] = 0;
      continue;
    }
    R.energie_NFPA[i] = bereken_energie_joule(circuit, R.werkafstand, R.afschakeltijd, R.kortsluitstroom, c);
    R.energie_IEEE[i] = bereken_energie_IEEE(circuit, R.werkafstand, R.afschakeltijd, R.kortsluitstroom, c);
    R.vlamboogstroom[i] = bereken_vlamboogstroom(R.kortsluitstroom, R.gap[i], circuit, c);
    R.veiligeafstand[i] =
        static_cast<int>(rond_af_even(bereken_veilige_afstand(circuit, R.afschakeltijd, R.kortsluitstroom, c)));
    // The category limits are in cal/cm²; the energies are kept in J/cm².
    R.risico[i] = geef_risico_categorie(R.energie_IEEE[i] * cal_per_joule);
  }
}

double bepaal_vlamboog_tijd(const lijst1& circuit, double Ibf_A,
                            const std::function<double(double)>& tijd_bij_stroom, bool& begrensd) {
  begrensd = false;
  double t = 0;
  for (int c = vlamboog_open_lucht; c <= vlamboog_kabel; ++c) {
    const double Ia = bereken_vlamboogstroom(Ibf_A, opvragen_vlamboog_gap(circuit, c), circuit, c);
    // A lower arcing current can take a slower part of the device's curve.
    t = std::max({t, tijd_bij_stroom(Ia), tijd_bij_stroom(0.85 * Ia)});
  }
  // A device's curve read below half a cycle does not clear the arc faster than the current's zero.
  const double halve_periode = circuit.freq > 0 ? 0.5 / circuit.freq : 0.01;
  t = std::max(t, halve_periode);
  if (!(t <= vlamboog_tijd_max)) {
    begrensd = true;
    t = vlamboog_tijd_max;
  }
  return t;
}

void zet_vlamboog_tijden(const lijst1& circuit, const std::function<double(double)>& tijd_bij_stroom,
                         std::array<bool, 3>& begrensd) {
  begrensd = {};
  vlamboog_locatie& bij_beveiliging = vlamboog_gegevens[1];
  if (vlamboog_tijd_gebruiker[1] > 0) {
    bij_beveiliging.afschakeltijd = vlamboog_tijd_gebruiker[1];
  } else {
    bij_beveiliging.afschakeltijd = vlamboog_tijd_max;
    begrensd[1] = true;
  }
  vlamboog_locatie& einde = vlamboog_gegevens[2];
  if (vlamboog_tijd_gebruiker[2] > 0)
    einde.afschakeltijd = vlamboog_tijd_gebruiker[2];
  else if (einde.kortsluitstroom > 0.001)
    einde.afschakeltijd = bepaal_vlamboog_tijd(circuit, einde.kortsluitstroom, tijd_bij_stroom, begrensd[2]);
}
