// The table capacity Iz0 of one cable and the factors that belong to the cable itself (screen, large
// screened sizes at medium voltage).
#include "engine/belastbaarheid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "common/melding.h"
#include "common/taal.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/rekenmeldingen.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/kabelgewicht.h"
#include "helpers/materialen.h"
#include "helpers/omrekeningen.h"
#include "model/bereikcontrole.h"
#include "model/bodemfactoren.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/ingebouwde_tabellen.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/locatie.h"
#include "model/predicaten.h"

namespace {
// Medium-voltage size factors: first row with S <= bound. Columns: in ground flat single-core, in
// ground other, not in ground flat single-core, not in ground other.
struct MsRij {
  double tot;
  std::array<double, 4> f;
};
constexpr std::array<MsRij, 14> ms_factoren = {{{26, {1.115, 0.978, 1.066, 1.207}},
                                                {36, {1.096, 0.966, 1.04, 1.166}},
                                                {51, {1.085, 0.959, 1.025, 1.14}},
                                                {71, {1.071, 0.95, 0.992, 1.097}},
                                                {96, {1.059, 0.944, 0.991, 1.091}},
                                                {121, {1.051, 0.939, 0.982, 1.078}},
                                                {151, {1.027, 0.941, 0.951, 1.054}},
                                                {186, {1.014, 0.938, 0.946, 1.049}},
                                                {241, {1.001, 0.935, 0.936, 1.04}},
                                                // Between 241 and 301 mm² the flat ground value lies midway.
                                                {301, {0.995, 0.94, 0.921, 1.027}},
                                                {401, {0.99, 0.93, 0.848, 1.005}},
                                                {501, {0.98, 0.92, 0.832, 1.003}},
                                                {631, {0.98, 0.92, 0.82, 1.0}},
                                                {1e300, {0.98, 0.92, 0.81, 0.98}}}};

double middenspanning_factor(double Iz0, double S, const lijst1& circuit, const lijst2& kabel) {
  const bool grond = kabel.legwijze == legwijze_D_grond;
  const bool plat = kabel.platvlakgelegd && kabel.een_aderig;
  const int kolom = (grond ? 0 : 2) + (plat ? 0 : 1);
  for (const MsRij& r : ms_factoren) {
    if (S <= r.tot) {
      Iz0 *= r.f[kolom];
      break;
    }
  }
  const int U = circuit.Unet;
  const int band = U > 58000 ? 3 : U > 28000 ? 2 : U > 18000 ? 1 : 0;
  if (grond && !plat) {
    static constexpr std::array<double, 4> f = {1, 1.01, 1.02, 1.03};
    Iz0 *= f[band];
  } else if (grond) {
    static constexpr std::array<double, 4> f = {1, 1.005, 1.01, 1.015};
    Iz0 *= f[band];
  } else if (!plat) {
    static constexpr std::array<double, 4> a = {0, 2, 3, 4};
    Iz0 += a[band];
  } else if (band >= 2) {
    Iz0 -= 1;
  }
  return Iz0;
}

// The screen losses of large medium-voltage single cores whose screens are bonded at both ends.
double schermverlies_factor(double S, const lijst1& circuit, const lijst2& kabel) {
  if (kabel.afgeschermd < 1 || S <= 69 || circuit.Unet < 3000) return 1;
  double f = 1;
  if (kabel.legwijze == legwijze_D_grond) {
    if (kabel.platvlakgelegd) {
      f = 1.00121340768119 - 0.000366531593101171 * S + 8.84964848373345e-8 * S * S;
    } else if (S > 184) {
      f = 1.01035110340536 - 9.34372741680165e-5 * S + 2.77517539948109e-9 * S * S;
    }
  } else if (kabel.platvlakgelegd) {
    f = 0.993545174157692 - 0.000361242568864156 * S + 8.72104686779588e-8 * S * S;
  } else if (S > 239) {
    f = 1.01326731866399 - 8.53222529018218e-5 * S + 5.11825121359776e-9 * S * S;
  }
  if (circuit.Unet < 5999) {
    f = 1 - (1 - f) / 3 * 0.5;
  } else if (circuit.Unet < 9999) {
    f = 1 - (1 - f) / 3;
  }
  return f;
}

// The catalogue's sizes of the metric system are the standard's own: there its table value holds.
bool is_tabelmaat(const lijst2& kabel) {
  return kabel.kabeltype_volgnr > aantal_user_kabeltypen && kabel.is_awg == systeem_mm2;
}

// A value I of the XLPE copper table taken to the cable's own conductor and insulation: the standard's
// own table at its sizes, else the ratio of the tables.
double naar_eigen_basis(Tabelbasis basis, int soort, int kolom, double S, const lijst2& kabel, double I) {
  if (basis == Tabelbasis::xlpe_koper || !(I > 0)) return I;
  double I_tabel = 0;
  if (is_tabelmaat(kabel) && geef_tabelwaarde(basis, soort, kolom, S, I_tabel)) return I_tabel;
  return I * geef_tabelverhouding(basis, soort, kolom, S);
}

// The low-voltage table value of the cable's own conductor and insulation in a column, as the capacity
// starts from it.
double eigen_tabelwaarde(int soort, int kolom, double S, const lijst2& kabel) {
  const int type = is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr) ? kabel.kabeltype_volgnr : 1;
  return naar_eigen_basis(geef_tabelbasis(type), soort, kolom, S, kabel, geef_tabelstroom_tussen(soort, kolom, S));
}

// IEC 60502-2 Annex B holds for cables of 3.6/6 kV to 18/30 kV (Um 36 kV) in three-phase circuits, in
// the ground at 1.5 K·m/W and 0.8 m; the current tables' ground column holds at 0.7 m.
constexpr int ms_norm_hoogste_V = 36000;
constexpr double ms_norm_grondweerstand = 1.5;
constexpr double ms_norm_diepte_m = 0.8;
constexpr double tabel_diepte_m = 0.7;

