#include "engine/spanningsval.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "engine/belastbaarheid.h"
#include "engine/impedantie.h"
#include "engine/kortsluitselectie.h"
#include "engine/rekenmeldingen.h"
#include "engine/routehulp.h"
#include "engine/thermisch.h"
#include "engine/voedingsimpedantie.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/landregels.h"
#include "model/locatie.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "texts/circuitteksten.h"

double bereken_spanningsverlies_kabel(int module, int deel, const QString& naam, const lijst1& circuit,
                                      lijst2& kabel, const lijst5& veiligheid, int index, int parallel,
                                      double lengte, double& R_fase, double& R_nul, double& X_fase,
                                      double& X_nul, double& Xc_fase, double& Xc_nul, double& Pd_fase,
                                      double& Pd_nul, double I, double cosphi, bool aanloop,
                                      bool temp_bepalen, double T, int foutnr, bool& afbreken) {
  double Rn = 0, Xn = 0, Xcn = 0, Pdn = 0;
  if (temp_bepalen) {
    // A motor restarts on a cable warm from the load (after a stop, a dip or a trip): the starting drop
    // takes the conductor at the operating temperature of the design current, as the normal drop does
    // (IEC 60364-5-52, Annex G: ρ in normal service). A drop asked at more than the design current (at
    // Iz) finds the conductor as warm as that current makes it; the short starting current does not.
    double T_buiten = kabel.kbl_buitenkanttemp;
    const bool hoger = !aanloop && I > circuit.nom_stroom;
    T = bereken_bedrijfstemperatuur(module, deel, naam, T_buiten, index, parallel,
                                    hoger ? I : circuit.nom_stroom, kabel, veiligheid, circuit, false, hoger,
                                    foutnr, 11028, afbreken);
  }
  double R = 0, X = 0, Xc = 0, Pd = 0;
  bereken_kabelimpedantie(module, deel, naam, 0, index, parallel, lengte, T, R, X, Xc, Pd, kabel, circuit,
                          92160, afbreken);
  // The starting current comes with its star-delta share from the caller; a running one takes it here,
  // after the conductor temperature, which follows the current each cable carries.
  const double I_du = aanloop ? I : I * sterdriehoek_kabelfactor(veiligheid, parallel, false);
  double du = bereken_spanningsverlies(module, deel, naam, circuit, I_du, cosphi, R, X, Xc,
                                       kabel.harmonischen, 92161);
  if (!aanloop && heeft_scheve_last(circuit, kabel)) {
    // The unbalance returns over the neutral and drops there too, in the most loaded phase's loop: fully
    // unbalanced, a three-phase circuit drops as a single-phase one (IEC 60364-5-52 Annex G, b = 2).
    double Ru = 0, Xu = 0, Xcu = 0, Pdu = 0;
    bereken_kabelimpedantie(module, deel, naam, 2, index, parallel_geleiders(kabel.nul, parallel), lengte, T,
                            Ru, Xu, Xcu, Pdu, kabel, circuit, 92162, afbreken);
    du += std::min(circuit.asymmetrie, 100) / 100.0 *
          bereken_spanningsverlies(module, deel, naam, circuit, I_du, cosphi, Ru, Xu, Xcu, kabel.harmonischen,
                                   92163);
  }
  if (heeft_eigen_retour(circuit, kabel)) {
    // A 16/25 mm² return is one conductor for all parallel cables, as in the fault loop.
    bereken_kabelimpedantie(module, deel, naam, 2, index, parallel_geleiders(kabel.nul, parallel), lengte, T,
                            Rn, Xn, Xcn, Pdn, kabel, circuit, 92162, afbreken);
    const double du_nul = bereken_spanningsverlies(module, deel, naam, circuit, I, cosphi, Rn, Xn, Xcn,
                                                   kabel.harmonischen, 92163);
    du = met_retour(du, du_nul);
  }
  R_fase = R;
  X_fase = X;
  Xc_fase = Xc;
  Pd_fase = Pd;
  R_nul = Rn;
  X_nul = Xn;
  Xc_nul = Xcn;
  Pd_nul = Pdn;
  return du;
}

bool heeft_scheve_last(const lijst1& circuit, const lijst2& kabel) {
  return circuit.fasen_is_3 && circuit.acdc_is_ac && kabel.nul >= 1 && circuit.asymmetrie > 0;
}

bool heeft_eigen_retour(const lijst1& circuit, const lijst2& kabel) {
  return !circuit.fasen_is_3 && kabel.nul > 1;
}

double met_retour(double du_fase, double du_retour) {
  return du_fase / 2 + du_retour / 2;
}

