#pragma once
// Words and numbers that describe a protective device, in the current language (taal_index).
#include <QString>

#include "model/lijst5.h"

// Selectivity grade 0..5 (lijst5.selektiviteit). With `niet_berekend` grade 0 reads "don't
// calculate"; `voorvoegsel` puts "Selectivity " in front.
QString geef_selectiviteit_tekst(int graad, bool voorvoegsel, bool niet_berekend);

// The device rating with `spaties` leading blanks; devices in parallel as "2x" and the rating.
QString geef_veiligheid_regel(lijst5 veiligheid, int spaties);
// The rating in a field of `breedte`, preceded by the parallel counts ("3x2x63"), the user's first.
QString geef_veiligheid_regel_print(lijst5 veiligheid, int breedte);

// Extra supply cable 1..3 of the device record: "25 m, 2 /" + size + " mm²"; empty when its
// length is 0. The size is left out when its number lies outside the active size table.
QString geef_extrakabel_tekst(lijst5 veiligheid, int nummer);

// Inverse-time curve number to its place in the device form's curve list: the number itself for
// 1..18 and 20..24, else 0.
int inversetimetype_naar_index(int curve);
// Name of inverse-time curve 1..24 (19 has none). A number outside 1..24 is reported and curve 1
// is named.
QString geef_inverse_curve(int curve);

// UPS mode 0..3: "geen", "stand-by", "eco", "bypass".
QString geef_geen_tekst(int modus);

// The panel temperature (temp_panel) as a whole number in a field of `breedte`, in °C or, with
// imperial units, in °F; unit " °C" or " °F".
void geef_temp_panel_tekst(lijst5 veiligheid, QString& waarde, QString& eenheid, int breedte);
// The same for the calibration temperature of the device type; unit "°C" or "°F". A device type
// outside the catalogue gives two empty texts.
void geef_calibratietemp_tekst(lijst5 veiligheid, QString& waarde, QString& eenheid, int breedte);