// IEC 60502-2 Table B.12, direct burial: the factor for the laying depth against 0.8 m, for single cores
// up to 185 mm², single cores above, and three-core cables; straight between its rows, held beyond them.
double ms_norm_dieptefactor(double diepte_m, bool een_aderig, double S) {
  static constexpr double diepte[] = {0.5, 0.6, 0.8, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
  static constexpr double tot_185[] = {1.04, 1.02, 1.00, 0.98, 0.96, 0.95, 0.94, 0.93, 0.91, 0.90};
  static constexpr double boven_185[] = {1.06, 1.04, 1.00, 0.97, 0.95, 0.93, 0.91, 0.90, 0.88, 0.86};
  static constexpr double drieaderig[] = {1.04, 1.03, 1.00, 0.98, 0.96, 0.95, 0.94, 0.93, 0.91, 0.90};
  const double* f = !een_aderig ? drieaderig : S > 185.001 ? boven_185 : tot_185;
  constexpr int n = std::size(diepte);
  if (!(diepte_m > diepte[0])) return f[0];
  if (diepte_m >= diepte[n - 1]) return f[n - 1];
  int i = 1;
  while (diepte_m > diepte[i]) ++i;
  return f[i - 1] + (f[i] - f[i - 1]) * (diepte_m - diepte[i - 1]) / (diepte[i] - diepte[i - 1]);
}

// The standard's 6/10 kV model cable of S mm² (a 3.4 mm XLPE wall between semiconducting layers of 0.5
// and 0.6 mm, a copper wire screen of 16, 25 or 35 mm², a sheath of 0.035 D + 1 mm) at 0.8 m in soil of
// 1.5 K·m/W, by IEC 60287-1-1 and 60287-2-1: its own thermal resistances T1 and, times 1 + λ1 (screens
// bonded at both ends), T3 and T4, per conductor's loss, so a three-core cable's T3 and T4 count three
// times; De [m]. The single cores give Table B.2 within 2 % (16 mm² flat 112.7 A against 113 A).
struct MsModelkabel {
  double T1, T3, T4, verlies, De;
};
enum class MsVorm { driehoek, plat, drieader };
// The model's single core [mm]: conductor, under and over the screen (the wires as a tube), outside; its
// thermal resistances without screen loss, T4 in soil of rho at 0.8 m, trefoil or flat touching.
struct MsEnkelader {
  double d, onder_scherm, scherm, t_scherm, De, T1, T3, T4;
};
MsEnkelader ms_enkelader(double S, bool plat, double rho) {
  constexpr double pi = pi_waarde, rho_T = 3.5, L = 0.8;
  const double d = std::sqrt(4 * S / pi);
  const double onder_scherm = d + 2 * 0.5 + 2 * 3.4 + 1.2;
  const double scherm = S <= 120 ? 16 : S <= 300 ? 25 : 35;
  const double t_scherm = scherm / (pi * onder_scherm);
  const double Da = onder_scherm + 2 * t_scherm;
  const double t3 = std::max(1.4, 0.035 * Da + 1.0);
  const double De = Da + 2 * t3;
  const double u = 2 * L / (De / 1000);
  return {d,
          onder_scherm,
          scherm,
          t_scherm,
          De,
          rho_T / (2 * pi) * std::log(onder_scherm / d),
          rho_T / (2 * pi) * std::log(1 + 2 * t3 / Da),
          plat ? rho * (0.475 * std::log(2 * u) - 0.346) : 1.5 * rho / pi * (std::log(2 * u) - 0.630)};
}

MsModelkabel ms_modelkabel(double S, MsVorm vorm) {
  constexpr double pi = pi_waarde, rho_T = 3.5, rho_grond = 1.5, L = 0.8;
  if (vorm == MsVorm::drieader) {
    // Each core as the single core's, up to its screen.
    const MsEnkelader ader = ms_enkelader(S, false, rho_grond);
    const double T1 = ader.T1;
    const double kern = ader.onder_scherm + 0.2;
    const double opgesloten = 2.155 * kern;
    const double t3 = 0.035 * opgesloten + 1.0;
    const double De = opgesloten + 2 * t3 + 1.0;
    const double u = 2 * L / (De / 1000);
    return {T1, 3 * rho_T / (2 * pi) * std::log(1 + 2 * t3 / (opgesloten + 1)),
            3 * rho_grond / (2 * pi) * std::log(u + std::sqrt(u * u - 1)), 3, De / 1000};
  }
  const MsEnkelader k = ms_enkelader(S, vorm == MsVorm::plat, rho_grond);
  // Screen losses of single cores bonded at both ends (IEC 60287-1-1 2.3.1): λ1 = Rs/R / (1 + (Rs/X)²).
  const double R = 0.017241 / S * (1 + 0.00393 * 70) * 1.02;
  const double Rs = 0.017241 / k.scherm * (1 + 0.00393 * 60);
  const double s = vorm == MsVorm::plat ? k.De * std::cbrt(2.0) : k.De;
  const double X = 4 * pi * 50 * 1e-7 * std::log(2 * s / (k.onder_scherm + k.t_scherm));
  const double lambda1 = Rs / R / (1 + (Rs / X) * (Rs / X));
  return {k.T1, (1 + lambda1) * k.T3, (1 + lambda1) * k.T4, 1 + lambda1, k.De / 1000};
}

// What cross-bonding (or bonding at one point) gains the model cable of ms_modelkabel in the ground over
// its screens bonded at both ends, by IEC 60287-1-1. The dielectric loss takes the same share of the rise
// either way, so the ratio is √((T1 + (1 + λ1)(T3 + T4)) / (T1 + (1 + λ1'')(T3 + T4))): both ends the
// circulating current's loss λ1 (2.3.1; flat, not transposed, that of the outer lagging cable, 2.3.3),
// cross-bonded the screen's eddy loss λ1'' (2.3.6.1; m below 0.1: λ0 alone, flat that of the middle
// cable). The conductor at 90 °C with ys and yp (ks = kp = 1), the screen at the temperature its own
// loss leaves it. T4 of the soil of rho with the other circuits' share g per own loss. 400 mm² flat at
// 1.5 K·m/W: λ1 0.189, λ1'' 0.029, 1.070; trefoil 1.025.
double ms_kruisverbinding_winst(double S, MsVorm vorm, double rho, double g) {
  constexpr double pi = pi_waarde, w = 2 * pi_waarde * 50;
  const bool plat = vorm == MsVorm::plat;
  const MsEnkelader k = ms_enkelader(S, plat, rho);
  const double d = k.d, scherm = k.scherm, t_scherm = k.t_scherm, De = k.De, T1 = k.T1, T3 = k.T3;
  const double Ds = k.onder_scherm + t_scherm;
  const double T4 = k.T4 + g;
  // Conductor: skin and proximity effect at the axes' distance, De touching (flat: 2^(1/3) De).
  // IEC 60228's own resistance: ρ/S understates a stranded conductor by 6 to 9 %, and the screen's share
  // of the loss rises as the conductor's resistance falls.
  const double Rdc = geef_r20_koper_iec60228(S) * (1 + 0.00393 * 70);
  const double xs4 = std::pow(8 * pi * 50 / Rdc * 1e-7, 2);
  const double F = xs4 / (192 + 0.8 * xs4);
  const double dc_s = d / (plat ? De * std::cbrt(2.0) : De);
  const double R = Rdc * (1 + F + F * dc_s * dc_s * (0.312 * dc_s * dc_s + 1.18 / (F + 0.27)));
  const double X = 2 * w * 1e-7 * std::log(2 * De / Ds), Xm = 2 * w * 1e-7 * std::log(2.0);
  const double a = Ds / (2 * De);
  auto lambda_beide = [&](double Rs) {
    if (!plat) return Rs / R / (1 + (Rs / X) * (Rs / X));
    const double P = X + Xm, Q = X - Xm / 3, P2 = Rs * Rs + P * P, Q2 = Rs * Rs + Q * Q;
    return Rs / R *
           (0.75 * P * P / P2 + 0.25 * Q * Q / Q2 + 2 * Rs * P * Q * Xm / (std::sqrt(3.0) * P2 * Q2));
  };
  auto lambda_wervel = [&](double Rs, double rho_s) {
    const double m = w / Rs * 1e-7;
    const double beta = std::sqrt(4 * pi * w / (1e7 * rho_s));
    const double gs = 1 + std::pow(t_scherm / Ds, 1.74) * (beta * Ds * 1e-3 - 1.6);
    const double l0 = (plat ? 6 : 3) * m * m / (1 + m * m) * a * a;
    return Rs / R * (gs * l0 + std::pow(beta * t_scherm, 4) / 12e12);
  };
  auto noemer = [&](bool beide) {
    double theta_s = 80, T = 0;
    for (int i = 0; i < 20; ++i) {
      const double rho_s = 1.7241e-8 * (1 + 0.00393 * (theta_s - 20));
      const double Rs = rho_s / (scherm * 1e-6);
      const double lambda = beide ? lambda_beide(Rs) : lambda_wervel(Rs, rho_s);
      T = T1 + (1 + lambda) * (T3 + T4);
      theta_s = 90 - 70 / T * T1;
    }
    return T;
  };
  return std::sqrt(noemer(true) / noemer(false));
}

// The model cable's factor against one circuit alone at 1.5 K·m/W, in soil of rho with the other circuits
// raising its external thermal resistance by dT4 (no dielectric loss): √(T / (T1 + T3 + (T4 + dT4) rho /
// 1.5)), T = T1 + T3 + T4. The other circuits heat it through the same soil, so their share grows with rho
// as its own T4 does. Alone, 16 mm² flat: 0.887 at 2 K·m/W, 0.805 at 2.5; at 1.5 K·m/W it is the
// grouping factor √(T / (T + dT4)).
double ms_normfactor_grond(double rho, double dT4, const MsModelkabel& m) {
  const double T = m.T1 + m.T3 + m.T4;
  return std::sqrt(T / (m.T1 + m.T3 + (m.T4 + dT4) * rho / ms_norm_grondweerstand));
}

// The grouping factor of n equal circuits of the model cable side by side in one row at 0.8 m, `vrij`
// metres between them (IEC 60287-2-1 2.2.3.2): each cable of the other circuits raises the hottest one by
// its loss times rho / 2π ln(d' / d), d' the distance to its image above the ground.
// The rise of the hottest cable's thermal resistance by the other circuits' losses, at 1.5 K·m/W: ΔT4.
double ms_onderlinge_T4(int n, double vrij, const MsModelkabel& m, MsVorm vorm) {
  constexpr double pi = pi_waarde, rho_grond = ms_norm_grondweerstand, L = 0.8;
  const double D = m.De;
  // The axes of one circuit against its own middle: three cores, or one three-core cable.
  std::array<std::pair<double, double>, 3> assen{};
  std::size_t aantal = 3;
  double breedte = D;
  if (vorm == MsVorm::driehoek) {
    const double h = D * std::sqrt(3.0) / 6;
    assen = {{{-D / 2, L + h}, {D / 2, L + h}, {0, L - 2 * h}}};
    breedte = 2 * D;
  } else if (vorm == MsVorm::plat) {
    assen = {{{-D, L}, {0, L}, {D, L}}};
    breedte = 3 * D;
  } else {
    assen[0] = {0, L};
    aantal = 1;
  }
  const auto kring = std::span(assen.data(), aantal);
  const double steek = breedte + vrij;
  double heetste = 0;
  for (const int i : {(n - 1) / 2, n / 2}) {
    for (const auto& [x0, y] : kring) {
      const double x = i * steek + x0;
      double som = 0;
      for (int j = 0; j < n; ++j) {
        if (j == i) continue;
        for (const auto& [x1, y1] : kring) {
          const double dx = x - (j * steek + x1);
          som += std::log(std::hypot(dx, y + y1) / std::hypot(dx, y - y1));
        }
      }
      heetste = std::max(heetste, som);
    }
  }
  return m.verlies * rho_grond / (2 * pi) * heetste;
}

// The factor by which the value before the medium-voltage size factor may rise at most: to the
// standard's own table (IEC 60502-2 B.2, B.6) for the laying, given back at the current tables'
// conditions through the program's own soil and depth factors, so that at the standard's conditions
// the capacity never exceeds its table. Every method in air stays at or below the free-air value. The
// tables have the screens bonded at both ends: cross-bonded single cores may carry what the program's
// own screen loss of large sizes takes away, in the ground no more than IEC 60287 gives. 0: no bound.
double middenspanning_normfactor(double S, int soort, int kolom, const lijst1& circuit, const lijst2& kabel) {
  if (circuit.Unet > ms_norm_hoogste_V || (soort != 2 && soort != 4) || kolom < 1 || kolom > 7) return 0;
  const bool een = soort == 4;
  const bool grond = kolom == legwijze_D_grond;
  MsLegging l = een ? MsLegging::lucht_driehoek : MsLegging::drieader_lucht;
  if (grond) {
    l = !een                   ? MsLegging::drieader_grond
        : kabel.platvlakgelegd ? MsLegging::grond_plat
                               : MsLegging::grond_driehoek;
  } else if (een && kolom == legwijze_EF) {
    if (kabel.onderlinge_afstand >= 1)
      l = MsLegging::lucht_plat_afstand;
    else if (kabel.platvlakgelegd)
      l = MsLegging::lucht_plat_tegen;
  }
  double f = geef_middenspanning_verhouding(l, is_kabel_gearmeerd(kabel), S);
  double kruis_winst = 0;  // what cross-bonding may add in the ground, 0: the program's own screen factor
  if (!grond && kolom != legwijze_EF) {
    const double eigen = geef_tabelstroom_tussen(soort, kolom, S);
    const double lucht = geef_tabelstroom_tussen(soort, legwijze_EF, S);
    if (!(eigen > 0 && lucht > 0)) return 0;
    // Nor above the cable's own free-air value: aluminium lies nearer free air on a wall than copper.
    const double eigen_al = eigen_tabelwaarde(soort, kolom, S, kabel);
    const double lucht_al = eigen_tabelwaarde(soort, legwijze_EF, S, kabel);
    f *= eigen_al > 0 && lucht_al > 0 ? std::min(lucht / eigen, lucht_al / eigen_al) : lucht / eigen;
  }
  if (grond) {
    double rho = ms_norm_grondweerstand;
    const double f_ref = bereken_factor_grondweerstand(0, 0, QString(), rho) *
                         bereken_factor_gronddiepte(0, 0, QString(), ms_norm_diepte_m) /
                         bereken_factor_gronddiepte(0, 0, QString(), tabel_diepte_m);
    if (!(f_ref > 0)) return 0;
    f /= f_ref;
    // Away from 0.8 m the program's depth curve may credit more than the standard's depth factor
    // (large single cores lose more with depth): no more than Table B.12 at the cable's depth.
    const double d = kabel.grondkabeldiepte >= 0.0001 ? kabel.grondkabeldiepte : 0.6;
    const double eigen = bereken_factor_gronddiepte(0, 0, QString(), d) /
                         bereken_factor_gronddiepte(0, 0, QString(), ms_norm_diepte_m);
    const double norm = ms_norm_dieptefactor(d, een, S);
    if (eigen > norm) f *= norm / eigen;
    const MsVorm vorm = !een ? MsVorm::drieader : kabel.platvlakgelegd ? MsVorm::plat : MsVorm::driehoek;
    const MsModelkabel model = ms_modelkabel(S, vorm);
    // Circuits side by side direct in the ground: the ground table's rows (low-voltage cables at 0.7 m
    // and 2.5 K·m/W) spare spaced circuits more than the standard's cables are spared (three circuits
    // 0.25 m apart 0.80, where 240 mm² in trefoil keep 0.756): no more than IEC 60287 gives them, counts
    // between the table's rows at the larger group, as that table takes them.
    const int n = std::min(kabel.naast_elkaar, naast_elkaar_max);
    const bool in_groep = !kabel.grondkabel_is_in_buis && n >= 2 && n <= 20;
    const int a = std::clamp(kabel.onderlinge_afstand, 0, 4);
    const double vrij[] = {0, model.De, 0.125, 0.25, 0.5};
    const int telling = n <= 9 ? n : n <= 12 ? 12 : n <= 16 ? 16 : 20;
    double groep = 1.0;  // the grouping the capacity keeps after this bound
    const double dT4 = in_groep ? ms_onderlinge_T4(telling, vrij[a], model, vorm) : 0.0;
    if (in_groep) {
      // A spacing code below 0 takes no grouping at all there.
      const double eigen_groep = kabel.onderlinge_afstand < 0 ? 1.0 : factor_naast_elkaar_tabel_a[n][a];
      const double norm_groep = ms_normfactor_grond(ms_norm_grondweerstand, dT4, model);
      if (eigen_groep > norm_groep) f *= norm_groep / eigen_groep;
      groep = std::min(eigen_groep, norm_groep);
    }
    // Cross-bonded single cores direct in the ground: no more over the bounds for both ends bonded than
    // IEC 60287 gives the bonding, at the soil's resistivity and with the other circuits' heating.
    if (een && !kabel.grondkabel_is_in_buis) {
      const double rho = std::clamp(kabel.grondweerstand_d, ms_norm_grondweerstand, 12.9);
      const double g = dT4 / model.verlies * rho / ms_norm_grondweerstand;
      kruis_winst = ms_kruisverbinding_winst(S, vorm, rho, g);
    }
    // In dry soil the program's soil curve keeps more than single cores do (its internal resistance is
    // that of multicore cables): no more than IEC 60287 gives the standard's single cores. Within the
    // curve's range, so that no message is shown twice.
    if (een && !kabel.grondkabel_is_in_buis && kabel.grondweerstand_d > ms_norm_grondweerstand) {
      double droog = std::min(kabel.grondweerstand_d, 12.9);
      double ref = ms_norm_grondweerstand;
      const double eigen_rho = bereken_factor_grondweerstand(0, 0, QString(), droog) /
                               bereken_factor_grondweerstand(0, 0, QString(), ref);
      const double norm_rho = ms_normfactor_grond(droog, 0.0, model);
      if (eigen_rho > norm_rho) f *= norm_rho / eigen_rho;
      if (in_groep) {
        const double samen = groep * std::min(eigen_rho, norm_rho);
        // Both at once: the two factors apart, the grouping one at 1.5 K·m/W, give more.
        const double norm_samen = ms_normfactor_grond(droog, dT4, model);
        if (samen > norm_samen) f *= norm_samen / samen;
      }
    }
  }
  if (een && kabel.afgeschermd >= 1 && !kabel.MS_afgeschermd_nietcrossbonding) {
    const double verlies = schermverlies_factor(S, circuit, kabel);
    double winst = verlies > 0 ? 1 / verlies : 1;
    // The bounds above act on the table only: the screen factor's credit lifted a cross-bonded cable
    // past the dry-soil, depth and grouping bounds (400 mm² flat at 2.5 K·m/W 485.9 A, where 482.6 A).
    if (kruis_winst > 0) winst = std::min(winst, kruis_winst);
    f *= winst;
  }
  return f;
}

// Duty factor of a bow thruster: IEC 60092-352 short-time rating, the cable heats during t only.
double boegschroef_factor(int module, int deel, const QString& naam, const lijst1& circuit,
                          const lijst2& kabel) {
  const double t = kabel.isboegschroef_tijd;
  if (t <= 0) {
    toon_melding(
        melding_fout, geef_locatie_omschrijving(module, deel, naam),
        "De belastingstijd van de boegschroef is nul; de kortstondige belasting wordt niet meegerekend.", "",
        "The load time of the bow thruster is zero; the short-time load is not taken into account.", "",
        "Die Belastungszeit des Bugstrahlruders ist null; die Kurzzeitbelastung wird nicht berücksichtigt.",
        "");
    return 1;
  }
  if (bereken_buitendiameter(module, deel, naam, kabel, circuit) <= 0) return 1;
  const double tau = bereken_tijdconstante(module, deel, naam, circuit, kabel);
  if (tau <= 0.001) return 1;
  int fout = 0;
  const double e = exp_veilig(-t / tau, fout);
  if (fout != 0 || 1 - e <= 0) return 1;
  return std::sqrt(1.12 / (1 - e));
}

// Intermittent service on board: load ts minutes, pause tp minutes.
double schip_intermittend_factor(int module, int deel, const QString& naam, const lijst1& circuit,
                                 const lijst2& kabel) {
  const double ts = kabel.schip_intermittend_ts;
  const double tp = kabel.schip_intermittend_tp;
  if (ts <= 0 || tp < 0) {
    toon_melding(melding_fout, geef_locatie_omschrijving(module, deel, naam),
                 "De service- of wachttijd van de intermitterende belasting is onjuist (" + geheel(int(ts)) +
                     " / " + geheel(int(tp)) + " min.); de intermitterende belasting wordt niet meegerekend.",
                 "",
                 "The service or waiting time of the intermittent load is wrong (" + geheel(int(ts)) + " / " +
                     geheel(int(tp)) + " min.); the intermittent load is not taken into account.",
                 "",
                 "Die Betriebs- oder Wartezeit der intermittierenden Belastung ist falsch (" +
                     geheel(int(ts)) + " / " + geheel(int(tp)) +
                     " min.); die intermittierende Belastung wird nicht berücksichtigt.",
                 "");
    return 1;
  }
  if (bereken_buitendiameter(module, deel, naam, kabel, circuit) <= 0) return 1;
  const double tau = bereken_tijdconstante(module, deel, naam, circuit, kabel);
  if (tau <= 0.0001) return 1;
  int fout_p = 0, fout_s = 0;
  const double ep = exp_veilig(-tp / tau, fout_p);
  const double es = exp_veilig(-ts / tau, fout_s);
  if (fout_s != 0 || 1 - es <= 0) return 1;
  return std::sqrt((1 - ep) / (1 - es));
}

// The kind of current table (1..4: two or three loaded conductors, multi-core or single-core).
int kies_stroomtabel(const lijst1& circuit, const lijst2& kabel) {
  if (circuit.driefase_kabel_gebruikt_voor_1fasenul_permast ||
      circuit.driefase_kabel_gebruikt_voor_1fasefase_permast ||
      circuit.driefase_kabel_gebruikt_voor_2fasenul_permast ||
      circuit.driefase_kabel_gebruikt_voor_2fasefase_permast) {
    return 2;
  }
  if (circuit.fasen_is_3 && kabel.een_aderig) return 4;
  if (circuit.fasen_is_3) return 2;
  if (kabel.een_aderig) return 3;
  return 1;
}

const stroomtabel& actieve_stroomtabel(int soort) {
  switch (soort) {
    case 2:
      return stroomtabel_actief_2;
    case 3:
      return stroomtabel_actief_3;
    case 4:
      return stroomtabel_actief_4;
    default:
      return stroomtabel_actief_1;
  }
}

// NEC Table 310.16: not more than three current-carrying conductors in raceway, cable or earth at 30 °C,
// by the area in kcmil; the 60, 75 and 90 °C columns for copper, then for aluminium (0: not listed).
struct NecRij {
  double kcmil;
  std::array<double, 3> koper, aluminium;
};
constexpr std::array<NecRij, 30> nec_310_16 = {{
    {1.624, {0, 0, 14}, {0, 0, 0}},           {2.583, {0, 0, 18}, {0, 0, 0}},
    {4.107, {15, 20, 25}, {0, 0, 0}},         {6.53, {20, 25, 30}, {15, 20, 25}},
    {10.38, {30, 35, 40}, {25, 30, 35}},      {16.51, {40, 50, 55}, {35, 40, 45}},
    {26.24, {55, 65, 75}, {40, 50, 55}},      {41.74, {70, 85, 95}, {55, 65, 75}},
    {52.62, {85, 100, 115}, {65, 75, 85}},    {66.36, {95, 115, 130}, {75, 90, 100}},
    {83.69, {110, 130, 145}, {85, 100, 115}}, {105.6, {125, 150, 170}, {100, 120, 135}},
    {133.1, {145, 175, 195}, {115, 135, 150}}, {167.8, {165, 200, 225}, {130, 155, 175}},
    {211.6, {195, 230, 260}, {150, 180, 205}}, {250, {215, 255, 290}, {170, 205, 230}},
    {300, {240, 285, 320}, {195, 230, 260}},   {350, {260, 310, 350}, {210, 250, 280}},
    {400, {280, 335, 380}, {225, 270, 305}},   {500, {320, 380, 430}, {260, 310, 350}},
    {600, {350, 420, 475}, {285, 340, 385}},   {700, {385, 460, 520}, {315, 375, 425}},
    {750, {400, 475, 535}, {320, 385, 435}},   {800, {410, 490, 555}, {330, 395, 445}},
    {900, {435, 520, 585}, {355, 425, 480}},   {1000, {455, 545, 615}, {375, 445, 500}},
    {1250, {495, 590, 665}, {405, 485, 545}},  {1500, {525, 625, 705}, {435, 520, 585}},
    {1750, {545, 650, 735}, {455, 545, 615}},  {2000, {555, 665, 750}, {470, 560, 630}},
}};

// The NEC's ampacity of a gauge at the insulation's temperature, 0 when the table has none. A rating
// between the columns takes the lower column; above 90 °C other tables apply.
double geef_nec_ampaciteit(double S_mm2, double T_max, bool aluminium) {
  if (T_max < 60 || T_max > 90.5) return 0;
  const int kolom = T_max >= 89.5 ? 2 : T_max >= 74.5 ? 1 : 0;
  const double kcmil = S_mm2 / 0.5067074790974977;
  for (const NecRij& r : nec_310_16)
    if (std::fabs(kcmil - r.kcmil) <= 0.005 * r.kcmil) return (aluminium ? r.aluminium : r.koper)[kolom];
  return 0;
}

bool geldt_nec(const lijst1& circuit, const lijst2& kabel) {
  const int v = kabel.kabeltype_volgnr;
  return (is_land_us() || kabel.is_NEC) && kabel.is_awg == systeem_awg && v > aantal_user_kabeltypen &&
         is_geldig_kabeltype_volgnr(v) && !is_middenspanning(circuit, kabel);
}

bool is_aluminium(int type) {
  return maak_hoofdletters(kabeltypen.kern_materiaal[type]) == QLatin1String("AL");
}

}  // namespace

