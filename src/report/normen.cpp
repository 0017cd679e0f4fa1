#include "report/normen.h"

#include "common/instellingen.h"
#include "common/taal.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/veiligheid_opzoeken.h"
#include "report/rapport_materiaal.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

namespace {

constexpr int legwijze_grond = 6;
constexpr int legwijze_lucht = 7;
constexpr int land_en = 1;
constexpr int land_de = 2;
constexpr int land_nl = 0;
constexpr int land_fr = 3;
constexpr int land_be = 11;

// Only Dutch, English and German reports have this section.
using Teksten3 = Teksten6;

constexpr Teksten3 kop = {u"NORMEN", u"STANDARDS", u"NORMEN"};
constexpr Teksten3 hoogspanning = {u"Hoogspanningskabel", u"High voltage cable", u"Hochspannungskabel"};
constexpr Teksten3 hoogspanning_tabel = {u"HD 620 S2 deel 10C tabel ", u"HD 620 S2 part 10C table ",
                                         u"HD 620 S2 Teil 10C Tabelle "};
constexpr Teksten3 norm = {u"Norm", u"Norm", u"Norm"};
constexpr Teksten3 belastbaarheid = {u"Stroombelastbaarheid", u"Ampacity", u"Strombelastbarkeit"};
constexpr Teksten3 iz_i2 = {u"Iz versus I2 1,45xIn, Ib", u"Iz versus I2 1.45xIn, Ib", u"Iz versus I2 1,45xIn, Ib"};
constexpr Teksten3 iz_i2_de = {u"Iz versus I2 1,45xIn, Ib", u"Iz versus I2 1.45xIn, Ib", u"Iz gegen I2 1,45xIn, Ib"};
constexpr Teksten3 volgens_grafiek = {u"volgens grafiek ", u"according graph of ", u"laut Grafik "};
constexpr Teksten3 gebundeld = {u"Factor meer kabels bij elkaar", u"Factor more cables bunched",
                                u"Faktor mehr Kabel nebeneinander (Häufung)"};
constexpr Teksten3 naast_elkaar = {u"Factor meer kabels bij elkaar", u"Factor more next to each other (bunched)",
                                   u"Faktor mehr nebeneinander (Häufung)"};
constexpr Teksten3 grondweerstand = {u"Correctie grondwarmteweerstand", u"Correction ground heat resistance",
                                     u"Korrektur Bodenwärmewiderstand"};
constexpr Teksten3 omgevingstemperatuur = {u"Correctie andere omgevingstemperatuur",
                                           u"Correction deviating ambient temperature",
                                           u"Korrektur abweichender Umgebungstemp."};
constexpr Teksten3 aanraakveilig = {u"Aanraakveilig bij kortsluiting", u"Touch safe at short circuit",
                                    u"Berührungssicher bei Kurzschluss"};
constexpr Teksten3 harmonischen = {u"Derating Iz t.g.v. harmonischen volgens", u"Derating Iz due harmonics",
                                   u"Reduzierung Iz aufgrund Harmonischen nach"};
constexpr Teksten3 legwijze = {u"Legwijze", u"Laying method", u"Verlegeart"};
constexpr Teksten3 bedrijfstemperatuur = {u"Maximale bedrijfstemperatuur", u"Maximum operating temperature",
                                          u"Maximale Betriebstemperatur"};
constexpr Teksten3 ik_im = {u"Ik versus Im", u"Ik versus Im", u"Ik versus Im"};
constexpr Teksten3 spanningsverlies = {u"Spanningsverlies", u"Voltage loss", u"Spannungsabfall"};
constexpr Teksten3 berekend = {u"berekend ", u"calculated ", u"berechnet "};
constexpr Teksten3 skineffect = {u"skineffect", u"skin effect", u"skineffekt"};

constexpr Teksten3 kortsluitberekeningen = {u"Kortsluitberekeningen", u"Short circuit calculations",
                                            u"Kurzschlussberechnungen"};
constexpr Teksten3 adiabatisch = {u"Kortsluitstroom adiabatisch maximaal", u"Short circuit current maximum adiabatic",
                                  u"Kurzschlussstrom maximal adiabatisch"};
constexpr Teksten3 schakelkast = {u"In de schakelkast", u"In switch gear box", u"Im Schaltkasten"};
constexpr Teksten3 warmteverlies = {u"Aderisolatie warmteverlies", u"Core insulation heat loss",
                                    u"Wärmeverlust der Aderisolation"};
constexpr Teksten3 constructie = {u"Kabelconstructie, flexibel en weerstand", u"Cable construction; flexible, resistance",
                                  u"Kabelkonstruktion, flexibel u. Widerstand"};
constexpr Teksten3 niet = {u"niet: ", u"not: ", u"nicht: "};
constexpr Teksten3 schepen = {u"Kabels op schepen", u"Cables on ships", u"Kabel auf Schiffen"};
constexpr Teksten3 intermitterend = {u"Factor voor intermitterend in de grond", u"Factor for intermittent in the ground",
                                     u"Faktor für intermittierend im Boden"};
constexpr Teksten3 per_doorsnede = {u"Spanningsverlies per doorsnede", u"Voltage loss per cross section",
                                    u"Spannungsverlust pro Querschnitt"};

// A row: the label padded to 41 characters, ":  " and the value as it stands.
void rij(const Teksten3& label, const QString& waarde) {
  if (in_taal(label)) rapport_uitvoer().regel(rapport_kolom, label_kolom(taaltekst(label)) + waarde);
}

// The overload condition's row names the country's factor, as the device's rows do.
void rij_iz_i2(const Teksten3& label, const QString& waarde) {
  if (in_taal(label))
    rapport_uitvoer().regel(rapport_kolom, label_kolom(met_factor_I2(taaltekst(label))) + waarde);
}

struct Verwijzingen {
  QString belastbaarheid, grond, groepering, omgeving, aanraking, harmonischen;
};

QString britse_tabel(const lijst1& c, const lijst2& k) {
  (void)c;
  const QString kern = kern_code(k.kabeltype_volgnr);
  const Isolatiegroep g = isolatie_groep(k.kabeltype_volgnr);
  QString t;
  if (kern == QLatin1String("CU"))
    t = g == Isolatiegroep::pvc ? QStringLiteral("4D") : g == Isolatiegroep::xlpe ? QStringLiteral("4E") : QString();
  else if (kern == QLatin1String("AL"))
    t = g == Isolatiegroep::pvc ? QStringLiteral("4H") : g == Isolatiegroep::xlpe ? QStringLiteral("4J") : QString();
  if (k.afgeschermd == 0)
    t += k.een_aderig ? QStringLiteral(" 1A") : QStringLiteral(" 2A");
  else
    t += k.een_aderig ? QStringLiteral(" 3A") : QStringLiteral(" 4A");
  if (k.naast_elkaar >= 1) t += QStringLiteral(", en 4C1 4C2 4C3");
  return t;
}

QString iec_tabel(const lijst1& c, const lijst2& k) {
  const Isolatiegroep g = isolatie_groep(k.kabeltype_volgnr);
  const bool pvc = g == Isolatiegroep::pvc;
  if (!pvc && g != Isolatiegroep::xlpe) return QStringLiteral("52.B.");
  QString nr;
  if (k.legwijze == legwijze_lucht)
    nr = kern_code(k.kabeltype_volgnr) == QLatin1String("CU") ? (pvc ? QStringLiteral("10") : QStringLiteral("12"))
                                                              : (pvc ? QStringLiteral("11") : QStringLiteral("13"));
  else if (c.fasen_is_3)
    nr = pvc ? QStringLiteral("4") : QStringLiteral("5");
  else
    nr = pvc ? QStringLiteral("2") : QStringLiteral("3");
  return QStringLiteral("52.B.") + nr;
}

Verwijzingen bepaal_verwijzingen(const lijst1& c, const lijst2& k) {
  Verwijzingen v;
  const bool grond = k.legwijze == legwijze_grond;
  const QString berekend_ipv = taaltekst(berekend) + geef_ipv();
  switch (land_index) {
    case land_en:
      v = {britse_tabel(c, k), QStringLiteral("IEC B.52.16"), QStringLiteral("Cg tables 4C1-4C5"),
           QStringLiteral("Ca tables 4B1 and 4B2"), QStringLiteral("BS 7671: 411.3.2"),
           QStringLiteral("BS 7671 table 4Aa")};
      break;
    case land_de:
      v = {QStringLiteral("VDE 0298-4 Tabelle 3-14"), QStringLiteral("IEC B.52.16"),
           QStringLiteral("VDE 0298-4 Tabelle 21-25"), QStringLiteral("VDE 0298-4 Tabelle 17-19"),
           QStringLiteral("VDE 0100-410:Abs. 411.3.2"), QStringLiteral("VDE 0298-4 Tab B.1")};
      break;
    case land_nl:
      v = {iec_tabel(c, k), QStringLiteral("52.B.16"), grond ? QStringLiteral("52.B.18") : QStringLiteral("52.B.17"),
           berekend_ipv + (grond ? QStringLiteral(" 52.B.15") : QStringLiteral(" 52.B.14")),
           QStringLiteral("NEN 1010-411.3.2"), QStringLiteral("NEN 1010 52.E.1")};
      break;
    default:
      v = {iec_tabel(c, k), QStringLiteral("IEC 60364 52.B.16"),
           grond ? QStringLiteral("IEC 60364 B.52.18") : QStringLiteral("IEC 60364 B.52.17"),
           berekend_ipv + (grond ? QStringLiteral(" IEC 60364 B.52.15") : QStringLiteral(" IEC 60364 B.52.14")),
           land_index == land_be ? QStringLiteral("Arei 2.4/4.2.3.4") : QStringLiteral("IEC 60364: 411.3.2"),
           land_index == land_fr ? QStringLiteral("NFC 15100 524.2") : QStringLiteral("IEC 60364 E.52.1")};
      break;
  }
  // A gauge under US rules is held to the NEC's table as well (the single cores in free air excepted).
  const bool vrije_lucht = k.een_aderig && k.legwijze == legwijze_lucht;
  if ((is_land_us() || k.is_NEC) && k.is_awg == systeem_awg && !vrije_lucht)
    v.belastbaarheid = QStringLiteral("NEC 310.16, ") + v.belastbaarheid;
  if (k.nul < 1) v.harmonischen = is_norm_beperkt(k) ? geef_nvt() : taaltekst(skineffect);
  return v;
}

void print_harmonischen(const Verwijzingen& v) {
  if (v.harmonischen != geef_nvt()) rij(harmonischen, v.harmonischen);
}

bool is_gebundeld(const lijst2& k) {
  return k.naast_elkaar >= 2 || k.naast_elkaar_ivmparallberekend >= 2;
}

void print_nederland(const lijst2& k, const lijst5& veiligheid, const Verwijzingen& v) {
  rij(norm, QStringLiteral("NEN 1010:2020"));
  rij(belastbaarheid, v.belastbaarheid);
  const QString grafiek = taal_index == 0 ? QStringLiteral("grafiek ") + geef_ipv() + QStringLiteral(" tabel 53.H.1")
                                          : taaltekst(volgens_grafiek) + geef_veiligheid_woord(veiligheid, false, false);
  rij_iz_i2(iz_i2, grafiek);
  if (is_gebundeld(k)) rij(gebundeld, v.groepering);
  if (k.legwijze == legwijze_grond) rij(grondweerstand, v.grond);
  rij(omgevingstemperatuur, v.omgeving);
  rij(aanraakveilig, v.aanraking);
  print_harmonischen(v);
}

void print_engeland(const lijst5& veiligheid, const Verwijzingen& v) {
  rij(norm, QStringLiteral("BS 7671:2008"));
  rij(belastbaarheid, v.belastbaarheid);
  rij_iz_i2(iz_i2, taaltekst(volgens_grafiek) + geef_veiligheid_woord(veiligheid, false, false));
  rij(naast_elkaar, v.groepering);
  rij(grondweerstand, v.grond);
  rij(omgevingstemperatuur, v.omgeving);
  rij(aanraakveilig, v.aanraking);
  print_harmonischen(v);
}

void print_duitsland(const lijst2& k, const Verwijzingen& v) {
  rij(norm, QStringLiteral("VDE 0100/0298, IEC 60364"));
  rij(legwijze, QStringLiteral("VDE 0100-520 Teil 5-52"));
  rij(belastbaarheid, v.belastbaarheid);
  rij(bedrijfstemperatuur, QStringLiteral("VDE 0298-4 Tabelle 1a"));
  rij(naast_elkaar, v.groepering);
  rij(omgevingstemperatuur, v.omgeving);
  if (k.legwijze == legwijze_grond) rij(grondweerstand, v.grond);
  rij_iz_i2(iz_i2_de, QStringLiteral("VDE 0100-430"));
  rij(ik_im, QStringLiteral("VDE 0100-430"));
  rij(spanningsverlies, QStringLiteral("VDE 0100-520"));
  rij(aanraakveilig, v.aanraking);
  print_harmonischen(v);
}

void print_overig(const lijst2& k, const lijst5& veiligheid, const Verwijzingen& v) {
  rij(norm, QStringLiteral("IEC 60364-5-52/-4-43"));
  if (is_land_be()) rapport_uitvoer().regel(rapport_kolom, label_kolom(QString()) + QStringLiteral("AREI:2020"));
  rij(belastbaarheid, v.belastbaarheid);
  if (is_gebundeld(k)) rij(gebundeld, v.groepering);
  if (k.legwijze == legwijze_grond) rij(grondweerstand, v.grond);
  rij(omgevingstemperatuur, v.omgeving);
  rij_iz_i2(iz_i2, taaltekst(volgens_grafiek) + geef_veiligheid_woord(veiligheid, false, false));
  rij(aanraakveilig, v.aanraking);
  print_harmonischen(v);
}

}  // namespace

