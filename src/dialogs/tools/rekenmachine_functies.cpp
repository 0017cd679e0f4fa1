// The function and symbol menus below the calculator's fields, with the notes that explain them.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/wiskunde.h"
#include "dialogs/tools/rekenmachine.h"
#include "helpers/motoren.h"
#include "helpers/transformatoren.h"
#include "model/modules.h"
#include "model/trafo_data.h"

namespace {

// Initialisers are positional: Dutch, English, German. Swapping two texts still compiles and shows
// the wrong language. The pointers refer to string literals, so a note can be constexpr and copied
// freely.
struct Notitie {
  const char16_t *nl, *en, *de;
};

// Converts and hands over all three languages on each call; the choice between them is not made
// here.
void toon(const Notitie& n) {
  toon_rekenmachine_info(QString::fromUtf16(n.nl), QString::fromUtf16(n.en), QString::fromUtf16(n.de));
}

// The notes from here to `kortsluiting` belong to function codes. `functiewaarde` shows them even
// when the calculation then fails, so a note can stand beside an empty result.
constexpr Notitie fase_3_naar_1 = {
    u" Info: Omrekenen van de ingevoerde 3 fase spanningswaarde naar de 1 fase spanningswaarde.",
    u" Info:  Converting the entered 3 phase voltage value to the 1 phase voltage value.",
    u" Hinweis: Konvertieren des eingegebenen 3-Phasen-Spannungswerts in den 1-Phasen-Spannungswert."};
constexpr Notitie fase_1_naar_3 = {
    u" Info: Omrekenen van de ingevoerde 1 fase spanningswaarde naar de 3 fase spanningswaarde.",
    u" Info:  Converting the entered 1 phase voltage value to the 3 phase voltage value.",
    u" Hinweis: Konvertieren des eingegebenen 1-Phasen-Spannungswerts in den 3-Phasen-Spannungswert."};
// The matching calculation multiplies by 6.28318530718, so 50 Hz gives ω = 314.159.
constexpr Notitie omega = {
    u" Info: Omrekenen van de ingevoerde frequentie naar ω, ofwel ω = 2 x π x f.  Nodig voor de berekening van "
    u"Xl=ωL of Xc=1/(ωC) en Z = √(R² + X²).",
    u" Info:  Convert the entered frequency to ω, or ω = 2 x π x f.  Required for the calcalation of Xl=ωL of "
    u"Xc=1/(ωC) and Z = √(R² + X²).",
    u" Hinweis: Umrechnung der Frequenz in ω, d.h. ω = 2 x π x f.  Erforderlich für die Berechnung von Xl=ωL of "
    u"Xc=1/(ωC) und Z = √(R² + X²)."};
constexpr Notitie diameter_oppervlak = {
    u"Info: berekening van diameter D [m of mm] van een cirkel naar de doorsnede [m² of mm²].",
    u"Info: calculation of diameter D [m or mm] of a circle to the cross section [m² or mm²].",
    u"Hinweis: Berechnung von Durchmesser D [m oder mm] eines Kreises zum Querschnitt [m² oder mm²]."};
constexpr Notitie oppervlak_diameter = {
    u"Info: berekening van doorsnede D [m² of mm²] van een cirkel naar de diameter [m of mm].",
    u"Info: calculation of cross section D [m² or mm²] of a circle to the diameter [m or mm].",
    u"Hinweis: Berechnung von Querschnitt D [m² oder mm²] eines Kreises zum Durchmesser [m oder mm]."};
constexpr Notitie straal_omtrek = {
    u"Info: berekening van straal R [m of mm] van een cirkel naar de omtrek [m of mm] van een cirkel.",
    u"Info: calculation from radius R [m or mm] of a circle to circumference [m or mm] of a circle.",
    u"Hinweis: Berechnung vom Radius R [m oder mm] eines Kreises zum Umfang [m oder mm] eines Kreises."};
constexpr Notitie omtrek_straal = {
    u"Info: berekening van de omtrek [m of mm] van een cirkel naar de straal R [m of mm] van een cirkel.",
    u"Info: calculation of the circumference [m or mm] of a circle to the radius R [m or mm] of a circle.",
    u"Hinweis: Berechnung des Umfangs [m oder mm] eines Kreises zum den Radius R [m oder mm]."};
constexpr Notitie mm2_awg = {
    u"Info: Omrekening van de doorsnede van een kabel in mm² naar de Amerikaanse AWG size.",
    u"Info: Conversion of the metric cross section of a cable in mm² to the US AWG size.",
    u"Hinweis: Umrechnung des Querschnitts eines Kabels in mm² auf die amerikanische AWG-Größe."};
constexpr Notitie awg_mm2 = {
    u"Info: Omrekening van de doorsnede van een kabel in Amerikaanse AWG size naar de metrische mm² doorsnede.",
    u"Info: Conversion of the cross section of a cable in American AWG size to the metric mm² cross section.",
    u"Hinweis: Umrechnung des Querschnitts eines Kabels in amerikanischer AWG-Größe in den metrischen "
    u"mm²-Querschnitt."};
constexpr Notitie rendement_motor = {
    u"Info: Bepalen van het rendement van een motor met een zeker vermogen naar het rendement ervan. (kleine "
    u"motoren hebben het laagste rendement).",
    u"Info: Determine the efficiency of a motor of a certain power to its efficiency. (Small engines have the "
    u"lowest efficiency).",
    u"Hinweis: Bestimmung vom Wirkungsgrad eines Motors mit einer bestimmten Leistung. (Kleine Motoren haben den "
    u"geringsten Wirkungsgrad)."};
constexpr Notitie rendement_omvormer = {
    u"Info: Bepalen van het rendement van een frequentie omvormer met een zeker vermogen naar het rendement "
    u"ervan.",
    u"Info: Determine the efficiency of a VSD of a certain power to its efficiency.",
    u"Hinweis: Bestimmung vom Wirkungsgrad eines Frequenzumrichters mit einer bestimmten Leistung."};
// The 60% in these texts is the 0.6 that `functiewaarde` passes for f_eta_trafo; change them
// together.
constexpr Notitie rendement_trafo = {
    u"Info: Bepalen van het rendement van een transformator met een zeker vermogen naar het rendement ervan. (bij "
    u"60% belasting).",
    u"Info: Determine the efficiency of a transformer of a certain power to its efficiency. (at 60% load).",
    u"Hinweis: Bestimmung vom Wirkungsgrad eines Transformators mit einer bestimmten Leistung. (bei 60% Last)."};
constexpr Notitie accu = {
    u" Info: Omrekening van het ingevoerde accu-vermogen naar het rendement van een accu.",
    u" Info: Conversion of battery power into battery efficiency.",
    u" Hinweis: Umrechnung der Leistung eines Akkus in Effizienz des Akku's."};
constexpr Notitie kabel = {u" Info: Omrekening van het ingevoerde vermogen door een moderne kabel naar rendement.",
                           u" Info: Conversion of power through a modern cable into efficiency.",
                           u" Hinweis: Umrechnung der Leistung durch eines Kabel in Effizienz."};
constexpr Notitie arbeidsfactor = {u"Info: Bepalen van de arbeidsfactor van een motor",
                                   u"Info: Determine the power factor of a motor.",
                                   u"Hinweis: Bestimmung vom Leistingsfaktor eines Motors."};
constexpr Notitie kortsluiting = {u"Info: kortsluitvermogen van een gemiddelde transformator in kA.",
                                  u"Info: Short-circuit capacity of an average transformer in kA.",
                                  u"Hinweis: Kurzschlussleistung eines durchschnittlichen Transformators in kA."};
// From here to `lithium` the notes are reached through the `symbolen` table instead of a function
// code.
constexpr Notitie wortel_3 = {
    u" Info:  Bij drie-fase:   kW = √3 x Ufase-fase x I x arbeidsfactor.    Ik = Ufase-fase / √3 / Z.    (bijv. "
    u"Ufase-fase = 400 VAC,  Ulijn = 230 V)",
    u" Info:  For three-phase:   kW = √3 x Ufase-fase x I x power factor.    Ik = Uphase-phase / √3 / Z.    (e.g. "
    u"Ufase-fase = 400 VAC,  Ulijn = 230 V)",
    u" Hinweis:  Für Dreiphasen:   kW = √3 x Ufase-fase x I x Leistungsfaktor.    Ik = UPhase-phase / √3 / Z.    "
    u"(z.B. Ufase-fase = 400 VAC,  Ulijn = 230 V)"};
// For example 230 V effective has its peaks at 230 x 1.41421 = 325 V.
constexpr Notitie wortel_2 = {
    u" Info: Voor de effectieve waarde van een AC spanning naar de topwaarde, ofwel als de toppen van AC omgezet "
    u"in een DC spanning is: spanning x √2. ",
    u" Info: For the effective value of an AC voltage to the top value, or as the tops of AC converted to a DC "
    u"voltage is: voltage x √2.",
    u" Hinweis: Für den Effektivwert einer Wechselspannung zum Spitzenwert, d.h. wenn die Spitzen der "
    u"Wechselspannung in eine Gleichspannung umgewandelt werden, gilt: Spannung x √2."};
// Goes with the first 1000 in `symbolen`; the second 1000 there is the prefix kilo and shows that
// name instead.
constexpr Notitie duizend = {
    u" Info: Vaak moet met 1000 worden vermenigvuldigd om bijvoorbeeld van Watt naar kW te gaan etc.",
    u" Info: Often a value has to be multiplied by 1000 for instance to go from Watt to kW etc.",
    u" Hinweis: Oft muss man mit 1000 multiplizieren, um z.B. von Watt auf kW zu kommen."};
// The short-circuit current of a three-phase fault is the phase voltage over the loop impedance.
constexpr Notitie formules = {
    u" Info:  Specifieke weerstand ρ in Ωmm²/m van koper.    Enkele formules ter info:  U = I x Z,     P = U x I "
    u"x cos,    P = I² x R,    Kortsluitsterkte kA = Ulijn / Z,   dU = √3 x I x (cos x R + sin x X),   ",
    u" Info:  Specific resistance ρ in Ωmm²/m of copper.    Some formulas for info:  U = I x Z,     P = U x I x "
    u"cos,    P = I² x R,    Short-circuit strength kA = Uline / Z,   dU = √3 x I x (cos x R + sin x X),",
    u" Hinweis:  Spezifischer Widerstand ρ in Ωmm²/m von Kupfer.    Einige Formeln zur Infos:   U = I x Z,     P "
    u"= U x I x cos,    P = I² x R,    Kurzschlussfestigkeit  kA = Uleitung / Z,   dU = √3 x I x (cos x R + sin "
    u"x X),"};
// Worked through with the 0.0183 of the table: 16 A over 50 m of 2.5 mm² at 230 V loses 0.0183 x 2
// x 50 x 16 / 2.5 = 11.7 V, or 5.1%.
constexpr Notitie rho_koper = {
    u" Info: Specifieke weerstand ρ in Ωmm²/m van koper. De α staat voor de temperatuurcoëfficient.    "
    u"Berekening spanningsverlies = ρ x 2 x lengte x stroom / doorsnede / spanning x 100%.      Voor 3 fase:  "
    u"ρ x 1,73 * lengte x stroom / doorsnede / spanning x 100%.",
    u" Info: Specific resistance ρ in Ωmm²/m of copper.  The α stands for the temperature coefficient.    "
    u"Calculation voltage loss = ρ x 2 x length x current / cross section / voltage x 100%.      For 3 phase:  "
    u"ρ x 1.73 * length x current / cross section / voltage x 100%.",
    u" Hinweis: Spezifischer Widerstand ρ in Ωmm²/m von Kupfer.  Das α steht für den Temperaturkoeffizienten.   "
    u"Berechnung Spannungsabfall = ρ x 2 x Länge x Strom / Querschnitt / Spannung x 100%.      Für 3 Phasen:  "
    u"ρ x 1,73 * Länge x Strom / Querschnitt / Spannung x 100%."};
constexpr Notitie rho_aluminium = {
    u" Info: Specifieke weerstand ρ in Ωmm²/m van aluminium. De α staat voor de temperatuurcoëfficient.    "
    u"Berekening spanningsverlies = ρ x 2 x lengte x stroom / doorsnede / spanning x 100%.      Voor 3 fase:  "
    u"ρ x 1,73 * lengte x stroom / doorsnede / spanning x 100%.",
    u" Info: Specific resistance ρ in Ωmm²/m of aluminum.  The α stands for the temperature coefficient.    "
    u"Calculation voltage loss = ρ x 2 x length x current / cross section / voltage x 100%.      For 3 phase:  "
    u"ρ x 1.73 * length x current / cross section / voltage x 100%.",
    u" Hinweis: Spezifischer Widerstand ρ in Ωmm²/m von Aluminium.  Das α steht für den Temperaturkoeffizienten.   "
    u"Berechnung Spannungsabfall = ρ x 2 x Länge x Strom / Querschnitt / Spannung x 100%.      Für 3 Phasen:  "
    u"ρ x 1,73 * Länge x Strom / Querschnitt / Spannung x 100%."};
// With the table's 0.0183 and 0.00393, copper at 70 °C comes to 0.0183 x (1 + 0.00393 x 50) =
// 0.0219.
constexpr Notitie alpha_koper = {
    u" Info: De specifieke weerstand ρ in Ωmm²/m van koper is gegeven 20 °C. Voor andere temperaturen is de "
    u"formule ρ x (1 + α x (temperatuur - 20))",
    u" Info: The specific resistance ρ in Ωmm²/m of copper is given at 20 °C. For other temperatures, the formula "
    u"is ρ x (1 + α x (temperature - 20))",
    u" Hinweis: Der spezifische Widerstand ρ in Ωmm²/m von Kupfer ist gegeben bei 20 °C. Für andere Temperaturen "
    u"lautet die Formel ρ x (1 + α x (Temperatur - 20))"};
// With the table's 0.0283 and 0.00403, aluminium at 70 °C comes to 0.0283 x (1 + 0.00403 x 50) =
// 0.0340.
constexpr Notitie alpha_aluminium = {
    u" Info: De specifieke weerstand ρ in Ωmm²/m van aluminium is gegeven 20 °C. Voor andere temperaturen is de "
    u"formule ρ x (1 + α x (temperatuur - 20))",
    u" Info: The specific resistance ρ in Ωmm²/m of aluminum is given at 20 °C. For other temperatures, the "
    u"formula is ρ x (1 + α x (temperature - 20))",
    u" Hinweis: Der spezifische Widerstand ρ in Ωmm²/m von Aluminium ist gegeben bei 20 °C. Für andere "
    u"Temperaturen lautet die Formel ρ x (1 + α x (Temperatur - 20))"};
constexpr Notitie epsilon = {u"Info: εₒ=8.85419E-12. Hiermee ε = εᵣ x εₒ.  De εᵣ van kunststoffen is ca. 2 tot 6.",
                             u"Info: εₒ=8.85419E-12. With this is ε = εᵣ x εₒ.  The εᵣ of plastics is about 2 to 6.",
                             u"Hinweis: εₒ=8,85419E-12. Hiermit ist ε = εᵣ x εₒ.  Das εᵣ von Kunststoffen beträgt "
                             u"etwa 2 bis 6."};
constexpr Notitie regel_145 = {
    u" Info: De stroombelastbaarheidstabellen in de NEN 1010/IEC 60364 zijn opgezet met dat de Iz van de kabel 1,45 "
    u"x is. Een toestel dat bij 3600 sec afschakelt bij meer dan 1,45 moet gecompenseerd met I2/1,45.",
    u" Info: The current-carrying capacity tables in NEN 1010/IEC 60364 are set up with the Iz of the cable being "
    u"1.45 x. A device that switches off at 3600 sec at more than 1.45 must be compensated with I2/1.45",
    u" Hinweis: Die Strombelastungstabellen in der VDE/IEC 60364 gehen von einem Iz-Wert des Kabels von 1,45 x "
    u"aus. Ein Schutz, das bei 3600 s mit mehr als 1,45 ausschaltet, muss mit I2/1,45 kompensiert werden."};
constexpr Notitie lithium = {
    u" Info: Omrekening van de stroomcapaciteit van een lithium batterij van Ah naar Wh is 3,7 x de Ah. Een "
    u"20.000 mAh accu is dus 74 Wh. (genoeg om een ledlamp van 7W tien uur te laten brangen).",
    u" Info: Conversion of the current capacity of a lithium battery from Ah to Wh is 3.7 x the Ah. So a 20,000 "
    u"mAh battery is 74 Wh. (Enough to power a 7W LED bulb for ten hours).",
    u" Info: Umrechnung der Strom-Kapazität einer Lithium-Batterie von Ah in Wh beträgt 3,7 x Ah. Ein "
    u"20.000-mAh-Akku ist also 74 Wh. (genug, um eine 7W LED-Lampe 10 Stunden lang zu leuchten)."};

// The index is the Beaufort class, 0 to 14, and must stay in step with `beaufort_tabel` and the
// clamp in `toon_beaufort`. Each text starts with a space and the word Beaufort because the class
// number is put in front of it. Classes 13 and 14 have a speed in the table but no description, so
// both rows say that there is no such value.
constexpr Notitie beaufort[] = {
    {u" Beaufort. Windstil, rook stijgt recht op uit schoorstenen. Takken en bladeren bewegen niet, vlaggen hangen "
     u"stil. ",
     u" Beaufort. Smoke rises vertically.", u" Beaufort. Keine Luftbewegung, Rauch steigt senkrecht empor "},
    {u" Beaufort. Zwakke wind, flauw en stil: Windrichting af te leiden uit rookpluimen. Kleine rimpeling op het "
     u"water.",
     u" Beaufort. Smoke drifts slowly.",
     u" Beaufort. Kaum merklich, Rauch treibt leicht ab, Windflügel und Windfahnen unbewegt"},
    {u" Beaufort. Zwak, flauwe koelte: Wind voelbaar in gezicht, bladeren bewegen licht, vlag beweegt, kleine korte "
     u"golfjes. ",
     u" Beaufort. Wind felt on face; leaves rustle.", u" Beaufort. Blätter rascheln, Wind im Gesicht spürbar"},
    {u" Beaufort. Matige wind, lichte koelte: Bladeren bewegen steeds, vlaggen wapperen, kleine golfjes met lichte "
     u"schuim. ",
     u" Beaufort. Leaves and small twigs move constantly; light flags extended.",
     u" Beaufort. Blätter und dünne Zweige bewegen sich, Wimpel werden gestreckt "},
    {u" Beaufort. Matige wind, matige koelte: Takken bewegen, kleding flappert, langere golven met lichte schuim.",
     u" Beaufort. Dust and small branches move; flags flap.",
     u" Beaufort. Zweige bewegen sich, loses Papier wird vom Boden gehoben"},
    {u" Beaufort. Vrij krachtige, frisse bries: Matige langere golven, veel schuimkoppen, kleine bomen bewegen ",
     u" Beaufort. Small leafy trees begin to sway; flags ripple; crested wavelets on inland waters.\t",
     u" Beaufort. Größere Zweige und Bäume bewegen sich, Wind deutlich hörbar"},
    {u" Beaufort. Krachtige, stijve bries: Bomen bewegen, vlaggen staan strak, grotere golven met witte kammen, "
     u"stuifwater. ",
     u" Beaufort. Large branches move; flags beat; wires whistle; umbrellas are difficult to control.\t",
     u" Beaufort. Pfeifen an Drahtseilen und Telefonleitungen"},
    {u" Beaufort. Hard, harde wind: Matig grote golven, wit schuim begint te strepen in de richting van de wind. "
     u"Lastig tegen wind inlopen. ",
     u" Beaufort. Whole trees in motion; flags extended; inconvenience walking against wind.",
     u" Beaufort. Bäume schwanken. Widerstand beim gehen gegen den Wind"},
    {u" Beaufort. Stormachtig: Grote golven, kammen beginnen te breken, kleine takken breken af, moeilijk "
     u"voortbewegen tegen de wind. ",
     u" Beaufort. Twigs and small branches blown off trees; walking generally impeded.",
     u" Beaufort. Große Bäume werden bewegt, Zweige brechen von Bäumen, beim Gehen erhebliche Behinderung"},
    {u" Beaufort. Storm: Hoge golven, golven rollen en kammen breken, veel stuifwater, takken breken, dakpannen "
     u"waaien van daken.",
     u" Beaufort. Slight structural damage (eg. slates blown off roofs).",
     u" Beaufort. Äste brechen, kleinere Schäden an Häusern, Ziegel und Rauchhauben werden von Dächern gehoben, "
     u"Gartenmöbel werden umgeworfen und verweht, beim Gehen erhebliche Behinderung"},
    {u" Beaufort. Zware storm: Zeer hoge golven, hele oppervlak is wit van stuifwater, bomen worden ontworteld, "
     u"schade aan gebouwen. ",
     u" Beaufort. Trees uprooted; considerable structural damage.",
     u" Beaufort. Bäume werden entwurzelt, Baumstämme brechen, größere Schäden an Häusern, selten im "
     u"Landesinneren"},
    {u" Beaufort. Zeer zware storm, orkaanachtig: Buitengewoon hoge golven, zee bedekt met witte schuimstrepen, "
     u"grote schade aan bossen/gebouwen",
     u" Beaufort. Widespread damage to structures.",
     u" Beaufort. Heftige Böen, schwere Sturmschäden, schwere Schäden an Wäldern (Windbruch), Dächer werden "
     u"abgedeckt, autos aus der Spur geworfen, dicke Mauern werden beschädigt, Gehen ist unmöglich, sehr selten im "
     u"Landesinneren"},
    {u" Beaufort. Orkaan: Lucht gevuld met schuim en water, verwoestingen aan gebouwen en bossen, extreem hoge "
     u"golven ",
     u" Beaufort. Severe structural damage to buildings; wide-spread devastation.",
     u" Beaufort. Schwerste Sturmschäden und Verwüstungen, sehr selten im Lan desinneren"},
    {u" Beaufort. Geen Beaufort waarde", u" Beaufort. No Beaufort value", u" Beaufort. Kein Beaufort Wert"},
    {u" Beaufort. Geen Beaufort waarde", u" Beaufort. No Beaufort value", u" Beaufort. Kein Beaufort Wert"}};

// Beaufort classes 0..14: a wind speed typical of the class, and the speed the class stays below. The
// km/h columns are the m/s columns times 3.6, so that both directions and both units agree. Calm is
// below 0.3 m/s, as below 1 km/h.
struct BeaufortRij {
  // The first two fields answer "which speed is class k", the last two "which class is this
  // speed". The limits are exclusive: a speed equal to the limit belongs to the next class.
  double kmh, ms, kmh_onder, ms_onder;
};
// The row number is the class. The limits must keep rising, because the search stops at the first
// one above the speed. Each typical speed must lie between the limit of the row before and its
// own, or a class converted to a speed and back would change: class 4 gives 24 km/h, which lies
// between 19 and 28 and so gives 4 again. The 1e300 of the last row is not compared, as the search
// ends at row 13.
constexpr BeaufortRij beaufort_tabel[] = {
    {0.5, 0.01, 0.99, 0.3},   {3, 1.2, 5, 1.5},       {8, 2.5, 11, 3.3},       {16, 4.4, 19, 5.4},
    {24, 6.5, 28, 7.9},       {34, 9.2, 38, 10.7},    {44, 12.5, 49, 13.8},    {55, 15.5, 61, 17.1},
    {68, 19, 74, 20.7},       {82, 22, 88, 24.4},     {95, 26.5, 102, 28.4},   {110, 30, 117, 32.6},
    {122, 34, 133, 37},       {137, 38, 151, 42},     {155, 43, 1e300, 1e300}};

// Function codes of the menus.
enum Functie {
  // The codes follow from the position, from f_wortel = 0 to f_btw = 49, and callers pass them as
  // a plain int. Inserting or moving a name shifts the codes after it, so a caller's number would
  // then pick another function.
  f_wortel = 0, f_kwadraat, f_derdemacht, f_omgekeerd, f_negatief, f_log, f_tien_tot, f_ln, f_exp, f_cos, f_sin,
  f_tan, f_acos, f_asin, f_atan, f_3_naar_1, f_1_naar_3, f_omega, f_c_naar_f, f_f_naar_c, f_m_naar_ft,
  f_ft_naar_m, f_cm_naar_inch, f_inch_naar_cm, f_km_naar_mijl, f_mijl_naar_km, f_d_naar_a, f_a_naar_d,
  f_r_naar_omtrek, f_omtrek_naar_r, f_mm2_naar_awg, f_awg_naar_mm2, f_eta_motor, f_eta_omvormer, f_eta_trafo,
  f_eta_accu, f_eta_kabel, f_cos_motor, f_ka_trafo, f_bar_naar_psi, f_psi_naar_bar, f_bar_naar_pa, f_pa_naar_bar,
  f_kcal_naar_j, f_j_naar_kcal, f_bft_naar_kmh, f_bft_naar_ms, f_kmh_naar_bft, f_ms_naar_bft, f_btw
};

// 1 kcal (thermochemical) is 4184 J.
constexpr double joule_per_kcal = 4184.0;
// Units by their definitions: the international foot is 0.3048 m (3.2808 ft/m showed 1000 ft as
// 304.804 m), the psi 0.45359237 kg x 9.80665 m/s² on (0.0254 m)², and gauge n of the AWG 0.127 mm x
// 92^((36 - n) / 39) across.
constexpr double meter_per_voet = 0.3048;
// Comes to about 6894.76 Pa. Both pressure directions use this one constant, so converting there
// and back returns the entered value apart from floating-point rounding.
constexpr double pascal_per_psi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);
// The anchor of the AWG formula: at gauge 36 the exponent is 0 and the diameter is exactly this
// value.
constexpr double awg_36_mm = 0.127;

