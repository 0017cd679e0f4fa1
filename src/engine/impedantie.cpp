#include "engine/impedantie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "engine/belastbaarheid.h"
#include "engine/rekenmeldingen.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/kabelgewicht.h"
#include "helpers/materialen.h"
#include "helpers/omrekeningen.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/predicaten.h"

namespace {
constexpr double twee_pi = 6.28318530718;
constexpr int toepassing_Y = 89;  // application code "Y": low-inductance construction

struct Grens {
  double tot;
  double waarde;
};

// Reactance [ohm/km at 50 Hz] of a multi-core cable by size, first row with S <= bound.
constexpr std::array<Grens, 17> reactantie_tabel = {{{1.001, 0.12},
                                                     {2.5001, 0.11},
                                                     {4.0001, 0.094},
                                                     {6.0001, 0.088},
                                                     {10.0001, 0.082},
                                                     {16.0001, 0.079},
                                                     {25.0001, 0.075},
                                                     {35.0001, 0.072},
                                                     {50.0001, 0.063},
                                                     {70.0001, 0.06},
                                                     {95.0001, 0.057},
                                                     {120.0001, 0.053},
                                                     {150.0001, 0.052},
                                                     {185.0001, 0.051},
                                                     {240.0001, 0.05},
                                                     {630.0001, 0.035},
                                                     {1000.0001, 0.04}}};
constexpr double reactantie_groot = 0.025;

// Nominal insulation thickness [mm] of XLPE cores up to 0.6/1 kV (IEC 60502-1, Table 5) by size: the
// thinnest LV insulation, so the distance between cores is the least a construction gives.
constexpr std::array<Grens, 14> isolatiedikte_tabel = {{{16.0001, 0.7},
                                                        {35.0001, 0.9},
                                                        {50.0001, 1.0},
                                                        {95.0001, 1.1},
                                                        {120.0001, 1.2},
                                                        {150.0001, 1.4},
                                                        {185.0001, 1.6},
                                                        {240.0001, 1.7},
                                                        {300.0001, 1.8},
                                                        {400.0001, 2.0},
                                                        {500.0001, 2.2},
                                                        {630.0001, 2.4},
                                                        {800.0001, 2.6},
                                                        {1000.0001, 2.8}}};

namespace {
// Reactance [ohm/km at 50 Hz] of conductors of diameter d [mm] in insulated cores of diameter s [mm], laid
// as the cable is: single cores with their sheath, spaced one diameter and flat as asked.
double reactantie_kernen(double d, double s, bool een_aderig, bool plat, bool op_afstand) {
  if (een_aderig) {
    s += 2.0 * std::max(1.4, 0.035 * s + 1.0);
    if (op_afstand) s *= 2.0;
    if (plat) s *= std::cbrt(2.0);
  }
  return 2.0 * 3.14159265358979 * 50.0 * 2e-7 * (0.25 + std::log(2.0 * s / d)) * 1000.0;
}
}  // namespace

// Reactance [ohm/km at 50 Hz] of the conductors from the construction: touching cores of diameter d
// at centre distance s = d + 2 x insulation, X = ω 2·10⁻⁷ (0.25 + ln(2s/d)) per metre: the mutual part
// of IEC 60287-1-1 and the conductor's own internal part. Single-core cables touch through their
// sheaths as well (IEC 60502-1: 0.035 D + 1.0 mm, at least 1.4 mm), in trefoil, or flat with the
// geometric mean distance 2^(1/3) s of the three phases. Single cores spaced one cable diameter
// (method G) lie 2 De apart between axes.
double reactantie_constructie(double S, bool een_aderig, bool plat, bool op_afstand) {
  if (!(S > 0.0)) return 0.0;
  const double d = std::sqrt(4.0 * S / 3.14159265358979);
  double t = 3.0;
  for (const Grens& g : isolatiedikte_tabel) {
    if (S <= g.tot) {
      t = g.waarde;
      break;
    }
  }
  return reactantie_kernen(d, d + 2.0 * t, een_aderig, plat, op_afstand);
}

// Nominal insulation thickness [mm] of PVC cores up to 0.6/1 kV (IEC 60502-1, Table 4) by size.
constexpr std::array<Grens, 12> isolatiedikte_pvc_tabel = {{{2.5001, 0.8},
                                                            {16.0001, 1.0},
                                                            {35.0001, 1.2},
                                                            {70.0001, 1.4},
                                                            {120.0001, 1.6},
                                                            {150.0001, 1.8},
                                                            {185.0001, 2.0},
                                                            {240.0001, 2.2},
                                                            {300.0001, 2.4},
                                                            {400.0001, 2.6},
                                                            {800.0001, 2.8},
                                                            {1000.0001, 3.0}}};

// Insulation thickness [mm] above 1 kV by the highest voltage for equipment Um [V]: IEC 60502-1
// (1.8/3 kV) and IEC 60502-2 up to 36 kV, typical extruded high-voltage walls above.
constexpr std::array<Grens, 10> isolatiedikte_mv_tabel = {{{3600.1, 2.0},
                                                           {7200.1, 2.5},
                                                           {12000.1, 3.4},
                                                           {17500.1, 4.5},
                                                           {24000.1, 5.5},
                                                           {36000.1, 8.0},
                                                           {52000.1, 10.0},
                                                           {72500.1, 12.0},
                                                           {145000.1, 16.0},
                                                           {245000.1, 22.0}}};
constexpr double isolatiedikte_hoogste = 26.0;
// Semiconducting conductor screen [mm] of screened cores from 3.6/6 kV.
constexpr double geleiderscherm_mm = 0.5;

template <size_t N>
double zoek_grens(const std::array<Grens, N>& tabel, double x, double anders) {
  for (const Grens& g : tabel)
    if (x <= g.tot) return g.waarde;
  return anders;
}
}  // namespace