void print_normen(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                  lijst5 veiligheid, bool ongebruikt) {
  (void)modulenummer, (void)deelnummer, (void)naam, (void)ongebruikt;
  if (taal_index < 0 || taal_index > 2) return;
  print_kop(kop);
  if (kabel.isolatie_extra || circuit.Unet > 2499)
    rij(hoogspanning, taaltekst(hoogspanning_tabel) +
                          (kabel.legwijze == legwijze_grond ? QStringLiteral("7") : QStringLiteral("8")));
  const Verwijzingen v = bepaal_verwijzingen(circuit, kabel);
  if (is_land_nl())
    print_nederland(kabel, veiligheid, v);
  else if (is_land_en())
    print_engeland(veiligheid, v);
  else if (is_land_de())
    print_duitsland(kabel, v);
  else
    print_overig(kabel, veiligheid, v);

  rij(kortsluitberekeningen, QStringLiteral("IEC 60909"));
  rij(adiabatisch, QStringLiteral("IEC 60949"));
  rij(schakelkast, QStringLiteral("IEC 61439"));
  rij(aanraakveilig, v.aanraking);
  rij(warmteverlies, QStringLiteral("IEC 60287"));
  rij(constructie, (kabel.voldoet_aan_iec60228 ? QString() : taaltekst(niet)) + QStringLiteral("IEC 60228"));
  if (is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr) && kabeltypen.toepassing[kabel.kabeltype_volgnr] == 60)
    rij(schepen, QStringLiteral("IEC 60092"));
  rij(intermitterend, QStringLiteral("IEC 60853"));
  rij(per_doorsnede, QStringLiteral("IEC 60287"));
}
