#include "dialogs/tools/kastventilatie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/getallen.h"
#include "common/wiskunde.h"
#include "common/instellingen.h"
#include "dialogs/tools/kastventilatie_print.h"
#include "model/gedeelde_waarden.h"
#include "model/setters.h"

namespace {

KastventilatieScherm* het_scherm = nullptr;

struct Wandmateriaal {
  double lambda;  // conduction value
  double C;       // radiation coefficient
};

// 1 coated steel, 2 blank steel, 3 aluminium, 4 plastic. A value from an edited file outside these
// counts as coated steel, the usual cabinet.
Wandmateriaal wandmateriaal(int materiaal) {
  switch (materiaal) {
    case 2: return {27, 3.5};
    case 3: return {237, 2.0};
    case 4: return {8, 5.6};
    default: return {79, 4.48};
  }
}

constexpr double zwarte_straler = 5.67;
constexpr double film_met_stroming = 1.0 / 30;
constexpr double film_zonder_stroming = 0.125;
constexpr double luchtwarmtefactor = 3.1;  // m3/h per W/K, with margin for cool air

// The platform's conversion of a real to an integer: halves go to the even neighbour.
long long naaste(double x) {
  return std::llrint(x);
}

// A flow or power for an integer field of the record (and the project file): the nearest integer, held to
// the field's range, so that a typed figure far out of scale cannot wrap it to another value.
int naaste_veld(double x) {
  constexpr double grens = std::numeric_limits<int>::max();
  return static_cast<int>(naaste(std::clamp(x, -grens, grens)));
}

QString grof(double x, int spaties) {
  return formatteer_waarde(x, false, true, 0, spaties);
}
QString fijn(double x, int spaties) {
  return formatteer_waarde(x, false, false, 0, spaties);
}
QString geheel(long long x) {
  return formatteer_geheel_getal(static_cast<int>(x), 0, 1);
}

double vierde_macht(double x) {
  int fout = 0;
  return macht(x, 4, fout);
}

constexpr double zijvlak = 0.9;  // IEC 60890 Table III, exposed side faces

// Heat per m2 of wall leaving the outer face [W/m2].
struct Wandwarmte {
  double convectie = 0, straling = 0;
};

// The outer face temperature Tw balances what comes in, (Tcab - Tw) / (inside film + 1/lambda), with
// what goes out, (Tw - Troom) / outside film + radiation of the face; found by halving the interval
// between the two air temperatures (both sides of the balance are monotonic in Tw).
Wandwarmte wandwarmte(const Kastventilatie& k, const Wandmateriaal& m) {
  const double R_in = 1 / m.lambda + (k.interneflow ? film_met_stroming : film_zonder_stroming);
  const double R_uit = k.externeflow ? film_met_stroming : film_zonder_stroming;
  const double C12 = 1 / (1 / m.C + 1 / m.C - 1 / zwarte_straler);
  const double epsilon = C12 / zwarte_straler;
  const double binnen = k.kasttemp, buiten = k.schakelruimtetemp;
  const double Tr4 = vierde_macht((buiten + 273) / 100.0);
  const double straler = (k.kleurdiepte / 100.0) * epsilon * zwarte_straler;
  auto uit = [&](double Tw) {
    return Wandwarmte{(Tw - buiten) / R_uit, straler * (vierde_macht((Tw + 273) / 100.0) - Tr4)};
  };
  double laag = std::min(binnen, buiten), hoog = std::max(binnen, buiten);
  for (int i = 0; i < 100 && hoog - laag > 1e-12; ++i) {
    const double Tw = (laag + hoog) / 2;
    const Wandwarmte q = uit(Tw);
    const double over = (binnen - Tw) / R_in - q.convectie - q.straling;  // falls as Tw rises
    (over > 0 ? laag : hoog) = Tw;
  }
  return uit((laag + hoog) / 2);
}

}  // namespace

void corrigeer_hoogte_luchtdebiet(double& debiet, int hoogtebovenzee) {
  // Thinner air carries less heat per m3; the formula holds up to 11 km.
  const double h = std::min(hoogtebovenzee, 11000);
  debiet /= std::pow(1 - 2.25577e-5 * h, 5.25588);
}