double sterdriehoek_kabelfactor(const lijst5& veiligheid, int parallel, bool aanloop) {
  if (!is_circuit_sterdriehoek(veiligheid)) return 1.0;
  const int n = std::max(1, parallel);
  return (aanloop ? 4.0 : 4.0 / 3.0) * n / (n + n % 2) / 1.16;
}

namespace {
double drop(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
            const lijst5& veiligheid, int i, int p, double lengte, double I, double cosphi, bool aanloop,
            bool temp_bepalen, double T, int foutnr, bool& afbreken) {
  double R = 0, Rn = 0, X = 0, Xn = 0, Xc = 0, Xcn = 0, Pd = 0, Pdn = 0;
  return bereken_spanningsverlies_kabel(module, deel, naam, circuit, kabel, veiligheid, i, p, lengte, R, Rn,
                                        X, Xn, Xc, Xcn, Pd, Pdn, I, cosphi, aanloop, temp_bepalen, T, foutnr,
                                        afbreken);
}

// The capacity of p cables of size i as they lie: the drop asked at Iz is that of the size tried, not of
// the one the search started from.
double iz_van(int module, int deel, const QString& naam, const lijst1& circuit, const lijst2& kabel,
              const lijst5& veiligheid, int i, int p, bool& afbreken) {
  lijst2 k = kabel;
  if (k.naast_elkaar_ivmparallberekend >= 1) k.naast_elkaar = k.naast_elkaar_ivmparallberekend;
  k.parallel = p;
  double f_naast = 0;
  const double Iz0 = bepaal_tabelstroom(module, deel, naam, i, circuit, k, veiligheid, 63112);
  return p * Iz0 * bereken_legfactor(module, deel, naam, i, f_naast, circuit, k, veiligheid, false, afbreken);
}

QString brand_achtervoegsel() {
  return kies_taal(" (tijdens brand)", " (during fire)", " (während Feuer)");
}
}  // namespace

bool is_spanningsval_tijdens_brand(const lijst2& kabel) {
  return kabel.is_fb != 0 && kabel.fb_spanningsverlieshandhaventijdensbrand && kabel.fb_deel != 0 &&
         kabel.lengte > 1;
}

bool is_aanloop_tijdens_brand(const lijst2& kabel) {
  return is_spanningsval_tijdens_brand(kabel) ||
         (is_kabel_functiebehoud(kabel) && kabel.fb_deel != 0 && kabel.lengte > 1);
}

