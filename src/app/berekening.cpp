#include "app/berekening.h"

#include <cmath>

#include "app/kabelu1_invoer.h"
#include "app/kastbedrading.h"
#include "app/meer_resultaten.h"
#include "app/rekenweergave.h"
#include "common/getallen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/taakbalk.h"
#include "common/tekstbestand.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/beveiligingsgrootte.h"
#include "engine/generator_impedantie.h"
#include "engine/kabelberekening.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitstromen.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "engine/voedingsimpedantie.h"
#include "helpers/kabeltotaal.h"
#include "helpers/kabelprijs.h"
#include "helpers/motoren.h"
#include "helpers/motorstart.h"
#include "helpers/omrekeningen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/predicaten.h"
#include "model/stepup_ups.h"
#include "report/printerinfo.h"
#include "report/rapport.h"

Grafiekgegevens grafiek_gegevens;
double I_cap = 0;

namespace {
BerekeningDiensten diensten;

// A UPS must carry the load it feeds: one rated below the current it carries would run overloaded or hand
// the load to its bypass, and the results behind it would not hold. It carries the design current, over
// the ratio on the primary side of a step-up. Its rating is stored in whole amperes (14.43 A is kept as
// 14 A), so a current within an ampere above it passes.
void meld_ups_te_klein(const lijst1& c, const lijst5& v) {
  if (!is_ups_aanwezig(v) || v.UPS.Inom < 1) return;
  const bool primair = v.stepup.UPS_is_prim_op_stepup && is_stepup_aanwezig(v);
  const double I = primair ? c.nom_stroom / geef_stepup_verhouding(v) : c.nom_stroom;
  if (!(I > v.UPS.Inom + 1.0)) return;
  const QString in = QString::number(v.UPS.Inom), i = formatteer_getal(I, 1);
  toon_melding(melding_waarschuwing, QString(),
               "De nominale stroom van de UPS (" + in + " A) is kleiner dan de stroom die het circuit ervan vraagt (" +
                   i + " A).",
               QStringLiteral("De UPS kan deze belasting niet dragen: kies een grotere UPS."),
               "The nominal current of the UPS (" + in + " A) is less than the current the circuit draws from it (" +
                   i + " A).",
               QStringLiteral("The UPS cannot carry this load: choose a larger UPS."),
               "Der Nennstrom der USV (" + in + " A) ist kleiner als der Strom, den der Stromkreis von ihr bezieht (" +
                   i + " A).",
               QStringLiteral("Die USV kann diese Last nicht tragen: wählen Sie eine größere USV."));
}
}  // namespace

BerekeningDiensten& berekening_diensten() {
  return diensten;
}

void herstel_berekening_diensten() {
  diensten = BerekeningDiensten{};
}

bool lees_motorlijst(int frequentie, QStringList& vermogens) {
  vermogens.clear();
  const bool zestig = frequentie == 60 || frequentie == 120;
  const QString naam = geef_dataalg_map() + (zestig ? QStringLiteral("/motor60.dat") : QStringLiteral("/motor50.dat"));
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, naam, false, 942)) return false;
  f.lees_regel();  // the file's efficiency factor
  while (!f.eof()) {
    const QString regel = f.lees_regel();
    double kw = 0;
    if (lees_invoer_reeel(regel, kw)) vermogens << QLatin1Char(' ') + zet_decimaalteken(regel.trimmed());
  }
  return true;
}

double bereken_aanloopdip(double Rv, double Xv) {
  const lijst1& c = enkel_circuit;
  const lijst5& v = enkel_veiligheid;
  if (c.Unet <= 0) return 0;
  const double Ia = bereken_aanloopstroom(4045, v, c);
  const double cos_a = bepaal_aanloop_cosinus(c.kW, is_circuit_freqomv(v), c.acdc_is_ac);
  const double sin_a = bepaal_aanloop_sinus(c.kW, is_circuit_freqomv(v), c.acdc_is_ac);
  const double cos_b = c.acdc_is_ac ? c.cosphi : 1.0;
  const double sin_b = c.acdc_is_ac ? sinus_uit_cosinus(c.cosphi) : 0.0;
  const double dip = (Ia * (cos_a * Rv + sin_a * Xv) - c.nom_stroom * (cos_b * Rv + sin_b * Xv)) * 100 / c.Unet;
  // Rv and Xv are per conductor: three phases take the line voltage (sqrt 3), one phase and DC the
  // loop out and back (2), as the voltage drop over the cable does.
  return dip * (c.acdc_is_ac && c.fasen_is_3 ? wortel_drie : 2.0);
}

