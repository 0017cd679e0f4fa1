#include "engine/kortsluitlus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/taal.h"
#include "common/wiskunde.h"
#include "engine/beveiligingszijde.h"
#include "engine/kortsluitvastheid.h"
#include "engine/voedingsimpedantie.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/materialen.h"
#include "helpers/omrekeningen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/setters.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"

namespace {

// Where an adjustable RCD clears the earth fault, or the circuit is a converter's primary, the screen and
// armour close no earth-fault loop of their own.
bool aardfout_zonder_metaallaag(const KortsluitStaat& s) {
  return is_aardlek_instelbaar(s.modulenummer, s.deelnummer, s.naam, *s.veiligheid, true) ||
         is_circuit_freqomv_primair(*s.veiligheid);
}

// The most a UPS on its inverter lets flow on the circuit's side (over the ratio of a step-up behind it);
// no bound without one.
double ups_limiet(const lijst5& v) {
  if (!is_ups_aanwezig(v)) return 1e300;
  return v.stepup.UPS_is_prim_op_stepup ? v.UPS.Ik * geef_stepup_verhouding(v) : v.UPS.Ik;
}

// Call-site numbers of one fault path: route 1, route 2, fire part and rest, each for conductor a and b.
struct Aanroepen {
  int r1a, r1b, r2a, r2b, fa, fb, ra, rb;
};

struct Lus {
  double Ra = 0.0, Xa = 0.0, Rb = 0.0, Xb = 0.0;
};

// An extra earth wire in the protective conductors (a motor connection), its reactance a sixth of its
// resistance.
void tel_aarddraad_op(const lijst2& kabel, double& R, double& X) {
  R += kabel.extraAardedraadweerstand_R;
  X += kabel.extraAardedraadweerstand_R / 6.0;
}

// Distance [mm] of a protective conductor laid 1 m from its cable.
constexpr double afstand_aarde_apart_mm = 1000.0;

void impedantie(KortsluitStaat& s, int rol, int i, int par, double lengte, double T, const lijst2& kabel,
                int cs, double& R, double& X, bool wisselstroomweerstand = true) {
  double Xc = 0.0, Pd = 0.0;
  bereken_kabelimpedantie(s.modulenummer, s.deelnummer, s.naam, rol, i, par, lengte, T, R, X, Xc, Pd, kabel,
                          *s.circuit, cs, *s.afbreken, wisselstroomweerstand);
  // A protective conductor laid 1 m from the cable: the earth-fault loop encloses that metre, ω 2·10⁻⁷
  // (0.5 + ln(D / r line) + ln(D / r PE)) per metre, several times the reactance of a core beside the
  // line. The line keeps its own share (the same as the core's); the rest is the protective conductor's.
  const lijst1& c = *s.circuit;
  if (rol != rol_aarde || kabel.aarde_buitenlangs_kabel != 2 || !c.acdc_is_ac || c.freq < 1 || i < 1 ||
      i > max_doorsneden || par < 1)
    return;
  const int type = kabel.kabeltype_volgnr;
  const double S_pe = bepaal_aardegeleider_doorsnede(s.modulenummer, s.deelnummer, s.naam, kabel.aarde, type,
                                                     i, kabel.aardevastedoorsnedenr, is_kern_koper(type));
  const double S_fase = doorsneden[i];
  if (!(S_pe > 0.0 && S_fase > 0.0)) return;
  const double pi = 3.14159265358979;
  const double D = afstand_aarde_apart_mm;
  const double L_lus =
      2e-7 * (0.5 + std::log(D / std::sqrt(S_fase / pi)) + std::log(D / std::sqrt(S_pe / pi)));
  const double X_lus = 2.0 * pi * c.freq * (1.0 + kabel.harmonischen / 100.0) * L_lus * lengte / par;
  X = std::max(X, X_lus - X);
}

// Conductor a (role, parallel count) and b of one path over the whole route: route 1 plus route 2, or
// the part in a fire at the fire temperature plus the rest. With zelfde_b, b takes a's values. With
// koud every part is at 20 °C (the maximum currents), the fire part too.
bool bereken_lus(KortsluitStaat& s, int rol_a, int par_a, int rol_b, int par_b, bool zelfde_b,
                 const Aanroepen& cs, int i, double T1, double T2, Lus& l, bool koud = false) {
  const lijst2& kabel = *s.kabel;
  l = Lus{};
  auto voeg_toe = [&](const lijst2& rec_bedrijf, double lengte, double T, int ca, int cb, int pa, int pb) {
    // IEC 60909-0 takes the maximum at the mains frequency: the load's harmonics, which the impedance
    // adds for the drop, leave the fault current alone. Its conductors have their resistance at 20 °C,
    // rho / qn (6.3.2), without the skin and proximity effect the drop and the smallest currents take.
    std::optional<lijst2> zuiver;
    if (koud && rec_bedrijf.harmonischen != 0) {
      zuiver.emplace(rec_bedrijf);
      zuiver->harmonischen = 0;
    }
    const lijst2& rec = zuiver ? *zuiver : rec_bedrijf;
    double R = 0.0, X = 0.0;
    impedantie(s, rol_a, i, pa, lengte, T, rec, ca, R, X, !koud);
    l.Ra += R;
    l.Xa += X;
    if (zelfde_b) {
      l.Rb += R;
      l.Xb += X;
    } else {
      impedantie(s, rol_b, i, pb, lengte, T, rec, cb, R, X, !koud);
      l.Rb += R;
      l.Xb += X;
    }
  };
  // A fault short of the far end (the smallest currents only), taken along the whole route alike.
  auto naar_foutplaats = [&](int pa, int pb) {
    if (koud || s.foutplaats >= 1.0) return;
    const double fa = geef_foutplaatsfactor(pa, s.foutplaats), fb = geef_foutplaatsfactor(pb, s.foutplaats);
    l.Ra *= fa;
    l.Xa *= fa;
    l.Rb *= fb;
    l.Xb *= fb;
  };
  if (is_kortsluitlus_tijdens_brand(kabel)) {
    // The parts add up to the cable's length, as in the drop: whole metres of each lost one of 9 m at 50 %.
    const double L_brand = std::clamp(kabel.fb_deel / 100.0, 0.0, 1.0) * kabel.lengte;
    const double L_rest = kabel.lengte - L_brand;
    constexpr double kortste = 0.01;  // the least length an impedance takes
    // A single neutral or protective conductor for all parallel cables stays single in the fire.
    if (L_brand >= kortste)
      voeg_toe(kabel, L_brand, koud ? T1 : geef_brandtemperatuur(kabel), cs.fa, cs.fb, par_a, par_b);
    if (*s.afbreken) return false;
    if (L_rest >= kortste) voeg_toe(kabel, L_rest, T1, cs.ra, cs.rb, par_a, par_b);
    // A record with fire flags but no fire rating keeps its second route: the fire part is route 1's.
    if (!*s.afbreken && kabel.dubbele_legwijze && s.kabel2)
      voeg_toe(*s.kabel2, s.kabel2->lengte, T2, cs.r2a, cs.r2b, par_a, par_b);
    naar_foutplaats(par_a, par_b);
    return !*s.afbreken;
  }
  voeg_toe(kabel, kabel.lengte, T1, cs.r1a, cs.r1b, par_a, par_b);
  if (*s.afbreken) return false;
  if (kabel.dubbele_legwijze && s.kabel2)
    voeg_toe(*s.kabel2, s.kabel2->lengte, T2, cs.r2a, cs.r2b, par_a, par_b);
  naar_foutplaats(par_a, par_b);
  return !*s.afbreken;
}

// The smallest current of a loop over two conductors, U / (2 |Z|) with Z per conductor, at c min; a supply
// given by its permitted dip lowers it by that dip.
double kleinste_stroom_twee_geleiders(double U, double Z, const lijst1& c, const lijst5& v) {
  double I = U * geef_spanningsfactor_kortsluiting(false, c) / (2.0 * Z);
  if (c.keuze_kortsluitvermogen_voeding == 0 && !is_circuit_generator(v))
    I *= (100.0 - std::max(0.0, c.kortsluit_spanningsdaling_voeding)) / 100.0;
  return I;
}

// IEC 60364-4-41, 411.6.4: in an IT system a second fault, on another line (or the neutral) elsewhere,
// closes a loop through two circuits' line and protective conductors; the check takes the other
// circuit alike: Zs <= U / (2 Ia), Zs the loop of the line and protective conductor of this circuit,
// or Z's <= U0 / (2 Ia) where the neutral is distributed, Z's the loop of the neutral and protective
// conductor, each with its extra earth wire. The supply side of both lines adds to it. Without a
// protective conductor in the cable its screen or armour serves as one. 0 when the cable has none of
// these or an RCD clears the fault; l receives the loop taken.
double bereken_tweede_fout_IT(KortsluitStaat& s, int i, int k, double T1, double T2, double R_voeding,
                              double X_voeding, Lus& l) {
  lijst2& kabel = *s.kabel;
  const lijst5& v = *s.veiligheid;
  const lijst1& c = *s.circuit;
  const bool pe = heeft_aardekern(kabel);
  const bool scherm = is_kabel_afgeschermd(kabel) || is_kabel_gearmeerd_2(kabel);
  const bool wapening = is_kabel_gearmeerd(kabel);
  if (!(pe || scherm || wapening) || aardfout_zonder_metaallaag(s)) return 0.0;
  const Aanroepen cs = {97710, 97711, 97712, 97713, 97714, 97715, 97716, 97717};
  const bool nul = heeft_nulkern(kabel);
  // With the neutral distributed the loop is that of the neutral and the protective conductor
  // (411.6.4 b): a reduced neutral lengthens it. The return of a two-wire DC circuit is a line.
  const bool dunne_nul = nul && kabel.nul >= 2 && c.acdc_is_ac;
  const int rol_a = dunne_nul ? rol_nul : rol_fase;
  // A star-delta winding's terminal is fed over its own conductor, in half the cables of the pairs.
  const int par_a = dunne_nul && kabel.nul == 3                ? 1
                    : !dunne_nul && is_circuit_sterdriehoek(v) ? std::max(1, k / 2)
                                                               : k;
  // The loop of conductor `rol` and the protective conductor, or else the screen or armour.
  auto naar_aarde = [&](int rol, int par, Lus& uit) {
    if (pe)
      return bereken_lus(s, rol, par, rol_aarde, parallel_geleiders(kabel.aarde, k), false, cs, i, T1, T2,
                         uit);
    if (scherm) {
      // Armour of type 2 counts as a screen, as in the earth-fault loop of the other systems.
      const int scherm_was = kabel.afgeschermd;
      if (!is_kabel_afgeschermd(kabel)) kabel.afgeschermd = 2;
      const bool ok = bereken_lus(s, rol, par, rol_scherm, k, false, cs, i, T1, T2, uit);
      kabel.afgeschermd = scherm_was;
      return ok;
    }
    return bereken_lus(s, rol, par, rol_wapening, k, false, cs, i, T1, T2, uit);
  };
  Lus pe_lus;
  if (!naar_aarde(rol_a, par_a, pe_lus)) return 0.0;
  // On DC the two faults join the two poles: one circuit's fault lies on its line, the other's on its
  // return, whose smaller size lengthens that circuit's half of the loop.
  Lus andere_lus = pe_lus;
  if (!c.acdc_is_ac && nul && kabel.nul >= 2 &&
      !naar_aarde(rol_nul, parallel_geleiders(kabel.nul, k), andere_lus))
    return 0.0;
  const double U = c.fasen_is_3 && c.acdc_is_ac && nul ? c.Unet / wortel_drie : c.Unet;
  // An extra earth wire lies in each circuit's part of the loop, as in the earth-fault loop of the other
  // systems.
  double R = (pe_lus.Ra + pe_lus.Rb + andere_lus.Ra + andere_lus.Rb) / 2.0 + R_voeding;
  double X = (pe_lus.Xa + pe_lus.Xb + andere_lus.Xa + andere_lus.Xb) / 2.0 + X_voeding;
  // On DC the earth wire is a resistance; a reactance of the supply (the AC side of a rectifier) still
  // limits the current, as in the line loop.
  if (c.acdc_is_ac)
    tel_aarddraad_op(kabel, R, X);
  else
    R += kabel.extraAardedraadweerstand_R;
  const double Z = std::hypot(R, X);
  if (Z < 0.00001) return 0.0;
  l = pe_lus;
  return kleinste_stroom_twee_geleiders(U, Z, c, v);
}

// Whether the cable's smallest current takes a loop from a line to earth: its extras (an extra earth wire,
// the electrode), a protective conductor, or a screen or armour where these close the fault.
bool heeft_aardlus(const KortsluitStaat& s, double R_extra, double X_extra) {
  const lijst2& k = *s.kabel;
  if (R_extra > 0.0 || X_extra > 0.0) return true;
  if (is_stelsel_IT(*s.circuit)) return false;
  if (heeft_aardekern(k)) return true;
  const bool metaal = is_kabel_afgeschermd(k) || is_kabel_gearmeerd_2(k) || is_kabel_gearmeerd(k);
  return metaal && !aardfout_zonder_metaallaag(s);
}

// The transformer module's device lies ahead of the circuit's step-up: it carries the circuit's current over
// the ratio.
void limiteer_door_trafobeveiliging(int m, int d, const QString& naam, double& Ik, const lijst5& v) {
  const double u = is_stepup_aanwezig(v) ? geef_stepup_verhouding(v) : 1.0;
  Ik /= u;
  bereken_limitering_voorbeveiliging(m, d, naam, Ik, trafo_circuit, trafo_veiligheid);
  Ik *= u;
}

// The current a device on the primary of a Dyn step-up is credited with, in the circuit's current as its
// characteristic is referred: over the loop R, X per conductor with the Dyn share of the source (the
// network and the primary at 2/3 Z(1), the transformer as (2 Z(1)T + Z(0)T) / 3), the current to earth or
// the neutral over √3, as each of two primary lines carries it; between lines the current itself.
double geef_dyn_beveiligingsstroom(KortsluitStaat& s, double R, double X, double R_dyn, double X_dyn,
                                   int aanroep_nr) {
  lijst1 c = *s.circuit;
  return bereken_kortsluitstromen(s.modulenummer, s.deelnummer, s.naam, R, X, false, c.nom_stroom, c,
                                  *s.kabel, *s.veiligheid, c.incl_terugwerking_en_nauwkeurigheidspanning,
                                  aanroep_nr, s.afbreken, R_dyn, X_dyn, nullptr,
                                  geef_aardfoutdeel_beveiliging(c, *s.veiligheid));
}

// The share of a bound on the circuit's current (a UPS's limit) that reaches the device on the primary of a
// Dyn step-up: 1/√3 where the fault to earth or the neutral is among the kinds judged.
double geef_dyn_limietdeel() {
  return keuze_drie_twee_fasen_kortsluiting <= 1 ? 1.0 / wortel_drie : 1.0;
}

}  // namespace