void bepaal_doorsnede_spanningsverlies(int module, int deel, const QString& naam, double R_voor,
                                       double X_voor, double I_lijn, double cosphi, double du_max,
                                       const lijst1& circuit, lijst2& kabel, lijst2& kabel_route2,
                                       const lijst5& veiligheid, bool aanloop, bool niveau, bool /*vlag*/,
                                       bool vast, bool& afbreken) {
  lijst202& k = kabel.kriteriumgrens;
  if (niveau && !vast) k.spanningsverlies_niveau = 100;

  kabel.du_over_stepup = 0;
  kabel.du_over_ups = 0;
  kabel.du_over_extrakabel = 0;
  {
    double R = 0, X = 0, rx = 0;
    bool rx_standaard = false;
    double du_extra = 0, du_extra_aanloop = 0, du_extra_kort = 0;
    double du_stepup = 0, du_stepup_aanloop = 0, du_stepup_kort = 0;
    double du_ups = 0, du_ups_aanloop = 0, du_ups_kort = 0;
    // In the sizing a star-delta circuit's current holds the pair's 1.16; the step-up, the UPS and the
    // extra supply cables ahead of the starter carry the line current.
    lijst1 lijn = circuit;
    if (is_circuit_sterdriehoek(veiligheid)) lijn.nom_stroom /= 1.16;
    bereken_voedingsimpedantie(module, deel, naam, R_voor, X_voor, aanloop, true, R, X, lijn, kabel,
                               veiligheid, du_extra, du_extra_aanloop, du_extra_kort, du_stepup,
                               du_stepup_aanloop, du_stepup_kort, du_ups, du_ups_aanloop, du_ups_kort,
                               rx_standaard, rx, false, true, true, afbreken);
    kabel.du_over_extrakabel = du_extra;
    kabel.du_over_stepup = du_stepup;
    kabel.du_over_ups = du_ups;
    // Held to a standard's drop from the origin, the cable gets what the supply cables, the step-up and
    // the UPS leave of it: a larger size, rather than a run that ends on the origin's limit. Lighting's
    // 3 % lies below the 5 % the drop field holds by default, so it bounds the size with nothing ahead too.
    const double voor = du_extra + du_stepup + du_ups;
    const double ruimte = norm_grens_spanningsval(kabel) - voor;
    if (!aanloop && !vast && (voor > 0 || kabel.is_Enorm_is_verlichting) &&
        norm_grens_spanningsval(kabel) > 0 && ruimte > 0)
      du_max = std::min(du_max, ruimte);
    if (aanloop) {
      kabel.du_over_extrakabel_tijdens_motor_start = du_extra_aanloop;
      kabel.du_over_stepup_tijdens_motor_start = du_stepup_aanloop;
      kabel.du_over_ups_tijdens_motor_start = du_ups_aanloop;
    }
  }
  kabel.du_over_kabel = 0;
  kabel.du_over_kabel1 = 0;
  kabel.du_over_kabel2 = 0;
  const int oude_doorsnedenr = kabel.doorsnedenr;
  const int oude_parallel = kabel.parallel;

  const int laatste = std::clamp(kabel.doorsnedemax_gekozen, 1, hoogste_doorsnedenr());
  const bool brand =
      is_kabel_functiebehoud(kabel) && (aanloop || kabel.fb_spanningsverlieshandhaventijdensbrand);
  const bool in_brand = aanloop ? is_aanloop_tijdens_brand(kabel) : is_spanningsval_tijdens_brand(kabel);
  int p = vast ? kabel.parallel : std::max(0, kabel.parallel - 1);
  int i = kabel.doorsnedenr;
  double du_vorig = 0;
  double I = I_lijn;
  do {
    if (!vast) {
      ++p;
      i = p > kabel.parallel ? bepaal_startdoorsnede_parallel(p, kabel, veiligheid) : kabel.doorsnedenr - 1;
      i = std::clamp(i, 0, laatste - 1);
    }
    do {
      if (!vast) ++i;
      du_vorig = kabel.du_over_kabel;
      I = aanloop ? I_lijn * sterdriehoek_kabelfactor(veiligheid, p, true) : I_lijn;
      if (!aanloop && kabel.spanningsverlies_bij_stroom_iz) {
        I = iz_van(module, deel, naam, circuit, kabel, veiligheid, i, p, afbreken);
        // The cable's Iz is that of its weaker route: no more current can flow through either.
        if (kabel.dubbele_legwijze)
          I = std::min(I, iz_van(module, deel, naam, circuit, kabel_route2, veiligheid, i, p, afbreken));
      }
      if (in_brand) {
        // The part in the fire compartment runs at the fire temperature, the rest at the operating one.
        const double deel_brand = kabel.fb_deel / 100.0;
        kabel.du_over_kabel1 =
            drop(module, deel, naam, circuit, kabel, veiligheid, i, p, kabel.lengte * deel_brand, I, cosphi,
                 aanloop, false, geef_brandtemperatuur(kabel), 110012, afbreken);
        const double rest_m = (1 - deel_brand) * kabel.lengte;
        // As in the fault loop, only a rest under a centimetre is left out (under half a metre was).
        if (rest_m >= 0.01) {
          kabel.du_over_kabel1 += drop(module, deel, naam, circuit, kabel, veiligheid, i, p, rest_m, I,
                                       cosphi, aanloop, true, 0, 110013, afbreken);
        }
      } else {
        kabel.du_over_kabel1 = drop(module, deel, naam, circuit, kabel, veiligheid, i, p, kabel.lengte, I,
                                    cosphi, aanloop, true, 0, 110010, afbreken);
      }
      // A record with fire flags but no fire rating keeps its second route: the fire part is route 1's.
      kabel.du_over_kabel2 = 0;
      if (kabel.dubbele_legwijze) {
        kabel.du_over_kabel2 = drop(module, deel, naam, circuit, kabel_route2, veiligheid, i, p,
                                    kabel_route2.lengte, I, cosphi, aanloop, true, 0, 110011, afbreken);
      }
      kabel.du_over_kabel = kabel.du_over_kabel1 + kabel.du_over_kabel2;
      if (aanloop) kabel.du_over_kabel += kabel.du_over_extrakabel_tijdens_motor_start;
      if (!vast)
        do_synchroniseer_routes(module, deel, naam, circuit, kabel, kabel_route2, veiligheid, afbreken);
      if (afbreken) return;
    } while (kabel.du_over_kabel > du_max && i < laatste && !vast);
  } while (kabel.du_over_kabel > du_max && p < kabel_parallel_max && !vast);

  const bool te_groot = kabel.du_over_kabel > du_max;
  if (te_groot) {
    zet_taakbalk_foutstatus();
    // The current and length the drop was judged at: the starting current at a start, parallel x Iz
    // when asked at Iz, and both routes.
    const double lengte = kabel.lengte + (kabel.dubbele_legwijze ? kabel_route2.lengte : 0.0);
    const QString D = formatteer_waarde(du_max), Ib = formatteer_waarde(aanloop ? I_lijn : I),
                  L = formatteer_waarde(lengte), V = geef_spanningssysteem_tekst(circuit);
    toon_melding(
        melding_fout, geef_locatie_omschrijving(module, deel, naam),
        "Niet mogelijk om een kabeldoorsnede te berekenen voor het toegestane spanningsverlies van " + D +
            "% over de kabel, bij " + Ib + " A, " + L + " m lengte, en spanning " + V + ".",
        "",
        "Not possible to calculate cross section for the allowed voltage loss of " + D +
            "% over the cable length, by " + Ib + " A, " + L + " m length, and voltage " + V + ".",
        "",
        "Nicht möglich um einen Querschnitt für den zulässigen Spannungsverlust von " + D +
            "% über das Kabel zu berechnen, bei " + Ib + " A, " + L + " m Länge, und Spannung " + V + ".",
        "");
    if (module == module_stamkabel && (deel == 41 || deel > 410)) {
      toon_melding(
          melding_info, QString(),
          "Opmerking: vanuit de stamkabelberekening kan een foutmelding spanningsverlies te hoog optreden "
          "t.g.v. dat de kabel te dik wordt.",
          "",
          "Notice: from of the trunk cable calculation a error may arise due to that the cross section of "
          "the cable gets to high.",
          "",
          "Bemerkung: von der Stamkabelberechnung aus kann eine Fehlermeldung Spannungsverlust zu hoch "
          "auftreten, dadurch, dass das Kabel zu dick wird.",
          "");
    }
    afbreken = true;
  }

  if (!vast) {
    const auto tekst_normaal = [] {
      return kies_taal("Spanningsverlies over de kabel", "Voltage drop over the cable",
                       "Potenzialabfall über das Kabel");
    };
    if (!aanloop) {
      if (te_groot) {
        k.s_keuze = tekst_normaal() + (brand ? brand_achtervoegsel() : QString());
        k.i_keuze = kriterium_spanningsverlies;
        return;
      }
      if (i > kabel.doorsnedenr || p > kabel.parallel) {
        kabel.doorsnedenr = i;
        kabel.parallel = p;
        do_synchroniseer_routes(module, deel, naam, circuit, kabel, kabel_route2, veiligheid, afbreken);
        k.s_keuze = tekst_normaal() + (brand ? brand_achtervoegsel() : QString());
        k.i_keuze = kriterium_spanningsverlies;
      }
    } else {
      if (i > kabel.doorsnedenr || p > kabel.parallel) {
        kabel.doorsnedenr = i;
        kabel.parallel = p;
        do_synchroniseer_routes(module, deel, naam, circuit, kabel, kabel_route2, veiligheid, afbreken);
      }
      bool extra = false;
      for (int n = 1; n <= 3; ++n) extra = extra || veiligheid.extrakabel[n].lengte > 0;
      k.s_keuze = kies_taal("Spanningsverlies tijdens aanloop", "Voltagedrop during motorstarting",
                            "Potenzialabfall weil Motoranlauf") +
                  (brand ? brand_achtervoegsel() : QString()) +
                  (extra ? kies_taal(" (incl. extrakabel)", " (incl. extracable)", " (inkl. Extrakabel)")
                         : QString());
    }
    if (niveau && std::fabs(du_vorig) > 1e-12) {
      // With equal drops of the last two sizes the limit sits at the chosen size.
      const double verschil = kabel.du_over_kabel - du_vorig;
      k.spanningsverlies_niveau =
          std::fabs(verschil) > 1e-12 ? int(rond_af_even((du_max - du_vorig) / verschil * 100)) : 100;
    }
  }
  meld_doorsnede_niet_opgehoogd(kabel, oude_doorsnedenr, oude_parallel, "spanningsverlies", "voltage loss",
                                "Spannungsverlust");
}

double spanningsval_vanaf_oorsprong(const lijst2& kabel) {
  return kabel.du_over_kabel + kabel.du_over_stepup + kabel.du_over_ups + kabel.du_over_extrakabel;
}

double norm_grens_spanningsval(const lijst2& kabel) {
  if (!is_norm_beperkt(kabel)) return 0;
  return kabel.is_Enorm_is_verlichting ? 3.0 : 5.0;
}

bool is_boven_norm_grens_spanningsval(const lijst2& kabel) {
  const double grens = norm_grens_spanningsval(kabel);
  return grens > 0 && spanningsval_vanaf_oorsprong(kabel) > grens * (1.0 + 1e-9);
}
