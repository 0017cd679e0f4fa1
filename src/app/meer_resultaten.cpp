#include "app/meer_resultaten.h"

#include <array>
#include <cmath>

#include "app/kabelu1_invoer.h"
#include "app/rekenweergave.h"
#include "common/getallen.h"
#include "common/registercatalogus.h"
#include "common/tekstbestand.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "dialogs/tools/eco_berekening.h"
#include "dialogs/tools/kabelprijsinfo.h"
#include "engine/impedantie.h"
#include "helpers/kabelgewicht.h"
#include "helpers/kabeltotaal.h"
#include "helpers/motorstart.h"
#include "helpers/omrekeningen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/predicaten.h"

namespace {
constexpr double twee_pi = 6.28318530718;

// F(x; e, r, b) of the results table: the display formatter with free width.
QString F(double x, bool exponent, bool afronden, int spaties = 1) {
  return formatteer_waarde(x, exponent, afronden, 0, spaties);
}
// G(x; b): exponent form allowed, rounded.
QString G(double x, int spaties = 1) {
  return formatteer_waarde(x, true, true, 0, spaties);
}

Rekenweergave& w() {
  return rekenweergave;
}
}  // namespace

double energiekosten_jaren = 0;

void reset_resultaten_kabelu12() {
  static const char* const velden[] = {
      "E_resultaat_stroom_in", "E_resultaat_stroom_ia", "E_resultaat_stroom_iz", "E_resultaat_stroom_izb",
      "E_resultaat_stroom_Ik_min", "E_resultaat_stroom_ik_max", "E_resultaat_du_kabel",
      "E_resultaat_du_kabel_aanloop", "E_resultaat_du_kabel_kortsluiting", "E_legfactor_grondweerstand",
      "E_legfactor_gronddiepte", "E_legfactor_omgevingstemp", "E_legfactor_kabelsnaastelkaar",
      "E_aanloop_spanningsdaling_voedingspunt", "E_kortsluiting_spanningsdaling_voedingspunt", "E_In", "E_du",
      "E_W_loss", "E_kwh_loss", "E_CO2footprint", "E_f_loss", "E_f_loss_years", "E_resultaat_netto_prijs",
      "E_resultaat_montage_tijd", "E_resultaat_prijs_plus_montage", "E_kabelgewicht",
      "E_kabelgewicht_incl_isolatie", "E_trekkracht", "E_R", "E_C", "E_L", "E_RC", "E_ZC50", "E_ZL50", "E_I50",
      "E_ZC1000", "E_ZL1000", "E_I1000", "E_ZC1000000", "E_ZL1000000", "E_I1000000", "E_adertemp",
      "E_Stroom_door_de_nul", "E_Spanning_op_de_nul", "L_rc", "E_kW", "E_kVA", "E_Stroom", "E_cosinus"};
  for (const char* veld : velden) w().zet_meer(veld, reset_tekst);
  energiekosten_jaren = 0;
}

void toon_belasting_meer(lijst1& c, const lijst5& v) {
  const bool omvormer = is_circuit_freqomv(v);
  const double fo_cos = v.freqomv.fo_arbeidsfactor;
  w().zet_meer("E_kW", F(bereken_kW(c, 3456), true, false));
  w().zet_meer("E_kVA", F(bereken_kVA(c, 3457) / 1000, true, false));
  const double I = omvormer && fo_cos > 0.0001 ? c.nom_stroom * c.cosphi / fo_cos : c.nom_stroom;
  w().zet_meer("E_Stroom", F(I, true, false));
  w().zet_meer("E_cosinus", !c.acdc_is_ac ? reset_tekst : F(omvormer ? fo_cos : c.cosphi, true, false));
}

void toon_gewicht_en_trekkracht(const lijst1& c, const lijst2& k) {
  w().zet_meer("E_trekkracht", F(bereken_trekkracht(1, 0, QString(), c, k, 4577), true, true));
  w().zet_meer("E_kabelgewicht", F(bereken_kabelgewicht(1, 0, QString(), c, k, false), true, true));
  w().zet_meer("E_kabelgewicht_incl_isolatie", F(bereken_kabelgewicht(1, 0, QString(), c, k, true), true, true));
  for (const char* l : {"L_kabelgewicht2", "L_kabelgewicht_incl_isolatie2", "L_trekkracht2"})
    w().zet_meer(l, QStringLiteral("kg"));
}

