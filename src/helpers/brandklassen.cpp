#include "helpers/brandklassen.h"

#include <array>
#include <span>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/teksttabel.h"
#include "common/woorden.h"

namespace {

using Items = std::span<const char16_t* const>;

// Dutch building decree 2012, table 2.6.9: use function, side, exemption.
constexpr const char16_t* nl_gebruiksfunctie[] = {
    u"1a.  Woonfunctie, in een woongebouw",
    u"1b.  Woonfunctie, voor zorg met een g.o. > 500 m2",
    u"1c.  Woonfunctie, andere woonfunctie",
    u"2a.  Bijeenkomstfunctie, voor kinderopvang voor kinderen jonger dan 4 jaar",
    u"2b.  Bijeenkomstfunctie, andere bijeenkomstfunctie",
    u"3.    Celfunctie",
    u"4a.  Gezondheidszorgfunctie met bedgebied",
    u"4b.  Gezondheidszorgfunctie met andere gezondheidszorgfunctie",
    u"5a.  Industriefunctie: lichte industriefunctie voor bedrijfsmatig houden van dieren",
    u"5b.  Industriefunctie: andere industriefunctie",
    u"6.    Kantoorfunctie",
    u"7.    Logiesfunctie",
    u"8.    Onderwijsfunctie",
    u"9.    Sportfunctie",
    u"10.  Winkelfunctie",
    u"11.  Overige gebruiksfunctie",
    u"12a. Bouwwerk geen gebouw zijnde: tunnel of tunnelvormig bouwwerk voor verkeer",
    u"12b. Bouwwerk geen gebouw zijnde: ander bouwwerk geen gebouw zijnde",
};
constexpr const char16_t* nl_grenswaarden[] = {
    u"Zijde grenzend aan de binnenlucht: extra beschermde vluchtroute",
    u"Zijde grenzend aan de binnenlucht: beschermde vluchtroute",
    u"Zijde grenzend aan de binnenlucht: overig",
    u"Zijde grenzend aan de buitenlucht: extra beschermde vluchtroute",
    u"Zijde grenzend aan de buitenlucht: beschermde vluchtroute",
    u"Zijde grenzend aan de buitenlucht: overig",
    u"Bovenzijde: extra beschermde vluchtroute",
    u"Bovenzijde: beschermde vluchtroute",
    u"Bovenzijde: overig",
};
constexpr const char16_t* nl_vrijgesteld[] = {
    u"Aandeel in totaal oppervlak is minder dan 5 %",
    u"Aandeel in totaal oppervlak is minder dan 10 %",
    u"Aandeel in totaal oppervlak is meer dan 10 % (niet vrijgesteld)",
    u"In de grond",
    u"Is brandvrij weggewerkt in een wand e.d.",
    u"Steekt een vluchtroute dwars over, geen grote afstand",
    u"Heeft functiebehoud",
    u"Is voor een dak dat lager dan 5 meter hoogte is, opp >50 m², en kabel is lager dan 2,5m",
    u"Is op een dak dat hoger dan 13 meter hoogte is",
    u"Leiding met aangegoten connectoren als onderdeel van een installatie, maar wel voldaan aan § 2.23",
};
// Letters of table 2.6.9 by use function (rows) and side (columns); '-' no requirement.
constexpr const char* nl_letters[18] = {
    "BBDBCDCCD", "BBDBBDCCD", "BDDBDDCDD", "BBDBBDCDD", "BDDBDDCDD", "BBCBBDCCC",
    "BBDBBDCDD", "BDDBDDCDD", "BBBBDDCDD", "BDDBDDCDD", "BDDBDDCDD", "BBDBBDCDD",
    "BDDBDDCDD", "BDDBDDCDD", "BDDBDDCDD", "BDDBDDCDD", "BBBBDDCDD", "---BDDCDD",
};

constexpr const char16_t* be_bouwklasse[] = {
    u"(F1), niet gebundeld",
    u"(F2), gebundeld",
    u"Evacuatiewegen in bouwwerken (bijvoorbeeld trappenhallen en gangen) met uitzondering van deze gelegen "
    u"binnen de wooneenheden",
    u"(SA), Lokalen voor het publiek toegankelijk die minimum 50 personen kunnen ontvangen (zalen voor "
    u"seminaries, sporthallen, schouwspelzalen…), (halogeen vrij).",
    u"(SD), Tunnels beschouwd als bouwkundige kunstwerken. (zie tabel 4.10), (halogeen vrij).",
};
constexpr const char16_t* en_klasse[] = {
    u"single power cable",
    u"single power cable, improved fire perfomance",
    u"cable bundle in building",
    u"cable bundle in building, improved fire perfomance",
    u"Data and telecom",
    u"Data and telecom, improved fire perfomance",
};

constexpr const char16_t* de_bouwklasse[] = {
    u"-- (Nicht zutreffend. Sonderbauten oder Weitere Zuordnung haben Vorrang) --",
    u"Gebäude freistehend. Bis 7 m hoch, max. 2 Nutzungs-einheiten mit nicht mehr als insgesamt 400 m²",
    u"Gebäude. Bis 7 m hoch, max. 2 Nutzungs-einheiten mit nicht mehr als insgesamt 400 m²",
    u"Sonstige Gebäude. Bis 7 m hoch",
    u"Gebäude. Bis 13 m hoch, Nutzungseinheit mit jeweils nicht mehr als 400 m",
    u"Sonstige Gebäude, einschließlich unterirdischer Gebäude",
};
constexpr const char16_t* de_sonderbauten[] = {
    u"-- (Nicht zutreffend. Klasse oder Weitere Zuordnung haben Vorrang) --",
    u"Hochhäuser, höher als 22 m",
    u"Bauliche Anlagen, höher 30 m",
    u"Gebäudemehr als 1600 m² größtes Geschoss, ausgenommen Wohngebäude und Garagen",
    u"Verkaufsstätten größer 800 m²",
    u"Büro/Verwaltung, Räume größer 400 m²",
    u"Gebäude mit Räumen, einzelne Räume Nutzung mit mehr als 100 Personen",
    u"Versammlungsstätten, mehr als 200 Personen",
    u"Gaststätten/Hotels, mehr als 40 Gastplätze in Gebäuden, mehr als 12 Betten, Spielhallen mehr als 150 m²",
    u"Gebäude mit Nutzungseinheiten für Pflege oder Betreuungsbedürftige, mehr als 6 Personen, "
    u"Intensivpflegebedarf",
    u"Krankenhäuser",
    u"Sonstige Einrichtungen zur Unterbringung von Personen sowie Wohnheime",
    u"Tageseinrichtungen für Kinder, behinderte und alte Menschenmehr als 10 Kinder",
    u"Schulen, Hochschulen und ähnliche Einrichtungen",
    u"Justizvollzugsanstalten und bauliche Anlagen für den Maßregelvollzug",
    u"Freizeit-/Vergnügungsparks",
    u"Regallager mit Oberkante Ladegut höher 7,5 m",
    u"Bauliche Anlagen für Lagerung von Stoffen mit erhöhter Brandgefahr",
};
constexpr const char16_t* de_weitere[] = {
    u"-- (Nicht zutreffend. Klasse oder Sonderbauten haben Vorrang) --",
    u"Industriegebäude",
    u"Serverräume",
    u"Straßentunnel",
    u"Tunnel von Eisenbahnen und Straßenbahnen",
    u"Tiefgaragen",
};
constexpr const char16_t* de_vluchtweg[] = {u"Gebäude (außer Fluchtweg)", u"Fluchtweg (bei offener Verlegung)"};

constexpr const char16_t* at_bron[] = {u"ÖVE", u"ZVEI"};
constexpr const char16_t* at_bouwklasse[] = {
    u"-- (Nicht zutreffend. Sonderbauten oder Weitere Zuordnung haben Vorrang) --",
    u"Freistehende Gebäude, Gebäudeklasse 1 und 2 (max. 3 Geschosse, ≤ 400m² Grundfläche,  Fluchtniveau ≤ "
    u"7 m) ",
    u"Sonstige Gebäude Gebäudeklasse 3 (wie oben, nur > 400m² Grundfläche) ",
    u"Sonstige Gebäude Gebäudeklasse 4 (Fluchtniveau ≤ 11 bzw. 13 m )",
};
constexpr const char16_t* at_sonderbauten[] = {
    u"-- (Nicht zutreffend. Klasse oder Weitere Zuordnung haben Vorrang) --",
    u"Hochhäuser Gebäudeklasse 5 (Fluchtniveau ≤ 22 m)",
    u"Beherbergungsstätten > 100 bzw. 12 Gästebetten",
    u"Verkaufsstätten Verkaufsfläche > 3000 bzw. 800 m²",
    u"Ausstellungs- und Versammlungsstätten > 3.200 m² Grundfläche",
    u"Garagen und Parkdecks Nutzfläche > 1600 m²",
    u"Medizinisch genutzte Bereiche, (inkl. Pflegeheime)",
    u"Bettentrakte",
    u"Große Gaststätten, Diskotheken",
    u"Verkehrseinrichtungen Flughäfen, Bahnhöfe,.. (Nutzfläche > 1600 m²)",
};
constexpr const char16_t* at_weitere[] = {
    u"-- (Nicht zutreffend. Klasse oder Sonderbauten haben Vorrang) --",
    u"Industriegebäude",
    u"Serverräume",
    u"Straßentunnel",
    u"Bahntunnel",
};
constexpr const char16_t* at_vluchtweg[] = {u"Gebäude (außer Fluchtweg)", u"Fluchtweg(bei offener Verlegung)"};

constexpr const char16_t* fr_bouwklasse[] = {
    u"Supérieur à 1500 personnes",
    u"701 à 1500 personnes",
    u"301 à 700 personnes",
    u"300 personnes et moins",
    u"Établissements faisant l’objet de l’article R123-14 du code de la construction, qui n’atteint pas le "
    u"seuil spécifique",
};
constexpr const char16_t* fr_sonderbauten[] = {
    u"-- (non applicable, speciaux a la priorité) --",
    u"Structure d’accueil pour personnes âgées et personnes handicapées",
    u"Salle d’audition, de conférence, de réunion, de spectacle, de projection, à usage multiple",
    u"Magasin de vente, centre commercial",
    u"Restaurant, débit de boisson",
    u"Hôtel, pension de famille",
    u"Salle de danse ou de jeu",
    u"Crèche, école maternelle, jardin d’enfants, garderie. Autre établissement d’enseignement",
    u"Bibliothèque, centre de documentation",
    u"Salle d’exposition",
    u"Établissement de soins",
    u"Établissement de culte",
    u"Administration, banque, bureau",
    u"Établissement sportif couvert",
    u"Musée",
};
constexpr const char16_t* fr_weitere[] = {
    u"-- (non applicable, le normal a la priorité) --",
    u"Établissement de plein air",
    u"Chapiteaux, tentes et structures itinérants ou à implantation prolongée ou fixes",
    u"Structures gonflables",
    u"Parcs de stationnement couverts",
    u"Restaurant d’altitude",
    u"Gare accessible au public",
    u"Établissement flottant ou bateaux stationnaires et bateaux",
    u"Refuges de montagne",
};

// NEN 8012 risk graph, Dutch, English and German.
constexpr Teksten6 nen_gebruikers[] = {
    {u"Bekend met het gebouw (niet publiek toegankelijk)", u"Known with the buiding (not public accessible)",
     u"Bekannt mit dem Gebäude (nicht öffentlicher Zugang)"},
    {u"Onbekend met het gebouw", u"Unknown with the buiding", u"Unbekannt mit dem Gebäude"},
    {u"Niet zelf redzaam", u"Not self relliance", u"Nicht zur Selbsthilfe fähig"},
    {u"Slapend", u"Sleeping", u"Schlafend "},
};
constexpr Teksten6 nen_bouwkundig[] = {
    {u"Lage gevolgschade", u"Low consequential damage", u"Niedrige mittelbare Schäden"},
    {u"Hoge gevolgschade", u"High consequential damage", u"Hohe mittelbare Schaden"},
};
constexpr Teksten6 nen_bezetting[] = {
    {u"< 500 personen", u"< 500 persons", u"< 500 Personen"},
    {u"> 500 personen", u"> 500 persons", u"> 500 Personen"},
};
constexpr Teksten6 nen_aantalkabels[] = {
    {u"Weinig gevaar (kabels zitten in cement)", u"Little danger (cables are in concrete)",
     u"Wenig Gefahr (Kabel liegen in Mauerwerk)"},
    {u"Weinig gevaar (draden in buis)", u"Little danger (wires in tubing)", u"Weinig Gefahr (Drähte im Rohr)"},
    {u"Één kabel", u"One cable", u"Ein Kabel"},
    {u"Hoog gevaar (meeraderige kabels)", u"High danger (multi core cables)", u"Große Gefahr (mehradrige Kabel)"},
};
constexpr Teksten6 nen_brandgevaar[] = {
    {u"Geen brandbare materialen aanwezig", u"No flammable materials present",
     u"Kein brennbares Material anwesend"},
    {u"Brandbare materialen aanwezig, rookmelders, gecompartimenteerd",
     u"Flammable materialen present, smoke detectors, compartimented",
     u"Brennbares Material anwesend, Rauchmelder, kompartimentiert"},
    {u"Brandbare materialen (tijdelijk) aanwezig", u"Flammable materialen (temporarely) present",
     u"Brennbares Material (zeitlich) anwesend"},
};
constexpr Teksten6 nen_vluchtweg[] = {
    {u"Nee", u"No", u"Nein"},
    {u"Ja (brandklasse B)", u"Yes   (fire class B)", u"Ja   (Feuerklasse B)"},
};

Items items_van(Brandgroep g) {
  switch (g) {
    case Brandgroep::nl_gebruiksfunctie: return nl_gebruiksfunctie;
    case Brandgroep::nl_grenswaarden: return nl_grenswaarden;
    case Brandgroep::nl_vrijgesteld: return nl_vrijgesteld;
    case Brandgroep::be_bouwklasse: return be_bouwklasse;
    case Brandgroep::en_klasse: return en_klasse;
    case Brandgroep::de_bouwklasse: return de_bouwklasse;
    case Brandgroep::de_sonderbauten: return de_sonderbauten;
    case Brandgroep::de_weitere_zuordnung: return de_weitere;
    case Brandgroep::de_vluchtweg: return de_vluchtweg;
    case Brandgroep::at_bron: return at_bron;
    case Brandgroep::at_bouwklasse: return at_bouwklasse;
    case Brandgroep::at_sonderbauten: return at_sonderbauten;
    case Brandgroep::at_weitere_zuordnung: return at_weitere;
    case Brandgroep::at_vluchtweg: return at_vluchtweg;
    case Brandgroep::fr_bouwklasse: return fr_bouwklasse;
    case Brandgroep::fr_sonderbauten: return fr_sonderbauten;
    case Brandgroep::fr_weitere_zuordnung: return fr_weitere;
    default: return {};
  }
}

std::span<const Teksten6> nen_items_van(Brandgroep g) {
  switch (g) {
    case Brandgroep::nen_gebruikers: return nen_gebruikers;
    case Brandgroep::nen_bouwkundig: return nen_bouwkundig;
    case Brandgroep::nen_bezetting: return nen_bezetting;
    case Brandgroep::nen_aantalkabels: return nen_aantalkabels;
    case Brandgroep::nen_brandgevaar: return nen_brandgevaar;
    case Brandgroep::nen_vluchtweg: return nen_vluchtweg;
    default: return {};
  }
}

// A choice outside its group becomes item 0.
bool herstel_keuze(int& keuze, Brandgroep g) {
  if (keuze >= 0 && keuze < brandgroep_aantal(g)) return false;
  keuze = 0;
  return true;
}

void zet_kleur(int* kleur, int waarde) {
  if (kleur) *kleur = waarde;
}

// Text and colour of one letter of the German, Austrian and French tables.
struct Klasse {
  const char16_t* tekst;
  int kleur;
};

}  // namespace

