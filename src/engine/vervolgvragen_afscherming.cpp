#include "engine/vervolgvragen_afscherming.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/waardeopvragen.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolg_hulp.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"

namespace {
constexpr int code_vaste_doorsnede = 5;  // earth and neutral: fixed size
constexpr int kleur_soort_kabel = 21;

QString maat_tekst(int doorsnedenr) {
  const int nr = std::clamp(doorsnedenr, 1, max_doorsneden);
  return formatteer_waarde(doorsneden[nr], false, false, 0, 0);
}

// Fills row 2 of the value query with the size names of the active system and selects the current one.
void vul_doorsnedelijst(int doorsnedenr) {
  Keuzeveld& box = tovuwaardeopvragen_form.CbB_edit2;
  box.wis();
  for (int nr = 1; nr <= hoogste_doorsnedenr(); ++nr) box.voeg_toe(zet_decimaalteken(doorsnede_namen[nr]));
  box.zet_itemindex(doorsnedenr - 1);
}

// The size number the user chose in row 2: the item picked, or the first step at or above a typed size.
int gekozen_doorsnedenr(const lijst2& kabel, bool scherm) {
  const Keuzeveld& box = tovuwaardeopvragen_form.CbB_edit2;
  if (box.itemindex >= 0) return box.itemindex + 1;
  double waarde_mm2 = 0.0;
  lees_reeel_uit_invoer(maak_invoer_numeriek(box.text), waarde_mm2);
  return scherm ? zoek_doorsnede_stap_afscherming(kabel, waarde_mm2) : zoek_doorsnede_stap(kabel, waarde_mm2);
}

struct Geleiderteksten {
  int soort;  // kind of check_vaste_doorsnede
  QString gekozen_nl, gekozen_en, gekozen_de;
  QString eenheid_de;
  QString knop1;
  QString caption_nl, caption_en, caption_de;
  QString label_nl, label_en, label_de;
  QString gezet_nl, gezet_en, gezet_de;
};

// Earth and neutral: show the fixed size, and let the user change it after "aanpassen".
void vraag_vaste_geleider(lijst2& kabel, int& doorsnedenr, const Geleiderteksten& t) {
  check_vaste_doorsnede(module_enkele_kabel, 0, QString(), t.soort, kabel);
  const QString s = maat_tekst(doorsnedenr);
  const int antwoord = toon_melding(maak_vervolgmelding(
      melding_waarschuwing, QString(),
      {t.gekozen_nl, QStringLiteral("Doorsnede is ingesteld op: ") + s + QStringLiteral(" mm².")},
      {t.gekozen_en, QStringLiteral("Cross section is set to: ") + s + QStringLiteral(" mm².")},
      {t.gekozen_de, QStringLiteral("Querschnitt ist eingestellt auf: ") + s + t.eenheid_de},
      {t.knop1, QStringLiteral("aanpassen"), QString()}));
  if (antwoord != melding_knop2) return;

  vul_doorsnedelijst(doorsnedenr);
  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, t.caption_nl, t.caption_en, t.caption_de);
  zet_queryteksten(a.links[2], t.label_nl, t.label_en, t.label_de);
  zet_queryteksten(a.rechts[2], QStringLiteral("mm²"), QStringLiteral("mm²"), QStringLiteral("qmm"));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar[2] = true;
  if (!opvragen_waarde(a)) return;

  doorsnedenr = gekozen_doorsnedenr(kabel, false);
  const QString nieuw = maat_tekst(doorsnedenr);
  toon_melding(melding_info, QString(), t.gezet_nl + nieuw + QStringLiteral(" mm²."), QString(),
               t.gezet_en + nieuw + QStringLiteral(" mm²."), QString(), t.gezet_de + nieuw + t.eenheid_de,
               QString(), QStringLiteral("OK"));
}
}  // namespace

