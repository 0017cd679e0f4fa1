// The laying factor F of one cable: grouping (IEC 60364-5-52 Tables B.52.17 to B.52.21), trays, soil
// (B.52.16), depth, loaded cores (B.52.17 note), ambient temperature (B.52.14/15), screen, cyclic load,
// wind, sun, dust and sheath.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/belastbaarheid.h"
#include "engine/rekenmeldingen.h"
#include "model/bodemfactoren.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/ingebouwde_tabellen.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/predicaten.h"
#include "texts/circuitteksten.h"

namespace {
// Spacing code of the last column of the ground table, 0.5 m.
constexpr int afstand_grond_laatste_kolom = 4;

QString graden(int t) {
  return formatteer_geheel_getal(t) + "°C";
}

// Factor of a sheath colour by its code: below 1 where the colour is one "in the sun". Out of the sun a
// dark or white sheath is what the tables of IEC 60364-5-52 already assume (an emissivity of about 0.9,
// IEC 60287-2-1): no credit above them; the sun only takes away.
double mantelkleur_factor(int code) {
  static constexpr std::array<double, 8> kleur = {1, 1, 0.95, 1, 0.85, 1, 0.97, 0.9};
  return code >= 0 && code < int(kleur.size()) ? kleur[code] : 1.0;
}

// The ambient factor of IEC 60364-5-52 Tables B.52.14 (air, reference 30 °C) and B.52.15 (ground, 20 °C)
// for PVC (70 °C) and XLPE (90 °C), from 10 °C by 5 K, straight between the rows; 0 where they give none.
double tabel_omgevingsfactor(bool grond, int Tmax, int T) {
  static constexpr std::array<double, 11> lucht_pvc = {1.22, 1.17, 1.12, 1.06, 1.00, 0.94,
                                                       0.87, 0.79, 0.71, 0.61, 0.50};
  static constexpr std::array<double, 15> lucht_xlpe = {1.15, 1.12, 1.08, 1.04, 1.00, 0.96, 0.91, 0.87,
                                                        0.82, 0.76, 0.71, 0.65, 0.58, 0.50, 0.41};
  static constexpr std::array<double, 11> grond_pvc = {1.10, 1.05, 1.00, 0.95, 0.89, 0.84,
                                                       0.77, 0.71, 0.63, 0.55, 0.45};
  static constexpr std::array<double, 15> grond_xlpe = {1.07, 1.04, 1.00, 0.96, 0.93, 0.89, 0.85, 0.80,
                                                        0.76, 0.71, 0.65, 0.60, 0.53, 0.46, 0.38};
  if (Tmax != 70 && Tmax != 90) return 0;
  const double* rij = Tmax == 70 ? (grond ? grond_pvc.data() : lucht_pvc.data())
                                 : (grond ? grond_xlpe.data() : lucht_xlpe.data());
  const int laatste = Tmax == 70 ? 10 : 14;
  if (T < 10 || T > 10 + 5 * laatste) return 0;
  const int i = std::min((T - 10) / 5, laatste - 1);
  const double deel = (T - 10 - 5 * i) / 5.0;
  return rij[i] + deel * (rij[i + 1] - rij[i]);
}

}  // namespace

bool is_kabeltype_en50618(int n) {
  if (n < 1 || n > max_kabeltypen || kabeltypen.kabelmaxbedrijfstemp[n] != 120) return false;
  const QString isolatie = maak_hoofdletters(kabeltypen.isolatie_materiaal[n][1].trimmed());
  return isolatie == QLatin1String("XLPO") || isolatie == QLatin1String("XLPO 120");
}