// Reads the radio group's state at the moment of the calculation: 0 means degrees, any other value
// radians.
bool in_graden() {
  return rekenmachine_toestand.RG_grad_rad == 0;
}

// The largest short-circuit current [A] of a listed oil-filled transformer of at least S kVA at the
// circuit's voltage (IEC 60909-0, with its own uk and load loss), rounded up to hundreds or thousands
// of amperes.
double kortsluitstroom_trafo(double S) {
  // The voltage comes from the shared circuit, not from the calculator, so the same S can give
  // another current after the circuit's voltage changes.
  const int Unet = enkel_circuit.Unet;
  // kVA starts as the requested power and goes along in the call below as a variable of its own.
  // The current is then worked out from kVA, uk and pk, not from S.
  double kVA = S, pk = 0, p0 = 0, uk = 0, w5 = 0;
  int g6 = 0, g7 = 0, g8 = 0, g9 = 0;
  bool te_groot = false;
  // Of the variables passed here only kVA, pk and uk are read afterwards; the others are there to
  // fill the parameter list.
  laad_trafo_data(99, 0, QStringLiteral("calculator"), Unet, S, 0, kVA, pk, p0, uk, w5, 1, g6, g7, g8, g9, false,
                  te_groot);
  const double Ik = geef_trafo_kortsluitstroom_max(kVA, Unet, uk, pk);
  // Written as a negation so that NaN is caught along with zero and negative currents. The 0 is an
  // ordinary result for the caller, which shows it as a number and not as a failure.
  if (!(Ik > 0)) return 0;
  // Adding a half before rounding to a whole number pushes a fraction upwards: 12340 A becomes
  // 12.34 + 0.5 = 12.84, then 13, so 13000 A. Up to 9999.9 A the step is 100 A: 9120 A becomes
  // 91.7, then 92, so 9200 A.
  if (Ik > 9999.9) return rond_af_even(Ik / 1000.0 + 0.5) * 1000.0;
  return rond_af_even(Ik / 100.0 + 0.5) * 100.0;
}

