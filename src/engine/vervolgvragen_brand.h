#pragma once
// Follow-ups of the fire-function preservation switch, the EX-zone switch and the arc-flash button.
#include <QString>

#include "model/lijst2.h"

// Switching on asks the fire-resistance time, the part of the cable in the fire compartment and whether
// voltage drop and short-circuit length are checked during the fire. Cancel leaves the record as it
// was; switching off writes is_fb 0.
void opvragen_kabel_voor_functiebehoud(int modulenummer, lijst2& kabel, bool aan);

// For a cable in an EX zone (EX_ja stored by the caller): asks the temperature class and suggests a
// screened cable. Cancel clears EX_ja.
void opvragen_kabel_voor_EX(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst2& kabel);

// Asks whether the arc-flash calculation is printed with the results and writes the answer into the
// arc-flash print switch `printen`.
void vraag_vlamboog_printen(bool& printen);