bool is_eenaderig_vrije_lucht(const lijst2& kabel) {
  return kabel.een_aderig && kabel.legwijze == legwijze_EF;
}

// A neutral smaller than the phases (half, 16/25 mm², a fixed size or an own construction's row) must carry
// the neutral current itself (IEC 60364-5-52 524.2.3 a, harmonics included): the unbalance and the third
// harmonics 3 h Ib at any share, against its own size's capacity with 0.86 where Table E.52.1 gives it
// (above 15 up to 45 %). The smaller return of a two-wire DC circuit carries the line's whole current and
// is overloaded as soon as it carries more than its own size's capacity (IEC 60364-4-43 433.1). Returned
// as a factor on the phase's capacity; 1 where the neutral is not smaller or carries nothing.
double geef_dunne_nul_factor(int module, int deel, const QString& naam, int index, const lijst1& circuit,
                             const lijst2& kabel, const lijst5& veiligheid, int foutnr) {
  // Asked at every capacity look-up: a circuit without a smaller neutral or without its current leaves
  // at once.
  const int h = std::max(0, kabel.harmonischen);
  // A single-phase AC circuit may have no smaller neutral at all (IEC 60364-5-52 524.2.1); the input
  // check says so.
  if (!circuit.fasen_is_3 && circuit.acdc_is_ac) return 1.0;
  const bool tweedraads = !circuit.fasen_is_3;
  if (kabel.nul < 1 || kabel.nul > 5 || (!tweedraads && circuit.asymmetrie <= 0 && h <= 0)) return 1.0;
  // Up to 15 % as well: 0.45 Ib is more than a 16 mm² neutral carries under 95 mm² phases.
  const double n = tweedraads ? 1.0 : std::hypot(std::max(0, circuit.asymmetrie) / 100.0, 3.0 * h / 100.0);
  const int vast = kabel.nulvastedoorsnedenr;
  if ((kabel.nul == 5 && vast < 1) || vast > max_doorsneden || index < 1 || index > max_doorsneden)
    return 1.0;
  const int type = kabel.kabeltype_volgnr;
  const double S = doorsneden[index];
  const double S_nul = bepaal_nulgeleider_doorsnede(module, deel, naam, kabel.nul, type, index, vast,
                                                    is_geldig_kabeltype_volgnr(type) && is_kern_koper(type));
  // A 16/25 mm² neutral is one conductor for all parallel cables and carries their neutral current together.
  const int gedeeld = kabel.nul == 3 ? std::max(1, kabel.parallel) : 1;
  if (!(S_nul > 0) || S_nul >= gedeeld * S * (1 - 1e-9)) return 1.0;
  // The neutral's capacity at the largest listed size not above its own (the safe side between sizes),
  // with every factor of the phases and none for the harmonics.
  int nr = 0;
  for (int i = 1; i <= max_doorsneden && doorsneden[i] <= S_nul * (1 + 1e-9); ++i) nr = i;
  lijst2 nul = kabel;
  nul.nul = 1;
  nul.harmonischen = 0;
  // Without harmonics and unbalance the copy asks no neutral factor of its own.
  lijst1 zonder_asymmetrie = circuit;
  zonder_asymmetrie.asymmetrie = 0;
  const int nr_eigen = std::max(nr, 1);
  double Iz_nul =
      bepaal_tabelstroom(module, deel, naam, nr_eigen, zonder_asymmetrie, nul, veiligheid, foutnr);
  if (nr < 1) Iz_nul *= S_nul / doorsneden[1];
  const double Iz_fase =
      bepaal_tabelstroom(module, deel, naam, index, zonder_asymmetrie, nul, veiligheid, foutnr);
  if (!(Iz_fase > 0)) return 1.0;
  const double c = !tweedraads && h > 15 && h <= 45 ? 0.86 : 1.0;
  return std::max(0.0, c * Iz_nul / (n * gedeeld * Iz_fase));
}