bool is_kortsluitlus_tijdens_brand(const lijst2& k) {
  return k.is_fb != 0 && k.fb_kortsluitlengtehandhaventijdensbrand && k.fb_deel != 0 && k.lengte > 1;
}

double geef_aardfout_spanningsdeel(const lijst1& c) {
  if (!c.acdc_is_ac || c.fasen_is_3) return 1.0;
  // A US 240 V load (a range, a dryer, a charger) lies across both halves of the service's winding, whose
  // earthed midpoint leaves 120 V to earth; elsewhere 240 V is the phase voltage of 240/415 V.
  if (c.Unet == 240 && is_land_us()) return 0.5;
  if (c.Unet == 220 || !is_nominale_lijnspanning(c.Unet)) return 1.0;
  return 1.0 / wortel_drie;
}

double geef_foutplaatsfactor(int p, double x) {
  if (p < 1) return 1.0;
  return x * (p - (p - 1) * x);
}

double geef_zwakste_foutplaats(int k) {
  return k <= 2 ? 1.0 : k / (2.0 * (k - 1));
}

double geef_verwarmingsfactor(int k, double x) {
  if (k < 2) return 1.0;
  // Shares of the device current: from the origin to the fault, and back from the far end.
  const double naar_fout = (k - (k - 1) * x) / k, van_eind = (k - 1) * x / k;
  const double aandeel = std::max(naar_fout, van_eind);
  return aandeel * aandeel * k * k / geef_foutplaatsfactor(k, x);
}

