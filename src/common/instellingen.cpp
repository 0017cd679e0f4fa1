#include "instellingen.h"

#include "versie.h"

QString registersleutel = QStringLiteral("Software/Ampora");
QString programmamap;
QString plaatjesmap;
QString helpmap;
QString documentenmap;
QString bestand_map;
QString bestand_naam = QStringLiteral("noname");
bool notities_gewijzigd = false;
int taal_index = 1;
int taal_keuze = 1;
int taal_berekening = 1;
int land_index = 0;
int zoomstap = 0;
QString munteenheid = QStringLiteral("€");
double schermfactor = 1.0;
int grafiek_vlag = 0;
QString printerletterfont = QStringLiteral("Courier New");
bool printer2pdf = false;
QString pdf_bestandsnaam;
bool via_proxy = false;
bool kabeldef_teken_3 = true;
// The compiled-in version from the first moment, so that code running before the start-up sees it.
int programma_versie = 761;
int programma_build = versie_build;
QString versietekst = QStringLiteral("%1.%2.%3-%4").arg(versie_hoofd).arg(versie_sub).arg(versie_uitgave).arg(versie_build);
QString programma_tekst;
