#include "instellingen.h"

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
int programma_versie = 761;
int programma_build = 0;
QString versietekst = QStringLiteral("7.6.1-0");
QString programma_tekst;
