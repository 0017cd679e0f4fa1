#include "engine/kortsluitvastheid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/woorden.h"
#include "engine/generator_impedantie.h"
#include "engine/impedantie.h"
#include "engine/karakteristiek.h"
#include "engine/karakteristiek_bestand.h"
#include "engine/voedingsimpedantie.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/materialen.h"
#include "helpers/omrekeningen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"
#include "model/referentie_hulp.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {

// The let-through file of a device: the stem of its upper-edge characteristic file with "_i2t.dat".
// The last name made is kept: a calculation asks for the same device many times.
QString doorlaat_bestandsnaam(const lijst5& v) {
  if (!is_geldig_veiligheidtype_volgnr(v.veiligheidtype_volgnr)) return QString();
  const QString& bron = veiligheidstypen.filename_r[v.veiligheidtype_volgnr];
  static QString vorige_bron, vorige_naam;
  if (bron == vorige_bron && !vorige_bron.isNull()) return vorige_naam;
  QString naam = bron.trimmed();
  const QString einde = QStringLiteral("_r.dat");
  if (!naam.endsWith(einde, Qt::CaseInsensitive)) {
    naam.clear();
  } else {
    naam.chop(einde.size());
    naam += QStringLiteral("_i2t.dat");
  }
  vorige_bron = bron.isNull() ? QStringLiteral("") : bron;
  vorige_naam = naam;
  return naam;
}

// The shortest operating time of the device at current I. A fuse melts as fast as its curve says (its
// let-through data bound the energy); a breaker that does not limit breaks at the earliest at the first
// current zero, half a cycle at 50 Hz; a delayed magnetic or short-time release waits its delay, unless
// an instantaneous release above it picks the current up.
// An electronic trip unit's steps lie on its characteristic itself, which the search below follows.
constexpr double halve_periode_s = 0.01;

// Below 50 Hz the first current zero comes later: 0.03 s at 16 2/3 Hz.
double halve_periode(const lijst1& c) {
  return c.acdc_is_ac && c.freq > 0 ? std::max(halve_periode_s, 0.5 / c.freq) : halve_periode_s;
}

// A device's current in the circuit's, as its characteristic is read: devices side by side trip
// together at n times the current of one, and a device on the primary of the step-up sees the
// circuit's current over the ratio.
double naar_circuitstroom(const lijst5& v) {
  bool te_veel = false;
  const double u = v.stepup.bevlgng_is_prim_op_stepup ? geef_stepup_verhouding(v) : 1.0;
  return std::max(1, check_max_parallel_veiligheid(v, 1017, te_veel)) * u;
}

// The current [A] from which the instantaneous release acts, on the upper edge of its band; 0 without one.
// Its DC and frequency corrections are left to the delay, which is the safe side.
double geef_instantaanstroom(const lijst5& v, const lijst1& c) {
  const bool gewoon_ac = c.acdc_is_ac && c.freq >= frequentie_min && c.freq <= frequentie_max;
  if (is_veiligheid_zekering(v) || v.instantaneous < 1 || !gewoon_ac || !(v.instantaneous_instelling > 0.0))
    return 0.0;
  return v.zekering * v.instantaneous_instelling * (1.0 + v.automaat_tolerantie_instantaneous / 100.0) *
         naar_circuitstroom(v);
}

double kortste_uitschakeltijd(const lijst5& v, const lijst1& c, double I) {
  if (is_veiligheid_zekering(v)) return 0.001;
  double t = halve_periode(c);
  const double I_inst = geef_instantaanstroom(v, c);
  if (I_inst > 0.0 && I >= I_inst) return t;
  if (v.magnvertraagd) t = std::max(t, v.tijd_magn_vanaf);
  if (geef_veiligheid_soort(v) == soort_kortvertraagd) t = std::max(t, v.Tr_timeshift);
  return t;
}

double loglog(double x1, double y1, double x2, double y2, double x) {
  return std::exp(std::log(y1) + (std::log(y2) - std::log(y1)) / (std::log(x2) - std::log(x1)) *
                                     (std::log(x) - std::log(x1)));
}

}  // namespace