double toon_impedanties_en_tijden(double I, double cosphi, lijst1 c, lijst2 k) {
  const bool ac = c.acdc_is_ac;
  w().zet_meer("Label337", kies_taal_of_leeg(QStringLiteral("Stromen berekend bij een voedingsspanning van "),
                                             QStringLiteral("Currents calculated at a supplyvoltage of "),
                                             QStringLiteral("Ströme berechnet bei einer Einspeisungsspannung von ")) +
                               QString::number(c.Unet) + (ac ? QStringLiteral(" [VAC]") : QStringLiteral(" [VDC]")));
  if (k.doorsnedenr < 1 || I < 0.0001) return I;

  // Inductance and capacitance of the route (all parallel cables), from the engine's impedance at the
  // mains frequency without the harmonics' share; a DC cable is looked at as at 50 Hz.
  const double f = ac && c.freq >= 1 ? c.freq : 50.0;
  lijst1 c_ac = c;
  c_ac.acdc_is_ac = true;
  c_ac.freq = static_cast<int>(f);
  lijst2 k_zuiver = k;
  k_zuiver.harmonischen = 0;
  // A second route adds its own inductance and capacitance (its length, its own temperature).
  double L = 0, C = 0;
  auto route = [&](const lijst2& r, int foutnr) {
    lijst2 r_zuiver = r;
    r_zuiver.harmonischen = 0;
    r_zuiver.doorsnedenr = k.doorsnedenr;
    double R_route = 0, X = 0, Xc = 0, Pd = 0;
    bool fout = false;
    bereken_kabelimpedantie(1, 0, QString(), rol_fase, k.doorsnedenr, std::max(1, k.parallel), r.lengte,
                            r.kbl_adertemp, R_route, X, Xc, Pd, r_zuiver, c_ac, foutnr, fout);
    L += X / (twee_pi * f);
    C += Xc > 1e-30 ? 1.0 / (twee_pi * f * Xc) : 0.0;
  };
  route(k, 97768);
  const bool twee = k.dubbele_legwijze;
  if (twee) route(enkel_kabel_route2, 97769);
  const double R = k.kbl_R;
  const double Rn = k.kbl_Rnul;
  const double R_totaal = R + (twee ? enkel_kabel_route2.kbl_R : 0.0);

  const bool milli = R < 0.999;
  const double schaal_R = milli ? 1000.0 : 1.0;
  QString r_tekst = G(R * schaal_R);
  QString eenheid = milli ? QStringLiteral("[mΩ]") : QStringLiteral("[Ω]");
  if (k.dubbele_legwijze) {
    r_tekst += QStringLiteral("/") + G(enkel_kabel_route2.kbl_R * schaal_R, 0);
    eenheid += kies_taal_of_leeg(QStringLiteral(" (1e/2de route)"), QStringLiteral(" (1e/2d route)"),
                                 QStringLiteral(" (1e/2t Route)"));
  } else if (Rn > 0.00001) {
    r_tekst += QStringLiteral("/") + G(Rn * schaal_R, 0);
    eenheid += kies_taal_of_leeg(QStringLiteral(" (fase/nul)"), QStringLiteral(" (phase/null)"),
                                 QStringLiteral(" (Phase/Null)"));
  }
  w().zet_meer("E_R", r_tekst);
  w().zet_meer("Label51", eenheid);

  // Reactances at the mains frequency, 1 kHz and 1 MHz [mOhm inductive, kOhm capacitive] and the
  // charging currents U0 / Xc [mA, A, kA].
  const double U0 = c.fasen_is_3 ? c.Unet / wortel_drie : c.Unet;
  struct Frequentie {
    double hz;
    const char *ZL, *ZC, *I;
    double schaal_I;
  };
  const Frequentie frequenties[] = {{f, "E_ZL50", "E_ZC50", "E_I50", 1000.0},
                                    {1000.0, "E_ZL1000", "E_ZC1000", "E_I1000", 1.0},
                                    {1e6, "E_ZL1000000", "E_ZC1000000", "E_I1000000", 0.001}};
  double Ic_net = 0;
  for (const Frequentie& fr : frequenties) {
    const double XL = twee_pi * fr.hz * L;
    const double XC = C > 0 ? 1.0 / (twee_pi * fr.hz * C) : 1e38;
    const double Ic = U0 / XC;
    if (&fr == &frequenties[0]) Ic_net = Ic;
    w().zet_meer(fr.ZL, G(XL * 1000));
    w().zet_meer(fr.ZC, G(XC / 1000));
    w().zet_meer(fr.I, G(Ic * fr.schaal_I));
  }
  w().zet_meer("L_freq50", QString::number(f) + QStringLiteral(" Hz"));
  w().zet_meer("E_L", G(L * 1e6));
  w().zet_meer("E_C", G(C * 1e9));

  const double T = R_totaal * C;
  w().zet_meer("E_RC", G(T * 1e9));
  QString rc;
  if (T < 1e-7)
    rc = G(T * 1e9) + QStringLiteral(" [nsec]");
  else if (T < 0.0001)
    rc = G(T * 1e6) + QStringLiteral(" [usec]");
  else if (T < 0.1)
    rc = G(T * 1000) + QStringLiteral(" [msec]");
  else
    rc = G(T, 0) + QStringLiteral(" [sec]");
  w().zet_meer("L_rc", QStringLiteral("T= ") + rc);
  // Temperatures and money as computed: rounding to tens would show 40 °C for 36 °C.
  // Each route at its own temperature, route 1's first, as the resistance above and the report show them.
  QString adertemp = F(k.kbl_adertemp, false, false);
  if (twee) adertemp += QStringLiteral("/") + F(enkel_kabel_route2.kbl_adertemp, false, false, 0);
  w().zet_meer("E_adertemp", adertemp);

  if (!ac) return I;
  return tel_laadstroom_op(I, cosphi, Ic_net);
}