namespace {

// Where a cable's capacity starts: its column and kind of table, and the table figure in its own conductor
// and insulation.
struct Tabelpunt {
  int kolom, soort, tabelsoort, type;
  Tabelbasis basis;
  double S, Iz0;
};

Tabelpunt geef_tabelpunt(const lijst1& circuit, const lijst2& kabel, int index) {
  // A multi-core cable given as free air (E) but fixed under a ceiling is clipped direct: the row of
  // IEC 60364-5-52 B.52.17 that groups it there (item 3) rests on method C's figure, not on E's (2.5 mm²
  // XLPE three loaded 30 A against 32 A).
  const bool onder_plafond =
      kabel.legwijze == legwijze_EF && !kabel.een_aderig && kabel.configuratie == configuratie_plafond;
  const int kolom = onder_plafond ? legwijze_C : kabel.legwijze;
  const int soort = kies_stroomtabel(circuit, kabel);
  // Two loaded single cores spaced in free air have no column of their own: the spaced columns of
  // IEC 60364-5-52 B.52.10 to B.52.13 (method G, for two or three cables) hold for them. The two-touching
  // value times the spaced-over-trefoil ratio lay far above them (25 mm² PVC 131 x 146 / 110 = 174 A
  // against 146 A), so they start from the trefoil value as three cores do.
  const bool twee_op_afstand =
      soort == 3 && is_eenaderig_vrije_lucht(kabel) && kabel.onderlinge_afstand >= 1;
  const int tabelsoort = twee_op_afstand ? 4 : soort;
  double Iz0 = (kolom >= 1 && kolom <= 7) ? actieve_stroomtabel(tabelsoort)[index][kolom] : 0;
  const double S = doorsneden[index];
  // A size of another system has no more than the metric table between its sizes. Nor has a user's
  // construction: its capacities are power laws of the size, which lie up to a fifth above the tables
  // (in conduit in an insulated wall 25 mm² three loaded got 104 A against 89 A).
  const bool eigen_opbouw =
      kabel.kabeltype_volgnr >= 1 && kabel.kabeltype_volgnr <= aantal_user_kabeltypen;
  if ((kabel.is_awg != systeem_mm2 || eigen_opbouw) && Iz0 > 0) {
    const double I_mm2 = geef_tabelstroom_tussen(tabelsoort, kolom, S);
    if (I_mm2 > 0) Iz0 = std::min(Iz0, I_mm2);
  }
  const int type = is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr) ? kabel.kabeltype_volgnr : 1;
  // PVC and the other insulations of up to 70 °C, with copper or aluminium, rest on the standard's own
  // tables for them (IEC 60364-5-52 B.52.2, B.52.4, B.52.10, B.52.11), and aluminium above 70 °C on the
  // standard's own aluminium ratio, not on the XLPE copper table times one factor, which overstates
  // several methods.
  const Tabelbasis basis = geef_tabelbasis(type);
  Iz0 = naar_eigen_basis(basis, tabelsoort, kolom, S, kabel, Iz0);
  // Never above the standard's own value at its sizes (half amperes, XLPE aluminium).
  double I_norm = 0;
  if (Iz0 > 0 && geef_normgrens(basis, tabelsoort, kolom, S, I_norm)) Iz0 = std::min(Iz0, I_norm);
  return {kolom, soort, tabelsoort, type, basis, S, Iz0};
}

