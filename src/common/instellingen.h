#pragma once
// Shared settings of the program: folders, version, language, country and the busy lock.
#include <QString>

#include "bezig.h"  // the busy lock `bezig_vlag`

extern QString registersleutel;
extern QString programmamap;
extern QString plaatjesmap;
extern QString helpmap;
extern QString documentenmap;
extern QString bestand_map;
extern QString bestand_naam;
extern bool notities_gewijzigd;
extern int taal_index;       // 0 Dutch, 1 English, 2 German, 3 French, 4 Spanish, 5 sixth language
extern int taal_keuze;       // language last chosen in a language dialog
extern int taal_berekening;  // language stored with the calculation
extern int land_index;       // country code: 0 NL, 1 EN, 2 DE, 3 FR, 4 ES, 11 BE, 22 AT, 25 CH, 30 JP, 88 EU, 99 US
extern int zoomstap;
extern QString munteenheid;
extern double schermfactor;
extern int grafiek_vlag;
extern QString printerletterfont;
extern bool printer2pdf;
extern QString pdf_bestandsnaam;
extern bool via_proxy;
extern bool kabeldef_teken_3;
extern int programma_versie;
extern int programma_build;
extern QString versietekst;
extern QString programma_tekst;