double geef_begrenzing_en50618(const lijst2& kabel, int Tmax) {
  // EN 50618 Annex A holds in air at 60 °C ambient: its figures are those of the 90 °C tables at 30 °C
  // (the same 60 K rise; on a surface up to 1 A less, held where the table figure is read), and Table A.4
  // gives no gain below 60 °C (1.00; above, the root of (120 - ambient) / 60). The insulation's credit
  // over XLPE with the root formula gave a 2.5 mm² pair on a surface 36.4 A at 40 °C, where the standard
  // gives 33 A.
  const int n = kabel.kabeltype_volgnr;
  if (kabel.legwijze == legwijze_D_grond || naast_elkaar_param_a != 30 || !is_kabeltype_en50618(n)) return 1;
  const int Tkabel = kabeltypen.kabelmaxbedrijfstemp[n];
  const double stijging = Tmax - kabel.temp_amb;
  const double f_isolatie = kabeltypen.faktor_thermische_belasting_isolatie_lucht[n];
  if (!(stijging > 0) || !(f_isolatie > 0)) return 1;
  const double f_wortel = std::sqrt(stijging / (Tkabel - naast_elkaar_param_a));
  const double f_norm = std::min(1.0, std::sqrt(stijging / (Tkabel - 60.0)));
  return std::min(1.0, f_norm / (f_isolatie * f_wortel));
}

// Temperature-class limits of an explosion-hazard zone, IEC 60079-0 (T1..T6).
int geef_ex_temperatuurgrens(int EX_Tnr) {
  switch (EX_Tnr) {
    case 1:
      return 450;
    case 2:
      return 300;
    case 3:
      return 200;
    case 4:
      return 135;
    case 5:
      return 100;
    case 6:
      return 85;
    default:
      return 1000;
  }
}

int geef_belaste_aders(const lijst2& kabel, const lijst1& circuit) {
  const int n = kabel.stroomvoerendeaders;
  const int eigen = circuit.fasen_is_3 ? 4 : 2;
  return n > eigen && kabel.aarde >= 1 && !kabel.een_aderig ? n - 1 : n;
}