// The number shown and the description are separate arguments, because a speed above the scale is
// reported as 14 with the text of class 12.
void toon_beaufort(int nummer, int beschrijving) {
  // The bounds match the 15 rows of `beaufort`. Only the description is clamped; the number is
  // shown as it was passed.
  const Notitie& n = beaufort[std::clamp(beschrijving, 0, 14)];
  // The text brings its own leading space, so class 7 reads " 7 Beaufort. ..." in each language.
  const QString k = QStringLiteral(" ") + QString::number(nummer);
  toon_rekenmachine_info(k + QString::fromUtf16(n.nl), k + QString::fromUtf16(n.en), k + QString::fromUtf16(n.de));
}

// Beaufort: the class of a value and the value of a class.
double beaufort_waarde(double x, int code) {
  // Class 14 is what remains when neither loop finds a match, since both stop at 13.
  int klasse = 14;
  if (code == f_bft_naar_kmh || code == f_bft_naar_ms) {
    // A class typed with a fraction drops to the whole class below up to, but not including, nine
    // tenths: 3.5 is under 3.9 and counts as 3, while 3.95 is taken as 4. Negative input ends in
    // class 0, and 13.9 or more in class 14.
    for (int k = 0; k <= 13; ++k)
      if (x < k + 0.9) {
        klasse = k;
        break;
      }
    // Here number and description are the same class, so 13 and 14 show the text that there is no
    // Beaufort value, although a speed is still returned.
    toon_beaufort_info(klasse);
    const BeaufortRij& rij = beaufort_tabel[klasse];
    return code == f_bft_naar_kmh ? rij.kmh : rij.ms;
  }
  // The first limit above the speed decides. For 20 km/h the limits 0.99, 5, 11 and 19 are passed
  // and 28 is the first one higher, so the class is 4. Exactly 19 km/h is also class 4, because
  // the comparison is strict.
  for (int k = 0; k <= 13; ++k) {
    // The code picks the column, and so the unit; the speed itself is not converted.
    const double grens = code == f_kmh_naar_bft ? beaufort_tabel[k].kmh_onder : beaufort_tabel[k].ms_onder;
    if (x < grens) {
      klasse = k;
      break;
    }
  }
  // Above the scale the note names class 14 with the description of the last real class.
  toon_beaufort(klasse, klasse == 14 ? 12 : klasse);
  // The class goes back as a double, so it is stored and formatted like any other result.
  return klasse;
}