namespace {

// The state of one run, shared by its steps.
class Rekenrun {
 public:
  Rekenrun(const QString& herkomst, bool afdrukken, bool voortgang)
      : herkomst_(herkomst), afdrukken_(afdrukken), voortgang_(voortgang) {}
  bool voer_uit();

 private:
  void stap(Rekenstap s) const {
    if (diensten.toon) diensten.toon(s);
  }
  void voortgang(int procent) const {
    if (voortgang_) zet_taakbalk_voortgang(procent);
  }
  void bewaar_kw_en_stroom() {
    nom_stroom_ = enkel_circuit.nom_stroom;
    kW_ = enkel_circuit.kW;
  }
  void herstel_kw_en_stroom() const {
    enkel_circuit.nom_stroom = nom_stroom_;
    enkel_circuit.kW = kW_;
  }
  void reset();
  bool bereken_tot_kabel();
  bool do_kabelberekening_met_capstroom();
  void toon_resultaten();
  double bepaal_aanloopdip();
  void druk_af();
  void einde();

  const QString herkomst_;
  const bool afdrukken_, voortgang_;
  bool afbreken_ = false;
  double nom_stroom_ = 0, kW_ = 0;
  double kW_last_ = 0, kW_elektrisch_ = 0;
  double Rv_ = 0, Xv_ = 0;
  Kabelverliezen verliezen_;
  Kastbedrading kastbedrading_;
  double I_echt_ = 0;  // the real design current with its charging current
};

void Rekenrun::reset() {
  lijst2& k = enkel_kabel;
  lijst1& c = enkel_circuit;
  k.kriteriumgrens.motor_niveau = k.kriteriumgrens.thermisch_niveau = niveau_onbepaald;
  k.kriteriumgrens.spanningsverlies_niveau = k.kriteriumgrens.kortsluitlengte_niveau = niveau_onbepaald;
  reset_resultaten_kabelu1(enkel_veiligheid);
  reset_resultaten_kabelu12();
  voorbeveiliging.zekering = 0;
  afbreken_ = false;
  berekeningsfout = 0;
  enkel_circuit.aanloop_sp_daling_in_MCC = 0;
  // A transformer choice without the transformer link has nothing to take the supply from.
  if (c.keuze_kortsluitvermogen_voeding == 2 && !trafo_gekoppeld_enkel) {
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluit_spanningsdaling_voeding = c.kortsluit_spanningsdaling_voeding_default;
  }
  stap(Rekenstap::gereset);
}

// Steps 5 to 20: design current, device, tripping current, the sizing and the cable on show. False
// when the run must go straight to its end (an abort of the tripping current).
bool Rekenrun::bereken_tot_kabel() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  bereken_ontwerpstroom(1, 0, QString(), kW_last_, kW_elektrisch_, c, k, v, afbreken_);
  bewaar_kw_en_stroom();
  if (afbreken_) return true;
  if (c.nom_stroom < 0.0001) {
    toon_melding(melding_fout, QString(), QStringLiteral("program error, afgaande stroom te klein."), QString(),
                 QStringLiteral("program error, off going current too small."), QString(),
                 QStringLiteral("program error, abzweichende Strom zu wenig."), QString());
    // No load to size for (0 or a negative power or current typed): the run ends here, so that no cable
    // is shown as the circuit's result.
    afbreken_ = true;
    return true;
  }
  meld_ups_te_klein(c, v);
  if (k.overdimensionering > 0) {
    const double f = 1 + k.overdimensionering / 100.0;
    // A generator's rating stays its own: its impedance and the current it keeps in a fault follow from it.
    if (!is_circuit_generator(v)) c.kW *= f;
    c.nom_stroom *= f;
    kW_last_ *= f;
    kW_elektrisch_ *= f;
  }
  if (c.acdc_is_ac) check_arbeidsfaktor(1, 0, c.cosphi, 0);
  toon_vermogen_en_stroom(kW_last_, c);
  toon_belasting_meer(c, v);
  stap(Rekenstap::belasting);
  voortgang(20);

  // The estimated transformer of the report's supply; a linked transformer module keeps its own.
  if (!trafo_gekoppeld_enkel) {
    rekenparameters.trafo_grootte_kva = 630;
    if (c.cosphi > 0.0001 && c.kW > 630 * c.cosphi - 50)
      rekenparameters.trafo_grootte_kva = rond_af_even(c.kW * 1.3 / c.cosphi);
  }
  voortgang(10);

