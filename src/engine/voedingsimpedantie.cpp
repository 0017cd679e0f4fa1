#include "engine/voedingsimpedantie.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "engine/beveiligingszijde.h"
#include "engine/generator_impedantie.h"
#include "engine/spanningsval.h"
#include "helpers/motoren.h"
#include "helpers/motorstart.h"
#include "helpers/omrekeningen.h"
#include "helpers/transformatoren.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/parameters.h"
#include "model/predicaten.h"
#include "model/setters.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"

namespace {

bool is_voedingsmodule(int modulenummer) {
  return modulenummer == 1 || modulenummer == 3 || modulenummer == 4 || modulenummer == 5;
}

double inwendige_impedantie(int modulenummer, const lijst1& circuit, const lijst5& veiligheid, double In,
                            bool met_extrakabels);

// Internal impedance of the device with its rating multiplied for a device further up the supply.
double impedantie_voorgeschakeld(int modulenummer, int /*deelnummer*/, const QString& /*naam*/,
                                 const lijst1& circuit, const lijst5& veiligheid, double factor) {
  return inwendige_impedantie(modulenummer, circuit, veiligheid, veiligheid.zekering * factor, true);
}

void meld_motorstart_te_groot(int modulenummer, int deelnummer, const QString& naam, double T, double L,
                              bool kort) {
  zet_taakbalk_foutstatus();
  const QString t = formatteer_waarde(T);
  const QString l = formatteer_waarde(L);
  const QString onderwerp = geef_locatie_omschrijving(modulenummer, deelnummer, naam);
  if (kort) {
    toon_melding(melding_fout, onderwerp,
                 QStringLiteral("Het spanningsverlies tijdens motoraanloop te groot. (berekend is ") + t +
                     QStringLiteral("%, max. is ") + l + QStringLiteral(" %)"),
                 QString(),
                 QStringLiteral("Voltagedrop during motorstart to large. (calculated: ") + t +
                     QStringLiteral("%, max: ") + l + QStringLiteral(" %)"),
                 QString(),
                 QStringLiteral("Spannungsminderung während Motoranlauf zu groß. (berechnet ist ") + t +
                     QStringLiteral("%, Max. ist ") + l + QStringLiteral(" %)"),
                 QString());
    return;
  }
  // The share of the parts upstream is the whole total: every term is upstream.
  const QString s = t;
  toon_melding(
      melding_fout, onderwerp,
      QStringLiteral("Het spanningsverlies tijdens motoraanloop te groot. (>") + l + QStringLiteral(" %). ") +
          QStringLiteral("spanningsverlies tijdens aanloop is in totaal ") + t +
          QStringLiteral("%, waarvan ") + s + QStringLiteral(" % in de extra kabels/stepup/UPS."),
      QStringLiteral(
          "(eventueel de controle uitzetten door het vinkje voor dU tijdens aanloop, in het blauwe "
          "vlak aan te zetten)."),
      QStringLiteral("Voltagedrop during motorstart to large. (>") + l + QStringLiteral(" %). ") +
          QStringLiteral("Voltage loss during motorstart is in total ") + t +
          QStringLiteral(" %, of which ") + s + QStringLiteral(" % in the extra cables/stepup/UPS."),
      QStringLiteral("(if necessary check the checkbox for not doing this dU check in the blue panel)"),
      QStringLiteral("Spannungsminderung während Motoranlauf zu groß (>") + l + QStringLiteral(" %). ") +
          QStringLiteral("Spannungsverlust während Anlauf ist zusammen ") + t +
          QStringLiteral(" %, von wie ") + s + QStringLiteral(" % in den extra Kabel/stepup/UPS."),
      QStringLiteral("(Eventuell die Kontrolle für dU während Anlauf ausschalten durch Ankreuzen im blauen "
                     "Fenster)."));
}

}  // namespace

bool is_trafo_impedantie_bekend() {
  return std::hypot(voeding_R, voeding_X) > 0 && std::hypot(voeding_R_b, voeding_X_b) > 0;
}