int brandgroep_aantal(Brandgroep groep) {
  const auto nen = nen_items_van(groep);
  return static_cast<int>(nen.empty() ? items_van(groep).size() : nen.size());
}

QString brandgroep_item(Brandgroep groep, int index, int taal) {
  if (index < 0 || index >= brandgroep_aantal(groep)) return QString();
  const auto nen = nen_items_van(groep);
  if (!nen.empty()) return tekst_in_taal(nen[static_cast<size_t>(index)], taal >= 0 && taal <= 2 ? taal : 1);
  return QString::fromUtf16(items_van(groep)[static_cast<size_t>(index)]);
}

QString bepaal_brandklasse_NL(lijst210& keuze, int taal, int* kleur) {
  (void)taal;
  herstel_keuze(keuze.Gebruiksfunctie, Brandgroep::nl_gebruiksfunctie);
  herstel_keuze(keuze.Grenswaarden, Brandgroep::nl_grenswaarden);
  herstel_keuze(keuze.Vrijgesteld, Brandgroep::nl_vrijgesteld);
  QString s = QStringLiteral("s3");
  const QString d = QStringLiteral("d2");
  if (keuze.Grenswaarden == 0) s = QStringLiteral("s1");
  if (keuze.Grenswaarden == 1 || keuze.Grenswaarden == 2) s = QStringLiteral("s2");
  QChar letter;
  QString tekst;
  int k = brandkleur_geen;
  switch (keuze.Vrijgesteld) {
    case 0: letter = QLatin1Char('E'); break;
    case 1:
    case 2: letter = QLatin1Char(nl_letters[keuze.Gebruiksfunctie][keuze.Grenswaarden]); break;
    case 3: letter = QLatin1Char('F'); break;
    case 5: tekst = QStringLiteral("laagste van gebouw"); break;
    case 8: letter = QLatin1Char('B'); s = QStringLiteral("s3"); break;
    default: tekst = QStringLiteral("n.v.t."); break;  // the same word in every language
  }
  QString a = (letter == QLatin1Char('B') || letter == QLatin1Char('C')) ? QStringLiteral("a1")
                                                                            : QStringLiteral("a3");
  if (keuze.halogeenvrij) {
    a = QStringLiteral("a1");
    s = QStringLiteral("s1");
  }
  const QString toevoeging = QLatin1Char(' ') + s + QLatin1Char(' ') + d + QLatin1Char(' ') + a;
  if (letter == QLatin1Char('B')) {
    tekst = QStringLiteral("B2ca") + toevoeging;
    k = brandkleur_b;
  } else if (letter == QLatin1Char('C')) {
    tekst = QStringLiteral("Cca") + toevoeging;
    k = brandkleur_c;
  } else if (letter == QLatin1Char('D')) {
    tekst = QStringLiteral("Dca") + toevoeging;
    k = brandkleur_d;
  } else if (letter == QLatin1Char('E')) {
    tekst = QStringLiteral("Eca ");
    k = brandkleur_e_nl;
  } else if (letter == QLatin1Char('F')) {
    tekst = QStringLiteral("Fca ");
  }
  if (keuze.halogeenvrij && !tekst.isEmpty()) tekst += QStringLiteral(" halogeenvrij");
  zet_kleur(kleur, k);
  return tekst;
}