// The value of function `code` of x; fout set on a mathematical failure.
double functiewaarde(double x, int code, int& fout) {
  // Cleared first, so that a value left by the caller cannot turn a good result into a failure.
  // Each case also sets or clears the note itself, so that the note of an earlier function does
  // not stay beside the new result.
  fout = 0;
  switch (code) {
    case f_wortel:
      wis_rekenmachine_info();
      // The comma expression first sets fout to -1 and then returns 0. The caller drops that 0
      // when it sees fout, so it does not reach the field.
      if (x < 0) return fout = -1, 0;
      return std::sqrt(x);
    case f_kwadraat:
      wis_rekenmachine_info();
      return x * x;
    case f_derdemacht:
      wis_rekenmachine_info();
      return x * x * x;
    case f_omgekeerd:
      wis_rekenmachine_info();
      // The helpers that can fail get fout itself, and the caller judges it after the switch; the
      // value returned here must not be used before that check.
      return deel_veilig(1.0, x, fout);
    case f_negatief:
      wis_rekenmachine_info();
      return -x;
    case f_log:
      wis_rekenmachine_info();
      return log10_veilig(x, fout);
    case f_tien_tot:
      wis_rekenmachine_info();
      return macht(10.0, x, fout);
    case f_ln:
      wis_rekenmachine_info();
      return ln_veilig(x, fout);
    case f_exp:
      wis_rekenmachine_info();
      return exp_veilig(x, fout);
    case f_cos:
    case f_sin:
    case f_tan:
    case f_acos:
    case f_asin:
    case f_atan: {
      // The unit matters for all six functions, so the choice between degrees and radians is made
      // visible. Nothing in this switch hides it again.
      rekenmachine_toestand.RG_grad_rad_zichtbaar = true;
      wis_rekenmachine_info();
      // For these three x is the angle, and the helper is told its unit. Only the tangent also
      // gets fout, as it has angles without a value.
      if (code == f_cos) return reken_cos(x, in_graden());
      if (code == f_sin) return reken_sin(x, in_graden());
      if (code == f_tan) return reken_tan(x, in_graden(), fout);
      // The arctangent accepts every real number, so it can go before the range check that the
      // arccosine and arcsine need.
      if (code == f_atan) return reken_hoek_uit_radialen(std::atan(x), in_graden());
      // Arccosine and arcsine exist from -1 to 1, both ends included. The negated test also
      // rejects NaN.
      if (!(std::fabs(x) <= 1.0)) return fout = -1, 0;
      // The library answers in radians and the helper converts if needed: the arccosine of 0.5 is
      // 1.0472, shown as 60 in degrees.
      return reken_hoek_uit_radialen(code == f_acos ? std::acos(x) : std::asin(x), in_graden());
    }
    case f_3_naar_1:
    case f_1_naar_3: {
      toon(code == f_3_naar_1 ? fase_3_naar_1 : fase_1_naar_3);
      // The voltage is passed on as an int, so it is rounded to whole volts first: 400.4 is
      // treated as 400.
      const double heel = rond_af_even(x);
      // This must come before the cast, because converting a double that does not fit in an int is
      // undefined behaviour. An entry this large ends as an empty result.
      if (std::fabs(heel) > 2147483647.0) return fout = -1, 0;
      const int u = static_cast<int>(heel);
      return code == f_3_naar_1 ? lijn_naar_fasespanning(u) : fase_naar_lijnspanning(u);
    }
    case f_omega:
      toon(omega);
      return x * 6.28318530718;
    case f_c_naar_f:
      wis_rekenmachine_info();
      // For example 100 °C gives 100 x 1.8 + 32 = 212 °F. The inverse below must take off the 32
      // before dividing.
      return x * 1.8 + 32;
    case f_f_naar_c:
      wis_rekenmachine_info();
      return (x - 32) / 1.8;
    case f_m_naar_ft:
      wis_rekenmachine_info();
      return x / meter_per_voet;
    case f_ft_naar_m:
      wis_rekenmachine_info();
      return x * meter_per_voet;
    case f_cm_naar_inch:
      wis_rekenmachine_info();
      return x / 2.54;
    case f_inch_naar_cm:
      wis_rekenmachine_info();
      return x * 2.54;
    case f_km_naar_mijl:
      wis_rekenmachine_info();
      // Miles per kilometre; the inverse divides by the same number, so a change here has to be
      // made there too.
      return x * 0.621371192;
    case f_mijl_naar_km:
      wis_rekenmachine_info();
      return x / 0.621371192;
    case f_d_naar_a:
      toon(diameter_oppervlak);
      // The factor is π/4: a diameter of 10 mm gives 78.54 mm². The sign of x is lost in the
      // square, so no range check is needed here, unlike in the inverse.
      return x * 0.7853981633975 * x;
    case f_a_naar_d:
      toon(oppervlak_diameter);
      if (x < 0) return fout = -1, 0;
      // Solves A = π/4 x D² for D, so 78.54 mm² gives 10 mm again.
      return std::sqrt(x * 4 / pi_waarde);
    case f_r_naar_omtrek:
      toon(straal_omtrek);
      return x * 6.28318530718;
    case f_omtrek_naar_r:
      toon(omtrek_straal);
      return x / 6.28318530718;
    case f_mm2_naar_awg: {
      toon(mm2_awg);
      if (x < 0) return fout = -1, 0;
      // The area is first turned into a diameter, then into the logarithm of its ratio to gauge
      // 36. For 10 mm² the diameter is 3.568 mm, the ratio 28.10 and its logarithm 3.336.
      const double ln_d = ln_veilig(std::sqrt(x * 4 / pi_waarde) / awg_36_mm, fout);
      // Every 39 gauges the diameter changes by a factor of 92, and a thicker wire has a lower
      // number. The 10 mm² from above gives 36 - 39 x 3.336 / 4.522 = 7.23. Gauges are not rounded
      // to a listed size, and very thick wires come out negative.
      return 36 - 39 * ln_d / std::log(92.0);
    }
    case f_awg_naar_mm2:
      toon(awg_mm2);
      // The diameter formula squared into an area, which is why the 39 is halved to 19.5. Gauge 10
      // gives 92 to the power 26 / 19.5 = 415.3, times 0.01267 mm² for gauge 36, so 5.26 mm².
      return pi_waarde / 4 * awg_36_mm * awg_36_mm * macht(92.0, (36 - x) / 19.5, fout);
    case f_eta_motor: {
      toon(rendement_motor);
      int f = 0;
      // Only x varies; the other inputs are fixed, so the answer is that of one assumed kind of
      // motor at the entered power.
      return bereken_rendement_motor(x, true, true, 3, 1500, 1500, true, false, false, f);
    }
    case f_eta_omvormer:
      toon(rendement_omvormer);
      // The first argument is 80% of the entered power and the second the full power: an entry of
      // 100 is passed as 80 and 100.
      return bereken_rendement_freqomvormer(0.8 * x, x);
    case f_eta_trafo:
      toon(rendement_trafo);
      // The load is 60% of the entered power, as the note says: 400 is passed as 240 and 400.
      return bereken_rendement_trafo(0.6 * x, x, true);
    case f_eta_accu:
      toon(accu);
      // A fixed value, like the cable's 0.99 below: x has no influence. The field must still hold
      // a readable number, because the caller parses it before it gets here.
      return 0.8;
    case f_eta_kabel:
      toon(kabel);
      return 0.99;
    case f_cos_motor:
      toon(arbeidsfactor);
      return bepaal_motor_cosinus(x, 3, 1500);
    case f_ka_trafo: {
      // The current is worked out before the note is shown, so this note is the one that remains
      // after the transformer lookup.
      const double Ik = kortsluitstroom_trafo(x);
      toon(kortsluiting);
      return Ik;
    }
    case f_bar_naar_psi:
      wis_rekenmachine_info();
      // Goes through pascal: 1 bar is 100000 Pa, and divided by 6894.76 that is 14.50 psi.
      return x * 1e5 / pascal_per_psi;
    case f_psi_naar_bar:
      wis_rekenmachine_info();
      return x * pascal_per_psi / 1e5;
    case f_bar_naar_pa:
      wis_rekenmachine_info();
      return x * 100000;
    case f_pa_naar_bar:
      wis_rekenmachine_info();
      return x / 100000;
    case f_kcal_naar_j:
      wis_rekenmachine_info();
      return x * joule_per_kcal;
    case f_j_naar_kcal:
      wis_rekenmachine_info();
      return x / joule_per_kcal;
    case f_bft_naar_kmh:
    case f_bft_naar_ms:
    case f_kmh_naar_bft:
    case f_ms_naar_bft:
      // No note is set or cleared here, because `beaufort_waarde` shows the note of the class it
      // finds.
      return beaufort_waarde(x, code);
    case f_btw: {
      wis_rekenmachine_info();
      const double f = geef_btw_factor();
      // With a factor of 1.21 an entry of 100 becomes 121. Without a positive factor x comes back
      // unchanged and counts as a valid result, not as a failure.
      return f > 0 ? x * f : x;
    }
    default:
      // An unknown code gives x back with fout still 0, so the caller stores and shows it as a
      // result. The note on screen is left as it was.
      return x;
  }
}

