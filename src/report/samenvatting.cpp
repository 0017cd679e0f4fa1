#include "report/samenvatting.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/veiligheidstypen.h"
#include "report/kabelsectie.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/apparaatteksten.h"
#include "texts/kabelsamenvatting.h"

namespace {

// The summary is indented further than the other sections.
constexpr int kolom = 3;
constexpr int label_breedte_samenvatting = 31;
// Characters from column 3 to where the page frame's rules end.
constexpr int regel_breedte_samenvatting = 70;

constexpr Teksten6 kop = {u"SAMENVATTING", u"SUMMARY", u"ZUSAMMENFASSUNG", u"RÉSUMÉ", u"RESUMEN"};

constexpr Teksten6 tagnummer = {u"Tagnummer", u"Tag number", u"Tagnummer", u"Tag nombre", u"Tag número"};
constexpr Teksten6 schakelkast = {u"Aangesloten op schakelkast", u"Connected to switchboard",
                                  u"Verbunden mit Schaltschrank", u"Connecté à armoire de commande",
                                  u"Conectado a armario eléctrico"};
constexpr Teksten6 ontwerpstroom = {u"Ontwerpstroom", u"Design current", u"Nennstrom", u"Courant d'emploi",
                                    u"Corriente de diseño"};
constexpr Teksten6 doorsnede = {u"Doorsnede", u"Cross Section", u"Querschnitt", u"Section de câble",
                                u"Sección"};
constexpr Teksten6 doorsnede_parallel = {u"Doorsnede (incl. parallel)", u"Cross Section (incl. parallel)",
                                         u"Querschnitt inkl. parallel", u"Section de câble compris parall",
                                         u"Sección (incl. paralelo)"};
constexpr Teksten6 lengte_trace = {u"Lengte tracé", u"Length of route", u"Länge der Strecke",
                                   u"Longueur de l'itinéraire", u"Longitud de la ruta"};
constexpr Teksten6 spanningsverlies = {u"Spanningsverlies", u"Voltagedrop", u"Spannungsfall",
                                       u"Chute de tension", u"Caída de voltaje"};
// The French and Spanish labels carry their own separator: the value follows them directly.
constexpr Teksten6 beveiliging_waarde = {u"Beveiliging nominale waarde", u"Protection device size",
                                         u"Schutzeinrichtung Nennwert", u"Dispositif protection valeur nom ",
                                         u"Dispositivo protección valor nom "};
constexpr Teksten6 railkoker = {u"Rail koker type", u"Bus bar type", u"Stromschienentyp", u"Barre de bus type",
                                u"barra de bus tipo"};
constexpr Teksten6 kabeltype = {u"Kabeltype", u"Cabletype", u"Kabeltyp", u"Câble type", u"Cabletype"};
constexpr Teksten6 kabel_omschrijving = {u"Kabel omschrijving", u"Cable description",
                                         u"Beschreibung des Kabels", u"Description du câble",
                                         u"Descripción del cable"};
constexpr Teksten6 beveiliging_type = {u"Beveiliging type", u"Protection device type",
                                       u"Schutzeinrichtung Typ", u"Dispositif de protection Type",
                                       u"Dispositivo de protección Tipo"};

void print_samenvatting_rij(const Teksten6& label, const QString& waarde) {
  if (!in_taal(label)) return;
  const QString l = taaltekst(label);
  // A label longer than its field is stored with its separator.
  const QString voor = l.size() > label_breedte_samenvatting
                           ? l
                           : vul_aan_met_spaties(l, label_breedte_samenvatting) + QStringLiteral(": ");
  // A long value (a tag or switchboard name) goes on under itself instead of past the page frame.
  const int ruimte = std::max<int>(12, regel_breedte_samenvatting - static_cast<int>(voor.size()));
  const QStringList regels = waarde.size() <= ruimte ? QStringList{waarde} : afgebroken_tekst(waarde, ruimte);
  rapport_uitvoer().regel(kolom, voor + regels.front());
  for (qsizetype i = 1; i < regels.size(); ++i)
    rapport_uitvoer().regel(kolom, QString(voor.size(), QLatin1Char(' ')) + regels[i]);
}

QString type_omschrijving(const auto& tabel, int volgnr) {
  if (volgnr < 1 || volgnr >= static_cast<int>(tabel.size()) || taal_index < 0 || taal_index > 5)
    return QString();
  return tabel[volgnr][taal_index];
}

}  // namespace

void print_samenvatting(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                        lijst2 kabel_route2, lijst5 veiligheid) {
  RapportUitvoer& u = rapport_uitvoer();
  print_kop(kop, kolom);

  if (circuit.tag_nr.size() >= 2) print_samenvatting_rij(tagnummer, circuit.tag_nr);
  if (circuit.kast_naam.size() >= 2) print_samenvatting_rij(schakelkast, circuit.kast_naam);
  print_samenvatting_rij(ontwerpstroom, fw(circuit.nom_stroom) + QStringLiteral(" A"));

  bool fout = false;
  const QString samenstelling =
      geef_kabel_samenvatting(modulenummer, deelnummer, naam, 67710, circuit, kabel, fout) +
      QLatin1Char(' ') + eenheid_doorsnede;
  const bool rail = is_kabeltype_toepassing_N(kabel);
  print_samenvatting_rij(kabel.parallel == 1 || rail ? doorsnede : doorsnede_parallel, samenstelling);

  double lengte = kabel.lengte;
  if (kabel.dubbele_legwijze) lengte += kabel_route2.lengte;
  print_samenvatting_rij(lengte_trace, fw(lengte_rapport(lengte)) + QLatin1Char(' ') + geef_lengte_eenheid());

  print_samenvatting_rij(spanningsverlies, fw(kabel.du_over_kabel, true) + QStringLiteral(" %"));
  print_samenvatting_rij(beveiliging_waarde, geef_veiligheid_regel_print(veiligheid, 0) + QStringLiteral(" A"));
  print_samenvatting_rij(rail ? railkoker : kabeltype,
                         type_omschrijving(kabeltypen.omschr, kabel.kabeltype_volgnr));
  if (kabel.kabelomschr.size() >= 2)
    print_samenvatting_rij(kabel_omschrijving, knip_string(trim_spaties(kabel.kabelomschr), 20));
  print_samenvatting_rij(beveiliging_type,
                         trim_spaties(type_omschrijving(veiligheidstypen.omschr, veiligheid.veiligheidtype_volgnr)));

  u.regel(kolom, QString(45, QLatin1Char('_')));
  u.regel(kolom, QString(16, QLatin1Char(' ')) + QString(17, QLatin1Char('_')));
  u.regel(kolom, QString());
  u.regel(kolom, QString());
}