QString bepaal_brandklasse_BE(lijst210& keuze, int taal, int* kleur) {
  (void)taal;
  herstel_keuze(keuze.Bouwklasse, Brandgroep::be_bouwklasse);
  static constexpr Klasse klassen[] = {{u"Eca", brandkleur_e},
                                       {u"Cca s3,d2,a3", brandkleur_c},
                                       {u"Cca s1,d2,a1", brandkleur_c},
                                       {u"Cca s1,d2,a1", brandkleur_c},
                                       {u"Cca s1,d2,a1", brandkleur_c}};
  const Klasse& k = klassen[keuze.Bouwklasse];
  zet_kleur(kleur, k.kleur);
  return QString::fromUtf16(k.tekst);
}

QString bepaal_brandklasse_EN(lijst210& keuze, int taal, int* kleur) {
  (void)taal;
  herstel_keuze(keuze.Bouwklasse, Brandgroep::en_klasse);
  static constexpr Klasse klassen[] = {{u"Eca", brandkleur_e},          {u"Cca s1 d2 a1", brandkleur_c},
                                       {u"Eca", brandkleur_e},          {u"Dca s2,d2,a3", brandkleur_d},
                                       {u"Eca", brandkleur_e},          {u"Cca s1 d2 a2", brandkleur_c}};
  const Klasse& k = klassen[keuze.Bouwklasse];
  zet_kleur(kleur, k.kleur);
  return QString::fromUtf16(k.tekst);
}