namespace {

// Factor for more loaded cores than the table assumes; b is the number the table counts beyond one.
double factor_belaste_aders(int n, int b) {
  struct Rij {
    int boven;
    double f;
  };
  static constexpr std::array<Rij, 13> rijen = {{{3, 0.8},
                                                 {4, 0.75},
                                                 {5, 0.7},
                                                 {6, 0.65},
                                                 {7, 0.57},
                                                 {8, 0.54},
                                                 {9, 0.52},
                                                 {10, 0.5},
                                                 {12, 0.48},
                                                 {14, 0.45},
                                                 {16, 0.43},
                                                 {18, 0.41},
                                                 {20, 0.39}}};
  for (const Rij& r : rijen) {
    if (n < b + r.boven) return r.f;
  }
  return 0.38;
}

double gewicht_afstand(int waarde) {
  return waarde == 0 ? 1.0 : waarde < 0 ? 1.5 : 0.5;
}

// The most a group on perforated trays or ladders in free air may keep, with the trays it has: single-core
// circuits by IEC 60364-5-52 B.52.21 (touching: flat; spaced: trefoil groups 2 De apart), multi-core cables
// on vertical perforated trays by B.52.20. More circuits or trays than a row holds keep its last value;
// 1 where neither table has a row. Single cores one diameter apart, which have no row, keep at most the
// spaced one. The touching rows are flat formations: one trefoil circuit alone on its tray takes the
// trefoil row (`drie_hoek_alleen`).
double grens_op_banen(const lijst2& k, int n, bool drie_hoek_alleen) {
  const int conf = k.configuratie;
  if (conf != configuratie_geperforeerd && conf != configuratie_ladder) return 1;
  const bool verticaal = k.vertikaalgelegd && conf == configuratie_geperforeerd;
  if (!k.een_aderig && !verticaal) return 1;
  const bool tegen = k.onderlinge_afstand == 0 && !drie_hoek_alleen;
  const int banen = std::clamp(1 + std::max(k.aantalbanen_eronder, k.aantalbanen_ernaast), 1, 3);
  if (k.een_aderig) {
    // [trays 1..3][circuits 1..3]
    using Rijen = double[3][3];
    static constexpr Rijen geperforeerd_tegen = {{0.98, 0.91, 0.87}, {0.96, 0.87, 0.81}, {0.95, 0.85, 0.78}};
    static constexpr Rijen geperforeerd_afstand = {{1, 0.98, 0.96}, {0.97, 0.93, 0.89}, {0.96, 0.92, 0.86}};
    static constexpr Rijen verticaal_tegen = {{0.96, 0.86, 0.86}, {0.95, 0.84, 0.84}, {0.95, 0.84, 0.84}};
    static constexpr Rijen verticaal_afstand = {{1, 0.91, 0.89}, {1, 0.90, 0.86}, {1, 0.90, 0.86}};
    static constexpr Rijen ladder_tegen = {{1, 0.97, 0.96}, {0.98, 0.93, 0.89}, {0.97, 0.90, 0.86}};
    static constexpr Rijen ladder_afstand = {{1, 1, 1}, {0.97, 0.95, 0.93}, {0.96, 0.94, 0.90}};
    const Rijen& t = verticaal                     ? (tegen ? verticaal_tegen : verticaal_afstand)
                     : conf == configuratie_ladder ? (tegen ? ladder_tegen : ladder_afstand)
                                                   : (tegen ? geperforeerd_tegen : geperforeerd_afstand);
    return t[banen - 1][std::clamp(n, 1, 3) - 1];
  }
  // Multi-core on vertical trays: 1, 2, 3, 4, 6 and 9 cables, two trays side by side at most.
  using Rij = double[6];
  static constexpr Rij tegen_1 = {1, 0.88, 0.82, 0.78, 0.73, 0.72},
                       tegen_2 = {1, 0.88, 0.81, 0.76, 0.71, 0.70};
  static constexpr Rij afstand_1 = {1, 0.91, 0.89, 0.88, 0.87, 0.87},
                       afstand_2 = {1, 0.91, 0.88, 0.87, 0.85, 0.85};
  const Rij& r = tegen ? (banen == 1 ? tegen_1 : tegen_2) : (banen == 1 ? afstand_1 : afstand_2);
  const int kolom = n <= 4 ? std::max(n, 1) - 1 : n <= 6 ? 4 : 5;
  return r[kolom];
}
// The grouping wizard describes the count as cables in several layers, not bunched: the count is the
// wizard's, or the wizard's with the cable's own parallel cables added during the sizing. A count set
// since (typed, or by the laying wizard) is not the wizard's group.
bool in_lagen_volgens_wizard(const lijst2& k) {
  const lijst240& w = k.wizard_naast_elkaar;
  if (w.meerderelagennietgebundeld < 2 || w.berekend_aantal < 2) return false;
  return k.naast_elkaar == w.berekend_aantal || (k.parallel >= 2 && k.naast_elkaar > w.berekend_aantal &&
                                                 k.naast_elkaar == k.naast_elkaar_ivmparallberekend);
}
}  // namespace

