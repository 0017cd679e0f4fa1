#include "report/brand_rookklasse.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "helpers/brandklassen.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

namespace {

constexpr Teksten6 kop = {u"BRAND- EN ROOKKLASSE",   u"FIRE AND SMOKE CLASS", u"FEUER- UND RAUCHKLASSE",
                          u"FEU ET DE FUMÉE CLASSE", u"FUEGO Y HUMO CLASE",   u"ПОЖАРЫ И ДЫМ КЛАССА"};
constexpr Teksten6 berekende_klasse = {u"Berekende Brand- en Rooklasse",       u"Calculated fire- and smoke class",
                                       u"Berechnete Brand- und Rauchklasse",   u"Classe d'incendie et d fumée calculée",
                                       u"Clase de fuego y humo calculada",     u"Рассчитанный класс пожара и дыма"};

// The exemption of the Dutch table, in the form's own language.
constexpr const char16_t* vrijgesteld[] = {
    u"ja omdat <5%",           u"ja omdat <10%",       u"nee",
    u"ja, want in de grond",   u"ja, want in wand",    u"ja, kruist vluchtroute",
    u"ja, want functiebehoud", u"ja, want dak < 5 m",  u"nee, dak > 13 m",
    u"nee (vaste connectoren)"};

constexpr Teksten6 methode = {u"Methode", u"Method", u"Methode", u"Méthode", u"Método", u"Метод"};
constexpr Teksten6 risico_analyse = {u"Risico analyse",      u"Risk analysis",      u"Risikoanalyse",
                                     u"Analyse des risques", u"Análisis de riesgo", u"Анализ рисков"};
constexpr Teksten6 gebruikers = {u"Soort gebruikers",    u"Type of users",     u"Art der Nutzer",
                                 u"Type d'utilisateurs", u"Tipo de usuarios", u"Тип пользователей"};
constexpr Teksten6 bouwkundig = {u"Bouwkundige situatie n.a.v. kabels", u"Building situation due to cables",
                                 u"Bauliche Situation wegen Kabel",     u"Situation du bâtiment due aux câbles",
                                 u"Situación del edificio por cables",  u"Строительная ситуация из-за кабелей"};
constexpr Teksten6 personen = {u"Aantal personen",      u"Number of persons",   u"Anzahl Personen",
                               u"Nombre de personnes", u"Número de personas", u"Количество людей"};
constexpr Teksten6 kabels = {u"Ligging en aantal kabels",     u"Location and number of cables",
                             u"Lage und Anzahl der Kabel",    u"Position et nombre de câbles",
                             u"Ubicación y número de cables", u"Расположение и число кабелей"};
constexpr Teksten6 brandgevaar = {u"Brandgevaar",       u"Fire hazard",          u"Brandgefahr",
                                  u"Risque d'incendie", u"Peligro de incendio", u"Пожарная опасность"};
constexpr Teksten6 vluchtweg = {u"Vluchtweg",         u"Escape route",      u"Fluchtweg",
                                u"Voie d'évacuation", u"Vía de evacuación", u"Путь эвакуации"};
constexpr Teksten6 nen_klasse = {u"Berekende brand- en rookklasse",   u"Calculated fire and smoke class",
                                 u"Berechnete Brand- und Rauchklasse", u"Calculé incendie et fumée classe",
                                 u"Calculada fuego y clase de humo",   u"Рассчитано огонь и дым класса"};

// The widest value beside a label: the rows then end where the page frame's rules end (80 characters).
constexpr int item_breedte = 36;

// An item text; a long one is broken over lines when it is printed.
QString item(Brandgroep groep, int index) {
  return brandgroep_item(groep, index, taal_index).trimmed();
}


// "n.z." where a question of the German, Austrian and French forms is not answered.
QString item_of_nz(Brandgroep groep, int index, int vanaf) {
  return index >= vanaf ? item(groep, index) : QStringLiteral("n.z.");
}

// A value that does not fit beside the label goes on under it, left-aligned in the value column.
void rij(const QString& label, const QString& waarde) {
  if (waarde.size() <= item_breedte) {
    print_rij(label, r19(waarde));
    return;
  }
  const QStringList regels = afgebroken_tekst(waarde, item_breedte);
  print_rij(label, regels.front());
  for (qsizetype i = 1; i < regels.size(); ++i)
    rapport_uitvoer().regel(rapport_kolom, QString(waarde_positie, QLatin1Char(' ')) + regels[i]);
}

void rij(const Teksten6& label, const QString& waarde) {
  if (in_taal(label)) rij(taaltekst(label), waarde);
}

void print_klasse(const lijst210& b) {
  print_rij(berekende_klasse, r19(bepaal_brandklasse_land(b, taal_index)));
}

void print_nederland(const lijst210& b) {
  if (b.Vrijgesteld != 3) {
    rij(QStringLiteral("Gebruiksfunctie"), item(Brandgroep::nl_gebruiksfunctie, b.Gebruiksfunctie));
    rij(QStringLiteral("Grenswaarden"), item(Brandgroep::nl_grenswaarden, b.Grenswaarden));
  }
  rij(QStringLiteral("Vrijgesteld"), QString::fromUtf16(vrijgesteld[b.Vrijgesteld]));
  print_klasse(b);
}

void print_duitsland_oostenrijk(const lijst210& b, bool oostenrijk) {
  if (oostenrijk) rij(QStringLiteral("Quelle"), item_of_nz(Brandgroep::at_bron, b.bron, 0));
  rij(QStringLiteral("Klasse"),
      item_of_nz(oostenrijk ? Brandgroep::at_bouwklasse : Brandgroep::de_bouwklasse, b.Bouwklasse, 1));
  rij(QStringLiteral("Sonderbauten"),
      item_of_nz(oostenrijk ? Brandgroep::at_sonderbauten : Brandgroep::de_sonderbauten, b.Sonderbauten, 1));
  rij(QStringLiteral("Weitere Zuordnung"),
      item_of_nz(oostenrijk ? Brandgroep::at_weitere_zuordnung : Brandgroep::de_weitere_zuordnung,
                 b.Weitere_Zuordnung, 1));
  rij(QStringLiteral("Fluchtweg"), geef_ja_nee(b.vluchtweg == 1, waarde_breedte));
  print_klasse(b);
}

void print_frankrijk(const lijst210& b) {
  rij(QStringLiteral("Catégories d’ERP"), item_of_nz(Brandgroep::fr_bouwklasse, b.Bouwklasse, 0));
  rij(QStringLiteral("Établissements installés d.u.bâtiment"),
      item_of_nz(Brandgroep::fr_sonderbauten, b.Sonderbauten, 1));
  rij(QStringLiteral("Établissements de type ERP spéciaux"),
      item_of_nz(Brandgroep::fr_weitere_zuordnung, b.Weitere_Zuordnung, 1));
  print_klasse(b);
}

void print_nen8012(lijst210 b) {
  const QString klasse = b.is_vast_ingesteld != 0 ? b.ingestelde_klasse : bepaal_brandklasse_NEN8012(b, taal_index);
  print_rij(methode, r19(taaltekst(risico_analyse)));
  rij(gebruikers, item(Brandgroep::nen_gebruikers, b.gebruikers));
  rij(bouwkundig, item(Brandgroep::nen_bouwkundig, b.bouwkundig));
  rij(personen, item(Brandgroep::nen_bezetting, b.bezetting));
  rij(kabels, item(Brandgroep::nen_aantalkabels, b.aantalkabels));
  rij(brandgevaar, item(Brandgroep::nen_brandgevaar, b.brandgevaar));
  print_rij(vluchtweg, geef_ja_nee(b.vluchtweg == 1, waarde_breedte));
  print_rij(nen_klasse, r19(klasse));
}

}  // namespace

