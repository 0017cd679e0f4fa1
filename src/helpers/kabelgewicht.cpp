#include "helpers/kabelgewicht.h"

#include <cmath>
#include <utility>

#include "common/melding.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"

namespace {
constexpr double dichtheid_koper = 8960;
constexpr double dichtheid_aluminium = 2755;

bool is_user_constructie(int volgnr) {
  return volgnr >= 1 && volgnr <= 8;
}

QString kern_metaal(int volgnr) {
  if (volgnr < 1 || volgnr > max_kabeltypen) return QString();
  return maak_hoofdletters(kabeltypen.kern_materiaal[volgnr]);
}

QString scherm_metaal(int volgnr) {
  if (volgnr < 1 || volgnr > max_kabeltypen) return QString();
  return maak_hoofdletters(kabeltypen.afscherming_materiaal[volgnr]);
}

double doorsnede_mm2(int nr) {
  return nr >= 1 && nr <= max_doorsneden ? doorsneden[nr] : 0.0;
}

// Density [kg/m3] of a conductor metal; false for a name not in the table.
bool dichtheid_metaal(const QString& metaal, double& dichtheid) {
  static const std::pair<const char*, double> tabel[] = {
      {"CU", dichtheid_koper},
      {"CU GRAFEEN", dichtheid_koper},
      {"CU GRAPHENE", dichtheid_koper},
      {"AL", dichtheid_aluminium},
      {"AU", 19200},
      {"AG", 10500},
      {"GE", 5460},
      {"HG", 13546},
      {"MG", 1738},
      {"NI", 8800},
      {"SN", 7300},
      {"TI", 4600},
      {"PB", 11300},
      {"W", 18400},
      {"ZN", 7000},
      {"STEEL", 7900},
      {"WATER", 998},
      {"LOOD", 11300},
      {"IRON", 7860},
      {"IRON-CAST", 7200},
      {"GIETIJZER", 7200},
      {"STAINLESS-STEEL", 7900},
  };
  for (const auto& [naam, waarde] : tabel) {
    if (metaal == QLatin1String(naam)) {
      dichtheid = waarde;
      return true;
    }
  }
  return false;
}

// Cores counted for weight and pulling force: a neutral of code 2 and up (reduced) counts half, and
// only where the cable carries three phases.
double aantal_kernen(const lijst2& kabel, bool driefase) {
  double n = 2;
  if (driefase) {
    n += 1;
    if (kabel.nul == 1) n += 1;
    if (kabel.nul >= 2) n += 0.5;
  }
  if (kabel.aarde == 1) n += 1;
  if (kabel.aarde >= 2) n += 0.5;
  return n;
}
}  // namespace

double bereken_kabelgewicht(int module, int deel, const QString& naam, const lijst1& circuit,
                            const lijst2& kabel, bool met_isolatie) {
  lijst2 k = kabel;
  check_doorsnede_volgnr(module, deel, naam, 2489, 1361, 0, k.doorsnedenr, true);
  const int v = k.kabeltype_volgnr;
  if (is_user_constructie(v)) return kabeltypen.gewicht[v][k.doorsnedenr] * k.parallel;

  const QString kern = kern_metaal(v);
  double rho = dichtheid_koper;
  if (!dichtheid_metaal(kern, rho)) {
    rho = dichtheid_koper;
    toon_melding(melding_fout, QString(),
                 QStringLiteral("De materiaal soort van de geleider (") + kern +
                     QStringLiteral(") is onbekend tijdens het berekenen van gewicht van de geleider."),
                 QStringLiteral("Het soortelijk gewicht van koper wordt nu aangenomen."),
                 QStringLiteral("The material type of the conductor (") + kern +
                     QStringLiteral(") is unknown while calculating weight of the conductor."),
                 QStringLiteral("The specific gravity of copper is now assumed."),
                 QStringLiteral("Der Materialtyp des Leiters (") + kern +
                     QStringLiteral(") ist bei der Berechnung des Gewichts des Leiters nicht bekannt."),
                 QStringLiteral("Das spezifische Gewicht von Kupfer wird nun angenommen."));
  }
  const double S = doorsnede_mm2(k.doorsnedenr);
  const double p = k.parallel;
  const bool driefase = circuit.fasen_is_3 || circuit.driefase_kabel_gebruikt_voor_1fasenul_permast;
  double W = S * 1e-6 * p * aantal_kernen(k, driefase) * rho;

  if (k.afgeschermd >= 1) {
    const QString scherm = scherm_metaal(v);
    const auto scherm_cu = [S] { return S <= 16.001 ? S : (S <= 25.001 ? 16.0 : S / 2); };
    if (scherm == QLatin1String("CU") && kern == QLatin1String("CU")) {
      W += scherm_cu() * 1e-6 * p * rho;
    } else if (scherm == QLatin1String("AL") && kern == QLatin1String("CU")) {
      // An aluminium screen weighs by the density of aluminium.
      W += scherm_cu() * 1e-6 * p * dichtheid_aluminium;
    } else if (scherm == QLatin1String("AL") && kern == QLatin1String("AL")) {
      const double s = S <= 25.001 ? S : (S <= 35.001 ? 25.0 : S / 2);
      W += s * 1e-6 * p * rho;
    } else {
      W *= 1.3;
    }
  }
  if (k.vertind == 1) W *= 1.02;
  if (met_isolatie) {
    // Insulation and sheath scale with the conductor volume, taken once as copper-equivalent weight.
    W = W * dichtheid_koper / rho * 1.75;
    if (circuit.Unet >= 2499) W *= 1.3;
    if (circuit.Unet >= 239999) W *= 1.3;
  }
  return W;
}

