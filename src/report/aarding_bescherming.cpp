#include "report/aarding_bescherming.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/predicaten.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/constructieteksten.h"

namespace {

constexpr Teksten6 kop = {u"AARDING - BESCHERMING",       u"EARTHING - PROTECTION",
                          u"ERDUNG - SCHUTZ",             u"MISE À LA TERRE - PROTECTION",
                          u"PUESTA A TIERRA - PROTECCIÓN", u"СИСТЕМА ЗАЗЕМЛЕНИЯ"};

constexpr Teksten6 aardingssysteem = {u"Aardings systeem", u"Earthing system", u"Erdungssystem",
                                      u"Système du pouvoir", u"Sistema de poder"};
constexpr Teksten6 eindgroep = {u"Kabel is een eindgroep", u"Cable concerns a final circuit",
                                u"Kabel ist ein Endstromkreis", u"Câble est un circuit terminal",
                                u"Cable concerns a final circuit"};
constexpr Teksten6 langer_dan_5s = {u"Kortsluiting mag >5sec duren", u"Shortcircuit may last >5 sec",
                                    u"Kurzschluss darf >5 Sek dauern", u"Court-circuit peut durer >5 sec",
                                    u"Cortocircuito puede durar >5 seg"};
constexpr Teksten6 ja_vast = {u"ja", u"yes", u"Ja", u"yes", u"yes"};
constexpr Teksten6 vereffend = {u"Vreemd geleidende delen vereffend", u"Extraneous-conductive-parts equalized",
                                u"Fremde  leitfähige Teile ausgeglichen",
                                u"Parties conductrices étrangères égalisées",
                                u"Partes conductoras externas igualadas"};
constexpr Teksten6 elektrode = {u"Aardingselektrode weerstand", u"Earth electrode-resistance",
                                u"Widerstand des Erders", u"Résistance de la prise de terre",
                                u"Resistencia del electrodo de tierra", u"Сопротивление заземления электрода"};
constexpr Teksten6 aanvullend = {u"Aanvullende aardingsweerstand", u"Additional earth resistance",
                                 u"Zusätzlicher Erdungswiderstand", u"Résistance de terre supplémentaire",
                                 u"Resistencia de tierra adicional"};
constexpr Teksten6 vochtigheid = {u"Vochtigheid", u"Humidity", u"Feuchtigkeit", u"Humidité", u"Humedad"};
constexpr Teksten6 medische_ruimte = {u"Medische ruimte", u"Medical room", u"Medizinischer Raum",
                                      u"Local médical", u"Sala médica"};

constexpr Teksten6 volgens_norm = {u"Volgens norm",   u"According norm", u"Gemäß Norm",
                                   u"Selon la norme", u"According norm", u"According norm"};

constexpr Teksten6 vochtigheid_tekst[4] = {
    {u"IEC tabel 41.1", u"IEC table 41.1", u"IEC Tabelle 41.1", u"IEC table 41.1", u"IEC tabla 41.1"},
    {u"Droog (BB1)", u"Dry (BB1)", u"Trocken (BB1)", u"Seco (BB1)", u"Seco (BB1)"},
    {u"nat (BB2)", u"wet (BB2)", u"Nass (BB2)", u"mouiller (BB2)", u"mojado (BB2)"},
    {u"ondergedompeld (BB3)", u"submerged (BB3)", u"untergetaucht (BB3)", u"submergé (BB3)",
     u"sumergido (BB3)"},
};

// The touch-safety label names the standard of the country; Dutch, English and German only, the
// other languages have one label for every country.
struct AanraakLabel {
  int land;
  const char16_t* tekst[3];
};
constexpr AanraakLabel aanraak_labels[] = {
    {0,
     {u"Aanraakveilig (NEN 1010-411.3.2)", u"Touch safe (NEN 1010-411.3.2)",
      u"Berührungssicher (NEN 1010-411.3.2)"}},
    {11,
     {u"Aanraakveilig (Arei ART 2.4/4.2.3.4)", u"Touch safe (Arei ART 2.4/4.2.3.4)",
      u"Berührungssicher (Arei ART 2.4/4.2.3.4)"}},
    {1, {u"Aanraakveilig (BS 411.3.2)", u"Touch safe (BS 411.3.2)", nullptr}},
    {2,
     {u"Aanraakveilig (VDE 0100-410: 411.3.2)", u"Touch safe (VDE 0100-410: 411.3.2)",
      u"Berührungssicher (VDE 0100-410: 411.3.2)"}},
    {22,
     {u"Aanraakveilig (OVE E 8101 4-41 411.3.2)", u"Touch safe (OVE E 8101 4-41 411.3.2)",
      u"Berührungssicher(OVE E 8101 4-41 411.3.2)"}},
};
constexpr const char16_t* aanraak_iec[3] = {u"Aanraakveilig (IEC 60364 411.3.2)",
                                            u"Touch safe (IEC 60364 411.3.2)",
                                            u"Berührungssicher (IEC 60364 411.3.2)"};
constexpr Teksten6 aanraak_overig = {nullptr, nullptr, nullptr, u"Toucher en sûreté", u"Touch safe",
                                     u"Сейф прикоснуться"};

QString aanraak_label() {
  if (taal_index >= 3) return taaltekst(aanraak_overig);
  if (taal_index < 0) return QString();
  for (const AanraakLabel& l : aanraak_labels)
    if (l.land == land_index && l.tekst[taal_index]) return QString::fromUtf16(l.tekst[taal_index]);
  return QString::fromUtf16(aanraak_iec[taal_index]);
}

QString stelsel_tekst(const lijst1& c) {
  if (is_stelsel_TN(c)) return QStringLiteral("TN");
  if (is_stelsel_TT(c)) return QStringLiteral("TT");
  return QStringLiteral("IT");
}

void print_aanraking(const lijst1& c, const lijst5& v) {
  const QString label = aanraak_label();
  if (!label.isEmpty()) {
    const QString waarde = c.aanraak_veilig == 2 ? taaltekst(volgens_norm) : geef_ja_nee(c.aanraak_veilig == 1);
    print_rij(label, waarde);
  }
  if (c.aanraak_veilig != 0 && in_taal(eindgroep)) {
    // Padded without the two blanks, so that the wider value ends in the column of the others.
    const QString waarde = lijn_rechts_uit(knip_string(geef_vast_tekst(v.is_eindgroep, true), 21), 21);
    rapport_uitvoer().regel(rapport_kolom,
                            vul_aan_met_spaties(taaltekst(eindgroep), label_breedte) + QLatin1Char(':') + waarde);
  }
  if (c.kortsluitingmaglangerduren) print_rij(langer_dan_5s, taaltekst(ja_vast));
}

}  // namespace

