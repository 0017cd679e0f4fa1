#pragma once
// The further results of a calculation run (the further-results form): the cable's currents, voltage
// drops and dips, derating factors, the neutral under asymmetric load, weight and pulling force,
// energy losses with their costs, and the cable's impedances at the mains frequency, 1 kHz and 1 MHz.
// The texts go into the run's display (rekenweergave.h) by control name.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Every result field back to its reset text.
void reset_resultaten_kabelu12();
// Power, apparent power, current and power factor as the run found them.
void toon_belasting_meer(lijst1& circuit, const lijst5& veiligheid);
void toon_gewicht_en_trekkracht(const lijst1& circuit, const lijst2& kabel);

// The cable's impedances and charging currents on the impedance page, from copies of the records. The
// charging current is U0 / Xc with U0 the voltage across one conductor's capacitance (phase to earth
// for three phases) and Xc = 1 / (2 pi f C), C of all parallel cables together. Returns the current I
// with the charging current at the mains frequency added (zero for DC); I itself when the cable has
// no size yet or I is below 0.0001 A.
double toon_impedanties_en_tijden(double I, double cosphi, lijst1 circuit, lijst2 kabel);

// Cable losses at the stated true load and at full load [W].
struct Kabelverliezen {
  double P_verlies = 0;
  double P_vol = 0;
};
// The cost of the energy lost in the cable over the operating years, as the last run found it (0 after a
// reset): the economic sizing prices it as a number, not from its display text.
extern double energiekosten_jaren;

// Currents, drops, factors, impedances, losses and costs. `I` is the real design current with its
// charging current (never the over-dimensioned one).
Kabelverliezen toon_stromen_en_verliezen(double I, lijst1& circuit, const lijst2& kabel,
                                         const lijst5& veiligheid);
// The supply's dip during the motor start [%] and the cable's drop during the start.
void toon_aanloopdaling(double dip, const lijst2& kabel, const lijst5& veiligheid);

// --- The economic inputs of the energy page -------------------------------------------------------
// The six inputs by control name: E_prijs_per_kwh, E_running_hours, E_aantaljaren, E_prijsmontageuur,
// E_kabelprijscorrectie, E_true_consumption. Unknown names give the empty text and store nothing.
QString geef_economische_invoer(const QString& control);
// Stores a typed value at once. A text that does not convert stores 0; the text the field must then
// show comes back ("0", "0.00" for the price per kWh), else the empty text. The hours, load and years
// keep the economic sizing's bounds; a negative price or a discount outside -100 to 100 % is refused
// with a message and the previous value comes back.
QString zet_economische_invoer(const QString& control, const QString& tekst);
