#include "engine/kortsluitselectie.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/beveiligingszijde.h"
#include "engine/grensweergave.h"
#include "engine/impedantie.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitadvies.h"
#include "engine/kortsluitselectie_meldingen.h"
#include "engine/kortsluitvastheid.h"
#include "engine/voedingsimpedantie.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/predicaten.h"
#include "model/setters.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

kortsluit_curvetabel kortsluit_curvepunten{};

namespace {

constexpr double tijdstap_factor = 1.02189714865411;  // 2^(1/32): the time doubles every 32 steps
constexpr int deel_stamkabel_aftakking = 42;

double doorsnede_mm2(int nr) {
  return nr >= 1 && nr <= max_doorsneden ? doorsneden[static_cast<size_t>(nr)] : 0.0;
}

// A conductor that may close the fault loop in place of a line conductor: a neutral or protective core,
// or the screen or armour. S [mm²] of one cable (the faulted core's own screen for single-core cables),
// k by its kind (cores Table 43A, metal layers Table A.54.5), rho [ohm mm²/m] for its reach.
struct Retourgeleider {
  int rol = rol_fase;
  int parallel = 1;  // conductors of its kind over the whole group of parallel cables
  double S = 0.0, k = 0.0, rho = 0.0;
  bool kern = true;
};

// k of Table 43A for a core of S mm² of the cable's type (PVC above 300 mm² reaches less).
double k_kern(const KortsluitStaat& s, double S) {
  lijst2 kopie = *s.kabel;
  kopie.doorsnedenr = 0;
  if (S > 300)
    for (int nr = 1; nr <= max_doorsneden; ++nr)
      if (doorsneden[static_cast<size_t>(nr)] > 300) {
        kopie.doorsnedenr = nr;
        break;
      }
  return geef_k_kortsluitvastheid(s.modulenummer, s.deelnummer, s.naam, kopie);
}

// The screen or else the armour of size number i as a return conductor; false without one.
bool geef_metaallaag(const KortsluitStaat& s, int i, int k, Retourgeleider& r) {
  Metaallaag laag;
  if (!geef_metaallaag(s, i, laag)) return false;
  r = Retourgeleider{};
  r.kern = false;
  r.parallel = k;
  r.rol = laag.rol;
  r.S = laag.S;
  r.k = laag.k;
  r.rho = laag.rho;
  return true;
}

// The neutral or protective core of size number i, k cables, without its k.
Retourgeleider geef_kern_doorsnede(const KortsluitStaat& s, int rol, int i, int k) {
  const lijst2& kabel = *s.kabel;
  const int type = kabel.kabeltype_volgnr;
  const bool koper = is_kern_koper(type), geldig = is_geldig_kabeltype_volgnr(type);
  Retourgeleider r;
  r.rol = rol;
  if (rol == rol_aarde) {
    r.S = bepaal_aardegeleider_doorsnede(s.modulenummer, s.deelnummer, s.naam, kabel.aarde, type, i,
                                         kabel.aardevastedoorsnedenr, koper);
    r.rho = geldig ? kabeltypen.soortelijke_weerstand_aarde[type] : 0.0;
    r.parallel = parallel_geleiders(kabel.aarde, k);
  } else {
    r.S = bepaal_nulgeleider_doorsnede(s.modulenummer, s.deelnummer, s.naam, kabel.nul, type, i,
                                       kabel.nulvastedoorsnedenr, koper);
    r.rho = geldig ? kabeltypen.soortelijke_weerstand_fase[type] : 0.0;
    r.parallel = parallel_geleiders(kabel.nul, k);
  }
  return r;
}

// The resistance [ohm] of one conductor of the fault loop over the whole route at the fault position,
// as the loop takes it: route 1 plus route 2, or the part in a fire at the fire temperature plus the rest.
double lusweerstand(KortsluitStaat& s, int rol, int i, int par, double T1, double T2) {
  // Armour of type 2 is taken as a screen, as in the loop; only then is the record copied.
  std::optional<lijst2> als_scherm;
  if (rol == rol_scherm && !is_kabel_afgeschermd(*s.kabel)) {
    als_scherm.emplace(*s.kabel);
    als_scherm->afgeschermd = 2;
  }
  const lijst2& kabel = als_scherm ? *als_scherm : *s.kabel;
  const bool brand = kabel.is_fb != 0 && kabel.fb_kortsluitlengtehandhaventijdensbrand &&
                     kabel.fb_deel != 0 && kabel.lengte > 1;
  double R = 0.0;
  auto voeg_toe = [&](const lijst2& rec, double lengte, double T) {
    double r = 0.0, X = 0.0, Xc = 0.0, Pd = 0.0;
    bereken_kabelimpedantie(s.modulenummer, s.deelnummer, s.naam, rol, i, par, lengte, T, r, X, Xc, Pd, rec,
                            *s.circuit, 97726, *s.afbreken);
    R += r;
  };
  if (brand) {
    const double deel = kabel.fb_deel / 100.0;
    const double L_brand = rond_af_even(deel * kabel.lengte),
                 L_rest = rond_af_even((1.0 - deel) * kabel.lengte);
    if (L_brand >= 1) voeg_toe(kabel, L_brand, geef_brandtemperatuur(kabel));
    if (L_rest >= 1) voeg_toe(kabel, L_rest, T1);
  } else {
    voeg_toe(kabel, kabel.lengte, T1);
  }
  if (kabel.dubbele_legwijze && s.kabel2) voeg_toe(*s.kabel2, s.kabel2->lengte, T2);
  return s.foutplaats < 1.0 ? R * geef_foutplaatsfactor(par, s.foutplaats) : R;
}

// The conductors of size number i, k cables, that close the deciding fault loop of the last minimum
// case (its conductors' resistance s.R_lus at T1, T2) in place of a line conductor and carry more current
// per mm² than it (a smaller core, one shared by the cables) or are the screen or armour: those a fault
// heats more than the line. `overige` receives the other such conductors, each closing a loop of its own
// (the screen or armour only where it is the protective conductor, as at the origin).
std::vector<Retourgeleider> geef_maatgevende_retour(KortsluitStaat& s, int i, int k, double T1, double T2,
                                                    std::vector<Retourgeleider>& overige) {
  overige.clear();
  const double R_lus = s.R_lus;
  const lijst2& kabel = *s.kabel;
  const double S_fase = doorsnede_mm2(i);
  std::vector<Retourgeleider> kandidaten;
  Retourgeleider r;
  if (geef_metaallaag(s, i, k, r)) kandidaten.push_back(r);
  // A core heats more than the line where it carries more current per mm²: one of the line's size in each
  // cable does not, but one 16/25 mm² conductor shared by the cables carries the fault current of them all.
  const auto heter_dan_lijn = [&](const Retourgeleider& x) { return x.S * x.parallel < S_fase * k; };
  const auto kern = [&](int rol) {
    Retourgeleider x = geef_kern_doorsnede(s, rol, i, k);
    if (!heter_dan_lijn(x)) return;
    x.k = k_kern(s, x.S);
    geef_kern_eigen_metaal(s, rol, i, x.k, x.rho);
    kandidaten.push_back(x);
  };
  if (heeft_nulkern(kabel)) kern(rol_nul);
  if (heeft_aardekern(kabel)) kern(rol_aarde);
  std::vector<Retourgeleider> gevonden;
  if (kandidaten.empty() || !(R_lus > 0.0)) return gevonden;
  const double R_fase = lusweerstand(s, rol_fase, i, k, T1, T2);
  double R_grootst = 0.0;
  const Retourgeleider* grootst = nullptr;
  for (const auto& x : kandidaten) {
    if (x.kern && !heter_dan_lijn(x)) continue;
    const double R = R_fase + lusweerstand(s, x.rol, i, x.parallel, T1, T2);
    if (std::abs(R - R_lus) <= 1e-9 * R_lus) gevonden.push_back(x);
    if (R > R_grootst) {
      R_grootst = R;
      grootst = &x;
    }
  }
  // A loop not matched above that is longer than twice the line: its weakest return conductor.
  if (gevonden.empty() && grootst && R_lus > 2.0 * R_fase * (1.0 + 1e-6)) gevonden.push_back(*grootst);
  // The second fault of an unearthed DC system (its loop clears the first fault's paths) runs on through
  // the other circuit's return: a smaller one carries that current too (IEC 60364-4-41, 411.6.4).
  if (is_stelsel_IT(*s.circuit) && !s.circuit->acdc_is_ac && s.retourpaden.paden.empty())
    for (const auto& x : kandidaten)
      if (x.rol == rol_nul && std::none_of(gevonden.begin(), gevonden.end(),
                                           [](const Retourgeleider& g) { return g.rol == rol_nul; }))
        gevonden.push_back(x);
  const bool laag_beschermt = !is_stelsel_TT(*s.circuit) && !heeft_aardekern(kabel);
  for (const auto& x : kandidaten) {
    if (x.kern && !heter_dan_lijn(x)) continue;
    if (!x.kern && !laag_beschermt) continue;
    if (std::none_of(gevonden.begin(), gevonden.end(),
                     [&](const Retourgeleider& g) { return g.rol == x.rol; }))
      overige.push_back(x);
  }
  return gevonden;
}

// In place of the current a device needs, where it cannot clear within the time at all (nl, en, de).
const QString geen_afschakeling[3] = {QStringLiteral(": bij geen enkele kortsluitstroom binnen de tijd"),
                                      QStringLiteral(": not within the time at any short-circuit current"),
                                      QStringLiteral(": bei keinem Kurzschlussstrom innerhalb der Zeit")};

// The reason of a failed selection at the largest size, in the order of the test: the trip current,
// the end temperature, the withstand (at the origin, or of the far end's return conductor) with the
// failing conductor's own k² S², the fault's duration t_duur against the permitted time tp.
QString reden_tekst(const lijst5& v, double Ik, double Ia, double Smax, double t, double T1, double T2,
                    bool dubbel, int Tmax, bool vastheid_faalt, bool vastheid_beslist,
                    const Vastheidsfout& fout, double t_duur, double tp) {
  auto geheel = [](double x) { return QString::number(std::llround(x)); };
  const double T = dubbel ? std::max(T1, T2) : T1;
  if ((Ia <= Ik && T <= Tmax && vastheid_faalt) || vastheid_beslist) {
    const QString e = formatteer_waarde(fout.i2t), i = formatteer_waarde(fout.I / 1000.0),
                  k = formatteer_waarde(fout.k2S2);
    const bool begin = fout.begin;
    return kies_taal(
        (begin ? QStringLiteral("(Kortsluitvastheid begin kabel: I²t ")
               : QStringLiteral("(Kortsluitvastheid verderop in de kabel: I²t ")) +
            e + QStringLiteral(" A²s bij ") + i + QStringLiteral(" kA > k²S² ") + k + QStringLiteral(" A²s)"),
        (begin ? QStringLiteral("(Short-circuit withstand at the cable origin: I²t ")
               : QStringLiteral("(Short-circuit withstand further along the cable: I²t ")) +
            e + QStringLiteral(" A²s at ") + i + QStringLiteral(" kA > k²S² ") + k + QStringLiteral(" A²s)"),
        (begin ? QStringLiteral("(Kurzschlussfestigkeit Kabelanfang: I²t ")
               : QStringLiteral("(Kurzschlussfestigkeit weiter im Kabel: I²t ")) +
            e + QStringLiteral(" A²s bei ") + i + QStringLiteral(" kA > k²S² ") + k +
            QStringLiteral(" A²s)"));
  }
  if (Ia > Ik) {
    const bool automaat = is_veiligheid_automaat(v);
    // A device that cannot clear within the time at all has no current to name.
    const bool geen = is_geen_afschakeling(Ia, v);
    // Whole amperes, or the decimals that keep a current just short of the trip current below it.
    const int d = geen ? 0 : decimalen_voor_verschil(Ik, Ia, 0);
    const auto stroom = [d](double x) { return zet_decimaalteken(QString::number(x, 'f', d)); };
    const QString ik = stroom(Ik), in = geheel(v.zekering);
    const int taal = taal_index == 0 || taal_index == 2 ? taal_index : 1;
    const QString ia =
        geen ? geen_afschakeling[taal] : QStringLiteral(" ") + stroom(Ia) + QStringLiteral("A");
    // The size as sized: 2.5 mm² is no 3 mm².
    const QString smax = zet_decimaalteken(QString::number(Smax));
    const QString n = QString::number(kabel_parallel_max);
    const QString tt = formatteer_waarde(t), te = formatteer_waarde(T1) + QStringLiteral(" °C");
    switch (taal_index) {
      case 0:
        return QStringLiteral("(Kortsluitstr. ") + ik + QStringLiteral(" A te klein voor afschakel") + ia +
               QStringLiteral(", doorsnede ") + n + QStringLiteral("x") + smax +
               (automaat ? QStringLiteral("mm², automaat ") : QStringLiteral("mm², zekering ")) + in +
               QStringLiteral("A, t = ") + tt + QStringLiteral(" sec en een eindtemperatuur van ") + te +
               QStringLiteral(").");
      default:  // English also where a language has no text of its own
        return QStringLiteral("(Short circuitc. ") + ik + QStringLiteral(" A too small for switch-off") + ia +
               QStringLiteral(", cross section ") + n + QStringLiteral("x") + smax +
               (automaat ? QStringLiteral("mm², breaker ") : QStringLiteral("mm², fuse ")) + in +
               QStringLiteral("A, t = ") + tt +
               (automaat ? QStringLiteral("sec and an end temperature of ")
                         : QStringLiteral(" sec and an end temperature of ")) +
               te + QStringLiteral(").");
      case 2:
        return QStringLiteral("(Kurzschlussstr. ") + ik + QStringLiteral(" A zu wenig für Abschaltung") + ia +
               QStringLiteral(", Querschnitt ") + n + QStringLiteral("x") + smax +
               (automaat ? QStringLiteral("mm², Schutzschalter ") : QStringLiteral("mm², Sicherung ")) + in +
               QStringLiteral("A, t = ") + tt + QStringLiteral(" Sek und einen Endetemperatur von ") + te +
               QStringLiteral(").");
    }
  }
  // Cleared, but later than permitted: behind a relay the breaker's opening time can tip it over.
  if (T <= Tmax && t_duur > tp + 1e-6) {
    QString td = formatteer_waarde(t_duur), tt = formatteer_waarde(tp);
    if (td == tt) {
      const int d = decimalen_voor_verschil(tp, t_duur, 2);
      td = toon_boven_grens(t_duur, tp, d);
      tt = zet_decimaalteken(QString::number(tp, 'f', d));
    }
    return QStringLiteral("t (") + td + QStringLiteral(" s>") + tt + QStringLiteral(" s)");
  }
  return QStringLiteral("Temp (") + toon_boven_grens(T, Tmax, 0) + QStringLiteral(">") + QString::number(Tmax) +
         QStringLiteral(")");
}

// Whether the reading at the start time is what a breaker needs to clear a fault in a shorter time:
// its magnetic release acts at once, as soon below the start time as at it (read below it, the curve
// gives its instantaneous release alone, or the file's default for a setting of the user's).
bool magnetisch_meteen(const lijst5& v) {
  if (is_veiligheid_zekering(v) || v.magnvertraagd) return false;
  const int soort = geef_veiligheid_soort(v);
  if (soort == soort_16) return true;
  const bool met_bestand = soort == soort_automaat_karakteristiek || soort == soort_tripclass ||
                           soort == soort_dc || soort == soort_alles_instelbaar;
  return met_bestand && (veiligheidstypen.magnetisch[v.veiligheidtype_volgnr] != 0.0 || v.instantaneous >= 1);
}

}  // namespace