Kabelverliezen toon_stromen_en_verliezen(double I, lijst1& c, const lijst2& k, const lijst5& v) {
  w().zet_meer("E_resultaat_stroom_in", F(c.nom_stroom, true, false));
  w().zet_meer("E_In", F(c.nom_stroom, true, false));
  if (is_circuit_motor(v)) {
    const double In = c.nom_stroom > 0.0001 ? c.nom_stroom : 1.0;
    const double verhouding = bereken_aanloopstroom(4043, v, c) / In;
    w().zet_meer("Label042", kies_taal(QStringLiteral("Startstroom (x "), QStringLiteral("Startingcurrent (x "),
                                       QStringLiteral("Startstrom (x ")) +
                                 zet_decimaalteken(QStringLiteral("%1").arg(verhouding, 4, 'f', 1)) +
                                 QStringLiteral(" Ib)"));
    w().zet_meer("E_resultaat_stroom_ia", F(bereken_aanloopstroom(4044, v, c), true, false));
  } else {
    w().zet_meer("Label042", kies_taal(QStringLiteral("Start stroom "), QStringLiteral("Starting current "),
                                       QStringLiteral("Startstrom ")));
    for (const char* veld :
         {"E_resultaat_stroom_ia", "E_aanloop_spanningsdaling_voedingspunt", "E_resultaat_du_kabel_aanloop"})
      w().zet_meer(veld, QStringLiteral("    -"));
  }
  // A cable of two routes carries what its weaker route carries, as the sizing and the report take it:
  // that route's Iz with the factors that gave it.
  const lijst2& r2 = enkel_kabel_route2;
  const double Iz2 = r2.iz_kabel_tabelA52_config_en_legfaktoren;
  const lijst2& iz_route =
      k.dubbele_legwijze && Iz2 > 0.001 && Iz2 < k.iz_kabel_tabelA52_config_en_legfaktoren ? r2 : k;
  // Parallel cables: one cable's Iz after their count, as the report prints it, not read as the set's.
  const QString aantal = k.parallel > 1 ? QStringLiteral(" %1 x").arg(k.parallel) : QString();
  w().zet_meer("E_resultaat_stroom_izb", aantal + F(iz_route.iz_kabel_tabelA52_legfactoren, true, false));
  w().zet_meer("E_resultaat_stroom_iz",
               aantal + F(iz_route.iz_kabel_tabelA52_config_en_legfaktoren, true, false));
  auto kortsluitstroom = [&c](const char* eenheid, const char* veld, double stroom) {
    const bool kA = stroom >= 99.9;
    QString tekst = F(kA ? stroom / 1000 : stroom, true, false);
    if (c.doeGeenKortsluitberekening) tekst = QStringLiteral("'") + tekst + QStringLiteral("'");
    w().zet_meer(eenheid, kA ? QStringLiteral("kA") : QStringLiteral("A"));
    w().zet_meer(veld, tekst);
  };
  kortsluitstroom("L_Ik_min3", "E_resultaat_stroom_Ik_min", c.kortsluitstroom_min);
  kortsluitstroom("L_Ik_max3", "E_resultaat_stroom_ik_max", c.kortsluitstroom_max);
  w().zet_meer("E_resultaat_du_kabel", F(k.du_over_kabel, true, false));
  w().zet_meer("E_du", F(k.du_over_kabel, true, false));
  const KabelTotaal totaal = geef_kabel_totaal(c, k, enkel_kabel_route2);
  w().zet_meer("E_resultaat_du_kabel_kortsluiting", F(totaal.du_kortsluiting, true, false));
  w().zet_meer("E_legfactor_grondweerstand", F(iz_route.f_grondweerstand, true, false));
  w().zet_meer("E_legfactor_gronddiepte", F(iz_route.f_gronddiepte, true, false));
  w().zet_meer("E_legfactor_omgevingstemp", F(iz_route.f_omgevingstemp, true, false));
  w().zet_meer("E_legfactor_kabelsnaastelkaar", F(iz_route.f_naastelkaar, true, false));
  w().zet_meer("E_Stroom_door_de_nul", F(k.Stroom_door_de_nul, true, false));
  w().zet_meer("E_Spanning_op_de_nul", F(k.Spanning_op_de_nul, true, false));
  toon_impedanties_en_tijden(c.nom_stroom, c.cosphi, c, k);

  // The losses of the cable at its operating temperature: I² R per conductor that carries the current.
  // Each route at its own temperature.
  double R = 0, R_nul = 0;
  // The neutral of a three-phase cable carries the unbalance and three times each phase's third
  // harmonic (IEC 60364-5-52 Annex E); a reduced neutral of a single-phase circuit carries the whole
  // current back, as the drop takes it. Each at its own size.
  const bool nul_driefase = c.fasen_is_3 && c.acdc_is_ac && k.nul >= 1 && k.Stroom_door_de_nul > 0.0001;
  const bool nul_enkelfase = !c.fasen_is_3 && k.nul > 1;
  auto route_R = [&](const lijst2& r, int foutnr) {
    double R_route = 0, X = 0, Xc = 0, Pd = 0;
    bool fout = false;
    bereken_kabelimpedantie(1, 0, QString(), rol_fase, k.doorsnedenr, std::max(1, k.parallel), r.lengte,
                            r.kbl_adertemp, R_route, X, Xc, Pd, r, c, foutnr, fout);
    R += R_route;
    if (!nul_driefase && !nul_enkelfase) return;
    // A 16/25 mm² neutral shared by parallel cables is one conductor carrying the whole neutral current.
    const int n_nul = std::max(1, parallel_geleiders(k.nul, k.parallel));
    bereken_kabelimpedantie(1, 0, QString(), rol_nul, k.doorsnedenr, n_nul, r.lengte, r.kbl_adertemp, R_route,
                            X, Xc, Pd, r, c, foutnr + 10, fout);
    R_nul += R_route;
  };
  route_R(k, 97767);
  if (k.dubbele_legwijze) {
    lijst2 r2 = enkel_kabel_route2;
    r2.doorsnedenr = k.doorsnedenr;
    r2.parallel = k.parallel;
    route_R(r2, 97770);
  }
  const double fasen = c.fasen_is_3 ? 3.0 : nul_enkelfase ? 1.0 : 2.0;
  const double belasting = c.werkelijke_werktuig_belasting / 100;
  // The neutral current follows the load, both its parts.
  const double I_nul = nul_driefase ? k.Stroom_door_de_nul : nul_enkelfase ? I : 0.0;
  auto verlies = [&](double f) { return std::pow(f * I, 2) * R * fasen + std::pow(f * I_nul, 2) * R_nul; };
  Kabelverliezen v_uit;
  v_uit.P_verlies = verlies(belasting);
  v_uit.P_vol = verlies(1.0);
  const double P = v_uit.P_verlies;
  const double kosten_per_jaar = P * c.bedrijfs_uren * kwh_tarief / 1000;
  w().zet_meer("E_W_loss", F(P, false, true));
  w().zet_meer("E_kwh_loss", F(P / 1000 * c.bedrijfs_uren, false, true));
  w().zet_meer("E_f_loss", F(kosten_per_jaar, false, false));
  energiekosten_jaren = kosten_per_jaar * c.bedrijfs_uren_jaren;
  w().zet_meer("E_f_loss_years", F(energiekosten_jaren, false, false));
  w().zet_meer("E_CO2footprint", F(P / 1000 * c.bedrijfs_uren * co2_kg_per_kwh / 1000, false, false));
  w().zet_meer("E_resultaat_netto_prijs", F(k.netto_prijs, false, false));
  w().zet_meer("E_resultaat_montage_tijd", F(k.montage_tijd, false, true));
  w().zet_meer("E_resultaat_prijs_plus_montage",
               F(k.netto_prijs + k.montage_tijd * prijsmontageuur, false, false));
  return v_uit;
}