// The value is kept as text, so it reaches the field with exactly these digits and notation,
// without passing through a double. If both a note and a prefix were given, the note would win.
struct Symbool {
  const char* tekst;
  const Notitie* notitie;  // nullptr clears the note
  const char* voorvoegsel;  // a prefix name in place of a note
};
// The row number is the symbol code, from 0 to 33, so the order has to match the codes the callers
// pass. 1000 appears twice on purpose of the codes: row 2 shows the note about Watt and kW, row 20
// the prefix kilo.
constexpr Symbool symbolen[] = {
    {"1.73205080756888", &wortel_3, nullptr}, {"1.41421356237310", &wortel_2, nullptr},
    {"1000", &duizend, nullptr},              {"400", &formules, nullptr},
    {"230", &formules, nullptr},              {"24", &formules, nullptr},
    {"110", nullptr, nullptr},                {"500", &formules, nullptr},
    {"690", &formules, nullptr},              {"960", &formules, nullptr},
    {"3000", &formules, nullptr},             {"10000", &formules, nullptr},
    {"1E-15", nullptr, "femto"},              {"1E-12", nullptr, "pico"},
    {"1E-9", nullptr, "nano"},                {"1E-6", nullptr, "micro"},
    {"0.001", nullptr, "milli"},              {"0.01", nullptr, "centi"},
    {"0.1", nullptr, "deci"},                 {"100", nullptr, "hecto"},
    {"1000", nullptr, "kilo"},                {"1E6", nullptr, "Mega"},
    {"1E9", nullptr, "Giga"},                 {"1E12", nullptr, "Tera"},
    {"1E15", nullptr, "Peta"},                {"3.14159265359", nullptr, nullptr},
    {"6.28318530718", nullptr, nullptr},      {"0.0183", &rho_koper, nullptr},
    {"0.00393", &alpha_koper, nullptr},       {"0.0283", &rho_aluminium, nullptr},
    {"0.00403", &alpha_aluminium, nullptr},   {"8.85419E-12", &epsilon, nullptr},
    {"1.45", &regel_145, nullptr},            {"3.7", &lithium, nullptr}};