bool geef_doorlaat_i2t(const lijst5& v, double I, double& i2t) {
  const QString naam = doorlaat_bestandsnaam(v);
  if (naam.isEmpty() || !(I > 0.0)) return false;
  // A device without data is no fault: the time of its characteristic then decides.
  if (!karakteristiek_bestand_bestaat(naam)) return false;
  KarakteristiekBestand f;
  if (!open_karakteristiek_bestand(f, naam, 952)) return false;
  for (int r = 0; r < f.aantal_regels(); ++r) {
    const auto& g = f.regel(r);
    if (g.size() < 3 || g[0] + 0.0001 < v.zekering) continue;
    const size_t n = (g.size() - 1) / 2;
    auto stroom = [&](size_t j) { return g[1 + 2 * j]; };
    auto waarde = [&](size_t j) { return g[2 + 2 * j]; };
    for (size_t j = 0; j < n; ++j)
      if (!(stroom(j) > 0.0 && waarde(j) > 0.0)) return false;
    if (n == 1 || I <= stroom(0)) {
      i2t = waarde(0);
      return true;
    }
    size_t j = 1;
    while (j + 1 < n && I > stroom(j)) ++j;
    i2t = I == stroom(j) ? waarde(j) : loglog(stroom(j - 1), waarde(j - 1), stroom(j), waarde(j), I);
    return std::isfinite(i2t);
  }
  return false;
}

double bepaal_uitschakeltijd_bij_stroom(int m, int d, const QString& naam, const lijst5& v, const lijst1& c,
                                        double I, bool& afbreken) {
  // The current at which the upper edge clears within t falls as t grows: the time for I is the
  // shortest t whose current I reaches, found within a bracket in log t.
  auto Ia = [&](double t) {
    return bereken_afschakeltijd_beveiliging(m, d, naam, v, t, v.th_bev, true, true, c,
                                             geef_stepup_verhouding(v), v.stepup.bevlgng_is_prim_op_stepup,
                                             QString(), QString(), QString(), 77326, 1, false, true, false,
                                             afbreken);
  };
  double t_laag = kortste_uitschakeltijd(v, c, I);
  double t_hoog = std::max(t_laag, tijd_adiabatisch_max_s);
  const double I_laag = Ia(t_laag);
  if (I_laag <= I || afbreken) return t_laag;
  const double I_hoog = Ia(t_hoog);
  if (I_hoog > I || afbreken) return t_hoog;
  // Curves are straight between their points on log-log axes, so false position in logs meets the time
  // in a few calls where halving took some 35 (Illinois: the end that stays has its value halved). Once
  // a step lands on the time, a probe just across it closes the bracket. Halving takes over where the
  // bracket shrinks slowly, at a jump of the curve.
  constexpr double verhouding = 1.0 + 1e-9;
  const double lnI = std::log(I);
  // Positive while the time is too short for I, in logs.
  auto g_van = [&](double t) { return std::log(Ia(t)) - lnI; };
  double gl = std::log(I_laag) - lnI, gh = std::log(I_hoog) - lnI;
  // A time whose current is at most I becomes the upper end, any other the lower.
  auto zet = [&](double t, double g) {
    if (g <= 0.0) {
      t_hoog = t;
      gh = g;
    } else {
      t_laag = t;
      gl = g;
    }
  };
  double breedte_vorig = HUGE_VAL, breedte_ervoor = HUGE_VAL;
  int bleef = 0;  // the end that stayed at the last step: -1 low, +1 high
  for (int n = 0; n < 200 && t_hoog / t_laag > verhouding; ++n) {
    const double xl = std::log(t_laag), xh = std::log(t_hoog), breedte = xh - xl;
    double x = xl + gl * breedte / (gl - gh);
    if (!(std::isfinite(x) && x > xl && x < xh) || breedte > 0.5 * breedte_ervoor) x = 0.5 * (xl + xh);
    breedte_ervoor = breedte_vorig;
    breedte_vorig = breedte;
    const double t = std::exp(x);
    if (!(t > t_laag && t < t_hoog)) break;
    const double g = g_van(t);
    if (afbreken) break;
    zet(t, g);
    const int blijft = g <= 0.0 ? -1 : 1;
    if (bleef == blijft) (blijft < 0 ? gl : gh) *= 0.5;
    bleef = blijft;
    if (std::fabs(g) < 1e-11) {
      const double t_p = g <= 0.0 ? t / (1.0 + 0.5e-9) : t * (1.0 + 0.5e-9);
      if (t_p > t_laag && t_p < t_hoog) {
        const double g_p = g_van(t_p);
        if (afbreken) break;
        zet(t_p, g_p);
      }
    }
  }
  return t_hoog;
}