bool zet_afscherming(int lijstindex, lijst2& kabel) {
  if (lijstindex == -1) return false;
  kabel.afgeschermd = index_naar_afschermingcode(lijstindex);
  opvragen_vaste_doorsnede_afscherming(module_enkele_kabel, kabel);
  check_afscherming_uitgezet(kabel);
  return true;
}

namespace {
// A material the resistivity table does not know ("Si", or a typed name) cannot enter the fault loop: the
// calculation goes on with the cable type's screen material, and says so.
void meld_onbekend_schermmateriaal(const lijst2& kabel) {
  const QString m = kabel.afgeschermdvastedoorsnedemateriaal.trimmed();
  const int type = kabel.kabeltype_volgnr;
  if (m.isEmpty() || m == QLatin1String("--kiezen--") || is_bekend_geleidermateriaal(m) ||
      !is_geldig_kabeltype_volgnr(type))
    return;
  const QString t = kabeltypen.afscherming_materiaal[type];
  toon_melding(melding_waarschuwing, QString(),
               QStringLiteral("Het materiaal ") + m + QStringLiteral(" is de berekening niet bekend."),
               QStringLiteral("De afscherming wordt berekend met het materiaal van het kabeltype: ") + t +
                   QStringLiteral("."),
               QStringLiteral("The material ") + m + QStringLiteral(" is not known to the calculation."),
               QStringLiteral("The screen is calculated with the material of the cable type: ") + t +
                   QStringLiteral("."),
               QStringLiteral("Das Material ") + m + QStringLiteral(" ist der Berechnung nicht bekannt."),
               QStringLiteral("Die Abschirmung wird mit dem Material des Kabeltyps berechnet: ") + t +
                   QStringLiteral("."),
               QStringLiteral("OK"));
}
}  // namespace

bool herstel_afscherming_zonder_reeks(lijst2& kabel) {
  const int type = kabel.kabeltype_volgnr;
  const bool type_met_reeks =
      is_geldig_kabeltype_volgnr(type) && kabeltypen.afscherming_aanwezig[type] == afscherming_per_kabeltype;
  if (kabel.afgeschermd != afscherming_per_kabeltype || type_met_reeks) return false;
  toon_melding(
      melding_waarschuwing, QString(),
      QStringLiteral(
          "U heeft gekozen voor een fabrikant-specifieke reeks netto doorsneden van de afscherming. "
          "Maar dit kabeltype heeft die niet."),
      QStringLiteral("De normale reeks doorsneden wordt nu hersteld."),
      QStringLiteral(
          "You have opted for a manufacturer-type specific net cross section range of the screen. But "
          "this cable type does not have that."),
      QStringLiteral("The normal range of cross section will now be restored."),
      QStringLiteral(
          "Sie haben eine herstellerspezifische Reihe von Nettoquerschnitten der Abschirmung gewählt. "
          "Aber dieser Kabeltyp hat diese nicht."),
      QStringLiteral("Die normale Querschnittsreihe wird jetzt wiederhergestellt."), QStringLiteral("OK"));
  geef_afscherming_default(kabel.afgeschermd);
  return true;
}