int check_omgevingstemperatuur(int module, int deel, const QString& naam, lijst2& kabel) {
  check_kabeltype_volgnr(module, deel, naam, kabel);
  const auto onderwerp = [&] { return geef_locatie_omschrijving(module, deel, naam); };
  const int T = kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr];
  if (T < kabel.temp_amb + 1) {
    zet_taakbalk_foutstatus();
    const QString A = graden(kabel.temp_amb), M = graden(T);
    toon_melding(
        melding_fout, onderwerp(),
        "De omgevingstemperatuur (" + A + ") is te hoog voor de door u geselecteerde kabel (max " + M + ").",
        "De omgevingstemperatuur wordt aangepast!",
        "The ambient temperature (" + A + ") is too high for the cable you selected (max " + M + ").",
        "The ambient temperature will be corrected!",
        "Die Umgebungstemperatur (" + A + ") ist zu hoch für das von Ihnen ausgewählte Kabel (max " + M +
            ").",
        "Die Umgebungstemperatur wird angepasst!");
    kabel.temp_amb = 20;
  }
  if (kabel.temp_core_maxbedrijfstemp != T && kabel.temp_core_maxbedrijfstemp < kabel.temp_amb + 1) {
    zet_taakbalk_foutstatus();
    const QString A = graden(kabel.temp_amb), C = graden(kabel.temp_core_maxbedrijfstemp);
    toon_melding(melding_fout, onderwerp(),
                 "De omgevingstemperatuur (" + A +
                     ") is te hoog voor de door u ingestelde kabel aanraaktemperatuur (max " + C + ").",
                 "De kabel aanraaktemperatuur wordt aangepast naar standaard waarde!",
                 "The ambient temperature (" + A +
                     ") is too high for the touch temperatur of the cable you specified (max " + C + ").",
                 "The cable touch temperature will be corrected to default!",
                 "Die Umgebungstemperatur (" + A +
                     ") ist zu hoch für die von Ihnen eingestellte Berührungskabeltemperatur (max " + C +
                     ").",
                 "Die Berührungskabeltemperatur wird auf Standardwert angepasst!");
    kabel.temp_core_maxbedrijfstemp = T;
  }
  // A touch temperature only ever lowers what the cable type may reach.
  int grens = std::min(T, kabel.temp_core_maxbedrijfstemp);
  if (kabel.EX_ja) grens = std::min(grens, geef_ex_temperatuurgrens(kabel.EX_Tnr));
  return grens;
}

double bereken_factor_aantal_banen(const lijst2& kabel) {
  const int onder = kabel.aantalbanen_eronder;
  const int naast = kabel.aantalbanen_ernaast;
  if (onder < 1 && naast < 1) return 1;
  const int n = kabel.naast_elkaar;
  double f = 1;
  if (kabel.legwijze == legwijze_D_grond) {
    if (n <= 1) {
      f = 0.9;
    } else {
      f = std::pow(0.9, onder) * std::pow(0.9, naast);
    }
  } else {
    if (onder >= 1) {
      if (!kabel.vertikaalgelegd) {
        f = n == 1 ? 0.97 : n == 2 ? 0.84 : n == 3 ? 0.78 : n == 4 ? 0.75 : n >= 7 ? 0.68 : 0.71;
        if (onder == 2) {
          f *= 0.95;
        } else if (onder == 3) {
          f *= 0.93;
        } else if (onder >= 4) {
          f *= 0.89;
        }
        if (kabel.legwijze == legwijze_EF) {
          if (n == 1) {
            // One multi-core cable a tray loses nothing to the trays below (B.52.20); one circuit of
            // single cores does: 0.96 and 0.95 against 0.98 on perforated trays, 0.98 and 0.97 on
            // ladders, for two and three trays (B.52.21).
            f = !kabel.een_aderig ? 1 : onder == 1 ? 0.98 : 0.97;
          } else {
            f *= kabel.configuratie == 4 ? 1.07 : 1.11;
          }
        }
      } else if (n >= 3) {
        f *= 0.98;
      }
    }
    if (naast >= 1) {
      if (!kabel.vertikaalgelegd) {
        // One cable or circuit on its tray loses to the trays beside what it loses to a tray below, not
        // the row of five or six cables (0.73): B.52.20 keeps one multi-core cable a tray at 1.00 however
        // many trays there are, B.52.21 one circuit of single cores at 0.96 on two trays (the row of five
        // gave one cable less than two on the same tray).
        if (n <= 1) {
          f *= kabel.legwijze != legwijze_EF ? 0.97 : !kabel.een_aderig ? 1 : naast == 1 ? 0.98 : 0.97;
        } else {
          f *= n == 2 ? 0.88 : n == 3 ? 0.82 : n == 4 ? 0.78 : n >= 7 ? 0.72 : 0.73;
        }
        if (onder >= 2) f *= 0.97;
      } else if (n >= 3) {
        f *= 0.98;
      }
    }
  }
  const double w1 = gewicht_afstand(kabel.aantalbanen_eronder_afstandmeerminder);
  const double w2 = gewicht_afstand(kabel.aantalbanen_ernaast_afstandmeerminder);
  const int lucht = kabel.aantalbanen_ernaastonder_welgeenluchtstroom;
  const double w3 = lucht == 0 ? 1.0 : lucht > 0 ? 0.5 : 1.5;
  return 1 - (w1 + w2 + w3) / 3 * (1 - f);
}