namespace {
// The decaying DC component's share m of the heat of a fault lasting Tk (IEC 60909-0, Joule integral
// I"k² (m + n) Tk, n = 1 far from generators): m = (e^(4 f Tk ln(κ - 1)) - 1) / (2 f Tk ln(κ - 1)), κ of
// the R/X of the supply that drives the largest current (a network feeder on the proposal at most 0.1).
double gelijkstroomdeel_m(int m, int d, const lijst1& c, const lijst5& v, double Tk) {
  if (!c.acdc_is_ac || !(Tk > 0.0)) return 0.0;
  double rx = geef_rx_voeding(c, v);
  if (is_netvoeding_op_voorstel(c, v)) rx = std::min(rx, 0.1);
  const double kappa = bereken_stootfaktor_uit_rx(m, d, std::max(rx, 0.0));
  const double f = c.freq >= 1 ? c.freq : 50.0;
  const double a = 2.0 * f * Tk * std::log(kappa - 1.0);
  // κ = 2 (no resistance): the offset never decays and m is 2.
  return std::fabs(a) < 1e-12 ? 2.0 : std::expm1(2.0 * a) / a;
}
}  // namespace

double bepaal_doorgelaten_i2t(int m, int d, const QString& naam, const lijst5& v, const lijst1& c, double I,
                              bool& afbreken, double I_beveiliging) {
  const double I_bev = I_beveiliging > 0.0 ? std::min(I_beveiliging, I) : I;
  const double t = bepaal_uitschakeltijd_bij_stroom(m, d, naam, v, c, I_bev, afbreken);
  // A relay's breaker carries the current on for its opening time; nothing limits it, and the DC
  // component heats on top of the symmetrical current: at 0.14 s behind a feeder of R/X 0.1 a quarter.
  const double t_opening = geef_openingstijd_vermogensschakelaar(c, v);
  if (t_opening > 0.0) {
    const double Tk = t + t_opening;
    return I * I * Tk * (1.0 + gelijkstroomdeel_m(m, d, c, v, Tk));
  }
  if (t >= tijd_doorlaatgegevens_s) return I * I * t;
  // Without data nothing limits the current before the first current zero.
  const double zonder_gegevens = I * I * std::max(t, halve_periode(c));
  // Data of one device at its own current: not for devices in parallel or across the step-up.
  bool te_veel = false;
  const bool over_stepup = is_stepup_aanwezig(v) && v.stepup.bevlgng_is_prim_op_stepup;
  if (over_stepup || check_max_parallel_veiligheid(v, 1016, te_veel) > 1) return zonder_gegevens;
  // A breaker's let-through classes (IEC 60898-1 Annex ZA) hold on AC at its rated frequency, where
  // the current passes zero every half cycle; on DC nothing helps it break sooner.
  const bool gewoon_ac = c.acdc_is_ac && c.freq >= frequentie_min && c.freq <= frequentie_max;
  if (!gewoon_ac && !is_veiligheid_zekering(v)) return zonder_gegevens;
  double doorlaat = 0.0;
  if (!geef_doorlaat_i2t(v, I, doorlaat)) return zonder_gegevens;
  // A fuse-link's curve ends at a few milliseconds; a larger current is given the shortest time, but the
  // link melts no faster than adiabatically and lets through no less than at a smaller current: its data
  // hold there, not I² times that time (a gG 125 at 10 kA: 100 kA²s, below its least melting energy).
  if (is_veiligheid_zekering(v) && t <= kortste_uitschakeltijd(v, c, I_bev) * (1.0 + 1e-9)) return doorlaat;
  return std::min(I * I * t, doorlaat);
}

double bepaal_doorgelaten_i2t_nulpool_50(int m, int d, const QString& naam, const lijst5& v, const lijst1& c,
                                         double I, bool& afbreken) {
  const double fasepolen = bepaal_doorgelaten_i2t(m, d, naam, v, c, I, afbreken);
  if (afbreken || !(I > 0.0)) return fasepolen;
  // The half-rated pole's time: the phase curve at twice the current, which is never below the
  // breaker's own half cycle or delay; no let-through data, which belong to a trip at I.
  const double t = bepaal_uitschakeltijd_bij_stroom(m, d, naam, v, c, 2.0 * I, afbreken);
  if (afbreken) return fasepolen;
  return std::min(fasepolen, I * I * (t + geef_openingstijd_vermogensschakelaar(c, v)));
}