double bereken_buitendiameter(int module, int deel, const QString& naam, const lijst2& kabel,
                              const lijst1& circuit) {
  lijst2 k = kabel;
  check_doorsnede_volgnr(module, deel, naam, 2490, 1362, 0, k.doorsnedenr, true);
  if (is_user_constructie(k.kabeltype_volgnr)) {
    return kabeltypen.buitendiameter[k.kabeltype_volgnr][k.doorsnedenr];
  }
  const double S = doorsnede_mm2(k.doorsnedenr);
  double A = geef_aantal_stroomvoerende_aders(k, circuit, true) * S * 1.69;
  if (S < 3.9) A *= 1.7;
  if (S < 1.1) A *= 1.7;
  if (S < 0.4) A *= 1.2;
  if (!k.een_aderig) {
    A *= 1.7;
    if (k.nul > 1 || k.aarde > 1) A *= 1.125;
    if (k.nul > 1 && k.aarde > 1) A *= 1.26;
  }
  if (k.afgeschermd >= 30) {
    A *= 1.1;
  } else if (k.afgeschermd >= 1) {
    A *= 1.25;
  }
  if (k.isolatie_extra) A *= 2.5;
  if (circuit.Unet > 2499) A *= 2;
  if (circuit.Unet > 239999) A *= 1.2;
  return 2 * std::sqrt(A / pi_waarde);
}

double bereken_trekkracht(int module, int deel, const QString& naam, const lijst1& circuit,
                          const lijst2& kabel, int aanroep_nr) {
  lijst2 k = kabel;
  check_doorsnede_volgnr(module, deel, naam, aanroep_nr, 2491, 1363, k.doorsnedenr, true);
  const QString kern = kern_metaal(k.kabeltype_volgnr);
  // Permitted stress [N/mm²] on the conductors pulled by a pulling head: copper 50, aluminium 30
  // (aluminium is the weaker metal).
  double spanning = 50;
  if (kern == QLatin1String("CU")) {
    spanning = 50;
  } else if (kern == QLatin1String("AL")) {
    spanning = 30;
  } else if (kern == QLatin1String("WATER")) {
    spanning = 0;
  } else if (kern == QLatin1String("STAAL")) {
    spanning = 90;
  }
  const double S = doorsnede_mm2(k.doorsnedenr);
  const double p = k.parallel;
  double F = p * aantal_kernen(k, circuit.fasen_is_3) * spanning * 0.098 * S;
  const double scherm_spanning = k.afgeschermd == 1 ? 90 : (k.afgeschermd == 2 ? 15 : 0);
  if (is_kabel_afgeschermd(k)) {
    F += p * scherm_spanning * 0.098 *
         bepaal_afscherming_doorsnede(module, deel, naam, k, k.doorsnedenr, 7111, aanroep_nr);
  }
  if (is_kabel_gearmeerd(k)) {
    F += p * scherm_spanning * 0.098 *
         bepaal_wapening_doorsnede(module, deel, naam, k.gearmeerd, k.kabeltype_volgnr, k.doorsnedenr);
  }
  return F;
}

double bereken_effectieve_doorsnede(double doorsnede_mm2, double temperatuur, const lijst1& circuit,
                                    const lijst2& kabel) {
  const double A = doorsnede_mm2;
  const int f = circuit.freq;
  if (A < 150.001 && f <= 60) return A;
  const int v = kabel.kabeltype_volgnr;
  if (f <= 0 || v < 1 || v > max_kabeltypen) return A;
  const double rho = kabeltypen.soortelijke_weerstand_fase[v];
  const double alpha = kabeltypen.soortelijke_weerstand_versus_temp_fase[v];
  if (!(rho > 0)) return A;
  const QString kern = kern_metaal(v);
  double mu = 5.0264e-06;
  if (kern == QLatin1String("CU") || kern == QLatin1String("CU GRAFEEN") ||
      kern == QLatin1String("CU GRAPHENE")) {
    mu = 1.2565924604e-06;
  } else if (kern == QLatin1String("AL")) {
    mu = 1.2566276452e-06;
  } else if (kern == QLatin1String("WATER")) {
    mu = 1.2565899472e-06;
  }
  const double r = std::sqrt(A / pi_waarde);
  // Skin depth sqrt(2 rho_T / (omega mu)), rho_T the resistivity at the conductor temperature; with
  // rho in ohm mm2/m the depth comes out in mm.
  const double rho_T = rho * (alpha * (temperatuur - 20) + 1);
  if (!(rho_T > 0)) return A;
  const double delta = std::sqrt(2 * rho_T / (f * 6.28318530718 * mu));
  if (r - delta > 0) return A - pi_waarde * (r - delta) * (r - delta);
  return A;
}