  const bool aanloop = is_circuit_motor(v) || is_circuit_inschakelstroom(v);
  bepaal_beveiligingsgrootte(1, 0, QString(), aanloop, c.nom_stroom, v, c, k, 1.0, false, afbreken_);
  if (afbreken_) return true;
  toon_zekeringsterkte(v);
  stap(Rekenstap::beveiliging);

  v.I2_div_145 = bepaal_afschakelstroom(1, 0, QString(), k, v, c, 33811, afbreken_);
  if (afbreken_) return false;
  // I2 at the device's own conventional time (IEC 60269-1 Table 2 by rating for fuses).
  v.I2 = bereken_afschakeltijd_beveiliging(1, 0, QString(), v, geef_conventionele_tijd(v), v.th_bev, false, false, c,
                                           v.stepup.overzet, v.stepup.bevlgng_is_prim_op_stepup, QString(), QString(),
                                           QString(), 20011, 1, false, true, false, afbreken_);
  if (afbreken_) return true;
  voortgang(20);

  if (afdrukken_) kastbedrading_ = bereken_kastbedrading();
  voortgang(25);

  if (!do_kabelberekening_met_capstroom()) return true;
  voortgang(30);

  Rv_ = Xv_ = 0;
  // The current at the device, which the report shows for a linked supply and where extra supply cables,
  // a UPS or a step-up transformer lie between the stated supply and the device.
  if (trafo_gekoppeld_enkel || tel_extrakabels(v) >= 1 || is_ups_aanwezig(v) || is_stepup_aanwezig(v)) {
    v.kortsluitvastheid_automaat = bereken_kortsluitstroom_automaat(1, 0, 0.0, 0.0, Rv_, Xv_, c.nom_stroom, c, k, v,
                                                                    true, true, 33311);
    v.kortsluitvastheid_automaat_R = Rv_;
    v.kortsluitvastheid_automaat_X = Xv_;
  } else {
    v.kortsluitvastheid_automaat = 0;
  }
  voortgang(70);

  toon_geleiders(c, k);
  stap(Rekenstap::kabel);

  // A price or mounting time that cannot be found leaves the calculation as it is.
  bool mislukt = false;
  bereken_kabelprijs(1, 0, QString(), c, k, enkel_kabel_route2, v, 1331, mislukt);
  mislukt = false;
  laad_montagetijden(1, 0, QString(), c, k, enkel_kabel_route2, v, 1332, mislukt);
  voortgang(75);
  return true;
}

bool Rekenrun::do_kabelberekening_met_capstroom() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  if (fo_kabeldeel != 2) fo_capacitieve_stroom_a = fo_capacitieve_stroom_b = 0;
  const double a = fo_capacitieve_stroom_a;
  const double b = fo_capacitieve_stroom_b;
  if (is_circuit_generator(v)) {
    // The generator is the supply: its short-circuit current follows from its own impedance.
    c.keuze_kortsluitvermogen_voeding = 1;
    // An estimate from the starting current takes the rated current, not the cable's margin on it.
    const double I_ontwerp = c.nom_stroom;
    c.nom_stroom = nom_stroom_;
    bereken_generator_impedantie(1, 0, QString(), c, v);
    c.nom_stroom = I_ontwerp;
    const double Z = std::hypot(c.generator_R, c.generator_X);
    if (Z > 1e-12) {
      const double Ik = c.fasen_is_3 ? c.Unet / 1732.0508075688801 / Z : c.Unet / 1000.0 / Z;
      c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_min = Ik;
      c.kortsluitvermogen_voeding_max_onbegrensd = c.kortsluitvermogen_voeding_min_onbegrensd = Ik;
    } else if (!c.doeGeenKortsluitberekening) {
      // No impedance, no current of its own: the currents the record still holds belong to another supply.
      // An estimate that failed has said so already.
      if (!c.generatorXd_door_programma_berekend)
        toon_melding(
            melding_fout, QString(), QStringLiteral("Fout bij berekenen impedantie generator."),
            QStringLiteral("De reactantie X\"d is 0: vul haar in, of laat het programma haar berekenen."),
            QStringLiteral("Error in calculating generator impedance."),
            QStringLiteral("The reactance X\"d is 0: fill it in, or let the program calculate it."),
            QStringLiteral("Fehler beim Berechnen Generatorimpedanz."),
            QStringLiteral("Die Reaktanz X\"d ist 0: geben Sie sie ein, oder lassen Sie das Programm sie "
                           "berechnen."));
      afbreken_ = true;
      zet_taakbalk_foutstatus();
      return false;
    }
  }
  do_kabelberekening(1, 0, herkomst_, a, b, a, b, c, k, enkel_kabel_route2, v, enkel_veiligheid_serie,
                     trafo_gekoppeld_enkel, afbreken_);
  if (!afbreken_) {
    voortgang(50);
    I_cap = toon_impedanties_en_tijden(c.nom_stroom, c.cosphi, c, k);
    c.nom_stroom = I_cap;
    // A long medium-voltage cable carries a charging current that may need a larger cable.
    if (c.Unet > 1000 && k.lengte > 2000.0) {
      const double doorsnede_eerst = k.parallel * doorsneden[std::clamp(k.doorsnedenr, 1, max_doorsneden)];
      do_kabelberekening(1, 0, herkomst_, a, b, a, b, c, k, enkel_kabel_route2, v, enkel_veiligheid_serie,
                         trafo_gekoppeld_enkel, afbreken_);
      const double doorsnede_na = k.parallel * doorsneden[std::clamp(k.doorsnedenr, 1, max_doorsneden)];
      if (!afbreken_ && doorsnede_na > doorsnede_eerst + 1e-9)
        rekenweergave.keuze_achtervoegsel = kies_taal_of_leeg(
            QStringLiteral("(cap.stroom)"), QStringLiteral("(cap.current)"), QStringLiteral("(kap.Strom)"));
    }
  }
  if (afbreken_) zet_taakbalk_foutstatus();
  return !afbreken_;
}