double geef_k_kortsluitvastheid(int m, int d, const QString& naam, const lijst2& kabel) {
  if (!is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr)) return 0.0;
  // The table's own k where it names the insulation, as the report shows it: the adiabatic formula
  // gives a little more (aluminium XLPE 94.5 against 94).
  return geef_k_factor_kabel(m, d, naam, kabel);
}

Oorsprongseis bepaal_oorsprongseis(KortsluitStaat& s, bool& afbreken) {
  Oorsprongseis eis;
  const lijst1& c = *s.circuit;
  const int keuze = c.keuze_kortsluitvermogen_voeding;
  if (keuze < 0 || keuze > 3) return eis;
  const int m = s.modulenummer, d = s.deelnummer;
  double I1 = 0.0;
  const double I = bereken_kortsluitstroom_kabelbegin(s, I1);
  if (afbreken || !(I > 0.0)) return eis;
  eis.getoetst = true;
  eis.I_A = I;
  eis.I_fase_nul_A = std::min(I1 > 0.0 ? I1 : I, I);
  // The k of the smallest size and of one above 300 mm², asked of the record itself, its size put back.
  lijst2& kabel = *s.kabel;
  const int nr = kabel.doorsnedenr;
  kabel.doorsnedenr = 0;
  eis.k = geef_k_kortsluitvastheid(m, d, s.naam, kabel);
  eis.k_boven_300 = eis.k;
  for (int i = 1; i <= max_doorsneden; ++i)
    if (doorsneden[i] > 300) {
      kabel.doorsnedenr = i;
      eis.k_boven_300 = geef_k_kortsluitvastheid(m, d, s.naam, kabel);
      break;
    }
  kabel.doorsnedenr = nr;
  const lijst5& v = *s.veiligheid;
  // A device on the primary of a Dyn step-up carries 1/√3 of a fault to earth or the neutral: it clears
  // later than at the cable's current, which flows on in the line and the return meanwhile.
  const double deel_aardfout = geef_aardfoutdeel_beveiliging(c, v);
  eis.i2t_fase = bepaal_doorgelaten_i2t(m, d, s.naam, v, c, eis.I_A, afbreken);
  eis.i2t_ander = bepaal_doorgelaten_i2t(m, d, s.naam, v, c, eis.I_fase_nul_A, afbreken,
                                         eis.I_fase_nul_A * deel_aardfout);
  // The line conductors carry that fault too.
  if (deel_aardfout < 1.0 && eis.i2t_ander > eis.i2t_fase)
    eis.verderop.emplace_back(eis.I_fase_nul_A, eis.i2t_ander);
  // Just below the instantaneous release, and below the steps of an electronic trip unit's short-time
  // band (on the upper edge of its margin); behind the Dyn step-up a fault to earth reaches them at √3 times
  // the current.
  std::vector<double> treden{geef_instantaanstroom(v, c)};
  if (geef_veiligheid_soort(v) == soort_elektronisch) {
    const double stap =
        v.zekering * (1.0 + v.automaat_marge_electrtrip_release / 100.0) * naar_circuitstroom(v);
    treden.insert(treden.end(), {stap * v.dt_i1, stap * v.dt_i2});
  }
  for (const double trede : treden) {
    const double I_net_eronder = trede * (1.0 - 1e-9);
    if (I_net_eronder > 0.0 && I_net_eronder < eis.I_A)
      eis.verderop.emplace_back(I_net_eronder,
                                bepaal_doorgelaten_i2t(m, d, s.naam, v, c, I_net_eronder, afbreken));
    const double I_aardfout = I_net_eronder / deel_aardfout;
    if (deel_aardfout < 1.0 && I_aardfout > 0.0 && I_aardfout < eis.I_fase_nul_A)
      eis.verderop.emplace_back(
          I_aardfout, bepaal_doorgelaten_i2t(m, d, s.naam, v, c, I_aardfout, afbreken, I_net_eronder));
  }
  return eis;
}

double geef_maatgevende_i2t(const Oorsprongseis& eis, double I_eind, bool fase, double* I) {
  const double I_top = fase ? eis.I_A : eis.I_fase_nul_A;
  double i2t = fase ? eis.i2t_fase : eis.i2t_ander, I_bij = I_top;
  for (const auto& [I_v, i2t_v] : eis.verderop)
    if (I_v >= I_eind && I_v <= I_top && i2t_v > i2t) {
      i2t = i2t_v;
      I_bij = I_v;
    }
  if (I) *I = I_bij;
  return i2t;
}

double geef_k_bij(const Oorsprongseis& eis, double S) {
  return S > 300 ? eis.k_boven_300 : eis.k;
}

