#include "engine/karakteristiek.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "engine/karakteristiek_bestand.h"
#include "engine/karakteristiek_curven.h"
#include "engine/karakteristiek_meldingen.h"
#include "engine/voedingsimpedantie.h"
#include "model/bereikcontrole.h"
#include "model/gedeelde_waarden.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {

struct Punt {
  double t;
  double I;
};

// Current on a curve at time t: the first point's current before the curve starts, log-log
// interpolation between the point below and the first point reached (within 0.0001 s). False when
// the curve ends before t (no message) or when the points are unusable (message, abort).
enum class CurveUitkomst { ok, voorbij_einde, fout };

CurveUitkomst lees_curve(const std::vector<Punt>& punten, double t, const KarakteristiekAanroep& a,
                         double& I) {
  if (punten.empty()) return CurveUitkomst::voorbij_einde;
  if (punten.front().t > t) {
    I = punten.front().I;
    return CurveUitkomst::ok;
  }
  for (size_t j = 1; j < punten.size(); ++j) {
    if (punten[j].t + 0.0001 >= t) {
      int fout = 0;
      double fout_tijd = 0.0;
      I = interpoleer_karakteristiek(punten[j - 1].t, punten[j - 1].I, punten[j].t, punten[j].I, t, fout,
                                     fout_tijd);
      if (fout != 0) {
        meld_punten_fout(a, fout, fout_tijd);
        return CurveUitkomst::fout;
      }
      return CurveUitkomst::ok;
    }
  }
  return CurveUitkomst::voorbij_einde;
}

// The cabinet's correction of a fuse-link's current at a point of time t. Up to 5 s, the times faults
// are cleared in, the element melts all but adiabatically: its pre-arcing I²t hardly depends on the air
// around it (IEC 60269-1 gives the gates and I²t without one). There the correction counts only where it
// is on the safe side: a hot cabinet does not make the upper edge quicker than the standard's gates, a
// cold one does not let the lower edge hold more. In the overload range beyond it counts whole.
double zekering_temperatuurfactor(double t, double tf, bool rechterkant) {
  constexpr double kortsluitbereik_s = 5.0;
  if (t > kortsluitbereik_s + 1e-9) return tf;
  return rechterkant ? std::max(tf, 1.0) : std::min(tf, 1.0);
}

// Points of one point a line of a fuse-link; the first as read, the others with the cabinet's factor.
std::vector<Punt> punten_per_regel(const KarakteristiekBestand& f, int eerste_regel, double tf,
                                   bool rechterkant) {
  std::vector<Punt> punten;
  punten.reserve(std::max(0, f.aantal_regels() - eerste_regel));
  for (int r = eerste_regel; r < f.aantal_regels(); ++r) {
    const auto& g = f.regel(r);
    if (g.size() < 2) continue;
    punten.push_back(
        {g[0], punten.empty() ? g[1] : g[1] * zekering_temperatuurfactor(g[0], tf, rechterkant)});
  }
  return punten;
}

bool is_ac_buiten_frequentie(const lijst1& c) {
  return c.acdc_is_ac && (c.freq < frequentie_min || c.freq > frequentie_max);
}

}  // namespace

double interpoleer_karakteristiek(double t1, double I1, double t2, double I2, double t, int& fout,
                                  double& fout_tijd) {
  fout = 0;
  int f = 0;
  const double lI1 = log10_veilig(I1, f);
  const double lI2 = log10_veilig(I2, f);
  int ft = 0, ft2 = 0, ft1 = 0;
  const double lt = log10_veilig(t, ft);
  const double lt2 = log10_veilig(t2, ft2);
  const double lt1 = log10_veilig(t1, ft1);
  if (ft || ft2 || ft1) {
    fout = 11;
    fout_tijd = ft1 ? t1 : (ft2 ? t2 : t);
    return 0.0;
  }
  if (std::fabs(lt2 - lt1) < 0.0000001) {
    fout = 12;
    fout_tijd = t2;
    return 0.0;
  }
  if (t2 < t1) {
    fout = 13;
    fout_tijd = t2;
    return 0.0;
  }
  const double lI = lI1 + (lI2 - lI1) / (lt2 - lt1) * (lt - lt1);
  return macht_tien(lI, f);
}