// The supply impedance up to the device for the dip at a motor start: the transformer link's, or the
// supply given by its short-circuit currents; at the weakest supply, where the dip is largest.
double Rekenrun::bepaal_aanloopdip() {
  const lijst1& c = enkel_circuit;
  const lijst5& v = enkel_veiligheid;
  if (!is_circuit_motor(v)) return 0;
  const bool gekoppeld = trafo_gekoppeld_enkel && c.keuze_kortsluitvermogen_voeding == 2;
  if (!gekoppeld && c.keuze_kortsluitvermogen_voeding != 1) return 0;
  double R = 0, X = 0, rx = 0, du = 0;
  bool rx_standaard = false, fout = false;
  bereken_voedingsimpedantie(1, 0, QString(), 0.0, 0.0, false, false, R, X, c, enkel_kabel, v, du, du, du, du, du,
                             du, du, du, du, rx_standaard, rx, false, false, true, fout);
  if (fout) return 0;
  return bereken_aanloopdip(R, X);
}

void Rekenrun::toon_resultaten() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  toon_kriterium(k);
  stap(Rekenstap::criterium);
  if (afbreken_) return;
  toon_gewicht_en_trekkracht(c, k);
  voortgang(90);
  herstel_kw_en_stroom();
  // Losses, energy, costs and CO2 follow the real load: the design current with its charging current,
  // never the over-dimensioned one.
  I_echt_ = I_cap > 0 ? toon_impedanties_en_tijden(c.nom_stroom, c.cosphi, c, k) : c.nom_stroom;
  verliezen_ = toon_stromen_en_verliezen(I_echt_, c, k, v);

  const double dip = bepaal_aanloopdip();
  c.aanloop_sp_daling_in_MCC = dip;
  toon_aanloopdaling(dip, k, v);
  const double du_aanloop = geef_kabel_totaal(c, k, enkel_kabel_route2).du_aanloop;
  if (std::fabs(dip) > 0 && dip + du_aanloop > 24.999) {
    const QString d = formatteer_waarde(dip, true, false, 0, 1);
    const QString du = formatteer_waarde(du_aanloop, true, false, 0, 1);
    toon_melding(melding_waarschuwing, QString(),
                 QStringLiteral("Let op de spanningsdaling tijdens het aanlopen. Deze is aan de hoge kant, namelijk:"),
                 "Het voedingspunt daalt " + d + "%, en over de kabel daalt de spanning met " + du + "%.",
                 QStringLiteral("Beware that the voltage decreases significantly during motorstarting, namely: "),
                 "The mains voltage decreases " + d + "%, and over the cable the voltage lowers " + du + "%.",
                 QStringLiteral("Beachten Sie das die Spannungssenkung während Motoranlauf ziemlich hoh ist, nämlich:"),
                 "Die Spannung von der Aspeisung senkt " + d + "%, und über das Kabel senkt die Spannung " + du + "%.");
  }
  voortgang(80);
  stap(Rekenstap::meer_info);
}