namespace {

// A fault at the far end over the line and a conductor of rho_x / S_x [ohm mm²/m, mm²] brings no less
// than the maximum case (twice the line conductor, with the supply) over the factor by which that loop's
// conductors exceed twice the line: the supply part grows by no more. Points further along that the
// conductor's own fault still reaches count for it, however the line conductor fares.
double eind_via(double I_eind, double rho_fase, double S_fase, double rho_x, double S_x) {
  if (!(rho_fase > 0.0 && S_fase > 0.0 && rho_x > 0.0 && S_x > 0.0)) return 0.0;
  const double r_fase = rho_fase / S_fase, r_x = rho_x / S_x;
  return I_eind / std::max(1.0, (r_fase + r_x) / (2.0 * r_fase));
}

// The layer carries the earth fault only where the cable has no protective core and the fault returns
// through the cable: in a TT system it closes over the earth electrodes.
bool geef_beschermende_metaallaag(const KortsluitStaat& s, int i, Metaallaag& laag) {
  if (is_stelsel_TT(*s.circuit) || heeft_aardekern(*s.kabel)) return false;
  return geef_metaallaag(s, i, laag);
}

}  // namespace

bool heeft_aardekern(const lijst2& kabel) {
  const int type = kabel.kabeltype_volgnr;
  const bool user = type >= 1 && type <= aantal_user_kabeltypen;
  return kabel.aarde >= 1 || (user && kabeltypen.aarde_aanwezig[type] >= 1);
}

bool heeft_nulkern(const lijst2& kabel) {
  const int type = kabel.kabeltype_volgnr;
  const bool user = type >= 1 && type <= aantal_user_kabeltypen;
  return kabel.nul >= 1 || (user && kabeltypen.nul_aanwezig[type] >= 1);
}

bool geef_metaallaag(const KortsluitStaat& s, int i, Metaallaag& laag) {
  const lijst2& kabel = *s.kabel;
  const int type = kabel.kabeltype_volgnr;
  if (!is_geldig_kabeltype_volgnr(type)) return false;
  laag = Metaallaag{};
  QString materiaal;
  if (is_kabel_afgeschermd(kabel) || is_kabel_gearmeerd_2(kabel)) {
    lijst2 k = kabel;
    laag.rol = rol_scherm;
    if (is_kabel_afgeschermd(kabel)) {
      materiaal = kabeltypen.afscherming_materiaal[type];
      laag.rho = kabeltypen.soortelijke_weerstand_afscherming[type];
      // A screen of fixed size has a material of its own, as in the fault loop.
      const QString eigen = geef_eigen_schermmateriaal(kabel);
      double rho = 0.0, alpha = 0.0;
      if (!eigen.isEmpty() && geef_soortelijke_weerstand_materiaal(0, eigen, rho, alpha)) {
        materiaal = eigen;
        laag.rho = rho;
      }
    } else {
      k.afgeschermd = 2;
      materiaal = kabeltypen.armering_materiaal[type];
      laag.rho = kabeltypen.soortelijke_weerstand_armering[type];
    }
    laag.S = bepaal_afscherming_doorsnede(s.modulenummer, s.deelnummer, s.naam, k, i, 1445, 1446);
    // The three screens of single-core cables together form the loop's return, but the faulted core's
    // own screen carries the fault current: one of them withstands it.
    if (k.een_aderig_afgschermd_isx3gedaan == 1) laag.S /= 3.0;
  } else if (is_kabel_gearmeerd(kabel)) {
    laag.rol = rol_wapening;
    materiaal = kabeltypen.armering_materiaal[type];
    laag.rho = kabeltypen.soortelijke_weerstand_armering[type];
    laag.S = bepaal_wapening_doorsnede(s.modulenummer, s.deelnummer, s.naam, kabel.gearmeerd, type, i);
  } else {
    return false;
  }
  laag.k = geef_k_factor_metaallaag(type, materiaal, laag.rho);
  return laag.S > 0.0 && laag.k > 0.1;
}