std::vector<double> geef_foutplaatsen(int k) {
  if (k < 2) return {1.0};
  const double zwakst = geef_zwakste_foutplaats(k);
  std::vector<double> r;
  if (zwakst < 1.0) r.insert(r.end(), {1.0, (1.0 + zwakst) / 2.0});
  r.insert(r.end(), {zwakst / 4.0, zwakst / 2.0, zwakst});
  return r;
}

std::vector<double> geef_foutplaatsen_zwakste_laatst(KortsluitStaat& s, int doorsnedenr, int k, double T1,
                                                     double T2, double t) {
  std::vector<double> r = geef_foutplaatsen(k);
  if (r.size() < 2) return r;
  const double was = s.foutplaats;
  auto stroom = [&](size_t n) {
    s.foutplaats = r[n];
    return bereken_kortsluitstroom_kabeleinde(s, false, doorsnedenr, k, T1, T2, t);
  };
  // Ties keep the place that already comes last.
  size_t zwakst = r.size() - 1;
  double I_min = stroom(zwakst);
  for (size_t n = 0; n + 1 < r.size() && !*s.afbreken; ++n) {
    const double I = stroom(n);
    if (I < I_min * (1.0 - 1e-9)) {
      I_min = I;
      zwakst = n;
    }
  }
  s.foutplaats = was;
  const auto p = r.begin() + static_cast<std::ptrdiff_t>(zwakst);
  std::rotate(p, p + 1, r.end());
  return r;
}

void tel_extra_aarddraad_op(const KortsluitStaat& s, double& R_b, double& X_b) {
  const lijst5& v = *s.veiligheid;
  const lijst1& c = *s.circuit;
  const bool aardlek = is_aardlek_instelbaar(s.modulenummer, s.deelnummer, s.naam, v, true);
  if (!is_stelsel_IT(c) && !aardlek) tel_aarddraad_op(*s.kabel, R_b, X_b);
  if (is_stelsel_TT(c) && !aardlek && !is_circuit_freqomv_primair(v))
    R_b += s.kabel->aardverspreidingsweerstand;
}