double lucht_rho_cp(double temperatuur) {
  return 1.293 * 273.15 / (273.15 + temperatuur) * 1.005;
}

void corrigeer_hoogte_luchtdebiet(double& debiet) {
  corrigeer_hoogte_luchtdebiet(debiet, kastventilatie.hoogtebovenzee);
}

QString kastventilatie_melding_geen_debiet(int taal) {
  switch (taal) {
    case 0:
      return QStringLiteral(
          "De kasttemperatuur moet hoger zijn dan de temperatuur van de aangezogen lucht: ventilatie kan de "
          "resterende warmte niet afvoeren.");
    case 2:
      return QStringLiteral(
          "Die Schranktemperatur muss höher sein als die Temperatur der Zuluft: Lüftung kann die restliche "
          "Wärme nicht abführen.");
    default:
      return QStringLiteral(
          "The cabinet temperature must be above the temperature of the inlet air: ventilation cannot carry "
          "the remaining heat away.");
  }
}

KastventilatieResultaat bereken_kastventilatie(Kastventilatie& k, int taal) {
  KastventilatieResultaat r;

  // Heat sources.
  const int M = k.aantal_contactor3w + k.aantal_contactor6w + k.aantal_contactor10w + k.aantal_contactor16w;
  double S = 0;
  S += k.aantal_computer * 100.0;
  S += k.aantal_ACsupply * 0.05 * k.amp_ACsupply * static_cast<double>(k.spanning_ACsupply);
  S += k.aantal_DCsupply * 0.1 * k.amp_DCsupply * static_cast<double>(k.spanning_DCsupply);
  S += k.aantal_contactor3w * 3.0 + k.aantal_contactor6w * 6.0 + k.aantal_contactor10w * 10.0 +
       k.aantal_contactor16w * 16.0;
  S += M * 5.0;
  S += k.aantal_contactor3w * 6 * 0.7 + k.aantal_contactor6w * 15 * 0.7 + k.aantal_contactor10w * 50 * 0.7 +
       k.aantal_contactor16w * 80 * 0.7;
  S += k.aantal_FO1 * 0.03 * k.kWas_FO1 * 1000;
  S += k.aantal_FO2 * 0.03 * k.kWas_FO2 * 1000;
  S += k.aantal_FO3 * 0.03 * k.kWas_FO3 * 1000;
  S += k.aantal_FO4 * 0.03 * k.kWas_FO4 * 1000;
  S += k.aantal_hulprelais * 1.5 + k.aantal_stuurstroomautomaten_1f * 4.0 + k.aantal_stuurstroomautomaten_3f * 15.0;
  S += k.aantal_contactor3w * 15 * 0.5 + k.aantal_contactor6w * 40 * 0.5 + k.aantal_contactor10w * 60 * 0.5 +
       k.aantal_contactor16w * 75 * 0.5;
  if (k.signaallamp) S += M * 5.0;
  if (k.zonneinstraling) S += k.lengte * k.hoogte * 800;  // sun on the front face
  S += k.apartberekend;
  r.P = S * k.gelijktijdig / 100;
  r.E_totaalvermogen = grof(r.P, 1);

  // Effective surface of the free faces, IEC 60890 Table III: exposed side faces 0.9, the floor not
  // counted. The exposed top keeps 1 rather than the table's 1.4 (less credit, the safe side); a face
  // that is not free counts nothing rather than 0.5.
  if (k.voorkant) r.A += zijvlak * k.lengte * k.hoogte;
  if (k.linkerkant) r.A += zijvlak * k.hoogte * k.diepte;
  if (k.rechterkant) r.A += zijvlak * k.hoogte * k.diepte;
  if (k.bovenkant) r.A += k.lengte * k.diepte;
  if (k.achterkant) r.A += zijvlak * k.lengte * k.hoogte;

  const Wandmateriaal m = wandmateriaal(k.materiaal);
  const double R = 1 / m.lambda + (k.interneflow ? film_met_stroming : film_zonder_stroming) +
                   (k.externeflow ? film_met_stroming : film_zonder_stroming);
  r.U = 1 / R;
  r.E_heatcoeff = fijn(r.U, 0);

  // The wall face radiates at its own temperature, not at the cabinet air's: the heat reaches it through
  // the inside film and the wall, and leaves by the outside film and by radiation side by side.
  const Wandwarmte w = wandwarmte(k, m);
  // Convection never takes more than the cabinet produces.
  r.Pc = r.A * w.convectie;
  if (r.Pc > r.P) r.Pc = r.P;
  r.E_convectionheat = grof(r.Pc, 0);
  r.Prad = r.A * w.straling;
  r.E_radiationheat = grof(r.Prad, 1);

  r.rest = r.P - r.Pc - r.Prad;
  if (r.rest < 0.001) r.rest = 0;
  r.L_remainingheatloss2 = QStringLiteral("[W]");
  if (r.rest > 1201) {
    r.E_remainingheatloss = grof(r.rest / 1000, 1);
    r.L_remainingheatloss2 = QStringLiteral("[kW]");
  } else if (r.rest > 1001) {
    r.E_remainingheatloss = geheel(naaste(naaste(r.rest / 100) * 100.0));
  } else if (r.rest > 150) {
    r.E_remainingheatloss = geheel(naaste(naaste(r.rest / 10) * 10.0));
  } else {
    r.E_remainingheatloss = grof(r.rest, 1);
  }

  r.Tin = k.luchtdirectvanbuiten ? k.buitentemp : k.schakelruimtetemp;
  const double dT = k.kasttemp - r.Tin;
  if (r.rest > 0.001 && dT <= 0) {
    // Air no cooler than the cabinet carries no heat away: no flow, and the installed flow and fan
    // power stay as they were.
    r.geen_debiet = true;
    r.melding = kastventilatie_melding_geen_debiet(taal);
    r.E_advicedflow = QStringLiteral(" -");
  } else {
    // The usual 3.1 m3/h per W/K holds for inlet air up to about 33 °C; warmer air carries less heat
    // per m3, so the flow is never below V = P / (rho cp dT) at the inlet temperature.
    const double factor = std::max(luchtwarmtefactor, 3.6 / lucht_rho_cp(r.Tin));
    r.Q = r.rest > 0.001 ? r.rest * factor / dT : 0;
    // Not the linear 8.44 % per 1000 m, which falls short of the thinner air at every altitude.
    corrigeer_hoogte_luchtdebiet(r.Q, k.hoogtebovenzee);
    r.E_advicedflow = grof(r.Q, 1);
    if (r.Q > k.werkelijkeflow) k.werkelijkeflow = naaste_veld(r.Q);
    k.berekend_asvermogen = naaste_veld(r.Q * 1057535.7071849997 / 776538);
  }
  r.E_tempwithoutfan = grof(k.kasttemp, 1);
  r.E_werkelijkeflow = geheel(k.werkelijkeflow);
  r.E_berekend_asvermogen = r.geen_debiet ? QStringLiteral(" -") : geheel(k.berekend_asvermogen);
  r.E_werkelijketemp = fijn(r.Tin, 1);
  return r;
}

void installeer_kastventilatie_scherm(KastventilatieScherm* scherm) {
  het_scherm = scherm;
}

KastventilatieResultaat B_bereken_kastventilatieClick() {
  zet_module_vlaggen(6);
  if (het_scherm) het_scherm->start_berekening();
  const KastventilatieResultaat r = bereken_kastventilatie(kastventilatie, taal_index);
  if (het_scherm) {
    het_scherm->toon_resultaten(r);
    het_scherm->laad_kastventilatie_form();
  }
  if (kastventilatie_afdrukken) print_kastventilatie(r);
  return r;
}

double bereken_verversdebiet(const Verversdebiet& v) {
  return v.ventilatievoud * static_cast<double>(v.hoogte) / 100 * v.breedte / 100 * v.lengte / 100;
}
