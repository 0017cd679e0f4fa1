// The explanation of countries, standards and language behind the country notice.
#include <QStringList>

#include "model/landregels.h"

namespace {
const char* const scheiding = "▬▬▬▬▬▬";

// Sections of one language: title, "default" heading and its two lines, then country, standard and
// language, each with its heading and lines.
struct Uitleg {
  const char* titel;
  const char* standaard_kop;
  const char* standaard[2];
  const char* land_kop;
  const char* land[4];
  const char* norm_kop;
  const char* norm[3];
  const char* taal_kop;
  const char* taal[2];
};

const Uitleg uitleg[3] = {
    {"Ampora kent onderscheid in nationale en internationale normen",
     "Default:",
     {"Zonder een land of norm te kiezen gaat Ampora uit van de internationale norm IEC 60364. De IEC is "
      "overigens opgericht in 1906. De meeste landen hebben wereldwijd deze normen die  door de IEC zijn "
      "opgesteld in gebruik.",
      "In Europa zijn betreffende de kabelberekening met name de IEC 60364, 604139, 60228, 60909 "
      "geharmoniseerd. Ampora gaat hier dus van uit."},
     "LAND",
     {"Echter zijn er per land enkele uitzonderingen.",
      "Met name België, Japan en USA hebben uitzonderingen. Indien u in Ampora een land kiest worden deze "
      "instellingen er op aangepast.",
      "Overigens zijn er per land kleine verschillen mogelijk, zoals maximaal toegestaan spannings verlies "
      "in "
      "huishoudens of licht installaties. Dit zijn echter instellingen die de gebruiker zelf doet.",
      "Zie hiervoor verder in de help."},
     "NORM",
     {"Daarnaast kunt u een norm kiezen. Behalve dat het rekening houdt met de bijbehorende landen, worden "
      "de "
      "berekeningen in Ampora beperkt tot de eisen die in de normen staan.",
      "Zo staan eisen m.b.t. flexible kabels niet opgenomen in de  voor de hand liggende norm maar wel in de "
      "IEC 60228.",
      "Ook instellingen voor intermitterend bedrijf kunnen dan niet meer gemaakt worden."},
     "TAAL",
     {"De keuze voor een taal heeft geen invloed op de berekening. Het betreft enkel de presentatie op de "
      "berekenbladen.",
      "Wanneer een berekening wordt afgedrukt kan voor aan andere taal worden gekozen dan ingesteld voor op "
      "beeldscherm."}},
    {"Ampora distinguishes between national and international standards",
     "Default:",
     {"Without choosing a country or standard, Ampora assumes the international standard IEC 60364. By the "
      "way, the IEC was established in 1906. Most countries worldwide use these standards established by the "
      "IEC.",
      "In Europe, in particular for the cable calculation, the IEC 60364, 604139, 60909, 60228, are "
      "harmonized. Ampora thus takes these."},
     "COUNTRY",
     {"However, there are some exceptions per country.",
      "In particular, Belgium, Japan and USA have exceptions. If you select a country in Ampora, these "
      "settings will be adjusted accordingly.",
      "Incidentally, small differences are possible per country, such as maximum allowable voltage loss in "
      "households or light installations. However, these are settings that the user makes himself.",
      "See further in the help."},
     "NORM",
     {"In addition, you can choose a standard. Besides taking into account the corresponding countries, the "
      "calculations in Ampora are limited to the requirements contained in the standards.",
      "For example, requirements regarding flexible cables are not included in the obvious standard but are "
      "included in IEC 60228.",
      "Even settings for intermittent operation can then no longer be made."},
     "LANGUAGE",
     {"The choice of language does not affect the calculation. It only affects the presentation on the "
      "calculation sheets.",
      "When a calculation is printed, a different language can be chosen than the one set for on screen."}},
    {"Ampora unterscheidet zwischen nationalen und internationalen Normen",
     "Standard:",
     {"Ohne Auswahl eines Landes oder einer Norm geht Ampora von der internationalen Norm IEC 60364 aus. "
      "Übrigens wurde die IEC gegründet in 1906. Die meisten Länder weltweit verwenden diese von der IEC "
      "festgelegten Normen.",
      "Vor allem in Europa sind für die Kabelberechnung die Normen IEC 60364, 604139 60228, 60909 "
      "harmonisiert. Ampora geht also davon aus."},
     "LAND",
     {"Es gibt jedoch einige Ausnahmen pro Land.",
      "Insbesondere für Belgien, Japan und die USA gibt es Ausnahmen. Wenn Sie in Ampora ein Land auswählen, "
      "werden diese Einstellungen entsprechend angepasst.",
      "Im Übrigen sind pro Land kleine Unterschiede möglich, wie z.B. der maximal zulässige Spannungsverlust "
      "in Haushalten oder Beleuchtungsanlagen. Dies sind jedoch Einstellungen, die der Nutzer selbst "
      "vornimmt.",
      "Bitte lesen Sie hierzu weiter in der Hilfe."},
     "NORM",
     {"Darüber hinaus können Sie eine Norm wählen. Abgesehen von der Berücksichtigung der entsprechenden "
      "Länder, werden dann die Berechnungen in Ampora auf die in den Normen enthaltenen Anforderungen "
      "beschränkt.",
      "Zum Beispiel sind die Anforderungen an flexible Kabel nicht in der offensichtlichen Norm enthalten, "
      "sondern in der IEC 60228.",
      "Auch Einstellungen für intermittierenden Betrieb können dann nicht mehr vorgenommen werden."},
     "SPRACHE",
     {"Die Wahl der Sprache hat keinen Einfluss auf die Berechnung. Sie wirkt sich nur auf die Darstellung "
      "auf den Berechnungsblättern aus.",
      "Wenn eine Berechnung gedruckt wird, kann eine andere Sprache gewählt werden als die, die für den "
      "Bildschirm eingestellt ist."}},
};

void voeg_toe(QStringList& regels, const char* tekst) {
  regels.append(QString::fromUtf8(tekst));
}

template <std::size_t N>
void kop_en_regels(QStringList& regels, const char* kop, const char* const (&tekst)[N]) {
  regels.append(QString());
  voeg_toe(regels, kop);
  voeg_toe(regels, scheiding);
  for (const char* t : tekst) voeg_toe(regels, t);
}
}  // namespace

QStringList geef_norm_uitleg(int taal) {
  QStringList regels;
  if (taal < 0 || taal > 2) return regels;
  const Uitleg& u = uitleg[taal];
  voeg_toe(regels, u.titel);
  regels.append(QString());
  voeg_toe(regels, u.standaard_kop);
  for (const char* t : u.standaard) voeg_toe(regels, t);
  kop_en_regels(regels, u.land_kop, u.land);
  kop_en_regels(regels, u.norm_kop, u.norm);
  kop_en_regels(regels, u.taal_kop, u.taal);
  regels.append(QStringLiteral(" "));
  regels.append(QStringLiteral(" "));
  return regels;
}