double geef_isolatiedikte(double S, double Unet, bool pvc) {
  if (Unet > 1000.1) return zoek_grens(isolatiedikte_mv_tabel, Unet, isolatiedikte_hoogste);
  return pvc ? zoek_grens(isolatiedikte_pvc_tabel, S, 3.0) : zoek_grens(isolatiedikte_tabel, S, 3.0);
}

double bereken_capaciteit_constructie(double S, double Unet, double epsilon_r, bool pvc) {
  if (!(S > 0.0) || !(epsilon_r > 0.0)) return 0.0;
  double dc = std::sqrt(4.0 * S / 3.14159265358979);
  if (Unet > 3600.1) dc += 2.0 * geleiderscherm_mm;
  const double Di = dc + 2.0 * geef_isolatiedikte(S, Unet, pvc);
  return epsilon_r / (18.0 * std::log(Di / dc)) * 1e-9;
}

namespace {
// Reactance [ohm/km] of a screened core above 1500 V from the least its construction holds: the conductor
// with its semiconducting screen and the insulation wall of the voltage, and for single cores the sheath
// of IEC 60502-2 (0.035 D + 1.0 mm, at least 1.4 mm) around it, laid as reactantie_constructie lays
// them. The insulation screen and the metal screen are left out, so it stays below the cable's own.
double reactantie_constructie_mv(double S, double Unet, bool een_aderig, bool plat, bool op_afstand) {
  if (!(S > 0.0)) return 0.0;
  const double d = std::sqrt(4.0 * S / 3.14159265358979);
  const double dc = Unet > 3600.1 ? d + 2.0 * geleiderscherm_mm : d;
  return reactantie_kernen(d, dc + 2.0 * geef_isolatiedikte(S, Unet, false), een_aderig, plat, op_afstand);
}

bool is_type_Y(const lijst2& kabel) {
  const int v = kabel.kabeltype_volgnr;
  return is_geldig_kabeltype_volgnr(v) && kabeltypen.toepassing[v] == toepassing_Y;
}

void meld_fout_taakbalk(int soort, const QString& onderwerp, const QString& nl1, const QString& nl2,
                        const QString& en1, const QString& en2, const QString& de1, const QString& de2) {
  zet_taakbalk_foutstatus();
  toon_melding(soort, onderwerp, nl1, nl2, en1, en2, de1, de2);
}

// Resistivity at 20 °C and its temperature coefficient of a conductor role.
void soortelijke_weerstand(const lijst2& kabel, int rol, int type, double& rho, double& alpha) {
  switch (rol) {
    case rol_aarde:
      rho = kabeltypen.soortelijke_weerstand_aarde[type];
      alpha = kabeltypen.soortelijke_weerstand_versus_temp_aarde[type];
      break;
    case rol_nul:
      rho = kabeltypen.soortelijke_weerstand_nul[type];
      alpha = kabeltypen.soortelijke_weerstand_versus_temp_nul[type];
      break;
    case rol_scherm:
    case rol_scherm_kleinste:
      rho = kabeltypen.soortelijke_weerstand_afscherming[type];
      alpha = kabeltypen.soortelijke_weerstand_versus_temp_afscherming[type];
      // A fixed screen's own material where it has one: the type's otherwise.
      if (const QString eigen = geef_eigen_schermmateriaal(kabel); rol == rol_scherm && !eigen.isEmpty())
        geef_soortelijke_weerstand_materiaal(type, eigen, rho, alpha);
      break;
    case rol_wapening:
      rho = kabeltypen.soortelijke_weerstand_armering[type];
      alpha = kabeltypen.soortelijke_weerstand_versus_temp_armering[type];
      break;
    default:
      rho = kabeltypen.soortelijke_weerstand_fase[type];
      alpha = kabeltypen.soortelijke_weerstand_versus_temp_fase[type];
      break;
  }
}
}  // namespace