// The first code after the table. It is tested before the table is used, so a row added to
// `symbolen` would take code 34 and stay unreachable unless this number goes up with it.
constexpr int symbool_btw = 34;

}  // namespace

// The entry for code outside this namespace, with one class for both number and text. For a class
// outside 0 to 14 the number is shown as given, with the text of the nearest row.
void toon_beaufort_info(int klasse) {
  toon_beaufort(klasse, klasse);
}

// The name is used untranslated, so the same text serves all three languages.
void toon_voorvoegsel_info(const QString& naam) {
  const QString t = QStringLiteral(" Info: ") + naam;
  toon_rekenmachine_info(t, t, t);
}

// Gives back the text for the field, in one of three forms: "?" when the input cannot be read, an
// empty string when the function has no value for it, and otherwise the formatted result. Only the
// last form stores a new value in `laatste_uitkomst` and `rij_uitkomst`.
QString bereken_wiskundige_funktie(const QString& tekst, int functiecode, int slot) {
  // Keeps the index within the eight rows; a slot outside them lands on the nearest end, so 9
  // writes to row 7.
  const size_t s = static_cast<size_t>(std::clamp(slot, 0, 7));
  double x = 0;
  if (!lees_rekengetal(normaliseer_invoerwaarde(tekst), x)) {
    // Unreadable input resets both stored results, so that a later calculation does not go on with
    // the value of an earlier entry.
    laatste_uitkomst = 0;
    rij_uitkomst[s] = 0;
    toon_melding(melding_fout, QString(),
                 QStringLiteral("Er is geen correcte waarde in het invoerveld waarop de gekozen bewerking op "
                                "toegepast kan worden."),
                 QString(),
                 QStringLiteral("There is no correct value in the input field to which the selected operation can "
                                "be applied."),
                 QString(),
                 QStringLiteral("Es gibt keinen korrekten Wert in dem Eingabefeld, auf den die gewählte Operation "
                                "angewendet werden kann."),
                 QString());
    return QStringLiteral("?");
  }
  int fout = 0;
  const double w = functiewaarde(x, functiecode, fout);
  // Overflow is caught by the second test: the cube of 1E200 is infinite while fout stays 0. In
  // contrast with unreadable input, the stored results keep their earlier values here and no
  // message appears.
  if (fout != 0 || !std::isfinite(w)) return QString();
  // The stored values keep full precision; the chosen number of decimals is applied to the
  // returned text alone.
  laatste_uitkomst = w;
  rij_uitkomst[s] = w;
  return formatteer_rekenwaarde(w, rekenmachine_toestand.CbB_achterdekomma);
}