void print_brand_en_rookklasse(int modulenummer, int deelnummer, const QString& naam, lijst2 kabel,
                               const std::array<QString, 6>& voorvoegsel) {
  (void)modulenummer, (void)deelnummer, (void)naam;
  if (!kabel.brandklassen.printen) return;
  // The choices are brought within their lists on the report's own copy: a stored index beyond a
  // list prints that list's last item, and the block stays the one of the cable's CPR country.
  check_brandklassen_alle_landen_index(kabel);
  lijst210 b = kabel.brandklassen;
  rapport_uitvoer().houd_bijeen(rapport_kolom, 4);
  print_leeg();
  if (in_taal(kop)) rapport_uitvoer().regel(rapport_kolom, taaltekst(voorvoegsel) + taaltekst(kop));
  // The country's decider puts a negative choice back to the first item, as its form would.
  lijst210 geldig = b;
  switch (b.land) {
    case cpr_land_nl:
      bepaal_brandklasse_NL(geldig, taal_index);
      print_nederland(geldig);
      break;
    case cpr_land_en:
    case cpr_land_be:
      if (b.land == cpr_land_en)
        bepaal_brandklasse_EN(geldig, taal_index);
      else
        bepaal_brandklasse_BE(geldig, taal_index);
      rij(QStringLiteral("Klasse"),
          item(b.land == cpr_land_en ? Brandgroep::en_klasse : Brandgroep::be_bouwklasse, geldig.Bouwklasse));
      print_klasse(geldig);
      break;
    case cpr_land_de:
      bepaal_brandklasse_DE(geldig, taal_index);
      print_duitsland_oostenrijk(geldig, false);
      break;
    case cpr_land_at:
      bepaal_brandklasse_AT(geldig, taal_index);
      print_duitsland_oostenrijk(geldig, true);
      break;
    case cpr_land_fr:
      bepaal_brandklasse_FR(geldig, taal_index);
      print_frankrijk(geldig);
      break;
    default:
      print_nen8012(b);
      break;
  }
}