double geef_correctiefactor_transformator(const lijst1& circuit, const lijst510& stepup) {
  const double U = circuit.Unet;
  const double S_VA = stepup.kVA * 1000.0;
  if (U < 1.0 || S_VA < 1.0) return 1.0;
  const double xT = stepup.X_stepup * S_VA / (U * U);
  return 0.95 * geef_spanningsfactor_kortsluiting(true, circuit) / (1.0 + 0.6 * xT);
}

namespace {
// The rating the step-up's R and X belong to. R and X saved with a project may be those of a larger
// transformer of the data files than the one entered (as they were once worked out); xT of IEC 60909-0,
// 6.3.3 is on that rating too, or KT comes out too large and the maximum current too small.
double stepup_vermogen_van_impedantie(const lijst510& s, double U) {
  if (s.keuze_RX_opgegeven || s.keuze_RX_berekenen_uitUK) return s.kVA;
  const double Z = std::hypot(s.R_stepup, s.X_stepup);
  if (!(Z > 0.0) || !(s.uk > 0.0)) return s.kVA;
  return std::max(s.kVA, s.uk / 100.0 * U * U / Z / 1000.0);
}
}  // namespace

bool is_beveiliging_voor_dyn(const lijst1& circuit, const lijst5& veiligheid) {
  return circuit.fasen_is_3 && circuit.acdc_is_ac && is_stepup_aanwezig(veiligheid) &&
         veiligheid.stepup.bevlgng_is_prim_op_stepup;
}

double geef_aardfoutdeel_beveiliging(const lijst1& circuit, const lijst5& veiligheid) {
  return is_beveiliging_voor_dyn(circuit, veiligheid) ? 1.0 / wortel_drie : 1.0;
}

double geef_stepup_verhouding(const lijst5& veiligheid) {
  return veiligheid.stepup.overzet > 1e-9 ? veiligheid.stepup.overzet : 1.0;
}

namespace {
double spanningsfactor_c(bool maximum, const lijst1& circuit) {
  if (maximum) {
    const double c = rekenparameters.spanningsfactor_c_max;
    // IEC 60909-0 Table 1: c max is 1.05 at least in low-voltage AC systems (1.10 for a +10 % tolerance)
    // and 1.10 above 1 kV, whatever the setting. A DC source is at least as strong: IEC 61660-1 takes a
    // charged battery at 1.05 times its nominal voltage. A factor a short defaults file leaves out (0)
    // takes the table's too, as c min does: it gave c = 1, 5 to 10 % below the largest currents.
    const double tabel = circuit.acdc_is_ac && circuit.Unet > 1000.0001 ? 1.10 : 1.05;
    return c > 0.5 ? std::max(c, tabel) : tabel;
  }
  // IEC 60909-0 table 1: c min is 1 above low voltage (1000 V AC, 1500 V DC).
  if ((circuit.acdc_is_ac && circuit.Unet > 1000.0001) || (!circuit.acdc_is_ac && circuit.Unet > 1500.0001))
    return 1.0;
  // Table 1: c min 0.95 in low-voltage systems, DC up to 1500 V too; a higher setting would raise the
  // minimum currents, one left out takes the standard's.
  const double c = rekenparameters.spanningsfactor_c_min_ls;
  return c > 0.5 && c < 0.95 ? c : 0.95;
}
}  // namespace

bool is_netvoeding_op_voorstel(const lijst1& c, const lijst5& v) {
  // An R/X of 0 is the proposal too, as the split of the impedance takes it.
  const bool voorstel = c.RX_is_standaard || is_vrijwel_nul(c.RX);
  return voorstel && c.acdc_is_ac && c.keuze_kortsluitvermogen_voeding != 3 && !is_circuit_generator(v);
}

bool zet_voeding_voor_fout_bij_beveiliging(lijst1& c) {
  if (c.keuze_kortsluitvermogen_voeding != 0) return true;
  // The limits below which a supply given by its short-circuit current counts as none.
  if (!(c.kortsluitvermogen_voeding_max_onbegrensd >= 0.001) ||
      !(c.kortsluitvermogen_voeding_min_onbegrensd >= 0.001))
    return false;
  c.keuze_kortsluitvermogen_voeding = 1;
  return true;
}

double bepaal_spanningsfactor_c(bool maximum, const lijst1& circuit, double waarde) {
  if (circuit.keuze_kortsluitvermogen_voeding >= 1) return waarde;
  return waarde * spanningsfactor_c(maximum, circuit);
}