namespace {

// Letters of the German and Austrian tables: 0 none, '-' no requirement, 'b' for "B-".
char letter_de(const lijst210& k) {
  const bool vw = k.vluchtweg == 1;
  char l = 0;
  // The small classes have no escape-route rule; their escape routes keep the building's Eca.
  if (k.Bouwklasse > 0) l = k.Bouwklasse <= 4 ? (vw && k.Bouwklasse > 2 ? 'B' : 'E') : (vw ? 'B' : 'C');
  if (k.Sonderbauten > 0) {
    const int s = k.Sonderbauten;
    if (s == 9 || s == 10 || s == 12 || s == 17)
      l = 'B';
    else if (s == 16)
      l = vw ? 'B' : 'E';
    else
      l = vw ? 'B' : 'C';
  }
  if (k.Weitere_Zuordnung > 0) {
    const int w = k.Weitere_Zuordnung;
    l = (w == 1 || w == 5) ? (vw ? 'B' : 'C') : 'B';
  }
  return l;
}

char letter_at(const lijst210& k) {
  const bool vw = k.vluchtweg == 1;
  const bool zvei = k.bron != 0;
  char l = 0;
  if (k.Bouwklasse > 0) l = vw && k.Bouwklasse > 1 ? 'B' : 'E';
  if (k.Sonderbauten > 0) {
    const int s = k.Sonderbauten;
    if (s == 6)
      l = 'B';
    else if (s == 7)
      l = (vw || zvei) ? 'B' : 'C';
    else if (s == 9)
      l = vw ? 'b' : 'C';
    else
      l = vw ? 'B' : 'C';
  }
  if (k.Weitere_Zuordnung > 0) {
    const int w = k.Weitere_Zuordnung;
    if (!zvei)
      l = '-';
    else
      l = w == 1 ? (vw ? 'B' : 'C') : 'B';
  }
  return l;
}

QString duits_oostenrijks(lijst210& keuze, bool oostenrijk, int* kleur) {
  const Brandgroep bk = oostenrijk ? Brandgroep::at_bouwklasse : Brandgroep::de_bouwklasse;
  const Brandgroep sb = oostenrijk ? Brandgroep::at_sonderbauten : Brandgroep::de_sonderbauten;
  const Brandgroep wz = oostenrijk ? Brandgroep::at_weitere_zuordnung : Brandgroep::de_weitere_zuordnung;
  const Brandgroep vw = oostenrijk ? Brandgroep::at_vluchtweg : Brandgroep::de_vluchtweg;
  herstel_keuze(keuze.Bouwklasse, bk);
  herstel_keuze(keuze.Weitere_Zuordnung, wz);
  herstel_keuze(keuze.Sonderbauten, sb);
  herstel_keuze(keuze.vluchtweg, vw);
  const char l = oostenrijk ? letter_at(keuze) : letter_de(keuze);
  Klasse k{u"", brandkleur_geen};
  switch (l) {
    case '-': k = {u"-", brandkleur_geen}; break;
    case 'B': k = {oostenrijk ? u"B2ca s1a d1 a1" : u"B2ca s1 d1 a1", brandkleur_b}; break;
    case 'b': k = {u"B2ca s1a - a1", brandkleur_b}; break;
    case 'C': k = {oostenrijk ? u"Cca s1b d2 a1" : u"Cca s1 d2 a1", brandkleur_c}; break;
    case 'E': k = {u"Eca", brandkleur_e}; break;
    default: break;
  }
  zet_kleur(kleur, k.kleur);
  return QString::fromUtf16(k.tekst);
}

}  // namespace