void opvragen_vaste_doorsnede_afscherming(int modulenummer, lijst2& kabel) {
  herstel_afscherming_zonder_reeks(kabel);
  if (kabel.afgeschermd != afscherming_vaste_doorsnede) return;

  check_vaste_doorsnede(module_enkele_kabel, 0, QString(), vaste_doorsnede_scherm, kabel);
  const QString m = kabel.afgeschermdvastedoorsnedemateriaal;
  const QString s = maat_tekst(kabel.afgeschermdvastedoorsnedenr);
  const int antwoord = toon_melding(maak_vervolgmelding(
      melding_waarschuwing, QString(),
      {QStringLiteral("U heeft gekozen voor een vaste netto doorsnede van de afscherming."),
       QStringLiteral("Soort materiaal is ingesteld op: ") + m + QStringLiteral(", doorsnede: ") + s +
           QStringLiteral(" mm².")},
      {QStringLiteral("You have opted for a fixed net cross section of the screen."),
       QStringLiteral("Kind of materiaal is set to: ") + m + QStringLiteral(", cross section: ") + s +
           QStringLiteral(" mm².")},
      {QStringLiteral("Sie haben einen festen Nettoquerschnitt der Abschirmung gewählt."),
       QStringLiteral("Materialart ist eingestellt auf: ") + m + QStringLiteral(", Querschnitt: ") + s +
           QStringLiteral(" mm².")},
      {QString(), QStringLiteral("aanpassen"), QString()}));
  if (antwoord != melding_knop2) return;

  vul_doorsnedelijst(kabel.afgeschermdvastedoorsnedenr);
  Keuzeveld& materiaal = tovuwaardeopvragen_form.CbB_edit3;
  materiaal.wis();
  for (const char* item : {"--kiezen--", "Cu", "Al", "Fe", "Ni", "Si", "Ag", "Au", "Zn", "Staal"})
    materiaal.voeg_toe(QString::fromLatin1(item));
  materiaal.text = m;

  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("Opgeven vaste waarde van de afscherming"),
                   QStringLiteral("Enter fixed value for the screen"),
                   QStringLiteral("Eingeben vom festem Wert von der Abschirmung"));
  zet_queryteksten(a.links[2], QStringLiteral("Doorsnede afscherming"),
                   QStringLiteral("Cross section screen"), QStringLiteral("Querschnitt Abschirmung"));
  zet_queryteksten(a.rechts[2], QStringLiteral("mm²"), QStringLiteral("mm²"), QStringLiteral("qmm"));
  zet_queryteksten(a.links[3], QStringLiteral("Materiaal soort"), QStringLiteral("Material type"),
                   QStringLiteral("material Art"));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar[2] = a.rij_zichtbaar[3] = true;
  a.kleur = geef_invulform_kleur(modulenummer, kleur_soort_kabel);
  if (!opvragen_waarde(a)) return;

  kabel.afgeschermdvastedoorsnedenr = gekozen_doorsnedenr(kabel, true);
  const QString nieuw = maat_tekst(kabel.afgeschermdvastedoorsnedenr);
  toon_melding(melding_info, QString(),
               QStringLiteral("U heeft de vaste netto doorsnede van de afscherming ingesteld op: ") + nieuw +
                   QStringLiteral(" mm²."),
               QString(),
               QStringLiteral("You have set the fixed net cross section of the screen to: ") + nieuw +
                   QStringLiteral(" mm²."),
               QString(),
               QStringLiteral("Sie haben den festen Nettoquerschnitt der Abschirmung eingestellt auf: ") +
                   nieuw + QStringLiteral(" mm²."),
               QString(), QStringLiteral("OK"));
  kabel.afgeschermdvastedoorsnedemateriaal = materiaal.text;
  meld_onbekend_schermmateriaal(kabel);
}

void opvragen_vaste_doorsnede_aarde(lijst2& kabel) {
  if (kabel.aarde != code_vaste_doorsnede) return;
  vraag_vaste_geleider(
      kabel, kabel.aardevastedoorsnedenr,
      {vaste_doorsnede_aarde,
       QStringLiteral("U heeft gekozen voor een vaste netto doorsnede van de aardgeleider."),
       QStringLiteral("You have opted for a fixed net cross section of the eart conductor."),
       QStringLiteral("Sie haben einen festen Nettoquerschnitt des Erdleiters gewählt."),
       QStringLiteral(" qmm."), QStringLiteral("Ok"),
       QStringLiteral("Opgeven vaste waarde van de aardegeleider"),
       QStringLiteral("Enter fixed value for the earth conductor"),
       QStringLiteral("Eingeben vom festem Wert vom Erdleiter"), QStringLiteral("Doorsnede aarde geleider"),
       QStringLiteral("Cross section earth conductor"), QStringLiteral("Querschnitt Erdleiter"),
       QStringLiteral("U heeft de vaste netto doorsnede van de aardgeleider ingesteld op: "),
       QStringLiteral("You have set the fixed net cross section of the eart conductor to: "),
       QStringLiteral("Sie haben den festen Nettoquerschnitt des Erdleiters eingestellt auf: ")});
}

