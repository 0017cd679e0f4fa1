#include "report/kortsluitgegevens.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/generator_impedantie.h"
#include "engine/kortsluitselectie.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "report/kabelsectie.h"
#include "report/rapport_materiaal.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

namespace {

constexpr Teksten6 lengte_berekend = {u"Kortsluitlengte berekend",     u"Shortcircuit length calculated",
                                      u"Kurzschlusslänge berechnet",   u"Longueur de court-circuit calculée",
                                      u"Longitud cortocircuito calculada", u"Длина КЗ рассчитана"};
constexpr Teksten6 nee = {u"nee", u"no", u"Nein", u"no", u"no", u"нет"};

constexpr Teksten6 onbekend = {
    u"Let op, volgende bij onbekend kortsluitvermogen van de voeding",
    u"Attention, following at unknown short-circuit strength of the power supply",
    u"Achtung, Folgendes bei unbekannter Kurzschlussleistung der Einspeisung",
    u"Attention, ce qui suit avec puissance de court-circuit inconnue de l'alimentation",
    u"Atención, lo siguiente con potencia de cortocircuito desconocida de la alimentación ",
    u"Внимание, далее при неизвестной мощности КЗ питания"};
constexpr Teksten6 merker = {u"(voedingspunt)", u"(feeding point)", u"(Einsp.punkt)",
                             u"(alimentation)", u"(suministro)",    u""};
constexpr Teksten6 opgegeven_daling = {u"Opgegeven spanningsdaling bij kortsluit.", u"User entered voltagedrop when shortcirc.",
                                       u"Angegebener Spannungsfall bei Kurzschl.", u"Chute de tension donnée en court-circ.",
                                       u"Caída de tensión indicada en cortocirc.", u"Заданное падение напряжения при КЗ"};
constexpr Teksten6 opgegeven_vermogen = {u"Opgegeven kortsluitvermogen",        u"User entered short circuit power",
                                         u"Angegebene Kurzschlussleistung",     u"Puissance de court-circuit donnée",
                                         u"Potencia de cortocircuito indicada", u"Заданная мощность КЗ"};
constexpr Teksten6 daling = {u"Spanningsdaling bij kortsluiting",  u"Voltagedrop when shortcut",
                             u"Spannungsabfall bei Kurzschluss",   u"Chute de tension en court-circuit",
                             u"Voltagedrop when shortcut",         u"Падение напряжения при КЗ"};

constexpr Teksten6 kabelafstand = {u"Volgende gegevens bij kabelafstand",    u"Next data at cable distance",
                                   u"Folgende Daten bei Kabelabstand",       u"Données suivantes à distance câble",
                                   u"Datos siguientes a distancia de cable", u"Следующие данные при длине кабеля"};
constexpr Teksten6 ik_max = {u"Kortsluitstroom maximaal",         u"Short-circuit current maximum",
                             u"Kurzschlussstrom maximal",         u"Courant de court-circuit maximal",
                             u"Corriente de cortocircuito máxima", u"Максимальный ток КЗ"};
constexpr Teksten6 ik_min = {u"Kortsluitstroom minimaal",         u"Short-circuit current minimum",
                             u"Kurzschlussstrom minimal",         u"Courant de court-circuit minimal",
                             u"Corriente de cortocircuito mínima", u"Минимальный ток КЗ"};
constexpr Teksten6 foutstroom = {u"Foutstroom (fase-aarde)",         u"Fault current (phase-earth)",
                                 u"Fehlerstrom (Phase-Erde)",        u"Courant de défaut (phase-terre)",
                                 u"Corriente de falla (fase-tierra)", u"Ток замыкания (фаза-земля)"};
constexpr Teksten6 doorlaatenergie = {u"Kabeldoorlaatenergie bij 0-1 sec",   u"Cable pass energy at 0-1 sec",
                                      u"Kabel-Durchlassenergie bei 0-1 Sek", u"Énergie admissible câble à 0-1 sec",
                                      u"Energía admisible cable a 0-1 seg",  u"Допустимая энергия кабеля 0-1 с"};
constexpr Teksten6 symmetrisch = {u"Grootste kortsluitstroom symmetrisch", u"Largest short-circuit symmetric",
                                  u"Größter Kurzschlussstrom symmetrisch", u"Plus grand courant cc symétrique",
                                  u"Mayor corriente cc simétrica",         u"Наибольший симметричный ток КЗ"};
constexpr Teksten6 asym_2 = {u"Grootste k.stroom asymmetrisch 2 fase", u"Largest s.c. asymmetric 2 phases",
                             u"Größter K.strom asymmetrisch 2 Phasen", u"Plus grand cc asymétrique 2 phases",
                             u"Mayor cc asimétrica 2 fases",          u"Наибольший несимметр. ток КЗ 2 фазы"};
constexpr Teksten6 asym_1 = {u"Grootste k.stroom asymmetrisch 1 fase", u"Largest s.c. asymmetric 1 phase",
                             u"Größter K.strom asymmetrisch 1 Phase",  u"Plus grand cc asymétrique 1 phase",
                             u"Mayor cc asimétrica 1 fase",           u"Наибольший несимметр. ток КЗ 1 фаза"};
constexpr Teksten6 onbegrensd = {u"Grootste kortsluitstroom onbegrensd", u"Largest short-circuit unlimited",
                                 u"Größter Kurzschlussstrom unbegrenzt", u"Plus grand courant cc non limité",
                                 u"Mayor corriente cc no limitada",      u"Наибольший неограниченный ток КЗ"};
constexpr Teksten6 terugwerking = {u"Terugwerking van motoren op max",  u"Backward current of engines to max",
                                   u"Rückspeisung der Motoren auf max", u"Retour des moteurs sur max",
                                   u"Retroalimentación motores a máx",  u"Подпитка от двигателей к макс."};
constexpr Teksten6 toegestane_tijd = {u"Toegestane tijd kortsluiting", u"Allowed short circuit time",
                                      u"Zulässige Kurzschlussdauer",   u"Durée de court-circuit admissible",
                                      u"Tiempo de cortocircuito admisible", u"Допустимое время КЗ"};
constexpr Teksten6 max_tijd = {u"Max. tijd kortsluiting beveiliging",  u"Max. short circuit time protection",
                               u"Max. Kurzschlussdauer Schutzeinr.",   u"Durée max. court-circuit protection",
                               u"Tiempo máx. cortocircuito protección", u"Макс. время КЗ защиты"};
constexpr Teksten6 aanraakspanning = {u"Veilige aanraakspanning bij kortsluiting", u"Safe touch voltage at short circuit",
                                      u"Sichere Berührungsspannung bei Kurzschl.", u"Tension contact sûre en court-circuit",
                                      u"Tensión contacto segura en cortocircuito",
                                      u"Tensione contatto sicura caso cortocirc."};
constexpr Teksten6 werkelijke_tijd = {u"Werkelijke max tijd kortsluiting",   u"Shortcircuit max timespan",
                                      u"Tatsächliche max. Kurzschlussdauer", u"Durée max. réelle du court-circuit",
                                      u"Tiempo máx. real del cortocircuito", u"Фактическое макс. время КЗ"};
constexpr Teksten6 adertemperatuur = {u"Adertemperatuur bij afschakeling", u"Core temperature at shut-off",
                                      u"Adertemperatur bei Abschaltung",   u"Température âme à la coupure",
                                      u"Temperatura conductor al disparo"};

constexpr Teksten6 serie_kop = {u"Tweede beveiliging in serie:       ", u"Second protective device in series:",
                                u"Zweiter Schutz in Serie:           ", u"Deuxième protection en série:      ",
                                u"Segunda protección en serie:       "};
constexpr Teksten6 serie_toegestaan = {u"- Toegestane tijd kortsluiting", u"- Allowed short circuit time",
                                       u"- Zulässige Kurzschlussdauer", u"- Durée de court-circuit admissible",
                                       u"- Tiempo de cortocircuito admisible"};
constexpr Teksten6 serie_max = {u"- Max. tijd kortsluiting beveiliging", u"- Max. short circuit time protection",
                                u"- Max. Kurzschlussdauer Schutzeinr.", u"- Durée max. court-circuit protection",
                                u"- Tiempo máx. cortocircuito protección"};
constexpr Teksten6 serie_aanraak = {u"- Aanraakspanning bij kortsluiting", u"- Touch voltage at short circuit",
                                    u"- Berührungsspannung bei Kurzschluss", u"- Tension de contact en court-circuit",
                                    u"- Tensión de contacto en cortocircuito"};
constexpr Teksten6 serie_temp = {u"- Adertemperatuur bij afschakeling", u"- Core temperature at shut-off",
                                 u"- Adertemperatur bei Abschaltung",   u"- Température âme à la coupure",
                                 u"- Temperatura conductor al disparo"};

constexpr Teksten6 berekend_bij = {u"Kortsluitstroom is berekend bij vanaf", u"Short-circuit current calculated at",
                                   u"Kurzschlussstrom berechnet bei", u"Courant de court-circuit calculé à",
                                   u"Corriente de cortocircuito calculada a", u"короткого замыкания рассчитывается при"};
constexpr Teksten6 bevestiging = {
    u"I.v.m. de kortsluitstroom is stevige bevestiging van de kabel nodig",
    u"Due to the short circuit current, sufficient mounting of the cable is required",
    u"Wegen des Kurzschlussstroms ist eine feste Befestigung des Kabels nötig",
    u"En raison du courant de court-circuit, une fixation solide du câble est nécessaire",
    u"Debido a la corriente de cortocircuito, se requiere una fijación firme del cable",
    u"Из-за тока КЗ требуется надёжное крепление кабеля"};

const QString kA = QStringLiteral("[kA]");

QString kilo(double A) {
  return fw(A / 1000.0, false, waarde_breedte);
}

void regel(const QString& tekst) {
  rapport_uitvoer().regel(rapport_kolom, tekst);
}

// A supply line: the label, the colon, the supply-point marker and the value without its usual field.
QString voeding_voorvoegsel(const Teksten6& label) {
  return vul_aan_met_spaties(taaltekst(label), label_breedte) + QStringLiteral(": ") +
         vul_aan_met_spaties(taaltekst(merker), 16);
}

void print_voeding(int modulenummer, const lijst1& c, const lijst5& v) {
  switch (c.keuze_kortsluitvermogen_voeding) {
    case 0:
      if (in_taal(onbekend)) regel(taaltekst(onbekend));
      if (in_taal(opgegeven_daling))
        regel(voeding_voorvoegsel(opgegeven_daling) + fw(c.kortsluit_spanningsdaling_voeding, false, 4) +
              QStringLiteral("   %"));
      break;
    case 1: {
      // The levels as the currents take them: a generator's maximum with its KG, its minimum the current
      // it keeps up.
      const double max = geef_voeding_kortsluitvermogen_max(modulenummer, c, v);
      const double min = geef_voeding_kortsluitvermogen_min(modulenummer, c, v);
      QString w = fw(max);
      if (std::fabs(max - min) > 0.1) w = fw(min) + QLatin1Char('-') + w;
      if (in_taal(opgegeven_vermogen))
        regel(voeding_voorvoegsel(opgegeven_vermogen) + lijn_rechts_uit(w, 5) + QStringLiteral("   [kA]"));
      if (v.kortsluitvastheid_automaat > 0.001) {
        const double d = c.kortsluitstroom_max * 100.0 / v.kortsluitvastheid_automaat;
        if (d > 1 && in_taal(daling)) regel(voeding_voorvoegsel(daling) + fw(d, false, 5) + QStringLiteral("   %"));
      }
      break;
    }
    case 2:
      if (c.kortsluit_spanningsdaling_voeding > 1) {
        const QString m = taaltekst(merker);
        print_rij(daling, r19((m.isEmpty() ? QString() : m + QLatin1Char(' ')) + fw(c.kortsluit_spanningsdaling_voeding)),
                  QStringLiteral("%"));
      }
      break;
    default:
      break;
  }
}

// The permitted time: the touch-voltage time where it was calculated, else the magnetic release's.
double toegestane_tijd_van(const lijst5& v) {
  return v.aanraak_veilig_toegestanetijd_berekend > 0.001 ? v.aanraak_veilig_toegestanetijd_berekend
                                                          : v.tijd_magn_vanaf;
}

QString temperatuur(double celsius) {
  return formatteer_waarde(temperatuur_rapport(celsius), true, true, waarde_breedte);
}

// The permitted time, the maximum time the user set and the touch voltage of device `w`, the last two
// where the main device `v` has them: the series device's rows follow the main device's.
void print_tijden(const Teksten6& toegestaan, const Teksten6& maximaal, const Teksten6& aanraak,
                  const lijst5& v, const lijst5& w) {
  print_rij(toegestaan, fw(toegestane_tijd_van(w), false, waarde_breedte), eenheid_sec());
  if (v.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
    print_rij(maximaal, fw(w.afwijkende_max_kortsluittijd_doorgebruikeringesteld, false, waarde_breedte),
              eenheid_sec());
  if (v.aanraak_veilig_spanning_berekend > 0.0001)
    print_rij(aanraak, fw(w.aanraak_veilig_spanning_berekend, false, waarde_breedte), QStringLiteral("[V]"));
}

void print_serie(const lijst5& v, const lijst5& s) {
  if (!v.fuse_in_serie || !in_taal(serie_kop)) return;
  regel(taaltekst(serie_kop));
  print_tijden(serie_toegestaan, serie_max, serie_aanraak, v, s);
  print_rij(serie_temp, temperatuur(s.aanraak_veilig_afschakeltemp_berekend), temperatuur_eenheid());
}

}  // namespace

double begintemperatuur_kortsluiting(const lijst2& route) {
  return std::max(route.kbl_adertemp, geef_hoogste_bedrijfstemperatuur(route));
}

double kabel_doorlaatenergie(const lijst2& kabel) {
  if (!is_geldig_doorsnedenr(kabel.doorsnedenr)) return 0;
  const double S = doorsneden[kabel.doorsnedenr];
  const double k = k_factor_tabel43A(kabel.kabeltype_volgnr, S);
  return k * k * S * S;
}

void print_gegevens_kortsluiting(int modulenummer, int deelnummer, const QString& naam,
                                 const std::array<QString, 6>& kop, lijst1 circuit, lijst2 kabel, lijst2 kabel_route2,
                                 lijst5 veiligheid, lijst5 veiligheid_serie) {
  (void)deelnummer, (void)naam;
  const lijst1& c = circuit;
  const lijst5& v = veiligheid;
  rapport_uitvoer().houd_bijeen(rapport_kolom, 4);
  print_leeg();
  regel(taaltekst(kop));
  if (c.doeGeenKortsluitberekening) {
    print_rij(lengte_berekend, r19(taaltekst(nee)));
    return;
  }
  print_voeding(modulenummer, c, v);

  double L = kabel.lengte;
  if (kabel.dubbele_legwijze) L += kabel_route2.lengte;
  print_rij(kabelafstand, fw(lengte_rapport(L), false, waarde_breedte), lengte_eenheid_rapport());
  print_rij(ik_max, kilo(c.kortsluitstroom_max), kA);
  print_rij(ik_min, kilo(c.kortsluitstroom_min), kA);
  print_rij(foutstroom, kilo(c.kortsluitstroom_foutstroom), kA);
  if (const double E = kabel_doorlaatenergie(kabel); E > 0) {
    if (E > 9999.9)
      print_rij(doorlaatenergie, fw(E / 1e6, false, waarde_breedte), QStringLiteral("[MA²s]"));
    else
      print_rij(doorlaatenergie, fw(E / 1000.0, false, waarde_breedte), QStringLiteral("[kA²s]"));
  }
  if (c.fasen_is_3) {
    print_rij(symmetrisch, kilo(c.kortsluitstroom_max_symmetrisch), kA);
    print_rij(asym_2, kilo(c.kortsluitstroom_max_asymmetrisch_2), kA);
    print_rij(asym_1, kilo(c.kortsluitstroom_max_asymmetrisch_1), kA);
  }
  print_rij(onbegrensd, kilo(c.kortsluitstroom_max_onbegrensd), kA);
  // The motors' back-feed that the maximum currents include, in multiples of the design current.
  print_rij(terugwerking,
            c.incl_terugwerking_en_nauwkeurigheidspanning ? fw(terugwerking_factor, false, waarde_breedte)
                                                          : r19(QStringLiteral("0")),
            QStringLiteral("x"));
  print_tijden(toegestane_tijd, max_tijd, aanraakspanning, v, v);
  print_rij(werkelijke_tijd, formatteer_waarde(c.kortsluitstroom_afschakeltijd, true, false, waarde_breedte),
            eenheid_sec());
  print_rij(adertemperatuur, temperatuur(v.aanraak_veilig_afschakeltemp_berekend), temperatuur_eenheid());
  print_serie(v, veiligheid_serie);

  QString T = formatteer_waarde(temperatuur_rapport(begintemperatuur_kortsluiting(kabel)), true);
  if (kabel.dubbele_legwijze)
    T += QLatin1Char('/') +
         formatteer_waarde(temperatuur_rapport(begintemperatuur_kortsluiting(kabel_route2)), true);
  print_rij(berekend_bij, r19(T), temperatuur_eenheid());
  if (kabel.een_aderig && is_geldig_doorsnedenr(kabel.doorsnedenr) && doorsneden[kabel.doorsnedenr] > 50.0001 &&
      in_taal(bevestiging))
    regel(taaltekst(bevestiging));
}