// The answer depends on the code alone; the text of the field plays no part in it. The note is
// replaced as a side effect, except when the code is out of range.
QString opvragen_symboolwaarde(const QString& tekst, int symboolcode) {
  (void)tekst;
  // Has to come before the range check, which would reject this code as lying past the table.
  if (symboolcode == symbool_btw) {
    wis_rekenmachine_info();
    const double f = geef_btw_factor();
    // The factor is looked up at each call, so a changed setting works at once. `QString::number`
    // writes at most six significant digits, and a factor that is not positive gives an empty
    // text.
    return f > 0 ? zet_decimaalteken(QString::number(f)) : QString();
  }
  // Also covers -1, the index Qt gives for a combo box without a selection. The note on screen
  // stays as it is.
  if (symboolcode < 0 || symboolcode >= static_cast<int>(std::size(symbolen))) return QString();
  const Symbool& s = symbolen[symboolcode];
  // Note first, then prefix; a row with neither, such as 110 or π, clears the note so that the
  // text of an earlier symbol does not stay.
  if (s.notitie)
    toon(*s.notitie);
  else if (s.voorvoegsel)
    toon_voorvoegsel_info(QString::fromLatin1(s.voorvoegsel));
  else
    wis_rekenmachine_info();
  // The table is written with a decimal point, so the text passes through the same helper as the
  // factor above before it goes to the field.
  return zet_decimaalteken(QString::fromLatin1(s.tekst));
}
