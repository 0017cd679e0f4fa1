#pragma once
// TEMPORARY: routines of other parts of the program that the input check and the checks after sizing
// call and that are not in the tree yet. Declarations only, with their owners' names and signatures;
// each line goes as soon as the owner's header is in, and the checks include that header instead.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// --- Option texts and the message caption ----------------------------------------------------------
QString geef_locatie_omschrijving(int modulenummer, int deelnummer, const QString& naam);
QString geef_legwijze_tekst(int legwijze, int vorm, bool spatie);
QString geef_groepering_tekst(int configuratie);
QString geef_tegen_elkaar_tekst(lijst2 kabel);
bool check_kabeltype_volgnr(int modulenummer, int deelnummer, const QString& naam, lijst2& kabel);

// --- Device characteristic -------------------------------------------------------------------------
double bereken_afschakeltijd_beveiliging(int modulenummer, int deelnummer, const QString& naam,
                                         lijst5 veiligheid, double t, int voorbelasting_niveau,
                                         bool voorbelasting, bool omvormer, lijst1 circuit, double factor,
                                         bool factor_aan, const QString& betreft_nl,
                                         const QString& betreft_en, const QString& betreft_de, int aanroep_nr,
                                         int aanroep_nr_2, bool linkerkant, bool rechterkant, bool stil,
                                         bool& afbreken);

// --- Cable dialogs ---------------------------------------------------------------------------------
void check_max_bedrijfstemp_tov_omgeving(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                         lijst2& kabel);