double geef_conventionele_tijd(const lijst5& v) {
  if (!is_geldig_veiligheidtype_volgnr(v.veiligheidtype_volgnr)) return conventionele_tijd;
  constexpr double uur_s = 3600.0;
  const double In = v.zekering;
  double t = 0.0;
  switch (veiligheidstypen.soort[v.veiligheidtype_volgnr]) {
    case soort_zekering:
      t = In <= 63.0 ? uur_s : In <= 160.0 ? 2 * uur_s : In <= 400.0 ? 3 * uur_s : 4 * uur_s;
      break;
    case soort_automaat_karakteristiek:
    case soort_dc:
    case soort_alles_instelbaar:
      t = In <= 63.0 ? uur_s : 2 * uur_s;
      break;
    case soort_tripclass:
      t = 2 * uur_s;
      break;
    default:
      break;
  }
  return std::max(conventionele_tijd, t);
}

double bepaal_temperatuurfactor_beveiliging(int modulenummer, int deelnummer, const QString& naam,
                                            const lijst5& veiligheid, bool toepassen) {
  // A device type outside the catalogue is reported and read as the type the check puts in its place.
  if (!is_geldig_veiligheidtype_volgnr(veiligheid.veiligheidtype_volgnr)) {
    lijst5 kopie = veiligheid;
    check_veiligheid_karakteristiek(modulenummer, deelnummer, naam, kopie, 43365, 0);
    return bepaal_temperatuurfactor_beveiliging(modulenummer, deelnummer, naam, kopie, toepassen);
  }
  if (!toepassen) return 1.0;
  const int soort = geef_veiligheid_soort(veiligheid);
  // Electronic units and protection relays (numerical or induction-disc, fed by current transformers) pick
  // up where they are set whatever the air around them; a relay credited with a hot cabinet's factor was
  // taken to clear a fault at a current below its setting's curve.
  if (soort == soort_niet_in_gebruik || soort == soort_elektronisch || soort == soort_16 ||
      soort == soort_inverse_time)
    return 1.0;
  double f = 1.0;
  const int Tp = veiligheid.temp_panel;
  const int Tc = veiligheidstypen.calibratietemp_veiligheid[veiligheid.veiligheidtype_volgnr];
  const bool gecompenseerd = veiligheid.temp_panel_gecompenseerd == 1;
  const bool zekering = is_veiligheid_zekering(veiligheid);
  if (Tp != 99 && (veiligheid.temp_panel_gecompenseerd == 0 || zekering)) {
    f = 1.0 - temperatuurfactor_beveiliging_a / 100.0 * (Tp - Tc);
  } else if (Tp > Tc && Tp != 99 && gecompenseerd) {
    f = 1.0 - temperatuurfactor_beveiliging_a / 100.0 * (Tp - Tc);
  }
  if (veiligheid.automaten_tegen_elkaar && is_veiligheid_automaat(veiligheid) && !zekering && !gecompenseerd)
    f *= temperatuurfactor_beveiliging_b;
  return f;
}