QString bepaal_brandklasse_DE(lijst210& keuze, int taal, int* kleur) {
  (void)taal;
  return duits_oostenrijks(keuze, false, kleur);
}

QString bepaal_brandklasse_AT(lijst210& keuze, int taal, int* kleur) {
  (void)taal;
  return duits_oostenrijks(keuze, true, kleur);
}

QString bepaal_brandklasse_FR(lijst210& keuze, int taal, int* kleur) {
  (void)taal;
  herstel_keuze(keuze.Bouwklasse, Brandgroep::fr_bouwklasse);
  herstel_keuze(keuze.Weitere_Zuordnung, Brandgroep::fr_weitere_zuordnung);
  herstel_keuze(keuze.Sonderbauten, Brandgroep::fr_sonderbauten);
  // Letters by category 0..4.
  static constexpr const char* type_gebouw_c = "CCCCC";
  static constexpr const char* type_gebouw = "CCCDD";
  static constexpr const char* speciaal_1 = "CCDDD";
  static constexpr const char* speciaal_2 = "DDDDD";
  static constexpr const char* speciaal_4 = "CCCCC";
  const int cat = keuze.Bouwklasse;
  char l = 0;
  if (const int s = keuze.Sonderbauten; s > 0)
    l = (s == 1 || s == 5 || s == 7 || s == 10) ? type_gebouw_c[cat] : type_gebouw[cat];
  if (const int w = keuze.Weitere_Zuordnung; w > 0)
    l = (w == 1 || w == 6 || w == 7) ? speciaal_1[cat] : (w == 2 || w == 3) ? speciaal_2[cat] : speciaal_4[cat];
  if (l == 'C') {
    zet_kleur(kleur, brandkleur_c);
    return QStringLiteral("Cca s1 d1 a1");
  }
  if (l == 'D') {
    zet_kleur(kleur, brandkleur_d);
    return QStringLiteral("Dca s2 d2 a2");
  }
  zet_kleur(kleur, brandkleur_geen);
  return QString();
}