void toon_aanloopdaling(double dip, const lijst2& k, const lijst5& v) {
  if (!is_circuit_motor(v)) return;
  w().zet_meer("E_aanloop_spanningsdaling_voedingspunt",
               std::fabs(dip) > 0 ? F(dip, true, false) : QStringLiteral(" ") + geef_nvt());
  w().zet_meer("E_resultaat_du_kabel_aanloop",
               F(geef_kabel_totaal(enkel_circuit, k, enkel_kabel_route2).du_aanloop, true, false));
}

// --- Economic inputs ---------------------------------------------------------------------------------

namespace {
struct EconomischeInvoer {
  const char* control;
  double* reeel;  // the value, or null for the integer price correction
  int breedte;
  const char* nul_tekst;
  // The hours, load and years are the economic sizing's too: its own bounds and messages apply.
  QString (*wijzig)(const QString&);
  // A price: the settings' name, whose range it must keep, and its name in the message (nl, en, de).
  const char* instelling;
  std::array<const char*, 3> naam;
};

const std::array<EconomischeInvoer, 6>& economische_invoer() {
  static const std::array<EconomischeInvoer, 6> invoer = {{
      {"E_prijs_per_kwh", &kwh_tarief, 7, "0.00", nullptr, "kwh_tarief",
       {"kWh-tarief", "kWh rate", "kWh-Tarif"}},
      {"E_running_hours", &enkel_circuit.bedrijfs_uren, 5, "0", E_running_hoursChange, nullptr, {}},
      {"E_aantaljaren", &enkel_circuit.bedrijfs_uren_jaren, 5, "0", E_aantaljarenChange, nullptr, {}},
      {"E_prijsmontageuur", &prijsmontageuur, 5, "0", nullptr, "prijsmontageuur",
       {"uurtarief montage", "hourly rate of mounting", "Stundensatz Montage"}},
      {"E_kabelprijscorrectie", nullptr, 5, "0", nullptr, "prijskorting", {"korting", "discount", "Rabatt"}},
      {"E_true_consumption", &enkel_circuit.werkelijke_werktuig_belasting, 5, "0", E_true_consumptionChange,
       nullptr, {}},
  }};
  return invoer;
}

const EconomischeInvoer* zoek_invoer(const QString& control) {
  for (const EconomischeInvoer& e : economische_invoer())
    if (control == QLatin1String(e.control)) return &e;
  return nullptr;
}
}  // namespace

