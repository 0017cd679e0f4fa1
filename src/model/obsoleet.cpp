#include "obsoleet.h"

#include <QStringList>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/tekstbestand.h"
#include "common/woorden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#include "referentie_hulp.h"

int aantal_obsolete_kabeltypen = 0;
obsolete_nummers obsolete_kabeltypen_serienr{};
obsolete_namen obsolete_kabeltypen;
obsolete_namen obsolete_kabeltypen_vervanging;
obsolete_nummers gemelde_kabeltypen{};
int gemelde_kabeltypen_aantal = 0;

int aantal_obsolete_veiligheidtypen = 0;
obsolete_nummers obsolete_veiligheidtypen_serienr{};
obsolete_namen obsolete_veiligheidtypen;
obsolete_namen obsolete_veiligheidtypen_vervanging;
obsolete_nummers gemelde_veiligheidtypen{};
int gemelde_veiligheidtypen_aantal = 0;

namespace {

const QString q = QStringLiteral("\"");
const QString cr = QStringLiteral("\r");

struct ObsoleteLijst {
  int& aantal;
  obsolete_nummers& serienr;
  obsolete_namen& namen;
  obsolete_namen& vervanging;
};

// The message of a malformed entry marker; the loading goes on.
using MarkeringMelding = void (*)(int aantal, const QString& regel);

void laad_obsolete(const QString& bestand, ObsoleteLijst l, MarkeringMelding melding) {
  QStringList regels;
  int cursor = -1;
  const QString pad = referentie_dataalg_map() + QLatin1Char('/') + bestand;
  if (!laad_bestand_in_lijst(regels, pad, cursor)) return;
  const int laatste = static_cast<int>(regels.size()) - 1;
  QString regel;
  for (int i = 0; i < 7; ++i) lees_volgende_regel(regels, regel, cursor);
  l.aantal = 0;
  for (;;) {
    lees_volgende_regel(regels, regel, cursor);
    if (maak_hoofdletters(regel) == QLatin1String("END")) break;
    ++l.aantal;
    const int n = l.aantal;
    if (!check_is_kopregel(regel, true, false, 0)) melding(n, regel);
    lees_volgende_regel(regels, regel, cursor);
    bool ok = false;
    const int serie = lees_geheel(regel, &ok);
    l.serienr[n] = ok ? serie : 0;
    lees_volgende_regel(regels, regel, cursor);
    for (int t = 0; t <= 5; ++t) {
      lees_volgende_regel(regels, regel, cursor);
      l.namen[n][t] = regel;
    }
    l.namen[n][6].clear();
    for (int t = 0; t <= 5; ++t) {
      lees_volgende_regel(regels, regel, cursor);
      l.vervanging[n][t] = regel;
    }
    l.vervanging[n][6].clear();
    if (maak_hoofdletters(regel) == QLatin1String("END") || cursor >= laatste ||
        l.aantal >= max_obsolete_typen)
      break;
  }
  vrij_lijst(regels);
}

bool al_gemeld(obsolete_nummers& lijst, int& aantal, int serienr) {
  const int n = std::clamp(aantal, 0, max_obsolete_typen);
  for (int i = 1; i <= n; ++i)
    if (lijst[i] == serienr) return true;
  // A full list reports further numbers every time rather than forgetting earlier ones.
  if (n < max_obsolete_typen) {
    aantal = n + 1;
    lijst[aantal] = serienr;
  }
  return false;
}

int zoek_obsoleet(const obsolete_nummers& serienr, int aantal, int gezocht) {
  const int n = std::clamp(aantal, 0, max_obsolete_typen);
  for (int i = 1; i <= n; ++i)
    if (serienr[i] == gezocht) return i;
  return 0;
}

int taal() {
  return (taal_index >= 0 && taal_index <= 6) ? taal_index : 1;
}

// The suggestion line: empty for a text of fewer than 3 characters.
std::array<QString, 3> suggestie(const QString& t) {
  if (t.size() < 3) return {};
  const QString tq = q + t + q + QStringLiteral(".");
  return {QStringLiteral("Suggestie om een vervangend type te selecteren zoals: ") + tq,
          QStringLiteral("Suggest to select a replacement type, assuming: ") + tq,
          QStringLiteral("Vorschlag um einen Ersatztyp zu selektieren wie: ") + tq};
}

void waarschuw(int module, int deel, const std::array<QString, 6>& r) {
  toon_melding(melding_waarschuwing, geef_locatie_omschrijving(module, deel, QString()), r[0], r[1], r[2], r[3],
               r[4], r[5]);
}

}  // namespace