double schat_reactantie_kabel(int module, int deel, const QString& naam, double S, const lijst1& circuit,
                              const lijst2& kabel) {
  int nr = kabel.doorsnedenr;
  check_doorsnede_volgnr(module, deel, naam, 0, 2450, 1303, nr, true);
  double x = reactantie_groot;
  for (const Grens& g : reactantie_tabel) {
    if (S <= g.tot) {
      x = g.waarde;
      break;
    }
  }
  if (kabel.een_aderig) x *= 1.1;
  // The table falls short of what the construction gives for the larger low-voltage cables, and of
  // single-core ones most (0.039 ohm/km at 300 mm² against 0.08 in trefoil). Two conductors laid flat
  // simply touch.
  const bool plat = kabel.platvlakgelegd && circuit.fasen_is_3;
  const bool op_afstand = is_eenaderig_vrije_lucht(kabel) && kabel.onderlinge_afstand >= 1;
  if (circuit.Unet <= 1500)
    x = std::max(x, reactantie_constructie(doorsneden[nr], kabel.een_aderig, plat, op_afstand));
  const int U = circuit.Unet;
  if (U > 11000) {
    x *= 1.87;
  } else if (U > 8000) {
    x *= 1.77;
  } else if (U > 5990) {
    x *= 1.65;
  } else if (U > 2500) {
    x *= 1.56;
  } else if (U > 1500) {
    x *= 1.1;
  }
  // The factors by voltage fall short of the construction for the larger sizes and take no account of a
  // flat formation: at 10 kV 300 mm² in trefoil had 0.068 ohm/km, and spaced flat in air as little,
  // where the cores alone give 0.089 and 0.146. Too small a reactance understates the drop and
  // overstates the smallest fault current.
  if (U > 1500 && !is_type_Y(kabel))
    x = std::max(x, reactantie_constructie_mv(doorsneden[nr], U, kabel.een_aderig, plat, op_afstand));
  x /= 1000;
  if (is_type_Y(kabel)) x /= 5;
  // Without a frequency there is no reactance to speak of.
  if (circuit.freq < 1) return 0;
  // x holds at 50 Hz; the inductance is the geometry's, so at 60 Hz the reactance is 1.2 times as large.
  return x / (twee_pi * 50.0);
}