QString bepaal_brandklasse_NEN8012(lijst210& keuze, int taal, int* kleur) {
  (void)taal;
  bool geldig = true;
  if (keuze.gebruikers < 0) keuze.gebruikers = 0;
  for (int* v : {&keuze.bouwkundig, &keuze.bezetting, &keuze.aantalkabels, &keuze.brandgevaar})
    if (*v < 0) {
      *v = 0;
      geldig = false;
    }
  const std::pair<int*, Brandgroep> groepen[] = {{&keuze.gebruikers, Brandgroep::nen_gebruikers},
                                                 {&keuze.bouwkundig, Brandgroep::nen_bouwkundig},
                                                 {&keuze.bezetting, Brandgroep::nen_bezetting},
                                                 {&keuze.aantalkabels, Brandgroep::nen_aantalkabels},
                                                 {&keuze.brandgevaar, Brandgroep::nen_brandgevaar}};
  for (auto [v, g] : groepen)
    if (*v >= brandgroep_aantal(g)) {
      *v = brandgroep_aantal(g) - 1;
      geldig = false;
    }
  if (!geldig)
    toon_melding(melding_fout, QString(),
                 QStringLiteral("Er was iets niet in orde met de brand- en rookklasse bepaling. Het beste opent u "
                                "het B&&R klasse berekeningsblad opnieuw."),
                 QString(),
                 QStringLiteral("Someting went wrong with the fire and smoke class estimation. Best you open the "
                                "F&&R class calculation again."),
                 QString(),
                 QStringLiteral("Etwas ist nicht in Ordnung mit der Brand- un Rauchklasse bestimmung. Best Sie "
                                "öffnen die B&&R Klasse Berechnung auf neues."),
                 QString());
  int score = 1 + 4 * keuze.gebruikers + 2 * keuze.bouwkundig + keuze.bezetting +
              (keuze.brandgevaar == 2 ? 2 : 0) + (keuze.aantalkabels == 3 ? 4 : 0);
  if (keuze.gebruikers == 0 && keuze.bouwkundig == 0 && keuze.bezetting == 0 && keuze.aantalkabels == 3 &&
      keuze.brandgevaar <= 1)
    score = 4;
  if (keuze.vluchtweg == 1) score = 20;
  keuze.brandklasse_volgnr = score;
  Klasse k{u"Eca", brandkleur_e};
  if (score >= 20)
    k = {u"B2ca -s1,d1,a1", brandkleur_b};
  else if (score >= 12)
    k = {u"Cca -s1,d1,a1", brandkleur_c};
  else if (score >= 7)
    k = {u"Dca -s2,d2,a3", brandkleur_d};
  zet_kleur(kleur, k.kleur);
  return QString::fromUtf16(k.tekst);
}