double bereken_kortsluitstroom_kabelbegin(KortsluitStaat& s, double& I_fase_nul) {
  lijst1 c = *s.circuit;
  lijst2& kabel = *s.kabel;
  lijst5& v = *s.veiligheid;
  bool& afbreken = *s.afbreken;
  I_fase_nul = 0.0;
  if (!zet_voeding_voor_fout_bij_beveiliging(c)) return 0.0;
  double R = 0.0, X = 0.0, du = 0.0, R_bron = 0.0, X_bron = 0.0;
  // The prospective current at the device's point of installation, as for its breaking capacity: the
  // let-through data of IEC 60898-1 and IEC 60269 are given against that current, so the device's own
  // resistance and that of a device ahead of it must not lower it once more.
  bereken_voedingsimpedantie(s.modulenummer, s.deelnummer, s.naam, s.R0max, s.X0max, false, true, R, X, c,
                             kabel, v, du, du, du, du, du, du, du, du, du, c.RX_is_standaard, c.RX, false,
                             false, false, afbreken, &R_bron, &X_bron);
  if (afbreken) return 0.0;
  // The sources that limit their own current, as at the far end. A UPS does not: the largest current
  // comes over its bypass (IEC 62040-3). A supply unit that does adds no impedance, so that up to the
  // device the loop may have none: its limit is then the current.
  double limiet = geef_dc_voeding_limiet(c, v.tijd_magn_vanaf);
  double Ik = 1e300;
  I_fase_nul = 1e300;
  if (c.keuze_kortsluitvermogen_voeding != 3 || std::hypot(R, X) >= 0.00001) {
    Ik = bereken_kortsluitstromen(s.modulenummer, s.deelnummer, s.naam, R, X, true, c.nom_stroom, c, kabel, v,
                                  c.incl_terugwerking_en_nauwkeurigheidspanning, 333125, &afbreken, R_bron,
                                  X_bron);
    if (afbreken) return 0.0;
    I_fase_nul = c.kortsluitstroom_max_asymmetrisch_1;
  }
  const int m = s.modulenummer, d = s.deelnummer;
  if ((m == module_stamkabel || (m == module_netwerk && d >= 50 && d <= 52)) &&
      c.kortsluitvermogen_voeding_max > 0.1 && !s.trafo_gekoppeld)
    limiet = std::min(limiet, c.kortsluitvermogen_voeding_max * 1000.0);
  Ik = std::min(Ik, limiet);
  I_fase_nul = std::min(I_fase_nul, limiet);
  return Ik;
}

double bereken_kortsluitstroom_bron_min(KortsluitStaat& s) {
  lijst1 c = *s.circuit;
  lijst2& kabel = *s.kabel;
  lijst5& v = *s.veiligheid;
  bool& afbreken = *s.afbreken;
  double R_b = 0.0, X_b = 0.0;
  tel_extra_aarddraad_op(s, R_b, X_b);
  double R = 0.0, X = 0.0, du = 0.0, R_bron = 0.0, X_bron = 0.0, R_dyn = 0.0, X_dyn = 0.0;
  bereken_voedingsimpedantie(s.modulenummer, s.deelnummer, s.naam, s.R0min, s.X0min, false, false, R, X, c,
                             kabel, v, du, du, du, du, du, du, du, du, du, c.RX_is_standaard, c.RX, true,
                             true, false, afbreken, &R_bron, &X_bron, &R_dyn, &X_dyn);
  if (afbreken) return 0.0;
  // A supply side without impedance (a voltage dip, or a module that gives none) sets no bound.
  if (std::hypot(R + R_b / 2.0, X + X_b / 2.0) < 0.00001) return 1e300;
  const bool dyn = is_beveiliging_voor_dyn(c, v);
  double Ik = dyn ? geef_dyn_beveiligingsstroom(s, R + R_b / 2.0, X + X_b / 2.0, R_dyn, X_dyn, 333126)
                  : bereken_kortsluitstromen(s.modulenummer, s.deelnummer, s.naam, R + R_b / 2.0,
                                             X + X_b / 2.0, false, c.nom_stroom, c, kabel, v,
                                             c.incl_terugwerking_en_nauwkeurigheidspanning, 333126, &afbreken,
                                             R_bron, X_bron);
  if (afbreken) return 0.0;
  // A load between two lines: a fault to earth at the origin is driven by the phase voltage.
  if (heeft_aardlus(s, R_b, X_b)) Ik *= geef_aardfout_spanningsdeel(c);
  Ik = std::min(Ik, ups_limiet(v) * (dyn ? geef_dyn_limietdeel() : 1.0));
  if (c.keuze_kortsluitvermogen_voeding == 3) {
    const lijst105& dc = c.DCvoeding;
    Ik = std::min(Ik, dc.stroom_long * dc.stroom_nom > 0.0
                          ? std::max({dc.stroom_veryshort, dc.stroom_short, dc.stroom_long}) * dc.stroom_nom
                          : Ik);
  }
  const int m = s.modulenummer, d = s.deelnummer;
  if ((m == module_enkele_kabel || m == module_stamkabel || m == module_netwerk) && s.trafo_gekoppeld &&
      trafo_veiligheid.limiterend >= 1 && trafo_veiligheid.zekering > 0.01)
    limiteer_door_trafobeveiliging(m, d, s.naam, Ik, v);
  return Ik;
}

double geef_retourpad_stroom(KortsluitStaat& s, const Retourpaden& paden, int rol) {
  const Retourpaden::Pad* pad = nullptr;
  // Of two paths over the same conductor (a construction's own neutral beside a full one) the longer.
  for (const auto& p : paden.paden)
    if (p.rol == rol && (!pad || std::hypot(p.R, p.X) > std::hypot(pad->R, pad->X))) pad = &p;
  if (!pad) return 0.0;
  lijst1 c = *s.circuit;
  const lijst5& v = *s.veiligheid;
  bool& afbreken = *s.afbreken;
  const int m = s.modulenummer, d = s.deelnummer;
  // As the minimum case of bereken_kortsluitstroom_kabeleinde, on a copy of the circuit.
  double Ik = bereken_kortsluitstromen(m, d, s.naam, pad->R / 2.0 + paden.R_voeding,
                                       pad->X / 2.0 + paden.X_voeding, false, c.nom_stroom, c, *s.kabel, v,
                                       c.incl_terugwerking_en_nauwkeurigheidspanning, 333124, &afbreken,
                                       paden.R_bron, paden.X_bron);
  if (afbreken) return 0.0;
  if (pad->aarde) Ik *= geef_aardfout_spanningsdeel(c);
  Ik = std::min(Ik, ups_limiet(v));
  Ik = std::min(Ik, geef_dc_voeding_limiet(c, paden.t));
  if ((m == module_stamkabel || (m == module_netwerk && d >= 50 && d <= 52)) &&
      c.kortsluitvermogen_voeding_max > 0.1 && !s.trafo_gekoppeld)
    Ik = std::min(Ik, c.kortsluitvermogen_voeding_max * 1000.0);
  if ((m == module_enkele_kabel || m == module_stamkabel || m == module_netwerk) && s.trafo_gekoppeld &&
      trafo_veiligheid.limiterend >= 1 && trafo_veiligheid.zekering > 0.01)
    limiteer_door_trafobeveiliging(m, d, s.naam, Ik, v);
  return Ik;
}