double schat_capacitieve_reactantie_kabel(int module, int deel, const QString& naam, double /*S*/,
                                          const lijst1& circuit, const lijst2& kabel) {
  int nr = kabel.doorsnedenr;
  double C = 0;
  if (check_doorsnede_volgnr(module, deel, naam, 0, 2456, 1304, nr, true)) {
    // From the construction: the core and its insulation wall, IEC 60287-1-1.
    const int type = is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr) ? kabel.kabeltype_volgnr : 0;
    double eps = type ? kabeltypen.isolatie_epsilon_r[type] : 0.0;
    const bool pvc = type && kabeltypen.isolatie_pvc_dikte[type] != 0;
    // An entry whose properties were never derived takes the default of an unnamed insulation.
    if (!(eps >= 1.0)) eps = Dielektrikum{}.epsilon_r;
    C = bereken_capaciteit_constructie(doorsneden[nr], circuit.Unet, eps, pvc);
    if (is_type_Y(kabel)) C *= 5;
  }
  if (C <= 1e-12) {
    toon_melding(melding_fout, geef_locatie_omschrijving(module, deel, naam),
                 "fout, berekende capacitieve reactantie = 0.", "",
                 "error, calculated capcitive reactance = 0.", "",
                 "Fehler, berechnete capacitive Reaktanze = 0.", "");
    C = 1e-9;
  }
  return C;
}