double bereken_factor_naast_elkaar_en_grond(int module, int deel, const QString& naam, const lijst1& circuit,
                                            lijst2& kabel) {
  double R = 1;
  kabel.f_omgevingstemp = 1;
  kabel.f_grondweerstand = 1;
  kabel.f_gronddiepte = 1;
  kabel.f_naastelkaar = 1;
  const bool grond = kabel.legwijze == legwijze_D_grond;

  const int n = std::min(kabel.naast_elkaar, naast_elkaar_max);
  // Three single cores in trefoil, one circuit on its own: B.52.21's trefoil row holds for it (1.00 on
  // one tray or ladder), not the flat formation's touching row.
  const bool drie_hoek_alleen = kabel.een_aderig && circuit.fasen_is_3 && !kabel.platvlakgelegd &&
                                kabel.onderlinge_afstand == 0 && n <= 1;
  double grens = 1;
  if (n >= 1) {
    const bool correctie = kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren &&
                           kabel.naast_elkaar_ivmparallmeetellen_vorig >= 1 && kabel.parallel >= 2 && n >= 2;
    const double p = kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren_factor;
    auto gecorrigeerd = [&](double v) { return correctie ? (1 - p) + p * v : v; };
    if (grond) {
      // IEC 60364-5-52 B.52.18 ends at 0.5 m and still reduces there (0.90 for two circuits, 0.66 for
      // twenty): a wider spacing takes its last column, not a factor of 1.
      const int a = std::min(kabel.onderlinge_afstand, afstand_grond_laatste_kolom);
      if (n >= 2 && a >= 0 && a < 5) {
        kabel.f_naastelkaar = std::min(1.0, gecorrigeerd(factor_naast_elkaar_tabel_a[n][a]));
      }
    } else {
      if (kabel.onderlinge_afstand > 2) kabel.onderlinge_afstand = 2;
      // Methods A1 to B2 lie embedded or enclosed: B.52.17 has item 1 for them, its single-layer rows
      // are for C, E and F (three conduits on a wall kept 0.79 where 0.70 holds). A drum keeps its own.
      int conf = std::clamp(kabel.configuratie, 1, 6);
      if (kabel.legwijze >= legwijze_A1 && kabel.legwijze <= legwijze_B2 && conf != 6) conf = 1;
      // Trays and ladders (items 4 and 5) are E and F: clipped direct, method C lies in a single layer
      // on its wall, floor or unperforated tray (item 2).
      if (kabel.legwijze == legwijze_C && (conf == 4 || conf == 5)) conf = 2;
      // Items 2 to 5 are for a single layer; cables in more than one layer touching each other lie lower
      // (B.52.20, note 2): a group the grouping wizard lays in layers takes the bunched row.
      if (conf >= 2 && conf <= 5 && in_lagen_volgens_wizard(kabel)) conf = 1;
      // Item 1 has no spaced column: one diameter between such cables frees them of nothing (two
      // cables in a wall kept 1.0 where 0.80 holds).
      const int a = conf == 1 && kabel.onderlinge_afstand == 1 ? 0 : std::max(0, kabel.onderlinge_afstand);
      if (a < 2) {
        double v = 1;
        if (kabel.een_aderig) {
          // The single-core rows are B.52.21's touching ones, flat formations; a trefoil circuit alone
          // keeps the multi-core row's 1.00.
          const GroeperingTabel& rijen =
              drie_hoek_alleen ? factor_naast_elkaar_tabel_b : factor_naast_elkaar_tabel_c;
          v = gecorrigeerd(rijen[conf][n][a]);
          // IEC 60364-5-52 B.52.21 gives single cores on trays and ladders for up to three circuits;
          // more circuits fall under B.52.17 like any group.
          if (n > 3) v = std::min(v, gecorrigeerd(factor_naast_elkaar_tabel_b[conf][n][a]));
          // Its touching rows are flat formations; trefoil groups touching each other have no row there and
          // take B.52.17 items 4 and 5 like multi-core cables (three on a ladder: 0.82, not 0.96). Bundles
          // laid apart are not touching.
          if (a == 0 && !kabel.platvlakgelegd && kabel.eenaderig_bundelsopafstand < 1 &&
              (conf == configuratie_geperforeerd || conf == configuratie_ladder))
            v = std::min(v, gecorrigeerd(factor_naast_elkaar_tabel_b[conf][n][0]));
          // On a vertical perforated tray, touching: 0.96 for one circuit and 0.86 for two (B.52.21),
          // below the horizontal tray's; more circuits take B.52.17.
          if (kabel.vertikaalgelegd && a == 0 && conf == configuratie_geperforeerd && !drie_hoek_alleen) {
            const double verticaal = n == 1 ? 0.96 : n == 2 ? 0.86 : factor_naast_elkaar_tabel_b[conf][n][0];
            v = std::min(v, gecorrigeerd(verticaal));
          }
          // Bundles laid apart gain a little on the touching rows of a single layer. Bunched and enclosed
          // groups (item 1) have no spaced column: the distance frees them of nothing (four circuits took
          // 0.67 where 0.65 holds).
          if (kabel.eenaderig_bundelsopafstand >= 1 && conf != 1 &&
              (kabel.parallel >= 2 || kabel.naast_elkaar >= 2))
            v *= 1.03;
        } else {
          v = gecorrigeerd(factor_naast_elkaar_tabel_b[conf][n][a]);
        }
        kabel.f_naastelkaar = std::min(1.0, v);
        if (kabel.vertikaalgelegd && !is_eenaderig_vrije_lucht(kabel) && kabel.configuratie != 1) {
          kabel.f_naastelkaar *= kabel.vertikaalgelegd_waarde;
        }
      }
      // Under a ceiling even one cable takes 0.95 (IEC 60364-5-52 B.52.17, item 3): spacing the
      // cables out frees them of each other, not of the ceiling.
      if (conf == configuratie_plafond)
        kabel.f_naastelkaar = std::min(kabel.f_naastelkaar, factor_naast_elkaar_tabel_b[conf][1][0]);
      if (kabel.legwijze == legwijze_EF) grens = gecorrigeerd(grens_op_banen(kabel, n, drie_hoek_alleen));
    }
  }
  kabel.f_naastelkaar *= bereken_factor_aantal_banen(kabel);
  kabel.f_naastelkaar = std::min(kabel.f_naastelkaar, grens);
  R *= kabel.f_naastelkaar;

  if (grond) {
    if (!kabel.grondkabel_is_in_buis) {
      kabel.f_grondweerstand = bereken_factor_grondweerstand(module, deel, naam, kabel.grondweerstand_d);
    } else {
      const double buis = bereken_factor_grondweerstand_in_buis(module, deel, naam, kabel.grondweerstand_d);
      kabel.f_grondweerstand = buis / buis_grond_deler;
    }
    if (kabel.meerderebuizenindegrond) kabel.f_grondweerstand *= 0.9;
    R *= kabel.f_grondweerstand;
    // The ground tables of IEC 60364-5-52 hold for a laying depth of 0.7 m: there the factor is 1.
    kabel.f_gronddiepte = bereken_factor_gronddiepte_tabel(kabel.grondkabeldiepte);
    R *= kabel.f_gronddiepte;
  }

  const int b = circuit.fasen_is_3 ? 2 : 1;
  const int aders = geef_belaste_aders(kabel, circuit);
  if (!kabel.een_aderig && aders > (circuit.fasen_is_3 ? 4 : 2)) R *= factor_belaste_aders(aders, b);

  if (!kabel.supergeleidend.is_supergeleidend) {
    const int omgeving = kabel.temp_amb;
    const int Tmax = check_omgevingstemperatuur(module, deel, naam, kabel);
    const double teller = Tmax - kabel.temp_amb;
    const double noemer = kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr] -
                          (grond ? naast_elkaar_param_b : naast_elkaar_param_a);
    const auto onderwerp = [&] { return geef_locatie_omschrijving(module, deel, naam); };
    if (kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr] < omgeving + 1) {
      // At or above the type's own limit the cable carries nothing. The check has said so and put 20 °C
      // in the record in its place; sizing at 20 °C passed a cable that can carry nothing there.
      kabel.f_omgevingstemp = 0;
    } else if (noemer <= 0) {
      // A type whose limit lies at or below the tables' reference ambient has no factor on them: a
      // factor of 1 gave it the full table.
      zet_taakbalk_foutstatus();
      toon_melding(melding_fout, onderwerp(), "Fout bij bepalen bedrijfstemperatuur van de kabel.", "",
                   "Error while calculating operating temperature of the cable.", "",
                   "Fehler während der Berechnung der Betriebstemperatur des Kabels.", "");
      kabel.f_omgevingstemp = 0;
    } else if (teller < 0) {
      // The permitted temperature lies below the ambient: the cable may carry no current at all.
      zet_taakbalk_foutstatus();
      const QString T = graden(Tmax), A = graden(kabel.temp_amb);
      toon_melding(
          melding_fout, onderwerp(),
          "De toegestane geleidertemperatuur (" + T + ") ligt onder de omgevingstemperatuur (" + A + ").",
          "De kabel kan geen stroom voeren.",
          "The permitted conductor temperature (" + T + ") lies below the ambient temperature (" + A + ").",
          "The cable cannot carry any current.",
          "Die zulässige Leitertemperatur (" + T + ") liegt unter der Umgebungstemperatur (" + A + ").",
          "Das Kabel kann keinen Strom führen.");
      kabel.f_omgevingstemp = 0;
    } else {
      kabel.f_omgevingstemp = std::sqrt(teller / noemer);
      // The root formula lies up to 0.9 % above the tables' rounded factors: a cable may carry no more
      // than the tables allow.
      const int Tkabel = kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr];
      const int Tref = grond ? naast_elkaar_param_b : naast_elkaar_param_a;
      const double tabel = tabel_omgevingsfactor(grond, Tkabel, kabel.temp_amb);
      if (Tmax == Tkabel && Tref == (grond ? 20 : 30) && tabel > 0)
        kabel.f_omgevingstemp = std::min(kabel.f_omgevingstemp, tabel);
      kabel.f_omgevingstemp *= geef_begrenzing_en50618(kabel, Tmax);
    }
    R *= kabel.f_omgevingstemp;
  }
  return R;
}

