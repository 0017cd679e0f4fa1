#include "report/veiligheid_instellingen.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/voedingsimpedantie.h"
#include "model/gedeelde_waarden.h"
#include "model/veiligheid_opzoeken.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/apparaatteksten.h"

namespace {

constexpr Teksten6 tripclass = {u"Trip Class", u"Trip Class", u"Trip Class",
                                u"Trip Class", u"Trip Class", u"Trip Class"};
constexpr Teksten6 tijdvertraging = {u"Tijdvertraging Tr",     u"Timeshift Tr", u"Zeitverzögerung Tr",
                                     u"Temporisation Tr",      u"Timeshift Tr", u""};
constexpr Teksten6 afschakeltijd_6in = {u"Afschakeltijd bij 6xIn",  u"Switch-off time at 6xIn",
                                        u"Auslösezeit bei 6xIn",    u"Temps de coupure à 6xIn",
                                        u"Tiempo de disparo a 6xIn", u""};
constexpr Teksten6 inverse_type = {u"Inverse type",  u"Invers type", u"Invers Typ",
                                   u"Type inverse",  u"Tipo inverso", u"Invers type"};
constexpr Teksten6 tijd_multiplier = {u"Tijd multiplier",          u"Time multiplier",
                                      u"Zeitmultiplikator",        u"Multiplicateur de temps",
                                      u"Multiplicador de tiempo",  u"Time multiplier"};
constexpr Teksten6 constante_k = {u"Constante K", u"Constant K", u"Konstante K", u"Constante K", u"Constante K"};
constexpr Teksten6 aardlek = {u"Aardlek detektie",           u"Earth leakage detection",
                              u"Fehlerstromerkennung",       u"Détection de fuite à la terre",
                              u"Detección de fuga a tierra", u"Earth leakage detection"};
constexpr Teksten6 inwendig = {u"Inwendige weerstand beveiliging",     u"Internal resistance protection device",
                               u"Innenwiderstand Schutzeinrichtung",    u"Résistance interne du dispositif",
                               u"Resistencia interna del dispositivo",  u"Internal resistance protection device"};
constexpr Teksten6 inwendig_som = {u"Inwendige weerstand beveiligingen   ∑",
                                   u"Internal resistance protection dev. ∑",
                                   u"Innenwiderstand Schutzeinrichtungen ∑",
                                   u"Résistance interne des dispositifs  ∑",
                                   u"Resistencia interna dispositivos    ∑",
                                   u"Internal resistance protection dev. ∑"};
constexpr Teksten6 samen_beveiligd = {u"Parallelkabels samen 1 beveiliging",   u"Parallel cable together 1 protection",
                                      u"Parallelkabel zusammen 1 Schutz",      u"Câbles parallèles 1 protection commune",
                                      u"Parallel cable together 1 protection", u"Parallel cable together 1 protection"};
constexpr Teksten6 samen_ja = {u"ja", u"yes", u"ja", u"oui", u"yes", u"да"};
constexpr Teksten6 samen_nee = {u"nee of aanvullende zekerheid",       u"no or additional provision",
                                u"nein oder zusätzliche Versorgung",   u"non ou supplémentaire alimentation",
                                u"no or additional provision",         u"нет или дополнительный Поставка"};
constexpr Teksten6 nul_50 = {u"Automaat bewaakt nul voor 50% (InN=50%)", u"Breaker protects neutral against 50%",
                             u"Schutzschalter überwacht N auf 50%",     u"Disjoncteur protège neutre à 50%",
                             u"Interruptor protege neutro al 50%"};
constexpr Teksten6 dc = {u"Automaat is uitgelegd voor DC",  u"Circuit breaker is made for DC",
                         u"Schutzschalter ist für DC ausgelegt", u"Disjoncteur est conçu pour DC",
                         u"Interruptor está diseñado para DC",   u"Circuit breaker is made for DC"};
constexpr Teksten6 hogere_freq = {u"Automaat is geschikt voor hogere freq", u"Circuit b. suitable for higher freq.",
                                  u"Schutzschalter für höhere Frequenz", u"Disjoncteur spécifique pour freq élevé  ",
                                  u"Interruptor apto para frecuencia alta", u"Circuit b. suitable for higher freq."};
constexpr Teksten6 max_tijd = {u"Max. tijd kortsluiting beveiliging", u"Max. short ciruit time protection",
                               u"Max. Kurzschlusszeit Schutzeinrichtung", u"Temps max. court-circuit protection",
                               u"Tiempo máx. cortocircuito protección",  u"Max. short ciruit time protection"};
constexpr Teksten6 toegestane_tijd = {u"Toegestane tijd kortsluiting", u"Allowed short ciruit time",
                                      u"Zulässige Kurzschlusszeit",    u"Durée admissible court-circuit",
                                      u"Tiempo permitido cortocircuito", u"Allowed short ciruit time"};
constexpr Teksten6 setpunt[4] = {
    {u"Elec.trip, instelpunt 1", u"Elec.trip, setpoint  1", u"Elec.trip, Einstellpunkt", u"Elec.trip, point 1",
     u"Elec.trip, setpoint  1", u"Elec.trip, setpoint  1"},
    {u"Elec.trip, instelpunt 2", u"Elec.trip, setpoint  2", u"Elec.trip, Einstellpunkt 2", u"Elec.trip, point 2",
     u"Elec.trip, setpoint  2", u"Elec.trip, setpoint  2"},
    {u"Elec.trip, instelpunt 3", u"Elec.trip, setpoint  3", u"Elec.trip, Einstellpunkt 3", u"Elec.trip, point 3",
     u"Elec.trip, setpoint  3", u"Elec.trip, setpoint  3"},
    {u"Elec.trip, instelpunt 4", u"Elec.trip, setpoint  4", u"Elec.trip, Einstellpunkt 4", u"Elec.trip, point 4",
     u"Elec.trip, setpoint  4", u"Elec.trip, setpoint  4"},
};
constexpr Teksten6 bandbreedte = {u"Elec.trip, bandbreedte +/-", u"Elec.trip, bandwidth +/-",
                                  u"Elec.trip, Bandbreite +/-",  u"Elec.trip, bande +/-",
                                  u"Elec.trip, ancho de banda +/-", u"Elec.trip, bandwidth +/-"};
constexpr Teksten6 kast_temp = {u"Binnenkant kast temperatuur",  u"Inside panel temperature",
                                u"Innere Schranktemperatur",     u"Température intérieure armoire",
                                u"Inside panel temperature",     u"Inside panel temperature"};
constexpr Teksten6 schakelkast_temp = {u"Binnenkant schakelkast temperatuur", u"Inside panel temperature",
                                       u"Innere Schaltschranktemperatur",     u"Température intérieure tableau",
                                       u"Inside panel temperature",           u"Inside panel temperature"};
constexpr Teksten6 calibratie_zekering = {u"Calibratietemperatuur zekering", u"Calibration temperature fuse",
                                          u"Kalibriertemperatur Sicherung",  u"Température d'étalonnage fusible",
                                          u"Temperatura de calibración fusible"};
constexpr Teksten6 gecompenseerd = {u"Automaat is temperatuur gecompenseerd", u"Circuit breaker is temp compensated",
                                    u"Schutzschalter ist temperaturkompensiert",
                                    u"Disjoncteur compensé en température",
                                    u"Interruptor compensado en temperatura"};
constexpr Teksten6 gecompenseerd_tot = {u"Automaat is temperatuur gecompenseerd tot",
                                        u"Circuit breaker is temp compensated upto",
                                        u"Schutzschalter temperaturkompensiert bis",
                                        u"Disjoncteur compensé en temp. jusqu'à",
                                        u"Interruptor compensado en temp. hasta"};
constexpr Teksten6 calibratie_automaat = {u"Calibratietemperatuur automaat", u"Calibration temperature circuit breaker",
                                          u"Kalibriertemperatur Schutzschalter", u"Température d'étalonnage disjoncteur",
                                          u"Temperatura de calibración interruptor"};
constexpr Teksten6 tegen_elkaar = {u"Automaten tegen elkaar gemonteerd", u"Circuit breakers mount.against each",
                                   u"Schutzschalter aneinander montiert", u"Disjoncteurs montés côte à côte",
                                   u"Interruptores montados juntos",     u"Circuit breakers mount.against each"};
constexpr Teksten6 notitie = {u"Info voor de inbedrijfsteller", u"Note for the start-up commissioner",
                              u"Info für die Inbetriebnahme",   u"Info pour la mise en service",
                              u"Note for the start-up commissioner", u"Note for the start-up commissioner"};

QString setpunt_tekst(double t, double i, bool twee_decimalen) {
  const QString stroom = twee_decimalen ? zet_decimaalteken(QString::number(i, 'f', 2)) : fw(i);
  return fw(t) + QLatin1Char(' ') + geef_sec() + QStringLiteral(", ") + stroom + QStringLiteral(" x In");
}

void print_tijdstroom(const lijst5& v) {
  if (is_soort_9(v)) print_rij(tripclass, QString::number(v.Tripclass));
  if (!is_soort_10(v) && v.Tr_timeshift > 0)
    print_rij(tijdvertraging, fw(v.Tr_timeshift, false, waarde_breedte), eenheid_sec());
  if (is_soort_9(v) && v.Tr_timeshift > 0)
    print_rij(afschakeltijd_6in, fw(v.Tr_timeshift + v.Tripclass, false, waarde_breedte), eenheid_sec());
  if (is_soort_10(v)) {
    print_rij(inverse_type, geef_inverse_curve(v.inversetimetype));
    print_rij(tijd_multiplier, fw(v.Tr_timeshift, false, waarde_breedte), QStringLiteral("x"));
  }
  if (is_soort_10_niet_99(v)) print_rij(constante_k, fw(v.inverse_k_waarde, false, waarde_breedte));
}

void print_voorwaarden(const lijst1& c, const lijst2& k, const lijst5& v) {
  if (k.parallel > 1)
    print_rij(samen_beveiligd, taaltekst(v.parallel_gezamenlijk_beveiligd ? samen_ja : samen_nee));
  const bool automaat = is_veiligheid_automaat(v);
  if (automaat && (k.nul == 2 || v.InN50prcnt)) print_rij(nul_50, geef_ja_nee(v.InN50prcnt, waarde_breedte));
  if (!c.acdc_is_ac && automaat) print_rij(dc, geef_ja_nee(v.automaat_is_DC_geschikt, waarde_breedte));
  if (c.acdc_is_ac && automaat && (c.freq < frequentie_min || c.freq > frequentie_max)) {
    const QString waarde = geef_ja_nee(v.automaat_is_n50Hz_geschikt, waarde_breedte);
    // The French label carries its own separator.
    if (taal_index == 3)
      print_rij_voorvoegsel(taaltekst(hogere_freq), waarde);
    else
      print_rij(hogere_freq, waarde);
  }
  if (v.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
    print_rij(max_tijd, fw(v.afwijkende_max_kortsluittijd_doorgebruikeringesteld, false, waarde_breedte),
              eenheid_sec());
  if (c.kortsluitingmaglangerduren)
    print_rij(toegestane_tijd, fw(c.kortsluitingmaglangerduren_tijd, false, waarde_breedte), eenheid_sec());
}

void print_elektronisch(const lijst5& v) {
  if (!is_soort_5(v)) return;
  print_rij(setpunt[0], setpunt_tekst(v.dt_t1, v.dt_i1, false));
  print_rij(setpunt[1], setpunt_tekst(v.dt_t2, v.dt_i2, false));
  print_rij(setpunt[2], setpunt_tekst(v.dt_t3, v.dt_i2, false));
  print_rij(setpunt[3], setpunt_tekst(v.dt_t4, v.dt_i4, true));
  print_rij(bandbreedte, fw(v.automaat_marge_electrtrip_release, false, waarde_breedte), QStringLiteral("%"));
}

void print_calibratie(const Teksten6& label, const lijst5& v) {
  QString waarde, eenheid;
  geef_calibratietemp_tekst(v, waarde, eenheid, waarde_breedte);
  print_rij(label, waarde, eenheid);
}

void print_temperaturen(const lijst5& v) {
  if (v.temp_panel == 99) {
    if (v.temp_panel_gecompenseerd == 0)
      print_calibratie(kast_temp, v);
    else if (v.temp_panel_gecompenseerd == 1)
      print_rij(schakelkast_temp, geef_standaard());
  } else {
    QString waarde, eenheid;
    geef_temp_panel_tekst(v, waarde, eenheid, waarde_breedte);
    print_rij(kast_temp, waarde, eenheid);
  }
  if (is_veiligheid_zekering(v)) {
    print_calibratie(calibratie_zekering, v);
  } else if (is_veiligheid_automaat(v)) {
    const bool comp = v.temp_panel_gecompenseerd == 1;
    print_rij(gecompenseerd, geef_ja_nee(comp, waarde_breedte));
    print_calibratie(comp ? gecompenseerd_tot : calibratie_automaat, v);
    print_rij(tegen_elkaar, geef_ja_nee(v.automaten_tegen_elkaar, waarde_breedte));
  }
}

bool aanwezig(const QString& n) {
  return n.size() > 1;
}

void print_notities(const lijst5& v) {
  QString n[3] = {v.note1, v.note2, v.note3};
  // Present notes move up into the first places.
  auto schuif = [&n](int i) {
    if (!aanwezig(n[i]) && aanwezig(n[i + 1])) {
      n[i] = n[i + 1];
      n[i + 1].clear();
    }
  };
  schuif(0);
  schuif(1);
  schuif(0);
  if (!aanwezig(n[0]) || !in_taal(notitie)) return;
  RapportUitvoer& u = rapport_uitvoer();
  const QString label = label_kolom(taaltekst(notitie));
  bool lang = false;
  for (const QString& t : n) lang = lang || (aanwezig(t) && t.size() > 40);
  if (!lang) {
    u.regel(rapport_kolom, label + n[0]);
    for (int i = 1; i < 3; ++i)
      if (aanwezig(n[i])) u.regel(rapport_kolom, QString(40, QLatin1Char(' ')) + n[i]);
    return;
  }
  u.regel(rapport_kolom, label);
  for (const QString& t : n)
    if (aanwezig(t)) u.regel(rapport_kolom, QStringLiteral("     ") + t);
}

}  // namespace

void print_veiligheid_instellingen(int modulenummer, int deelnummer, const QString& naam, const lijst1& circuit,
                                   const lijst2& kabel, const lijst5& veiligheid, bool regels_instellingen,
                                   bool regels_temperatuur) {
  const lijst5& v = veiligheid;
  print_tijdstroom(v);
  print_rij(aardlek, geef_ja_nee(is_aardlek_instelbaar(modulenummer, deelnummer, naam, v, true), waarde_breedte));
  if (regels_instellingen) {
    const double R = 2 * bepaal_inwendige_impedantie_beveiliging(modulenummer, deelnummer, naam, circuit, v, false);
    const bool som = v.fuse_parallel_ingesteld_door_gebruiker >= 2 || v.fuse_parallel_ivm_met_fuse_out_of_range >= 2;
    print_rij(som ? inwendig_som : inwendig, QStringLiteral("~") + fw(R * 1000.0), QStringLiteral("[mΩ]"));
  }
  print_voorwaarden(circuit, kabel, v);
  print_elektronisch(v);
  if (regels_temperatuur) print_temperaturen(v);
  print_notities(v);
}