void bereken_kabelimpedantie(int module, int deel, const QString& naam, int rol, int index, int parallel,
                             double lengte, double T, double& R, double& X, double& Xc, double& P_d,
                             const lijst2& kabel, const lijst1& circuit, int foutnr, bool& afbreken,
                             bool wisselstroomweerstand) {
  // The texts of the messages are made only when one is shown: this runs for every size tried.
  const auto onderwerp = [&] { return geef_locatie_omschrijving(module, deel, naam); };
  const auto F = [&] { return geheel(foutnr); };
  check_doorsnede_volgnr(module, deel, naam, foutnr, 61549, 1305, index, true);
  // The record as the estimates read it: with the size being evaluated. A copy is made only where it
  // differs from the caller's, or where a screen check may correct it; copying a cable record is
  // most of this routine's cost.
  std::optional<lijst2> kopie;
  if (!is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr) || kabel.doorsnedenr != index || rol == rol_scherm ||
      rol == rol_scherm_kleinste)
    kopie.emplace(kabel);
  const lijst2& W = kopie ? *kopie : kabel;

  if (!is_geldig_kabeltype_volgnr(W.kabeltype_volgnr)) {
    meld_fout_taakbalk(melding_fout, onderwerp(), "Kabeltype Indexnr programma fout " + F(), "",
                       "Cable type Indexnr programm error " + F(), "", "Kabeltyp Indexnr Programmfehler " + F(),
                       "");
    kopie->kabeltype_volgnr = 1;
    afbreken = true;
  }
  if (lengte < 0.01) {
    meld_fout_taakbalk(melding_fout, onderwerp(), "Kabellengte=0, fout " + F(), "", "Cable length=0, error " + F(),
                       "", "Kabellänge=0, Fehler " + F(), "");
    lengte = 1;
    afbreken = true;
  }
  if (parallel <= 0) {
    meld_fout_taakbalk(melding_fout, onderwerp(), "Parallel=0, fout " + F(),
                       "Één kabel parallel wordt aangehouden.", "Parallel=0, error " + F(),
                       "One cable parallel will be taken.", "Parallel=0, Fehler " + F(),
                       "Ein paralleles Kabel wird angenommen.");
    parallel = 1;
    afbreken = true;
  }
  const int type = W.kabeltype_volgnr;
  // The estimates below read the size from the record: that of the size being evaluated.
  if (kopie) kopie->doorsnedenr = index;

  double S = 0;
  switch (rol) {
    case rol_aarde:
      S = bepaal_aardegeleider_doorsnede(module, deel, naam, W.aarde, type, index, W.aardevastedoorsnedenr,
                                         is_kern_koper(type));
      break;
    case rol_nul:
      S = bepaal_nulgeleider_doorsnede(module, deel, naam, W.nul, type, index, W.nulvastedoorsnedenr,
                                       is_kern_koper(type));
      break;
    case rol_scherm:
      if (W.afgeschermd == afscherming_vaste_doorsnede) {
        int nr = W.afgeschermdvastedoorsnedenr;
        check_doorsnede_volgnr(module, deel, naam, foutnr, 61550, 1305, nr, true);
        S = doorsneden[nr];
      } else {
        S = bepaal_afscherming_doorsnede(module, deel, naam, *kopie, index, 1444, foutnr);
      }
      break;
    case rol_scherm_kleinste:
      S = bepaal_afscherming_doorsnede(module, deel, naam, *kopie, 1, 2444, foutnr);
      break;
    case rol_wapening:
      S = bepaal_wapening_doorsnede(module, deel, naam, W.gearmeerd, type, index);
      break;
    default:
      S = doorsneden[index];
      break;
  }

  double rho = 0, alpha = 0;
  soortelijke_weerstand(W, rol, type, rho, alpha);

  if (rol == rol_scherm && W.afgeschermd != afscherming_vaste_doorsnede && S < 0.01) {
    const QString r = geheel(rol);
    meld_fout_taakbalk(melding_fout, onderwerp(), "Kabeltype doorsnede bepaling, programma fout " + F(),
                       "(geleider nr " + r + ").",
                       "Cable type cross section determination, programm error " + F(),
                       "(conductor nr " + r + ").", "Kabeltyp Querschnitt Bestimmung, Programmfehler " + F(),
                       "(Leiter nr " + r + ").");
    S = 1;
    afbreken = true;
  }

  corrigeer_weerstand_iec60228(W, S, rol, rho);
  // IEC 60909-0 holds for 50 and 60 Hz; above them (400 Hz ground power) the skin effect is too large to
  // leave out of any current.
  if (rol != rol_scherm && circuit.acdc_is_ac && (wisselstroomweerstand || circuit.freq > frequentie_max))
    S = bereken_effectieve_doorsnede(S, T, circuit, W);
  if (rol != rol_scherm) S *= 1 - W.harmonischen * 0.0017;
  if (!W.voldoet_aan_iec60228) S *= W.voldoet_aan_iec60228_faktor_dU;
  if (S < 0.0001) {
    const QString r = geheel(rol);
    meld_fout_taakbalk(melding_info, QString(),
                       "Programma fout 23423, delen doorsnede door nul tgv doorsnede is 0, fout nr. " + F(),
                       "Geleidervolgnr. " + r + ".",
                       "Program error 23423, divide cross section by zero, error nr. " + F(),
                       "Conductor volgnrnr. " + r + ".",
                       "Programmfehler 23423, teilen durch Null, Fehlernr. " + F(), "Leiterfolgnr. " + r + ".");
    S = 1;
    afbreken = true;
  }
  corrigeer_weerstand_iec60228_flexibel(W, S, rol, rho);
  corrigeer_weerstand_vertind(W, S, rol, rho);

  const double R_m = rho * (alpha * (T - 20) + 1) / S;
  const double L_m = schat_reactantie_kabel(module, deel, naam, S, circuit, W);
  const double C_m = schat_capacitieve_reactantie_kabel(module, deel, naam, S, circuit, W);

  // Parallel cables divide resistance and inductance; their capacitances add up.
  R = R_m * lengte / parallel;
  const double L = L_m * lengte / parallel;
  const double C = C_m * lengte * parallel;

  if (circuit.acdc_is_ac) {
    double k = twee_pi;
    double U = circuit.Unet;
    if (circuit.fasen_is_3) {
      k = 18.849555921540002;
      U = circuit.Unet / wortel_drie;
    }
    const double tan_d = kabeltypen.tan_d[type];
    // C already holds the whole route: the loss 3 w C U0² tan d counts the length once.
    P_d = tan_d * C * circuit.freq * k * U * U;
    const double h = W.harmonischen / 100.0 + 1;
    X = circuit.freq * twee_pi * L * h;
    const double noemer = circuit.freq * twee_pi * C * h;
    Xc = noemer > 1e-20 ? 1 / noemer : 1e20;
  } else {
    P_d = 0;
    X = 0;
    Xc = 1e20;
  }

  if (W.supergeleidend.is_supergeleidend) {
    double f = W.supergeleidend.faktor_impedantie;
    if (f < 1e-5) {
      toon_melding(
          melding_fout, onderwerp(),
          "De factor voor de impedantie voor supergeleidende kabel is te klein, en wordt nu hersteld om "
          "delen door 0 te voorkomen.",
          "",
          "The factor for the impedance vor super conducting cable is too less, and is now being reset, "
          "to prefent divide through zero.",
          "",
          "Der Faktor für die Impedanz für ein supraleitendes Kabel ist zu niedrig, und wird jetzt "
          "wiederhergestellt, um ein Teilen durch 0 zu vermeiden.",
          "");
      f = 400;
    }
    R /= f;
    X /= f;
  }
}