double bereken_kortsluitstroom_kabeleinde(KortsluitStaat& s, bool maximum, int i, int k, double T1, double T2,
                                          double t) {
  lijst2& kabel = *s.kabel;
  lijst5& v = *s.veiligheid;
  lijst1& c = *s.circuit;
  bool& afbreken = *s.afbreken;
  s.werkwaarde = 0.0;
  s.R_lus = s.X_lus = 1e-30;
  s.retourpaden.paden.clear();
  double R_c = 0.0, X_c = 0.0;
  double R_geleiders = 0.0, X_geleiders = 0.0;  // the cable's own conductors of the loop kept
  double R_lijn = 0.0;                          // its line conductor's part
  // A load between two lines: a loop to earth is driven by the phase voltage, the line-to-line loop by
  // the circuit's. The deciding loop is the one of the smallest current, its impedance over its share.
  const double aarddeel = geef_aardfout_spanningsdeel(c);
  double deel_lus = 1.0;
  bool aarde_max = false;  // the largest current's loop to earth of a load between two lines
  double R_aarde_max = 0.0, X_aarde_max = 0.0;
  Lus l;
  // Star-delta: each winding end has its own conductor in one cable of a pair, so a fault at the motor
  // is fed over half the cables; their protective conductors are joined at the motor frame.
  const int k_lijn = is_circuit_sterdriehoek(v) ? std::max(1, k / 2) : k;
  bool lijn_lijn_lus = false;  // the smallest current's deciding loop is that of two lines

  if (!maximum) {
    int n = 0;
    // The worst loop is the one with the largest impedance: it gives the smallest fault current.
    auto is_aardlus = [&](double R_extra_b, double X_extra_b, int rol) {
      return rol == rol_aarde || rol == rol_scherm || rol == rol_wapening || R_extra_b > 0.0 ||
             X_extra_b > 0.0;
    };
    auto houd_slechtste = [&](double R_extra_b, double X_extra_b, int rol) {
      const double R = l.Ra + l.Rb + R_extra_b, X = l.Xa + l.Xb + X_extra_b;
      const bool aarde = is_aardlus(R_extra_b, X_extra_b, rol);
      const double deel = aarde ? aarddeel : 1.0;
      s.retourpaden.paden.push_back({rol, R, X, aarde});
      if (std::hypot(R, X) / deel > std::hypot(s.R_lus, s.X_lus) / deel_lus) {
        deel_lus = deel;
        s.R_lus = R;
        s.X_lus = X;
        R_geleiders = l.Ra + l.Rb;
        X_geleiders = l.Xa + l.Xb;
        // The screen and armour paths take the line as their second conductor.
        R_lijn = rol == rol_scherm || rol == rol_wapening ? l.Rb : l.Ra;
      }
    };
    auto extras = [&](bool toepassen, double& Rb, double& Xb) {
      Rb = Xb = 0.0;
      if (toepassen) tel_extra_aarddraad_op(s, Rb, Xb);
    };
    // The earth fault over the screen (armour of type 2 counts as one) or else the armour, line as the
    // second conductor; none behind an adjustable earth-leakage release, a converter or in IT. False
    // when the loop could not be had.
    const bool uitgesloten = aardfout_zonder_metaallaag(s) || is_stelsel_IT(c);
    auto metaallagen = [&]() {
      double Rx = 0.0, Xx = 0.0;
      if (afbreken) return false;
      if ((is_kabel_afgeschermd(kabel) || is_kabel_gearmeerd_2(kabel)) && !uitgesloten) {
        const int scherm_was = kabel.afgeschermd;
        if (!is_kabel_afgeschermd(kabel)) kabel.afgeschermd = 2;
        const bool ok = bereken_lus(s, rol_scherm, k, rol_fase, k_lijn, false,
                                    {97657, 97659, 97660, 97661, 97662, 97663, 97664, 97665}, i, T1, T2, l);
        kabel.afgeschermd = scherm_was;
        if (!ok) return false;
        ++n;
        extras(true, Rx, Xx);
        houd_slechtste(Rx, Xx, rol_scherm);
      }
      if (afbreken) return false;
      if (is_kabel_gearmeerd(kabel) && !is_kabel_gearmeerd_2(kabel) && !is_kabel_afgeschermd(kabel) &&
          !uitgesloten) {
        if (!bereken_lus(s, rol_wapening, k, rol_fase, k_lijn, false,
                         {97658, 97659, 97660, 97661, 97662, 97663, 97664, 97665}, i, T1, T2, l))
          return false;
        ++n;
        extras(true, Rx, Xx);
        houd_slechtste(Rx, Xx, rol_wapening);
      }
      return !afbreken;
    };
    if (c.fasen_is_3) {
      const int volgnr = kabel.kabeltype_volgnr;
      const bool user = volgnr >= 1 && volgnr <= aantal_user_kabeltypen;
      double Rx = 0.0, Xx = 0.0;
      if (!metaallagen()) return 0.0;
      if (kabel.nul >= 3 || (kabel.nul == 2 && !v.InN50prcnt) ||
          (user && kabeltypen.nul_aanwezig[volgnr] >= 1)) {
        if (!bereken_lus(s, rol_fase, k_lijn, rol_nul, parallel_geleiders(kabel.nul, k), false,
                         {97666, 97667, 97668, 97669, 97670, 97671, 97672, 97673}, i, T1, T2, l))
          return 0.0;
        ++n;
        extras(kabel.aarde == 0 && kabel.nul >= 1, Rx, Xx);
        houd_slechtste(Rx, Xx, rol_nul);
      } else if (kabel.nul == 2) {
        // A half neutral behind a neutral pole at 50 % does not set the smallest current (that pole
        // trips at half of it), but a fault to it still heats it: its loop is kept for its withstand.
        if (!bereken_lus(s, rol_fase, k_lijn, rol_nul, parallel_geleiders(kabel.nul, k), false,
                         {97666, 97667, 97668, 97669, 97670, 97671, 97672, 97673}, i, T1, T2, l))
          return 0.0;
        extras(kabel.aarde == 0, Rx, Xx);
        s.retourpaden.paden.push_back({rol_nul, l.Ra + l.Rb + Rx, l.Xa + l.Xb + Xx});
      }
      if (afbreken) return 0.0;
      if (heeft_aardekern(kabel) && !is_stelsel_IT(c)) {
        if (!bereken_lus(s, rol_fase, k_lijn, rol_aarde, parallel_geleiders(kabel.aarde, k), false,
                         {97674, 97675, 97676, 97677, 97678, 97679, 97680, 97681}, i, T1, T2, l))
          return 0.0;
        ++n;
        extras(true, Rx, Xx);
        houd_slechtste(Rx, Xx, rol_aarde);
      }
      if (afbreken) return 0.0;
      if (kabel.nul == 1) {
        if (!bereken_lus(s, rol_fase, k_lijn, rol_nul, k, false,
                         {97682, 97683, 97684, 97685, 97686, 97687, 97688, 97689}, i, T1, T2, l))
          return 0.0;
        ++n;
        extras(kabel.aarde == 0 && kabel.nul >= 1, Rx, Xx);
        houd_slechtste(Rx, Xx, rol_nul);
      }
      if (afbreken) return 0.0;
      if (n == 0) {
        if (!bereken_lus(s, rol_fase, k_lijn, rol_fase, k_lijn, true,
                         {97690, 0, 97691, 0, 97692, 0, 97693, 0}, i, T1, T2, l))
          return 0.0;
        extras(true, Rx, Xx);
        s.R_lus = l.Ra + l.Rb + Rx;
        s.X_lus = l.Xa + l.Xb + Xx;
        s.retourpaden.paden.push_back({rol_fase, s.R_lus, s.X_lus});
        R_geleiders = l.Ra + l.Rb;
        X_geleiders = l.Xa + l.Xb;
        R_lijn = l.Ra;
        lijn_lijn_lus = true;
      }
    } else {
      if (afbreken) return 0.0;
      if (!bereken_lus(s, rol_fase, k, rol_fase, k, true, {97694, 0, 97695, 0, 97696, 0, 97697, 0}, i, T1, T2,
                       l))
        return 0.0;
      double Rx = 0.0, Xx = 0.0;
      extras(true, Rx, Xx);
      const bool aarde = is_aardlus(Rx, Xx, rol_fase);
      s.retourpaden.paden.push_back({rol_fase, l.Ra + l.Rb + Rx, l.Xa + l.Xb + Xx, aarde});
      if (l.Ra + l.Rb + Rx > s.R_lus) {
        deel_lus = aarde ? aarddeel : 1.0;
        s.R_lus = l.Ra + l.Rb + Rx;
        s.X_lus = l.Xa + l.Xb + Xx;
        R_geleiders = l.Ra + l.Rb;
        X_geleiders = l.Xa + l.Xb;
        R_lijn = l.Ra;
      }
      // A reduced neutral (or DC return conductor) closes the short circuit of a two-wire circuit:
      // line out, the smaller conductor back.
      if (kabel.nul >= 2) {
        if (!bereken_lus(s, rol_fase, k_lijn, rol_nul, parallel_geleiders(kabel.nul, k), false,
                         {97740, 97741, 97742, 97743, 97744, 97745, 97746, 97747}, i, T1, T2, l))
          return 0.0;
        extras(kabel.aarde == 0, Rx, Xx);
        houd_slechtste(Rx, Xx, rol_nul);
      }
      // A screen or armour returns the earth fault as in a three-phase cable: of a two-core armoured cable
      // without a protective core it is the only way back.
      if (!metaallagen()) return 0.0;
      // IEC 60364-4-41, 411.4.4: the earth fault closes over the line and the protective conductor, the
      // longer loop where the protective conductor is the smaller.
      if (heeft_aardekern(kabel) && !is_stelsel_IT(c)) {
        if (!bereken_lus(s, rol_fase, k_lijn, rol_aarde, parallel_geleiders(kabel.aarde, k), false,
                         {97718, 97719, 97720, 97721, 97722, 97723, 97724, 97725}, i, T1, T2, l))
          return 0.0;
        extras(true, Rx, Xx);
        houd_slechtste(Rx, Xx, rol_aarde);
      }
    }
    R_c = s.R_lus;
    X_c = s.X_lus;
  } else {
    // IEC 60909-0, 6.4 (maximum currents): the conductors at 20 °C, whatever they carry in service.
    constexpr double T_koud = 20.0;
    if (!bereken_lus(s, rol_fase, k, rol_fase, k, true, {97698, 0, 97699, 0, 97700, 0, 97701, 0}, i, T_koud,
                     T_koud, l, true))
      return 0.0;
    R_c = 2.0 * l.Ra;
    X_c = 2.0 * l.Xa;
    // On one phase a fault to earth over a return much lighter than the neutral or the other line (a
    // large protective conductor or screen) can bring more than the line loop (IEC 60909-0). Its loop
    // to the return of least impedance, without extras; the supply is added below. On three phases the
    // loop above is the three-phase one, whose line-to-earth current takes a line-size return: a lighter
    // neutral, protective conductor or screen brings more, near a Dyn transformer more than the
    // three-phase current.
    const bool naar_aarde = !is_stelsel_IT(c);
    if (c.acdc_is_ac && (naar_aarde || c.fasen_is_3)) {
      const bool uitgesloten = aardfout_zonder_metaallaag(s) || !naar_aarde;
      auto kortste = [&](int rol, int par, const Aanroepen& cs) {
        Lus e;
        if (!bereken_lus(s, rol_fase, k, rol, par, false, cs, i, T_koud, T_koud, e, true)) return false;
        const double R = e.Ra + e.Rb, X = e.Xa + e.Xb;
        if (!aarde_max || std::hypot(R, X) < std::hypot(R_aarde_max, X_aarde_max)) {
          R_aarde_max = R;
          X_aarde_max = X;
          aarde_max = true;
        }
        return true;
      };
      if (heeft_aardekern(kabel) && naar_aarde) {
        if (!kortste(rol_aarde, parallel_geleiders(kabel.aarde, k),
                     {97718, 97719, 97720, 97721, 97722, 97723, 97724, 97725}))
          return 0.0;
      }
      if (c.fasen_is_3 && heeft_nulkern(kabel) &&
          !kortste(rol_nul, parallel_geleiders(kabel.nul, k),
                   {97682, 97683, 97684, 97685, 97686, 97687, 97688, 97689}))
        return 0.0;
      if ((is_kabel_afgeschermd(kabel) || is_kabel_gearmeerd_2(kabel)) && !uitgesloten) {
        const int scherm_was = kabel.afgeschermd;
        if (!is_kabel_afgeschermd(kabel)) kabel.afgeschermd = 2;
        const bool ok = kortste(rol_scherm, k, {97657, 97659, 97660, 97661, 97662, 97663, 97664, 97665});
        kabel.afgeschermd = scherm_was;
        if (!ok) return 0.0;
      } else if (is_kabel_gearmeerd(kabel) && !uitgesloten) {
        if (!kortste(rol_wapening, k, {97658, 97659, 97660, 97661, 97662, 97663, 97664, 97665})) return 0.0;
      }
    }
  }
  if (afbreken) return 0.0;

  s.R_lus = s.X_lus = 0.0;
  double du = 0.0, R_bron = 0.0, X_bron = 0.0, R_dyn = 0.0, X_dyn = 0.0;
  // The terminations' contact resistance is that of the size and count evaluated: during the selection
  // the record still holds the size it started from (2.5 mOhm of a 4 mm² termination on a 10 mm² cable).
  const int nr_was = kabel.doorsnedenr, parallel_was = kabel.parallel;
  if (i >= 1 && i <= max_doorsneden && k >= 1) {
    kabel.doorsnedenr = i;
    kabel.parallel = k;
  }
  // The largest current leaves out the circuit's own device and its terminals as well: IEC 60909-0's
  // equivalent circuit has network elements only, and a small breaker's resistance (half an ohm for a
  // C2) would take the largest current far below it. The smallest current keeps them (safe side).
  bereken_voedingsimpedantie(s.modulenummer, s.deelnummer, s.naam, maximum ? s.R0max : s.R0min,
                             maximum ? s.X0max : s.X0min, false, maximum, s.R_lus, s.X_lus, c, kabel, v, du,
                             du, du, du, du, du, du, du, du, c.RX_is_standaard, c.RX, true, !maximum, false,
                             afbreken, &R_bron, &X_bron, &R_dyn, &X_dyn);
  kabel.doorsnedenr = nr_was;
  kabel.parallel = parallel_was;
  R_c += 2.0 * s.R_lus;
  X_c += 2.0 * s.X_lus;
  if (aarde_max && !c.fasen_is_3) {
    // The source's share of a loop to earth is Z(1), its phase voltage's share of the line loop's (of a
    // transformer's impedance taken once, less: the larger current). As the loop it equals at U.
    const double R_e = (R_aarde_max + aarddeel * 2.0 * s.R_lus) / aarddeel;
    const double X_e = (X_aarde_max + aarddeel * 2.0 * s.X_lus) / aarddeel;
    if (std::hypot(R_e, X_e) < std::hypot(R_c, X_c)) {
      R_c = R_e;
      X_c = X_e;
    }
  }
  const double R_voeding = s.R_lus, X_voeding = s.X_lus;
  if (!maximum) {
    s.retourpaden.R_voeding = R_voeding;
    s.retourpaden.X_voeding = X_voeding;
    s.retourpaden.R_bron = R_bron;
    s.retourpaden.X_bron = X_bron;
    s.retourpaden.t = t;
  } else {
    s.retourpaden.paden.clear();
  }

  double Ik = bereken_kortsluitstromen(
      s.modulenummer, s.deelnummer, s.naam, R_c / 2.0, X_c / 2.0, maximum, c.nom_stroom, c, kabel, v,
      c.incl_terugwerking_en_nauwkeurigheidspanning, maximum ? 333123 : 333124, &afbreken, R_bron, X_bron);
  if (afbreken) return 0.0;
  if (aarde_max && c.fasen_is_3) {
    // The line-to-earth (or neutral) current over the lightest return, the source as above; it only ever
    // raises the line-size figure.
    lijst1 kopie = c;
    bereken_kortsluitstromen(s.modulenummer, s.deelnummer, s.naam, (R_aarde_max + 2.0 * R_voeding) / 2.0,
                             (X_aarde_max + 2.0 * X_voeding) / 2.0, true, c.nom_stroom, kopie, kabel, v,
                             c.incl_terugwerking_en_nauwkeurigheidspanning, 333123, &afbreken, R_bron,
                             X_bron);
    if (afbreken) return 0.0;
    if (kopie.kortsluitstroom_max_asymmetrisch_1 > c.kortsluitstroom_max_asymmetrisch_1) {
      c.kortsluitstroom_max_asymmetrisch_1 = kopie.kortsluitstroom_max_asymmetrisch_1;
      Ik = std::max(Ik, kopie.kortsluitstroom_max_asymmetrisch_1);
    }
  }
  if (!maximum && deel_lus < 1.0) {
    Ik *= deel_lus;
    c.kortsluitstroom_foutstroom *= deel_lus;
  }
  // A fault between two lines of a three-phase cable closes over two line conductors, whatever return the
  // loops to earth or the neutral take. The two-phase current of the deciding loop is that of a line and
  // its return: where that return is the lighter (a protective conductor or screen much larger than the
  // line, a small earth electrode), it came out too large, and the smallest current with it.
  // A single-phase load between two lines of a three-phase supply: the supply's share above is taken at
  // the circuit's voltage, √3 Z(1) for a supply given by its currents and Z(1) of a coupled transformer,
  // where a fault between the two lines (also the second fault in IT) holds 2 Z(1) (IEC 60909-0,
  // I"k2 = c U / |2 Z(1)|).
  const bool tussen_lijnen = !c.fasen_is_3 && c.acdc_is_ac && std::abs(aarddeel * wortel_drie - 1.0) < 1e-9;
  double R_voeding_ll = R_voeding, X_voeding_ll = X_voeding;
  if (tussen_lijnen && !maximum) {
    const bool trafo = c.keuze_kortsluitvermogen_voeding == 2 && is_trafo_gekoppeld(s.modulenummer) &&
                       is_trafo_impedantie_bekend();
    const double extra = trafo ? 1.0 : 2.0 / wortel_drie - 1.0;
    R_voeding_ll += extra * R_bron;
    X_voeding_ll += extra * X_bron;
  }
  double I_lijn_lijn = 0.0;
  if (!maximum && c.acdc_is_ac &&
      ((c.fasen_is_3 && !lijn_lijn_lus &&
        (keuze_drie_twee_fasen_kortsluiting == 0 || keuze_drie_twee_fasen_kortsluiting == 2)) ||
       tussen_lijnen)) {
    Lus ll;
    if (!bereken_lus(s, rol_fase, k_lijn, rol_fase, k_lijn, true, {97690, 0, 97691, 0, 97692, 0, 97693, 0}, i,
                     T1, T2, ll))
      return 0.0;
    const double Z = std::hypot(ll.Ra + R_voeding_ll, ll.Xa + X_voeding_ll);
    if (Z > 0.00001) I_lijn_lijn = kleinste_stroom_twee_geleiders(c.Unet, Z, c, v);
    if (I_lijn_lijn > 0.0 && I_lijn_lijn < Ik * (1.0 - 1e-9)) {
      Ik = I_lijn_lijn;
      // A single-phase circuit reports the current of the loop that decides.
      if (tussen_lijnen) c.kortsluitstroom_foutstroom = std::min(c.kortsluitstroom_foutstroom, I_lijn_lijn);
      s.retourpaden.paden.push_back({rol_fase, ll.Ra + ll.Rb, ll.Xa + ll.Xb});
      R_geleiders = ll.Ra + ll.Rb;
      X_geleiders = ll.Xa + ll.Xb;
      R_lijn = ll.Ra;
    } else {
      I_lijn_lijn = 0.0;
    }
  }
  // The withstand of the conductors between the two lines takes their current with the supply twice too.
  if (tussen_lijnen && !maximum) {
    for (Retourpaden::Pad& p : s.retourpaden.paden) {
      if (p.rol != rol_fase || p.aarde) continue;
      p.R += 2.0 * (R_voeding_ll - R_voeding);
      p.X += 2.0 * (X_voeding_ll - X_voeding);
    }
  }
  // A device on the primary of a Dyn step-up is judged on what reaches its lines; the current shown for the
  // cable keeps the transformer in both conductors.
  const bool dyn = !maximum && is_beveiliging_voor_dyn(c, v);
  double Ik_bev = Ik;
  if (dyn) {
    Ik_bev = geef_dyn_beveiligingsstroom(s, R_c / 2.0, X_c / 2.0, R_dyn, X_dyn, 333127);
    if (afbreken) return 0.0;
    // Between two lines the current reaches the device's lines as it is.
    if (I_lijn_lijn > 0.0) Ik_bev = std::min(Ik_bev, I_lijn_lijn);
  }
  if (!maximum && is_stelsel_IT(c)) {
    Lus tweede;
    const double I_tweede = bereken_tweede_fout_IT(s, i, k, T1, T2, R_voeding_ll, X_voeding_ll, tweede);
    if (afbreken) return 0.0;
    if (I_tweede > 0.0 && I_tweede < Ik) {
      // The second fault decides: the paths of the first fault are not this loop's. Between two lines it
      // reaches the device undivided.
      s.retourpaden.paden.clear();
      Ik = I_tweede;
      Ik_bev = std::min(Ik_bev, I_tweede);
      c.kortsluitstroom_foutstroom = std::min(c.kortsluitstroom_foutstroom, I_tweede);
      R_geleiders = tweede.Ra + tweede.Rb;
      R_lijn = tweede.Ra;
      X_geleiders = tweede.Xa + tweede.Xb;
    }
  }
  // A UPS on its inverter bounds the smallest current; the largest comes over its bypass. A supply unit
  // bounds it by its time. The fault current shown (report, hint) is bounded alike: no more flows.
  double bron_limiet = geef_dc_voeding_limiet(c, t);
  if (!maximum) bron_limiet = std::min(bron_limiet, ups_limiet(v));
  Ik = std::min(Ik, bron_limiet);
  Ik_bev = std::min(Ik_bev, bron_limiet * (dyn ? geef_dyn_limietdeel() : 1.0));
  if (!maximum) c.kortsluitstroom_foutstroom = std::min(c.kortsluitstroom_foutstroom, bron_limiet);
  if (t <= v.tijd_magn_vanaf + 0.01) {
    if (maximum)
      c.kortsluitstroom_max_onbegrensd = Ik;
    else
      c.kortsluitstroom_min_onbegrensd = Ik;
  }
  if (maximum) {
    const double M = 3.0 * c.nom_stroom * kortsluitlengte_factor * 0.84852813742386 / 2.0;
    const double k1 = bereken_stootfaktor(s.modulenummer, s.deelnummer, s.naam, R_c, X_c, c, 11923);
    // Of this call's current: the record's maximum is still that of the size tried before, or none.
    c.kortsluitstroom_piek = k1 * std::sqrt(2.0) * Ik + M;
    const double k2 = bereken_stootfaktor(s.modulenummer, s.deelnummer, s.naam, R_c, X_c, c, 11924);
    c.kortsluitstroom_piek_onbegrensd = k2 * std::sqrt(2.0) * c.kortsluitstroom_max_onbegrensd + M;
  }
  const int m = s.modulenummer;
  const int d = s.deelnummer;
  if ((m == module_stamkabel || (m == module_netwerk && d >= 50 && d <= 52)) &&
      c.kortsluitvermogen_voeding_max > 0.1 && !s.trafo_gekoppeld) {
    Ik = std::min(Ik, c.kortsluitvermogen_voeding_max * 1000.0);
    Ik_bev = std::min(Ik_bev, c.kortsluitvermogen_voeding_max * 1000.0);
  }
  // The maximum is the prospective current, which the cable and everything after it must withstand and
  // which devices downstream must break: a current-limiting device upstream changes only the minimum.
  // The device's own limiting changes neither: its release sees the prospective current rise to the trip
  // threshold before its contacts part, and its let-through is judged on its own data at that current.
  if (!maximum && (m == module_enkele_kabel || m == module_stamkabel || m == module_netwerk) &&
      s.trafo_gekoppeld && trafo_veiligheid.limiterend >= 1 && trafo_veiligheid.zekering > 0.01) {
    limiteer_door_trafobeveiliging(m, d, s.naam, Ik, v);
    if (dyn) limiteer_door_trafobeveiliging(m, d, s.naam, Ik_bev, v);
  }
  s.I_beveiliging = dyn ? Ik_bev : Ik;
  c.kortsluitstroom_max_onbegrensd = std::max(c.kortsluitstroom_max_onbegrensd, Ik);
  c.kortsluitstroom_min_onbegrensd = std::max(c.kortsluitstroom_min_onbegrensd, Ik);
  if (maximum) {
    s.R_lus = R_c;
    s.X_lus = X_c;
  } else {
    s.R_lus = R_geleiders;
    s.X_lus = X_geleiders;
  }
  s.R_lijn = maximum ? 0.0 : R_lijn;
  return Ik;
}