void laad_obsolete_kabeltypen() {
  laad_obsolete(
      QStringLiteral("List_cabletypes_obsolete.dat"),
      {aantal_obsolete_kabeltypen, obsolete_kabeltypen_serienr, obsolete_kabeltypen,
       obsolete_kabeltypen_vervanging},
      [](int n, const QString& regel) {
        const QString nr = QString::number(n);
        toon_melding(
            melding_info, QString(),
            QStringLiteral("Programma fout 99342, in de lijst met obsolete kabeltype zit een fout bij het ") +
                nr + QStringLiteral("ste type."),
            regel + QStringLiteral("."),
            QStringLiteral(
                "Program error 99342, in the obsolete cable type list, there is an error in the ") +
                nr + QStringLiteral("st type"),
            regel + QStringLiteral("."),
            QStringLiteral(
                "Programmfehler 99342, in der Liste der veralteten Kabeltypen gibt es einen Fehler im ") +
                nr + QStringLiteral("en Typ."),
            regel + QStringLiteral("."));
      });
}

void laad_obsolete_veiligheidtypen() {
  laad_obsolete(
      QStringLiteral("List_protectiontypes_obsolete.dat"),
      {aantal_obsolete_veiligheidtypen, obsolete_veiligheidtypen_serienr, obsolete_veiligheidtypen,
       obsolete_veiligheidtypen_vervanging},
      [](int n, const QString& regel) {
        const QString nr = QString::number(n);
        toon_melding(
            melding_info, QString(),
            QStringLiteral(
                "Programma fout 99341, in de lijst met obsolete veiligheidtype zit een fout bij het ") +
                nr + QStringLiteral("ste type."),
            regel,
            QStringLiteral("Program error 99341, in the obsolete protection device type list, there is an "
                           "error in the ") +
                nr + QStringLiteral("st type"),
            regel,
            QStringLiteral("Programmfehler 99341, in der Liste der veralteten Schutzeinrichtungsltypen gibt "
                           "es einen Fehler im ") +
                nr + QStringLiteral("en Typ."),
            regel);
      });
}

void wis_gemelde_kabeltypen() {
  gemelde_kabeltypen_aantal = 0;
}
void wis_gemelde_veiligheidtypen() {
  gemelde_veiligheidtypen_aantal = 0;
}

bool is_kabeltype_al_gemeld(int serienr) {
  return al_gemeld(gemelde_kabeltypen, gemelde_kabeltypen_aantal, serienr);
}

bool is_veiligheidtype_al_gemeld(int serienr) {
  return al_gemeld(gemelde_veiligheidtypen, gemelde_veiligheidtypen_aantal, serienr);
}

void meld_vervangend_kabeltype(int module, int deel, lijst2& kabel) {
  if (zoek_kabeltype_volgnr(kabel.kabeltype_serienr) > 0) {
    kabeltype_serienr_naar_volgnr(module, deel, QString(), kabel, false);
    return;
  }
  const int oud = kabel.kabeltype_serienr;
  kabel.kabeltype_serienr = kabel.kabeltype_serienr_default;
  kabeltype_serienr_naar_volgnr(module, deel, QString(), kabel, false);
  const int volgnr = kabel.kabeltype_volgnr;
  QString nieuw;
  if (is_geldig_kabeltype_volgnr(volgnr)) {
    kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[volgnr];
    nieuw = kabeltypen.omschr[volgnr][taal()];
  }
  const QString s = QString::number(oud);
  const int i = zoek_obsoleet(obsolete_kabeltypen_serienr, aantal_obsolete_kabeltypen, oud);
  if (i > 0) {
    const QString o = q + obsolete_kabeltypen[i][taal()] + q;
    const auto g = suggestie(obsolete_kabeltypen_vervanging[i][taal()]);
    if (is_kabeltype_al_gemeld(oud)) return;
    waarschuw(module, deel,
              {QStringLiteral(" Tijdens inladen bestand, kabeltype serie nr: ") + s + QStringLiteral(", ") +
                   o + QStringLiteral(" is niet (meer) aanwezig in de database. "),
               QStringLiteral("Het vervangende kabeltype ") + nieuw +
                   QStringLiteral(", wordt daarom nu gekozen.") + cr + g[0],
               QStringLiteral(" While loading file, cable type serie nr: ") + s + QStringLiteral(", ") + o +
                   QStringLiteral(" is not found (anymore) in the database."),
               QStringLiteral("The replacement cable type ") + nieuw +
                   QStringLiteral(", therefore is now choosen.") + cr + g[1],
               QStringLiteral(" Während  herunterladen Datei, Kabeltyp serie nr: ") + s +
                   QStringLiteral(", ") + o + QStringLiteral(", ist nicht (mehr) vorhanden im Database."),
               QStringLiteral("Das Ersatztyp ") + nieuw + QStringLiteral(", wird deshalb jetzt gewählt.") +
                   cr + g[2]});
    return;
  }
  if (is_kabeltype_al_gemeld(oud)) return;
  waarschuw(
      module, deel,
      {QStringLiteral("Tijdens inladen bestand, kabeltype serie nr: ") + s +
           QStringLiteral(", is niet (meer) aanwezig in de database. "),
       QStringLiteral("Het algemene kabeltype ") + nieuw + QStringLiteral(", wordt daarom nu gekozen."),
       QStringLiteral("While loading file, cable type serie nr: ") + s +
           QStringLiteral(", is not found (anymore) in the database."),
       QStringLiteral("The common cable type ") + nieuw + QStringLiteral(", therefore is now choosen"),
       QStringLiteral("Während  herunterladen Datei, Kabeltyp serie nr: ") + s +
           QStringLiteral(", ist nicht (mehr) vorhanden im Database."),
       QStringLiteral("Das generelle Kabeltyp ") + nieuw + QStringLiteral(", wird deshalb jetzt gewählt.")});
}

