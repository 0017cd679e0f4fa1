#pragma once
// The cable-construction group of the calculation form: the cable-type changes with the previous type
// kept for the "V" button, the choices a user construction fixes, the single-core check, and the
// construction options with their queries and notices. Everything works on enkel_kabel (and its
// route 2) of the single-cable module.
#include <QString>

// A user construction (type 1..8) fixes screen, neutral, earth, single core and fire preservation;
// the record follows it, with a notice when anything differed. Returns how many fields changed.
int pas_userconstructie_toe();

// The picture of the single-core list by the number of cores (2..5), empty for another count.
QString een_aderig_plaatje();

// Checks the single-core choice against the catalogue type (error and correction when they differ),
// then the laying-wizard and panel-wiring notices. Returns the list item that now applies (0 no, 1 yes).
int check_enkeladerig_kabeltype();

// The type of list item `volgnr` (the combo), confirmed in the cable dialog; the records as they were
// are kept for "V". False when refused or cancelled: everything is as it was.
bool wijzig_kabeltype(int volgnr);
// The type list (all types, or the favourites) at screen point (links, boven).
bool kies_kabeltype(bool materiaaltip, bool alleen_favorieten, int links, int boven);
// The cable dialog for the type on show, started from the record's present choices.
bool kies_kabelgegevens_via_tekening();
// "V": after its notice ("annuleren" gives false), the cable records and the previous ones change places.
bool wissel_vorig_kabeltype();

// The protective-conductor list, with its fixed-size query and the 16/25 mm² notice.
void wijzig_aarde(int index);
// Fire-function preservation on or off; returns whether the cable now keeps its circuit in a fire.
bool wijzig_functiebehoud(bool aan);
// Milliken conductors on or off; switching on asks the factor Ks.
void wijzig_milliken(bool aan);
// The extra insulation layer, with its notice when switched on.
void wijzig_isolatie_extra(bool aan);
// The fire and smoke class: item 0 opens the country forms, any other item or typed text is the class.
void wijzig_brandklasse(int index, const QString& tekst);
// The hint of the fire-class list for the class set by the user.
QString brandklasse_hint();