double bereken_spanningsverlies(int module, int deel, const QString& naam, const lijst1& circuit, double I,
                                double cosphi, double R, double X, double Xc, int /*extra*/, int foutnr) {
  const auto onderwerp = [&] { return geef_locatie_omschrijving(module, deel, naam); };
  const auto F = [&] { return geheel(foutnr); };
  if (circuit.acdc_is_ac) check_arbeidsfaktor(module, deel, cosphi, foutnr);
  if (R < 1e-9) {
    toon_melding(
        melding_info, onderwerp(),
        "De weerstand van de geleider is niet berekend, het spanningsverlies kan derhalve niet worden "
        "berekend. fout nr. " +
            F(),
        "",
        "The resistance of the conductor has not been calculated, therefore the voltage drop cannot be "
        "calculated. Error nr. " +
            F(),
        "",
        "Der Widerstand des Leiters wurde nicht berechnet, daher kann der Spannungsabfall nicht berechnet "
        "werden. Fehlernr. " +
            F(),
        "");
  }
  if (Xc < 0.0001) {
    toon_melding(
        melding_info, onderwerp(),
        "De capacitieve impedantie van de geleider is niet berekend, het spanningsverlies kan derhalve "
        "niet worden berekend. fout nr. " +
            F(),
        "",
        "The capacitive resistance of the conductor has not been calculated, therefore the voltage drop "
        "cannot be calculated. Error nr. " +
            F(),
        "",
        "Der kapacitive Impedanz des Leiters wurde nicht berechnet, daher kann der Spannungsabfall nicht "
        "berechnet werden. Fehlernr. " +
            F(),
        "");
  }
  // IEC 60364-5-52 Annex G: the reactive term is the series reactance of the route.
  double dU = 0;
  if (!circuit.acdc_is_ac) {
    dU = 2 * I * R;
  } else {
    const double cos_b = std::min(1.0, std::max(0.0, cosphi));
    const double sin_b = std::sqrt(1 - cos_b * cos_b);
    dU = (circuit.fasen_is_3 ? wortel_drie : 2.0) * I * (R * cos_b + X * sin_b);
  }
  int U = circuit.Unet;
  check_spanning_niet_nul(99216, foutnr, U, "verkeerde spanning tijdens berekenen spanningsverlies",
                          "wrong voltage during calculation voltage loss",
                          "falsche Spannung während Berechnung des Spannungsverlusts");
  if (U < 1) return 0;
  return dU * 100 / U;
}