void meld_vervangend_veiligheidtype(int module, int deel, lijst5& veiligheid) {
  if (zoek_veiligheidtype_volgnr(veiligheid.veiligheidtype_serienr) > 0) {
    veiligheidtype_serienr_naar_volgnr(module, deel, QString(), veiligheid, false);
    return;
  }
  const int oud = veiligheid.veiligheidtype_serienr;
  veiligheid.veiligheidtype_serienr = veiligheid.veiligheidtype_serienr_default;
  veiligheidtype_serienr_naar_volgnr(module, deel, QString(), veiligheid, false);
  const int volgnr = veiligheid.veiligheidtype_volgnr;
  const QString nieuw =
      is_geldig_veiligheidtype_volgnr(volgnr) ? veiligheidstypen.omschr[volgnr][taal()] : QString();
  const QString s = QString::number(oud);
  const int i = zoek_obsoleet(obsolete_veiligheidtypen_serienr, aantal_obsolete_veiligheidtypen, oud);
  if (i > 0) {
    const QString o = q + obsolete_veiligheidtypen[i][taal()] + q;
    const auto g = suggestie(obsolete_veiligheidtypen_vervanging[i][taal()]);
    if (is_veiligheidtype_al_gemeld(oud)) return;
    waarschuw(module, deel,
              {QStringLiteral("veiligheidtype serie nr: ") + s + QStringLiteral(", ") + o +
                   QStringLiteral(" is niet (meer) aanwezig in de database. "),
               QStringLiteral("Het algemene veiligheidtype ") + nieuw +
                   QStringLiteral(", wordt daarom nu gekozen.") + cr + g[0],
               QStringLiteral("protection device type serie nr: ") + s + QStringLiteral(", ") + o +
                   QStringLiteral(" is not found (anymore) in the database."),
               QStringLiteral("The common protection device type ") + nieuw +
                   QStringLiteral(", therefore is now choosen.") + cr + g[1],
               QStringLiteral("Schutzeinrichtungstyp serie nr: ") + s + QStringLiteral(", ") + o +
                   QStringLiteral(" ist nicht (mehr) vorhanden im Database."),
               QStringLiteral("Das generelle Schutzeinrichtungstyp ") + nieuw +
                   QStringLiteral(", wird deshalb jetzt gewählt.") + cr + g[2]});
    return;
  }
  if (is_veiligheidtype_al_gemeld(oud)) return;
  waarschuw(
      module, deel,
      {QStringLiteral("veiligheidtype serie nr: ") + s +
           QStringLiteral(", is niet (meer) aanwezig in de database. "),
       QStringLiteral("Het algemeen veiligheidtype ") + nieuw + QStringLiteral(", wordt daarom nu gekozen."),
       QStringLiteral("Protection device type serie nr: ") + s +
           QStringLiteral(", is not found (anymore) in the database."),
       QStringLiteral("The common protection device type ") + nieuw +
           QStringLiteral(", therefore is now choosen"),
       QStringLiteral("Schutzeinrichtungstyp serie nr: ") + s +
           QStringLiteral(", ist nicht (mehr) vorhanden im Database."),
       QStringLiteral("Das generelle Schutzeinrichtungstyp ") + nieuw +
           QStringLiteral(", wird deshalb jetzt gewählt")});
}
