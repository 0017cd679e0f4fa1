#pragma once
// Why no cable could be found for the short-circuit criterion: a warning on steel armour, one
// diagnosis with its advice, and notes on the earthing system, a generator, a UPS and a step-up
// transformer as causes of a small fault current.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Ik: minimum fault current compared with the trip current Ia [A]; t [s], T1 and T2 [°C]: the end
// values of the failed selection.
void meld_kortsluitlengte_advies(int modulenummer, int deelnummer, const QString& naam, const lijst2& kabel,
                                 const lijst2& kabel2, const lijst5& veiligheid, const lijst1& circuit,
                                 double Ik, double Ia, double t, double T1, double T2);

// The note on a large extra earth wire resistance (above 0.00001 ohm).
void meld_extra_aarddraad_weerstand(int modulenummer, int deelnummer, const QString& naam,
                                    const lijst2& kabel);

// The supply side alone drives less than the current Ia [A] that trips the device within t [s] (Ik [A],
// as at the end of a cable of no length): one message with both currents and the suggestion that fits.
void meld_voeding_te_zwak(int modulenummer, int deelnummer, const QString& naam, const lijst2& kabel,
                          const lijst5& veiligheid, const lijst1& circuit, double Ik, double Ia, double t);