// EN 50618 Table A.3, two loaded cables touching on a surface, at 60 °C ambient (mm², A): the 90 °C tables'
// method C at 30 °C, from which a solar cable's capacity starts, lie 1 A above it at 4 to 10 mm² (45, 58,
// 80 A).
constexpr std::array<std::array<double, 2>, 5> en50618_paar_op_oppervlak = {
    {{1.5, 24}, {2.5, 33}, {4, 44}, {6, 57}, {10, 79}}};

double en50618_deel(const Tabelpunt& p) {
  if (!(p.Iz0 > 0) || p.kolom != legwijze_C || (p.soort != 1 && p.soort != 3) || naast_elkaar_param_a != 30 ||
      !is_kabeltype_en50618(p.type))
    return 1;
  const auto& t = en50618_paar_op_oppervlak;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (p.S < t[i][0] - 1e-9 || p.S > t[i + 1][0] + 1e-9) continue;
    const double I = t[i][1] + (p.S - t[i][0]) / (t[i + 1][0] - t[i][0]) * (t[i + 1][1] - t[i][1]);
    return std::min(1.0, I / p.Iz0);
  }
  return 1;
}

}  // namespace

double geef_tabelgrens_en50618(const lijst1& circuit, const lijst2& kabel, int index) {
  if (!is_kabeltype_en50618(kabel.kabeltype_volgnr) || index < 1 || index > max_doorsneden) return 1;
  return en50618_deel(geef_tabelpunt(circuit, kabel, index));
}