bool is_cpr_land_met_regels(int land) {
  return land == cpr_land_nl || land == cpr_land_en || land == cpr_land_de || land == cpr_land_fr ||
         land == cpr_land_be || land == cpr_land_at;
}

QString bepaal_brandklasse_land(lijst210 keuze, int taal) {
  if (keuze.is_vast_ingesteld != 0) return keuze.ingestelde_klasse;
  switch (keuze.land) {
    case cpr_land_nl: return bepaal_brandklasse_NL(keuze, taal);
    case cpr_land_en: return bepaal_brandklasse_EN(keuze, taal);
    case cpr_land_de: return bepaal_brandklasse_DE(keuze, taal);
    case cpr_land_fr: return bepaal_brandklasse_FR(keuze, taal);
    case cpr_land_be: return bepaal_brandklasse_BE(keuze, taal);
    case cpr_land_at: return bepaal_brandklasse_AT(keuze, taal);
    default: return QString();
  }
}

void bepaal_brandklasse_land_kleur(QString& tekst, int& kleur, lijst210 keuze) {
  if (!is_cpr_land_met_regels(keuze.land)) return;
  keuze.is_vast_ingesteld = 0;
  int k = brandkleur_geen;
  switch (keuze.land) {
    case cpr_land_nl: tekst = bepaal_brandklasse_NL(keuze, taal_index, &k); break;
    case cpr_land_en: tekst = bepaal_brandklasse_EN(keuze, taal_index, &k); break;
    case cpr_land_de: tekst = bepaal_brandklasse_DE(keuze, taal_index, &k); break;
    case cpr_land_fr: tekst = bepaal_brandklasse_FR(keuze, taal_index, &k); break;
    case cpr_land_be: tekst = bepaal_brandklasse_BE(keuze, taal_index, &k); break;
    default: tekst = bepaal_brandklasse_AT(keuze, taal_index, &k); break;
  }
  kleur = k;
}

