#pragma once
// Words for the construction options of a cable and a few neighbouring options, in the current
// language (taal_index). An unknown code gives the empty text.
#include <QString>

// Sheath design (manteleigenschappen.manteluitvoering 0..2). `rapport` selects the report's French
// text for design 2; the screens pass false.
QString geef_manteluitvoering_tekst(int code, bool rapport);

// Sheath colour and sun (manteleigenschappen.mantelkleur 0..7); `spatie` puts one blank in front,
// also of an empty text.
QString geef_zon_tekst(int code, bool spatie);

// Screen code (afgeschermd: 0, 1, 2, 20, 30, 40, 50).
QString geef_afscherming_tekst(int code);

// Armour code (gearmeerd 0..2).
QString geef_wapening_tekst(int code);

// External protective conductor (aarde_buitenlangs_kabel 0..2).
QString geef_bevestiging_tekst(int code);

// Transformer insulation: 1 oil, 2 cast resin.
QString geef_olie_tekst(int code);

// Conductor class (flexibel: 2, 21, 5, 6), long or short.
QString geef_flexibel_tekst(int code, bool lang);

// "single core" or "multi core".
QString geef_enkeladerig_tekst(bool een_aderig);

// Installation: 0 no, 1 fixed, 2 loose; long or short.
QString geef_vast_tekst(int code, bool lang);