void opvragen_vaste_doorsnede_nul(lijst2& kabel) {
  if (kabel.nul != code_vaste_doorsnede) return;
  vraag_vaste_geleider(
      kabel, kabel.nulvastedoorsnedenr,
      {vaste_doorsnede_nul,
       QStringLiteral("U heeft gekozen voor een vaste netto doorsnede van de nulgeleider."),
       QStringLiteral("You have opted for a fixed net cross section of the neutral conductor."),
       QStringLiteral("Sie haben einen festen Nettoquerschnitt des Nullleiters gewählt."),
       QStringLiteral(" mm²."), QString(), QStringLiteral("Opgeven vaste waarde van de nulgeleider"),
       QStringLiteral("Enter fixed value for the neutral conductor"),
       QStringLiteral("Eingeben vom festem Wert vom Nullleiter"), QStringLiteral("Doorsnede"),
       QStringLiteral("Cross section"), QStringLiteral("Querschnitt"),
       QStringLiteral("U heeft de vaste netto doorsnede van de nulgeleider ingesteld op: "),
       QStringLiteral("You have set the fixed net cross section of the neutral conductor to: "),
       QStringLiteral("Sie haben den festen Nettoquerschnitt des Nullleiters eingestellt auf: ")});
}

bool check_min_max_doorsnede(bool corrigeer_max, lijst2& kabel) {
  const int hoogste = hoogste_doorsnedenr();
  if (corrigeer_max)
    kabel.doorsnedemax_gekozen = std::min(kabel.doorsnedemax_gekozen, hoogste);
  else
    kabel.doorsnedemin_gekozen = std::max(kabel.doorsnedemin_gekozen, 1);
  if (kabel.doorsnedemax_gekozen >= kabel.doorsnedemin_gekozen) return true;

  toon_melding(melding_fout, QString(), QStringLiteral("Het programma corrigeert dit nu."), QString(),
               QStringLiteral("The programm corrects this now."), QString(),
               QStringLiteral("Das Programm korrigiert dies jetzt."), QString(), QStringLiteral("OK"));
  if (corrigeer_max)
    kabel.doorsnedemax_gekozen = std::min(kabel.doorsnedemin_gekozen + 1, hoogste);
  else
    kabel.doorsnedemin_gekozen = std::max(kabel.doorsnedemax_gekozen - 1, 1);
  return false;
}

void meld_super_stranded(const lijst2& kabel) {
  if (getoond_tip_068 != 0) return;
  if (!is_flexibel_klasse_1_of_2(kabel) && !is_flexibel_klasse_5_of_6(kabel.flexibel)) return;
  const int antwoord = toon_melding_met_helpknop(
      maak_vervolgmelding(
          melding_info, QString(),
          {QStringLiteral("Een kabel met toevoeging -ss betekend niet super soepel, maar super stranded."),
           QStringLiteral(
               "Super stranded kabel heeft de elektrische weerstand van klasse 2 en flexibiteit van klasse "
               "5. Zie hiervoor in de help.")},
          {QStringLiteral("A cable with the addition -ss does not mean super flexible, but super stranded."),
           QStringLiteral(
               "Super stranded cable has the electrical resistance of class 2 and flexibility of class 5. "
               "See for this in the help.")},
          {QStringLiteral(
               "Ein Kabel mit dem Zusatz -ss bedeutet nicht superflexibel, sondern super stranded."),
           QStringLiteral(
               "Super stranded Kabel hat den elektrischen Widerstand der Klasse 2 und die Flexibilität der "
               "Klasse 5. Siehe dazu in der Hilfe.")},
          {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QStringLiteral("open help")}, {}, {}, 1),
      zet_helpinfo_kabelu1_cb_flexibel);
  if (antwoord == melding_knop2) getoond_tip_068 = 1;
}