double bepaal_tabelstroom(int module, int deel, const QString& naam, int index, const lijst1& circuit,
                          lijst2& kabel, const lijst5& veiligheid, int foutnr) {
  const int bewaard = kabel.doorsnedenr;
  check_doorsnede_volgnr(module, deel, naam, foutnr, 0, 1300, index, true);
  kabel.doorsnedenr = index;

  const Tabelpunt p = geef_tabelpunt(circuit, kabel, index);
  const int kolom = p.kolom, soort = p.soort, type = p.type;
  const Tabelbasis basis = p.basis;
  const double S = p.S;
  // A solar cable on a surface carries no more than its own standard's table.
  double Iz0 = p.Iz0 * en50618_deel(p);
  // A cable in a duct has the standard's method D1, not the direct burial of the table's column: with
  // the duct's soil factor over buis_grond_deler it gets no more than D1 (B.52.2 to B.52.5).
  if (kolom == legwijze_D_grond && kabel.grondkabel_is_in_buis)
    Iz0 *= std::min(1.0, buis_grond_deler * geef_buisverhouding(basis, soort, S));

  if (is_flexibel_klasse_5_of_6(kabel.flexibel) && !is_norm_beperkt(kabel)) {
    double w = 1.0;
    const double k = corrigeer_weerstand_iec60228_flexibel(kabel, S, 1, w);
    Iz0 *= 1 - (k - 1) * (k - 1);
  }
  if (is_eenaderig_vrije_lucht(kabel)) {
    // Arrangement against trefoil: 1 flat touching, 2 flat spaced horizontal, 3 flat spaced vertical.
    // Each conductor and insulation by its own table, and by the size: another size system's number
    // read the metric row of that number (the Japanese 300 mm² spaced took 400 mm²'s ratio, 926.8 A
    // against B.52.12's 902 A).
    auto opstelling = [&](int o) { return geef_opstellingsfactor(basis, o, S); };
    if (kabel.onderlinge_afstand == 0) {
      // Two loaded single cores touching lie flat already: the table's own arrangement (B.52.10, B.52.12).
      const bool twee_belast = soort == 1 || soort == 3;
      if (kabel.platvlakgelegd && !twee_belast) Iz0 *= opstelling(1);
    } else if (kabel.onderlinge_afstand >= 1) {
      if (kabel.platvlakgelegd && kabel.vertikaalgelegd) {
        Iz0 *= opstelling(3);
      } else if (kabel.platvlakgelegd) {
        Iz0 *= opstelling(2);
      } else {
        Iz0 *= (opstelling(2) + opstelling(3)) / 2;
      }
    }
  }
  if (is_kabeltype_toepassing_N(kabel)) Iz0 *= tabelstroom_procent / 100;
  const bool grond = kabel.legwijze == legwijze_D_grond;
  double f_isolatie = grond ? kabeltypen.faktor_thermische_belasting_isolatie_grond[type]
                            : kabeltypen.faktor_thermische_belasting_isolatie_lucht[type];
  if (is_pvc_basis(basis)) {
    // Against PVC instead of XLPE, and never above the PVC table.
    double pvc_lucht = 0, pvc_grond = 0;
    if (geef_isolatie_factoren(QStringLiteral("PVC"), kabeltypen.kern_materiaal[type], pvc_lucht,
                               pvc_grond)) {
      const double pvc = grond ? pvc_grond : pvc_lucht;
      f_isolatie = pvc > 0.0001 ? std::min(1.0, f_isolatie / pvc) : 1.0;
    }
  }
  Iz0 *= f_isolatie;
  // The aluminium tables and ratios hold the conductor already.
  if (basis != Tabelbasis::pvc_aluminium && basis != Tabelbasis::xlpe_aluminium) Iz0 *= kabeltypen.faktor_thermische_belasting_kern[type];
  // Gauges under US rules carry no more than the NEC's table for their insulation, which lies below the
  // metric table between its sizes (10 AWG XLPE clipped direct: 46 A against 40 A). Single conductors in
  // free air and medium voltage have tables of their own.
  if (geldt_nec(circuit, kabel) && !is_eenaderig_vrije_lucht(kabel) && Iz0 > 0) {
    const double I_nec = geef_nec_ampaciteit(S, kabeltypen.kabelmaxbedrijfstemp[type], is_aluminium(type));
    if (I_nec > 0) Iz0 = std::min(Iz0, I_nec);
  }
  if (!kabel.voldoet_aan_iec60228) Iz0 *= kabel.voldoet_aan_iec60228_faktor_thermisch;
  if (is_kabel_functiebehoud(kabel)) Iz0 *= 0.95;
  kabel.f_harmonischen = geef_harmonischen_factor(index, circuit, kabel, false);
  Iz0 *= kabel.f_harmonischen;
  if (kabel.afgeschermd == 0) kabel.MS_afgeschermd_nietcrossbonding = false;
  if (kabel.kontinuebelasting_enmaximaal >= 1) Iz0 *= kabel.kontinuebelasting_enmaximaal_perc;
  // The tables hold at 50/60 Hz. Above, the skin and proximity effects raise the conductor's losses
  // (IEC 60287-1-1 2.1.2, 2.1.4), and the capacity falls as the root of a round conductor's AC resistance
  // at 50 Hz over that at the frequency, at the permitted temperature: at 400 Hz 120 mm² XLPE copper
  // carried its 346 A of 50 Hz, where 293 A keep it at 90 °C.
  if (circuit.acdc_is_ac && circuit.freq > frequentie_max && S > 0) {
    lijst2 rond = kabel;
    rond.millikencompensatie = false;
    lijst1 net = circuit;
    net.freq = 50;
    const double T = kabeltypen.kabelmaxbedrijfstemp[type];
    const double r_f = bereken_ac_weerstandsfactor(S, T, circuit, rond);
    if (r_f > 0) Iz0 *= std::sqrt(std::min(1.0, bereken_ac_weerstandsfactor(S, T, net, rond) / r_f));
  }
  // Segmented (Milliken) conductors from 240 mm² lose less to the skin and proximity effects: at most
  // the square root of the AC resistance of a round conductor over theirs (IEC 60287-1-1 2.1.2, 2.1.4)
  // at the permitted temperature, which the straight rule overstates for the large sizes (630 mm²
  // 1.17 against about 1.07, 2500 mm² twice the current).
  if ((circuit.freq > frequentie_max || index > 17) && circuit.acdc_is_ac && !is_norm_beperkt(kabel) &&
      kabel.millikencompensatie && S >= 239.99) {
    lijst2 rond = kabel;
    rond.millikencompensatie = false;
    const double T = kabeltypen.kabelmaxbedrijfstemp[type];
    const double r_rond = bereken_ac_weerstandsfactor(S, T, circuit, rond);
    const double r_milliken = bereken_ac_weerstandsfactor(S, T, circuit, kabel);
    const double winst = r_milliken > 0 ? std::sqrt(std::max(1.0, r_rond / r_milliken)) : 1.0;
    Iz0 *= std::min(1 + (S - 240) / 2500 * 1.1, winst);
  }

  kabel.f_isboegschroef = 1;
  if (kabel.isboegschroef && index >= 1 && index <= max_doorsneden) {
    kabel.f_isboegschroef = boegschroef_factor(module, deel, naam, circuit, kabel);
    Iz0 *= kabel.f_isboegschroef;
  }
  kabel.f_schip_intermittend = 1;
  if (kabel.schip_intermittend && kabel.legwijze != legwijze_D_grond && index >= 1 &&
      index <= max_doorsneden) {
    kabel.f_schip_intermittend = schip_intermittend_factor(module, deel, naam, circuit, kabel);
    Iz0 *= kabel.f_schip_intermittend;
  }

  if (is_middenspanning(circuit, kabel)) {
    const double voor = Iz0;
    Iz0 = middenspanning_factor(Iz0, S, circuit, kabel);
    const double f_norm = middenspanning_normfactor(S, soort, kolom, circuit, kabel);
    if (f_norm > 0) Iz0 = std::min(Iz0, voor * f_norm);
  }
  Iz0 *= bereken_factor_grote_doorsnede_hs(S, circuit, kabel);
  if (circuit.Unet > 69999) {
    if (kabel.legwijze == legwijze_D_grond) {
      Iz0 *= kabel.platvlakgelegd ? 0.98 : 0.99;
    } else {
      Iz0 *= kabel.platvlakgelegd ? 0.95 : 0.99;
    }
  }
  if (factor_korterelevensduur > 0) {
    if (kabel.korterelevensduur == 1) Iz0 *= factor_korterelevensduur;
    if (kabel.korterelevensduur == 2) Iz0 /= factor_korterelevensduur;
  }
  if (kabel.supergeleidend.is_supergeleidend) Iz0 *= kabel.supergeleidend.faktor_load;

  const double f_nul = geef_dunne_nul_factor(module, deel, naam, index, circuit, kabel, veiligheid, foutnr);
  if (f_nul < kabel.f_harmonischen && kabel.f_harmonischen > 0) {
    Iz0 *= f_nul / kabel.f_harmonischen;
    kabel.f_harmonischen = f_nul;
  }

  kabel.doorsnedenr = bewaard;
  return Iz0;
}