double geef_spanningsfactor_kortsluiting(bool maximum, const lijst1& circuit) {
  const int keuze = circuit.keuze_kortsluitvermogen_voeding;
  // A DC supply unit limits its current but drives the cable's loop with its own voltage, which varies
  // as any source's does: the same factors hold for the loop it feeds.
  const bool dc_voeding = keuze == 3 && !circuit.acdc_is_ac;
  if (keuze < 0 || (keuze > 2 && !dc_voeding)) return 1.0;
  const double c = spanningsfactor_c(maximum, circuit);
  // A factor the defaults file leaves out must not take the source away.
  return c > 0.5 ? c : 1.0;
}

double bepaal_inwendige_impedantie_beveiliging(int modulenummer, int /*deelnummer*/, const QString& /*naam*/,
                                               const lijst1& circuit, const lijst5& veiligheid,
                                               bool met_extrakabels) {
  return inwendige_impedantie(modulenummer, circuit, veiligheid, veiligheid.zekering, met_extrakabels);
}

namespace {
// Of a device of rating In of the kind `veiligheid` holds.
double inwendige_impedantie(int modulenummer, const lijst1& circuit, const lijst5& veiligheid, double In,
                            bool met_extrakabels) {
  double z;
  if (is_veiligheid_automaat(veiligheid)) {
    if (In > 7999)
      z = 0.000005;
    else if (In > 5999)
      z = 0.00001;
    else if (In > 2999)
      z = 0.000014;
    else if (In > 1999)
      z = 0.000028;
    else if (In > 699)
      z = 0.000033;
    else if (In >= 399)
      z = 0.00005;  // between the 200-399 A and the 700-1999 A bands
    else if (In > 199)
      z = 0.0001;
    else if (In > 99)
      z = 0.0005;
    else if (In > 49)
      z = 0.001;
    else if (In > 15)
      z = 0.005;
    else if (In > 4)
      z = 0.02;
    else if (In > 2)
      z = 0.05;
    else
      z = 0.5;
  } else if (In >= 200) {
    z = In > 1001 ? 0.00005 : 0.0001;
  } else {
    z = In > 99 ? 0.0002 : (In > 19 ? 0.001 : 0.002);
  }
  bool afbreken = false;
  if (check_max_parallel_veiligheid(veiligheid, 1014, afbreken) > 1)
    z /= check_max_parallel_veiligheid(veiligheid, 1015, afbreken);
  if (veiligheid.fuse_in_serie) z *= 2.0;
  if (met_extrakabels && is_voedingsmodule(modulenummer)) {
    const double B = z;
    if (veiligheid.extrakabel[1].lengte > 1) z += B / 5.0;
    if (veiligheid.extrakabel[2].lengte > 1) z += B / 50.0;
    if (veiligheid.extrakabel[3].lengte > 1) z += B / 500.0;
  }
  z /= 2.0;
  if (circuit.Unet > 2000) z /= 4.0;
  return z;
}
}  // namespace

lijst2 maak_extrakabel_record(const lijst2& kabel, const lijst514& extra) {
  lijst2 T = kabel;
  T.lengte = extra.lengte;
  T.doorsnedenr = extra.doorsnedenr;
  T.parallel = extra.parallel;
  T.nul = extra.nul;
  // A fixed-size neutral is the extra cable's own; records that hold none keep the main cable's.
  if (extra.nulvastedoorsnedenr >= 1) T.nulvastedoorsnedenr = extra.nulvastedoorsnedenr;
  T.flexibel = extra.flexibel;
  T.afgeschermd = extra.afscherming;
  T.afgeschermdvastedoorsnedenr = extra.afgeschermdvastedoorsnedenr;
  int type = 101;
  for (int n = 11; n <= 100; ++n) {
    if (is_kern_koper(n) == extra.cu_ipv_al) {
      type = n;
      break;
    }
  }
  T.kabeltype_volgnr = type;
  T.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[type];
  // Its conductor is plain copper or aluminium of IEC 60228: a tinned, superconducting or non-standard
  // conductor of the circuit's own cable is not the extra cable's.
  T.vertind = 0;
  T.supergeleidend = lijst290{};
  T.voldoet_aan_iec60228 = true;
  return T;
}