double geef_hoogste_bedrijfstemperatuur(const lijst2& kabel) {
  if (kabel.temp_core_maxbedrijfstemp > 0) return kabel.temp_core_maxbedrijfstemp;
  const int type = kabel.kabeltype_volgnr;
  return is_geldig_kabeltype_volgnr(type) ? kabeltypen.kabelmaxbedrijfstemp[type] : 0.0;
}

void bepaal_doorsnede_kortsluiting(int m, int d, const QString& naam, double R0min, double X0min,
                                   double R0max, double X0max, lijst2& kabel, lijst2& kabel2, lijst5& v,
                                   lijst1& c, bool trafo_gekoppeld, bool meldingen, bool& afbreken,
                                   double eindgroep_stroom) {
  const auto onderwerp = [&] { return geef_locatie_omschrijving(m, d, naam); };
  auto& punten = kortsluit_curvepunten;

  v.aanraak_veilig_toegestanetijd_berekend = 0;
  v.aanraak_veilig_spanning_berekend = 0;
  const lijst5 v_bij_begin = v;
  const int naast_elkaar_1 = kabel.naast_elkaar, naast_elkaar_2 = kabel2.naast_elkaar;
  if (kabel.naast_elkaar_ivmparallberekend >= 1) kabel.naast_elkaar = kabel.naast_elkaar_ivmparallberekend;
  if (kabel2.naast_elkaar_ivmparallberekend >= 1) kabel2.naast_elkaar = kabel2.naast_elkaar_ivmparallberekend;
  if (is_geldig_veiligheidtype_volgnr(v.veiligheidtype_volgnr) &&
      veiligheidstypen.aardlek[v.veiligheidtype_volgnr] == 1)
    v.aardlek = true;
  zet_standaard_kortsluitinstellingen(v);

  const bool dubbel = kabel.dubbele_legwijze;
  // The smallest fault current takes the conductors no cooler than their highest operating temperature
  // (IEC 60909-0: the temperature at the end of the fault), whatever the load warms them to.
  auto temperatuur = [&](lijst2& route, int i, int k, bool vast, int cs1, int cs2) {
    const double T = bereken_bedrijfstemperatuur(m, d, naam, route.kbl_buitenkanttemp, i, k, c.nom_stroom,
                                                 route, v, c, vast, false, cs1, cs2, afbreken);
    return std::max(T, geef_hoogste_bedrijfstemperatuur(route));
  };
  double T1 = temperatuur(kabel, kabel.doorsnedenr, kabel.parallel, false, 22343, 11024);
  double T2 = dubbel ? temperatuur(kabel2, kabel.doorsnedenr, kabel.parallel, false, 22344, 11025) : T1;
  const double t0 = v.tijd_magn_vanaf;

  KortsluitStaat s;
  s.modulenummer = m;
  s.deelnummer = d;
  s.naam = naam;
  s.kabel = &kabel;
  s.kabel2 = &kabel2;
  s.veiligheid = &v;
  s.circuit = &c;
  s.eindgroep_stroom = eindgroep_stroom;
  s.R0min = R0min;
  s.X0min = X0min;
  s.R0max = R0max;
  s.X0max = X0max;
  s.trafo_gekoppeld = trafo_gekoppeld;
  s.afbreken = &afbreken;

  double Ia = 0.0;
  auto einde = [&]() {
    const double spanning = v.aanraak_veilig_spanning_berekend;
    const double toegestaan = v.aanraak_veilig_toegestanetijd_berekend;
    const double afschakeltijd = v.aanraak_veilig_afschakeltijd_berekend;
    const double afschakeltemp = v.aanraak_veilig_afschakeltemp_berekend;
    v = v_bij_begin;
    v.aanraak_veilig_spanning_berekend = spanning;
    v.aanraak_veilig_toegestanetijd_berekend = toegestaan;
    v.aanraak_veilig_afschakeltijd_berekend = afschakeltijd;
    v.aanraak_veilig_afschakeltemp_berekend = afschakeltemp;
    v.Ikafschakel = Ia;
    kabel.naast_elkaar = naast_elkaar_1;
    kabel2.naast_elkaar = naast_elkaar_2;
  };
  auto vul_samenvatting = [&](double Ikmax) {
    punten[0][kortsluit_index_T2_start] = T2;
    punten[0][kortsluit_index_Ikmax] = Ikmax;
    punten[0][kortsluit_index_T1_start] = T1;
    punten[0][kortsluit_index_T1_eind] = T1;
  };

  // Devices and settings for which no short-circuit sizing is made.
  const bool speciaal = is_veiligheid_speciaal(v);
  const bool zonder = speciaal || (!is_soort_20(v) && (c.doeGeenKortsluitberekening ||
                                                       (c.Unet < spanningsgrens_kortsluiting &&
                                                        (tel_extrakabels(v) >= 1 || m == module_netwerk))));
  if (zonder || (!speciaal && is_soort_20(v))) {
    kabel.kriteriumgrens.kortsluitlengte_niveau = 0;
    if (zonder) {
      c.kortsluitstroom_max =
          bereken_kortsluitstroom_kabeleinde(s, true, kabel.doorsnedenr, kabel.parallel, T1, T2, t0);
      s.foutplaats =
          geef_foutplaatsen_zwakste_laatst(s, kabel.doorsnedenr, kabel.parallel, T1, T2, t0).back();
      c.kortsluitstroom_min =
          bereken_kortsluitstroom_kabeleinde(s, false, kabel.doorsnedenr, kabel.parallel, T1, T2, t0);
    } else {
      c.kortsluitstroom_max = c.kortsluitstroom_min = 1.1 * c.nom_stroom;
    }
    Ia = 0.0;
    punten[1][0] = t0;
    punten[0][0] = c.kortsluitstroom_min;
    vul_samenvatting(c.kortsluitstroom_max);
    punten[0][kortsluit_index_aantal] = 0;
    return einde();
  }

  if (trafo_gekoppeld) {
    double G = 0.0;
    if (!rekenparameters.generatoren_niet_meetellen && rekenparameters.aantal_generatoren > 0)
      for (int g = 1; g <= 4; ++g) G += generator_circuits[static_cast<size_t>(g)].kW;
    // A generator feeding the single cable is the source of its faults, not a load on the transformer.
    const bool uitzondering = (m == module_netwerk && (is_circuit_generator(v) || is_circuit_65(v))) ||
                              (m == module_enkele_kabel && is_circuit_generator(v));
    if (c.kW > trafo_circuit.kW + G && !uitzondering) {
      zet_taakbalk_foutstatus();
      if (meldingen && getoond_melding_170 != 1) {
        const int antwoord = meld_trafo_te_klein(onderwerp(), c.kW, trafo_circuit.kW + G);
        if (antwoord == melding_knop3) {
          afbreken = false;
          getoond_melding_170 = 1;
        } else if (antwoord == melding_knop2) {
          afbreken = false;
        } else {
          zet_trafokoppeling(0, 0, stamkabel_nr);
          return einde();
        }
      }
    }
  }

  // The prospective current at the origin asks a smallest size of its own (434.5.2 for a fault anywhere
  // on the cable); it does not change with the size or count tried.
  const Oorsprongseis oorsprong = bepaal_oorsprongseis(s, afbreken);
  if (afbreken) return einde();

  // When the supply side alone cannot drive the current that trips the device within the longest time
  // a fault may last, no cable can: say so once rather than search every size and count.
  if (!c.kortsluitingmaglangerduren &&
      v.afwijkende_max_kortsluittijd_doorgebruikeringesteld <= tijd_adiabatisch_max_s) {
    const double Ik_bron = bereken_kortsluitstroom_bron_min(s);
    if (afbreken) return einde();
    const double t_lang = std::max(tijd_adiabatisch_max_s, t0);
    lijst5 kopie;
    const double Ia_lang = bereken_afschakeltijd_beveiliging(
        m, d, naam, kortsluitrelease(v, t_lang, kopie), t_lang, v.th_bev, true, true, c,
        geef_stepup_verhouding(v), v.stepup.bevlgng_is_prim_op_stepup, QString(), QString(), QString(), 77327, 1,
        false, true, false, afbreken);
    if (afbreken) return einde();
    if (Ik_bron < Ia_lang) {
      Ia = Ia_lang;
      kabel.kriteriumgrens.s_keuze = kies_taal(QStringLiteral("Voeding te zwak voor de beveiliging"),
                                               QStringLiteral("Supply too weak for the device"),
                                               QStringLiteral("Einspeisung zu schwach für den Schutz"));
      kabel.kriteriumgrens.i_keuze = kriterium_kortsluitlengte;
      kabel.kriteriumgrens.kortsluitlengte_niveau = 100;
      afbreken = true;
      zet_taakbalk_foutstatus();
      if (meldingen) meld_voeding_te_zwak(m, d, naam, kabel, v, c, Ik_bron, Ia_lang, t_lang);
      return einde();
    }
  }

  const int type = kabel.kabeltype_volgnr;
  const double c_warmte = geef_soortelijke_warmte_kern(type);
  const double rho = geef_soortelijke_massa_kern(type);
  // The limit of the size tried (PVC above 300 mm² reaches less).
  int Tmax = geef_kortsluit_eindtemperatuur(type, doorsnede_mm2(kabel.doorsnedenr));
  kabel.kriteriumgrens.kortsluitlengte_niveau = 100;
  const int s0 = kabel.doorsnedenr, p0 = kabel.parallel;
  int i = s0 - 1;
  int k = std::max(0, p0 - 1);
  int n = 0;
  double t = t0, Ik = 0.0, tp_eind = 0.0;
  // The current the device is judged on (on the primary of a three-phase step-up what reaches its lines):
  // Ik heats the cable, Ik_bev trips the device.
  double Ik_bev = 0.0;
  const bool op_starttijd = magnetisch_meteen(v);
  // Above low voltage the fault lasts the relay's time and its breaker's opening time; t stays the relay's.
  const double t_opening = geef_openingstijd_vermogensschakelaar(c, v);
  const int imax = kabel.doorsnedemax_gekozen;

  // The deciding loop's smaller return conductor at the far end (IEC 60364-5-54, 543.1.2): the run's
  // I²t through it against its own k² S².
  bool retour_faalt = false;
  Vastheidsfout retour_fout;
  auto slaagt_aan_het_eind = [&]() {
    if (!(Ik_bev >= Ia && T1 <= Tmax && (!dubbel || T2 <= Tmax)) || retour_faalt) return false;
    tp_eind = bepaal_toegestane_afschakeltijd(s, i, k, T1, T2);
    return tp_eind + 1e-6 >= t + t_opening;
  };
  // The least largest current a fault on the cable brings: at the far end, or for three or more parallel
  // cables at most that over the loop factor of the weakest place (the supply side left out: less).
  auto kleinste_maximum = [&]() {
    return c.kortsluitstroom_max / geef_foutplaatsfactor(k, geef_zwakste_foutplaats(k));
  };
  // The least current of all: the minimum case at the weakest place, where the run leaves it. With the
  // supply at its weakest and the conductors hot every current above it flows at some place of the cable,
  // the ones just below a release too.
  auto kleinste_minimum = [&]() { return c.kortsluitstroom_min; };
  // The share of a fault to earth or the neutral a device on the primary of a Dyn step-up carries.
  const double deel_aardfout = geef_aardfoutdeel_beveiliging(c, v);
  // Whether the last size that failed did so at the origin only: then the withstand decided.
  bool oorsprong_faalt = false, alleen_oorsprong = false;
  auto slaagt = [&]() {
    const bool eind = slaagt_aan_het_eind();
    oorsprong_faalt = !voldoet_aan_oorsprongseis(oorsprong, s, i, kleinste_maximum(), kleinste_minimum());
    if (eind && oorsprong_faalt) alleen_oorsprong = true;
    if (!eind) alleen_oorsprong = false;
    return eind && !oorsprong_faalt;
  };
  // More cables in parallel do not help a cable whose own size cannot take the current at its origin.
  const bool oorsprong_haalbaar = voldoet_aan_oorsprongseis(oorsprong, s, imax);
  lijst5 release_kopie;
  // The other return paths at the start of a fault, for their own conductors' withstand; one buffer for
  // every size and place tried.
  Retourpaden paden_begin;
  // A magnetic release that acts at once is read at the start time; a supply unit's limit is read when the
  // release acts, not at an earlier permitted time (its short peak may be over before the release acts).
  auto t_reactie = [&]() { return op_starttijd ? std::max(t, t0) : t; };
  auto afschakelstroom = [&](int cs) {
    const double t_lees = t_reactie();
    return bereken_afschakeltijd_beveiliging(
        m, d, naam, kortsluitrelease(v, t_lees, release_kopie), t_lees, v.th_bev, true, true, c,
        geef_stepup_verhouding(v), v.stepup.bevlgng_is_prim_op_stepup, QString(), QString(), QString(), cs, 1,
        false, true, false, afbreken);
  };

  bool gelukt = false;
  for (;;) {
    ++k;
    if (k > kabel.parallel) i = bepaal_startdoorsnede_parallel(k, kabel, v);
    for (;;) {
      ++i;
      Tmax = geef_kortsluit_eindtemperatuur(type, doorsnede_mm2(i));
      // The largest current takes the conductors at 20 °C, wherever the fault lies.
      const double Ikmax = bereken_kortsluitstroom_kabeleinde(s, true, i, k, T1, T2, t0);
      c.kortsluitstroom_max = Ikmax;
      // Parallel cables under one device: the device sees their total fault current. A fault on one of
      // them is fed from both ends, so it is judged at several places along it; the one where the device
      // sees the least current comes last and stays as the result.
      const double T1_begin = temperatuur(kabel, i, k, true, 22345, 11026);
      const double T2_begin = dubbel ? temperatuur(kabel2, i, k, true, 22346, 11027) : T1_begin;
      const std::vector<double> plaatsen = geef_foutplaatsen_zwakste_laatst(s, i, k, T1_begin, T2_begin, t0);
      if (afbreken) break;
      bool plaats_faalt = false;
      for (const double plaats : plaatsen) {
        s.foutplaats = plaats;
        const double verwarming = geef_verwarmingsfactor(k, plaats);
        T1 = T1_begin;
        T2 = T2_begin;
        t = t0;
        // The device is judged at the permitted time where that lies below the start time.
        t = std::min(t0, bepaal_toegestane_afschakeltijd(s, i, k, T1, T2));
        if (afbreken) break;
        retour_faalt = false;
        double i2t_run = 0.0;
        bool gestapt = false;
        Ik = bereken_kortsluitstroom_kabeleinde(s, false, i, k, T1, T2, t_reactie());
        Ik_bev = s.I_beveiliging;
        c.kortsluitstroom_min = Ik;
        paden_begin = s.retourpaden;
        Ia = afschakelstroom(77324);
        n = 0;
        punten[0][0] = Ik;
        punten[1][0] = t;
        vul_samenvatting(Ikmax);
        if (Ia > Ik_bev && !afbreken) {
          const double Smax = doorsnede_mm2(imax);
          if (Smax < 0.00001) {
            zet_taakbalk_foutstatus();
            if (meldingen) meld_max_doorsnede_nul(onderwerp());
            afbreken = true;
            return einde();
          }
          const double S = doorsnede_mm2(i);
          // The loop's resistance runs over both routes: so does the copper it heats (route 1's alone
          // heated a 1 m first route some hundred times too fast and failed a sound cable).
          const double lengte = kabel.lengte + (dubbel ? kabel2.lengte : 0.0);
          const double massa_kg = 2.0 * k * lengte * S * 1e-6 * rho;
          const double C = massa_kg * c_warmte * (1.0 + kortsluit_doorsnede_factor * (Smax - S) / Smax);
          const double tp = bepaal_toegestane_afschakeltijd(s, i, k, T1, T2) + 0.0001;
          double R = s.R_lus;
          // The lumped loop shares its heat between a line and a return conductor of the line's size. A
          // line whose own part of the loop is the larger heats at its own, faster rate: over a return of
          // less resistance (three single cores' screens), or a star-delta winding's conductor in half
          // the cables.
          const int k_lijn = is_circuit_sterdriehoek(v) ? std::max(1, k / 2) : k;
          const double lijn = R > 0.0 ? std::max(1.0, 2.0 * k * s.R_lijn / (k_lijn * R)) : 1.0;
          double I_vorig = Ik, R_vorig = R, t_vorig = 0.0;
          do {
            t *= tijdstap_factor;
            const double Ix = 2.0 * Ik - I_vorig;
            const double Rx = 2.0 * R - R_vorig;
            const double E = Ix * Ix * Rx * (t - t_vorig);
            i2t_run += Ix * Ix * (t - t_vorig);
            gestapt = true;
            // The lumped loop of all cables, raised to the faulted cable's most loaded part.
            const double dT = C > 0.0 ? lijn * verwarming * E / C : 0.0;
            T1 += dT;
            if (dubbel) T2 += dT;
            I_vorig = Ik;
            R_vorig = R;
            t_vorig = t;
            Ik = bereken_kortsluitstroom_kabeleinde(s, false, i, k, T1, T2, t_reactie());
            Ik_bev = s.I_beveiliging;
            R = s.R_lus;
            if (afbreken) return einde();
            Ia = afschakelstroom(77325);
            ++n;
            punten[0][static_cast<size_t>(n)] = Ik;
            punten[1][static_cast<size_t>(n)] = t;
          } while (!(t > tp || Ik_bev >= Ia || T1 > Tmax || (dubbel && T2 > Tmax) ||
                     n >= kortsluit_max_punt || afbreken));
          // The last current flows on while the breaker opens.
          if (t_opening > 0.0) {
            const double dT = C > 0.0 ? lijn * verwarming * Ik * Ik * R * t_opening / C : 0.0;
            T1 += dT;
            if (dubbel) T2 += dT;
            i2t_run += Ik * Ik * t_opening;
          }
        }
        if (afbreken) break;
        if (Ik_bev >= Ia) {
          std::vector<Retourgeleider> overige;
          const std::vector<Retourgeleider> retour = geef_maatgevende_retour(s, i, k, T1, T2, overige);
          if (afbreken) break;
          if (!retour.empty() && !gestapt) {
            // Cleared within the time judged: the device's own time at this current.
            const lijst5& w = kortsluitrelease(v, t, release_kopie);
            i2t_run = std::min(Ik * Ik * (t + t_opening),
                               bepaal_doorgelaten_i2t(m, d, naam, w, c, Ik, afbreken, Ik_bev));
            if (afbreken) break;
          }
          // Of several parallel cables the faulted one's conductor carries its most loaded part's share;
          // one conductor for the group carries all of it.
          const auto aandeel_van = [&](const Retourgeleider& x) {
            return x.parallel >= 2
                       ? std::sqrt(geef_verwarmingsfactor(k, plaats) * geef_foutplaatsfactor(k, plaats)) / k
                       : 1.0;
          };
          for (const auto& x : retour) {
            const double aandeel = aandeel_van(x);
            const double i2t_x = aandeel * aandeel * i2t_run;
            if (x.S >= (1.0 - 1e-9) * std::sqrt(i2t_x) / x.k) continue;
            retour_faalt = true;
            retour_fout = Vastheidsfout{i2t_x, aandeel * Ik, x.k * x.k * x.S * x.S, x.S, false, x.rol};
            break;
          }
          // A fault from the line to another of them at the far end closes its own loop: more current than
          // the deciding one, but a fuse or thermal release may still take seconds over its smaller
          // conductor (IEC 60364-5-54, 543.1.2).
          for (const auto& x : overige) {
            if (retour_faalt) break;
            const double I_x = geef_retourpad_stroom(s, paden_begin, x.rol);
            if (afbreken) break;
            if (!(I_x > 0.0)) continue;
            const lijst5& w = kortsluitrelease(v, t, release_kopie);
            const double aandeel = aandeel_van(x);
            // A half neutral behind a neutral pole at 50 %: that pole's time at the current. Behind a Dyn
            // step-up a fault to that conductor reaches the device on its primary at 1/√3, in two lines and
            // never its neutral pole.
            const bool dyn = deel_aardfout < 1.0;
            const bool nulpool_50 =
                x.rol == rol_nul && c.fasen_is_3 && kabel.nul == 2 && v.InN50prcnt && !dyn;
            const double i2t_x =
                aandeel * aandeel *
                (nulpool_50 ? bepaal_doorgelaten_i2t_nulpool_50(m, d, naam, w, c, I_x, afbreken)
                            : bepaal_doorgelaten_i2t(m, d, naam, w, c, I_x, afbreken, I_x * deel_aardfout));
            if (afbreken) break;
            if (x.S >= (1.0 - 1e-9) * std::sqrt(i2t_x) / x.k) continue;
            retour_faalt = true;
            retour_fout = Vastheidsfout{i2t_x, aandeel * I_x, x.k * x.k * x.S * x.S, x.S, false, x.rol};
          }
        }
        if (plaats != plaatsen.back() && !slaagt_aan_het_eind()) {
          plaats_faalt = true;
          break;
        }
      }
      gelukt = !plaats_faalt && slaagt();
      if (!gelukt && i < imax && n < 990 && !afbreken) continue;
      break;
    }
    if (!gelukt && !afbreken) gelukt = slaagt();
    if (!gelukt && k < kabel_parallel_max && !afbreken && oorsprong_haalbaar) continue;
    break;
  }
  if (n >= 990) meld_programmafout_48891();

  if (c.kortsluitingmaglangerduren && getoond_tip_016 == 0 && kabel.lengte < 20 && T1 > 0.7 * Tmax &&
      meld_tip_kortsluitduur(onderwerp(), c.kortsluitingmaglangerduren_tijd, kabel.lengte, T1) ==
          melding_knop2)
    getoond_tip_016 = 1;
  if (Ik_bev >= Ia) {
    if (Ia < 0.0001) {
      meld_beveiliging_nul(onderwerp());
      Ia = 1.0;
    }
    // Held before it becomes a whole number: a fault current of thousands of times Ia lies beyond an int.
    kabel.kriteriumgrens.kortsluitlengte_niveau =
        static_cast<int>(std::clamp(rond_af_even(100.0 - 100.0 * (Ik_bev - Ia) / Ia), 0.0, 100.0));
  }
  const bool mislukt = Ia > Ik_bev || T1 > Tmax || (dubbel && T2 > Tmax) || t + t_opening > tp_eind + 1e-6 ||
                       oorsprong_faalt || retour_faalt;
  if (!mislukt) {
    if (i > s0 || k > p0) {
      kabel.doorsnedenr = i;
      kabel.parallel = k;
      do_synchroniseer_routes(m, d, naam, c, kabel, kabel2, v, afbreken);
      if (alleen_oorsprong) {
        kabel.kriteriumgrens.s_keuze =
            kies_taal(QStringLiteral("Kortsluitvastheid"), QStringLiteral("Short-circuit withstand"),
                      QStringLiteral("Kurzschlussfestigkeit"));
      } else {
        kabel.kriteriumgrens.s_keuze = kies_taal(QStringLiteral("Kortsluitlengte"),
                                                 QStringLiteral("Shortcut length"),
                                                 QStringLiteral("Kurzschlusslänge"));
      }
      kabel.kriteriumgrens.i_keuze = kriterium_kortsluitlengte;
    }
    meld_doorsnede_niet_opgehoogd(kabel, s0, p0, QStringLiteral("kortsluitlengte"),
                                  QStringLiteral("Short circuit length"), QStringLiteral("Kurzschlusslänge"));
    punten[0][kortsluit_index_aantal] = n;
    punten[0][kortsluit_index_t_eind] = t;
    punten[0][kortsluit_index_T2_eind] = T2;
    punten[0][kortsluit_index_T1_eind] = T1;
    c.kortsluitstroom_afschakeltijd = t + t_opening;
    c.kortsluitstroom_afschakeltemp = T1;
    c.kortsluitstroom_afschakeltemp_r2 = T2;
    v.aanraak_veilig_afschakeltijd_berekend = t + t_opening;
    v.aanraak_veilig_afschakeltemp_berekend = T1;
    return einde();
  }

  if (d == deel_stamkabel_aftakking) {
    meld_stamkabel_aftakking(onderwerp(), naam, Ik_bev, Ia);
    if (getoond_melding_169 == 0 && meld_stamkabel_suggestie(onderwerp()) == melding_knop2)
      getoond_melding_169 = 1;
  }
  // The withstand's deciding point: the origin, or a place further along, for the conductor that fails
  // (the line, a reduced one, or the screen or armour), else the far end's return conductor.
  const double Smax = doorsnede_mm2(imax);
  Vastheidsfout fout;
  if (oorsprong_faalt &&
      !geef_oorsprongsfout(oorsprong, s, imax, kleinste_maximum(), fout, kleinste_minimum())) {
    fout.i2t =
        geef_maatgevende_i2t(oorsprong, std::min(kleinste_maximum(), kleinste_minimum()), true, &fout.I);
    fout.begin = fout.I >= oorsprong.I_A;
    fout.k2S2 = geef_k_bij(oorsprong, Smax) * geef_k_bij(oorsprong, Smax) * Smax * Smax;
    fout.S = Smax;
  } else if (!oorsprong_faalt && retour_faalt) {
    fout = retour_fout;
  }
  const bool vastheid_faalt = oorsprong_faalt || retour_faalt;
  // The largest size fails at the origin, so no count was added for the far end: its state is that of a
  // cable never meant to be laid, and the withstand is what stops the run.
  const bool vastheid_beslist = oorsprong_faalt && !oorsprong_haalbaar;
  const QString reden = reden_tekst(v, Ik_bev, Ia, Smax, t, T1, T2, dubbel, Tmax, vastheid_faalt,
                                    vastheid_beslist, fout, t + t_opening, tp_eind);
  kabel.kriteriumgrens.s_keuze = kies_taal(QStringLiteral("Berekening kortsluitlengte overflow, "),
                                           QStringLiteral("Calculation shortcut length overflow,  "),
                                           QStringLiteral("Berechnung Kurzschlusslänge Fehler,  ")) +
                                 reden;
  kabel.kriteriumgrens.i_keuze = kriterium_kortsluitlengte;
  kabel.kriteriumgrens.kortsluitlengte_niveau = 100;
  afbreken = true;
  zet_taakbalk_foutstatus();
  const bool alleen_vastheid =
      vastheid_beslist || (vastheid_faalt && Ia <= Ik_bev && T1 <= Tmax && (!dubbel || T2 <= Tmax));
  if (meldingen && alleen_vastheid) {
    meld_kortsluitvastheid_begin(onderwerp(), fout);
  } else if (meldingen) {
    meld_kortsluitlengte_advies(m, d, naam, kabel, kabel2, v, c, Ik_bev, Ia, t, T1, T2);
  }
  einde();
}