double geef_nec_grootste_beveiliging(const lijst1& circuit, const lijst2& kabel, int index) {
  if (!geldt_nec(circuit, kabel) || index < 1 || index > max_doorsneden) return 0;
  // NEC 240.4(D): copper 14, 12 and 10 AWG at most 15, 20 and 30 A; aluminium 12 and 10 AWG 15 and 25 A.
  // A thinner gauge (below 14 AWG copper, 12 AWG aluminium, the smallest 310.3(A) allows for wiring) is
  // not used at all: left without a limit, it let the sizing start there and pass a B32 on 10 AWG.
  struct Rij {
    double kcmil, koper, aluminium;
  };
  static constexpr std::array<Rij, 3> tabel = {{{4.107, 15, -1}, {6.53, 20, 15}, {10.38, 30, 25}}};
  const double kcmil = doorsneden[index] / 0.5067074790974977;
  const bool aluminium = is_aluminium(kabel.kabeltype_volgnr);
  for (const Rij& r : tabel)
    if (std::fabs(kcmil - r.kcmil) <= 0.005 * r.kcmil) return aluminium ? r.aluminium : r.koper;
  return kcmil < 0.995 * tabel[0].kcmil ? -1 : 0;
}

double bepaal_factor_afscherming(const lijst1& circuit, const lijst2& kabel) {
  double f = 1;
  if ((kabel.afgeschermd == 0 || !circuit.acdc_is_ac) && !is_norm_beperkt(kabel)) {
    const int v = kabel.kabeltype_volgnr;
    const QString kern =
        is_geldig_kabeltype_volgnr(v) ? maak_hoofdletters(kabeltypen.kern_materiaal[v]) : QString();
    f *= kern == QLatin1String("AL") ? factor_afscherming_al : factor_afscherming_anders;
  }
  return f;
}

double bereken_factor_grote_doorsnede_hs(double S, const lijst1& circuit, const lijst2& kabel) {
  return kabel.MS_afgeschermd_nietcrossbonding ? schermverlies_factor(S, circuit, kabel) : 1;
}