double bereken_legfactor(int module, int deel, const QString& naam, int index, double& f_naast,
                         const lijst1& circuit, lijst2& kabel, const lijst5& /*veiligheid*/, bool /*vlag*/,
                         bool& afbreken) {
  double F = 1;
  f_naast = bereken_factor_naast_elkaar_en_grond(module, deel, naam, circuit, kabel);
  F *= f_naast;

  if (circuit.acdc_is_ac && kabel.afgeschermd != 0) {
    kabel.f_afscherming = 1;
  } else {
    kabel.f_afscherming = bepaal_factor_afscherming(circuit, kabel);
    F *= kabel.f_afscherming;
  }

  const bool grond = kabel.legwijze == legwijze_D_grond;
  kabel.f_grond_intermitterend = 1;
  if (grond && kabel.grond_intermittend_keuze == 1) {
    kabel.f_grond_intermitterend = factor_grond_intermitterend;
  } else if (grond && kabel.grond_intermittend_keuze == 2) {
    bereken_factor_grondcyclus(kabel, kabel.f_grond_intermitterend, false);
  }
  if (kabel.f_grond_intermitterend > 0) F /= kabel.f_grond_intermitterend;

  kabel.f_eris_windzonstof = 1;
  if (!grond) {
    auto deel_door = [&](int aan, double faktor, double faktor_max, bool neemt_af) {
      double d = faktor * (faktor_max - 1) + 1;
      if (neemt_af) d = std::max(d, 1.0);
      if (aan == 1 && d > 0) kabel.f_eris_windzonstof /= d;
    };
    // Full sun (1000 W/m²) on a black sheath costs about 15 % (IEC 60287-1-1 2.2.1.3 with sigma 0.6): that
    // is the sun's full effect where the defaults give none, unless the sheath colour already has the sun.
    const bool kleur_in_zon = mantelkleur_factor(kabel.manteleigenschappen.mantelkleur) < 1;
    double zon_max = kabel.eris_zon_faktor_max;
    if (zon_max <= 1 && !kleur_in_zon) zon_max = 1 / 0.85;
    deel_door(kabel.eris_altijdwind, kabel.eris_altijdwind_faktor, kabel.eris_altijdwind_faktor_max, false);
    deel_door(kabel.eris_zon, kabel.eris_zon_faktor, zon_max, true);
    deel_door(kabel.eris_laagstof, kabel.eris_laagstof_faktor, kabel.eris_laagstof_faktor_max, true);
    // The tables hold for still air out of the sun: wind may take back what sun and dust cost, no more.
    kabel.f_eris_windzonstof = std::min(kabel.f_eris_windzonstof, 1.0);
  }
  F *= kabel.f_eris_windzonstof;

  double m = 1;
  const lijst270& mantel = kabel.manteleigenschappen;
  kabel.f_mantelinvloed = 1;
  if (mantel.manteluitvoering >= 2 && kabel.naast_elkaar <= 3 && !grond && circuit.Unet < 1501) {
    const int n = kabel.naast_elkaar;
    if (n != 1) {
      if (kabel.onderlinge_afstand == 0) {
        m = n == 3 ? 0.2 : n == 2 ? 0.5 : 1;
      } else {
        m = n == 3 ? 0.4 : n == 2 ? 0.7 : 1;
      }
    }
    const int nr = std::clamp(index, 1, max_doorsneden);
    const int p = doorsneden[nr] < 16.001 ? legfactor_procent_klein : legfactor_procent_groot;
    kabel.f_mantelinvloed *= m * p / 100.0 + 1;
  }
  if (mantel.mantelkleur > 0 && !grond) kabel.f_mantelinvloed *= mantelkleur_factor(mantel.mantelkleur);
  if (mantel.mantelgeribbeldoppervlak == 1 && !grond)
    kabel.f_mantelinvloed *= mantel.mantelgeribbeldoppervlak_faktor;
  kabel.f_mantelinvloed = std::clamp(kabel.f_mantelinvloed, 0.7, 1.3);
  F *= kabel.f_mantelinvloed;

  if (!(F > 0.0001)) {
    toon_melding(melding_fout, geef_locatie_omschrijving(module, deel, naam),
                 "De legfactor is berekend naar 0.", "",
                 "The factor for the cable laying is calculated to 0.", "",
                 "Der Faktor für die Verlegeart ist berechnet zu 0.", "");
    F = 1;
    afbreken = true;
  }
  return F;
}
