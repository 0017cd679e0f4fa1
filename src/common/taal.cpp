#include "taal.h"

#include "waardeopvragen.h"

#include "instellingen.h"
#include "register.h"


namespace {

struct Land {
  int code;
  const char* kort;
  std::array<const char*, 5> naam;  // Dutch, English, German, French, Spanish
};

const std::array<Land, aantal_landen> landen = {{
    {0, "NL", {"Nederland", "Netherlands", "Niederlande", "Pays-Bas", "Países Bajos"}},
    {1, "EN", {"Engeland", "England", "England", "Angleterre", "Inglaterra"}},
    {2, "DE", {"Duitsland", "Germany", "Deutschland", "Allemagne", "Alemania"}},
    {3, "FR", {"Frankrijk", "France", "Frankreich", "France", "Francia"}},
    {4, "ES", {"Spanje", "Spain", "Spanien", "Espagne", "España"}},
    {11, "BE", {"België", "Belgium", "Belgien", "Belgique", "Bélgica"}},
    {22, "AT", {"Oostenrijk", "Austria", "Österreich", "Autriche", "Austria"}},
    {25, "CH", {"Zwitserland", "Switzerland", "Schweiz", "Suisse", "Suiza"}},
    {30, "JP", {"Japan", "Japan", "Japan", "Japon", "Japón"}},
    {88, "EU", {"EU", "EU", "EU", "UE", "UE"}},
    {99, "US", {"USA", "USA", "USA", "USA", "EE. UU."}},
}};

// [shown language][language named]; column 5 is Dutch in Belgium.
const std::array<std::array<const char*, 6>, 5> taalnamen = {{
    {"Nederlands", "Engels", "Duits", "Frans", "Spaans", "Vlaams"},
    {"Dutch", "English", "German", "French", "Spanish", "Flemish"},
    {"Niederländisch", "English", "Deutsch", "Francais", "Spanisch", "Flämisch"},
    {"Néerlandais", "Anglais", "Allemand", "Francais", "Espagnol", "Flamand"},
    {"Holandés", "Inglés", "Alemán", "Francés", "Español", "Flamenco"},
}};

}  // namespace

QString geef_taalnaam(int taal) {
  if (taal_index < 0 || taal_index > 4 || taal < 0 || taal > 4) return QString();
  const int kolom = (taal == 0 && land_index == 11) ? 5 : taal;
  return QString::fromUtf8(taalnamen[taal_index][kolom]);
}

QString geef_landnaam(int landcode, int taal, bool kort) {
  for (const Land& l : landen) {
    if (l.code != landcode) continue;
    if (kort) return QString::fromLatin1(l.kort);
    if (taal < 0 || taal > 4) return QString();
    return QString::fromUtf8(l.naam[taal]);
  }
  return QString();
}

int index_naar_landcode(int index) {
  if (index >= 0 && index < aantal_landen) return landen[index].code;
  // Position 11 lies behind the countries (the fire-safety list puts its risk graph there).
  if (index == 11) return 99;
  return 0;
}

int landcode_naar_index(int landcode) {
  for (int i = 0; i < aantal_landen; ++i)
    if (landen[i].code == landcode) return i;
  return 0;
}

bool is_land_nl() { return land_index == 0; }
bool is_land_en() { return land_index == 1; }
bool is_land_de() { return land_index == 2; }
bool is_land_fr() { return land_index == 3; }
bool is_land_be() { return land_index == 11; }
bool is_land_at() { return land_index == 22; }
bool is_land_jp() { return land_index == 30; }
bool is_land_us() { return land_index == 99; }
bool is_taal_nl() { return taal_index == 0; }
bool is_taal_en() { return taal_index == 1; }
bool is_taal_de() { return taal_index == 2; }

TaalVraag maak_taalvraag() {
  TaalVraag v;
  v.keuzes = {QStringLiteral("Nederlands"), QStringLiteral("English"), QStringLiteral("German")};
  const int opgeslagen = lees_taal_uit_registry();
  v.voorkeuze = (opgeslagen >= 0 && opgeslagen <= 2) ? opgeslagen : -1;
  v.titel = {QStringLiteral("taal opvragen"), QStringLiteral("Request language"),
             QStringLiteral("Sprache abfragen"), QString(), QString()};
  v.label = {QStringLiteral("Taal"), QStringLiteral("Language"), QStringLiteral("Sprache"), QString(), QString()};
  v.hint = {QStringLiteral("De keuze wordt onthouden na afsluiten programma"),
            QStringLiteral("The choice will be remembered after closing of the programm"),
            QStringLiteral("Die Sprache wird enthalten nach abschliessen des Programms"), QString(), QString()};
  v.helpsleutel = QStringLiteral("tovuprocd.change_taal");
  return v;
}

// The language is asked on row 2 of the value-query dialog, as a fixed list.
static bool vraag_taal(const TaalVraag& vraag, int& gekozen) {
  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  v.CbB_edit2.wis();
  for (const QString& k : vraag.keuzes) v.CbB_edit2.voeg_toe(k);
  v.CbB_edit2.zet_itemindex(vraag.voorkeuze);
  WaardeopvragenArgs a;
  for (int t = 0; t < waardeopvragen_talen; ++t) {
    a.caption[t] = vraag.titel[t];
    a.links[2][t] = vraag.label[t];
    a.hint[2][t] = vraag.hint[t];
  }
  a.rij_zichtbaar[2] = true;
  a.vaste_lijst[2] = true;
  a.helpsleutel = vraag.helpsleutel;
  a.focus = 2;
  if (!opvragen_waarde(a)) return false;
  gekozen = v.CbB_edit2.itemindex;
  return true;
}

void change_taal() {
  const TaalVraag vraag = maak_taalvraag();
  int gekozen = -1;
  if (!vraag_taal(vraag, gekozen)) return;
  if (gekozen < 0 || gekozen >= vraag.keuzes.size()) return;
  taal_index = gekozen;
  taal_keuze = taal_index;
  schrijf_taal_in_registry(taal_index);
}
