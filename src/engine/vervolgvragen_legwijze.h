#pragma once
// Follow-ups of a changed laying setting: the laying method of route 1 or route 2 with what a cable
// going into or out of the ground brings along (screen, ambient temperature, soil defaults,
// configuration and spacing), the switch that corrects for a high operating temperature, the tips on
// double laying and on single-core cables at high voltage, and the choice between the two soil wizards.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Sets the laying method of route 1 (route2 false) or route 2 to the combo's list index + 1 and asks
// and corrects what follows. A list index below 0 (no choice) changes nothing.
void zet_legwijze(lijst2& kabel, lijst2& kabel_route2, const lijst5& veiligheid, bool route2, int lijstindex);

// Stores the switch; switching it on gives a tip that the real load is often lower.
void zet_corrigerenvoorhogebedrijfstemp(lijst2& kabel, bool aan);

// Tip when one route lies in the ground, the other not, and the ground correction is on.
void meld_dubbele_legwijze_grondcorrectie(const lijst2& kabel, const lijst2& kabel_route2);

// Tip on HD 620 for the single-cable module's single-core cable at high voltage.
void meld_HD620_driehoek();

// Lets the user choose the laying wizard or the soil cross-section wizard; true when the chosen wizard
// applied its values to `kabel`. The first three arguments are not used.
bool kies_grondweerstand_wizard(int modulenummer, int deelnummer, int reserve, const lijst1& circuit,
                                lijst2& kabel);

// The wizard chosen last (1 laying wizard, 2 soil cross-section wizard, 0 none yet); kept while the
// program runs.
extern int laatste_grondwizard_keuze;