double bereken_afschakeltijd_beveiliging(int modulenummer, int deelnummer, const QString& naam,
                                         const lijst5& v, double t, int voorbelasting_niveau,
                                         bool voorbelasting, bool omvormer, const lijst1& circuit,
                                         double factor, bool factor_aan,
                                         const QString& betreft_nl, const QString& betreft_en,
                                         const QString& betreft_de, int aanroep_nr, int aanroep_nr_2,
                                         bool linkerkant, bool rechterkant, bool stil, bool& afbreken) {
  // A device type outside the catalogue gives no current: stop rather than return one that looks safe.
  // The check reports it and repairs a copy, which is of no further use here.
  if (!is_geldig_veiligheidtype_volgnr(v.veiligheidtype_volgnr)) {
    lijst5 kopie = v;
    check_veiligheid_karakteristiek(modulenummer, deelnummer, naam, kopie, 33365, 0);
    afbreken = true;
    return 0.0;
  }
  const double In = v.zekering;
  const double Ib = circuit.nom_stroom;
  const bool primair = v.stepup.bevlgng_is_prim_op_stepup;
  const double u = geef_stepup_verhouding(v);
  const double Ib_bev = primair ? Ib / u : Ib;
  const int volgnr = v.veiligheidtype_volgnr;

  KarakteristiekAanroep a;
  a.modulenummer = modulenummer;
  a.deelnummer = deelnummer;
  a.naam = naam;
  a.zekering = In;
  a.aanroep_nr = aanroep_nr;
  a.aanroep_nr_2 = aanroep_nr_2;
  a.rechterkant = rechterkant;
  if (!betreft_nl.isEmpty())
    a.betreft[0] = QStringLiteral("  (betreft de ") + betreft_nl + QStringLiteral(")");
  if (!betreft_en.isEmpty())
    a.betreft[1] = QStringLiteral("  (concerns the ") + betreft_en + QStringLiteral(")");
  if (!betreft_de.isEmpty())
    a.betreft[2] = QStringLiteral("  (bezüglich die ") + betreft_de + QStringLiteral(")");
  const int taal = std::clamp(taal_index, 0, 6);
  a.type = veiligheidstypen.omschr[v.veiligheidtype_volgnr][static_cast<size_t>(taal)];

  double I = 0.0;
  const int soort = veiligheidstypen.soort[volgnr];
  if (linkerkant == rechterkant) {
    meld_beide_kanten(a);
    afbreken = true;
  } else if (In < 0.0001) {
    meld_zekering_nul(a);
    afbreken = true;
  } else if (volgnr < 1) {
    meld_verkeerd_nummer(a);
    afbreken = true;
  }
  const bool speciaal = soort == soort_speciaal_77 || soort == soort_speciaal_78;
  if (!afbreken && speciaal) I = In;

  if (!afbreken && !speciaal) {
    const double tf = bepaal_temperatuurfactor_beveiliging(modulenummer, deelnummer, naam, v, true);
    if (soort == soort_niet_in_gebruik) {
      if (volgnr > aantal_user_veiligheidtypen) {
        meld_programmafout_98098();
        afbreken = true;
      } else {
        // Points 1..10 are the lower edge, 11..20 the upper.
        const int basis = rechterkant ? 10 : 0;
        std::vector<Punt> punten;
        punten.reserve(10);
        for (int p = 1; p <= 10; ++p)
          punten.push_back({veiligheidstypen.user_punt_tijd[volgnr][basis + p],
                            veiligheidstypen.user_punt_stroom[volgnr][basis + p]});
        double M = 0.0;
        const CurveUitkomst u_ = lees_curve(punten, t, a, M);
        if (u_ == CurveUitkomst::voorbij_einde) meld_userpunten_te_kort(a);
        if (u_ != CurveUitkomst::ok)
          afbreken = true;
        else
          I = In * M;
      }
    } else if (soort < soort_automaat_karakteristiek && soort != soort_zekering &&
               soort != soort_zekering_2) {
      meld_programmafout_98098();
      afbreken = true;
    } else if (soort == soort_zekering || soort == soort_trafozekering || soort == soort_zekering_2) {
      KarakteristiekBestand f;
      const QString naam_f =
          rechterkant ? veiligheidstypen.filename_r[volgnr] : veiligheidstypen.filename_l[volgnr];
      if (!open_karakteristiek_bestand(f, naam_f, 951)) {
        afbreken = true;
      } else if (soort == soort_zekering_2) {
        double M = 0.0;
        const CurveUitkomst u_ = lees_curve(punten_per_regel(f, 0, tf, rechterkant), t, a, M);
        if (u_ == CurveUitkomst::voorbij_einde) meld_buiten_bereik(a, 3);
        if (u_ != CurveUitkomst::ok)
          afbreken = true;
        else
          I = In * M;
      } else {
        int r = 0;
        while (r < f.aantal_regels() && std::fabs(f.regel(r)[0] - In) >= 0.1) ++r;
        if (r == f.aantal_regels()) {
          if (!stil) meld_zekering_niet_in_bestand(a);
          afbreken = true;
        } else {
          const auto& g = f.regel(r);
          std::vector<Punt> punten;
          punten.reserve(g.size() / 2);
          for (size_t j = 1; j + 1 < g.size(); j += 2)
            punten.push_back({g[j], g[j + 1] * zekering_temperatuurfactor(g[j], tf, rechterkant)});
          const CurveUitkomst u_ = lees_curve(punten, t, a, I);
          if (u_ == CurveUitkomst::voorbij_einde) meld_buiten_bereik(a, 2);
          if (u_ != CurveUitkomst::ok) {
            afbreken = true;
            I = 0.0;
          }
        }
      }
    } else {
      I = bereken_stroom_automaat(a, v, circuit, soort, t, tf, rechterkant, afbreken);
    }
  }

  if (!afbreken && !speciaal) {
    // The load's pre-heating narrows a thermal release's margin. A fuse-link has none: the relay beside
    // an aM fuse carries the overload, and the fuse's own curve holds a start as drawn.
    if (voorbelasting_niveau >= 1 && voorbelasting && t > 14.999 && soort != soort_16 &&
        soort != soort_kortvertraagd && !is_veiligheid_zekering(v)) {
      double Ibm = std::max(Ib * check_veiligheid_index(v, false), 0.01);
      if (primair) Ibm /= u;
      const double M = bereken_afschakeltijd_beveiliging(
          modulenummer, deelnummer, naam, v, geef_conventionele_tijd(v), 1, false, false, circuit, 1.0,
          primair, QString(), QString(), QString(), 77311, 2, true, false, false, afbreken);
      const int n = std::max(1, check_max_parallel_veiligheid(v, 1001, afbreken));
      I = std::max(0.0, I - (M - Ibm) / n);
    }
    const int code = v.circuit;
    if (rechterkant && omvormer && (code == 40 || code == 41 || code == 43 || code == 45)) {
      double limiet = Ib_bev * v.freqomv.fo_kortsl_begrenzing;
      if (code == 45)
        limiet = std::max(circuit.aantal_motoren_achter_de_fo * v.freqomv.fo_aanloopstroom,
                          v.freqomv.fo_kortsl_begrenzing) *
                 Ib_bev;
      if (limiet > 0.0) I = std::min(I, limiet);
    }
    const bool automaat = is_veiligheid_automaat(v);
    if (t > v.tijd_thermisch_vanaf && !circuit.acdc_is_ac && automaat && !v.automaat_is_DC_geschikt) {
      const double k = v.userinstelling_correctie_automaat_DC_voor_therm;
      I *= k < 0.001 ? dc_factor_3 : k;
    }
    if (t > v.tijd_thermisch_vanaf && is_ac_buiten_frequentie(circuit) && automaat &&
        !v.automaat_is_n50Hz_geschikt) {
      const double k = v.userinstelling_correctie_automaat_n50Hz_voor_therm;
      int fout = 0;
      I *= k < 0.001 ? 1.05522955452736 - 0.0149846857103063 * ln_veilig(circuit.freq, fout) : k;
    }
  }

  if (!afbreken && !std::isfinite(I)) {
    meld_stroom_onbepaald(a);
    afbreken = true;
  }
  if (afbreken) I = 0.0;
  if (factor_aan) I *= factor;
  if (!afbreken) {
    if (check_max_parallel_veiligheid(v, 1002, afbreken) >= 2 && !afbreken)
      I *= check_max_parallel_veiligheid(v, 1003, afbreken);
  }
  return I;
}

const lijst5& kortsluitrelease(const lijst5& v, double t, lijst5& kopie) {
  if (geef_veiligheid_soort(v) != soort_kortvertraagd || !(t > v.Tr_timeshift)) return v;
  kopie = v;
  kopie.Tr_timeshift = t;
  return kopie;
}

bool is_geen_afschakeling(double Ia, const lijst5& v) {
  // Real releases stay below a few thousand times In, whatever the DC, frequency and step-up factors.
  const double u = v.stepup.bevlgng_is_prim_op_stepup ? geef_stepup_verhouding(v) : 1.0;
  return v.zekering > 0.0 && Ia >= 0.1 * veelvoud_geen_afschakeling * v.zekering * std::min(u, 1.0);
}