void bereken_voedingsimpedantie(int modulenummer, int deelnummer, const QString& naam, double R0, double X0,
                                bool met_motorstart, bool maximum, double& R, double& X,
                                const lijst1& circuit, const lijst2& kabel, const lijst5& veiligheid,
                                double& du_extra, double& du_extra_start, double& du_extra_kortsluiting,
                                double& du_stepup, double& du_stepup_start, double& du_stepup_kortsluiting,
                                double& du_ups, double& du_ups_start, double& du_ups_kortsluiting,
                                bool& rx_standaard, double& rx, bool met_voedingsbeveiliging,
                                bool met_eigen_beveiliging, bool korte_melding, bool& afbreken,
                                double* R_bron, double* X_bron, double* R_bron_dyn, double* X_bron_dyn) {
  double R_bron_eigen = 0.0, X_bron_eigen = 0.0, R_dyn_eigen = 0.0, X_dyn_eigen = 0.0;
  if (!R_bron) R_bron = &R_bron_eigen;
  if (!X_bron) X_bron = &X_bron_eigen;
  if (!R_bron_dyn) R_bron_dyn = &R_dyn_eigen;
  if (!X_bron_dyn) X_bron_dyn = &X_dyn_eigen;
  *R_bron = *X_bron = *R_bron_dyn = *X_bron_dyn = 0.0;
  if (!is_voedingsmodule(modulenummer)) return;
  lijst1 c = circuit;
  const lijst5& v = veiligheid;
  // The cable is only read here: a copy only where the count beside each other for parallel cables differs.
  std::optional<lijst2> eigen_kabel;
  if (kabel.naast_elkaar_ivmparallberekend >= 1 &&
      kabel.naast_elkaar != kabel.naast_elkaar_ivmparallberekend) {
    eigen_kabel.emplace(kabel);
    eigen_kabel->naast_elkaar = kabel.naast_elkaar_ivmparallberekend;
  }
  const lijst2& k = eigen_kabel ? *eigen_kabel : kabel;

  du_extra = du_extra_start = du_extra_kortsluiting = 0.0;
  afbreken = false;

  // The step-up ratio refers each quantity once to the circuit's side: currents by u, impedances by u².
  const double u = geef_stepup_verhouding(v);
  const double u2 = u * u;
  // The extra cables' impedances are referred to the circuit's side below: their drops take the
  // circuit's own currents, the percentage of a drop being the same on both sides of the step-up.
  const double I_n_kring = c.nom_stroom;
  const double I_a_kring = is_circuit_motor(v) ? bereken_aanloopstroom(4061, v, c) : I_n_kring;
  const double I_k_kring = c.kortsluitstroom_min;
  const double I_n = I_n_kring / u;
  const double I_a = I_a_kring / u;
  const double I_k = I_k_kring / u;

  check_spanning_niet_nul(99241, 0, c,
                          QStringLiteral("verkeerde spanning tijdens berekenen extra impedantie"),
                          QStringLiteral("wrong voltage during calculation extra impedantie"),
                          QStringLiteral("falsche Spannung während berechnen extra Ompedanz"));
  R += R0;
  X += X0;
  // What lies ahead of a step-up transformer, source included: behind its delta winding it carries no
  // zero-sequence current.
  double R_primair = R0, X_primair = X0;
  if (met_eigen_beveiliging) R += 2.0 * geef_doorsnede_tolerantie(modulenummer, deelnummer, naam, k) / 1.2;
  const int keuze = c.keuze_kortsluitvermogen_voeding;
  const bool gekoppeld = is_trafo_gekoppeld(modulenummer);
  const bool trafo_bron = keuze == 2 && gekoppeld && is_trafo_impedantie_bekend();
  // A transformer choice without transformer impedances would be a source of no impedance, an infinite
  // smallest fault current: the supply is then the one its stated currents give, as for a supply given
  // by them, also where a project file left the link on a supply given by its currents.
  const bool opgegeven_bron = keuze == 1 || (keuze == 2 && !trafo_bron);
  // The devices the program only assumes (ahead of a supply given by its currents, ahead of each extra
  // supply cable, and the share it adds to the circuit's own device for each of those cables) count in the
  // smallest current only: a guessed resistance must not lower a largest current below IEC 60909-0's.
  if (met_voedingsbeveiliging && opgegeven_bron && !maximum) {
    const double Zv = impedantie_voorgeschakeld(modulenummer, deelnummer, naam, c, v, 8.0) / u2;
    R += Zv;
    R_primair += Zv;
  }
  if (met_eigen_beveiliging) {
    double Zi = bepaal_inwendige_impedantie_beveiliging(modulenummer, deelnummer, naam, c, v, !maximum);
    if (v.stepup.bevlgng_is_prim_op_stepup) {
      Zi /= u2;
      R_primair += Zi;
    }
    R += Zi;
  }
  if (modulenummer == 5) return;

  const double cos_start = bepaal_aanloop_cosinus(c.kW, is_circuit_freqomv_primair(v), c.acdc_is_ac);
  if (R0 > 0.00001) {
    du_extra += bereken_spanningsverlies(modulenummer, deelnummer, naam, c, I_n, c.cosphi, R0, X0, 1e22,
                                         k.harmonischen, 587651) /
                u;
    if (met_motorstart)
      du_extra_start += bereken_spanningsverlies(modulenummer, deelnummer, naam, c, I_a, cos_start, R0, X0,
                                                 1e22, k.harmonischen, 587652) /
                        u;
    du_extra_kortsluiting += bereken_spanningsverlies(modulenummer, deelnummer, naam, c, I_k, 0.999, R0, X0,
                                                      1e22, k.harmonischen, 587653) /
                             u;
  }

  if (trafo_bron) {
    // The transformer's impedance is that of one phase and enters a single-phase loop once (Z(0) = Z(1)),
    // as a supply given by its currents does: each of the loop's two conductors holds half of it.
    const double deel = c.fasen_is_3 ? 1.0 : 0.5;
    *R_bron = (maximum ? voeding_R_b : voeding_R) / u2 * deel;
    *X_bron = (maximum ? voeding_X_b : voeding_X) / u2 * deel;
    R += *R_bron;
    X += *X_bron;
    R_primair += *R_bron;
    X_primair += *X_bron;
  }
  if (opgegeven_bron) {
    const double Sk_max = c.kortsluitvermogen_voeding_max_onbegrensd;
    // A minimum above the maximum counts as the maximum, as the input check makes it; a coupled supply
    // taken by its stated currents has not been through that check.
    const double Sk_min = std::min(c.kortsluitvermogen_voeding_min_onbegrensd, Sk_max);
    if (Sk_max < 0.001 || Sk_min < 0.001) {
      zet_taakbalk_foutstatus();
      const QString m = QStringLiteral("(max/min = ") + formatteer_waarde(Sk_max) + QStringLiteral("/") +
                        formatteer_waarde(Sk_min) + QStringLiteral(" [kA])");
      toon_melding(melding_info, geef_locatie_omschrijving(modulenummer, deelnummer, naam),
                   QStringLiteral("Het kortsluitvermogen van de voeding is nul: ") + m, QString(),
                   QStringLiteral("The short circuit strength is zero: ") + m, QString(),
                   QStringLiteral("Die Kurzschlussleistung ist null: ") + m, QString());
      afbreken = true;
      return;
    }
    double Sk_kA = maximum ? Sk_max : Sk_min;
    // A generator as the supply: its smallest current is c min U0 / |ZG| at most, and no more than the
    // sustained current its excitation holds up.
    if (!maximum && modulenummer == 1 && is_circuit_generator(v))
      Sk_kA = geef_generator_kortsluitstroom_min(c, Sk_kA);
    double Zq = c.fasen_is_3 ? c.Unet / wortel_drie / (Sk_kA * 1000.0) : c.Unet / (Sk_kA * 1000.0) / 2.0;
    // IEC 60909-0, 6.2: Zq = c Un / (√3 I"kQ), so that the same c U0 over the whole loop gives back the
    // stated current at the supply point.
    Zq *= geef_spanningsfactor_kortsluiting(maximum, c);
    // A generator as the supply: the calculation run takes its level U0 / ZG from its own impedance,
    // which for the maximum is KG ZG (IEC 60909-0, 6.6.1), so c U0 / (KG ZG) comes back at its terminals.
    if (maximum && modulenummer == 1 && is_circuit_generator(v)) Zq /= geef_generator_subtransiente_factor(c);
    // A stated level belongs to the primary side of a step-up. A generator's is worked out on the circuit's
    // voltage (its X"d, its rated current), so it is on this side already.
    if (!(modulenummer == 1 && is_circuit_generator(v))) Zq /= u;
    double Rq = 0.0, Xq = 0.0;
    bereken_rx_verhouding(modulenummer, deelnummer, Zq, Rq, Xq, c, 1100);
    // IEC 60909-0, 6.2: a network feeder whose resistance is not known takes RQ = 0.1 XQ, at low voltage
    // too. The proposal by level (6 up to 3 kA, 0.5 at 15 kA) makes a weak supply mostly resistance and
    // lowers the largest currents along the cable; the smallest keep it (safe side).
    if (maximum && is_netvoeding_op_voorstel(c, v) && Rq > 0.1 * Xq) {
      Xq = Zq / std::sqrt(1.01);
      Rq = 0.1 * Xq;
    }
    // A generator is mostly reactance (IEC 60909-0, 6.6.1): the proposal by level would make it mostly
    // resistance and lower the largest currents along the cable.
    if (modulenummer == 1 && c.acdc_is_ac && is_circuit_generator(v) && c.RX_is_standaard &&
        c.generator_X > 0) {
      const double r = geef_rx_voeding(c, v);
      Xq = Zq / std::sqrt(1 + r * r);
      Rq = r * Xq;
    }
    rx_standaard = c.RX_is_standaard;
    rx = c.RX;
    R += Rq;
    X += Xq;
    R_primair += Rq;
    X_primair += Xq;
    *R_bron = Rq;
    *X_bron = Xq;
    // A generator's own Z(0) is a small part of X"d (a few per cent against 10-15 %), and no Z(0) is
    // entered: the largest phase-to-earth current takes Z(0)G = 0, the bound from above. The loop then
    // holds (2 Z(1) + Z(0)) / 3 of the source, 4/3 of it less than twice.
    if (maximum && modulenummer == 1 && is_circuit_generator(v)) {
      *R_bron *= 4.0 / 3.0;
      *X_bron *= 4.0 / 3.0;
    }
  }

  // The step-up's and the UPS's impedances are those of their own voltage and rating, uk U² / S and a share
  // of U / In: in a single-phase circuit (a single-phase transformer or UPS) that is the whole loop, which
  // the callers take as twice what they get (out and return), so each conductor holds half of it.
  const double lusdeel = c.fasen_is_3 ? 1.0 : 0.5;
  const double val_factor = c.fasen_is_3 ? wortel_drie : 1.0;
  du_stepup = du_stepup_start = du_stepup_kortsluiting = 0.0;
  bool achter_dyn = false;
  // Where the Dyn loop's share of the source goes: the largest currents take it, the smallest keep both
  // conductors and give it only for the device on the primary.
  double* R_dyn = maximum ? R_bron : R_bron_dyn;
  double* X_dyn = maximum ? X_bron : X_bron_dyn;
  if (is_stepup_aanwezig(v)) {
    const double Zs = std::hypot(v.stepup.R_stepup, v.stepup.X_stepup);
    du_stepup += Zs * val_factor * c.nom_stroom * 100.0 / c.Unet;
    du_stepup_start =
        is_circuit_motor(v) ? Zs * val_factor * bereken_aanloopstroom(4062, v, c) * 100.0 / c.Unet : 0.0;
    du_stepup_kortsluiting += Zs * val_factor * c.kortsluitstroom_min * 100.0 / c.Unet;
    // IEC 60909-0, 6.3.3: the impedance correction KT = 0.95 cmax / (1 + 0.6 xT) of a transformer for
    // the maximum currents, under the same setting as the transformer module's. Switched off it still
    // lowers the impedance where it is below 1 (c max 1.05): the maximum stays at least the standard's.
    lijst510 s = v.stepup;
    double KT = 1.0;
    if (maximum) {
      geef_stepup_impedantie_maximum(v.stepup, s.R_stepup, s.X_stepup);
      s.kVA = stepup_vermogen_van_impedantie(v.stepup, c.Unet);
      KT = geef_correctiefactor_transformator(c, s);
      if (!rekenparameters.impedantiekorrektie) KT = std::min(KT, 1.0);
    }
    R += lusdeel * KT * s.R_stepup;
    X += lusdeel * KT * s.X_stepup;
    // The largest line-to-earth current behind it (IEC 60909-0): a three-phase transformer at the origin
    // of a low-voltage circuit is Dyn or Yzn, whatever the record holds (no vector group), so everything
    // ahead of it has no Z(0) and enters the loop as 2/3 of its Z(1), the transformer as
    // (2 Z(1)T + Z(0)T) / 3 with Z(0)T = RT + j0.95 XT (IEC TR 60909-4), KT on both. The source's share
    // the caller takes off twice the impedance is what the loop holds less. The smallest currents keep
    // Z(0) = Z(1) (the safe side) and give the Dyn share apart, without KT, for a device on the primary.
    if (c.fasen_is_3) {
      *R_dyn = 4.0 / 3.0 * R_primair + KT * s.R_stepup;
      *X_dyn = 4.0 / 3.0 * X_primair + (4.0 - 0.95) / 3.0 * KT * s.X_stepup;
      achter_dyn = true;
    }
  }

  if (is_ups_aanwezig(v)) {
    lijst5 met_ups = v;
    bereken_ups_impedantie(met_ups, c);
    // The drop is a share of the UPS's own voltage, and so the same share of the circuit's on either
    // side of the step-up.
    if (v.UPS.soort == 1)
      du_ups = du_ups_start = du_ups_kortsluiting = 4.0;
    else if (v.UPS.soort == 2)
      du_ups = du_ups_start = du_ups_kortsluiting = 2.0;
    // The largest current comes over the bypass, without the UPS in its path: stand-by and eco mode run
    // on it, and a UPS hands a fault it cannot clear to it (IEC 62040-3). The smallest keeps it.
    if (!maximum) R += lusdeel * met_ups.UPS.R_ups;
  } else {
    du_ups = du_ups_start = du_ups_kortsluiting = 0.0;
  }

  if (tel_extrakabels(v) >= 1) {
    for (int i = 1; i <= 3; ++i) {
      const lijst514& e = v.extrakabel[i];
      if (e.lengte <= 0) continue;
      const lijst2 T = maak_extrakabel_record(k, e);
      const double z_kabel = v.stepup.voedingskabel_is_prim_op_stepup ? u2 : 1.0;
      // A neutral of 16/25 mm² is one conductor for all parallel cables, as in the cable's own loop.
      auto impedantie = [&](int rol, int foutnr, double temp, double& Ri, double& Xi, double& Xci,
                            const lijst2& rec, bool wisselstroomweerstand = true) {
        double Pd = 0.0;
        const int par = rol == rol_nul ? parallel_geleiders(e.nul, e.parallel) : e.parallel;
        bereken_kabelimpedantie(modulenummer, deelnummer, naam, rol, e.doorsnedenr, par, e.lengte, temp, Ri,
                                Xi, Xci, Pd, rec, c, foutnr, afbreken, wisselstroomweerstand);
        Ri /= z_kabel;
        Xi /= z_kabel;
      };
      auto val = [&](double I, double cosphi, double Ri, double Xi, double Xci, int foutnr) {
        return bereken_spanningsverlies(modulenummer, deelnummer, naam, c, I, cosphi, Ri, Xi, Xci,
                                        T.harmonischen, foutnr);
      };

      // The drops carry the load, so the cable is at its operating temperature (IEC 60364-5-52, Annex G)
      // whichever fault current is asked. As for the cable itself, a reduced neutral carries the full
      // current back only in a single-phase circuit; the screen carries no load current.
      double Rf = 0.0, Xf = 0.0, Xcf = 0.0;
      impedantie(rol_fase, 97700, e.adertemp, Rf, Xf, Xcf, T);
      double Rn = 0.0, Xn = 0.0, Xcn = 0.0;
      const bool nul_terug = !c.fasen_is_3 && e.nul >= 2;
      if (nul_terug) impedantie(rol_nul, 97702, e.adertemp, Rn, Xn, Xcn, T);
      auto val_lus = [&](double I, double cosphi, int foutnr_fase, int foutnr_nul) {
        const double du = val(I, cosphi, Rf, Xf, Xcf, foutnr_fase);
        return nul_terug ? (du + val(I, cosphi, Rn, Xn, Xcn, foutnr_nul)) / 2.0 : du;
      };
      du_extra += val_lus(I_n_kring, c.cosphi, 587654, 587658);
      // An unbalanced load's neutral current drops over the extra cable's neutral too, as over the cable's.
      if (heeft_scheve_last(c, T)) {
        double Ra = 0.0, Xa = 0.0, Xca = 0.0;
        impedantie(rol_nul, 97702, e.adertemp, Ra, Xa, Xca, T);
        du_extra += std::min(c.asymmetrie, 100) / 100.0 * val(I_n_kring, c.cosphi, Ra, Xa, Xca, 587658);
      }
      if (met_motorstart) du_extra_start += val_lus(I_a_kring, cos_start, 587655, 587659);
      du_extra_kortsluiting += val_lus(I_k_kring, 0.999, 587656, 587657);

      double r = 0.0, x = 0.0;
      if (maximum) {
        // IEC 60909-0, 6.4: the maximum currents with the conductors at 20 °C (rho / qn, no skin or
        // proximity effect), at the mains frequency: the load's harmonics, which the impedance adds for the
        // drops, leave them alone.
        lijst2 zuiver = T;
        zuiver.harmonischen = 0;
        // The supply cable's own laying is not entered: for the largest current it is a multicore, the
        // least reactance of its size, not the single cores the circuit below may be laid in.
        zuiver.een_aderig = false;
        zuiver.platvlakgelegd = false;
        zuiver.onderlinge_afstand = 0;
        double Xc = 0.0;
        impedantie(rol_fase, 97701, 20.0, r, x, Xc, zuiver, false);
      } else if (e.nul <= 1 && e.afscherming <= 0) {
        r = Rf;
        x = Xf;
      } else {
        if (e.nul >= 2) {
          if (!nul_terug) impedantie(rol_nul, 97702, e.adertemp, Rn, Xn, Xcn, T);
          r = (Rf + Rn) / 2.0;
          x = (Xf + Xn) / 2.0;
        }
        // A screened extra cable returns the fault over its screen, whatever its neutral: the loop is
        // phase plus screen, half of it per conductor as for the neutral (the caller doubles it).
        if (e.afscherming >= 1) {
          double Rs = 0.0, Xs = 0.0, Xcs = 0.0;
          impedantie(rol_scherm, 97702, e.adertemp, Rs, Xs, Xcs, T);
          r = std::max(r, (Rf + Rs) / 2.0);
          x = std::max(x, (Xf + Xs) / 2.0);
        }
      }
      R += r;
      X += x;
      const bool primair = achter_dyn && v.stepup.voedingskabel_is_prim_op_stepup;
      if (primair) {
        *R_dyn += 4.0 / 3.0 * r;
        *X_dyn += 4.0 / 3.0 * x;
      }
      if (!maximum) {
        static constexpr double factoren[] = {0.0, 20.0, 200.0, 2000.0};
        double Zd = impedantie_voorgeschakeld(modulenummer, deelnummer, naam, c, v, factoren[i]);
        if (v.stepup.bevlgng_is_prim_op_stepup) Zd /= u2;
        R += Zd;
        if (primair) *R_dyn += 4.0 / 3.0 * Zd;
      }
    }
  }

  if (met_motorstart) {
    const double totaal = du_stepup_start + du_ups_start + du_extra_start;
    if (totaal > k.dumax_motor_start && !k.doeGeen_dumax_motor_start) {
      afbreken = true;
      bool extra_lengte = false;
      for (int i = 1; i <= 3; ++i) extra_lengte = extra_lengte || v.extrakabel[i].lengte > 0;
      const bool kort = !is_stepup_aanwezig(v) && !extra_lengte && korte_melding;
      meld_motorstart_te_groot(modulenummer, deelnummer, naam, totaal, k.dumax_motor_start, kort);
    }
  }
}
