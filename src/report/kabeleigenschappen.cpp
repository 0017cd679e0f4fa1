#include "report/kabeleigenschappen.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/kortsluitlus.h"
#include "engine/kortsluitvastheid.h"
#include "helpers/brandklassen.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/kabelgewicht.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/predicaten.h"
#include "report/kabelsectie.h"
#include "report/kabeltemperaturen.h"
#include "report/rapport_materiaal.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

namespace {

constexpr double pi = 3.14159265359;

constexpr Teksten6 cpr = {u"CPR:", u"CPR:", u"CPR:", u"CPR:", u"CPR:"};
constexpr Teksten6 brandklasse_afgeleid = {
    u"  Brand- en rookklasse (CPR, EN50575)", u"  Fire and smoke class (CPR, EN50575)",
    u"  Brand- und Rauchklasse (CPR, EN50575)", u"  Classe feu et fumée (CPR, EN50575)",
    u"  Clase fuego y humo (CPR, EN50575)"};
constexpr Teksten6 halogeenvrij = {u"  Kabel is halogeenvrij (geen CPR eis)", u"  Cable is halogen-free (no CPR)",
                                   u"  Kabel ist halogenfrei (kein CPR)", u"  Le câble est sans halogène",
                                   u"  El cable está libre de halógenos"};
constexpr Teksten6 brandklasse_vast = {u"Brand- en rookklasse (CPR, EN50575)",
                                       u"Fire and smoke class (CPR, EN50575)",
                                       u"Brand- und Rauchklasse (CPR, EN50575)",
                                       u"Classe feu et fumée (CPR, EN50575)", u"Clase fuego y humo (CPR, EN50575)"};
constexpr Teksten6 milliken = {u"Milliken compensatie factor", u"Milliken compensation factor",
                               u"Milliken Kompensationsfaktor", u"Facteur de compensation Milliken",
                               u"Factor de compensación Milliken"};
constexpr Teksten6 milliken_nvt = {u"Milliken niet van toepassing", u"Milliken not applicable",
                                   u"Milliken nicht anwendbar", u"Milliken non applicable",
                                   u"Milliken no aplicable"};
constexpr Teksten6 draaddiameter = {u"Draaddiameter (tbv de adereindhuls)", u"Core diameter (for wire ferrule)",
                                    u"Aderdurchmesser (für Aderendhülse)", u"Diamètre du conducteur (embout)",
                                    u"Diámetro del conductor (puntera)", u"Диаметр жилы (для наконечника)"};
constexpr Teksten6 buitendiameter = {u"Kabelbuitendiameter (benadering)", u"Cable outer diameter (approximation)",
                                     u"Kabelaußendurchmesser (Näherung)", u"Diamètre extérieur du câble (approx.)",
                                     u"Diámetro exterior del cable (aprox.)", u"Наружный диаметр кабеля (прибл.)"};
constexpr Teksten6 gewicht = {u"Kabelgewicht (benadering)",      u"Cable weight (approximation)",
                              u"Kabelgewicht (Näherung)",        u"Poids du câble (approximation)",
                              u"Peso del cable (aproximación)", u"Масса кабеля (прибл.)"};
constexpr Teksten6 stroom_max = {u"Stroom max. toegestaan (Iz)", u"Current max. allowed (Iz)",
                                 u"Strom max. zulässig (Iz)",    u"Courant max. admissible (Iz)",
                                 u"Corriente máx. admisible (Iz)", u"Максимально допустимый ток (Iz)"};
constexpr Teksten6 ingestelde_temp = {u"Ingestelde max. aanraak temperatuur", u"Adjusted max. touch temperature",
                                      u"Eingestellte max. Berührungstemperatur",
                                      u"Température de contact max. réglée",
                                      u"Temperatura de contacto máx. ajustada",
                                      u"Установленная макс. температура касания"};
constexpr Teksten6 max_bedrijfstemp = {u"Max. bedrijfstemp. van dit kabeltype", u"Max. operating temp. of cable type",
                                       u"Max. Betriebstemp. dieses Kabeltyps", u"Temp. service max. du type de câble",
                                       u"Temp. máx. servicio del tipo de cable", u"Макс. рабочая темп. типа кабеля"};
constexpr Teksten6 uur = {u" uur)", u" h)", u" St)", u" H)", u" hora)", u" час)"};
constexpr Teksten6 supergeleidend = {u"Supergeleidend", u"Super conducting", u"Supraleitend",
                                     u"Supraconducteur", u"Superconductor", u"Сверхпроводящий"};
constexpr Teksten6 ja_woord = {u"ja", u"yes", u"ja", u"oui", u"sí", u"да"};
constexpr Teksten6 spanning_nul = {u"Spanning op de nul, einde kabel",      u"Voltage on the neutral, end of cable",
                                   u"Spannung am Neutralleiter, Kabelende", u"Voltage on the neutral, end of cable",
                                   u"Tensión en el neutro, final del cable", u"Voltage on the neutral, end of cable"};
constexpr Teksten6 minimum_doorsnede = {u"Ingestelde minimum doorsnede",     u"Adjusted minimum cross section",
                                        u"Eingestellter Mindestquerschnitt", u"Section minimale réglée",
                                        u"Sección mínima ajustada",          u"Установленное мин. сечение"};
constexpr Teksten6 maximum_doorsnede = {u"Ingestelde maximum doorsnede",     u"Adjusted maximum cross section",
                                        u"Eingestellter Höchstquerschnitt",  u"Section maximale réglée",
                                        u"Sección máxima ajustada",          u"Установленное макс. сечение"};
constexpr Teksten6 continu_max = {u"Gecorrigeerd voor continue max. belasting",
                                  u"Corrected for continuous maximum load",
                                  u"Korrigiert für kontinuierl. Maximallast",
                                  u"Corrigé pour charge maximale continue",
                                  u"Corregido para carga máxima continua",
                                  u"Скорректировано на длит. макс. нагрузку"};
constexpr Teksten6 continu_norm = {u"   (norm 70%)",  u"   (BS 7671 70%)", u"   (Norm 70%)",
                                   u"   (Norme 70%)", u"   (Norma 70%)",   u""};
constexpr Teksten6 schepen = {u"Kabel geschikt voor op schepen", u"Cable suitable for on ships",
                              u"Kabel geeignet für Schiffe", u"Câble adapté aux navires", u"Cable apto para barcos"};
constexpr Teksten6 contactweerstand = {u"Contactweerstand aansluiting 1 kant", u"Contact resistance connection 1 side",
                                       u"Kontaktwiderstand Anschluss 1 Seite", u"Résistance contact connexion 1 côté",
                                       u"Resistencia contacto conexión 1 lado", u"Контактное сопротивление 1 стороны"};
constexpr Teksten6 geselecteerd = {u"De doorsnede is geselecteerd op basis van", u"The cross section was selected based on",
                                   u"Der Querschnitt wurde ausgewählt nach", u"La section a été choisie selon",
                                   u"La sección se seleccionó según"};
constexpr Teksten6 percentage = {u"Percentage voor de selectie is", u"Percentage for selection is",
                                 u"Prozentsatz für die Auswahl ist", u"Pourcentage pour la sélection est",
                                 u"Porcentaje para la selección es"};
constexpr Teksten6 k_faktor = {u"K faktor van de kabel", u"K factor of the cable", u"K-Faktor des Kabels",
                               u"Facteur K du câble",    u"Factor K del cable",    u"Fattore K del cavo"};
constexpr Teksten6 thermisch = {u"Kortsluitvastheid thermisch (art 434.5.2)",
                                u"Short circuit strength thermal (434.5.2)",
                                u"Kurzschlussfestigkeit thermisch (434.5.2)",
                                u"Tenue court-circuit thermique (434.5.2)",
                                u"Resist. cortocircuito térmica (434.5.2)",
                                u"Resistenza al cortocircuito termico"};
constexpr Teksten6 doorgelaten = {u"Doorgelaten energie I²t bij 0,01 sec", u"Throughput energy I²t at 0.01 sec",
                                  u"Durchlassenergie I²t bei 0,01 Sek",   u"Énergie traversante I²t à 0,01 sec",
                                  u"Energía pasante I²t a 0,01 seg",       u"Energia passante I²t a 0,01 sec"};
constexpr Teksten6 dynamisch = {u"Kortsluitvastheid dynamisch 1 sec",     u"Short-circuit resistance dynamic 1 sec",
                                u"Kurzschlussfestigkeit dynamisch 1 Sek", u"Tenue dynamique court-circuit 1 sec",
                                u"Resistencia dinámica cortocirc. 1 seg", u"Resistenza cortocircuito dinamico 1 sec"};
constexpr Teksten6 iec60228 = {u"Kabel voldoet aan de IEC 60228", u"Cable complies with IEC 60228",
                               u"Kabel entspricht IEC 60228",    u"Câble conforme à la CEI 60228",
                               u"Cable cumple con IEC 60228"};
constexpr Teksten6 beperkt_voor = {u"Berekening is beperkt tot de ", u"Calculation is limited to the ",
                                   u"Berechnung ist beschränkt auf ", u"Le calcul est limité à ",
                                   u"El cálculo está limitado a ", u"Расчет ограничен "};
constexpr Teksten6 beperkt_na = {u" :  ", u":  ", u":  ", u"       :  ", u"   :  ", u"             :  "};
constexpr Teksten6 verlichting = {u"- de installatie betreft verlichting", u"- the connected installation is lighting",
                                  u"- die Anlage ist eine Beleuchtung", u"- l'installation est un éclairage",
                                  u"- la instalación es de alumbrado"};

QString doorsnede_naam(int nr) {
  return is_geldig_doorsnedenr(nr) ? zet_decimaalteken(doorsnede_namen[nr]) : QStringLiteral("?");
}

void print_brandklasse(const KabelSectie& s) {
  const lijst210& b = s.kabel.brandklassen;
  if (!b.printen) return;
  if (b.is_vast_ingesteld != 0) {
    print_rij(brandklasse_vast, r19(b.ingestelde_klasse));
    return;
  }
  if (in_taal(cpr)) rapport_uitvoer().regel(rapport_kolom, taaltekst(cpr));
  print_rij(brandklasse_afgeleid, r19(bepaal_brandklasse_land(b, taal_index)));
  print_rij(halogeenvrij, geef_ja_nee(b.halogeenvrij, waarde_breedte));
}

void print_fysisch(KabelSectie& s) {
  const lijst2& k = s.kabel;
  const int type = k.kabeltype_volgnr;
  if (k.supergeleidend.is_supergeleidend || !s.doorsnede_regels) {
    if (k.supergeleidend.is_supergeleidend) print_rij(supergeleidend, r19(taaltekst(ja_woord)));
    return;
  }
  // The dimensions are worked out for the metric series; a gauge system still prints the capacity and the
  // temperatures the run sized it on, as the screen shows them.
  if (k.is_awg == 0) {
    const double S = doorsneden[k.doorsnedenr];
    const double d = rond_af_even(10.0 * std::sqrt(4.0 * S / pi)) / 10.0;
    print_rij(draaddiameter, fw(d, false, waarde_breedte), QStringLiteral("[mm]"));
    if (!s.doorsnede_fout)
      print_rij(buitendiameter,
                fw(bereken_buitendiameter(s.modulenummer, s.deelnummer, s.naam, k, s.circuit), false,
                   waarde_breedte),
                QStringLiteral("[mm]"));
    const double w = bereken_kabelgewicht(s.modulenummer, s.deelnummer, s.naam, s.circuit, k, true);
    if (w < 1.5)
      print_rij(gewicht, fw(w * 1000.0, false, waarde_breedte), QStringLiteral("[g/m]"));
    else
      print_rij(gewicht, formatteer_waarde(w, true, true, waarde_breedte), QStringLiteral("[kg/m]"));
  }
  if (k.iz_kabel_tabelA52_legfactoren > 0.001) {
    // A cable of two routes carries what its weaker route carries, the route the sizing held it to.
    double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    const double Iz2 = s.kabel2.iz_kabel_tabelA52_config_en_legfaktoren;
    if (k.dubbele_legwijze && Iz2 > 0.001) Iz = std::min(Iz, Iz2);
    QString v = formatteer_waarde(Iz, true);
    if (k.parallel > 1) v = QString::number(k.parallel) + QStringLiteral(" x ") + v;
    print_rij(stroom_max, r19(v), QStringLiteral("[A]"));
  }
  if (!k.dubbele_legwijze) print_kabel_temperaturen(s, k);
  if (!is_geldig_kabeltype_volgnr(type)) return;
  const int T_type = kabeltypen.kabelmaxbedrijfstemp[type];
  if (k.temp_core_maxbedrijfstemp != T_type) {
    const double T = temperatuur_rapport(k.temp_core_maxbedrijfstemp);
    print_rij(ingestelde_temp, r19(QString::number(std::lround(T))), temperatuur_eenheid());
  }
  print_rij(max_bedrijfstemp, fw(temperatuur_rapport(T_type), false, waarde_breedte),
            temperatuur_eenheid() + QStringLiteral(" (") + QString::number(k.ageing.uren_maxbedrijfstemp_20000h) +
                taaltekst(uur));
}

void print_grenzen(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  if (k.Spanning_op_de_nul > 0.01)
    print_rij(spanning_nul, fw(k.Spanning_op_de_nul, false, waarde_breedte), QStringLiteral("[V]"));
  const QString eenheid = QStringLiteral("[") + eenheid_doorsnede + QLatin1Char(']');
  print_rij(minimum_doorsnede, r19(doorsnede_naam(k.doorsnedemin_gekozen)), eenheid);
  print_rij(maximum_doorsnede, r19(doorsnede_naam(k.doorsnedemax_gekozen)), eenheid);
  print_rij(continu_max, geef_ja_nee(k.kontinuebelasting_enmaximaal >= 1, waarde_breedte) + taaltekst(continu_norm));
  if (is_geldig_kabeltype_volgnr(k.kabeltype_volgnr) && kabeltypen.toepassing[k.kabeltype_volgnr] == 60)
    print_rij(schepen, geef_ja_nee(true, waarde_breedte));
}

void print_selectie(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  print_rij(contactweerstand,
            r19(QStringLiteral("~") + fw(1000.0 * geef_contactweerstand(s.modulenummer, s.deelnummer, s.naam, k))),
            QStringLiteral("[mΩ]"));
  const lijst202& g = k.kriteriumgrens;
  print_rij(geselecteerd, r19(g.s_keuze));
  const int p = g.i_keuze == 1   ? g.thermisch_niveau
                : g.i_keuze == 2 ? g.kortsluitlengte_niveau
                : g.i_keuze == 3 ? g.spanningsverlies_niveau
                                 : 0;
  print_rij(percentage, formatteer_geheel_getal(p, waarde_breedte), QStringLiteral("%"));
}

struct Kortsluitvastheid {
  QString k, K2S2, kA1sec;
};

// The k of the short-circuit section (Table 43A, or the type's own where the table does not hold) on
// the smallest of the phase, protective and neutral conductors, as the run sets the rows out; the run's
// texts where the report has no k of its own. Where the screen or armour is the protective conductor (no
// protective core, not TT) it carries the earth fault with its own k (IEC 60364-5-54 Table A.54.5), as the
// withstand check takes it, and counts when it takes less.
Kortsluitvastheid geef_kortsluitvastheid(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  Kortsluitvastheid r{k.k_kabelfaktor, k.K2S2, k.kA1sec};
  const int type = k.kabeltype_volgnr, nr = k.doorsnedenr;
  if (k.K2S2.isEmpty() || !is_geldig_doorsnedenr(nr) || !is_geldig_kabeltype_volgnr(type)) return r;
  const double kf = k_factor_tabel43A(type, doorsneden[nr]);
  if (!(kf > 0)) return r;
  const double S = geef_kleinste_geleider(s.modulenummer, s.deelnummer, s.naam, k);
  double kS = kf * S;
  if (!is_stelsel_TT(s.circuit) && !heeft_aardekern(k)) {
    lijst1 circuit = s.circuit;
    lijst2 kabel = k;
    lijst5 veiligheid = s.veiligheid;
    KortsluitStaat staat;
    staat.modulenummer = s.modulenummer;
    staat.deelnummer = s.deelnummer;
    staat.naam = s.naam;
    staat.kabel = &kabel;
    staat.circuit = &circuit;
    staat.veiligheid = &veiligheid;
    Metaallaag laag;
    if (geef_metaallaag(staat, nr, laag)) kS = std::min(kS, laag.k * laag.S);
  }
  const double E = kS * kS;
  r.k = formatteer_waarde(kf);
  r.K2S2 = E > 0.001 ? formatteer_waarde(E, true) : QString();
  r.kA1sec = E > 0.001 ? formatteer_waarde(kS / 1000) : QString();
  return r;
}

void print_kortsluitvastheid(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  const Kortsluitvastheid v = geef_kortsluitvastheid(s);
  if (!v.K2S2.isEmpty()) {
    print_rij(k_faktor, r19(v.k));
    const QString label = taal_index == 0 && land_index != 0 ? QStringLiteral("Kortsluitvastheid thermisch")
                                                             : taaltekst(thermisch);
    if (in_taal(thermisch)) print_rij(label, r19(v.K2S2), QStringLiteral("A²s"));
  }
  const QString sec = taal_index == 2 ? QStringLiteral("Sek") : QStringLiteral("sec");
  if (!k.i2t001.isEmpty())
    print_rij(doorgelaten, r19(QStringLiteral("≈") + k.i2t001), QStringLiteral("kA²") + sec);
  if (!v.kA1sec.isEmpty()) print_rij(dynamisch, r19(v.kA1sec), QStringLiteral("kA/1") + sec);
}

void print_normen_kabel(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  print_rij(iec60228, geef_ja_nee(k.voldoet_aan_iec60228, waarde_breedte));
  const QString norm = geef_norm_naam(k);
  if (!norm.isEmpty() && in_taal(beperkt_voor))
    rapport_uitvoer().regel(rapport_kolom, taaltekst(beperkt_voor) + vul_aan_met_spaties(norm, 11) +
                                               taaltekst(beperkt_na) + geef_ja_nee(true, waarde_breedte));
  if (is_norm_beperkt(k)) print_rij(verlichting, geef_ja_nee(k.is_Enorm_is_verlichting, waarde_breedte));
}

}  // namespace

void print_kabel_eigenschappen(KabelSectie& s) {
  const lijst1& c = s.circuit;
  const lijst2& k = s.kabel;
  print_brandklasse(s);
  if (k.millikencompensatie)
    print_rij(milliken, fw(k.millikencompensatie_Ks, false, waarde_breedte));
  else if (c.freq > 61 && c.acdc_is_ac && in_taal(milliken_nvt))
    rapport_uitvoer().regel(rapport_kolom, label_kolom(taaltekst(milliken_nvt)));
  print_fysisch(s);
  print_grenzen(s);
  if (s.doorsnede_regels) {
    print_selectie(s);
    print_kortsluitvastheid(s);
  }
  print_normen_kabel(s);
}