void check_brandklassen_alle_landen_index(lijst2& kabel) {
  lijst210& b = kabel.brandklassen;
  auto begrens = [](int& v, Brandgroep g) {
    if (v >= brandgroep_aantal(g)) v = brandgroep_aantal(g) - 1;
  };
  begrens(b.Gebruiksfunctie, Brandgroep::nl_gebruiksfunctie);
  begrens(b.Grenswaarden, Brandgroep::nl_grenswaarden);
  begrens(b.Vrijgesteld, Brandgroep::nl_vrijgesteld);
  // The shared fields are checked against the form of the record's own country only, so that a
  // choice valid there is never reduced by another country's shorter list.
  struct Gedeeld {
    int land;
    int lijst210::*veld;
    Brandgroep groep;
  };
  static constexpr Gedeeld gedeeld[] = {
      {cpr_land_be, &lijst210::Bouwklasse, Brandgroep::be_bouwklasse},
      {cpr_land_en, &lijst210::Bouwklasse, Brandgroep::en_klasse},
      {cpr_land_de, &lijst210::Bouwklasse, Brandgroep::de_bouwklasse},
      {cpr_land_de, &lijst210::Sonderbauten, Brandgroep::de_sonderbauten},
      {cpr_land_de, &lijst210::Weitere_Zuordnung, Brandgroep::de_weitere_zuordnung},
      {cpr_land_de, &lijst210::vluchtweg, Brandgroep::de_vluchtweg},
      {cpr_land_at, &lijst210::bron, Brandgroep::at_bron},
      {cpr_land_at, &lijst210::Bouwklasse, Brandgroep::at_bouwklasse},
      {cpr_land_at, &lijst210::Sonderbauten, Brandgroep::at_sonderbauten},
      {cpr_land_at, &lijst210::Weitere_Zuordnung, Brandgroep::at_weitere_zuordnung},
      {cpr_land_at, &lijst210::vluchtweg, Brandgroep::at_vluchtweg},
      {cpr_land_fr, &lijst210::Bouwklasse, Brandgroep::fr_bouwklasse},
      {cpr_land_fr, &lijst210::Sonderbauten, Brandgroep::fr_sonderbauten},
      {cpr_land_fr, &lijst210::Weitere_Zuordnung, Brandgroep::fr_weitere_zuordnung},
  };
  for (const Gedeeld& g : gedeeld)
    if (g.land == b.land) begrens(b.*g.veld, g.groep);
}