void Rekenrun::druk_af() {
  RapportInvoer invoer;
  invoer.I_cap = I_cap;
  invoer.P_vol = verliezen_.P_vol;
  invoer.P_verlies = verliezen_.P_verlies;
  invoer.kwh_verlies = rekenweergave.tekst_meer("E_kwh_loss");
  invoer.co2 = rekenweergave.tekst_meer("E_CO2footprint");
  invoer.keuze = rekenweergave.tekst("E_keuze");
  invoer.kosten_info = printerinfo_kosten_info();
  // The three-phase fault current at the device for the arc flash, whatever the supply is linked to.
  double R = 0, X = 0;
  bereken_kortsluitstroom_automaat(1, 0, 0.0, 0.0, R, X, enkel_circuit.nom_stroom, enkel_circuit, enkel_kabel,
                                   enkel_veiligheid, true, true, 33311, &invoer.Ik_beveiliging);
  invoer.kast_du_1 = kastbedrading_.du_bundel;
  invoer.kast_du_2 = kastbedrading_.du_los;
  invoer.kast_doorsnede_1 = kastbedrading_.samenvatting_bundel;
  invoer.kast_doorsnede_2 = kastbedrading_.samenvatting_los;
  invoer.kast_temperatuur = kastbedrading_.temperatuur;
  invoer.kast_temperatuur_eenheid = kastbedrading_.temperatuur_eenheid;
  invoer.du_schema = grafiek_gegevens.du;
  print_kabelrapport(invoer);
}

void Rekenrun::einde() {
  herstel_kw_en_stroom();
  if (afbreken_) {
    // What an aborted run had shown already goes too; the criterion stays to say what stopped it.
    const QString keuze = rekenweergave.tekst("E_keuze");
    const int niveau = rekenweergave.niveau;
    reset_resultaten_kabelu1(enkel_veiligheid);
    reset_resultaten_kabelu12();
    for (const char* veld : {"E_nul_aantal", "E_aarde_aantal", "E_afscherming"}) rekenweergave.zet(veld, QString());
    rekenweergave.zet("E_keuze", keuze);
    rekenweergave.niveau = niveau;
  }
  stop_taakbalk_voortgang(true, afbreken_);
  // An aborted run shows no result: its fields stay reset and marked stale, its buttons disabled.
  if (diensten.toon_info_alle_velden) diensten.toon_info_alle_velden(!afbreken_, 8);
  huidig_scherm = 1;
  if (afbreken_) {
    berekeningsfout = 1;
    zet_taakbalk_foutstatus();
  }
  stap(Rekenstap::einde);
  platform().zet_wachtcursor(false);
}

bool Rekenrun::voer_uit() {
  platform().zet_wachtcursor(true);
  if (voortgang_) start_taakbalk_voortgang(0, 1, 0);
  voortgang(5);
  bewaar_kw_en_stroom();
  berekening_gedaan = 1;
  if (diensten.toon_starthier) diensten.toon_starthier();
  if (diensten.zet_print_enabled) diensten.zet_print_enabled(1);
  huidig_scherm = 1;
  QStringList vermogens;
  if (!lees_motorlijst(enkel_circuit.freq, vermogens)) {
    // Without the motor list the run cannot size a motor; it stops like any other abort.
    afbreken_ = true;
    einde();
    return false;
  }
  if (diensten.toon_motorlijst) diensten.toon_motorlijst(vermogens);
  if (diensten.toon_info_alle_velden) diensten.toon_info_alle_velden(false, 7);
  reset();

  if (bereken_tot_kabel()) {
    toon_resultaten();
    const lijst5& v = enkel_veiligheid;
    const lijst2& k = enkel_kabel;
    grafiek_gegevens = {v.circuit, enkel_circuit.nom_stroom, v.zekering, voorbeveiliging.zekering,
                        k.doorsnedenr,  k.parallel,              k.du_over_kabel};
    voortgang(95);
    if (afdrukken_ && !afbreken_) druk_af();
    voortgang(100);
  }
  einde();
  return !afbreken_;
}

}  // namespace

bool do_berekening(bool /*modus*/, const QString& herkomst, bool afdrukken, bool /*zoeken*/, bool voortgang) {
  Rekenrun run(herkomst, afdrukken, voortgang);
  return run.voer_uit();
}