bool geef_kern_eigen_metaal(const KortsluitStaat& s, int rol, int i, double& k_kern, double& rho_kern) {
  const int type = s.kabel->kabeltype_volgnr;
  if (type < 1 || type > aantal_user_kabeltypen || (rol != rol_nul && rol != rol_aarde)) return false;
  const QString& materiaal =
      rol == rol_nul ? kabeltypen.nul_materiaal[type] : kabeltypen.aarde_materiaal[type];
  if (!is_ander_metaal_dan_kern(materiaal, type)) return false;
  const QString m = maak_hoofdletters(materiaal).trimmed();
  lijst2 k = *s.kabel;
  k.doorsnedenr = i;
  k.kbl_adertemp = kabeltypen.kabelmaxbedrijfstemp[type];
  k.korterelevensduur = 0;
  k_kern = bereken_k_factor(s.modulenummer, s.deelnummer, s.naam, k, m, true);
  rho_kern = rol == rol_nul ? kabeltypen.soortelijke_weerstand_nul[type]
                            : kabeltypen.soortelijke_weerstand_aarde[type];
  return true;
}

bool geef_oorsprongsfout(const Oorsprongseis& eis, const KortsluitStaat& s, int i, double I_eind,
                         Vastheidsfout& fout, double I_eind_min) {
  if (!eis.getoetst || i < 1 || i > max_doorsneden) return false;
  // A margin of rounding only: k² S² equal to I² t passes.
  constexpr double marge = 1.0 - 1e-9;
  const auto faalt = [&](double S, double k, double i2t, double I, double top, int rol = rol_fase) {
    if (!(k > 0.1) || S >= marge * std::sqrt(i2t) / k) return false;
    fout = Vastheidsfout{i2t, I, k * k * S * S, S, I >= top, rol};
    return true;
  };
  const double S_fase = doorsneden[i];
  double I = 0.0;
  double i2t = geef_maatgevende_i2t(eis, std::min(I_eind, I_eind_min), true, &I);
  if (faalt(S_fase, geef_k_bij(eis, S_fase), i2t, I, eis.I_A)) return true;
  const lijst2& k = *s.kabel;
  const int type = k.kabeltype_volgnr;
  const bool koper = is_kern_koper(type);
  const bool geldig = is_geldig_kabeltype_volgnr(type);
  const double rho_fase = geldig ? kabeltypen.soortelijke_weerstand_fase[type] : 0.0;
  // The reduced conductors carry the phase-to-neutral (or earth) current; a fault over one of them
  // further along reaches less far than the line's own, so it counts the points below the release
  // down to its own far end.
  const auto faalt_via = [&](double S_x, double k_x, double rho_x, int rol) {
    const double I_x = std::min(eind_via(I_eind, rho_fase, S_fase, rho_x, S_x), I_eind_min);
    const double w = geef_maatgevende_i2t(eis, I_x, false, &I);
    return faalt(S_x, k_x, w, I, eis.I_fase_nul_A, rol);
  };
  if (k.nul >= 1) {
    const double S_n = bepaal_nulgeleider_doorsnede(s.modulenummer, s.deelnummer, s.naam, k.nul, type, i,
                                                    k.nulvastedoorsnedenr, koper);
    double k_n = geef_k_bij(eis, S_n), rho_n = rho_fase;
    geef_kern_eigen_metaal(s, rol_nul, i, k_n, rho_n);
    if (faalt_via(S_n, k_n, rho_n, rol_nul)) return true;
  }
  // The protective core: IEC 60364-5-54 Table A.54.4, the k of the line conductors (Table 43A) where it is
  // of their metal.
  if (heeft_aardekern(k)) {
    const double S_pe = bepaal_aardegeleider_doorsnede(s.modulenummer, s.deelnummer, s.naam, k.aarde, type, i,
                                                       k.aardevastedoorsnedenr, koper);
    double rho_pe = geldig ? kabeltypen.soortelijke_weerstand_aarde[type] : 0.0;
    double k_pe = geef_k_bij(eis, S_pe);
    geef_kern_eigen_metaal(s, rol_aarde, i, k_pe, rho_pe);
    return faalt_via(S_pe, k_pe, rho_pe, rol_aarde);
  }
  // Without one the screen or armour is the protective conductor (543.1.2, Table A.54.5).
  Metaallaag laag;
  return geef_beschermende_metaallaag(s, i, laag) && faalt_via(laag.S, laag.k, laag.rho, laag.rol);
}

bool voldoet_aan_oorsprongseis(const Oorsprongseis& eis, const KortsluitStaat& s, int i, double I_eind,
                               double I_eind_min) {
  if (!eis.getoetst) return true;
  if (i < 1 || i > max_doorsneden) return false;
  Vastheidsfout fout;
  return !geef_oorsprongsfout(eis, s, i, I_eind, fout, I_eind_min);
}
