#pragma once
// Words for the laying and environment options of a cable, in the current language (taal_index).
// One builder per option, used by the forms, hints, report and messages alike, so that a choice
// reads the same everywhere. An unknown code gives the empty text.
#include <QString>
#include <QStringList>

#include "model/lijst2.h"

// Laying method (legwijze 1..7, 20). vorm 2 long ("A1) in profiel tegen een wand"), 1 short
// ("profiel"), anything else medium ("A1) ingesloten tegen wand"). With `spatie` the long texts of
// C and D get one more blank after "C) " and "D) ", which lines the list up.
QString geef_legwijze_tekst(int legwijze, int vorm, bool spatie);

// Grouping arrangement (configuratie 1..6).
QString geef_groepering_tekst(int configuratie);

// Spacing of the grouped cables of the record (onderlinge_afstand 0..4), as a phrase.
QString geef_tegen_elkaar_tekst(lijst2 kabel);

// Spacing choice 0..5 as a list item; `lucht` for cables not in the ground (choices 0..2).
QString geef_afstand_tekst(int code, bool lucht);
// The spacing choices of the record's laying: six for laying in the ground, else three. The item
// index is the spacing code.
QStringList geef_afstand_keuzelijst(lijst2 kabel);

// Arc-flash equipment class 0..3 in the language `taal` passed (0 Dutch, 1 English, 2 German),
// whatever the current language is.
QString geef_omgeving_tekst(int code, int taal);

// Caption of the surrounding temperature: water (in the ground in the sea), ground, or ambient.
QString geef_watertemperatuur_tekst(lijst2 kabel);