QString geef_economische_invoer(const QString& control) {
  const EconomischeInvoer* e = zoek_invoer(control);
  if (!e) return QString();
  // Hours and years read better without the exponent form the formatter gives from 3000 up.
  if (!e->reeel) return formatteer_geheel_getal(prijskorting, e->breedte, 0);
  return formatteer_waarde(*e->reeel, false, false, e->breedte, 0);
}

QString zet_economische_invoer(const QString& control, const QString& tekst) {
  const EconomischeInvoer* e = zoek_invoer(control);
  if (!e) return QString();
  if (e->wijzig) return e->wijzig(tekst);
  bool gelukt = false;
  double reeel = 0;
  int geheel = 0;
  if (e->reeel)
    gelukt = lees_invoer_reeel(tekst, reeel);
  else
    gelukt = lees_invoer_geheel(tekst, geheel);
  // A negative price made the losses a gain and a discount above 100 % a negative cable price: a price the
  // settings would not keep stays as it was, as on the cable price form.
  const QString waarde_tekst = e->reeel ? formatteer_real(reeel) : QString::number(geheel);
  if (gelukt && !is_geldige_registerwaarde(QLatin1String(e->instelling), waarde_tekst)) {
    std::array<QStringList, 3> namen;
    for (size_t t = 0; t < namen.size(); ++t) namen[t] << QString::fromUtf8(e->naam[t]);
    meld_prijzen_niet_overgenomen(namen);
    return geef_economische_invoer(control).trimmed();
  }
  if (e->reeel)
    *e->reeel = gelukt ? reeel : 0.0;
  else
    prijskorting = gelukt ? geheel : 0;
  return gelukt ? QString() : QString::fromLatin1(e->nul_tekst);
}