void print_aarding_bescherming(int modulenummer, int deelnummer, const QString& naam, bool ongebruikt,
                               const std::array<QString, 6>& achtervoegsel, lijst1 circuit, lijst2 kabel,
                               lijst2 kabel_route2, lijst5 veiligheid) {
  (void)modulenummer, (void)deelnummer, (void)naam, (void)ongebruikt;
  QString k = taaltekst(kop);
  if (taal_index >= 0 && taal_index < 5) k += achtervoegsel[taal_index];
  print_kop(k);

  print_rij(aardingssysteem, stelsel_tekst(circuit));
  if (!circuit.doeGeenKortsluitberekening) print_aanraking(circuit, veiligheid);
  if (is_stelsel_TT(circuit) || is_stelsel_IT(circuit))
    print_rij(vereffend, geef_ja_nee(circuit.TT_IT_vreemde_delengeaard, waarde_breedte) +
                             (is_stelsel_TT(circuit) ? QStringLiteral("   (TT)") : QStringLiteral("   (IT)")));
  if (is_stelsel_TT(circuit))
    print_rij(elektrode, fw(kabel.aardverspreidingsweerstand, false, waarde_breedte), QStringLiteral("[Ω]"));
  if (kabel.extraAardedraadweerstand_R > 1e-6)
    print_rij(aanvullend, fw(kabel.extraAardedraadweerstand_R, false, waarde_breedte), QStringLiteral("[Ω]"));
  if (!is_grondkabel(kabel, kabel_route2)) {
    const int h = circuit.lichaamsvochtigheid;
    print_rij(vochtigheid, h >= 0 && h <= 3 ? taaltekst(vochtigheid_tekst[h]) : QString());
    print_rij(medische_ruimte, geef_ja_nee(circuit.medisch));
  }
}
