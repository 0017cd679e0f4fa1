#pragma once
// The plausibility check that runs before every sizing: about 140 checks in a fixed order over one
// circuit block. Each finds a value that is out of range, contradicts another or is unusual, corrects
// what it can and says so in a message that can be switched off ("niet meer tonen") or, for a few,
// can stop the calculation.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// True: the sizing may go on; false: it stops (the caller sets its abort flag). With `volledig` false
// (the panel wiring while printing) the checks on power, design current, length, extra cables and a
// few device tips are left out. Corrections stay in the records.
bool check_invoer(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst1& circuit,
                  lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid, lijst5& veiligheid_serie,
                  bool trafo_gekoppeld, bool volledig);

// Counter of a tip that shows at every eighth occasion: raised by one while below 8 (set to 9 at once
// when the user has switched tips off, registry value "getoond_tips" not "0"); true when it reaches 8.
bool tel_getoonde_tips(int& teller);
